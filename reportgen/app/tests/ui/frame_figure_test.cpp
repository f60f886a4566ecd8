// reportgen/app/tests/ui/frame_figure_test.cpp
// The two frame figures through the reporter's own frame on the example
// frame with story codes after the solvers' runs: the menu's buttons, the
// set-up dialogs, the screen form painted into a picture (a node's largest
// displacement drawn as an arrow where the projection puts it, the test
// reading disp_d itself), the mouse's drags, the messages after the paint,
// and the print of the figure as shown.
#include "reportgen/app/ui/program.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "display/projection.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "platform/ui/text_log.h"
#include "reportgen/app/tests/ui/story_example.h"
#include "reportgen/app/ui/frame_figures.h"

using namespace rg::app;
namespace fs = std::filesystem;

namespace {

constexpr int NODES = 24;

// disp_d as the solver wrote it: records of three 32-bit reals framed by
// their 4-byte lengths, NODES records a stored step; the largest |value|
// per node and direction.
std::vector<float> largest_per_node(const fs::path& file)
{
    const std::string bytes = testkit::read_file(file);
    std::vector<float> max(NODES * 3, 0.0f);
    std::size_t record = 0;
    for (std::size_t at = 0; at + 20 <= bytes.size(); at += 20, ++record)
        for (std::size_t k = 0; k < 3; ++k) {
            float x = 0;
            std::memcpy(&x, bytes.data() + at + 4 + 4 * k, 4);
            float& m = max[(record % NODES) * 3 + k];
            m = std::max(m, std::fabs(x));
        }
    return max;
}

ui::Bitmap painted(ReportgenView& v)
{
    ui::Bitmap b(v.client_size().cx, v.client_size().cy);
    ui::DC dc(b);
    v.on_draw(dc);
    return b;
}

bool red(const ui::Bitmap& b, float x, float y)
{
    // A pixel of the shaft or its neighbour across it (the line's pixels
    // round either way).
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (b.pixel(int(x) + dx, int(y) + dy) == ui::rgb(255, 0, 0)) return true;
    return false;
}

int count_colour(const ui::Bitmap& b, ui::Colour c)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == c) ++n;
    return n;
}

std::string text_at(const std::vector<PageText>& page, int x, int y)
{
    for (const PageText& t : page)
        if (t.x == x && t.y == y) return t.text;
    return "<none>";
}

struct FrameFigures : testing::Test {
    fs::path dir;
    void SetUp() override
    {
        dir = testing_story::example_results();
        testing_story::hand_to_reporter(dir);
    }
    // Opens the menu, presses `button` and lets `dialog` answer.
    static void through_menu(ui::ScriptedAsker& asker, int button, std::function<int(ui::Dialog&)> dialog)
    {
        asker.answer_dialog([button](ui::Dialog& d) {
            EXPECT_TRUE(d.enabled(button));
            d.press(button);
            return d.ended() ? d.result_code() : ui::IDCANCEL;
        });
        asker.answer_dialog(std::move(dialog));
    }
};

}  // namespace

