// Dynsolve's windows under a real window manager (openbox) on a laptop's
// 1366 x 768 screen: the control panel opens on the screen with its title
// bar below the frame's menu and tool bars, and stays in front of the frame
// when the frame is clicked. The test program runs on a virtual X server of
// its own (the test's command starts it); the window manager is started
// here and ended by its process id.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>

#include "dynsolve/app/logic/commands.h"
#include "dynsolve/app/tests/example_case.h"
#include "dynsolve/app/ui/dynsolve_view.h"
#include "dynsolve/app/ui/program.h"
#include "dynsolve/app/ui/resources.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

extern char** environ;

namespace {

using namespace dyn::app;

// What a command prints on its standard output ("" when it cannot run).
std::string output_of(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// The client windows bottom to top, as the window manager stacks them.
std::vector<unsigned long> stacking()
{
    const std::string line = output_of("xprop -root _NET_CLIENT_LIST_STACKING");
    std::vector<unsigned long> ids;
    const std::size_t hash = line.find('#');
    if (hash == std::string::npos) return ids;
    std::istringstream in(line.substr(hash + 1));
    std::string word;
    while (in >> word) ids.push_back(std::stoul(word, nullptr, 16));
    return ids;
}

struct WindowManager : testing::Test {
    void SetUp() override
    {
        for (const char* tool : {"openbox", "xprop", "xdotool"})
            ASSERT_FALSE(output_of(std::string("command -v ") + tool).empty()) << tool << " is needed (scripts/setup)";
        char arg0[] = "openbox", arg1[] = "--sm-disable";
        char* argv[] = {arg0, arg1, nullptr};
        ASSERT_EQ(posix_spawnp(&wm, "openbox", nullptr, nullptr, argv, environ), 0);
        ASSERT_TRUE(ui_test::pump_until(
            [] { return output_of("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos; },
            20000))
            << "openbox did not come up";
        const auto dir = testkit::scratch();
        dyn::app::test::example_case(dir, 7);
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0) << program.startup.message;
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program.frame = frame.get();
        program.start();
        frame->set_view_factory([this] { return new DynsolveView(program); });
    }
    void TearDown() override
    {
        program.panel.reset();
        frame.reset();
        (void)recio::try_close(76);
        if (wm > 0) {
            kill(wm, SIGTERM);
            waitpid(wm, nullptr, 0);
        }
    }
    pid_t wm = 0;
    Program program;
    std::unique_ptr<ui::MainFrame> frame;
};

TEST_F(WindowManager, ControlPanelOpensOnTheScreenAndStaysInFrontOfItsFrame)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(screen.size(), QSize(1366, 768));
    frame->move(120, 60);
    frame->show();
    auto* view = static_cast<DynsolveView*>(frame->add_child(new DynsolveView(program), " New Window"));
    view->structure().open();
    // A window manager on a busy machine may take its time to frame a
    // window, and may pass over a window mapped while it is busy: a window
    // is mapped once more before it counts as not framed.
    const auto framed_once_remapped = [](QWidget* w) {
        const auto framed = [w] { return w->isVisible() && w->frameGeometry() != w->geometry(); };
        if (ui_test::pump_until(framed, 15000)) return true;
        w->hide();
        ui_test::pump_for(200);
        w->show();
        return ui_test::pump_until(framed, 30000);
    };
    ASSERT_TRUE(framed_once_remapped(frame.get())) << "the frame was not decorated";

    view->commands().run(ID_CONTROL_PANEL);
    ControlPanel* panel = program.panel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(framed_once_remapped(panel)) << "the panel was not decorated";
    ui_test::pump_for(200);
    const QRect outer = panel->frameGeometry();
    auto* area = frame->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    const int client_top = area->mapToGlobal(QPoint(0, 0)).y();
    EXPECT_TRUE(screen.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    EXPECT_GE(outer.top(), client_top) << "the title bar covers the frame's menu or tool bar";

    // A click on the frame's client area, beside the panel.
    const QPoint click = area->mapToGlobal(QPoint(10, area->height() - 10));
    output_of("xdotool mousemove " + std::to_string(click.x()) + " " + std::to_string(click.y()) + " click 1");
    ui_test::pump_for(500);
    const std::vector<unsigned long> order = stacking();
    const auto at = [&order](unsigned long id) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == id) return int(i);
        return -1;
    };
    const int f = at(frame->winId()), p = at(panel->winId());
    ASSERT_GE(f, 0);
    ASSERT_GE(p, 0);
    EXPECT_GT(p, f) << "the panel dropped behind its frame";
    EXPECT_TRUE(panel->isVisible());
}

}  // namespace
