// statsolve/core/results/member_forces.cpp
#include "statsolve/core/results/member_forces.h"

#include <algorithm>
#include <initializer_list>

#include "structure/casefiles/message_log.h"

namespace statsolve {

namespace {

// Turns the section forces held in each member's record into the "stsp_s" records of a load step
// and, on request, prints them as a table in the message log. WRITE_MEMBER_FORCES_STATIC tests its
// switches, then lets section_records_into choose the record shapes by element type, and hands all
// members to the file writer in one call. The same routine serves member_section_records, so a
// single member and a whole step get identical records. The subtraction of nodal loads at the end
// is independent of this path and works only on the arrays it is given.
constexpr int ENTRY_STSP = 5;   // "stsp_s"

bool arbitrary(std::int32_t t) { return t >= 51 && t <= 70; }

// Values the list does not give keep the state of a default SectionForceRecord. The index k is not
// tested, so a list must not be longer than r.v; the longest one built here has seven values.
SectionForceRecord record(std::int32_t code, std::initializer_list<double> values)
{
    SectionForceRecord r;
    r.code = code;
    std::size_t k = 0;
    for (double v : values) r.v[k++] = static_cast<float>(v);
    return r;
}

int sections_of(const dyn::MemberData& md, Vec1<const std::int32_t> model_sections)
{
    const std::int32_t t = md.element_type;
    if (arbitrary(t)) {
        // An arbitrary member finds its count by model number: n_model 53 reads model_sections(3).
        // A number outside the table gives 0 sections instead of a read past its end.
        const std::int32_t slot = md.n_model - 50;
        return slot >= 1 && static_cast<std::size_t>(slot) <= model_sections.size() ? model_sections(slot) : 0;
    }
    return t == 12 || t == 14 || t == 17 ? 3 : 2;
}

// The records of member_section_records into `out`, in the storage its
// records already hold.
void section_records_into(const dyn::MemberData& md, const dyn::ElementData& e, Vec1<const std::int32_t> w,
                          const int& sections, const int& m, UnrecordableRatio* first, MemberSectionForces& out)
{
    // The storage may still hold the previous step's records, so both fields are set again and the
    // list is emptied; clear() keeps the capacity.
    out.element_type = md.element_type;
    out.sections = sections;
    out.records.clear();
    const std::int32_t t = md.element_type;
    const auto f = [&](int k) { return md.state_block(k); };
    const auto ratio = [&](double N, double My, double Mz) {
        return RECORDED_RATIO(N, My, Mz, e.ANP, e.AMPY, e.AMPZ, m, first);
    };
    auto& r = out.records;
    if (t == 2 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10 || t == 7) {
        // Type 7 differs from the others of this group only in sign. Both records are the same,
        // since these types have one set of three forces for the two ends.
        const double s = t == 7 ? -1.0 : 1.0;
        for (int k = 0; k < 2; ++k) r.push_back(record(0, {s * f(1), s * f(2), s * f(3)}));
    } else if (t == 3 || t == 4) {
        r.push_back(record(w(3), {f(1), f(2), f(3)}));
        // Only the first value can differ between the two records; types 3 and 4 keep it in
        // different words.
        r.push_back(record(w(3), {t == 3 ? f(16) : f(8), f(2), f(3)}));
    } else if (t == 18 || t == 19) {
        // The moments recorded and the moments behind the ratio are different words here: f5 and
        // f6 are written, f11 and f12 enter the ratio. The third record below takes f17 and f18
        // without the sign change of the first two.
        r.push_back(record(0, {f(1), f(5), -f(6), ratio(f(1), f(11), f(12))}));
        r.push_back(record(0, {f(7), f(11), -f(12), ratio(f(7), f(17), f(18))}));
        r.push_back(record(w(1), {f(7), f(17), f(18), f(16)}));
    } else {
        const int n = STSP_RECORD_COUNT(t, sections);
        for (int s = 1; s <= n; ++s) {
            if (s > 3) {
                // The member has five state words, so section 7, for example, takes w(5). No
                // forces are read, because f(19) and beyond are not section forces.
                r.push_back(record(w(std::min(s, 5)), {}));
                continue;
            }
            // Six words per section: section 2 has b = 6 and reads f7 to f12, section 3 reads f13
            // to f18. Mz changes sign only in the record; the ratio gets it as stored.
            const int b = 6 * (s - 1);
            r.push_back(record(w(s), {f(b + 1), f(b + 5), -f(b + 6), ratio(f(b + 1), f(b + 5), f(b + 6)), f(b + 2),
                                      f(b + 3), f(b + 4)}));
        }
    }
}

}  // namespace

MemberSectionForces member_section_records(const dyn::MemberData& md, const dyn::ElementData& e,
                                           Vec1<const std::int32_t> w, const int& sections, const int& m,
                                           UnrecordableRatio* first)
{
    MemberSectionForces out;
    section_records_into(md, e, w, sections, m, first, out);
    return out;
}

void WRITE_MEMBER_FORCES_STATIC(const Array1<dyn::MemberData>& members, const Array1<dyn::ElementData>& elements,
                                const int& member_count, Vec1<const std::int32_t> flags,
                                Vec1<const std::int32_t> units, const int& intermediate, const int& table_switch,
                                Vec1<const std::int32_t> section_state, Vec1<const std::int32_t> model_sections,
                                int& status, UnrecordableRatio* unrecordable)
{
    status = 0;
    // The size is tested before the entry is read, so a short flags array counts as a closed file.
    // Status is already 0 at this return.
    if (intermediate != 0 || flags.size() < ENTRY_STSP || flags(ENTRY_STSP) != 1) return;
    if (table_switch == 1) {
        dyn::log_format("(/,3A)", " 部材番号 部材モデル", "            Nx　            Qy              Qz", "              Mx              My              Mz");
        // Both calls share one format. It runs on to the first field without a value, so the line
        // break before that field is still made and leaves the empty line after each member. f13
        // to f18 are not printed.
        for (int m = 1; m <= member_count; ++m) {
            const dyn::MemberData& md = members(m);
            const std::int32_t t = md.element_type;
            const auto f = [&](int k) { return md.state_block(k); };
            if ((t >= 2 && t <= 10) || t == 18 || t == 19)
                dyn::log_format("(2I10,6F16.4/20X,6F16.4/20X,6F16.4)", m, t, f(1), f(2), f(3), f(4), f(5), f(6));
            else
                dyn::log_format("(2I10,6F16.4/20X,6F16.4/20X,6F16.4)", m, t, f(1), f(2), f(3), f(4), f(5), f(6),
                                f(7), f(8), f(9), f(10), f(11), f(12));
        }
    }
    // Every step's records in the storage of the first: the thread keeps it.
    thread_local std::vector<MemberSectionForces> all;
    // The size must equal the member count exactly, since the writer takes the whole vector;
    // entries left from a larger model would otherwise be written too.
    all.resize(static_cast<std::size_t>(member_count > 0 ? member_count : 0));
    for (int m = 1; m <= member_count; ++m) {
        const dyn::MemberData& md = members(m);
        // Member 3 gets state words 11 to 15. The element number indexes the table directly, so
        // each member must carry a valid one.
        section_records_into(md, elements(md.nm_element), section_state.sub(5 * static_cast<std::size_t>(m - 1) + 1, 5),
                             sections_of(md, model_sections), m, unrecordable, all[static_cast<std::size_t>(m - 1)]);
    }
    WRITE_SECTION_FORCES_STATIC(units(ENTRY_STSP), all, status);
}

// Works in place on the sums, so a second call with the same arguments takes the loads off twice.
void SUBTRACT_NODAL_LOADS_STATIC(const double& factor1, const double& factor2, Vec1<double> node_force,
                                 Vec1<const double> load_table, const int& n_nodes)
{
    for (int i = 1; i <= n_nodes; ++i)
        for (int k = 1; k <= 3; ++k) {
            // For node 2 and k = 3, at is 18 + 6 = 24: words 25 and 26 are scaled and taken from
            // node_force(6). The third value of each component and words 10 to 18 of the record
            // are not used.
            const std::size_t at = 18 * static_cast<std::size_t>(i - 1) + 3 * static_cast<std::size_t>(k - 1);
            node_force(3 * static_cast<std::size_t>(i - 1) + k) -=
                factor1 * load_table(at + 1) + factor2 * load_table(at + 2);
        }
}

}  // namespace statsolve
