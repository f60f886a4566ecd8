// The structure window's pictures on the example frame after its runs,
// through Dynview's own frame, views, command tables and dialogs: the time
// response at a step with its member pens, a memorised member's mark, the
// maximum-displacement and maximum-stress pictures with their loaders and
// messages, and the printed pages with their group lists and legend marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>

#include "display/projection.h"
#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dialogs/mode_dialogs.h"
#include "dynview/ui/dialogs/structure_decomposition_dialogs.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/solid_window.h"
#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/qtext.h"
#include "platform/ui/text_log.h"
#include "platform/ui/tests/rendered_pdf.h"
#include "platform/ui/tests/ui_test_app.h"
#include "numeric/spectral/spectral.h"
#include "presenter/frame/pictures.h"
#include "presenter/shell/ground_motion.h"
#include "presenter/shell/window_texts.h"
#include "presenter/ui/dialogs/properties_dialogs.h"
#include "presenter/ui/view_glue.h"

namespace {

using namespace dynview;
using namespace dynview_test;

constexpr int W = 400, H = 300;

// Whether a pixel of `colour` lies within `r` pixels of (x, y).
bool near(const QImage& image, int x, int y, ui::Colour colour, int r = 1)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
            const QRgb p = image.pixel(px, py);
            if (ui::rgb(qRed(p), qGreen(p), qBlue(p)) == colour) return true;
        }
    return false;
}

ui::Colour at(const ui::Bitmap& b, int x, int y) { return b.pixel(x, y); }

// Window positions of the nodes of the frame displaced by `factor` times
// step `step` (from 1) of `steps`, by the display's projection.
std::vector<float> projected(const Program& p, const dyn::disp::ViewParameters& view, std::span<const float> steps,
                             int step, float factor)
{
    const DynResultStore& s = p.store;
    const std::size_t n = std::size_t(s.node_count);
    std::vector<float> points(3 * n), out(2 * n);
    for (std::size_t k = 0; k < 3 * n; ++k) {
        const float d = step >= 1 ? steps[std::size_t(step - 1) * 3 * n + k] : 0.0f;
        points[k] = s.model.node_xyz.data()[k] + factor * d;
    }
    dyn::disp::PROJECT_NODES(int(n), points, view.transform, view.origin, W * 0.5f, H * 0.5f, out);
    return out;
}

struct Mid {
    int x = 0, y = 0;
};
// The middle of member m (from 1) between its projected ends.
Mid middle(const Program& p, const std::vector<float>& xy, int m)
{
    const int i = p.store.model.member_nodes.data()[2 * (m - 1)], j = p.store.model.member_nodes.data()[2 * (m - 1) + 1];
    const float x = 0.5f * (xy[2 * std::size_t(i - 1)] + xy[2 * std::size_t(j - 1)]);
    const float y = 0.5f * (xy[2 * std::size_t(i - 1) + 1] + xy[2 * std::size_t(j - 1) + 1]);
    return {int(x), int(y)};
}

// The member whose middle lies farthest from every other member's middle,
// so that a probe there sees no second member.
int lonely_member(const Program& p, const std::vector<float>& xy)
{
    int best = 1;
    float best_d = -1.0f;
    for (int m = 1; m <= p.store.member_count; ++m) {
        const Mid a = middle(p, xy, m);
        if (a.x < 5 || a.y < 5 || a.x > W - 5 || a.y > H - 5) continue;
        float d = 1e30f;
        for (int q = 1; q <= p.store.member_count; ++q) {
            if (q == m) continue;
            const Mid b = middle(p, xy, q);
            d = std::min(d, std::hypot(float(a.x - b.x), float(a.y - b.y)));
        }
        if (d > best_d) best_d = d, best = m;
    }
    return best;
}

// The texts the window's screen picture shows, each followed by "|".
std::string shown_texts(CDynviewView* v)
{
    ui::text_log::start();
    ui::Bitmap shown(W, H);
    ui::DC dc(shown);
    v->on_draw(dc);
    std::string texts;
    for (const ui::text_log::Entry& e : ui::text_log::texts_on(&shown.image())) texts += e.text + "|";
    ui::text_log::stop();
    return texts;
}

// The node lines of max_d's four blocks (relative acceleration, absolute
// acceleration, velocity, displacement), each its node number then six
// reals (largest x y z, smallest x y z), read from the text itself.
std::vector<std::vector<double>> max_d_lines(const fs::path& max_d)
{
    std::istringstream in(testkit::read_file(max_d));
    std::vector<std::vector<double>> lines;
    for (std::string l; std::getline(in, l);) {
        const std::size_t at = l.find("NODE:");
        if (at == std::string::npos) continue;
        std::istringstream items(l.substr(at + 5));
        std::vector<double> row;
        for (double x = 0.0; items >> x;) row.push_back(x);
        lines.push_back(row);
    }
    return lines;
}

ui::Bitmap screen(CDynviewView* v)
{
    ui::Bitmap b(W, H);
    ui::DC dc(b);
    v->on_draw(dc);
    return b;
}

struct StructurePictures : testing::Test {
    void SetUp() override { ASSERT_TRUE(fs::exists(example_results() / "disp_d.out")); }
    CDynviewView* loaded_window(CaseProgram& c, ui::ScriptedAsker& script)
    {
        CDynviewView* v = open_new_window(c.program);
        c.frame->activate(v);
        v->resize(W, H);
        script.answer_dialog(let_it_load);
        EXPECT_TRUE(c.frame->run_command(ID_STRUCTURE_WINDOW));
        return v;
    }
};

TEST_F(StructurePictures, TimeResponseDrawsTheMembersOfTheDisplacedFrameAtTheClocksStep)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    CDynviewView* v = loaded_window(c, script);
    const Program& p = c.program;
    ASSERT_GT(p.store.loaded_step_count, 20);
    for (int k = 0; k < 20; ++k) c.frame->run_command(ID_STEP_FORWARD);
    const int step = p.clock.current_step;
    ASSERT_GE(step, 1);

    const float magnification = p.store.display_factors_1[2] > 0 ? p.store.display_factors_1[2] : 1.0f;
    const std::vector<float> xy = projected(p, v->structure().view(), p.store.node_displacement, step, magnification);
    const ui::Bitmap b = screen(v);
    const QImage& image = b.image();
    // Every member whose middle is on the picture shows the plain member pen there.
    int probed = 0;
    for (int m = 1; m <= p.store.member_count; ++m) {
        const Mid a = middle(p, xy, m);
        if (a.x < 2 || a.y < 2 || a.x > W - 3 || a.y > H - 3) continue;
        EXPECT_TRUE(near(image, a.x, a.y, PLAIN_MEMBER_BLUE)) << "member " << m << " at " << a.x << ", " << a.y;
        ++probed;
    }
    EXPECT_GT(probed, 0);
    // The time response with plain members has a white background.
    EXPECT_EQ(at(b, 1, H - 2), ui::rgb(255, 255, 255));
    // "Change of Window Color": grey, members still drawn.
    ASSERT_TRUE(c.frame->run_command(ID_CHANGE_WINDOW_COLOUR));
    const ui::Bitmap g = screen(v);
    EXPECT_EQ(at(g, 1, H - 2), ui::rgb(200, 200, 200));
    const Mid a = middle(p, xy, lonely_member(p, xy));
    EXPECT_TRUE(near(g.image(), a.x, a.y, PLAIN_MEMBER_BLUE));
    EXPECT_TRUE(script.messages().empty());
}

