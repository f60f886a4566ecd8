// The suite installed into a temporary prefix, as `cmake --install` puts
// it: every program in bin/, the reference database and the examples in
// share/vardo/, the desktop entries, icons and case file type under share/;
// no installed program holds a path of the build or the sources; the
// installed console solvers run the installed examples from a folder of
// their own, reading nothing of the build; and the case manager's desktop
// actions open each installed example as a copy of the user's, whoever the
// user, leaving the installed files as they were installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "modelwork/app/logic/reference_db.h"
#include "packaging/tests/command.h"
#include "platform/testkit/testkit.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using packaging::test::run;
using packaging::test::split;

// The words of a desktop entry's Exec line (none of the suite's quotes any).
std::vector<std::string> split_words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Installed once for every test of the program; removed at its end.
class Installed : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new testkit::TempDir(testkit::reachable_base(), "installed");
        prefix_ = folder_->path() / "prefix";
        const auto r = run({VARDO_CMAKE, "--install", VARDO_BUILD_DIR, "--prefix", prefix_.string()});
        install_status_ = r.status;
        install_said_ = r.out + r.err;
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(install_status_, 0) << install_said_; }

    // A copy of an installed example in a folder of the test's own, with
    // the hand-off file for `analysis_type` in it; the program is then run
    // there with TMP naming that folder and PATH without the build.
    static fs::path example(const std::string& name, const std::string& ctl, int analysis_type)
    {
        const fs::path dir = testkit::scratch() / name;
        fs::copy(prefix_ / "share" / "vardo" / "examples" / name, dir);
        std::string record2 = (dir / ctl).string();
        record2.resize(550, ' ');
        std::string record1 = std::to_string(analysis_type);
        record1.insert(0, 8 - record1.size(), ' ');
        testkit::write_file(dir / "vardosys.xxx", record1 + "\n" + record2 + "\n");
        return dir;
    }
    static packaging::test::Command solve(const std::string& program, const fs::path& dir)
    {
        return run({(prefix_ / "bin" / program).string()}, dir,
                   {{"TMP", dir.string()}, {"TEMP", std::nullopt}, {"PATH", "/usr/bin:/bin"}});
    }

    static testkit::TempDir* folder_;
    static fs::path prefix_;
    static int install_status_;
    static std::string install_said_;
};
testkit::TempDir* Installed::folder_ = nullptr;
fs::path Installed::prefix_;
int Installed::install_status_ = -1;
std::string Installed::install_said_;

TEST_F(Installed, EveryProgramDataFileAndDesktopFileIsInPlace)
{
    for (const std::string& program : split(VARDO_PROGRAMS)) {
        const fs::path p = prefix_ / "bin" / program;
        EXPECT_TRUE(fs::is_regular_file(p)) << p;
        EXPECT_NE(fs::status(p).permissions() & fs::perms::others_exec, fs::perms::none) << p;
    }
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "bin" / "vardo-open"));
    // Nothing else in bin/: no test, demonstration or build tool.
    EXPECT_EQ(std::distance(fs::directory_iterator(prefix_ / "bin"), fs::directory_iterator()),
              std::ptrdiff_t(split(VARDO_PROGRAMS).size() + 1));

    // Every example case, file for file.
    const fs::path examples = fs::path(VARDO_SOURCE_DIR) / "examples";
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(examples)) {
        if (!e.is_regular_file()) continue;
        const fs::path installed = prefix_ / "share" / "vardo" / "examples" / fs::relative(e.path(), examples);
        EXPECT_EQ(testkit::read_file(installed), testkit::read_file(e.path())) << installed;
        ++files;
    }
    EXPECT_GT(files, 0u);

    const fs::path share = prefix_ / "share";
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_SOURCE_DIR) / "packaging" / "desktop")) {
        EXPECT_TRUE(fs::is_regular_file(share / "applications" / e.path().filename())) << e.path().filename();
        const std::string icon = e.path().stem().string() + ".svg";
        EXPECT_TRUE(fs::is_regular_file(share / "icons" / "hicolor" / "scalable" / "apps" / icon)) << icon;
    }
    EXPECT_TRUE(fs::is_regular_file(share / "icons/hicolor/scalable/mimetypes/application-x-vardo-case.svg"));
    EXPECT_TRUE(fs::is_regular_file(share / "mime" / "packages" / "vardo.xml"));
}

