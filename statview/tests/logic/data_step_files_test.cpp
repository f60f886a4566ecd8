// The step readers on result files Statrun writes in the test (a fibre
// cantilever, the shipped pushover example) and on files written record by
// record: sizes, the closed-form deflection, an end of file inside a step,
// the restore of scaled state values, the slots of the section records,
// fibre slices against the section file. The values against the driver's
// own state: crossprogram/tests/static_step_files_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "data_fixture.h"
#include "statview/shell/section_files.h"
#include "statview/shell/step_files.h"
#include "statview/shell/text_files.h"

namespace {

using namespace datafix;

using StepFiles = DataCase;

constexpr int STEPS = 4;   // P / 4 per load step

TEST_F(StepFiles, FileEndingInsideAStepKeepsTheNodesRead)
{
    run_cantilever(dir, STEPS, {"disp_s"});
    if (HasFatalFailure()) return;
    // Cut the last record: step 3 holds node 1 only.
    const fs::path p = dir / "disp_s.dat";
    fs::resize_file(p, fs::file_size(p) - 20);
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    std::vector<float> disp(statview::step_array_size(STEPS, 2, 3), 5.0f);
    std::int32_t loaded = -1;
    EXPECT_EQ(load_nodes(s, 1, disp, loaded, STEPS), -1);
    EXPECT_EQ(loaded, STEPS - 1);
    EXPECT_EQ(disp[static_cast<std::size_t>(3 * 6)], 0.0f);       // node 1 of step 3, read
    EXPECT_EQ(disp[static_cast<std::size_t>(3 * 6 + 5)], 5.0f);   // node 2, as it was

    // An array without room for the step asked reads nothing of it.
    std::vector<float> small(statview::step_array_size(1, 2, 3), 5.0f);
    int state = 0;
    statview::READ_STEP_RECORD_STATIC(s.c, 1, small, state, 0, 2, loaded);
    ASSERT_EQ(state, 0);
    state = 1;
    statview::READ_STEP_RECORD_STATIC(s.c, 1, small, state, 1, 2, loaded);
    EXPECT_EQ(state, -1);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(recio::opened(statview::STEP_UNIT));

    // A kind the case does not list: nothing to read.
    state = 0;
    statview::READ_STEP_RECORD_STATIC(s.c, 2, small, state, 0, 2, loaded);
    EXPECT_EQ(state, 1);
}

TEST_F(StepFiles, SectionRecordsFillTheirSlotsAlongTheMember)
{
    struct Row {
        int m_type;
        std::string sub;
        std::vector<std::pair<int, std::array<float, 7>>> records;   // member 1, then member 2
        std::array<int, 3> codes;             // slots 0..2 of member 1 (-1: not written)
        std::array<float, 3> item2, item5;    // slots 0..2 of member 1
    };
    const std::array<float, 7> r1{10, 0, 0, 40, 0, 0, 0}, r2{1.0e-5f, 0, 0, 50, 0, 0, 0}, r3{30, 0, 0, 60, 0, 0, 0};
    const Row rows[] = {
        // A truss: its state value, scaled by 1e-5 in the file, in slot 2.
        {3, "", {{1, r1}, {2, r2}, {1, r1}, {2, r2}}, {1, 2, -1}, {10, 10, 1.0f}, {40, 50, -1}},
        // Three sections: the j-end's record in slot 2, the centre's in 1.
        {12, "0 0 0 0 1 1 1", {{1, r1}, {2, r2}, {3, r3}, {1, r1}, {2, r2}, {3, r3}}, {1, 3, 2}, {10, 30, 1.0e-5f},
         {40, 60, 50}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "M_TYPE " << r.m_type);
        statfix::reset_all();
        dir = scratch();
        c.structure = line_frame(r.m_type, r.sub);
        c.outputs = {};
        c.extra = {{"stsp_s", "stsp.dat"}};   // readable
        write_stsp_records(dir / "stsp.dat", r.records);
        write();
        statview::StatStartup s = load();
        ASSERT_EQ(s.status, 0);
        std::vector<std::int32_t> code(statview::step_array_size(2, 2, 5), -1);
        std::array<std::vector<float>, 7> values;
        for (auto& v : values) v.assign(code.size(), -1.0f);
        statview::SpringArrays arrays{code, values};
        int state = 0;
        statview::READ_SPRING_STRESS_STATIC(s.c, state, 0, 2, s.m.model, arrays);
        ASSERT_EQ(state, 0);
        state = 1;
        statview::READ_SPRING_STRESS_STATIC(s.c, state, 0, 2, s.m.model, arrays);
        EXPECT_EQ(state, 1);
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "slot " << k);
            EXPECT_EQ(code[k], r.codes[k]);
            EXPECT_FLOAT_EQ(values[0][k], r.item2[k]);
            EXPECT_FLOAT_EQ(values[3][k], r.item5[k]);
        }
        // The second step is not in the file: its slots keep their values.
        state = 1;
        statview::READ_SPRING_STRESS_STATIC(s.c, state, 1, 2, s.m.model, arrays);
        EXPECT_EQ(state, 1);
        EXPECT_EQ(code[10], -1);
        state = -1;
        statview::READ_SPRING_STRESS_STATIC(s.c, state, 0, 2, s.m.model, arrays);
        recio::close_all();
    }
}

