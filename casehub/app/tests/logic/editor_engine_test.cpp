// The control-data editor engine: new files of every kind, slot codings,
// range checks, and the driver's round on a case folder.
#include "casehub/app/logic/editor_engine.h"

#include "casehub/checks.h"
#include "casehub/control_data.h"
#include "casehub/registry.h"
#include "casehub/session.h"
#include "../../../tests/test_util.h"
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>

using namespace casehub;
using namespace casehub::app;
using namespace casehub_test;

namespace {

// A case folder with a new case control file (every kind readable and
// writable), loaded and chosen as the view's case.
struct Editor : CaseTest {
    TempDir dir;
    CaseView view;
    std::vector<std::pair<std::string, std::string>> shown;   // text, caption
    EditorHost host;
    int end_code = 1;

    void SetUp() override
    {
        CaseTest::SetUp();
        view.ctl_path = dir.file("case.ctl");
        view.ctl_state = 0;
        int mode = -1;
        std::string title;
        std::vector<int> flags(100);
        CTL_REGISTRY_LOAD(mode, view.ctl_path, static_cast<int>(view.ctl_path.size()), title, flags, 100);
        ASSERT_EQ(mode, REGISTRY_NEW_TABLE) << CaseFileTable.error;
        CTL_SET_CASE_FOLDER(dir.folder(), static_cast<int>(dir.folder().size()));
        host.show = [this](const EditorSpec&, Form, EditorState&) { return end_code; };
        host.message = [this](const std::string& t, const std::string& c) { shown.emplace_back(t, c); };
    }
    std::string file_of(int kind) const { return CaseFileTable.file_path(kind); }
};

struct Values { std::vector<double> ints, reals; };

Values read_back(const std::string& path, int ni, int nr)
{
    std::vector<std::int32_t> i(static_cast<std::size_t>(ni) + 1);
    std::vector<float> r(static_cast<std::size_t>(nr) + 1);
    const ControlDataRead got = read_control_data(path, i, r);
    EXPECT_TRUE(got.result) << got.result.message;
    EXPECT_EQ(got.ni, ni);
    EXPECT_EQ(got.nr, nr);
    Values v;
    for (int k = 1; k <= ni; ++k) v.ints.push_back(i[static_cast<std::size_t>(k)]);
    for (int k = 1; k <= nr; ++k) v.reals.push_back(r[static_cast<std::size_t>(k)]);
    return v;
}

void expect_values(const Values& got, const Values& want)
{
    ASSERT_EQ(got.ints.size(), want.ints.size());
    ASSERT_EQ(got.reals.size(), want.reals.size());
    for (std::size_t k = 0; k < want.ints.size(); ++k) EXPECT_EQ(got.ints[k], want.ints[k]) << "integer slot " << k + 1;
    for (std::size_t k = 0; k < want.reals.size(); ++k)
        EXPECT_NEAR(got.reals[k], want.reals[k], 1e-6 * std::max(1.0, std::abs(want.reals[k])))
            << "real slot " << k + 1;
}

std::vector<double> zeros_with(std::size_t n, std::initializer_list<std::pair<int, double>> set)
{
    std::vector<double> v(n, 0.0);
    for (const auto& [slot, x] : set) v[static_cast<std::size_t>(slot - 1)] = x;
    return v;
}

}  // namespace

