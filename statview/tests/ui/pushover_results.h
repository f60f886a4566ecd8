// statview/tests/ui/pushover_results.h
// The pushover example with the results of its static run, made once per
// test program by running Statrun on a copy, as scripts/run-example does,
// with its step results marked readable as the user marks them in the case
// manager; and Statview's program over it with its main frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "appkit/logic/structure_mouse.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/program.h"

namespace statview_test {

namespace fs = std::filesystem;

// Example `name` (examples/<name>/<name>.ctl) copied into `kept` and run
// by Statrun with hand-off mode `mode`, the result kinds `readable` (as
// "||disp_s||") marked readable; then the hand-off file of Statview (mode
// 1). Returns the case folder.
inline fs::path example_results(const testkit::TempDir& kept, const char* name, int mode,
                                std::initializer_list<const char*> readable)
{
    const fs::path d = kept.path() / name;
    const std::string ctl = std::string(name) + ".ctl";
    fs::create_directories(d);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / name))
        fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", mode, (d / ctl).string().c_str());
    testkit::write_file(d / "vardosys.xxx", handoff);
    const std::string command = "cd '" + d.string() + "' && TMP='" + d.string() + "' TEMP='" + d.string() + "' '" +
                                VARDO_STATRUN + "' > '" + (d / "solver.log").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "Statrun";
    // The step results readable: a blank before their kind.
    std::string text = testkit::read_file(d / ctl);
    for (const char* kind : readable) {
        const std::size_t at = text.find(kind);
        if (at != std::string::npos && at >= 1) text[at - 1] = ' ';
    }
    testkit::write_file(d / ctl, text);
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (d / ctl).string().c_str());
    testkit::write_file(d / "vardosys.xxx", handoff);
    return d;
}

// The example case with its static results, made once for the tests of
// this program and kept until it ends.
inline const fs::path& pushover_results()
{
    static const testkit::TempDir kept(testkit::reachable_base(), "pushover");
    static const fs::path dir = example_results(kept, "pushover", 3, {"||nofc_s||", "||disp_s||", "||stsp_s||"});
    return dir;
}

// The point of window `v` where the middle of `member` is drawn: on the
// picture the window shows, or before its first picture on the window's
// own projection of the undeformed model ({-1, -1} when the model does not
// have the member's nodes).
inline ui::Point member_middle(const statview::Program& p, const statview::CDynviewView& v, int member)
{
    const auto& model = p.model.model;
    const ui::Size size = v.client_size();
    const appkit::DisplaySnapshot none;
    const appkit::StructureScene scene{model, v.view, size.cx, size.cy, none, v.presentation, {}, {1.0f, 1.0f, 1.0f},
                                       {}};
    const std::vector<float> xy = v.shown.xy.empty() ? appkit::pick_structure(scene, 0, 0).xy : v.shown.xy;
    const std::size_t i = std::size_t(model.member_nodes(1, member) - 1);
    const std::size_t j = std::size_t(model.member_nodes(2, member) - 1);
    if (2 * std::max(i, j) + 1 >= xy.size()) return {-1, -1};
    return {int(0.5f * (xy[2 * i] + xy[2 * j])), int(0.5f * (xy[2 * i + 1] + xy[2 * j + 1]))};
}

// The pinned column with the buckling modes of its linear buckling run.
inline const fs::path& buckling_results()
{
    static const testkit::TempDir kept(testkit::reachable_base(), "buckling");
    static const fs::path dir = example_results(kept, "buckling", 5, {"||mode_s||"});
    return dir;
}

// The portal with fibre columns pushed over (its members 1 to 4 fibre
// columns, 5 and 6 beams), with its fibre results.
inline const fs::path& pushover_fibre_results()
{
    static const testkit::TempDir kept(testkit::reachable_base(), "pushover-fibre");
    static const fs::path dir = example_results(kept, "pushover-fibre", 3, {"||disp_s||", "||stbm_s||"});
    return dir;
}

// The three-storey shear frame pushed statically, its members coded by
// storey, with its node and member results: 10, 20 and 30 kN on each of
// the six nodes of its floors 1, 2 and 3 at load factor 1.
inline const fs::path& frame3_static_results()
{
    static const testkit::TempDir kept(testkit::reachable_base(), "frame3-static");
    static const fs::path dir =
        example_results(kept, "frame3-static", 3, {"||nofc_s||", "||disp_s||", "||stsp_s||"});
    return dir;
}

// A copy of an example's results (the pushover's unless `from` says) in the
// running test's scratch folder, whose case control and hand-off files
// point at it, for a test that changes the case.
inline fs::path results_copy(const std::string& name, const fs::path& from = pushover_results(),
                             const char* control = "pushover.ctl")
{
    const fs::path d = testkit::scratch() / name;
    fs::create_directories(d);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    std::string text = testkit::read_file(d / control);
    const std::string a = from.string(), b = d.string();
    for (std::size_t at = text.find(a); at != std::string::npos; at = text.find(a, at + b.size())) text.replace(at, a.size(), b);
    testkit::write_file(d / control, text);
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (d / control).string().c_str());
    testkit::write_file(d / "vardosys.xxx", handoff);
    return d;
}

// Statview's program over an example's results, with its main frame.
struct ExampleProgram : testing::Test {
    void start(const fs::path& dir)
    {
        setenv("TMP", dir.string().c_str(), 1);
        program.startup = statview::load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0) << (program.startup.messages.empty() ? "" : program.startup.messages[0]);
        frame = std::make_unique<statview::CMainFrame>(program);
    }
    void TearDown() override
    {
        frame.reset();
        int status = 0;
        std::string message;
        statview::close_startup_case(program.startup, status, message);
    }

    statview::Program program;
    std::unique_ptr<statview::CMainFrame> frame;
};

// Statview's program over the pushover results.
struct PushoverProgram : ExampleProgram {
    void SetUp() override
    {
        const fs::path& dir = pushover_results();
        ASSERT_TRUE(fs::exists(dir / "disp_s.out")) << "the pushover run wrote no displacements";
        start(dir);
    }
};

// Statview's program over the shear frame's results.
struct Frame3StaticProgram : ExampleProgram {
    void SetUp() override
    {
        const fs::path& dir = frame3_static_results();
        ASSERT_TRUE(fs::exists(dir / "stsp_s.out")) << "the frame's run wrote no member results";
        start(dir);
    }
};

// Statview's program over the fibre portal's results.
struct PushoverFibreProgram : ExampleProgram {
    void SetUp() override
    {
        const fs::path& dir = pushover_fibre_results();
        ASSERT_TRUE(fs::exists(dir / "stbm_s.out")) << "the fibre pushover run wrote no section results";
        start(dir);
    }
};

// Statview's program over the buckling column's modes.
struct BucklingProgram : ExampleProgram {
    void SetUp() override
    {
        const fs::path& dir = buckling_results();
        ASSERT_TRUE(fs::exists(dir / "mode_s.out")) << "the buckling run wrote no modes";
        start(dir);
    }
};

// The pixels of a printed page darker than a light grey.
inline int dark_pixels(const ui::Bitmap& page)
{
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const ui::Colour c = page.pixel(x, y);
            dark += ui::red_of(c) + ui::green_of(c) + ui::blue_of(c) < 200;
        }
    return dark;
}

// The progress dialog of a load, let run to its end.
inline int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

// A mouse event for a view's on_mouse.
inline ui::MouseEvent mouse(ui::MouseEvent::Kind kind, int x, int y, unsigned keys = 0)
{
    ui::MouseEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.keys = keys;
    return e;
}

}  // namespace statview_test
