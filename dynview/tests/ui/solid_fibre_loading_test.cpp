// Loading the fibre stresses and strains of a case through the program's
// own commands (32875, 32876), step files and progress dialog: the files
// are written by the analysis's writer in the test, their values land in
// the store row by row, and each way a file can be wrong gives its message
// and leaves nothing marked loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/solid_window.h"
#include "platform/recio/recio.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/dialogs/progress_dialog.h"
#include "structure/output/member_records.h"
#include "structure/output/result_slots.h"

namespace {

using namespace dynview;
using namespace dynview_test;

constexpr int PER_STEP = 6;   // fibre values per stored step in the fixture

// The value the writer puts at fibre j (0-based) of stored step k.
float value_at(int k, int j, float sign) { return sign * float(1000 * k + j + 1); }

// Writes a fibre file as the analysis writes it: the header code, then
// `steps` steps of PER_STEP values (strains the negated stresses).
void write_fibre_file(const fs::path& path, int slot, int code, int steps)
{
    std::array<std::int32_t, 29> flags{}, units{};
    flags[std::size_t(slot - 1)] = 1;
    units[std::size_t(slot - 1)] = 77;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Write;
    recio::open(77, path.string(), o);
    const Vec1<const std::int32_t> f(flags.data(), 29), u(units.data(), 29);
    // The header is the concrete switch plus ten times the item switch.
    dyn::WRITE_FIBRE_HEADERS(f, u, code % 10, 0, code / 10);
    std::vector<float> step(PER_STEP);
    const float sign = slot == dyn::SLOT_AVE ? 1.0f : -1.0f;
    for (int k = 0; k < steps; ++k) {
        for (int j = 0; j < PER_STEP; ++j) step[std::size_t(j)] = value_at(k, j, sign);
        dyn::WRITE_FIBRE_STEP(slot, Vec1<const float>(step), f, u);
    }
    recio::close(77);
}

struct FibreLoading : testing::Test {
    // A copy of the example's results whose fibre files are listed readable;
    // the files themselves are written by each test.
    void SetUp() override
    {
        dir = case_copy("fibre");
        let_results_be_read(dir / "frame3.ctl", {"||ave_d ||", "||Stra_D||"});
    }
    // The program over the copy, its fibre rows PER_STEP long and its
    // output switches `code`, with a structure window of the loaded
    // displacements active.
    CDynviewView* open(CaseProgram& c, int code)
    {
        CDynviewView* v = open_new_window(c.program);
        c.frame->activate(v);
        {
            ui::ScriptedAsker script;
            script.answer_dialog(let_it_load);
            EXPECT_TRUE(c.frame->run_command(ID_STRUCTURE_WINDOW));
            EXPECT_TRUE(script.messages().empty());
            EXPECT_EQ(v->kind(), KIND_STRUCTURE);
        }
        DynResultStore& s = c.program.store;
        s.fibre_result_total = PER_STEP;
        s.stress_output_17 = code % 10;
        s.stress_output_19 = code / 10;
        return v;
    }
    // The stored steps of the case, as a program over it reads them.
    int stored_steps() const
    {
        CaseProgram c(dir);
        return c.program.store.stored_step_count;
    }
    fs::path dir;
};

TEST_F(FibreLoading, StressesOfEveryStepLandInTheStoreAndThePicturesCycle)
{
    const int steps = stored_steps();
    ASSERT_GT(steps, 2);
    write_fibre_file(dir / "strf_d.dat", dyn::SLOT_AVE, 1, steps);
    CaseProgram c(dir);
    CDynviewView* v = open(c, 1);
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    EXPECT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
    EXPECT_TRUE(script.messages().empty());
    ASSERT_TRUE(c.program.solid.fibre_stresses_loaded);
    const DynResultStore& s = c.program.store;
    EXPECT_TRUE(s.fibre_stress_allocated);
    ASSERT_GE(s.fibre_stress.size(), std::size_t((steps + 10) * PER_STEP));
    for (int k : {0, 1, steps - 1})
        for (int j = 0; j < PER_STEP; ++j)
            EXPECT_EQ(s.fibre_stress[std::size_t(k * PER_STEP + j)], value_at(k, j, 1.0f)) << k << " " << j;
    // The spare room past the file reads zero.
    EXPECT_EQ(s.fibre_stress[std::size_t(steps * PER_STEP)], 0.0f);
    // With the concrete cells in the file: on (cells and bars), cells only,
    // bars and items only, off; loaded once.
    EXPECT_EQ(v->solid->fibre_in_solid, 1);
    EXPECT_EQ(v->solid->fibre_state, 1);
    for (int state : {2, 3}) {
        EXPECT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
        EXPECT_EQ(v->solid->fibre_state, state);
    }
    EXPECT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
    EXPECT_EQ(v->solid->fibre_in_solid, 0);
    EXPECT_EQ(script.unscripted(), 0);
}

TEST_F(FibreLoading, SettingModeLoadsTheStrainsToo)
{
    const int steps = stored_steps();
    write_fibre_file(dir / "strf_d.dat", dyn::SLOT_AVE, 10, steps);
    write_fibre_file(dir / "Stra_D.dat", dyn::SLOT_STRA, 10, steps);
    CaseProgram c(dir);
    CDynviewView* v = open(c, 10);
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    EXPECT_TRUE(c.frame->run_command(ID_FIBRE_SETTING));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "ファイバー応力表示設定機能を開始します。\n このウインドウ上の部材をマウスで選択してください。"}));
    EXPECT_TRUE(c.program.solid.fibre_stresses_loaded);
    EXPECT_TRUE(c.program.solid.fibre_strains_loaded);
    EXPECT_TRUE(c.program.store.fibre_strain_allocated);
    EXPECT_EQ(v->section.fibre_setting_mode, 1);
    const auto& e = c.program.store.fibre_strain;
    EXPECT_EQ(e[std::size_t(2 * PER_STEP + 4)], value_at(2, 4, -1.0f));
    EXPECT_EQ(e[std::size_t((steps - 1) * PER_STEP + 5)], value_at(steps - 1, 5, -1.0f));
    // Without the concrete cells the stress picture only goes on and off.
    EXPECT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
    EXPECT_EQ(v->solid->fibre_in_solid, 1);
    EXPECT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
    EXPECT_EQ(v->solid->fibre_in_solid, 0);
}