// What a new file of each kind holds on first use, as the kinds' own
// descriptions list it value by value; except that a new static control
// file loads S1 in one stage of 10 steps of 0.1 (none would leave the
// static analysis nothing to run), and a new dynamic control file applies
// the first basic load only to a case that reads its load file D1.
TEST_F(Editor, NewFilesOfEveryKindHoldTheirDefaults)
{
    struct Case { int kind; Form form; Values want; bool with_dload1 = false; };
    const Case cases[] = {
        {8, Form::menu, {zeros_with(53, {{2, 1}, {4, 10}, {32, 10}}), zeros_with(38, {{2, 0.1}, {30, 1.0e-8}, {31, 1.0}})}},
        {8, Form::sequence,
         {zeros_with(53, {{2, 1}, {4, 10}, {32, 10}}), zeros_with(38, {{2, 0.1}, {30, 1.0e-8}, {31, 1.0}})}},
        {9, Form::menu, {{5, 100}, {0.001}}},
        {10, Form::menu, {zeros_with(27, {{1, 1}, {2, 10}, {3, 10}, {4, 3}, {5, 3}}), {500.0, 1.05}}},
        {10, Form::sequence, {zeros_with(27, {{1, 1}, {2, 10}, {3, 10}, {4, 3}, {5, 3}}), {500.0, 1.05}}},
        {11, Form::menu, {zeros_with(32, {}), zeros_with(63, {{2, 2.0}})}},
        {11, Form::menu,
         {zeros_with(32, {{2, 2}, {3, 1}}), zeros_with(63, {{2, 2.0}, {3, 1.0}, {4, 2.0}, {13, 1.0}, {14, 1.0}})},
         true},
        {11, Form::sequence, {zeros_with(32, {}), zeros_with(63, {})}},
        {12, Form::menu, {{0, 0, 0, 2, 10, 0, 0}, {10.0, 0.005, 100, 100, 100, 1.0, 1.0e-5, 1.0, 0.2, 0.5, 50.0, 0}}},
        {12, Form::sequence, {{0, 0, 0, 2, 10, 0, 0}, {30.0, 0.001, 100, 100, 100, 1.0, 1.0e-5, 1.0, 0.2, 0.5, 50.0, 0}}},
        {13, Form::menu, {{0, 3, 2, 1, 2}, {1.0, 1.0, 0, 0, 0, 0.02, 0.02, 0, 0, 0}}},
        {14, Form::menu, {{5, 100, 0, 0, 0, 0}, {1.0e-4, 8.0}}},
        {15, Form::menu, {zeros_with(22, {{1, 10}, {11, 10}}), {0, 500.0}}},
        {15, Form::sequence, {zeros_with(22, {{1, 10}, {11, 10}}), {0, 100.0}}},
        {17, Form::menu,
         {{2, 2, 2}, {0, 0, 0, 0, -1000.0, 0, 0.1, 0.1, 1.0, 10.0, 100.0, 1.0, 1.0, 10.0, 1.0, 10.0, 1000.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.form == Form::menu ? " menu" : " sequence"));
        const EditorSpec* spec = find_editor(c.kind);
        ASSERT_NE(spec, nullptr);
        std::filesystem::remove(file_of(c.kind));
        // The load file D1: read by the case and lying in its folder, or not there.
        {
            int set = 1, a = c.with_dload1 ? 1 : 0, b = 1, length = 10;
            std::string name = "dload1.dat", unused;
            CTL_KIND_ENTRY(set, 5, a, name, length, b, unused);
            int rewrite = 1;
            std::string title;
            std::vector<int> flags(100);
            CTL_REGISTRY_LOAD(rewrite, view.ctl_path, static_cast<int>(view.ctl_path.size()), title, flags, 100);
            if (c.with_dload1) write_file(file_of(5), "0\n");
            else std::filesystem::remove(file_of(5));
        }
        EditorState state = initial_state(*spec, c.form);
        shown.clear();
        // Another kind's values in the shared buffers must not leak through.
        view.buffers.integers.fill(77);
        view.buffers.reals.fill(77.0f);
        if (c.form == Form::menu) {
            run_menu_editor(*spec, view, state, host);
            // The notice of a new file, except for the dynamic output data.
            EXPECT_EQ(shown.size(), c.kind == 15 ? 0u : 1u);
            if (!shown.empty()) {
                EXPECT_EQ(shown[0].first, new_file_message(file_of(c.kind), host.japanese));
            }
        } else {
            end_code = 0;
            EXPECT_EQ(run_step_editor(*spec, view, state, host), 0);
            end_code = 1;
            EXPECT_TRUE(shown.empty());
        }
        expect_values(read_back(file_of(c.kind), spec->ni, spec->nr), c.want);
        EXPECT_FALSE(CaseFileTable.entry(c.kind).description.empty());
    }
}

TEST(EditorCodings, SlotsToFieldsAndBack)
{
    struct Case {
        int kind; bool real; int slot; double in;
        int control; double shown;      // the field's value
        int control2; double shown2;    // the second box, 0: none
        double stored;                  // written back unchanged
    };
    const Case cases[] = {
        {10, false, 21, 2, 1329, 0, 1336, 1, 2},  // Bauschinger box alone on reading
        {10, false, 21, 1, 1329, 1, 1336, 0, 1},
        {15, false, 15, 2, 1329, 0, 1330, 1, 2},
        {8, false, 29, 2, 1183, 0, 0, 0, 0},      // a check box is on only at 1
        {8, false, 1, 1, 1167, 1, 0, 0, 1},
        {12, false, 6, 2, 1265, 1, 1311, 1, 2},   // distributed mass with rotation
        {12, false, 6, 1, 1265, 1, 1311, 0, 1},
        {12, false, 4, 4, 1095, 3, 0, 0, 4},      // index + 1
        {17, false, 1, 1, 1257, 0, 0, 0, 1},
        {10, false, 4, 0, 1072, -1, 0, 0, 0},     // no direction selected
        {13, false, 2, 4, 1006, 3, 0, 0, 4},
        {14, false, 5, 1, 1342, 1, 0, 0, 1},      // index from 0
        {14, true, 2, 0, 1351, 8, 0, 0, 8},       // a zero truncation factor is 8
        {14, true, 2, 6, 1351, 6, 0, 0, 6},
        {10, false, 24, 2, 1340, 2, 0, 0, 2},     // combo index
        {11, false, 2, 7, 1106, 7, 0, 0, 7},      // the form column takes any integer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slot " << c.slot << " = " << c.in);
        const EditorSpec& spec = *find_editor(c.kind);
        SlotBuffers b;
        EditorState state = initial_state(spec, Form::menu);
        state_to_slots(spec, state, b);
        if (c.real)
            b.reals[static_cast<std::size_t>(c.slot)] = static_cast<float>(c.in);
        else
            b.integers[static_cast<std::size_t>(c.slot)] = static_cast<std::int32_t>(c.in);
        slots_to_state(spec, b, state);
        EXPECT_EQ(state.value(c.control), c.shown);
        if (c.control2) {
            EXPECT_EQ(state.value(c.control2), c.shown2);
        }
        SlotBuffers out;
        state_to_slots(spec, state, out);
        if (c.real)
            EXPECT_FLOAT_EQ(out.reals[static_cast<std::size_t>(c.slot)], static_cast<float>(c.stored));
        else
            EXPECT_EQ(out.integers[static_cast<std::size_t>(c.slot)], c.stored);
    }
}

TEST(EditorCodings, TwoBoxesAsTheUserLeavesThem)
{
    struct Case { int kind, first, second; double a, b; int slot; int stored; };
    const Case cases[] = {
        {10, 1329, 1336, 1, 1, 21, 2}, {10, 1329, 1336, 1, 0, 21, 1}, {10, 1329, 1336, 0, 0, 21, 0},
        {15, 1329, 1330, 0, 1, 15, 2},
        {12, 1265, 1311, 0, 1, 6, 0},   // rotation alone is not stored
        {12, 1265, 1311, 1, 1, 6, 2}, {12, 1265, 1311, 1, 0, 6, 1},
    };
    for (const Case& c : cases) {
        const EditorSpec& spec = *find_editor(c.kind);
        EditorState state = initial_state(spec, Form::menu);
        state.values[c.first] = c.a;
        state.values[c.second] = c.b;
        SlotBuffers out;
        state_to_slots(spec, state, out);
        EXPECT_EQ(out.integers[static_cast<std::size_t>(c.slot)], c.stored) << c.kind << " " << c.a << c.b;
    }
}

TEST(EditorChecks, RangesOfEnabledFieldsOnly)
{
    struct Case { int kind; int control; double value; int damping_type; int violated; double min, max; };
    const Case cases[] = {
        {13, 1013, 2.5, 2, 1013, 0, 2.0},
        {13, 1013, 2.0, 2, 0, 0, 0},
        {13, 1010, 101, 2, 1010, -99, 100},
        {13, 1010, -99, 2, 0, 0, 0},
        {13, 1012, -1, 2, 1012, 0, 100},
        {13, 1014, 5.0, 0, 0, 0, 0},      // second mode disabled for mass-proportional damping
        {13, 1014, 5.0, 3, 1014, 0, 2.0}, // enabled for generalized Rayleigh
        {13, 1015, 9.0, 2, 0, 0, 0},      // disabled in the dialog
        {15, 1066, 1000.5, 0, 1066, 0, 1000},
        {15, 1066, 1000, 0, 0, 0, 0},
        {8, 1251, 20000, 0, 0, 0, 0},     // slot 28's edit is disabled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " control " << c.control << " = " << c.value);
        const EditorSpec& spec = *find_editor(c.kind);
        EditorState state = initial_state(spec, Form::menu);
        if (c.kind == 13) state.values[1006] = c.damping_type;
        state.values[c.control] = c.value;
        const auto v = first_range_violation(spec, state);
        if (!c.violated) {
            EXPECT_FALSE(v.has_value());
            continue;
        }
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->control, c.violated);
        EXPECT_EQ(v->min, c.min);
        EXPECT_EQ(v->max, c.max);
    }
}