TEST_F(StepFiles, FibreSlicesAreTheSectionsStates)
{
    run_cantilever(dir, STEPS, {"linr_s", "sry_s", "stbm_s"});
    if (HasFatalFailure()) return;
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    const int F = s.m.n_fiber_values;
    ASSERT_EQ(F, 8);   // two sections of four fibres
    ASSERT_EQ(s.m.FL_steel_st_1(1, 1), 0);

    // The stresses of every step in ten slices, as the loading reads them.
    const int T = STEPS * F;
    std::vector<float> all(static_cast<std::size_t>((STEPS + statview::FIBRE_SPARE_STEPS) * F), 7.0f);
    int state = 0;
    statview::READ_LINR_S(s.c, state, all, T, 1, 0);
    ASSERT_EQ(state, 0);
    state = 2;
    statview::READ_LINR_S(s.c, state, all, T, 1, 0);
    EXPECT_EQ(state, s.m.concrete_stress_out + 10 * s.m.bane_out);
    const int slice = T / 10 + 10;
    for (int first = 1; first <= T; first += slice + 1) {
        state = 1;
        statview::READ_LINR_S(s.c, state, all, T, first, slice);
        if (state == -1) break;
    }
    EXPECT_EQ(state, -1);   // the last slice meets the end of the file
    state = 10;
    statview::READ_LINR_S(s.c, state, all, T, 1, 0);
    EXPECT_EQ(state, 0);

    // The section file's own records of both sections, step by step.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(testing::Message() << "section " << k);
        statview::StbmReader r;
        int status = 0, M = 0, S = 0, section = k, fibres = 0, number = 0;
        std::vector<float> stresses(static_cast<std::size_t>(STEPS * 4), 0.0f), strains(STEPS * 3, 0.0f);
        r.READ_STBM_S(s.c, status, M, S, 1, section, fibres, stresses, number, strains);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(M, 1);
        EXPECT_EQ(S, 2);
        EXPECT_EQ(fibres, 4);
        EXPECT_EQ(number, 1);
        r.state = 1;
        for (int step = 0; step < STEPS; ++step) {
            r.READ_STBM_S(s.c, status, M, S, 1, section, fibres, stresses, number, strains);
            ASSERT_EQ(status, 0);
        }
        r.READ_STBM_S(s.c, status, M, S, 1, section, fibres, stresses, number, strains);
        EXPECT_EQ(status, -1);
        for (int step = 0; step < STEPS; ++step)
            for (int f = 0; f < 4; ++f)
                EXPECT_FLOAT_EQ(all[static_cast<std::size_t>(step * F + (k - 1) * 4 + f)],
                                stresses[static_cast<std::size_t>(step * 4 + f)]);
        // The clamped end bends most: its fibres at ±5 carry M c / I.
        if (k == 1) {
            const double sigma = CANT_P * CANT_L * 5.0 / CANT_I;
            EXPECT_NEAR(std::fabs(stresses[static_cast<std::size_t>((STEPS - 1) * 4)]), sigma, 0.05 * sigma);
        }
    }

    // One fibre's history with a step limit below the file's steps.
    statview::StbmReader r;
    int status = 0, M = 0, S = 0, section = 4, fibres = 0, number = 0, L = 2;
    float peak_stress = -1.0f, peak_strain = -1.0f;
    std::vector<float> stress(STEPS, 0.0f), strain(STEPS, 0.0f);
    r.READ_STBM_S_SECTION(s.c, status, M, S, 1, section, 3, fibres, stress, strain, L, number, peak_stress,
                          peak_strain);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(section, 2);   // lowered to the member's two sections
    r.state = 1;
    for (int step = 0; step < STEPS && status == 0; ++step)
        r.READ_STBM_S_SECTION(s.c, status, M, S, 1, section, 3, fibres, stress, strain, L, number, peak_stress,
                              peak_strain);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(L, 2);
    EXPECT_FLOAT_EQ(stress[1], all[static_cast<std::size_t>(F + 4 + 2)]);
    EXPECT_FLOAT_EQ(peak_stress, std::max(std::fabs(stress[0]), std::fabs(stress[1])));
    EXPECT_GT(peak_strain, 0.0f);

    // The header for the section command.
    std::vector<std::int32_t> members, counts;
    int count = 0;
    statview::READ_STBM_S_HEADER(s.c, status, count, members, counts);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(members, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(counts[0], 2);
}

