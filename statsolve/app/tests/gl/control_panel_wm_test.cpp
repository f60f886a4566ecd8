// Statsolve's Control Panel under a real window manager (openbox on the
// test's X display, xvfb-run): opened over the maximised frame by the
// program's own command, it stays above the frame when the user clicks the
// frame, as a tool window of that frame. Needs openbox, xdotool and xprop;
// without them the test is skipped.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statsolve/app/logic/commands.h"
#include "statsolve/app/tests/logic/pushover_case.h"
#include "statsolve/app/ui/program.h"
#include "statsolve/app/ui/resources.h"
#include "statsolve/app/ui/statsolve_view.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using namespace statsolve::app;

bool have(const char* tool)
{
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// The output of a command line.
std::string output_of(const std::string& command)
{
    std::string out;
    if (FILE* f = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, f)) out += buffer;
        pclose(f);
    }
    return out;
}

// The managed windows bottom to top, as the window manager stacks them.
std::vector<unsigned long> stacking()
{
    const std::string text = output_of("xprop -root _NET_CLIENT_LIST_STACKING");
    std::vector<unsigned long> ids;
    for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2))
        ids.push_back(std::stoul(text.substr(at), nullptr, 16));
    return ids;
}

// Runs the test's events until `done` holds; whether it held within `ms`
// milliseconds. What the window manager does is asked of it by a new process
// every tenth of a second: on a machine busy with other builds and tests,
// openbox can take seconds to start managing the windows it was handed.
bool window_manager_until(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

int place_of(const std::vector<unsigned long>& ids, unsigned long id)
{
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (ids[k] == id) return int(k);
    return -1;
}

// A window manager of the test's own, ended by its process id.
struct WindowManager {
    pid_t pid = 0;
    bool start()
    {
        char name[] = "openbox";
        char* argv[] = {name, nullptr};
        if (posix_spawnp(&pid, "openbox", nullptr, nullptr, argv, environ) != 0) return false;
        return window_manager_until(
            [] { return output_of("xprop -root _NET_SUPPORTING_WM_CHECK").find("0x") != std::string::npos; });
    }
    ~WindowManager()
    {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
};

TEST(StatsolveControlPanel, StaysAboveTheMaximisedFrameWhenTheFrameIsClicked)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (run under xvfb-run)";
    for (const char* tool : {"openbox", "xdotool", "xprop"})
        if (!have(tool)) GTEST_SKIP() << tool << " is not installed";
    if (output_of("xprop -root _NET_SUPPORTING_WM_CHECK").find("0x") != std::string::npos)
        GTEST_SKIP() << "a window manager runs on this display already";
    WindowManager wm;
    ASSERT_TRUE(wm.start()) << "openbox did not start";

    const fs::path dir = testkit::scratch();
    test::write_handoff(dir, test::pushover_case(dir));
    setenv("TMP", dir.string().c_str(), 1);
    {
        Program program;
        program.load();
        ASSERT_TRUE(program.startup.messages.empty());
        ui::MainFrame frame(frame_spec());
        program.frame = &frame;
        program.start();
        frame.set_view_factory([&program] { return new StatsolveView(program); });
        auto* view = static_cast<StatsolveView*>(frame.add_child(new StatsolveView(program), " New Window"));
        frame.showMaximized();
        const unsigned long frame_id = (unsigned long)frame.winId();
        // A window manager still starting may pass over a window mapped in
        // that moment: the frame is mapped once more before it counts as
        // not managed.
        const auto managed = [&] { return place_of(stacking(), frame_id) >= 0; };
        if (!window_manager_until(managed, 15000)) {
            frame.hide();
            ui_test::pump_for(200);
            frame.showMaximized();
        }
        ASSERT_TRUE(window_manager_until(managed, 30000)) << "openbox did not manage the frame";

        view->commands().run(ID_CONTROL_PANEL);
        ASSERT_NE(program.panel, nullptr);
        QWidget* panel = program.panel.get();
        const unsigned long panel_id = (unsigned long)panel->winId();
        ASSERT_TRUE(window_manager_until([&] { return place_of(stacking(), panel_id) >= 0; }));
        EXPECT_GT(place_of(stacking(), panel_id), place_of(stacking(), frame_id));

        // A click on the frame, well away from the panel: the frame takes
        // the focus, the panel stays above it.
        const QRect p = panel->frameGeometry(), f = frame.frameGeometry();
        const int x = p.right() + 40 < f.right() ? p.right() + 40 : p.left() - 40;
        const int y = f.bottom() - 60;
        ASSERT_EQ(std::system(("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1")
                                  .c_str()),
                  0);
        ui_test::pump_for(500);
        const std::vector<unsigned long> after = stacking();
        ASSERT_GE(place_of(after, frame_id), 0);
        EXPECT_GT(place_of(after, panel_id), place_of(after, frame_id)) << output_of("xprop -root _NET_CLIENT_LIST_STACKING");
        EXPECT_TRUE(panel->isVisible());
        program.panel.reset();
    }
    (void)recio::try_close(76);
    unsetenv("TMP");
}

}  // namespace