// A new displacement magnification shows at once, in the picture on the
// screen, without a step of the clock.
// A structure window opened small and then made large, as a user
// maximises or tiles it in the frame: the frame follows the window and
// fills it (the box of the picture, the time label left aside, grows with
// the smaller side); a zoom by the user then keeps the user's scale.
TEST_F(StructurePictures, ThePictureFollowsItsWindowUntilTheUserZooms)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    c.frame->resize(1366, 768);
    c.frame->show();
    CDynviewView* v = open_new_window(c.program);
    c.frame->activate(v);
    // The window's frame in the MDI area is what the user sizes.
    const auto size_to = [v](int w, int h) {
        QWidget* sub = v->parentWidget();
        sub->resize(sub->width() - v->width() + w, sub->height() - v->height() + h);
        QCoreApplication::processEvents();
        ASSERT_EQ(v->width(), w);
        ASSERT_EQ(v->height(), h);
    };
    struct Box { int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; };
    const auto box = [v] {
        ui::Bitmap b(v->width(), v->height());
        {
            ui::DC dc(b);
            v->on_draw(dc);
        }
        Box out;
        const ui::Colour ground = b.pixel(b.width() - 1, b.height() - 1);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y) != ground && !(x < 220 && y < 30)) {
                    out.left = std::min(out.left, x), out.right = std::max(out.right, x);
                    out.top = std::min(out.top, y), out.bottom = std::max(out.bottom, y);
                }
        return out;
    };
    size_to(240, 180);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(c.frame->run_command(ID_STRUCTURE_WINDOW));
    const Box small = box();
    ASSERT_GE(small.right, 0);
    size_to(1300, 620);
    const Box large = box();
    EXPECT_NEAR(double(large.bottom - large.top), double(small.bottom - small.top) * 620.0 / 180.0,
                0.1 * double(large.bottom - large.top));
    EXPECT_GT(large.bottom - large.top, 620 / 3);
    EXPECT_LT(large.bottom, 620);
    // A plain drag upward zooms out; the next resize keeps that scale.
    v->on_mouse({ui::MouseEvent::left_down, 300, 300, ui::MK_LBUTTON, 0});
    v->on_mouse({ui::MouseEvent::move, 300, 200, ui::MK_LBUTTON, 0});
    v->on_mouse({ui::MouseEvent::left_up, 300, 200, 0, 0});
    const Box zoomed = box();
    size_to(700, 400);
    const Box after = box();
    EXPECT_NEAR(double(after.bottom - after.top), double(zoomed.bottom - zoomed.top),
                0.05 * double(zoomed.bottom - zoomed.top) + 2.0);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(StructurePictures, MagnificationRedrawsTheWindowAtOnce)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    CDynviewView* v = loaded_window(c, script);
    Program& p = c.program;
    for (int k = 0; k < 20; ++k) c.frame->run_command(ID_STEP_FORWARD);
    const int step = p.clock.current_step;
    ASSERT_GE(step, 1);
    const QImage before = v->backing().copy();
    const float old_scale = p.store.display_factors_1[2] > 0 ? p.store.display_factors_1[2] : 1.0f;
    script.answer_dialog([old_scale](ui::Dialog& d) {
        // The dialog names its magnifications as the program's other texts do.
        std::vector<std::string> labels;
        for (const QLabel* l : d.findChildren<QLabel*>()) labels.push_back(ui::from_q(l->text()).value_or(""));
        for (const char* t : {"Graph Circle", "Bending Moment", "Shear Force", "Displacements", "Arrow"})
            EXPECT_NE(std::find(labels.begin(), labels.end(), t), labels.end()) << t;
        d.set_text(1046, std::to_string(old_scale * 50.0f));
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(c.frame->run_command(ID_MAGNIFICATION));
    EXPECT_FLOAT_EQ(p.store.display_factors_1[2], old_scale * 50.0f);
    // The window painted again as the paint message comes, with no step.
    for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
    EXPECT_EQ(p.clock.current_step, step);
    const std::vector<float> xy =
        projected(p, v->structure().view(), p.store.node_displacement, step, old_scale * 50.0f);
    const QImage& after = v->backing();
    EXPECT_NE(after, before);
    const Mid a = middle(p, xy, lonely_member(p, xy));
    EXPECT_TRUE(near(after, a.x, a.y, PLAIN_MEMBER_BLUE)) << a.x << ", " << a.y;
    EXPECT_TRUE(near(screen(v).image(), a.x, a.y, PLAIN_MEMBER_BLUE)) << "repainted";
    EXPECT_TRUE(script.messages().empty());
}

// A Shift pick names the member whose middle lies nearest to the click
// among those the window shows: with the perspective cut on, a member
// outside the cut is passed over for the nearest one inside it.
TEST_F(StructurePictures, APickFindsOnlyTheMembersTheWindowShows)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    CDynviewView* v = loaded_window(c, script);
    const Program& p = c.program;
    const std::vector<float> xy = projected(p, v->structure().view(), {}, 0, 0.0f);
    const int lonely = lonely_member(p, xy);
    const Mid a = middle(p, xy, lonely);
    // The pick loads the member results its information needs, once.
    const auto pick_at = [&](Mid at) {
        if (!c.program.loaded.is_loaded(OnDemand::member_end)) script.answer_dialog(let_it_load);
        int member = 0;
        script.answer_dialog([&member](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 151);
            member = std::atoi(d.text(1106).c_str());
            return ui::IDOK;
        });
        v->on_mouse({ui::MouseEvent::right_down, at.x, at.y, ui::MK_SHIFT, 0});
        return member;
    };
    EXPECT_EQ(pick_at(a), lonely);

    // The example's members carry no frame-line codes: odd members stand on
    // line 1 of the first cut direction, even ones on line 2.
    auto& codes = c.program.store.model.member_code;
    for (std::size_t m = 1; m <= codes.size(); ++m) codes(m) = 1 * 100000 + 1 * 1000 + (m % 2 == 1 ? 1 : 2) * 10 + 5;
    ASSERT_TRUE(c.frame->run_command(ID_PERSPECTIVE_CUT));
    ASSERT_TRUE(v->solid);
    ASSERT_EQ(v->solid->cut_on, 1);
    const std::vector<std::int32_t> cut = v->solid->cut;
    ASSERT_EQ(cut.size(), std::size_t(p.store.member_count));
    // A member outside the cut whose middle is on the picture, and the
    // member inside the cut whose middle (of the projected ends) lies
    // nearest to that point, clearly nearer than any other.
    const auto float_middle = [&](int m, float& x, float& y) {
        const int i = p.store.model.member_nodes.data()[2 * (m - 1)];
        const int j = p.store.model.member_nodes.data()[2 * (m - 1) + 1];
        x = 0.5f * (xy[2 * std::size_t(i - 1)] + xy[2 * std::size_t(j - 1)]);
        y = 0.5f * (xy[2 * std::size_t(i - 1) + 1] + xy[2 * std::size_t(j - 1) + 1]);
    };
    int outside = 0, nearest = 0;
    Mid o;
    for (int m = 1; m <= p.store.member_count && nearest == 0; ++m) {
        o = middle(p, xy, m);
        if (cut[std::size_t(m - 1)] != 0 || o.x < 5 || o.y < 5 || o.x > W - 5 || o.y > H - 5) continue;
        float best = 1e30f, second = 1e30f;
        int found = 0;
        for (int q = 1; q <= p.store.member_count; ++q) {
            if (cut[std::size_t(q - 1)] == 0) continue;
            float x = 0, y = 0;
            float_middle(q, x, y);
            const float d = std::hypot(x - float(o.x), y - float(o.y));
            if (d < best) second = best, best = d, found = q;
            else second = std::min(second, d);
        }
        if (found != 0 && best > 2.0f && second - best > 1.0f) outside = m, nearest = found;
    }
    ASSERT_NE(nearest, 0) << "no member outside the cut with one clearly nearest inside it";
    EXPECT_EQ(pick_at(o), nearest) << "probe at the middle of member " << outside;
}

