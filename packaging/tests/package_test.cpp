// The Debian package, built by cpack into a folder of the test's own and
// read back with dpkg-deb: the package "vardo" holds every program, desktop
// entry, icon, the case file type, the reference database and the examples
// under /usr, and depends on every package whose library a program is
// linked with, and on what the programs load at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "packaging/tests/command.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using packaging::test::run;
using packaging::test::split;

class Package : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new testkit::TempDir(testkit::reachable_base(), "package");
        const auto made = run({VARDO_CPACK, "-G", "DEB", "--config", std::string(VARDO_BUILD_DIR) + "/CPackConfig.cmake",
                               "-B", folder_->path().string()});
        said_ = made.out + made.err;
        for (const auto& e : fs::directory_iterator(folder_->path()))
            if (e.path().extension() == ".deb") deb_ = e.path();
        if (made.status != 0) deb_.clear();
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(deb_.empty()) << said_; }

    static std::string field(const std::string& name)
    {
        const auto r = run({"dpkg-deb", "-f", deb_.string(), name});
        EXPECT_EQ(r.status, 0) << r.err;
        std::string value = r.out;
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }

    static testkit::TempDir* folder_;
    static fs::path deb_;
    static std::string said_;
};
testkit::TempDir* Package::folder_ = nullptr;
fs::path Package::deb_;
std::string Package::said_;

// The names a package's Depends field accepts, alternatives included,
// without their versions.
std::set<std::string> accepted(const std::string& depends)
{
    std::set<std::string> names;
    std::string item;
    std::istringstream in(depends);
    while (std::getline(in, item, ',')) {
        std::istringstream alternatives(item);
        std::string one;
        while (std::getline(alternatives, one, '|')) {
            std::istringstream words(one);
            std::string name;
            words >> name;
            if (!name.empty()) names.insert(name);
        }
    }
    return names;
}

TEST_F(Package, ItIsVardoAndListsTheProgramsEntriesAndData)
{
    EXPECT_EQ(field("Package"), "vardo");
    EXPECT_EQ(field("Architecture"), "amd64");
    const auto listed = run({"dpkg-deb", "-c", deb_.string()});
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::set<std::string> paths;
    for (const std::string& line : testkit::lines_of(listed.out)) {
        const std::size_t at = line.find(" ./");
        if (at == std::string::npos) continue;
        std::string path = line.substr(at + 1);
        const std::size_t arrow = path.find(" -> ");
        if (arrow != std::string::npos) path.resize(arrow);
        paths.insert(path);
    }
    std::vector<std::string> wanted;
    for (const std::string& program : split(VARDO_PROGRAMS)) wanted.push_back("./usr/bin/" + program);
    wanted.push_back("./usr/bin/vardo-open");
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_SOURCE_DIR) / "packaging" / "desktop")) {
        wanted.push_back("./usr/share/applications/" + e.path().filename().string());
        wanted.push_back("./usr/share/icons/hicolor/scalable/apps/" + e.path().stem().string() + ".svg");
    }
    for (const char* p : {"./usr/share/icons/hicolor/scalable/mimetypes/application-x-vardo-case.svg",
                          "./usr/share/mime/packages/vardo.xml", "./usr/share/vardo/vardo_db.sqlite",
                          "./usr/share/vardo/examples/frame3/frame3.ctl",
                          "./usr/share/vardo/examples/pushover/pushover.ctl", "./usr/share/doc/vardo/README.md"})
        wanted.push_back(p);
    for (const std::string& p : wanted) EXPECT_TRUE(paths.count(p)) << p << " is not in the package";
    // Nothing but the suite's own folders.
    for (const std::string& p : paths)
        EXPECT_TRUE(p == "./" || p.rfind("./usr/", 0) == 0 || p == "./usr") << p;
}

// Every library a program is linked with comes from a package the package
// depends on; so do the fonts, platform plugins, icon reader and drivers it
// loads.
TEST_F(Package, ItDependsOnWhatTheProgramsLoad)
{
    const std::set<std::string> depends = accepted(field("Depends"));
    for (const char* loaded : {"qt6-qpa-plugins", "libgl1-mesa-dri", "fonts-ipafont-gothic", "fonts-ipafont-mincho",
                               "xdg-utils", "libqt6core6", "libopenblas0-pthread", "libsqlite3-0", "libglut3.12",
                               "libqt6svg6"})
        EXPECT_TRUE(depends.count(loaded)) << loaded;

    std::map<std::string, std::string> owner;   // library path -> its package
    for (const std::string& program : split(VARDO_PROGRAMS)) {
        const fs::path exe = fs::path(VARDO_BUILD_DIR) / "bin" / program;
        const auto needed = run({"readelf", "-d", exe.string()});
        ASSERT_EQ(needed.status, 0) << needed.err;
        const auto resolved = run({"ldd", exe.string()});
        ASSERT_EQ(resolved.status, 0) << resolved.err;
        std::map<std::string, std::string> path_of;   // soname -> path
        for (const std::string& line : testkit::lines_of(resolved.out)) {
            std::istringstream words(line);
            std::string name, arrow, path;
            if (!(words >> name)) continue;
            if (name[0] == '/') path_of[fs::path(name).filename().string()] = name;   // the loader
            else if (words >> arrow >> path && arrow == "=>") path_of[name] = path;
        }
        for (const std::string& line : testkit::lines_of(needed.out)) {
            const std::size_t open = line.find("Shared library: ["), close = line.rfind(']');
            if (open == std::string::npos || close == std::string::npos) continue;
            const std::string soname = line.substr(open + 17, close - open - 17);
            SCOPED_TRACE(program + " needs " + soname);
            ASSERT_TRUE(path_of.count(soname));
            const std::string path = path_of[soname];
            if (!owner.count(path)) {
                auto found = run({"dpkg", "-S", path});
                if (found.status != 0) found = run({"dpkg", "-S", fs::canonical(path).string()});
                ASSERT_EQ(found.status, 0) << path << ": " << found.err;
                std::string package = found.out.substr(0, found.out.find(':'));
                owner[path] = package;
            }
            EXPECT_TRUE(depends.count(owner[path])) << owner[path] << " (" << path << ") is not a dependency";
        }
    }
    EXPECT_FALSE(owner.empty());
}

// lintian, Debian's check of a package, finds nothing to warn of: a
// maintainer with an address, the change log, the copyright file and a
// manual page for every program among what it checks.
TEST_F(Package, LintianFindsNothing)
{
    const auto checked = run({"lintian", deb_.string()});
    ASSERT_NE(checked.status, 127) << "lintian is not installed (scripts/setup installs it)";
    std::vector<std::string> found;
    for (const std::string& line : testkit::lines_of(checked.out + checked.err))
        if (line.size() > 2 && line[1] == ':' && std::string("EWI").find(line[0]) != std::string::npos)
            found.push_back(line);
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (const std::string& f : found) all += f + "\n";
        return all;
    }();
    const auto listed = run({"dpkg-deb", "-c", deb_.string()});
    for (const std::string& program : split(VARDO_PROGRAMS))
        EXPECT_NE(listed.out.find("./usr/share/man/man1/" + program + ".1.gz"), std::string::npos) << program;
}

}  // namespace
