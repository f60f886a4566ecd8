// The design spectrum dialog (145) and the arbitrary target spectrum
// through the generator's own commands and the scripted asker: the table
// typed, refused and written, read back into rows that follow the count,
// a file of more points than rows, and the parameters of kind 5 taking the
// file's spectrum (or refusing an unreadable one with nothing changed).
#include <gtest/gtest.h>

#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "quakegen/app/logic/command_guard.h"
#include "quakegen/app/ui/quakegen_dialogs.h"
#include "quakegen/app/ui/quakegen_view.h"

using namespace qg::app;
namespace fs = std::filesystem;
using D = DesignSpectrumDialog;

namespace {

struct BackHome {
    fs::path before = fs::current_path();
    ~BackHome() { fs::current_path(before); }
};

std::vector<std::string> file_lines(const std::string& path)
{
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

TEST(QuakegenDesignSpectrum, TableWrittenAndReadBack)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    const std::string path = (dir / "site.dat").string();
    QuakegenView view;
    ui::ScriptedAsker asker;
    ASSERT_TRUE(view.button(ID_DESIGN_SPECTRUM)->isEnabled());
    asker.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "設計用スペクトルの設定");
        for (int i = 1; i <= 15; ++i) EXPECT_FALSE(d.enabled(D::period_id(i))) << i;
        d.press(1359);   // nothing typed: the count is 0
        d.set_text(1326, "3");
        for (int i = 1; i <= 15; ++i) EXPECT_EQ(d.enabled(D::period_id(i)), i <= 3) << i;
        d.set_text(1324, "サイト波");
        d.set_text(1038, "level 2");
        const char* periods[] = {"0.1", "0.5", "0.5"}, *values[] = {"300", "800", "200"};
        for (int i = 1; i <= 3; ++i) {
            d.set_text(D::period_id(i), periods[i - 1]);
            d.set_text(D::ordinate_id(i), values[i - 1]);
        }
        d.set_text(1327, "5");
        d.set_text(1328, "25");
        d.set_text(1329, "60");
        d.set_check(1134, 1);   // acceleration
        d.press(1359);   // equal periods: refused
        d.set_text(D::period_id(3), "2.0");
        d.press(1359);   // the save dialog cancelled
        d.press(1359);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    asker.answer_file(std::nullopt);
    asker.answer_file(path);
    for (int i = 0; i < 4; ++i) asker.answer(ui::IDOK);
    view.commands().run(ID_DESIGN_SPECTRUM);
    const std::vector<std::string> want = {"エラー：スペクトルの個数がゼロになっています。設定してください。",
                                           "エラー：スペクトルの時刻の並びが間違っています。",
                                           "処理をキャンセルしました。", "正常に出力しました。"};
    EXPECT_EQ(asker.messages(), want);
    const std::vector<std::string> l = file_lines(path);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[2], "           3           1      5.0000     25.0000     60.0000");
    EXPECT_EQ(l[5], "      2.0000    200.0000");

    // Read back into a cleared table: rows 1 to 3, the rest 0 and closed.
    view.design_spectrum_values() = DesignSpectrumInput{};
    asker.clear();
    asker.answer_dialog([&](ui::Dialog& d) {
        d.press(1360);
        EXPECT_EQ(d.text(1326), "3");
        EXPECT_EQ(d.text(1324), "サイト波");
        EXPECT_EQ(d.text(1038), "level 2");
        EXPECT_EQ(d.text(D::ordinate_id(2)), "800");
        EXPECT_EQ(d.text(D::period_id(4)), "0");
        EXPECT_EQ(d.checked(1134), 1);
        EXPECT_EQ(d.text(1329), "60");
        for (int i = 1; i <= 15; ++i) EXPECT_EQ(d.enabled(D::ordinate_id(i)), i <= 3) << i;
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    asker.answer_file(path);
    view.commands().run(ID_DESIGN_SPECTRUM);
    EXPECT_TRUE(asker.messages().empty());

    // The parameters of kind 5 take it: the file's acceleration quantity,
    // a last period of 2 s leaving the period axis at 20 s.
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1037);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    asker.answer_file(path);
    view.commands().run(ID_PARAMETER_SETTING);
    const QuakegenState& s = view.state();
    ASSERT_EQ(s.WorkflowStage, STAGE_PARAMETERS_SET);
    EXPECT_EQ(s.params.spectrumKind, 5);
    EXPECT_EQ(s.params.quantity, 1);
    EXPECT_EQ(s.PeriodAxisEnd, 20);
    // Time step first at 0.005 s: the file's 60 s, the wave of 16384 steps.
    EXPECT_EQ(s.NominalDuration, 60.0f);
    EXPECT_EQ(s.params.NN, 16384);
    EXPECT_EQ(s.EnvelopeTimes[1], 25.0f);
    EXPECT_EQ(s.arbitrary.values[1], 800.0f);

    // An unreadable target file: the message, the parameters as they were.
    std::ofstream(path) << "t\n\n 3 1 5 25 60\n 0.1 300\n";
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1037);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    asker.answer_file(path);
    asker.answer(ui::IDOK);
    view.commands().run(ID_PARAMETER_SETTING);
    EXPECT_EQ(asker.messages().back(), "エラー：　ファイルが開けません");
    EXPECT_EQ(s.arbitrary.values.size(), 3u);
    EXPECT_EQ(s.WorkflowStage, STAGE_PARAMETERS_SET);
}

// A file of 17 points: its first 15 in the rows, all rows open, and the
// count field's range message for the two the table cannot hold.
TEST(QuakegenDesignSpectrum, MorePointsThanRows)
{
    const fs::path dir = testkit::scratch();
    const std::string path = (dir / "long.dat").string();
    {
        std::ofstream f(path);
        f << "long\n\n 17 2 0 0 0\n";
        for (int i = 1; i <= 17; ++i) f << 0.1 * i << " " << 10 * i << "\n";
    }
    QuakegenView view;
    ui::ScriptedAsker asker;
    asker.answer_dialog([&](ui::Dialog& d) {
        d.press(1360);
        EXPECT_EQ(d.text(1326), "17");
        EXPECT_EQ(d.text(D::ordinate_id(15)), "150");
        EXPECT_EQ(d.checked(1133), 1);   // velocity
        for (int i = 1; i <= 15; ++i) EXPECT_TRUE(d.enabled(D::period_id(i))) << i;
        return ui::IDCANCEL;
    });
    asker.answer_file(path);
    asker.answer(ui::IDOK);
    view.commands().run(ID_DESIGN_SPECTRUM);
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], ui::message_integer_range(0, 15));
}