// The installed programs name no folder of the build or of the sources:
// they find their data beside themselves or under the prefix.
TEST_F(Installed, NoProgramHoldsAPathOfTheBuildOrTheSources)
{
    for (const auto& e : fs::directory_iterator(prefix_ / "bin")) {
        const std::string bytes = testkit::read_file(e.path());
        ASSERT_FALSE(bytes.empty()) << e.path();
        for (const std::string& folder : {std::string(VARDO_BUILD_DIR), std::string(VARDO_SOURCE_DIR)})
            EXPECT_EQ(bytes.find(folder), std::string::npos) << e.path() << " holds " << folder;
    }
}

// The model builder's reference database, as installed: the one a program
// in the prefix's bin/ finds, with every catalogue the dialogs read.
TEST_F(Installed, TheInstalledProgramsFindTheReferenceDatabase)
{
    const fs::path db = prefix_ / "share" / "vardo" / "vardo_db.sqlite";
    ASSERT_TRUE(fs::is_regular_file(db));
    EXPECT_EQ(testkit::read_file(db).substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(fs::path(mw::app::reference_db_path((prefix_ / "bin").string())).lexically_normal(), db);
    mw::app::Catalogues catalogues;
    std::string message;
    ASSERT_EQ(mw::app::read_catalogues(db.string(), catalogues, message), 0) << message;
    EXPECT_EQ(catalogues.tables.size(), mw::app::catalogue_names().size());
    ASSERT_NE(catalogues.find("断面　Ｈ形鋼"), nullptr);
    EXPECT_FALSE(catalogues.find("断面　Ｈ形鋼")->rows.empty());
}

// The natural modes of the installed frame: the eigenvalue solver writes
// the frequencies and mode shapes its case names, and its log.
TEST_F(Installed, ModesolveRunsTheInstalledFrame)
{
    const fs::path dir = example("frame3", "frame3.ctl", 6);
    const auto r = solve("Modesolve", dir);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    for (const char* result : {"omeg_d.out", "mode_d.out", "EOUTPUT"})
        EXPECT_GT(fs::file_size(dir / result), 0u) << result;
    // Three storeys, so at least three modes, each with a positive frequency.
    const std::vector<std::string> omeg = testkit::lines_of(testkit::read_file(dir / "omeg_d.out"));
    ASSERT_GE(omeg.size(), 5u);
    int modes = 0;
    for (std::size_t i = 2; i < omeg.size(); ++i) {
        int mode = 0;
        double omega = 0;
        if (std::sscanf(omeg[i].c_str(), "%d %lf", &mode, &omega) == 2 && mode == modes + 1) {
            EXPECT_GT(omega, 0.0) << omeg[i];
            ++modes;
        }
    }
    EXPECT_GE(modes, 3);
}

// The installed portal pushed over by the installed static driver: its load
// factors, work totals and step records, and its log.
TEST_F(Installed, StatrunRunsTheInstalledPushover)
{
    const fs::path dir = example("pushover", "pushover.ctl", 3);
    const auto r = solve("Statrun", dir);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    for (const char* result : {"pd_s.out", "engy_s.out", "disp_s.out", "SOUTPUT"})
        EXPECT_GT(fs::file_size(dir / result), 0u) << result;
}

// The case manager's desktop entry, as installed, offers each example in an
// action "vardo-open --example NAME". Run by the superuser (who could write
// the installed folders) and by an ordinary user, each action starts
// Casehub in a copy of the example in the user's VARDO folder, the
// hand-off file in the user's temporary folder; the installed examples
// stay byte for byte as the sources give them, with nothing added. The
// installed opener and examples are copied into a tree of the test's own,
// with a stand-in Casehub that records where it started.
TEST_F(Installed, TheDesktopActionsOpenEachExampleAsTheUsersCopy)
{
    std::vector<std::vector<std::string>> actions;
    bool in_action = false;
    for (const std::string& line :
         testkit::lines_of(testkit::read_file(prefix_ / "share" / "applications" / "vardo-casehub.desktop"))) {
        if (!line.empty() && line[0] == '[') in_action = line.rfind("[Desktop Action ", 0) == 0;
        if (in_action && line.rfind("Exec=", 0) == 0) actions.push_back(split_words(line.substr(5)));
    }
    ASSERT_GE(actions.size(), 3u);

    const fs::path tree = testkit::scratch() / "tree";
    fs::create_directories(tree / "bin");
    fs::copy_file(prefix_ / "bin" / "vardo-open", tree / "bin" / "vardo-open");
    fs::create_directories(tree / "share" / "vardo");
    fs::copy(prefix_ / "share" / "vardo" / "examples", tree / "share" / "vardo" / "examples",
             fs::copy_options::recursive);
    const fs::path seen = testkit::scratch() / "seen.txt";
    testkit::write_file(tree / "bin" / "Casehub", "#!/bin/sh\n{ pwd; echo \"TMP=${TMP-unset}\"; } > '" + seen.string() + "'\n");
    for (const auto& e : fs::recursive_directory_iterator(tree))
        fs::permissions(e.path(), fs::perms::others_read | fs::perms::others_exec | fs::perms::group_read,
                        fs::perm_options::add);
    fs::permissions(tree / "bin" / "Casehub", fs::perms::all, fs::perm_options::add);
    for (const fs::path& p : {tree, seen.parent_path(), testkit::temporary_base()})
        fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(seen.parent_path(), fs::perms::all, fs::perm_options::add);

    for (const bool superuser : {true, false}) {
        SCOPED_TRACE(superuser ? "the superuser" : "an ordinary user");
        if (superuser && ::geteuid() != 0) continue;   // run by an ordinary user: that row alone
        const fs::path home = testkit::scratch() / "home", tmpdir = testkit::scratch() / "tmp";
        fs::create_directories(home);
        fs::create_directories(tmpdir);
        for (const fs::path& p : {home.parent_path(), home, tmpdir.parent_path(), tmpdir})
            fs::permissions(p, fs::perms::all, fs::perm_options::add);
        for (const std::vector<std::string>& action : actions) {
            ASSERT_EQ(action.size(), 3u);
            ASSERT_EQ(action[0], "vardo-open");
            ASSERT_EQ(action[1], "--example");
            const std::string& name = action[2];
            SCOPED_TRACE(name);
            fs::remove(seen);
            fs::remove(tmpdir / "vardosys.xxx");
            const auto opened = [&] {
                const auto r = run({(tree / "bin" / "vardo-open").string(), "--example", name}, {},
                                   {{"HOME", home.string()}, {"TMP", std::nullopt}, {"TEMP", std::nullopt},
                                    {"TMPDIR", tmpdir.string()}, {"XDG_RUNTIME_DIR", std::nullopt}});
                if (r.status != 0) std::fprintf(stderr, "%d\n%s%s", r.status, r.out.c_str(), r.err.c_str());
                return r.status;
            };
            const int status = superuser ? opened() : testkit::as_ordinary_user(opened);
            if (status == 77) GTEST_SKIP() << "the test cannot leave the superuser";
            ASSERT_EQ(status, 0);
            const fs::path copy = home / "VARDO" / name;
            EXPECT_EQ(testkit::lines_of(testkit::read_file(seen)),
                      (std::vector<std::string>{copy.string(), "TMP=" + tmpdir.string()}));
            const std::vector<std::string> handed = testkit::lines_of(testkit::read_file(tmpdir / "vardosys.xxx"));
            ASSERT_EQ(handed.size(), 2u);
            EXPECT_EQ(handed[1].substr(0, handed[1].find_last_not_of(' ') + 1).rfind(copy.string() + "/", 0), 0u)
                << handed[1];
        }
    }
    // The installed examples as installed: the sources' files, and no other.
    const fs::path installed = tree / "share" / "vardo" / "examples", source = fs::path(VARDO_SOURCE_DIR) / "examples";
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(installed)) {
        if (!e.is_regular_file()) continue;
        const fs::path relative = fs::relative(e.path(), installed);
        SCOPED_TRACE(relative.string());
        ASSERT_TRUE(fs::is_regular_file(source / relative)) << "written into the installed examples";
        EXPECT_EQ(testkit::read_file(e.path()), testkit::read_file(source / relative));
        ++files;
    }
    int sources = 0;
    for (const auto& e : fs::recursive_directory_iterator(source)) sources += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, sources);
}

}  // namespace