TEST_F(FibreLoading, SettingModeGoesOnWithoutAStrainFile)
{
    write_fibre_file(dir / "strf_d.dat", dyn::SLOT_AVE, 1, stored_steps());
    CaseProgram c(dir);   // Stra_D listed readable, never written
    CDynviewView* v = open(c, 1);
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    EXPECT_TRUE(c.frame->run_command(ID_FIBRE_SETTING));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "ファイバー応力表示設定機能を開始します。\n このウインドウ上の部材をマウスで選択してください。"}));
    EXPECT_TRUE(c.program.solid.fibre_stresses_loaded);
    EXPECT_FALSE(c.program.solid.fibre_strains_loaded);
    EXPECT_FALSE(c.program.store.fibre_strain_allocated);
    EXPECT_EQ(v->section.fibre_setting_mode, 1);
}

TEST_F(FibreLoading, WrongFilesSayWhyAndLoadNothing)
{
    const int steps = stored_steps();
    // An empty stress file is named, with why it holds nothing.
    const std::string empty = "\n" + (dir / "strf_d.dat").string() +
                              ui::pick("\nこのファイルは空です（0 バイト）。この結果を書いた解析は、この種類の結果を出力しません。",
                                       "\nThe file is empty (0 bytes): the analysis that wrote the case's results does "
                                       "not produce this kind.");
    const std::string no_record = "エラー：応力ファイルにデータが保存されていません。" + empty;
    const std::string differs = "エラー：応力出力パラメータと出力ファイルの設定が異なっています";
    struct Case {
        const char* what;
        int file_code;   // -1: a file without its header record
        int command;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"header missing, 32875", -1, ID_FIBRE_STRESSES, {no_record}},
        {"header missing, 32876", -1, ID_FIBRE_SETTING, {"応力ファイルにデータが保存されていません。" + empty}},
        {"switches differ", 10, ID_FIBRE_STRESSES, {differs}},
        {"switches differ, 32876", 11, ID_FIBRE_SETTING, {differs}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.file_code < 0) testkit::write_file(dir / "strf_d.dat", "");
        else write_fibre_file(dir / "strf_d.dat", dyn::SLOT_AVE, k.file_code, steps);
        CaseProgram c(dir);
        CDynviewView* v = open(c, 1);
        ui::ScriptedAsker script;
        for (std::size_t m = 0; m < k.messages.size(); ++m) script.answer(ui::IDOK);
        EXPECT_TRUE(c.frame->run_command(k.command));
        EXPECT_EQ(script.messages(), k.messages);
        EXPECT_FALSE(c.program.solid.fibre_stresses_loaded);
        EXPECT_FALSE(c.program.store.fibre_stress_allocated);
        EXPECT_EQ(v->solid->fibre_in_solid, 0);
        EXPECT_EQ(v->section.fibre_setting_mode, 0);
        // The file was closed on the way out: a right file loads at the next try.
        write_fibre_file(dir / "strf_d.dat", dyn::SLOT_AVE, 1, steps);
        script.clear();
        script.answer_dialog(let_it_load);
        EXPECT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
        EXPECT_TRUE(script.messages().empty());
        EXPECT_TRUE(c.program.solid.fibre_stresses_loaded);
    }
}

TEST_F(FibreLoading, ShortFileKeepsItsStepsAndZerosTheRest)
{
    write_fibre_file(dir / "strf_d.dat", dyn::SLOT_AVE, 1, 2);
    CaseProgram c(dir);
    open(c, 1);
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    EXPECT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
    const auto& a = c.program.store.fibre_stress;
    EXPECT_EQ(a[std::size_t(PER_STEP + 5)], value_at(1, 5, 1.0f));
    for (std::size_t q = 2 * PER_STEP; q < a.size(); ++q) ASSERT_EQ(a[q], 0.0f) << q;
}

TEST_F(FibreLoading, CancelledLoadStaysUnloaded)
{
    write_fibre_file(dir / "strf_d.dat", dyn::SLOT_AVE, 1, stored_steps());
    CaseProgram c(dir);
    CDynviewView* v = open(c, 1);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        static_cast<CProgressDlg&>(d).on_cancel();
        QCoreApplication::processEvents();
        return ui::IDCANCEL;
    });
    EXPECT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
    EXPECT_FALSE(c.program.solid.fibre_stresses_loaded);
    EXPECT_EQ(v->solid->fibre_in_solid, 0);
}

TEST_F(FibreLoading, CaseWithoutTheFileSaysItCannotBeRead)
{
    CaseProgram c(dir);   // listed readable, never written
    open(c, 1);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    EXPECT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
    // Named, with why: beside the case's results (its displacements) the
    // file is not there, a kind the analysis that wrote them does not produce.
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{"現在では応力ファイルが読めません。\n従って、断面応力表示機能は利用できません。\n" +
                                        (dir / "strf_d.dat").string() +
                                        ui::pick("\nこのファイルはありません。このケースの結果を書いた解析は、この種類の結果を出力しません。",
                                                 "\nThe file is not there: the analysis that wrote the case's results "
                                                 "does not produce this kind.")}));
}

}  // namespace
