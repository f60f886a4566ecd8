// vardo-open, the desktop's opener of a case: it writes the hand-off file
// naming the case (TMP, else TEMP, else the user's temporary folder, and
// then TMP set to that folder) and starts the Casehub beside it in the
// case's folder, without arguments. A stand-in Casehub records where it
// started and what it found.
#include <gtest/gtest.h>

#include <cstdio>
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
    const fs::path tmpdir = testkit::scratch(), runtime = testkit::scratch();
    struct Case {
        const char* what;
        std::optional<std::string> tmp, temp, tmpdir, runtime;
        fs::path handoff;        // where the hand-off file goes
        std::string seen_tmp;    // the TMP Casehub starts with
    };
    // Without TMP and TEMP the hand-off file goes to the user's temporary
    // folder, never into the case's folder.
    const Case cases_[] = {
        {"TMP", tmp.string(), temp.string(), tmpdir.string(), {}, tmp / "vardosys.xxx", "TMP=" + tmp.string()},
        {"TEMP", std::nullopt, temp.string(), tmpdir.string(), {}, temp / "vardosys.xxx", "TMP=unset"},
        {"neither: TMPDIR", std::nullopt, std::nullopt, tmpdir.string(), runtime.string(), tmpdir / "vardosys.xxx",
         "TMP=" + tmpdir.string()},
        {"neither: the session's folder", std::nullopt, std::nullopt, std::nullopt, runtime.string(),
         runtime / "vardosys.xxx", "TMP=" + runtime.string()},
    };
    for (const Case& c : cases_) {
        SCOPED_TRACE(c.what);
        fs::remove(seen);
        const auto r = run({open.string(), ctl.string()}, {},
                           Env{{"TMP", c.tmp}, {"TEMP", c.temp}, {"TMPDIR", c.tmpdir}, {"XDG_RUNTIME_DIR", c.runtime}});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(handed(c.handoff), std::make_pair(1, ctl.string()));
        EXPECT_EQ(recorded(), (std::vector<std::string>{folder, c.seen_tmp, "args=0"}));
        EXPECT_FALSE(fs::exists(ctl.parent_path() / "vardosys.xxx"));
        fs::remove(c.handoff);
    }
}

// A folder that refuses the hand-off file, as a TMP shared with another
// user whose hand-off file lies there or a runtime folder left over from
// another user's session, is passed over for the next one, which TMP then
// names; the other user's file stays as it was. (Stopping there, the
// reason went to standard error alone, and a start from the desktop's
// menu showed nothing at all.)
TEST_F(OpenerTest, AFolderThatRefusesTheHandOffFileIsPassedOver)
{
    const fs::path shared = testkit::scratch(), closed = testkit::scratch(), own = testkit::scratch();
    testkit::write_file(shared / "vardosys.xxx", "another user's\n");
    fs::permissions(shared / "vardosys.xxx", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                 fs::perms::others_read);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(closed, fs::perms::owner_all);
    for (const fs::path& p : {bin, own, cases, ctl.parent_path(), testkit::temporary_base()})
        fs::permissions(p, fs::perms::all, fs::perm_options::add);
    fs::permissions(ctl, fs::perms::all, fs::perm_options::add);
    fs::permissions(bin / "Casehub", fs::perms::all, fs::perm_options::add);
    struct Case {
        const char* what;
        std::optional<std::string> tmp, tmpdir, runtime;
        std::string refused;   // the folder passed over
    };
    const Case cases_[] = {
        {"TMP holds another user's hand-off file", shared.string(), own.string(), std::nullopt, shared.string()},
        {"TMPDIR is another user's", std::nullopt, closed.string(), own.string(), closed.string()},
    };
    for (const Case& c : cases_) {
        SCOPED_TRACE(c.what);
        fs::remove(seen);
        fs::remove(own / "vardosys.xxx");
        const int status = testkit::as_ordinary_user([&] {
            const auto r = run({open.string(), ctl.string()}, {},
                               Env{{"TMP", c.tmp}, {"TEMP", std::nullopt}, {"TMPDIR", c.tmpdir},
                                   {"XDG_RUNTIME_DIR", c.runtime}});
            const bool said = r.out.find(c.refused) != std::string::npos &&
                              r.out.find("the hand-off file is in " + own.string() + " instead") != std::string::npos;
            if (r.status != 0 || !said) {
                std::fprintf(stderr, "%d\n%s%s", r.status, r.out.c_str(), r.err.c_str());
                return 1;
            }
            return 0;
        });
        if (status == 77) GTEST_SKIP() << "the test cannot leave the superuser";
        ASSERT_EQ(status, 0);
        EXPECT_EQ(handed(own / "vardosys.xxx"), std::make_pair(1, ctl.string()));
        EXPECT_EQ(recorded(), (std::vector<std::string>{ctl.parent_path().string(), "TMP=" + own.string(), "args=0"}));
        EXPECT_EQ(testkit::read_file(shared / "vardosys.xxx"), "another user's\n");
        EXPECT_FALSE(fs::exists(closed / "vardosys.xxx"));
    }
}