TEST_F(Editor, AShortFileKeepsTheKindsDefaultsBeyondItsCounts)
{
    const EditorSpec& damp = *find_editor(13);
    write_file(file_of(13), "         2         1\n       1       4\n    0.500000E-01\n");
    view.buffers.integers.fill(77);
    view.buffers.reals.fill(77.0f);
    EditorState state = initial_state(damp, Form::menu);
    run_menu_editor(damp, view, state, host);
    EXPECT_TRUE(shown.empty());
    expect_values(read_back(file_of(13), 5, 10), {{1, 4, 2, 1, 2}, {0.05, 1.0, 0, 0, 0, 0.02, 0.02, 0, 0, 0}});
}

TEST_F(Editor, CancelWritesNothing)
{
    const std::string before = read_file(view.ctl_path);
    end_code = 2;
    EditorState state = initial_state(*find_editor(12), Form::menu);
    run_menu_editor(*find_editor(12), view, state, host);
    EXPECT_FALSE(std::filesystem::exists(file_of(12)));
    EXPECT_EQ(read_file(view.ctl_path), before);
}

TEST_F(Editor, SilentStepCreatesTheFileAndBackWritesTheValuesShown)
{
    const EditorSpec& perscl = *find_editor(17);
    EditorState state = initial_state(perscl, Form::sequence);
    view.silent = true;
    EXPECT_EQ(run_step_editor(perscl, view, state, host), -5);
    EXPECT_EQ(read_back(file_of(17), 3, 17).reals[4], -1000.0);
    view.silent = false;

    const EditorSpec& seigen = *find_editor(9);
    EditorState s9 = initial_state(seigen, Form::sequence);
    host.show = [](const EditorSpec&, Form, EditorState& st) {
        st.values[1074] = 12;
        return -1;
    };
    EXPECT_EQ(run_step_editor(seigen, view, s9, host), -1);
    EXPECT_EQ(read_back(file_of(9), 2, 1).ints[0], 12);
}