TEST_F(StructurePictures, MemorisedMemberIsMarkedRedOverTheUndeformedFrame)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    CDynviewView* v = loaded_window(c, script);
    const Program& p = c.program;
    const std::vector<float> xy = projected(p, v->structure().view(), {}, 0, 0.0f);
    const int m = lonely_member(p, xy);
    const Mid a = middle(p, xy, m);
    ASSERT_TRUE(c.frame->run_command(ID_MEMORY_MEMBERS));
    v->on_mouse({ui::MouseEvent::right_down, a.x, a.y, ui::MK_SHIFT | ui::MK_RBUTTON, 0});
    ASSERT_EQ(p.member_memory.count, 1);
    EXPECT_EQ(p.member_memory.items[0], m);
    EXPECT_TRUE(near(v->backing(), a.x, a.y, ui::RED));
    // Another member's middle keeps the plain pen.
    const int other = m == 1 ? 2 : 1;
    const Mid b = middle(p, xy, other);
    EXPECT_TRUE(near(v->backing(), b.x, b.y, PLAIN_MEMBER_BLUE));
    EXPECT_FALSE(near(v->backing(), b.x, b.y, ui::RED, 0));
}

TEST_F(StructurePictures, MaximumDisplacementAndStressReadTheirFilesOnceAndDrawTheirPictures)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    Program& p = c.program;
    // No displacements yet: the maximum displacement is refused, the
    // maximum stress is not.
    CDynviewView* first = open_new_window(p);
    c.frame->activate(first);
    first->resize(W, H);
    script.answer(ui::IDOK);
    ASSERT_TRUE(c.frame->run_command(ID_MAXIMUM_DISPLACEMENT));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "Sorry! System cannot excute this option. ");
    EXPECT_EQ(first->kind(), -1);
    ASSERT_TRUE(c.frame->run_command(ID_MAXIMUM_STRESS));
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(first->kind(), KIND_STRUCTURE);
    EXPECT_EQ(p.registry.subkind(first->slot()), SUB_MAXIMUM_STRESS);
    EXPECT_EQ(first->display_mode, 3);
    EXPECT_EQ(first->title(), GetWindowCaption(4));
    ASSERT_EQ(p.store.max_axial_force.size(), 2u * std::size_t(p.store.member_count));
    // The second extreme is the largest first axial value's magnitude.
    float axial = 0.0f;
    for (int q = 0; q < p.store.member_count; ++q)
        axial = std::max(axial, std::fabs(p.store.max_axial_force[2 * std::size_t(q)]));
    EXPECT_GT(axial, 0.0f);
    EXPECT_EQ(p.store.member_extremes[1], axial);
    EXPECT_EQ(at(screen(first), 1, H - 2), ui::rgb(30, 140, 140));

    CDynviewView* v = loaded_window(c, script);
    for (int k = 0; k < 5; ++k) c.frame->run_command(ID_STEP_FORWARD);
    ASSERT_TRUE(c.frame->run_command(ID_MAXIMUM_DISPLACEMENT));
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(p.registry.subkind(v->slot()), SUB_MAXIMUM_RESPONSE);
    EXPECT_EQ(v->display_mode, 4);
    EXPECT_EQ(v->title(), GetWindowCaption(3));
    // The extremes are the signed values of largest magnitude over the nodes.
    float largest = 0.0f;
    for (std::size_t k = 0; k < 3 * std::size_t(p.store.node_count); ++k)
        if (std::fabs(p.store.max_displacement[k]) >= std::fabs(largest)) largest = p.store.max_displacement[k];
    EXPECT_EQ(p.store.response_extremes[0], largest);
    // The status names the largest swing of either side with its sign, as
    // max_d's displacement block (its fourth: largest x y z, then smallest
    // x y z per node line) holds it.
    {
        const std::vector<std::vector<double>> lines = max_d_lines(example_results() / "max_d.out");
        const std::size_t n = std::size_t(p.store.node_count);
        ASSERT_EQ(lines.size(), 4 * n);
        double swing = 0.0;
        for (std::size_t k = 3 * n; k < 4 * n; ++k)
            for (std::size_t col = 1; col <= 6; ++col)
                if (std::fabs(lines[k][col]) > std::fabs(swing)) swing = lines[k][col];
        char said[32];
        std::snprintf(said, sizeof said, "%12.3f", swing);
        SCOPED_TRACE(v->status_text());
        EXPECT_NE(v->status_text().find(std::string("(Maximum Displacement: ") + said + " )"), std::string::npos);
    }
    // Its label says that the maxima are every step's and the time is that
    // of the frame drawn over them.
    {
        const std::string texts = shown_texts(v);
        char time[64];
        std::snprintf(time, sizeof time, "Time : %8.3f sec.", double(p.clock.current_time));
        EXPECT_NE(texts.find(ui::pick("全ステップの最大値と、", "Maxima of every step, and the frame at ") +
                             std::string(time)),
                  std::string::npos)
            << texts;
    }
    const ui::Bitmap b = screen(v);
    EXPECT_EQ(at(b, 1, H - 2), ui::rgb(30, 140, 190));
    // The frame of the step over the envelopes: red member lines.
    const float magnification = p.store.display_factors_1[2] > 0 ? p.store.display_factors_1[2] : 1.0f;
    const std::vector<float> xy =
        projected(p, v->structure().view(), p.store.node_displacement, p.clock.current_step, magnification);
    const Mid a = middle(p, xy, lonely_member(p, xy));
    EXPECT_TRUE(near(b.image(), a.x, a.y, ui::RED));
    // A second maximum window reads nothing again.
    const std::vector<float> before = p.store.max_displacement;
    p.store.max_displacement.assign(before.size(), 0.0f);
    CDynviewView* w = open_new_window(p);
    c.frame->activate(w);
    ASSERT_TRUE(c.frame->run_command(ID_MAXIMUM_DISPLACEMENT));
    EXPECT_EQ(p.store.max_displacement, std::vector<float>(before.size(), 0.0f));
}