TEST_F(FrameFigures, DisplacementArrowsWhereTheProjectionPutsThem)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    const ReportCase& c = program.report_case();
    ASSERT_EQ(c.model.node_count(), NODES);

    through_menu(asker, BUTTON_RESPONSE_FIGURE, [](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "応答最大加速度・速度・変位(図)");
        EXPECT_EQ(d.text(1119), "1");
        d.press(1010);   // 応答最大変位
        d.press(1013);   // 45度方向
        d.press(1003);   // at the arrow scale of 1
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    EXPECT_EQ(view.menu().report_page, PAGE_RESPONSE_FIGURE);
    EXPECT_TRUE(asker.preview_pages().empty());   // a screen figure previews nothing

    // The reference: the largest X displacement of every node from the
    // file, the roof node that has the largest, and the arrow's shaft
    // projected from the 45-degree eye towards the perspective data's
    // screen position.
    const std::vector<float> max = largest_per_node(dir / "disp_d.out");
    int node = 0;
    for (int i = 0; i < NODES; ++i)
        if (max[std::size_t(3 * i)] > max[std::size_t(3 * node)]) node = i;
    ASSERT_GT(max[std::size_t(3 * node)], 0.1f);
    dyn::disp::ViewTransform T{};
    dyn::disp::SET_PROJECTION(c.persp_screen, {-1000.0f, -1000.0f, 1000.0f}, c.persp_scale, T, {0, 0, 0});
    const auto xyz = c.model.coords();
    // Node i moved by dx along X, on the screen.
    const auto on_screen = [&](int i, float dx) {
        const std::vector<float> p{xyz[std::size_t(3 * i)] + dx, xyz[std::size_t(3 * i + 1)],
                                   xyz[std::size_t(3 * i + 2)]};
        std::vector<float> out(2);
        dyn::disp::PROJECT_NODES_RECT(1, p, T, {0, 0, 0}, {0, view.client_size().cx, 0, view.client_size().cy},
                                      0.0f, 0.0f, out);
        return std::array<float, 2>{out[0], out[1]};
    };
    // At arrow scale 1 the largest maximum of all nodes and directions is
    // drawn a fifth of the model's widest extent long.
    float widest = 0.0f, largest = 0.0f;
    for (int d = 0; d < 3; ++d) {
        float lo = xyz[std::size_t(d)], hi = lo;
        for (int i = 0; i < NODES; ++i) {
            lo = std::min(lo, xyz[std::size_t(3 * i + d)]);
            hi = std::max(hi, xyz[std::size_t(3 * i + d)]);
        }
        widest = std::max(widest, hi - lo);
    }
    for (float v : max) largest = std::max(largest, v);
    const float per_unit = 0.2f * widest / largest;
    const auto shaft_point = [&](float scale, float t) {
        return on_screen(node, t * scale * per_unit * max[std::size_t(3 * node)]);
    };
    const ui::Bitmap first = painted(view);
    EXPECT_EQ(first.pixel(0, 0), ui::rgb(200, 200, 200));   // the figure's ground
    EXPECT_GT(count_colour(first, ui::rgb(0, 0, 200)), 100);   // the members
    for (const float t : {0.5f, 0.8f}) {
        const auto p = shaft_point(1.0f, t);
        EXPECT_TRUE(red(first, p[0], p[1])) << t << ": " << p[0] << ", " << p[1];
    }
    // The base nodes do not move: no arrow starts at them.
    int still = 0;
    for (int i = 0; i < NODES; ++i) {
        if (max[std::size_t(3 * i)] != 0.0f || max[std::size_t(3 * i + 1)] != 0.0f ||
            max[std::size_t(3 * i + 2)] != 0.0f)
            continue;
        ++still;
        const auto p = on_screen(i, 0.0f);
        EXPECT_FALSE(red(first, p[0], p[1])) << i + 1;
    }
    EXPECT_EQ(still, 6);   // the six base nodes
    // Scale 1 draws the largest arrow long enough to see: tens of pixels.
    const auto base = on_screen(node, 0.0f), tip = shaft_point(1.0f, 1.0f);
    EXPECT_GT(std::hypot(tip[0] - base[0], tip[1] - base[1]), 30.0f);

    // Only the scale changed: the arrows from the maxima kept, no file read.
    fs::rename(dir / "disp_d.out", dir / "disp_d.kept");
    through_menu(asker, BUTTON_RESPONSE_FIGURE, [](ui::Dialog& d) {
        EXPECT_EQ(d.text(1119), "1");
        d.set_text(1119, "2");
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    const ui::Bitmap second = painted(view);
    fs::rename(dir / "disp_d.kept", dir / "disp_d.out");
    const auto far_out = shaft_point(2.0f, 0.9f);
    EXPECT_TRUE(red(second, far_out[0], far_out[1]));
    EXPECT_FALSE(red(first, far_out[0], far_out[1]));   // beyond the shorter arrow's tip
    ui_test::pump_for(20);
    EXPECT_TRUE(asker.messages().empty());

    // A Shift drag turns the figure; after the button goes up the mouse
    // changes nothing.
    ui::MouseEvent e;
    e.kind = ui::MouseEvent::left_down;
    e.keys = ui::MK_SHIFT | ui::MK_LBUTTON;
    e.x = 100;
    e.y = 100;
    view.on_mouse(e);
    e.kind = ui::MouseEvent::move;
    e.x = 130;
    e.y = 80;
    view.on_mouse(e);
    const std::array<float, 3> turned = view.menu().figures().view.view.angles;
    EXPECT_FLOAT_EQ(turned[0], -0.3f);
    EXPECT_FLOAT_EQ(turned[1], -0.2f);
    EXPECT_NE(view.backing().pixel(0, 0), 0u);
    e.kind = ui::MouseEvent::left_up;
    view.on_mouse(e);
    e.kind = ui::MouseEvent::move;
    e.x = 300;
    view.on_mouse(e);
    EXPECT_EQ(view.menu().figures().view.view.angles, turned);

    // Command 32777: dialog 143, then the figure printed as shown, to the
    // PDF file of the file dialog (no printer here); the screen form comes
    // back in the same projection.
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "画面出力");
        d.press(ui::IDOK);
        return d.result_code();
    });
    const fs::path pdf = dir / "figure.pdf";
    fs::remove(pdf);
    asker.answer_file(pdf.string());
    EXPECT_TRUE(program.frame().run_command(ID_PRINT_FIGURE));
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(testkit::read_file(pdf).rfind("%PDF", 0), 0u);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text_at(pages[0], 1880, -900), "最大応答変位");
    // The figure carries its largest value, where it is, and its scale; each
    // arrow its value at the tip.
    std::size_t at = 0;
    for (std::size_t k = 0; k < max.size(); ++k)
        if (max[k] > max[at]) at = k;
    char largest_line[96];
    std::snprintf(largest_line, sizeof largest_line, "%.3f cm（節点 %d %s方向）", double(max[at]), int(at / 3) + 1,
                  at % 3 == 0 ? "X" : at % 3 == 1 ? "Y" : "Z");
    EXPECT_EQ(text_at(pages[0], 3000, -1400), "最大値：");
    EXPECT_EQ(text_at(pages[0], 3300, -1400), largest_line);
    EXPECT_EQ(text_at(pages[0], 3300, -1780), "2");
    char tip_value[32];
    std::snprintf(tip_value, sizeof tip_value, "%.2f", double(max[std::size_t(3 * node)]));
    EXPECT_TRUE(std::any_of(pages[0].begin(), pages[0].end(), [&](const PageText& t) { return t.text == tip_value; }));
    EXPECT_EQ(view.menu().report_page, PAGE_RESPONSE_FIGURE);
    EXPECT_EQ(view.menu().figures().view.view.angles, turned);

    // The printed frame on a 72-dpi A4 page: the figure's area is 4000 x
    // 4000 of a 600-dpi printer's pixels from (500, 1000), the client area
    // fitted into 0.9 of its width and 0.7 of its height, 0.1 of it below
    // its top.
    const int W = view.client_size().cx, H = view.client_size().cy;
    const double unit = 72.0 / 600.0, a = 4000 * unit;
    const double f = std::min(0.9 * a / W, 0.7 * a / H);
    const double left = 2500 * unit - W * f / 2, top = 1000 * unit + 0.1 * a, bottom = top + H * f;
    const ui::Bitmap paper = ui::print_to_bitmap(*std::make_unique<ReportJob>(view.figure_job(10)), 595, 842);
    auto dark = [&](double x, double y) { return qGray(paper.image().pixel(int(x), int(y))) < 128; };
    EXPECT_TRUE(dark(left, (top + bottom) / 2) || dark(left + 1, (top + bottom) / 2));
    EXPECT_FALSE(dark(left - 4, (top + bottom) / 2));
    EXPECT_TRUE(dark(300, top) || dark(300, top + 1));
    EXPECT_FALSE(dark(300, bottom + 4));

    // With a printed page current the command asks and prints nothing.
    view.menu().report_page = PAGE_RESPONSE_TABLE;
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return d.result_code();
    });
    EXPECT_EQ(view.print_figure(), 0);
    EXPECT_EQ(view.menu().report_page, PAGE_RESPONSE_TABLE);
    EXPECT_EQ(pages.size(), 1u);
    // A drag then paints the figure's ground alone.
    e.kind = ui::MouseEvent::left_down;
    e.keys = ui::MK_LBUTTON;
    view.on_mouse(e);
    e.kind = ui::MouseEvent::move;
    e.x += 5;
    view.on_mouse(e);
    EXPECT_EQ(view.backing().pixel(view.client_size().cx / 2, view.client_size().cy / 2), qRgb(200, 200, 200));
    EXPECT_TRUE(program.finish());
}

