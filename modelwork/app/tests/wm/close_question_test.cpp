// Modelwork as a user closes it: the built program on a copy of an example,
// on a virtual X server of the test's own with a real window manager
// (openbox), the close box's request sent through the window manager
// (wmctrl -c, as a click on × sends it) and the keys typed through the X
// server (xdotool). Closed at once, the program ends without a question;
// after an edit the files do not hold, it asks first, and its Cancel keeps
// it open.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "modelwork/app/tests/example_case.h"
#include "platform/testkit/desktop.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using testkit::ended_within;
using testkit::environment;
using testkit::pause_ms;
using testkit::spawn;

// The desktop of testkit with Modelwork on it.
struct Desktop : testkit::Desktop {
    // Modelwork started on a copy of `example`, in Japanese, through the
    // hand-off file in the case's folder; true once its frame stands and
    // its start-up has run (the version box opens and closes, which needs
    // the start's own messages handled first).
    bool start(const std::string& example)
    {
        case_dir = testkit::scratch();
        mw::app::test::example_case(case_dir, example);
        // The window layer's runtime folder, private to its owner, is the test's too.
        const fs::path runtime = testkit::scratch();
        fs::permissions(runtime, fs::perms::owner_all);
        program = spawn({std::string(VARDO_BIN_DIR) + "/Modelwork"},
                        environment({display, "TMP=" + case_dir.string(), "TEMP=" + case_dir.string(),
                                     "XDG_RUNTIME_DIR=" + runtime.string(), "LC_ALL=ja_JP.UTF-8"}));
        if (program <= 0) return false;
        if (!until([this] { return windows().find("VARDO Modelwork") != std::string::npos; })) return false;
        wmctrl({"-a", "VARDO Modelwork"});
        pause_ms(1000);
        keys({"alt+h", "Return"});
        if (!until([this] { return window(testkit::u8s(u8"ﾊﾞｰｼﾞｮﾝ情報")); })) return false;
        keys({"Return"});
        return until([this] { return !window(testkit::u8s(u8"ﾊﾞｰｼﾞｮﾝ情報")); });
    }
    // The close box of the main frame, through the window manager.
    void close_frame() const { wmctrl({"-c", "VARDO Modelwork"}); }

    fs::path case_dir;
};

// Opened and closed, the program ends at once: nothing was edited.
TEST_F(Desktop, ClosedAtOnceTheProgramEndsWithoutAQuestion)
{
    for (const char* example : {"frame3", "pushover", "frame3-story"}) {
        SCOPED_TRACE(example);
        ASSERT_TRUE(start(example)) << windows();
        close_frame();
        int status = -1;
        const bool ended = ended_within(program, 15000, status);
        EXPECT_TRUE(ended) << "still open; windows:\n" << windows();
        if (!ended) return;
        program = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

// An edit the files do not hold: the structure file's title, typed in its
// dialog. The close box asks ("VARDO", the question's caption); Cancel, the
// default, keeps the program and its model; asked again, "保存しない"
// (Don't save) ends it without writing.
TEST_F(Desktop, AfterAnEditTheCloseBoxAsksFirst)
{
    ASSERT_TRUE(start("frame3")) << windows();
    keys({"alt+s", "Return"});
    ASSERT_TRUE(until([this] { return window(testkit::u8s(u8"構造ファイルのタイトル")); })) << windows();
    keys({"space", "Tab"});   // "変更" opens the lines; the first line
    type("edited title");
    keys({"Return"});
    ASSERT_TRUE(until([this] { return !window(testkit::u8s(u8"構造ファイルのタイトル")); })) << windows();

    close_frame();
    ASSERT_TRUE(until([this] { return window("VARDO"); })) << "no question; windows:\n" << windows();
    keys({"Return"});
    ASSERT_TRUE(until([this] { return !window("VARDO"); })) << windows();
    int status = -1;
    EXPECT_FALSE(ended_within(program, 2000, status)) << "ended on Cancel";
    EXPECT_NE(windows().find("VARDO Modelwork"), std::string::npos) << windows();

    close_frame();
    ASSERT_TRUE(until([this] { return window("VARDO"); })) << windows();
    keys({"alt+n"});   // "保存しない(&N)"
    ASSERT_TRUE(ended_within(program, 15000, status)) << windows();
    program = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Nothing was written: the structure file keeps its own title.
    EXPECT_EQ(testkit::read_file(case_dir / "struct.dat").find("edited title"), std::string::npos);
}

}  // namespace
