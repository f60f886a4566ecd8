// vardo-open, the desktop's opener of a case: it writes the hand-off file
// naming the case (TMP, else TEMP, else the case's folder, and then TMP
// set to that folder) and starts the Casehub beside it in the case's
// folder, without arguments. A stand-in Casehub records where it started
// and what it found.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "casehub/handoff.h"
#include "packaging/tests/command.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;
using packaging::test::run;
using Env = std::vector<std::pair<std::string, std::optional<std::string>>>;

// vardo-open copied into a folder of its own with the stand-in beside it,
// and a case folder holding a case control file.
struct OpenerTest : testing::Test {
    fs::path bin, open, seen, cases, ctl;
    void SetUp() override
    {
        bin = testkit::scratch();
        open = bin / "vardo-open";
        seen = bin / "seen.txt";
        fs::copy_file(VARDO_OPEN, open);
        testkit::write_file(bin / "Casehub", "#!/bin/sh\n{ pwd; echo \"TMP=${TMP-unset}\"; echo \"args=$#\"; } > '" +
                                                 seen.string() + "'\n");
        fs::permissions(bin / "Casehub", fs::perms::owner_all);
        cases = testkit::scratch();
        fs::create_directory(cases / "frame3");
        ctl = cases / "frame3" / "frame3.ctl";
        testkit::write_file(ctl, "       0\n");
    }
    // What the stand-in recorded: its folder, its TMP, its argument count.
    std::vector<std::string> recorded() const { return testkit::lines_of(testkit::read_file(seen)); }
};

// The hand-off file's two records: the analysis type and the case path.
std::pair<int, std::string> handed(const fs::path& file)
{
    int type = -1;
    std::string path;
    EXPECT_TRUE(casehub::read_handoff_file(file.string(), type, path).ok()) << file;
    return {type, std::string(text::rtrim(path))};
}

TEST_F(OpenerTest, TheCaseIsHandedOverAndCasehubStartsInItsFolder)
{
    const fs::path tmp = testkit::scratch(), temp = testkit::scratch();
    const std::string folder = ctl.parent_path().string();
    struct Case {
        const char* what;
        std::optional<std::string> tmp, temp;
        fs::path handoff;        // where the hand-off file goes
        std::string seen_tmp;    // the TMP Casehub starts with
    };
    const Case cases_[] = {
        {"TMP", tmp.string(), temp.string(), tmp / "vardosys.xxx", "TMP=" + tmp.string()},
        {"TEMP", std::nullopt, temp.string(), temp / "vardosys.xxx", "TMP=unset"},
        {"neither", std::nullopt, std::nullopt, ctl.parent_path() / "vardosys.xxx", "TMP=" + folder},
    };
    for (const Case& c : cases_) {
        SCOPED_TRACE(c.what);
        fs::remove(seen);
        const auto r = run({open.string(), ctl.string()}, {}, Env{{"TMP", c.tmp}, {"TEMP", c.temp}});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(handed(c.handoff), std::make_pair(1, ctl.string()));
        EXPECT_EQ(recorded(), (std::vector<std::string>{folder, c.seen_tmp, "args=0"}));
        fs::remove(c.handoff);
    }
}

// A case named relatively goes into the hand-off file as a full path.
TEST_F(OpenerTest, ARelativeCaseIsHandedOverByItsFullPath)
{
    const auto r = run({open.string(), "frame3/frame3.ctl"}, cases, Env{{"TMP", std::nullopt}, {"TEMP", std::nullopt}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(handed(ctl.parent_path() / "vardosys.xxx"), std::make_pair(1, ctl.string()));
}

// Without a case Casehub starts as it is; nothing is handed over.
TEST_F(OpenerTest, WithoutACaseCasehubStartsOnWhatItFinds)
{
    const fs::path tmp = testkit::scratch();
    const auto r = run({open.string()}, cases, Env{{"TMP", tmp.string()}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(tmp / "vardosys.xxx"));
    EXPECT_EQ(recorded(), (std::vector<std::string>{cases.string(), "TMP=" + tmp.string(), "args=0"}));
}

// A case that cannot be handed over starts nothing and overwrites no
// hand-off file: the reason goes to standard error.
TEST_F(OpenerTest, ACaseThatCannotBeHandedOverStartsNothing)
{
    // A path longer than the hand-off file's 550-byte field.
    fs::path deep = cases;
    while (deep.string().size() <= 560) deep /= std::string(100, 'd');
    fs::create_directories(deep);
    testkit::write_file(deep / "long.ctl", "       0\n");

    const fs::path tmp = testkit::scratch();
    struct Case {
        const char* what;
        std::vector<std::string> argv;
        const char* said;
    };
    const Case cases_[] = {
        {"missing", {open.string(), (cases / "none.ctl").string()}, "none.ctl: no such case control file"},
        {"a folder", {open.string(), cases.string()}, "no such case control file"},
        {"too long", {open.string(), (deep / "long.ctl").string()}, "longer than 550 bytes"},
        {"two cases", {open.string(), ctl.string(), ctl.string()}, "usage: vardo-open [CASE.ctl]"},
    };
    testkit::write_file(tmp / "vardosys.xxx", "old");
    for (const Case& c : cases_) {
        SCOPED_TRACE(c.what);
        const auto r = run(c.argv, {}, Env{{"TMP", tmp.string()}});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(seen));
        EXPECT_EQ(testkit::read_file(tmp / "vardosys.xxx"), "old");
    }
}

// Without Casehub beside it or on PATH, it says so and hands nothing over.
TEST_F(OpenerTest, WithoutCasehubItSaysSo)
{
    fs::remove(bin / "Casehub");
    const fs::path empty = testkit::scratch(), tmp = testkit::scratch();
    const auto r = run({open.string(), ctl.string()}, {}, Env{{"TMP", tmp.string()}, {"PATH", empty.string()}});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Casehub is neither beside vardo-open nor on PATH"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(tmp / "vardosys.xxx"));
}

}  // namespace