TEST_F(Editor, RefusalsAndTheirResults)
{
    const EditorSpec& deigen = *find_editor(14);
    EditorState state = initial_state(deigen, Form::sequence);

    // Output flag off in the case control file: the rename prompt; Cancel
    // writes nothing.
    int mode = 1;
    std::string title;
    std::vector<int> flags(100);
    CaseFileTable.entry(14).flag_b = 0;
    CTL_REGISTRY_LOAD(mode, view.ctl_path, static_cast<int>(view.ctl_path.size()), title, flags, 100);
    host.rename = [](const std::string&) { return std::optional<std::string>{}; };
    EXPECT_EQ(run_step_editor(deigen, view, state, host), -2);
    EXPECT_FALSE(std::filesystem::exists(file_of(14)));

    // A name typed: written under it with the output flag set.
    host.rename = [](const std::string&) { return std::optional<std::string>("eigen2.dat"); };
    end_code = 0;
    EXPECT_EQ(run_step_editor(deigen, view, state, host), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("eigen2.dat")));
    EXPECT_EQ(CaseFileTable.entry(14).flag_b, 1);

    // Input flag off: the unreadable message and -3.
    CaseFileTable.entry(14).flag_a = 0;
    mode = 1;
    CTL_REGISTRY_LOAD(mode, view.ctl_path, static_cast<int>(view.ctl_path.size()), title, flags, 100);
    shown.clear();
    EXPECT_EQ(run_step_editor(deigen, view, state, host), -3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, MSG_FILE_UNREADABLE);

    // No case: the no-control-file message with its own caption.
    view.ctl_state = -1;
    shown.clear();
    EXPECT_EQ(run_step_editor(deigen, view, state, host), -2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, CAPTION_NO_CONTROL_FILE);
}

TEST_F(Editor, KindEntriesAreEditedBesideTheFile)
{
    const EditorSpec& dcalcl = *find_editor(12);
    EditorState state = initial_state(dcalcl, Form::menu);
    host.show = [](const EditorSpec&, Form, EditorState& st) {
        st.entries.at(0).name = "wave_x.dat";
        st.entries.at(0).read = 1;
        st.entries.at(2).read = 0;
        return 1;
    };
    run_menu_editor(dcalcl, view, state, host);
    EXPECT_EQ(CaseFileTable.entry(57).name.substr(0, 10), "wave_x.dat");
    EXPECT_EQ(CaseFileTable.entry(57).flag_a, 1);
    EXPECT_EQ(CaseFileTable.entry(59).flag_a, 0);
    EXPECT_EQ(view.read_flags[59], 0);
    // The rewrite carries the entry into the case control file.
    EXPECT_NE(read_file(view.ctl_path).find("wave_x.dat"), std::string::npos);
}