// A case named relatively goes into the hand-off file as a full path.
TEST_F(OpenerTest, ARelativeCaseIsHandedOverByItsFullPath)
{
    const fs::path tmpdir = testkit::scratch();
    const auto r = run({open.string(), "frame3/frame3.ctl"}, cases,
                       Env{{"TMP", std::nullopt}, {"TEMP", std::nullopt}, {"TMPDIR", tmpdir.string()}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(handed(tmpdir / "vardosys.xxx"), std::make_pair(1, ctl.string()));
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
        int status;   // 1 a case that cannot be handed over, 2 arguments it does not take
    };
    const Case cases_[] = {
        {"missing", {open.string(), (cases / "none.ctl").string()}, "none.ctl: no such case control file", 1},
        {"a folder", {open.string(), cases.string()}, "no such case control file", 1},
        {"too long", {open.string(), (deep / "long.ctl").string()}, "longer than 550 bytes", 1},
        {"two cases", {open.string(), ctl.string(), ctl.string()}, "Usage: vardo-open [--example NAME | CASE.ctl]", 2},
        {"an unknown option", {open.string(), "--case"}, "unknown option \"--case\"", 2},
        {"no such example", {open.string(), "--example", "tower"}, "no example \"tower\"", 1},
    };
    testkit::write_file(tmp / "vardosys.xxx", "old");
    for (const Case& c : cases_) {
        SCOPED_TRACE(c.what);
        const auto r = run(c.argv, {}, Env{{"TMP", tmp.string()}});
        EXPECT_EQ(r.status, c.status);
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

// --help and --version answer on standard output and start nothing.
TEST_F(OpenerTest, HelpAndVersionStartNothing)
{
    const auto help = run({open.string(), "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: vardo-open [--example NAME | CASE.ctl]\n", 0), 0u) << help.out;
    const auto version = run({open.string(), "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("vardo-open ", 0), 0u) << version.out;
    EXPECT_FALSE(fs::exists(seen));
}

// A case that cannot be written where it lies, as an installed example
// cannot by an ordinary user, is copied into the user's VARDO folder and the
// copy opened, with or without TMP; the copy is opened again as it stands
// later on, and a folder of that name that holds another case is left
// alone. --example finds the examples installed beside the program.
TEST_F(OpenerTest, AReadOnlyCaseIsCopiedForTheUserAndTheCopyOpened)
{
    // The installed tree: bin/ with the opener and share/vardo/examples.
    const fs::path prefix = testkit::scratch();
    fs::create_directories(prefix / "bin");
    for (const char* name : {"vardo-open", "Casehub"}) fs::copy_file(bin / name, prefix / "bin" / name);
    const fs::path example = prefix / "share" / "vardo" / "examples" / "frame3";
    fs::create_directories(example);
    testkit::write_file(example / "frame3.ctl", "       0\n");
    testkit::write_file(example / "struct.dat", "structure\n");
    const fs::path home = testkit::scratch(), seen_here = home / "seen.txt", tmpdir = testkit::scratch();
    // The stand-in Casehub of this tree records what it found, TMP and the
    // note of the copy among it.
    testkit::write_file(prefix / "bin" / "Casehub",
                        "#!/bin/sh\n{ pwd; echo \"TMP=${TMP-unset}\"; echo \"from=${VARDO_CASE_COPIED_FROM-}\"; } > '" +
                            seen_here.string() + "'\n");
    for (const fs::path& p : {prefix, home, tmpdir, testkit::temporary_base()})
        fs::permissions(p, fs::perms::all, fs::perm_options::add);
    for (const auto& e : fs::recursive_directory_iterator(prefix))
        fs::permissions(e.path(), fs::perms::others_read | fs::perms::others_exec | fs::perms::group_read,
                        fs::perm_options::add);
    fs::permissions(prefix / "bin" / "Casehub", fs::perms::all, fs::perm_options::add);

    const fs::path copy = home / "VARDO" / "frame3";
    struct Case {
        const char* what;
        std::vector<std::string> argv;
        std::optional<std::string> tmp;
        const char* said;        // on standard output
        const char* structure;   // the copy's structure file as it is opened
    };
    const Case cases_[] = {
        {"the example by its path, no TMP", {(prefix / "bin" / "vardo-open").string(), (example / "frame3.ctl").string()},
         std::nullopt, "copied to", "structure\n"},
        {"by its name, with TMP, the copy again", {(prefix / "bin" / "vardo-open").string(), "--example", "frame3"},
         home.string(), "opening the copy made before in", "changed\n"},
    };
    for (const Case& c : cases_) {
        SCOPED_TRACE(c.what);
        fs::remove(seen_here);
        const int status = testkit::as_ordinary_user([&] {
            const auto r = run(c.argv, {}, Env{{"TMP", c.tmp}, {"TEMP", std::nullopt}, {"HOME", home.string()},
                                                {"TMPDIR", tmpdir.string()}});
            if (r.status != 0 || r.out.find(c.said) == std::string::npos) {
                std::fprintf(stderr, "%d\n%s%s", r.status, r.out.c_str(), r.err.c_str());
                return 1;
            }
            return 0;
        });
        if (status == 77) GTEST_SKIP() << "the test cannot leave the superuser";
        ASSERT_EQ(status, 0);
        const std::string folder = copy.string();
        EXPECT_EQ(testkit::lines_of(testkit::read_file(seen_here)),
                  (std::vector<std::string>{folder, "TMP=" + (c.tmp ? *c.tmp : tmpdir.string()),
                                            "from=" + (example / "frame3.ctl").string()}));
        EXPECT_EQ(handed((c.tmp ? fs::path(*c.tmp) : tmpdir) / "vardosys.xxx"),
                  std::make_pair(1, (copy / "frame3.ctl").string()));
        EXPECT_EQ(testkit::read_file(copy / "struct.dat"), c.structure);
        testkit::write_file(copy / "struct.dat", "changed\n");   // the user's work, kept by the next opening
    }
    EXPECT_EQ(testkit::read_file(copy / "struct.dat"), "changed\n");
    EXPECT_EQ(testkit::read_file(example / "struct.dat"), "structure\n");

    // A VARDO/frame3 that is not a copy of the case: the copy takes the next name.
    fs::remove_all(copy);
    fs::create_directories(copy);
    testkit::write_file(copy / "notes.txt", "mine\n");
    fs::permissions(copy, fs::perms::all, fs::perm_options::add);
    const int status = testkit::as_ordinary_user([&] {
        const auto r = run({(prefix / "bin" / "vardo-open").string(), "--example", "frame3"}, {},
                           Env{{"TMP", home.string()}, {"HOME", home.string()}});
        return r.status;
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(home / "VARDO" / "frame3-2" / "frame3.ctl"));
    EXPECT_EQ(testkit::read_file(copy / "notes.txt"), "mine\n");
}

}  // namespace

// Run from a build, the opener finds every example of the checkout where an
// installed opener finds the installed ones: share/vardo/examples beside its
// bin, as a copy of each case with its case control file.
TEST(OpenerInTheBuild, FindsTheExamplesOfTheCheckout)
{
    const fs::path source = fs::path(VARDO_SOURCE_DIR) / "examples";
    const fs::path built = fs::path(VARDO_OPEN).parent_path().parent_path() / "share" / "vardo" / "examples";
    int cases = 0;
    for (const auto& e : fs::recursive_directory_iterator(source)) {
        if (!e.is_regular_file()) continue;
        const fs::path copy = built / fs::relative(e.path(), source);
        SCOPED_TRACE(copy.string());
        ASSERT_TRUE(fs::is_regular_file(copy));
        EXPECT_EQ(testkit::read_file(copy), testkit::read_file(e.path()));
        if (e.path().extension() == ".ctl") ++cases;
    }
    EXPECT_GE(cases, 2);   // frame3 and the pushover at least
    ASSERT_TRUE(fs::is_regular_file(built / "frame3" / "frame3.ctl"));
}