TEST_F(StructurePictures, MissingMaximaFilesAreReportedAndLeaveTheWindowAsItWas)
{
    const fs::path dir = case_copy("no-maxima");
    fs::remove(dir / "max_d.out");
    fs::remove(dir / "beta_d.out");
    CaseProgram c(dir);
    ui::ScriptedAsker script;
    CDynviewView* v = loaded_window(c, script);
    ASSERT_TRUE(script.messages().empty());
    for (int id : {ID_MAXIMUM_DISPLACEMENT, ID_MAXIMUM_STRESS}) {
        SCOPED_TRACE(id);
        script.clear();
        script.answer(ui::IDOK);
        ASSERT_TRUE(c.frame->run_command(id));
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0], " Sorry! System did not open this file.");
        EXPECT_EQ(c.program.registry.subkind(v->slot()), SUB_TIME_RESPONSE);
        EXPECT_EQ(v->display_mode, 0);
    }
    // The next try reads again, and fails again.
    script.clear();
    script.answer(ui::IDOK);
    ASSERT_TRUE(c.frame->run_command(ID_MAXIMUM_STRESS));
    EXPECT_EQ(script.messages().size(), 1u);
}

// The share of a page's pixels that are dark.
double dark_share(const ui::Bitmap& page)
{
    double dark = 0.0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const ui::Colour p = page.pixel(x, y);
            if (ui::red_of(p) + ui::green_of(p) + ui::blue_of(p) < 3 * 128) dark += 1.0;
        }
    return dark / (double(page.width()) * page.height());
}

TEST_F(StructurePictures, PrintedPagesCarryTheFrameTitleBandAndPicture)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    CDynviewView* v = loaded_window(c, script);
    for (int k = 0; k < 10; ++k) c.frame->run_command(ID_STEP_FORWARD);
    ui::PrintableView doc(*v);
    // A4 at 595 x 842: the outer frame's left edge at L = w40 + w20 and the
    // title band's bottom at T + b (page furniture of a 595 x 842 page).
    const ui::Bitmap page = ui::print_to_bitmap(doc, 595, 842);
    const int w20 = 595 / 20, w40 = w20 / 2, b = 842 / 20, h = b / 2;
    const int L = w40 + w20, T = h, R = 595 - w40, B = 842 - h;
    auto dark = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const ui::Colour p = page.pixel(x + dx, y + dy);
                if (ui::red_of(p) + ui::green_of(p) + ui::blue_of(p) < 3 * 128) return true;
            }
        return false;
    };
    EXPECT_TRUE(dark(L, (T + B) / 2));            // outer frame, left
    EXPECT_TRUE(dark(R, (T + B) / 2));            // outer frame, right
    EXPECT_TRUE(dark((L + R) / 2, T + b));        // title band
    EXPECT_TRUE(dark((L + R) / 2, B - 2 * b));    // comment box
    EXPECT_FALSE(dark((L + R) / 2, 3));           // above the frame: paper
    const double d = dark_share(page);
    EXPECT_GT(d, 0.002);
    EXPECT_LT(d, 0.2);
    // A time response prints no screen background: no white-on-blue block.
    EXPECT_EQ(page.pixel(1, 1), ui::rgb(255, 255, 255));

    const fs::path pdf = testkit::scratch() / "structure.pdf";
    EXPECT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
    ASSERT_TRUE(fs::exists(pdf));
    // One A4 page (595.3 x 841.9 points) with the picture's strokes in it.
    const std::string text = testkit::read_file(pdf);
    const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, box));
    EXPECT_NEAR(std::stod(m[1]), 595.3, 0.5);
    EXPECT_NEAR(std::stod(m[2]), 841.9, 0.5);
    EXPECT_GT(fs::file_size(pdf), 1000u);

    // Colour printing chosen in a window that colours its members: the
    // picture's frame filled with the user's print background; the same
    // choice in a window of plain members prints black on white.
    const auto has_colour = [](const ui::Bitmap& paper, ui::Colour colour) {
        for (int y = 0; y < paper.height(); ++y)
            for (int x = 0; x < paper.width(); ++x)
                if (paper.pixel(x, y) == colour) return true;
        return false;
    };
    const ui::Colour background = ui::rgb(10, 20, 30);
    c.program.print.colour_printing = 1;
    c.program.print.background = background;
    v->structure().choices().member_colouring = 1;
    EXPECT_TRUE(has_colour(ui::print_to_bitmap(doc, 595, 842), background));
    v->structure().choices().member_colouring = 0;
    EXPECT_FALSE(has_colour(ui::print_to_bitmap(doc, 595, 842), background));
    c.program.print = PrintSettings{};

    // The maximum stress and the option window print too.
    ASSERT_TRUE(c.frame->run_command(ID_MAXIMUM_STRESS));
    EXPECT_GT(dark_share(ui::print_to_bitmap(doc, 595, 842)), 0.002);
    ASSERT_TRUE(c.frame->run_command(ID_OPTION_WINDOW));
    EXPECT_GT(dark_share(ui::print_to_bitmap(doc, 595, 842)), 0.002);
    EXPECT_TRUE(script.messages().empty());
}

using Word = ui_test::PdfWord;
using ui_test::pdf_words;

