#include "statview/shell/step_files.h"

#include <algorithm>
#include <cmath>

#include "casehub/file_kinds.h"
#include "platform/num/array.h"
#include "platform/recio/recio.h"
#include "presenter/shell/result_loading.h"
#include "structure/model/model_records.h"

namespace statview {

namespace {

// The file open on STEP_UNIT and why its last read stopped short of its end.
std::string step_path, step_fault;

std::size_t at(std::int64_t k)
{
    return static_cast<std::size_t>(std::max<std::int64_t>(k, 0));
}

void close_unit(int unit)
{
    (void)recio::try_close(unit);
}

// The values of step `step` of `items` x `per_item`, or an empty view when
// the array has no room for them.
Vec1<float> step_slice(std::span<float> a, int step, int items, int per_item)
{
    const std::size_t size = at(items) * at(per_item);
    const std::size_t start = at(step) * size;
    if (step < 0 || size == 0 || a.size() < start + size) return {};
    return Vec1<float>(a.data() + start, size);
}

// Reads one node or member group into the slice; 0 read, -1 the file ended
// or the group is damaged (unit closed), -2 no room (unit closed).
int read_group(std::span<float> array, int step, int items, int per_item)
{
    if (items < 1) return 0;
    Vec1<float> slice = step_slice(array, step, items, per_item);
    if (slice.size() == 0) {
        close_unit(STEP_UNIT);
        return -2;
    }
    const int read = statsolve::READ_REAL_GROUP_STATIC(STEP_UNIT, slice, per_item);
    if (read == 0) return 0;
    close_unit(STEP_UNIT);
    // A file cut at a record's end holds fewer steps; a record whose marks
    // do not frame it is damage, named with the file and the record.
    if (read > 0) step_fault = dynview::RecordFramingFault(step_path, 4 * at(per_item));
    return -1;
}

void open_step_file(const dynview::DynCase& c, int kind, int& state, int absent)
{
    step_fault.clear();
    step_path = dynview::MAKE_FILE_PATH(c, kind);
    state = open_kind_file(c, kind, STEP_UNIT, true) ? 0 : absent;
}

}  // namespace

const std::string& step_file_fault() { return step_fault; }

bool open_kind_file(const dynview::DynCase& c, int kind, int unit, bool unformatted)
{
    if (c.files.input_flag(kind) != 1) return false;
    const std::string path = dynview::MAKE_FILE_PATH(c, kind);
    if (path.empty()) return false;
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.form = unformatted ? recio::Form::Unformatted : recio::Form::Formatted;
    o.access = recio::Access::Read;
    return recio::try_open(unit, path, o).ok();
}

std::string kind_file_fault(const dynview::DynCase& c, int kind, long record, std::string_view expected)
{
    const std::string name(casehub::FileKindTable.kind(kind));
    if (c.files.input_flag(kind) != 1) return "\"" + name + "\" is not given to read in this case";
    const std::string path = dynview::MAKE_FILE_PATH(c, kind);
    if (path.empty()) return "\"" + name + "\" has no file name in this case";
    if (record <= 0) return path + ": the file does not open";
    return path + ", line " + std::to_string(record) + ": " + std::string(expected) + " expected";
}

void READ_STEP_RECORD_STATIC(const dynview::DynCase& c, const int& selector, std::span<float> array,
                             int& state, const int& step, const int& n_point, std::int32_t& steps_loaded)
{
    if (state == 0) {
        const int kind = selector == 2 ? KIND_VEL_D : selector == 3 ? KIND_ACC_D : selector == 4 ? KIND_ABSA_D
                                                                                                : KIND_DISP_S;
        open_step_file(c, kind, state, 1);
        return;
    }
    if (state == -1) {
        close_unit(STEP_UNIT);
        return;
    }
    if (read_group(array, step, n_point, 3) != 0) {
        state = -1;
        steps_loaded = step;
    }
}

void READ_STEP_RECORD2_STATIC(const dynview::DynCase& c, const int& selector, std::vector<float>& array,
                              int& state, const int& step, const int& n_point, float& peak)
{
    if (state == 0) {
        open_step_file(c, selector == 5 ? KIND_NOFC_S : selector == 6 ? KIND_DISP_L : KIND_DISP_D, state, 1);
        return;
    }
    if (state == -1) {
        close_unit(STEP_UNIT);
        return;
    }
    if (n_point < 1) return;
    const bool read = read_group(array, step, n_point, 3) == 0;
    // The peak counts what was read, a step cut short included.
    Vec1<float> slice = step_slice(array, step, n_point, 3);
    for (std::size_t k = 1; k <= slice.size(); ++k) peak = std::max(peak, std::fabs(slice(k)));
    if (!read) state = -1;
}

void READ_SHAR_S(const dynview::DynCase& c, std::vector<float>& array, int& state, const int& step,
                 const int& n_member, std::int32_t& steps)
{
    if (state == 0) {
        open_step_file(c, KIND_SHAR_S, state, 1);
        if (state == 0) {
            const std::size_t n = std::min(array.size(), at(steps) * at(n_member) * 12);
            std::fill(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(n), 0.0f);
        }
        return;
    }
    if (state == -1) {
        close_unit(STEP_UNIT);
        return;
    }
    if (read_group(array, step, n_member, 12) != 0) {
        state = -1;
        steps = step;
    }
}

int element_type_of(int m_type)
{
    return dyn::element_type_of_model(m_type);
}

namespace {

// The members 1..n_member of a step of stsp_s as its reader takes them:
// each one's element type code and section count, with its section
// points (`points`) and M_TYPE (`types`) beside. The member elements of
// `md` cover n_member.
std::vector<statsolve::MemberSectionForces> section_members(const dyn::disp::StaticDisplayModel& md, int n_member,
                                                            std::vector<int>& points, std::vector<int>& types)
{
    std::vector<statsolve::MemberSectionForces> members(at(n_member));
    points.assign(at(n_member), 2);
    types.assign(at(n_member), 0);
    for (std::size_t i = 1; i <= at(n_member); ++i) {
        const std::int32_t e = md.member_element(i);
        const bool known = e >= 1 && at(e) <= md.element_model_type.size();
        const int t = known ? md.element_model_type(at(e)) : 0;
        types[i - 1] = t;
        points[i - 1] = known ? std::max(2, dyn::disp::section_points_of(md.element_layout_kind(at(e)))) : 2;
        members[i - 1].element_type = element_type_of(t);
        // An arbitrary member has the records of its model's sections, which
        // may be more than the positions its pattern shows.
        const bool arbitrary = t >= 51 && t <= 70;
        members[i - 1].sections = arbitrary ? md.arbitrary_sections[at(t - 51)] : points[i - 1];
    }
    return members;
}

}  // namespace

long long STSP_S_STEP_RECORDS(const dyn::disp::StaticDisplayModel& md, int n_member)
{
    if (n_member < 1 || md.member_element.size() < at(n_member)) return 0;
    std::vector<int> points, types;
    long long records = 0;
    for (const statsolve::MemberSectionForces& m : section_members(md, n_member, points, types))
        records += statsolve::STSP_RECORD_COUNT(m.element_type, m.sections);
    return records;
}

void READ_SPRING_STRESS_STATIC(const dynview::DynCase& c, int& state, const int& step, const int& n_member,
                               const dyn::disp::StaticDisplayModel& md, SpringArrays arrays)
{
    if (state == 0) {
        open_step_file(c, KIND_STSP_S, state, -1);
        return;
    }
    if (state == -1) {
        close_unit(STEP_UNIT);
        return;
    }
    if (n_member < 1) return;
    // Once the file has ended, every later step finds it ended again.
    if (!recio::opened(STEP_UNIT)) return;
    const std::size_t per_step = at(n_member) * SECTION_POINTS_PER_MEMBER;
    const std::size_t start = at(step) * per_step;
    bool room = step >= 0 && arrays.code.size() >= start + per_step;
    for (const auto& v : arrays.values) room = room && v.size() >= start + per_step;
    if (!room || md.member_element.size() < at(n_member)) {
        close_unit(STEP_UNIT);
        state = -1;
        return;
    }
    std::vector<int> points, types;
    std::vector<statsolve::MemberSectionForces> members = section_members(md, n_member, points, types);
    const int o = statsolve::READ_SECTION_FORCES_STATIC(STEP_UNIT, members);
    // The reader sizes a member's records before it reads them, and stops
    // at the first that fails: on a failure the last member it began is
    // not whole, and the members behind it are untouched.
    std::size_t whole = members.size();
    if (o != 0) {
        whole = 0;
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!members[i].records.empty()) whole = i;
    }
    for (std::size_t i = 0; i < whole; ++i) {
        const auto& recs = members[i].records;
        // The slots the member's pattern shows; records of inner sections
        // beyond them are read past.
        const std::size_t n = std::min({recs.size(), SECTION_POINTS_PER_MEMBER, at(points[i])});
        if (n == 0) continue;
        const std::size_t base = start + i * SECTION_POINTS_PER_MEMBER;
        // The file goes i-end, j-end, then the inner sections from the i-end.
        const auto slot_of = [&](std::size_t r) { return r == 0 ? 0 : r == 1 ? n - 1 : r - 1; };
        for (std::size_t r = 0; r < recs.size(); ++r) {
            if (r >= 2 && r - 1 >= n - 1) break;
            const std::size_t slot = base + slot_of(r);
            arrays.code[slot] = recs[r].code;
            for (std::size_t k = 0; k < 7; ++k) arrays.values[k][slot] = recs[r].v[k];
        }
        const int t = types[i];
        if (n == 2 && t >= 3 && t <= 6) {
            std::vector<float>& b = arrays.values[0];
            b[base + 2] = b[base + 1];
            b[base + 1] = b[base];
        } else if (n == 3 && (t == 13 || t == 33)) {
            std::vector<float>& a5 = arrays.values[3];
            std::vector<float>& b = arrays.values[0];
            const float a0 = a5[base], a1 = a5[base + 1], a2 = a5[base + 2];
            b[base + 2] = a1;
            a5[base + 1] = a2;
            a5[base + 2] = a0;
        }
    }
    if (o == 1) {
        // A damaged group: what it held is not to be trusted further on.
        close_unit(STEP_UNIT);
        state = -1;
    } else if (o == -1) {
        close_unit(STEP_UNIT);
    }
}