TEST_F(StepFiles, FibreFileShorterThanExpectedReadsZeros)
{
    // A header and 95 values where the control data promise 100.
    c.extra = {{"linr_s", "linr.dat"}};
    write();
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Write;
    recio::open(90, (dir / "linr.dat").string(), o);
    recio::write_record(90, static_cast<std::int32_t>(11));
    for (int k = 1; k <= 95; ++k) recio::write_record(90, static_cast<float>(k));
    recio::close(90);
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    std::vector<float> v(120, 3.0f);
    int state = 0;
    statview::READ_LINR_S(s.c, state, v, 100, 1, 0);
    ASSERT_EQ(state, 0);
    state = 2;
    statview::READ_LINR_S(s.c, state, v, 100, 1, 0);
    EXPECT_EQ(state, 11);
    state = 1;
    statview::READ_LINR_S(s.c, state, v, 100, 1, 99);
    EXPECT_EQ(state, -1);
    EXPECT_FLOAT_EQ(v[94], 95.0f);
    for (std::size_t k = 95; k < 100; ++k) EXPECT_EQ(v[k], 0.0f) << k;
    EXPECT_EQ(v[100], 3.0f);   // beyond the expected data
}

TEST_F(StepFiles, EmptySectionFileHasNothingToShow)
{
    write_file(dir / "fiberm.dat", cantilever_section());
    c.structure = cantilever_structure();
    c.sload1 = point_load(2, 3, -CANT_P);
    c.extra = {{"fiberm", "fiberm.dat"}};
    c.outputs = {"stbm_s"};   // no member listed
    c.loads = {{2, 0.5}};
    write_static_case(dir, c, 1);
    ASSERT_EQ(run_statrun(dir).code, 0);
    let_results_be_read(dir / "case.ctl", {"stbm_s"});
    EXPECT_EQ(fs::file_size(dir / "stbm_s.dat"), 12u);
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    std::vector<std::int32_t> members, counts;
    int count = -1, status = 0;
    statview::READ_STBM_S_HEADER(s.c, status, count, members, counts);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(members, std::vector<std::int32_t>(10, 0));
    statview::StbmReader r;
    int M = 0, S = 0, section = 1, fibres = 0, number = 0;
    std::vector<float> a(8), b(8);
    r.READ_STBM_S(s.c, status, M, S, 1, section, fibres, a, number, b);
    EXPECT_EQ(status, -1);   // member 1 is not in the list
}

// A column of one arbitrary member (model 51, one elastic internal element
// over its length) under an axial load P raised in four steps; the model
// gives the element display position `position`, so the solver writes that
// many section records of the member per load step. Every step reads back
// in step, whatever the count: the ends hold the axial force the step
// reached (tension positive) and the slots past the pattern are not
// written.
TEST_F(StepFiles, ArbitraryMemberRecordsOfEverySectionCountReadInStep)
{
    constexpr double P = 80.0;
    struct Row {
        int position;
        std::size_t slots;   // slots the pattern shows
    };
    for (const Row r : {Row{2, 2}, Row{3, 3}, Row{5, 5}, Row{6, 2}, Row{8, 2}}) {
        SCOPED_TRACE(testing::Message() << "position " << r.position);
        statfix::reset_all();
        dir = scratch();
        std::ostringstream model;
        model << "1\none elastic element\n1 51\ncolumn\n51 1\n1\n1.0\n-1 -2 -3 -4 -5 -6\n-7 -8 -9 -10 -11 -12\n"
              << r.position << "\n0 0 0 0 0 0\n";
        write_file(dir / "scom.dat", model.str());
        c = StaticCase{};
        c.structure = "1\narbitrary column\n2 1 1 1 0 0\n1 0 0 0 0\n2 0 0 300 0\n1 -1 -1 -1 -1 -1 -1\n"
                      "51 20500 7880 120 30000 20000 20000 0 0 0 0 5000 30000 30000 0\n1 0\n"
                      "1 1 2 1 0 0 0 0 1 0.0 0.0 0.0 0.0\n";
        c.sload1 = point_load(2, 3, P);
        c.loads = {{4, 0.25}};
        c.outputs = {"stsp_s"};
        c.extra = {{"Scom_M", "scom.dat"}};
        write();
        ASSERT_EQ(run_statrun(dir).code, 0) << read_file(dir / "SOUTPUT");
        let_results_be_read(dir / "case.ctl", {"stsp_s"});
        recio::close_all();
        // Four load steps of `position` records, 40 bytes each.
        EXPECT_EQ(fs::file_size(dir / "stsp_s.dat"), static_cast<std::uintmax_t>(4 * r.position * 40));

        statview::StatStartup s = load();
        ASSERT_EQ(s.status, 0) << (s.messages.empty() ? "" : s.messages.front());
        std::vector<std::int32_t> code(statview::step_array_size(4, 1, 5), -9);
        std::array<std::vector<float>, 7> values;
        for (auto& v : values) v.assign(code.size(), -9.0f);
        int state = 0;
        statview::READ_SPRING_STRESS_STATIC(s.c, state, 0, 1, s.m.model, {code, values});
        ASSERT_EQ(state, 0);
        for (int k = 0; k < 4; ++k) {
            state = 1;
            statview::READ_SPRING_STRESS_STATIC(s.c, state, k, 1, s.m.model, {code, values});
            ASSERT_EQ(state, 1) << k;
            const std::size_t base = static_cast<std::size_t>(5 * k);
            EXPECT_NEAR(values[0][base], P * (k + 1) / 4.0, 1e-3) << k;                 // i end
            EXPECT_NEAR(values[0][base + r.slots - 1], P * (k + 1) / 4.0, 1e-3) << k;   // j end
            for (std::size_t q = r.slots; q < 5; ++q) EXPECT_EQ(code[base + q], -9) << k;
        }
        state = -1;
        statview::READ_SPRING_STRESS_STATIC(s.c, state, 0, 1, s.m.model, {code, values});
        recio::close_all();
    }
}

