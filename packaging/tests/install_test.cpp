// The suite installed into a temporary prefix, as `cmake --install` puts
// it: every program in bin/, the reference database and the examples in
// share/vardo/, the desktop entries, icons and case file type under share/;
// no installed program holds a path of the build or the sources; and the
// installed console solvers run the installed examples from a folder of
// their own, reading nothing of the build.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "modelwork/app/logic/reference_db.h"
#include "packaging/tests/command.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using packaging::test::run;
using packaging::test::split;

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

}  // namespace