// A solver that stamps its results while the dialog is open: the dialog's
// OK writes into the case as it stands then, so the stamp stays beside
// the control data's own.
TEST_F(Editor, AStampWrittenWhileTheDialogIsOpenStays)
{
    const EditorSpec& dcalcl = *find_editor(12);
    EditorState state = initial_state(dcalcl, Form::menu);
    const std::string solver_stamp = "31-DEC-26/23:59:58";
    host.show = [&](const EditorSpec&, Form, EditorState&) {
        Session solver;
        EXPECT_TRUE(solver.load(view.ctl_path).result);
        solver.stamp(solver.find("disp_d"), solver_stamp);
        EXPECT_TRUE(solver.rewrite());
        return 1;
    };
    run_menu_editor(dcalcl, view, state, host);
    for (const auto& [text, caption] : shown) EXPECT_EQ(text.find("can not be written"), std::string::npos) << text;
    Session after;
    ASSERT_TRUE(after.load(view.ctl_path).result);
    EXPECT_EQ(after.entry(after.find("disp_d")).description.substr(0, 18), solver_stamp);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(after.entry(12).description[0])))
        << "the control data's own stamp: " << after.entry(12).description;
}

// A new calculation control file follows the case: the wave the case reads
// (81.92 s) used and covered by the second stage, the plane frame of the
// information file (grid lines in X only) analysed in the X-Z plane; a case
// without them keeps the kind's own defaults (the table above).
TEST_F(Editor, ANewCalculationFileFollowsTheCasesWaveAndPlane)
{
    write_file(dir.file("wave.dat"), "a wave\n    8192    0.0100\n");   // 8192 values at 0.01 s
    write_file(dir.file("info.dat"), "2 2 1 2 0 0 3 1 0\n");
    int mode = 1, a = 1, b = 0, length = 8;
    std::string name = "wave.dat", unused;
    CTL_KIND_ENTRY(mode, 57, a, name, length, b, unused);
    ASSERT_EQ(text::rtrim(CaseFileTable.entry(19).name), "info.dat");
    ASSERT_EQ(CaseFileTable.entry(19).flag_a, 1);
    int rewrite = 1;
    std::string title;
    std::vector<int> flags(100);
    CTL_REGISTRY_LOAD(rewrite, view.ctl_path, static_cast<int>(view.ctl_path.size()), title, flags, 100);

    const EditorSpec& dcalcl = *find_editor(12);
    EditorState state = initial_state(dcalcl, Form::menu);
    EditorState shown_state;
    host.show = [&](const EditorSpec&, Form, EditorState& st) {
        shown_state = st;
        return 1;
    };
    run_menu_editor(dcalcl, view, state, host);
    EXPECT_EQ(shown_state.value(1080), 1.0);   // the X wave used
    EXPECT_EQ(shown_state.value(1084), 0.0);   // no Y wave
    EXPECT_FLOAT_EQ(float(shown_state.value(1078)), 81.92f);
    EXPECT_FLOAT_EQ(float(shown_state.value(1079)), 0.005f);   // the time step as the kind gives it
    EXPECT_EQ(shown_state.value(1288), 1.0);   // 2-D, the X-Z plane
    const Values v = read_back(file_of(12), 7, 12);
    EXPECT_EQ(v.ints[0], 1);
    EXPECT_EQ(v.ints[6], 1);
    EXPECT_FLOAT_EQ(float(v.reals[0]), 81.92f);
}

// A kind's file that is not there yet: the box names it, in the build's
// language; the English text is the kind's own, with the file under it.
TEST_F(Editor, TheNewFileBoxNamesTheFileInTheBuildsLanguage)
{
    for (const bool japanese : {true, false}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        std::error_code ec;
        std::filesystem::remove(file_of(14), ec);
        host.japanese = japanese;
        shown.clear();
        const EditorSpec& deigen = *find_editor(14);
        EditorState state = initial_state(deigen, Form::menu);
        run_menu_editor(deigen, view, state, host);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().first,
                  japanese ? " ファイル「" + file_of(14) + "」はまだありません。この名前で新しいファイルを作成します。"
                           : " The file not found. System create a new file of this file name.\n" + file_of(14));
    }
}