namespace {

void read_fibre_values(const dynview::DynCase& c, int kind, int& state, std::vector<float>& values, const int& last,
                       const int& first, const int& count)
{
    const int unit = FIBRE_VALUES_UNIT;
    if (state == 0) {
        state = open_kind_file(c, kind, unit, true) ? 0 : -1;
        return;
    }
    if (state == 2) {
        int header = 0;
        if (statsolve::READ_FIBRE_VALUES_HEADER_STATIC(unit, header) != 0) {
            close_unit(unit);
            state = -1;
            return;
        }
        state = header;
        return;
    }
    if (state != 1) {
        close_unit(unit);
        state = 0;
        return;
    }
    state = 0;
    for (std::int64_t i = first; i <= static_cast<std::int64_t>(first) + count; ++i) {
        if (i < 1 || at(i) > values.size()) {
            state = -1;
            return;
        }
        float v = values[at(i) - 1];
        const int o = statsolve::READ_FIBRE_VALUES_STATIC(unit, Vec1<float>(&v, 1));
        if (o == -1) {
            const std::size_t end = std::min(values.size(), at(last));
            for (std::size_t k = at(i) - 1; k < end; ++k) values[k] = 0.0f;
            state = -1;
            return;
        }
        // A record that does not read keeps the value it had.
        if (o == 0) values[at(i) - 1] = v;
    }
}

}  // namespace

void READ_LINR_S(const dynview::DynCase& c, int& state, std::vector<float>& values, const int& last,
                 const int& first, const int& count)
{
    read_fibre_values(c, KIND_LINR_S, state, values, last, first, count);
}

void READ_SRY_S(const dynview::DynCase& c, int& state, std::vector<float>& values, const int& last,
                const int& first, const int& count)
{
    read_fibre_values(c, KIND_SRY_S, state, values, last, first, count);
}

}  // namespace statview