// A time response of plastic-function circles over the groups "1, -2" of
// dialog 135, printed: the page names the list in box order under the
// settings, and the graph caption's two labels have their circles before
// them (the larger before "Pf=1.0", the half one before "Pf=0.5"); a
// maximum-response page names the list of its own dialog 149.
TEST_F(StructurePictures, PrintedPagesNameTheirGroupListsAndTheResponseDrawsItsLegendCircles)
{
    if (std::system("command -v pdftotext > /dev/null") != 0) GTEST_SKIP() << "pdftotext is not installed";
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    CDynviewView* v = loaded_window(c, script);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1056);   // "Plastic function" circles
        d.press(IDC_GROUP_CHECK);
        d.set_text(GROUP_BOXES[0], "1");
        d.set_text(GROUP_BOXES[1], "-2");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);   // member-end results
    ASSERT_TRUE(c.frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_EQ(v->structure().settings().group_display, 1);
    for (int k = 0; k < 10; ++k) c.frame->run_command(ID_STEP_FORWARD);
    ASSERT_GE(c.program.clock.current_step, 1);

    ui::PrintableView doc(*v);
    const fs::path pdf = testkit::scratch() / "groups.pdf";
    ASSERT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
    const std::vector<Word> words = pdf_words(pdf.string());
    ASSERT_FALSE(words.empty());
    std::string all;
    for (const Word& w : words) all += w.text + " ";
    EXPECT_NE(all.find("Member displacements as follows are shown"), std::string::npos) << all;
    EXPECT_TRUE(std::regex_search(all, std::regex(R"(\[ 1 -2 0 0 0 0 0 0 0 0 \])"))) << all;
    EXPECT_NE(all.find("Plastic function (Circle)"), std::string::npos);
    const auto find = [&](const std::string& t) {
        for (const Word& w : words)
            if (w.text == t) return w;
        ADD_FAILURE() << "no " << t << " in " << all;
        return Word{};
    };
    const Word first = find("Pf=1.0"), second = find("Pf=0.5");

    // On paper of the page's size in points, each circle crosses the row
    // of its label in the band just before the label's colon.
    const ui::Bitmap page = ui::print_to_bitmap(doc, 595, 842);
    const auto ink_in = [&](double x0, double x1, double y0, double y1) {
        int n = 0;
        for (int y = int(y0); y <= int(y1); ++y)
            for (int x = int(x0); x <= int(x1); ++x) {
                if (x < 0 || y < 0 || x >= page.width() || y >= page.height()) continue;
                const ui::Colour p = page.pixel(x, y);
                if (ui::red_of(p) + ui::green_of(p) + ui::blue_of(p) < 3 * 128) ++n;
            }
        return n;
    };
    for (const Word& w : {first, second}) {
        const double u = (w.y_max - w.y_min) / 0.8;   // the text is 0.8 of the line height
        SCOPED_TRACE(w.text);
        EXPECT_GT(ink_in(w.x_min - 3.5 * u, w.x_min - 0.6 * u, w.y_min - u, w.y_max + u), 0);
    }
    // Without a member graph there is neither caption nor circle.
    v->structure().choices().graph_kind = 0;
    const ui::Bitmap plain = ui::print_to_bitmap(doc, 595, 842);
    const double u = (first.y_max - first.y_min) / 0.8;
    int ink = 0;
    for (int y = int(first.y_min - u); y <= int(first.y_max + u); ++y)
        for (int x = int(first.x_min - 3.5 * u); x <= int(first.x_min - 0.6 * u); ++x) {
            const ui::Colour p = plain.pixel(x, y);
            if (ui::red_of(p) + ui::green_of(p) + ui::blue_of(p) < 3 * 128) ++ink;
        }
    EXPECT_EQ(ink, 0);

    // Made a maximum-response window, the page names dialog 149's list once
    // that dialog chose one, never dialog 135's.
    ASSERT_TRUE(c.frame->run_command(ID_MAXIMUM_DISPLACEMENT));
    ASSERT_EQ(c.program.registry.subkind(v->slot()), SUB_MAXIMUM_RESPONSE);
    const auto page_text = [&] {
        EXPECT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
        std::string text;
        for (const Word& w : pdf_words(pdf.string())) text += w.text + " ";
        return text;
    };
    EXPECT_EQ(page_text().find("Member displacements as follows are shown"), std::string::npos);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 149);
        d.press(IDC_GROUP_CHECK);
        d.set_text(GROUP_BOXES[0], "2");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(c.frame->run_command(ID_PROPERTIES_OF_WINDOW));
    const std::string maximum = page_text();
    EXPECT_NE(maximum.find("Member displacements as follows are shown"), std::string::npos) << maximum;
    EXPECT_TRUE(std::regex_search(maximum, std::regex(R"(\[ 2 0 0 0 0 0 0 0 0 0 \])"))) << maximum;
    EXPECT_EQ(script.unscripted(), 0);
}

