// The option window through Dynview's own frame, view commands and dialog
// 144 on the example frame's results, every question answered by the
// scripted asker: the undeformed frame on its grey background, the node
// loads of a static load case read once from the case's load file and
// drawn as arrows, and what a missing file, an empty group number and
// Cancel leave.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "presenter/frame/pictures.h"
#include "presenter/graphs/response_estimate.h"
#include "dynview/ui/commands.h"
#include "dynview/tests/ui/example_results.h"
#include "appkit/ui/dialogs/option_dialog.h"
#include "dynview/ui/dynview_view.h"
#include "presenter/ui/dialogs/properties_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace dynview;
using namespace dynview_test;

constexpr int W = 400, H = 300;
constexpr ui::Colour OPTION_GREY = ui::rgb(200, 200, 200);

ui::Bitmap screen(CDynviewView* v)
{
    ui::Bitmap b(W, H);
    ui::DC dc(b);
    v->on_draw(dc);
    return b;
}

int count_of(const ui::Bitmap& b, ui::Colour colour)
{
    int n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) n += b.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// The load file as its format reads: a count, then per node its number and
// six values, of which the first three are the forces.
std::vector<float> loads_in(const fs::path& file, int nodes)
{
    std::vector<float> f(3 * std::size_t(nodes), 0.0f);
    std::ifstream in(file);
    int count = 0;
    in >> count;
    for (int k = 0; k < count; ++k) {
        int node = 0;
        std::array<float, 6> v{};
        in >> node >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5];
        for (std::size_t d = 0; d < 3; ++d) f[3 * std::size_t(node - 1) + d] = v[d];
    }
    return f;
}

struct OptionWindow : ExampleCase {
    CDynviewView* option_window()
    {
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        v->resize(W, H);
        EXPECT_TRUE(frame->run_command(ID_OPTION_WINDOW));
        return v;
    }
    // Dialog 144 with the static load radio on `button`, OK.
    static std::function<int(ui::Dialog&)> choose(int button)
    {
        return [button](ui::Dialog& d) {
            d.press(button);
            d.press(ui::IDOK);
            return ui::IDOK;
        };
    }
};

}  // namespace

TEST_F(OptionWindow, DrawsTheUndeformedFrameInThePlainPenOnItsGreyBackground)
{
    CDynviewView* v = option_window();
    ASSERT_EQ(v->display_mode, 0);
    const ui::Bitmap b = screen(v);
    EXPECT_EQ(b.pixel(2, 2), OPTION_GREY);
    EXPECT_EQ(b.pixel(W - 3, H - 3), OPTION_GREY);
    EXPECT_GT(count_of(b, PLAIN_MEMBER_BLUE), 50);
    EXPECT_EQ(count_of(b, ui::RED), 0);   // no load arrows before a load is chosen
}

TEST_F(OptionWindow, StaticLoadIsReadOnceFromTheCasesFileAndDrawnAsArrows)
{
    ui::ScriptedAsker script;
    CDynviewView* v = option_window();
    const int nodes = program.store.node_count;
    const std::vector<float> expected = loads_in(dir / "dload1.dat", nodes);
    float largest = 0.0f;
    for (float f : expected) largest = std::max(largest, std::abs(f));
    ASSERT_GT(largest, 0.0f);

    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "Properties of window");
        // A new window: nothing marked, the presentation data's arrow size.
        EXPECT_EQ(d.checked(appkit::IDC_OPTION_STATIC_LOAD), 1);
        EXPECT_EQ(d.checked(appkit::IDC_OPTION_GROUP_COLOURING), 1);
        EXPECT_EQ(d.checked(appkit::IDC_OPTION_MASS), 1);
        EXPECT_EQ(d.text(appkit::IDC_OPTION_GROUP_NUMBER), "1");
        d.press(2043);   // "Staic loads ( D1 )"
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(program.loaded.static_load_read[0]);
    EXPECT_EQ(program.loaded.static_loads[0], expected);
    EXPECT_FLOAT_EQ(program.loaded.static_load_max[0], largest);
    EXPECT_EQ(v->structure().pictures().option.static_load, 1);
    EXPECT_GT(count_of(screen(v), ui::RED), 10);   // the arrows, red on the screen

    // Read once: with the file gone the loads stay, and no message comes.
    fs::remove(dir / "dload1.dat");
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(2043), 1);   // the window's choice shown again
        d.press(2041);                   // "Boundary positions"
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(program.loaded.static_loads[0], expected);
    EXPECT_EQ(v->structure().pictures().option.static_load, 1);
    EXPECT_EQ(v->structure().pictures().option.boundaries, 1);
    for (const auto& s : script.shown()) EXPECT_NE(s.kind, ui::ScriptedAsker::Kind::message) << s.text;
}

