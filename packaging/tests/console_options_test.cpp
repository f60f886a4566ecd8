// The console programs answer --help and --version, and refuse any other
// argument with their usage, without touching a case: the case the hand-off
// file names stays as it was and no log is written. Each one's manual page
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

// Each program runs four times on one copy of its example; the folders are checked after the last
// run, so a file left by any of them shows.
TEST(ConsoleOptions, HelpVersionAndOtherArgumentsLeaveTheCaseAlone)
{
    struct Program {
        const char* name;
        const char* example;
        int analysis_type;
    };
    const Program programs[] = {{"Modesolve", "frame3", 6}, {"Stepsolve", "frame3", 7}, {"Statrun", "frame3-static", 1}};
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        // Two folders, so that a log written to the current one is not lost among the case's
        // files. The captured output goes to a third, made by run, and here stays empty.
        const fs::path here = testkit::scratch(), tmp = testkit::scratch();
        const fs::path example = fs::path(VARDO_SOURCE_DIR) / "examples" / p.example;
        // The programs get a copy, so even one that writes to its case leaves the source tree's
        // example as it was.
        for (const auto& e : fs::directory_iterator(example)) fs::copy_file(e.path(), tmp / e.path().filename());
        char head[16];
        // Right-aligned in eight columns: 6 becomes seven spaces and the digit.
        std::snprintf(head, sizeof head, "%8d", p.analysis_type);
        std::string ctl;
        // The last match wins and the iteration order is unspecified, so an example should hold a
        // single .ctl file.
        for (const auto& e : fs::directory_iterator(tmp))
            if (e.path().extension() == ".ctl") ctl = e.path().string();
        // Written before the snapshot is taken, so the comparison at the end covers the hand-off
        // file too.
        testkit::write_file(tmp / "vardosys.xxx", std::string(head) + "\n" + ctl + "\n");
        const std::map<std::string, std::string> before = folder_contents(tmp);
        const std::string exe = (fs::path(VARDO_BUILD_DIR) / "bin" / p.name).string();
        const std::string usage = std::string("Usage: ") + p.name + " [--help | --version]\n";
        struct Case {
            std::vector<std::string> args;
            int status;
            std::string out_starts, err_starts;
        };
        const Case cases[] = {
            {{"--help"}, 0, usage, ""},
            {{"--version"}, 0, std::string(p.name) + " " + VARDO_VERSION + "\n", ""},
            {{"--bogus"}, 2, "", std::string(p.name) + ": unknown option \"--bogus\"\n" + usage},
            {{"case.ctl"}, 2, "", std::string(p.name) + ": no argument is taken: \"case.ctl\"\n" + usage},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.args.front());
            std::vector<std::string> argv{exe};
            argv.insert(argv.end(), c.args.begin(), c.args.end());
            // TMP is set in the child process only; the test's own environment does not change.
            const auto r = run(argv, here, {{"TMP", tmp.string()}});
            EXPECT_EQ(r.status, c.status) << r.err;
            // substr clips at the end of the text, so output shorter than expected fails the
            // comparison instead of throwing.
            EXPECT_EQ(r.out.substr(0, c.out_starts.size()), c.out_starts);
            EXPECT_EQ(r.err.substr(0, c.err_starts.size()), c.err_starts);
            // An empty prefix matches any text, so the check above proves nothing for it; here it
            // means that the stream must be silent.
            if (c.out_starts.empty()) {
                EXPECT_EQ(r.out, "");
            }
            if (c.err_starts.empty()) {
                EXPECT_EQ(r.err, "");
            }
        }
        EXPECT_TRUE(fs::is_empty(here)) << "a log was written in the current folder";
        EXPECT_EQ(folder_contents(tmp), before) << "the case was touched";

        // The manual page: the synopsis of the usage and its sections.
        const fs::path page = fs::path(VARDO_BUILD_DIR) / "packaging" / "man" / (std::string(p.name) + ".1.gz");
        // With -c the text goes to standard output and the built page stays in place.
        const auto text = run({"gzip", "-dc", page.string()});
        // Without the text the searches below mean nothing, so a failure ends the whole test, the
        // remaining programs included.
        ASSERT_EQ(text.status, 0) << text.err;
        // These are matched against the page's roff source, not its rendered form, hence the
        // escaped hyphens.
        for (const std::string& want : {std::string(".TH ") + p.name + " 1", std::string(".SH NAME\n") + p.name + " \\- ",
                                        std::string(".SH SYNOPSIS\n") + p.name + " [\\-\\-help | \\-\\-version]\n",
                                        std::string(".SH OPTIONS"), std::string(".SH EXIT STATUS")})
            EXPECT_NE(text.out.find(want), std::string::npos) << want << "\n" << text.out;
    }
}

}  // namespace