// Dialog 157 answered with `modes`, then dialog 156 with the practical
// displacement and `signs` (option index per slot).
void answer_decomposition(ui::ScriptedAsker& script, std::vector<int> modes, int practical, std::vector<int> signs)
{
    script.answer_dialog([modes](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 157);
        for (std::size_t k = 0; k < modes.size(); ++k)
            d.set_text(decomposition_mode_control(int(k) + 1), std::to_string(modes[k]));
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([modes, practical, signs](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 156);
        // The data set's modes stand in the read-only boxes.
        for (std::size_t k = 0; k < modes.size(); ++k)
            EXPECT_EQ(d.text(decomposition_mode_control(int(k) + 1)), std::to_string(modes[k]));
        d.set_check(IDC_PRACTICAL_DISPLACEMENT, practical);
        for (std::size_t k = 0; k < signs.size(); ++k)
            d.press(decomposition_option_control(int(k) + 1) + signs[k]);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
}

TEST_F(StructurePictures, ModeDecompositionProjectsTheStepsOnUnitModesAndDrawsTheirSum)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    Program& p = c.program;
    // Before any data set: refused.
    CDynviewView* early = open_new_window(p);
    c.frame->activate(early);
    script.answer(ui::IDOK);
    ASSERT_TRUE(c.frame->run_command(ID_MODE_DECOMPOSITION_WINDOW));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "Sorry! System cannot excute this option. ");

    CDynviewView* response = loaded_window(c, script);
    // The clock at the step of the largest displacements.
    const std::size_t n3 = p.store.node_step_size();
    int widest = 1;
    double widest_sum = -1.0;
    for (int step = 1; step <= p.store.loaded_step_count; ++step) {
        double sum = 0.0;
        for (std::size_t k = 0; k < n3; ++k) sum += std::fabs(p.store.node_displacement[std::size_t(step - 1) * n3 + k]);
        if (sum > widest_sum) widest_sum = sum, widest = step;
    }
    while (p.clock.current_step + 10 <= widest) c.frame->run_command(ID_TEN_STEPS_FORWARD);
    while (p.clock.current_step < widest) c.frame->run_command(ID_STEP_FORWARD);
    CDynviewView* v = open_new_window(p);
    c.frame->activate(v);
    v->resize(W, H);
    // Modes 1 and 2; the 3 after the 0 is not counted. The actual
    // displacement alone: every slot unused.
    script.clear();
    script.answer(ui::IDOK);
    answer_decomposition(script, {1, 2, 0, 3}, 1, {0, 0});
    ASSERT_TRUE(c.frame->run_command(ID_SET_MODE_DECOMPOSITION));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], " mode_number: 2");
    const DecompositionData& d = p.structure.decomposition;
    ASSERT_TRUE(d.present);
    ASSERT_EQ(d.count, 2);
    EXPECT_EQ(p.registry.subkind(v->slot()), SUB_MODE_DECOMPOSITION);
    EXPECT_EQ(v->title(), GetWindowCaption(31));
    // Unit shapes, and each step's factor the dot product of the shape with
    // the step's displacements.
    for (std::size_t j = 0; j < 2; ++j) {
        double norm = 0.0;
        for (std::size_t k = 0; k < n3; ++k) norm += double(d.shapes[j * n3 + k]) * d.shapes[j * n3 + k];
        EXPECT_NEAR(norm, 1.0, 1e-5);
    }
    for (int step : {1, p.store.loaded_step_count / 2, p.store.loaded_step_count}) {
        for (std::size_t j = 0; j < 2; ++j) {
            double dot = 0.0, scale = 0.0;
            for (std::size_t k = 0; k < n3; ++k) {
                const double u = p.store.node_displacement[std::size_t(step - 1) * n3 + k];
                dot += double(d.shapes[j * n3 + k]) * u;
                scale += std::fabs(u);
            }
            EXPECT_NEAR(d.factors[std::size_t(step - 1) * 2 + j], dot, 1e-5 * scale + 1e-12) << step;
        }
    }
    // The actual displacement alone draws the time response's picture.
    const ui::Bitmap a = screen(v), b = screen(response);
    EXPECT_EQ(a.image(), b.image());
    // The data set again with mode 1 subtracted: a picture of its own.
    script.clear();
    script.answer(ui::IDOK);
    answer_decomposition(script, {1, 2}, 1, {2, 0});
    ASSERT_TRUE(c.frame->run_command(ID_SET_MODE_DECOMPOSITION));
    EXPECT_EQ(v->structure().pictures().signs[0], 2);
    EXPECT_NE(screen(v).image(), b.image());
}

TEST_F(StructurePictures, ModeDecompositionReportsAModeTheFileLacksAndKeepsAnEmptySet)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    CDynviewView* v = loaded_window(c, script);
    script.clear();
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(decomposition_mode_control(1), "1");
        d.set_text(decomposition_mode_control(2), "9999");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(c.frame->run_command(ID_SET_MODE_DECOMPOSITION));
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], " mode_number: 2");
    EXPECT_EQ(script.messages()[1], "Error! Input deta error xx");
    const DecompositionData& d = c.program.structure.decomposition;
    EXPECT_TRUE(d.present);
    EXPECT_EQ(d.count, 0);
    EXPECT_EQ(c.program.registry.subkind(v->slot()), SUB_TIME_RESPONSE);
    // 32833 is accepted and shows the set with no modes.
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_check(IDC_PRACTICAL_DISPLACEMENT, 0);
        dlg.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(c.frame->run_command(ID_MODE_DECOMPOSITION_WINDOW));
    EXPECT_EQ(c.program.registry.subkind(v->slot()), SUB_MODE_DECOMPOSITION);
    EXPECT_EQ(script.messages().size(), 2u);
}

TEST_F(StructurePictures, ModeWindowDrawsTheModeShapeByItsTimeFactorAndHandsTheHistoryToTheGraphs)
{
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    Program& p = c.program;
    CDynviewView* v = open_new_window(p);
    c.frame->activate(v);
    v->resize(W, H);
    auto choose = [&script](int mode, int display) {
        script.answer_dialog([mode, display](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 130);
            d.set_text(IDC_MODE_NUMBER, std::to_string(mode));
            if (display == 1) d.press(IDC_MODE_HISTORY);
            d.press(ui::IDOK);
            return ui::IDOK;
        });
    };
    choose(1, 0);
    ASSERT_TRUE(c.frame->run_command(ID_MODE_WINDOW));
    ASSERT_TRUE(script.messages().empty());
    EXPECT_EQ(p.registry.subkind(v->slot()), SUB_MODE_SHAPE);
    EXPECT_EQ(v->display_mode, 2);
    EXPECT_EQ(v->title(), GetWindowCaption(2));
    const StructurePictureState& st = v->structure().pictures();
    ASSERT_EQ(st.mode_first.size(), p.store.node_step_size());
    ASSERT_GT(st.omega, 0.0f);

    // At time 0 the mode's factor sin(0) leaves the frame undeformed.
    ASSERT_EQ(p.clock.current_time, 0.0f);
    std::vector<float> xy = projected(p, v->structure().view(), {}, 0, 0.0f);
    ui::Bitmap b = screen(v);
    EXPECT_EQ(at(b, 1, H - 2), ui::rgb(220, 220, 240));
    Mid a = middle(p, xy, lonely_member(p, xy));
    EXPECT_TRUE(near(b.image(), a.x, a.y, PLAIN_MEMBER_BLUE));

    // Near a quarter period: the shape times sin(w t) times the mode magnification.
    const double quarter = 1.5707963 / st.omega;
    while (p.clock.current_time + p.store.stored_step_interval <= quarter) c.frame->run_command(ID_STEP_FORWARD);
    const double t = p.clock.current_time;
    const float a_mode = p.store.display_factors_1[3] > 0 ? p.store.display_factors_1[3] : 1.0f;
    const float factor = float(std::sin(double(st.omega) * t)) * a_mode;
    ASSERT_GT(std::fabs(factor), 0.5f * a_mode);
    xy = projected(p, v->structure().view(), st.mode_first, 1, factor);
    b = screen(v);
    int probed = 0;
    for (int m = 1; m <= p.store.member_count; ++m) {
        a = middle(p, xy, m);
        if (a.x < 2 || a.y < 2 || a.x > W - 3 || a.y > H - 3) continue;
        EXPECT_TRUE(near(b.image(), a.x, a.y, PLAIN_MEMBER_BLUE)) << "member " << m;
        ++probed;
    }
    EXPECT_GT(probed, 0);
    // The time it shows stands at the top left, dark on white.
    int black = 0, white = 0;
    for (int y = 10; y < 24; ++y)
        for (int x = 10; x < 130; ++x) {
            const ui::Colour px = at(b, x, y);
            black += ui::red_of(px) < 110 && ui::green_of(px) < 110 && ui::blue_of(px) < 110;
            white += px == ui::rgb(255, 255, 255);
        }
    EXPECT_GT(black, 40);
    EXPECT_GT(white, 400);
    // It names the mode with its period and frequency, not a response's time.
    {
        const std::string texts = shown_texts(v);
        const double period = 2.0 * 3.14159265358979 / double(st.omega);
        char expected[128];
        std::snprintf(expected, sizeof expected, ui::pick("モード 1 : 固有周期 %.3f sec.  振動数 %.3f Hz",
                                                          "Mode 1 : Natural period %.3f sec.  Frequency %.3f Hz"),
                      period, 1.0 / period);
        EXPECT_NE(texts.find(expected), std::string::npos) << texts;
        EXPECT_EQ(texts.find("Time :"), std::string::npos) << texts;
        // And the stage whose table it is of: omeg_d's second and last, the
        // dynamic stage's (mode 1 at 0.839 s there, 0.766 s in the first).
        EXPECT_NE(texts.find(ui::pick("（第2段階のモード）", "(modes of stage 2)")), std::string::npos) << texts;
        std::istringstream omeg(testkit::read_file(example_results() / "omeg_d.out"));
        std::vector<double> first_rows;
        for (std::string head; std::getline(omeg, head);) {
            const int count = std::atoi(head.substr(0, 6).c_str());
            std::string line;
            std::getline(omeg, line);   // the column heading
            for (int k = 0; k < count && std::getline(omeg, line); ++k) {
                std::istringstream f(line);
                double mode = 0.0, w = 0.0;
                f >> mode >> w;
                if (k == 0) first_rows.push_back(w);
            }
        }
        ASSERT_EQ(first_rows.size(), 2u);
        EXPECT_NEAR(st.omega, first_rows[1], 1e-6 * first_rows[1]);
        EXPECT_GT(std::fabs(first_rows[1] - first_rows[0]), 1e-3 * first_rows[0]);
    }
    // The mode's page prints.
    ui::PrintableView doc(*v);
    EXPECT_GT(dark_share(ui::print_to_bitmap(doc, 595, 842)), 0.002);

    // The graph form: the history of the mode needs the displacements.
    choose(1, 1);
    script.answer(ui::IDOK);
    ASSERT_TRUE(c.frame->run_command(ID_MODE_WINDOW));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "Sorry! System cannot excute this option. ");
    EXPECT_EQ(p.registry.subkind(v->slot()), SUB_MODE_SHAPE);
    CDynviewView* w = loaded_window(c, script);
    choose(1, 1);
    ASSERT_TRUE(c.frame->run_command(ID_MODE_WINDOW));
    EXPECT_EQ(w->kind(), KIND_GRAPH);
    EXPECT_EQ(w->title(), GetWindowCaption(30));
}