// Dialog 144's member axes choice stands in its group "Coordinate
// directions of members"; choosing "Member directions" draws each member's
// axis symbol, its x arrow in the red pen.
TEST_F(OptionWindow, MemberDirectionsStandInTheirGroupAndDrawTheAxisSymbols)
{
    ui::ScriptedAsker script;
    CDynviewView* v = option_window();
    EXPECT_EQ(count_of(screen(v), ui::RED), 0);
    script.answer_dialog([](ui::Dialog& d) {
        std::string group;
        for (QWidget* w = d.control(2058); w; w = w->parentWidget())
            if (auto* g = qobject_cast<QGroupBox*>(w)) {
                group = ui::from_q(g->title()).value_or("");
                break;
            }
        EXPECT_EQ(group, "Coordinate directions of members");
        EXPECT_EQ(d.text(2058), "Member directions");
        d.press(2058);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_GT(count_of(screen(v), ui::RED), 10);
}

// The window properties of the option and the response pictures hold
// every control in either language: the member directions' colour key,
// the absolute displacement and the stress grade's range.
TEST(WindowPropertiesDialogs, EveryControlInEitherLanguage)
{
    struct Restore {
        ui::Language l = ui::language();
        ~Restore() { ui::set_language(l); }
    } restore;
    const auto has_label = [](const ui::Dialog& d, const std::string& text) {
        for (const QLabel* l : d.findChildren<QLabel*>())
            if (ui::from_q(l->text()).value_or("") == text) return true;
        return false;
    };
    for (ui::Language language : {ui::Language::japanese, ui::Language::english}) {
        ui::set_language(language);
        const bool english = language == ui::Language::english;
        SCOPED_TRACE(english ? "English" : "Japanese");
        appkit::Cprop_win option;
        EXPECT_TRUE(has_label(option, english ? "Red: x direction\nBlue: y direction\nGreen: z direction"
                                              : "赤：ｘ方向\n青：ｙ方向\n緑：ｚ方向"));
        CDlg_Pstruct presentation;
        ASSERT_TRUE(presentation.has_control(IDC_RESPONSE + 4));
        EXPECT_EQ(presentation.text(IDC_RESPONSE + 4), english ? "Absolute Displacement" : "絶対変位");
        EXPECT_TRUE(has_label(presentation,
                              english ? "Range from 0 to 1  (red: members of large stress) (white: members of small "
                                        "stress)"
                                      : "範囲は０より１まで  (赤：応力大の部材）（白：応力小の部材）"));
    }
}

TEST_F(OptionWindow, MissingLoadFileIsToldAndNothingIsKept)
{
    ui::ScriptedAsker script;
    CDynviewView* v = option_window();
    fs::remove(dir / "dload2.dat");
    script.answer_dialog(choose(2044));   // "Staic loads ( D2 )"
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown().back().kind, ui::ScriptedAsker::Kind::message);
    EXPECT_EQ(script.shown().back().text, " File of load No. 2 could not open.");
    EXPECT_EQ(v->structure().pictures().option.static_load, 0);
    EXPECT_FALSE(program.loaded.static_load_read[1]);
    EXPECT_TRUE(program.loaded.static_loads[1].empty());
}

TEST_F(OptionWindow, GroupColouringWithoutAGroupIsOffAndCancelKeepsTheWindowsChoices)
{
    ui::ScriptedAsker script;
    CDynviewView* v = option_window();
    script.answer_dialog([](ui::Dialog& d) {
        d.press(2039);   // "Group number of members"
        d.set_text(appkit::IDC_OPTION_GROUP_NUMBER, "0");
        d.press(2058);   // "Member directions"
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    const OptionSettings& o = v->structure().pictures().option;
    EXPECT_EQ(o.group_colouring, 0);
    EXPECT_EQ(o.member_axes, 1);

    script.answer_dialog([](ui::Dialog& d) {
        d.press(2045);   // "Staic loads ( D3 )"
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(o.static_load, 0);
    EXPECT_EQ(o.member_axes, 1);
    EXPECT_FALSE(program.loaded.static_load_read[2]);
}

TEST(OptionWindowLoads, ThirdStaticLoadWrittenByTheResponseEstimateIsReadBack)
{
    const fs::path dir = case_copy("option-dload3");
    let_results_be_read(dir / "frame3.ctl", {"||dload3||"});
    CaseProgram c(dir);
    const int nodes = c.program.store.node_count;
    ASSERT_GE(nodes, 3);
    // Slot 1 of the estimate's buffer holds the loads: two loaded nodes,
    // values the writer's three decimals keep exactly.
    std::vector<float> buffer(2 * 3 * std::size_t(nodes), 0.0f), expected(3 * std::size_t(nodes), 0.0f);
    const std::size_t slot = 3 * std::size_t(nodes);
    expected[0] = 12.5f;
    expected[1] = -3.25f;
    expected[3 * std::size_t(nodes - 2) + 2] = 7.75f;
    std::copy(expected.begin(), expected.end(), buffer.begin() + std::ptrdiff_t(slot));
    int status = -1;
    const std::string path = (dir / "dload3.dat").string();
    WRITE_DLOAD3(0, nodes, buffer, status, 1, path, 1);
    ASSERT_EQ(status, 0);
    WRITE_DLOAD3(1, nodes, buffer, status, 1, path, 1);
    ASSERT_EQ(status, 0);

    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(c.program);
    c.frame->activate(v);
    v->resize(W, H);
    ASSERT_TRUE(c.frame->run_command(ID_OPTION_WINDOW));
    script.answer_dialog(OptionWindow::choose(2045));   // "Staic loads ( D3 )"
    ASSERT_TRUE(c.frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(c.program.loaded.static_load_read[2]);
    EXPECT_EQ(c.program.loaded.static_loads[2], expected);
    EXPECT_FLOAT_EQ(c.program.loaded.static_load_max[2], 12.5f);
    EXPECT_EQ(v->structure().pictures().option.static_load, 3);
}
