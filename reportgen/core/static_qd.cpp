// reportgen/core/static_qd.cpp, namespace rg
#include "reportgen/core/static_qd.h"

#include <algorithm>
#include <exception>

#include "platform/recio/recio.h"
#include "reportgen/core/response_steps.h"
#include "structure/output/result_layout.h"
#include "structure/model/model_records.h"

namespace rg {

namespace {

constexpr int STSP_S_UNIT = 15;

}  // namespace

// mode is looked at before any size, so opening and closing work with empty arrays. A read checks
// the room first, then reads the step for all members, and only then copies it out, so a refused
// step leaves the arrays as they were.
void READ_STSP_S(const dyn::ResultCase& c, int& mode, const int& slot, const int& n_memb, const int& step_count,
                 Vec1<const int32_t> element_type, Vec1<const int32_t> sections, std::span<int32_t> F_stat_spring,
                 std::span<float> F_fay, std::span<float> F_n_spring, std::span<float> F_my_spring,
                 std::span<float> F_mz_spring, std::span<float> F_mt_spring, std::span<float> F_qy_spring,
                 std::span<float> F_qz_spring)
{
    (void)step_count;
    if (mode == 0) {
        if (!dyn::open_result_file(c, RESULT_STSP_S, STSP_S_UNIT, true)) mode = -1;
        return;
    }
    if (mode == -1) {
        recio::try_close(STSP_S_UNIT);
        return;
    }
    // With no members nothing is read and mode stays as it was, so a caller must not loop until
    // the end of the file is reported.
    if (n_memb < 1) return;
    // Closes the unit itself, so after a −1 the caller has nothing left to close.
    auto refuse = [&] {
        mode = -1;
        recio::try_close(STSP_S_UNIT);
    };
    const std::size_t per_step = std::size_t(n_memb) * 5;
    std::size_t smallest = F_stat_spring.size();
    for (const auto& a : {F_fay, F_n_spring, F_my_spring, F_mz_spring, F_mt_spring, F_qy_spring, F_qz_spring})
        smallest = std::min(smallest, a.size());
    // The shortest of the eight arrays sets the limit: 200 members take 1000 entries a step, so
    // slot 3 needs 4000.
    if (slot < 0 || (std::size_t(slot) + 1) * per_step > smallest || element_type.size() < std::size_t(n_memb) ||
        sections.size() < std::size_t(n_memb))
        return refuse();
    std::vector<statsolve::MemberSectionForces> members(static_cast<std::size_t>(n_memb));
    for (int m = 1; m <= n_memb; ++m) {
        // Type and section count go in before the read, since they tell the reader how many
        // records belong to each member.
        members[std::size_t(m - 1)].element_type = element_type(std::size_t(m));
        members[std::size_t(m - 1)].sections = sections(std::size_t(m));
    }
    if (statsolve::READ_SECTION_FORCES_STATIC(STSP_S_UNIT, members) != 0) return refuse();
    for (int m = 1; m <= n_memb; ++m) {
        const auto& records = members[std::size_t(m - 1)].records;
        // Records after the fifth are read but dropped; a member with fewer leaves its remaining
        // points as the arrays held them.
        for (std::size_t p = 0; p < std::min<std::size_t>(records.size(), 5); ++p) {
            // With 200 members, slot 1, member 3 and p = 2 give 1000 + 10 + 2 = 1012.
            const std::size_t at = std::size_t(slot) * per_step + std::size_t(m - 1) * 5 + p;
            const auto& v = records[p].v;   // N, My, −Mz, plasticity value, Qy, Qz, Mx
            F_stat_spring[at] = records[p].code;
            F_n_spring[at] = v[0];
            F_my_spring[at] = v[1];
            F_mz_spring[at] = v[2];
            // The plasticity value stands fourth in the record and Mx last, so the targets do not
            // follow the order of the arguments.
            F_fay[at] = v[3];
            F_qy_spring[at] = v[4];
            F_qz_spring[at] = v[5];
            F_mt_spring[at] = v[6];
        }
    }
}

void STSP_S_RECORD_SHAPES(const ReportModel& m, std::vector<int32_t>& element_type, std::vector<int32_t>& sections)
{
    const std::size_t members = std::size_t(std::max(m.member_count(), 0));
    // Members skipped in the loop keep these defaults, so both lists still have an entry for each
    // member.
    element_type.assign(members, 0);
    sections.assign(members, 2);
    const std::span<const int32_t> member_element = m.member_element(), m_type = m.m_type(),
                                   layout = m.point_kind();
    for (std::size_t i = 0; i < members && i < member_element.size(); ++i) {
        const int32_t e = member_element[i];
        if (e < 1 || std::size_t(e) > m_type.size() || std::size_t(e) > layout.size()) continue;
        const std::int32_t t = m_type[std::size_t(e - 1)];
        element_type[i] = dyn::element_type_of_model(t);
        // An arbitrary member has the records of its model's sections, which
        // may be more than the points of its pattern.
        sections[i] = t >= 51 && t <= 70 ? m.display.arbitrary_sections[std::size_t(t - 51)]
                                         : std::max(2, dyn::disp::section_points_of(layout[std::size_t(e - 1)]));
    }
}

// The two result files are read one after the other, each opened, read for all steps and closed,
// and the sums run on memory alone. A failed read has already closed its file, so the early
// returns leave no unit open.
void CAL_STATIC_QD(const dyn::ResultCase& c, const int& N, std::span<const int32_t> stories, const StoryModel& model,
                   const int& columns, const int& braces, const int& dampers, const int& direction,
                   const int& per_line, const int& line, StaticQd& out, int& status, const char** failed_array)
{
    if (stories.empty()) {
        status = 1;
        return;
    }
    if (stories.size() > std::size_t(QD_STORIES)) {
        status = 2;
        return;
    }
    const int steps = std::max(N, 0), memb = std::max(model.member_count, 0), node = std::max(model.node_count, 0);
    // All results are gathered here and moved to `out` in one go at the end; writing to `out`
    // directly would lose the earlier curves on a failure.
    StaticQd qd;
    StorySteps& s = qd.steps;
    const std::size_t forces = std::size_t(steps) * std::size_t(memb) * 5;
    if (!allocate_spring_steps(s, forces)) {
        status = 9;
        if (failed_array) *failed_array = s.failed_array;
        return;
    }
    int mode = 0;
    auto read = [&](int slot) {
        READ_STSP_S(c, mode, slot, memb, steps, model.element_type, model.sections, s.F_stat_spring, s.F_fay,
                    s.F_n_spring, s.F_my_spring, s.F_mz_spring, s.F_mt_spring, s.F_qy_spring, s.F_qz_spring);
    };
    read(0);
    if (mode != 0) {
        status = 3;
        return;
    }
    for (int k = 0; k < steps && memb > 0; ++k) {
        // Set anew for each step because the reader reports its result through the same variable.
        mode = 1;
        read(k);
        if (mode == -1) {
            status = 6;
            return;
        }
    }
    mode = -1;
    read(0);

    int selected = 0;
    // The table is built before the displacement file is touched, so an empty selection is
    // reported without reading that file.
    BUILD_CHOSEN_STORY_TABLE(qd.table, stories, memb, model.codes, columns, braces, dampers, direction, per_line,
                             line, selected);
    if (selected != 0) {
        status = 4;
        return;
    }

    try {
        s.F_disp.assign(std::size_t(steps) * std::size_t(node) * 3, 0.0f);
    } catch (const std::exception&) {   // bad_alloc, length_error
        status = 9;
        if (failed_array) *failed_array = "F_disp";
        return;
    }
    // `count` tells the opening call how many steps to clear, and a failed read sets it to the
    // slot it failed in.
    int disp = 0, count = steps;
    READ_RESPONSE_STEPS_REPORT(c, 6, s.F_disp, disp, 0, node, count);
    if (disp != 0) {
        status = 5;
        return;
    }
    for (int k = 0; k < steps && node > 0; ++k) {
        disp = 1;
        READ_RESPONSE_STEPS_REPORT(c, 6, s.F_disp, disp, k, node, count);
        if (disp == -1) {
            status = 8;
            return;
        }
    }
    disp = -1;
    READ_RESPONSE_STEPS_REPORT(c, 6, s.F_disp, disp, 0, node, count);

    const int n = int(stories.size());
    try {
        // Each story takes one (Q, δ) pair per step: 3 stories over 50 steps need 300 floats.
        qd.m_shear.assign(std::size_t(steps) * 2 * std::size_t(n), 0.0f);
    } catch (const std::exception&) {   // bad_alloc, length_error
        status = 9;
        if (failed_array) *failed_array = "m_shear";
        return;
    }
    int computed = 0;
    // `n` serves both as the number of rows and as the number of table entries, since each chosen
    // story has a row of its own.
    CAL_STORY_SHEAR_DRIFT(qd.m_shear, steps, memb, node, n, model.coords, model.ends, s.F_n_spring, s.F_my_spring,
                          s.F_mz_spring, s.F_disp, model.rotations, qd.table.m_shear_story, qd.table.m_shear_mem, n,
                          direction, model.spring_flag, qd.d_max_all, qd.q_max_all,
                          Vec1<float>(qd.d_story_max.data(), qd.d_story_max.size()),
                          Vec1<float>(qd.q_story_max.data(), qd.q_story_max.size()),
                          Vec1<float>(qd.d_story_step.data(), qd.d_story_step.size()),
                          Vec1<float>(qd.q_story_step.data(), qd.q_story_step.size()), model.member_element,
                          s.F_qy_spring, s.F_qz_spring, computed);
    if (computed != 0) {
        status = 7;
        return;
    }
    out = std::move(qd);
    status = 0;
}

}  // namespace rg