// The extremes READ_MAX_RESPONSE gives the maximum page, read here from
// max_d's text: per kind (the blocks' order relative acceleration,
// absolute acceleration, velocity, displacement) the value of largest
// magnitude of the largest columns, then of the smallest.
std::array<double, 2> displacement_extremes_of_max_d(const fs::path& max_d, int nodes)
{
    const std::vector<std::vector<double>> lines = max_d_lines(max_d);
    std::array<double, 2> e{};
    if (lines.size() != 4 * std::size_t(nodes)) return e;
    for (std::size_t k = 3 * std::size_t(nodes); k < lines.size(); ++k)
        for (std::size_t half = 0; half < 2; ++half)
            for (std::size_t col = 1 + 3 * half; col <= 3 + 3 * half; ++col)
                if (std::fabs(lines[k][col]) >= std::fabs(e[half])) e[half] = lines[k][col];
    return e;
}

// Dynview starts on the Structure Window over the case's displacements,
// and Ctrl+P prints the active window's page: the time response, then
// the maximum window, before the clock has made a step, on its own page
// (not the undeformed frame's) with the extreme pair of max_d.
TEST_F(StructurePictures, StartsOnTheStructureWindowAndCtrlPPrintsEachWindowsOwnPage)
{
    if (std::system("command -v pdftotext > /dev/null") != 0) GTEST_SKIP() << "pdftotext is not installed";
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    CDynviewView* v = open_start_window(c.program);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(c.program.loaded.displacements);
    EXPECT_EQ(v->kind(), KIND_STRUCTURE);
    EXPECT_EQ(c.program.registry.subkind(v->slot()), SUB_TIME_RESPONSE);
    EXPECT_EQ(c.program.clock.current_step, 0);
    QAction* print = nullptr;
    for (QAction* a : c.frame->actions())
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+P"))) print = a;
    ASSERT_NE(print, nullptr);
    const fs::path dir = testkit::scratch() / "start-print";
    fs::create_directories(dir);
    const auto printed = [&](const std::string& name) {
        const fs::path pdf = dir / (name + ".pdf");
        script.answer_file(pdf.string());
        print->trigger();
        std::string text;
        for (const Word& w : pdf_words(pdf.string())) text += w.text + " ";
        return text;
    };
    const std::string response = printed("response");
    EXPECT_NE(response.find("Displacement of Structure"), std::string::npos) << response;

    ASSERT_TRUE(c.frame->run_command(ID_MAXIMUM_DISPLACEMENT));
    const std::string maximum = printed("maximum");
    EXPECT_NE(maximum.find("Maximum Displacement of Structure"), std::string::npos) << maximum;
    EXPECT_EQ(maximum.find("Shape of the Frame Structure"), std::string::npos) << maximum;
    const std::array<double, 2> e = displacement_extremes_of_max_d(example_results() / "max_d.out",
                                                                   c.program.store.node_count);
    char pair[64];
    std::snprintf(pair, sizeof pair, ": %.2f - %.2f cm", e[0], e[1]);
    EXPECT_NE(maximum.find(pair), std::string::npos) << pair << " in " << maximum;
    EXPECT_TRUE(script.messages().empty());
}

// A case whose results are not there: Dynview starts on the model, its
// status line naming the displacement file, without a box before the
// program is up; the Structure Window asked for names the file it could
// not open and shows the model it has.
TEST_F(StructurePictures, StructureWindowWithoutResultsNamesTheFileAndShowsTheModel)
{
    const fs::path dir = case_copy("no-results");
    fs::remove(dir / "disp_d.out");
    CaseProgram c(dir);
    ui::ScriptedAsker script;
    CDynviewView* v = open_start_window(c.program);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(script.shown().empty());
    const std::string why = " Sorry! System did not open this file.\n" + (dir / "disp_d.out").string() +
                            ui::pick("\nこのファイルはありません。動的解析を実行してください。",
                                     "\nThe file is not there: run the case's dynamic analysis first.");
    EXPECT_EQ(c.frame->status_text(PANE_PROMPT), why);
    EXPECT_EQ(c.program.registry.subkind(v->slot()), SUB_OPTION);
    script.answer(ui::IDOK);
    ASSERT_TRUE(c.frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], why);
    EXPECT_FALSE(c.program.loaded.displacements);
    EXPECT_EQ(v->kind(), KIND_STRUCTURE);
    EXPECT_EQ(c.program.registry.subkind(v->slot()), SUB_OPTION);
    // The model's members are drawn: the picture is not the background alone.
    v->resize(W, H);
    const ui::Bitmap b = screen(v);
    const ui::Colour background = at(b, 1, H - 2);
    int other = 0;
    for (int y = 0; y < H; y += 2)
        for (int x = 0; x < W; x += 2) other += at(b, x, y) != background;
    EXPECT_GT(other, 100);
}