// The shipped pushover example as the static console runner leaves it:
// eight load steps (80 analysis steps written every 10th), every one read
// back, the load factors peaking where the run ended.
TEST_F(StepFiles, PushoverExampleReadsEveryLoadStep)
{
    for (const auto& f : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "pushover"))
        fs::copy_file(f.path(), dir / f.path().filename());
    setenv("TMP", dir.string().c_str(), 1);
    write_file(dir / "vardosys.xxx", "       3\n" + (dir / "pushover.ctl").string() + "\n");
    const StatrunRun run = run_statrun(dir);
    ASSERT_EQ(run.code, 0) << read_file(dir / "SOUTPUT");
    let_results_be_read(dir / "pushover.ctl", {"disp_s", "stsp_s", "pd_s"});
    recio::close_all();

    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0) << (s.messages.empty() ? "" : s.messages.front());
    const int K = s.m.n_result_steps, N = s.m.model.node_count, M = s.m.model.member_count;
    EXPECT_EQ(K, run.steps / s.m.output_interval);
    EXPECT_EQ(K, 8);
    EXPECT_EQ(fs::file_size(dir / "disp_s.out"), static_cast<std::uintmax_t>(K) * N * 20);

    std::vector<float> disp(statview::step_array_size(K + 1, N, 3), 0.0f);
    std::int32_t loaded = -1;
    EXPECT_EQ(load_nodes(s, 1, disp, loaded, K + 1), -1);
    EXPECT_EQ(loaded, K);
    // The pushed roof node moved farthest at the last step.
    float largest = 0.0f;
    for (std::size_t k = static_cast<std::size_t>((K - 1) * N * 3); k < static_cast<std::size_t>(K * N * 3); ++k)
        largest = std::max(largest, std::fabs(disp[k]));
    EXPECT_NEAR(largest, run.max_disp, 1e-5 * run.max_disp);

    // Every member's section forces of every step.
    std::vector<std::int32_t> code(statview::step_array_size(K, M, 5), -9);
    std::array<std::vector<float>, 7> values;
    for (auto& v : values) v.assign(code.size(), 0.0f);
    int state = 0;
    statview::READ_SPRING_STRESS_STATIC(s.c, state, 0, M, s.m.model, {code, values});
    ASSERT_EQ(state, 0);
    for (int k = 0; k < K; ++k) {
        state = 1;
        statview::READ_SPRING_STRESS_STATIC(s.c, state, k, M, s.m.model, {code, values});
        ASSERT_EQ(state, 1) << k;
    }
    state = -1;
    statview::READ_SPRING_STRESS_STATIC(s.c, state, 0, M, s.m.model, {code, values});
    // Both ends of every member of the last step were written.
    for (int m = 0; m < M; ++m) {
        EXPECT_NE(code[static_cast<std::size_t>(((K - 1) * M + m) * 5)], -9) << m;
        EXPECT_NE(code[static_cast<std::size_t>(((K - 1) * M + m) * 5 + 1)], -9) << m;
    }

    statview::StaticResultStore& store = s.results;
    ASSERT_EQ(statview::load_pd_curve(s.c, K, store), 0);
    EXPECT_NEAR(store.pd_stats[2], run.s1, 1e-5 * run.s1);   // the peak before the division
    EXPECT_FLOAT_EQ(store.pd_curve[static_cast<std::size_t>(K - 1)], 1.0f);
}

}  // namespace
