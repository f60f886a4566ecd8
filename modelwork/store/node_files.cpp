// modelwork/store/node_files.cpp, namespace mw
#include "modelwork/store/node_files.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "modelwork/store/record_read.h"

namespace mw {

namespace {

// The values a kind keeps in a node record, or in a member record for inistr.
std::span<float> node_values(NodeRecord& n, int kind)
{
    // Load kinds 3 to 7 give load index 0 to 4. KIND_INISTR must not come here, since its value
    // sits in a member record and 52 would index far past the loads; callers branch on it first.
    if (kind == KIND_MASS) return std::span<float>(n.mass);
    if (kind == KIND_INIDIS) return std::span<float>(n.initial_disp);
    return std::span<float>(n.load[kind - KIND_SLOAD1]);
}
std::span<const float> node_values(const NodeRecord& n, int kind)
{
    // Casting const away lets both overloads share one choice of field. Nothing is written through
    // it, and the result is a span of const values.
    return node_values(const_cast<NodeRecord&>(n), kind);
}

void clear_values(ModelStore& s, int kind)
{
    if (kind == KIND_INISTR) {
        for (int m = 1; m <= s.counts.n_member; ++m) s.member(m).initial_stress = 0.0f;
        return;
    }
    for (int n = 1; n <= s.counts.n_node; ++n) {
        auto v = node_values(s.node(n), kind);
        std::fill(v.begin(), v.end(), 0.0f);
    }
}

// Reads a kind's file. drop_outside: items naming a record outside the
// counts are dropped (the loads); otherwise the file is refused.
void read_values(const ModelCase& c, ModelStore& s, int kind, bool drop_outside, ReadReport& report, float* largest)
{
    report = {};
    report.status = -1;
    int status = 0;
    OPEN_PROJECT_FILE(c, kind, VALUE_UNIT, status);
    // Leaving before clear_values is what lets masses survive a file that is not listed or does
    // not open.
    if (status != 0) return;
    const bool members = kind == KIND_INISTR;
    const int count = members ? s.counts.n_member : s.counts.n_node;
    // The file lists only records with a value, so the rest must be set to 0 first or they would
    // keep values of an earlier read.
    clear_values(s, kind);
    float most = 0.0f;
    try {
        std::int32_t m = 0;
        read_fields(VALUE_UNIT, "*", m);
        if (m < 0) throw recio::Error(VALUE_UNIT, recio::path_of(VALUE_UNIT), recio::record_of(VALUE_UNIT), "a count of 0 or more");
        for (int k = 0; k < m; ++k) {
            std::int32_t number = 0;
            float v[12] = {};
            // The temporary record serves only to learn the width: 2 for a mass, 3 for an initial
            // displacement, 6 for a load.
            const std::size_t nv = members ? 12 : node_values(NodeRecord{}, kind).size();
            read_fields(VALUE_UNIT, "*", number, std::span<float>(v, nv));
            // The test follows the read of the whole record, so a dropped item is already passed
            // over and the next read starts at the next one.
            if (number < 1 || number > count) {
                if (drop_outside) continue;
                throw recio::Error(VALUE_UNIT, recio::path_of(VALUE_UNIT), recio::record_of(VALUE_UNIT),
                                   std::string(members ? "a member" : "a node") + " number from 1 to " +
                                       std::to_string(count) + ", not " + std::to_string(number));
            }
            if (members) {
                // Twelve values are read for a member and the first is kept.
                s.member(number).initial_stress = v[0];
                continue;
            }
            auto dst = node_values(s.node(number), kind);
            std::copy(v, v + nv, dst.begin());
            for (std::size_t j = 0; j < nv; ++j) most = std::max(most, std::fabs(v[j]));
        }
    } catch (const recio::Error& e) {
        recio::try_close(VALUE_UNIT);
        // Records stored before the error are cleared again, so a refused file leaves zeros and
        // not a partial set.
        clear_values(s, kind);
        report.status = 3;
        report.message = e.what();
        return;
    }
    recio::try_close(VALUE_UNIT);
    report.status = 0;
    // Set only after a full read; otherwise the caller's preset stands. Loads of -250 and 40 give
    // 250.
    if (largest) *largest = most == 0.0f ? 1.0f : most;
}

bool qualifies(std::span<const float> v)
{
    // A NaN compares unequal to 0 and is written, so that it is seen.
    return std::any_of(v.begin(), v.end(), [](float x) { return !(x == 0.0f); });
}

}  // namespace

void READ_MASS_MW(const ModelCase& c, ModelStore& s, ReadReport& report)
{
    read_values(c, s, KIND_MASS, false, report, nullptr);
}

void READ_INIDIS_MW(const ModelCase& c, ModelStore& s, ReadReport& report)
{
    // Clearing here, ahead of the open, covers the case where read_values returns without reaching
    // its own clearing.
    clear_values(s, KIND_INIDIS);
    read_values(c, s, KIND_INIDIS, false, report, nullptr);
}

void READ_INISTR_MW(const ModelCase& c, ModelStore& s, ReadReport& report)
{
    clear_values(s, KIND_INISTR);
    read_values(c, s, KIND_INISTR, false, report, nullptr);
}

void READ_NODE_LOADS(const ModelCase& c, const int& load_case, ModelStore& s, ReadReport& report, float& largest)
{
    report = {};
    report.status = -1;
    // The range is tested before the kind is formed, as case 5 would become kind 8. Nothing is
    // cleared for a case out of range.
    if (load_case < 0 || load_case > 4) return;
    const int kind = KIND_SLOAD1 + load_case;
    clear_values(s, kind);
    read_values(c, s, kind, true, report, &largest);
}

void load_node_values(const ModelCase& c, ModelStore& s, std::array<float, 5>& load_scale, ReadReport& report)
{
    report = {};
    // The first refusal is the report; every refused kind is an unread file.
    auto keep = [&](int kind, const ReadReport& r) {
        // Only a positive status counts as a refusal, so a file that was not opened (-1) does not
        // hide a later one that was refused.
        if (r.status > 0 && report.status <= 0) report = r;
        if (r.status >= 3) s.unread_files[kind] = {project_file_path(c, kind), r.message};
    };
    ReadReport r;
    READ_MASS_MW(c, s, r);
    keep(KIND_MASS, r);
    READ_INIDIS_MW(c, s, r);
    keep(KIND_INIDIS, r);
    READ_INISTR_MW(c, s, r);
    keep(KIND_INISTR, r);
    for (int k = 0; k < 5; ++k) {
        // The preset must be stored before the call, because READ_NODE_LOADS changes it only when
        // the case was read.
        load_scale[std::size_t(k)] = 100.0f;
        READ_NODE_LOADS(c, k, s, r, load_scale[std::size_t(k)]);
        keep(KIND_SLOAD1 + k, r);
    }
    if (report.status < 0) report.status = 0;
}

bool node_value_file_has_records(const ModelStore& s, int kind)
{
    return kind == KIND_INISTR ? s.counts.n_member > 0 : s.counts.n_node > 0;
}

void WRITE_NODE_VALUE_FILE(const int& unit, const ModelStore& s, const int& kind)
{
    const ModelCounts& c = s.counts;
    if (!node_value_file_has_records(s, kind)) return;
    if (kind == KIND_INISTR) {
        // Members are numbered as the structure file numbers them.
        int n = 0;
        // The count line precedes the records, so members are gone through twice. Both passes must
        // apply the same test, or the count would not match the records that follow.
        for (int m = 1; m <= c.n_member; ++m)
            if (!is_actuator(s.member(m)) && !(s.member(m).initial_stress == 0.0f)) ++n;
        recio::write(unit, "(I8)", n);
        // Only the first of the twelve values is ever filled; the other eleven are written as 0
        // because the reader expects twelve.
        float buffer[12] = {};
        const std::vector<int> number = file_member_numbers(s);
        for (int m = 1; m <= c.n_member; ++m) {
            if (is_actuator(s.member(m)) || s.member(m).initial_stress == 0.0f) continue;
            buffer[0] = s.member(m).initial_stress;
            recio::write(unit, "(I8,12E16.8)", number[std::size_t(m - 1)], std::span<const float>(buffer));
        }
        return;
    }
    int n = 0;
    for (int k = 1; k <= c.n_node; ++k)
        if (qualifies(node_values(s.node(k), kind))) ++n;
    recio::write(unit, "(I8)", n);
    // The repeat count in each layout equals the width node_values returns for that kind.
    const char* layout = kind == KIND_MASS ? "(I8,2E16.8)" : kind == KIND_INIDIS ? "(I8,3F14.4)" : "(I8,6E16.8)";
    for (int k = 1; k <= c.n_node; ++k) {
        auto v = node_values(s.node(k), kind);
        if (qualifies(v)) recio::write(unit, layout, k, v);
    }
}

void WRITE_NODAL_LOAD_DATA(const int& unit, const ModelStore& s, const int& selector)
{
    if (selector < 1 || selector > 5) return;
    // Selectors count from 1, while READ_NODE_LOADS counts cases from 0: selector 1 and case 0 are
    // both kind 3.
    WRITE_NODE_VALUE_FILE(unit, s, KIND_SLOAD1 + selector - 1);
}

}  // namespace mw
