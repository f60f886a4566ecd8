// Reportgen as a user closes it while it starts: the built program on a
// copy of the example frame, which holds no results yet, on a virtual X
// server of the test's own with a real window manager (openbox). Its
// start-up says what it cannot read in boxes that carry the program's
// title; the close box of the first one (wmctrl -c, as a click on × sends
// it) ends the program, without its frame ever coming up. Answered with
// OK, the boxes lead to the frame as before.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "platform/testkit/desktop.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using testkit::environment;

struct Desktop : testkit::Desktop {
    // Reportgen started on a copy of examples/frame3, in Japanese.
    bool start()
    {
        const fs::path dir = testkit::scratch(), runtime = testkit::scratch();
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
            fs::copy_file(e.path(), dir / e.path().filename());
        testkit::write_file(dir / "vardosys.xxx", "       1\n" + (dir / "frame3.ctl").string() + "\n");
        fs::permissions(runtime, fs::perms::owner_all);
        program = testkit::spawn({std::string(VARDO_BIN_DIR) + "/Reportgen"},
                                 environment({display, "TMP=" + dir.string(), "TEMP=" + dir.string(),
                                              "XDG_RUNTIME_DIR=" + runtime.string(), "LC_ALL=ja_JP.UTF-8"}),
                                 -1, -1, true);
        return program > 0;
    }
    bool frame_shown() const { return windows().find("VARDO Ver.4.10 - Reporter") != std::string::npos; }
    const std::string box = testkit::u8s(u8"VARDO Ver.4.10 - レポーター");
};

TEST_F(Desktop, TheCloseBoxOfAStartUpBoxEndsTheProgram)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(until([this] { return window(box); })) << windows();
    wmctrl({"-c", box});
    int status = -1;
    bool ended = false;
    // Until it ends, its frame never stands.
    for (int k = 0; k < 150 && !ended; ++k) {
        ended = testkit::ended_within(program, 100, status);
        EXPECT_FALSE(frame_shown()) << windows();
    }
    ASSERT_TRUE(ended) << "still running; windows:\n" << windows();
    program = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(Desktop, AnsweredStartUpBoxesLeadToTheFrame)
{
    ASSERT_TRUE(start());
    // The boxes one after another, each answered with its OK.
    ASSERT_TRUE(until([this] {
        if (window(box)) {
            wmctrl({"-a", box});
            keys({"Return"});
        }
        return frame_shown();
    }, 30000)) << windows();
}

}  // namespace