// A stored step is labelled with its own time, k x IWSTP x dt, on the
// screen and on its page: before the clock's first step the Structure
// Window draws stored step 1 of the example (stored every 10 steps of
// 0.01 s) and says 0.100 s, not the clock's 0; the clock's steps keep the
// label on the step drawn. A window that shows the model alone says so
// until the clock moves.
TEST_F(StructurePictures, AStoredStepIsLabelledWithItsOwnTimeAndTheModelAsTheModel)
{
    if (std::system("command -v pdftotext > /dev/null") != 0) GTEST_SKIP() << "pdftotext is not installed";
    {
        CaseProgram c(example_results());
        ui::ScriptedAsker script;
        CDynviewView* v = loaded_window(c, script);
        ASSERT_EQ(c.program.clock.current_step, 0);
        const std::string first = shown_texts(v);
        EXPECT_NE(first.find("Time :    0.100 sec."), std::string::npos) << first;   // stored step 1
        EXPECT_EQ(first.find("Time :    0.000 sec."), std::string::npos) << first;
        ui::PrintableView doc(*v);
        const fs::path pdf = testkit::scratch() / "first-step.pdf";
        ASSERT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
        std::string page;
        for (const Word& w : pdf_words(pdf.string())) page += w.text + " ";
        EXPECT_NE(page.find("0.100 sec."), std::string::npos) << page;
        EXPECT_EQ(page.find("0.000 sec."), std::string::npos) << page;
        struct Step { int forward; const char* label; };
        const Step steps[] = {{1, "Time :    0.100 sec."}, {1, "Time :    0.200 sec."}, {10, "Time :    1.200 sec."}};
        for (const Step& k : steps) {
            for (int n = 0; n < k.forward; ++n) ASSERT_TRUE(c.frame->run_command(ID_STEP_FORWARD));
            const std::string texts = shown_texts(v);
            EXPECT_NE(texts.find(k.label), std::string::npos) << texts;
        }
    }
    const fs::path dir = case_copy("model-label");
    fs::remove(dir / "disp_d.out");
    CaseProgram c(dir);
    CDynviewView* model = open_start_window(c.program);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(c.program.registry.subkind(model->slot()), SUB_OPTION);
    model->resize(W, H);
    const std::string said = shown_texts(model);
    EXPECT_NE(said.find(ModelLabel()), std::string::npos) << said;
    EXPECT_EQ(said.find("Time :"), std::string::npos) << said;
}

}  // namespace

// The absolute displacements (dialog 135's "絶対変位") add the ground's
// displacement to the relative ones at each stored step's own time: the
// stored steps of the example lie an output interval (10 analysis steps of
// 0.01 s) apart, and the ground moves from the first stored step of the
// second stage on. The ground displacement of the normalised X wave is its
// own routine's (tested against closed forms); what is checked here is the
// time each stored step takes it at.
TEST_F(StructurePictures, AbsoluteDisplacementsAddTheGroundAtEachStoredStepsTime)
{
    const ui::Language before = ui::language();
    struct Restore {
        ui::Language l;
        ~Restore() { ui::set_language(l); }
    } restore{before};
    ui::set_language(ui::Language::japanese);
    CaseProgram c(example_results());
    ui::ScriptedAsker script;
    CDynviewView* v = loaded_window(c, script);
    (void)v;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_RESPONSE + 4);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(c.frame->run_command(ID_PROPERTIES_OF_WINDOW));
    const DynResultStore& s = c.program.store;
    ASSERT_TRUE(s.absolute_displacement_allocated);
    const float interval = s.stored_step_interval;
    ASSERT_GT(interval, 1.5f * s.time_step) << "the example stores every step: no interval to tell apart";
    const int first = s.first_step_stored_steps, steps = s.loaded_step_count, nodes = s.node_count;
    ASSERT_GT(steps, first + 5);

    // The X wave as the file gives it, scaled to a peak of 1.
    std::ifstream in(example_results() / "groundx.wav");
    std::string title;
    std::getline(in, title);
    int n = 0;
    float dt = 0.0f;
    in >> n >> dt;
    std::vector<float> wave(static_cast<std::size_t>(n));
    float peak = 0.0f;
    for (float& a : wave) {
        in >> a;
        peak = std::max(peak, std::fabs(a));
    }
    ASSERT_GT(peak, 0.0f);
    for (float& a : wave) a /= peak;
    int L = 0;
    num::FFT_LENGTH(n, L);
    std::vector<float> ground(static_cast<std::size_t>(L), 0.0f);
    GROUND_DISPLACEMENT(dt, n, L, wave, ground, s.low_cut);
    const auto ground_at = [&](double t) {
        const int m = int(t / dt);
        if (m < 1) return double(ground[0]) * t / dt;
        if (m >= L) return double(ground[std::size_t(L - 1)]);
        const double u0 = ground[std::size_t(m - 1)], u1 = ground[std::size_t(m)];
        return u0 + (u1 - u0) * (t - m * double(dt)) / dt;
    };
    const float acceleration = s.wave_max_acceleration[0];
    double largest = 0.0;
    for (int k = 0; k < steps; ++k) {
        SCOPED_TRACE(testing::Message() << "stored step " << k);
        const double t = double(k - first + 1) * interval;
        const double g = k < first ? 0.0 : ground_at(t) * acceleration;
        largest = std::max(largest, std::fabs(g));
        for (int node : {1, nodes}) {
            const std::size_t i = (std::size_t(k) * std::size_t(nodes) + std::size_t(node - 1)) * 3;
            const double scale = 1e-4 * (std::fabs(g) + std::fabs(s.node_displacement[i])) + 1e-5;
            EXPECT_NEAR(s.node_absolute_displacement[i] - s.node_displacement[i], g, scale);
            EXPECT_EQ(s.node_absolute_displacement[i + 1], s.node_displacement[i + 1]);   // no Y wave
            EXPECT_EQ(s.node_absolute_displacement[i + 2], s.node_displacement[i + 2]);   // no up-down wave
        }
    }
    EXPECT_GT(largest, 0.1);   // the ground does move in the stored steps
}
