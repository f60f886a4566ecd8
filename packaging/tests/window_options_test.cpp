// The windowed programs answer --help and --version without a display, as
// the console programs do, and leave the case alone: no window layer is
// started (without a display Qt would abort), the hand-off file's case is
// untouched and nothing is written where they run. Each one's manual page
// is its --help laid out in sections.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "packaging/tests/command.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using packaging::test::run;
using packaging::test::folder_contents;

// The program with `args`, in `here`, with no display of any kind to start
// a platform on.
auto run_without_display(const std::string& exe, const std::vector<std::string>& args, const fs::path& here,
                         const fs::path& tmp)
{
    std::vector<std::string> argv{exe};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv, here,
               {{"TMP", tmp.string()},
                {"DISPLAY", std::nullopt},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"QT_QPA_PLATFORM", std::nullopt}});
}

TEST(WindowOptions, HelpAndVersionAnswerWithoutADisplay)
{
    const std::vector<std::string> programs = packaging::test::split(VARDO_WINDOW_PROGRAMS);
    ASSERT_EQ(programs.size(), 13u);   // the suite's windowed programs, Casehub to Sinegen
    for (const std::string& name : programs) {
        SCOPED_TRACE(name);
        const fs::path here = testkit::scratch(), tmp = testkit::scratch();
        const fs::path example = fs::path(VARDO_SOURCE_DIR) / "examples" / "frame3";
        for (const auto& e : fs::directory_iterator(example)) fs::copy_file(e.path(), tmp / e.path().filename());
        testkit::write_file(tmp / "vardosys.xxx", "       1\n" + (tmp / "frame3.ctl").string() + "\n");
        const std::map<std::string, std::string> before = folder_contents(tmp);
        const std::string exe = (fs::path(VARDO_BUILD_DIR) / "bin" / name).string();
        const std::string usage = "Usage: " + name + " [--help | --version]\n\n";
        struct Case {
            std::vector<std::string> args;
            std::string out_starts;
            bool whole;   // the output is exactly out_starts
        };
        const Case cases[] = {
            {{"--help"}, usage, false},
            {{"-h"}, usage, false},
            {{"--version"}, name + " " + VARDO_VERSION + "\n", true},
            // Qt's own options stand beside it: the answer comes all the same.
            {{"-display", ":99", "--version"}, name + " " + VARDO_VERSION + "\n", true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.args.back());
            const auto r = run_without_display(exe, c.args, here, tmp);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err, "");
            if (c.whole) {
                EXPECT_EQ(r.out, c.out_starts);
            } else {
                EXPECT_EQ(r.out.substr(0, c.out_starts.size()), c.out_starts);
                for (const char* part : {"\nOptions:\n  --help ", "\n  --version ", "\nExit status: "})
                    EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
            }
        }
        EXPECT_TRUE(fs::is_empty(here)) << "a file was written in the current folder";
        EXPECT_EQ(folder_contents(tmp), before) << "the case was touched";

        // The manual page: the synopsis of the usage and its sections.
        const fs::path page = fs::path(VARDO_BUILD_DIR) / "packaging" / "man" / (name + ".1.gz");
        const auto text = run({"gzip", "-dc", page.string()});
        ASSERT_EQ(text.status, 0) << text.err;
        for (const std::string& want : {".TH " + name + " 1", ".SH NAME\n" + name + " \\- the ",
                                        ".SH SYNOPSIS\n" + name + " [\\-\\-help | \\-\\-version]\n",
                                        std::string(".SH OPTIONS"), std::string(".SH EXIT STATUS")})
            EXPECT_NE(text.out.find(want), std::string::npos) << want << "\n" << text.out;
    }
}

// An option neither the program's nor Qt's is answered without a display
// as the console programs answer it: its name and the usage on standard
// error, status 2, nothing written; Qt's own options before it are passed
// over with their values.
TEST(WindowOptions, AnUnknownOptionIsAnsweredWithoutADisplay)
{
    const std::vector<std::string> programs = packaging::test::split(VARDO_WINDOW_PROGRAMS);
    ASSERT_EQ(programs.size(), 13u);
    struct Case { std::vector<std::string> args; std::string named; };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"-x"}, "-x"},
        {{"-display", ":99", "-platform=xcb", "--reverse", "--no-such"}, "--no-such"},
    };
    for (const std::string& name : programs) {
        SCOPED_TRACE(name);
        const fs::path here = testkit::scratch(), tmp = testkit::scratch();
        const std::string exe = (fs::path(VARDO_BUILD_DIR) / "bin" / name).string();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.named);
            const auto r = run_without_display(exe, c.args, here, tmp);
            EXPECT_EQ(r.status, 2) << r.err;
            EXPECT_EQ(r.out, "");
            const std::string head = name + ": unknown option \"" + c.named + "\"\nUsage: " + name + " [--help | --version]\n";
            EXPECT_EQ(r.err.substr(0, head.size()), head) << r.err;
        }
        EXPECT_TRUE(fs::is_empty(here)) << "a file was written in the current folder";
        EXPECT_TRUE(fs::is_empty(tmp)) << "a file was written in TMP";
    }
}

}  // namespace