// A damaged disp_d: node 5's X displacement infinite at one step and node
// 7's Y not a number at another; or node 5's X 3.4e38 cm, a float's largest,
// beyond what any result reaches. None is shown as a number, on the screen
// or on paper: the figure's largest value is that of the maxima a picture
// can show, no arrow is drawn for them, and a line names them.
TEST_F(FrameFigures, ValuesThatAreNoNumberAreNamedNotShown)
{
    struct Put { int step, node, k; float v; };
    struct Case { std::vector<Put> puts; std::string unshown; };
    const Case cases[] = {
        {{{3, 5, 0, INFINITY}, {10, 7, 1, std::nanf("")}}, "節点 5 X方向（無限大です）ほか 1 件"},
        {{{3, 5, 0, 3.4e38f}}, "節点 5 X方向（3.4e+38 は表示できる大きさ（1e20 未満）を超えます）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unshown);
        const fs::path file = dir / "disp_d.out";
        const std::string kept = testkit::read_file(file);
        std::string bytes = kept;
        const auto put = [&](int step, int node, int k, float v) {
            std::memcpy(bytes.data() + std::size_t((step * NODES + node - 1) * 20 + 4 + 4 * k), &v, 4);
        };
        for (const Put& p : c.puts) put(p.step, p.node, p.k, p.v);
        testkit::write_file(file, bytes);
        std::vector<float> finite = largest_per_node(file);
        for (const Put& p : c.puts) finite[std::size_t(3 * (p.node - 1) + p.k)] = 0.0f;
        std::size_t at = 0;
        for (std::size_t k = 0; k < finite.size(); ++k)
            if (std::isfinite(finite[k]) && finite[k] > finite[at]) at = k;
        char largest_line[96];
        std::snprintf(largest_line, sizeof largest_line, "%.3f cm（節点 %d %s方向）", double(finite[at]), int(at / 3) + 1,
                      at % 3 == 0 ? "X" : at % 3 == 1 ? "Y" : "Z");
        const std::string unshown = c.unshown;

        ui::ScriptedAsker asker;
        ReportgenProgram program;
        ReportgenView& view = program.view();
        view.skip_first_menu();
        through_menu(asker, BUTTON_RESPONSE_FIGURE, [](ui::Dialog& d) {
            d.press(1010);   // 応答最大変位
            d.press(1003);
            return d.result_code();
        });
        ASSERT_TRUE(view.open_menu());
        ui::text_log::start();
        const ui::Bitmap screen = painted(view);
        std::vector<std::string> shown;
        for (const ui::text_log::Entry& e : ui::text_log::texts_on(&screen.image())) shown.push_back(e.text);
        ui::text_log::stop();
        EXPECT_NE(std::find(shown.begin(), shown.end(), "最大値：" + std::string(largest_line)), shown.end());
        EXPECT_NE(std::find(shown.begin(), shown.end(), "表示できない値：" + unshown), shown.end());
        for (const std::string& t : shown) {
            EXPECT_EQ(t.find("inf"), std::string::npos) << t;
            EXPECT_EQ(t.find("nan"), std::string::npos) << t;
        }

        std::vector<std::vector<PageText>> pages;
        view.record(&pages);
        asker.answer_dialog([](ui::Dialog& d) {
            d.press(ui::IDOK);
            return d.result_code();
        });
        asker.answer_file((dir / "damaged.pdf").string());
        EXPECT_TRUE(program.frame().run_command(ID_PRINT_FIGURE));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(text_at(pages[0], 3300, -1400), largest_line);
        EXPECT_EQ(text_at(pages[0], 3000, -2160), "表示できない値：");
        EXPECT_EQ(text_at(pages[0], 3300, -2160), unshown);
        for (const PageText& t : pages[0]) {
            EXPECT_EQ(t.text.find("inf"), std::string::npos) << t.text;
            EXPECT_EQ(t.text.find("nan"), std::string::npos) << t.text;
        }
        testkit::write_file(file, kept);
        EXPECT_TRUE(program.finish());
    }
}

TEST_F(FrameFigures, AMissingResultFileIsSaidAfterThePaintOnce)
{
    fs::rename(dir / "vel_d.out", dir / "vel_d.kept");
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    through_menu(asker, BUTTON_RESPONSE_FIGURE, [](ui::Dialog& d) {
        d.press(1115);   // 応答最大速度
        d.press(1013);   // 45度方向
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    asker.answer(ui::IDOK);
    const ui::Bitmap b = painted(view);
    EXPECT_TRUE(asker.messages().empty());   // not inside the paint
    EXPECT_TRUE(ui_test::pump_until([&] { return !asker.messages().empty(); }));
    EXPECT_EQ(asker.messages(), std::vector<std::string>{" Sorry! System did not open this file.[vel_d]"});
    EXPECT_GT(count_colour(b, ui::rgb(0, 0, 200)), 100);   // the members alone
    EXPECT_EQ(count_colour(b, ui::rgb(255, 0, 0)), 0);
    painted(view);
    ui_test::pump_for(30);
    EXPECT_EQ(asker.messages().size(), 1u);
    fs::rename(dir / "vel_d.kept", dir / "vel_d.out");
    // The file back: the next paint reads it and draws the arrows.
    EXPECT_GT(count_colour(painted(view), ui::rgb(255, 0, 0)), 0);
    EXPECT_TRUE(program.finish());
}

TEST_F(FrameFigures, ModeFigureOfOneFrameLine)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    const ReportCase& c = program.report_case();
    through_menu(asker, BUTTON_FRAME_MODE, [](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "モード図（フレームモデル）");
        EXPECT_EQ(d.text(1160), "2");   // X-direction frames on Y1, Y2
        EXPECT_EQ(d.text(1161), "3");
        EXPECT_EQ(d.text(1120), "1");
        EXPECT_EQ(d.text(1121), "100");
        EXPECT_FALSE(d.enabled(1179));
        d.press(1171);   // X方向通り芯選択
        EXPECT_TRUE(d.enabled(1179));
        EXPECT_EQ(d.combo_index(1179), 0);
        d.set_combo_index(1179, 1);
        d.set_text(1121, "3000");
        d.press(1122);   // Ｘ方向
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    EXPECT_EQ(view.menu().report_page, PAGE_FRAME_MODE);
    // The members drawn: those whose X-frame digits ((code mod 1000) / 10)
    // are 2, read off the codes here.
    const std::vector<int32_t>& sel = view.menu().figures().member_sel;
    ASSERT_EQ(int(sel.size()), c.model.member_count());
    int drawn = 0;
    for (int m = 0; m < c.model.member_count(); ++m) {
        const int32_t code = c.model.codes()[std::size_t(m)];
        const int frame = std::abs(code) >= 100000 ? int((std::abs(code) % 1000) / 10) : 0;
        EXPECT_EQ(sel[std::size_t(m)], frame == 2 ? 1 : 0) << m + 1;
        drawn += sel[std::size_t(m)];
    }
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, c.model.member_count());
    const ui::Bitmap b = painted(view);
    EXPECT_GT(count_colour(b, ui::rgb(0, 0, 200)), 50);   // undeformed
    EXPECT_GT(count_colour(b, ui::rgb(0, 0, 0)), 50);     // displaced by mode 1
    ui_test::pump_for(20);
    EXPECT_TRUE(asker.messages().empty());

    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    asker.answer_file((dir / "mode.pdf").string());
    // Ctrl+P is the print command (57607): the figure shown goes to paper
    // in its printed form at once, without dialog 143.
    QAction* print = nullptr;
    for (QAction* a : program.frame().actions())
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+P"))) print = a;
    ASSERT_NE(print, nullptr);
    print->trigger();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(fs::exists(dir / "mode.pdf"));
    // The mode's period from the eigenvalue results and the magnification.
    ASSERT_GE(c.n_mode, 1);
    ASSERT_GT(c.mode_period[0], 0.0f);
    EXPECT_EQ(text_at(pages[0], 5000, -1780), "周期：");
    char period[32];
    std::snprintf(period, sizeof period, "%.4f sec", double(c.mode_period[0]));
    EXPECT_EQ(text_at(pages[0], 5300, -1780), period);
    EXPECT_EQ(text_at(pages[0], 7800, -1780), "3000");
    EXPECT_EQ(text_at(pages[0], 1880, -900), "モード図 X通り表示");
    EXPECT_EQ(text_at(pages[0], 2000, -1400), "通り芯番号：   2 通り");
    EXPECT_EQ(text_at(pages[0], 3000, -1780), "次数：");
    EXPECT_EQ(text_at(pages[0], 3300, -1780), "   1次");
    EXPECT_EQ(view.menu().report_page, PAGE_FRAME_MODE);

    // Opened again: the choice kept, the list disabled and empty; shown at
    // once, frame line 0, whose members are none of this model's.
    through_menu(asker, BUTTON_FRAME_MODE, [](ui::Dialog& d) {
        EXPECT_TRUE(d.checked(1171));
        EXPECT_FALSE(d.enabled(1179));
        EXPECT_EQ(d.combo_index(1179), -1);
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    EXPECT_EQ(view.menu().frame_mode().m_nGridLine, 0);
    const std::vector<int32_t>& none = view.menu().figures().member_sel;
    EXPECT_EQ(std::count(none.begin(), none.end(), 1), 0);

    // A mode the eigenvalue results do not have is said after the paint,
    // naming the order and the modes there are, not blaming the mode file.
    const int modes = program.report_case().n_mode;
    ASSERT_GT(modes, 0);
    ASSERT_LT(modes, 99);
    through_menu(asker, BUTTON_FRAME_MODE, [](ui::Dialog& d) {
        d.press(1170);
        d.set_text(1120, "99");
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    asker.answer(ui::IDOK);
    painted(view);
    EXPECT_TRUE(ui_test::pump_until([&] { return !asker.messages().empty(); }));
    EXPECT_EQ(asker.messages(), std::vector<std::string>{"選択モード次数 99 のモードはありません（モード数 " +
                                                         std::to_string(modes) + "）"});
    EXPECT_TRUE(program.finish());
}

TEST_F(FrameFigures, ANumberThatDoesNotReadChangesNothing)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    const Point3 eye_before = view.menu().figures().view.eye;
    through_menu(asker, BUTTON_RESPONSE_FIGURE, [](ui::Dialog& d) {
        d.press(1013);
        d.set_text(1119, "abc");
        d.press(1003);
        EXPECT_FALSE(d.ended());   // the exchange's message, the dialog open
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    asker.answer(ui::IDOK);   // the exchange's message
    view.on_end([] {});   // the menu then ended
    EXPECT_FALSE(view.open_menu());
    EXPECT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(view.menu().report_page, PAGE_NONE);
    EXPECT_EQ(view.menu().figures().view.eye, eye_before);   // no eye chosen
    EXPECT_TRUE(program.finish());
}
