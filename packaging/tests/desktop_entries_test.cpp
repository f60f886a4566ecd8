// The desktop entries, their icons and the case control file's type: one
// entry per windowed program that desktop-file-validate passes, named in
// English and Japanese, in the Science and Engineering menus, with a
// scalable icon of the hicolor theme and the class of the program's
// windows; *.ctl is the case's type, whose
// application is the case manager, opened through vardo-open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "packaging/tests/command.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using packaging::test::run;

const fs::path PACKAGING = VARDO_PACKAGING_DIR;

// The keys of an entry's [Desktop Entry] group.
std::map<std::string, std::string> keys_of(const fs::path& entry)
{
    std::map<std::string, std::string> keys;
    bool in_group = false;
    for (const std::string& line : testkit::lines_of(testkit::read_file(entry))) {
        if (!line.empty() && line[0] == '[') in_group = line == "[Desktop Entry]";
        const std::size_t eq = line.find('=');
        if (in_group && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

std::vector<fs::path> entries()
{
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(PACKAGING / "desktop"))
        if (e.path().extension() == ".desktop") found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}

bool non_ascii(const std::string& s)
{
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

TEST(DesktopEntries, EveryEntryPassesDesktopFileValidate)
{
    ASSERT_FALSE(entries().empty());
    for (const fs::path& entry : entries()) {
        const auto checked = run({"desktop-file-validate", entry.string()});
        ASSERT_NE(checked.status, 127) << "desktop-file-validate is not installed (scripts/setup installs it)";
        EXPECT_EQ(checked.status, 0) << entry << "\n" << checked.out << checked.err;
        EXPECT_EQ(checked.out + checked.err, "") << entry;   // not even a hint
    }
}

TEST(DesktopEntries, EachWindowedProgramHasItsNamedEntryAndIcon)
{
    std::set<std::string> programs;
    for (const std::string& p : packaging::test::split(VARDO_WINDOW_PROGRAMS)) programs.insert(p);
    std::set<std::string> started;
    for (const fs::path& entry : entries()) {
        SCOPED_TRACE(entry.filename().string());
        auto keys = keys_of(entry);
        EXPECT_EQ(keys["Type"], "Application");
        EXPECT_EQ(keys["Terminal"], "false");
        EXPECT_EQ(keys["Categories"], "Science;Engineering;");
        EXPECT_EQ(keys["Name"].rfind("VARDO ", 0), 0u) << keys["Name"];
        EXPECT_FALSE(non_ascii(keys["Name"])) << keys["Name"];
        EXPECT_TRUE(non_ascii(keys["Name[ja]"])) << keys["Name[ja]"];
        EXPECT_TRUE(non_ascii(keys["Comment[ja]"]));
        EXPECT_FALSE(keys["Comment"].empty());

        // The program: the case manager through its opener, every other by
        // its own name, without arguments.
        std::string program = keys["Exec"];
        if (program == "vardo-open %f") program = "Casehub";
        EXPECT_TRUE(programs.count(program)) << keys["Exec"];
        started.insert(program);
        std::string low = program;
        for (char& c : low) c = char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(entry.filename().string(), "vardo-" + low + ".desktop");
        EXPECT_EQ(keys["Icon"], entry.stem().string());
        // The program's windows are of the class its name gives (WM_CLASS).
        EXPECT_EQ(keys["StartupWMClass"], program);

        // A scalable icon of its own, an SVG picture.
        const fs::path icon = PACKAGING / "icons" / (keys["Icon"] + ".svg");
        const std::string svg = testkit::read_file(icon);
        EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos) << icon;
        EXPECT_NE(svg.find("</svg>"), std::string::npos) << icon;
    }
    EXPECT_EQ(started, programs);
}

// *.ctl is the case's type, its icon the case file's own, and the case
// manager's entry is the one application that opens it, with the file.
TEST(DesktopEntries, TheCaseControlFileOpensInTheCaseManager)
{
    const fs::path share = testkit::scratch();
    fs::create_directories(share / "mime" / "packages");
    fs::copy_file(PACKAGING / "mime" / "vardo.xml", share / "mime" / "packages" / "vardo.xml");
    const auto mime = run({"update-mime-database", (share / "mime").string()});
    ASSERT_EQ(mime.status, 0) << mime.out << mime.err;
    const std::string globs = testkit::read_file(share / "mime" / "globs2");
    EXPECT_NE(globs.find(":application/x-vardo-case:*.ctl\n"), std::string::npos) << globs;
    const std::string icons = testkit::read_file(share / "mime" / "icons");
    EXPECT_NE(icons.find("application/x-vardo-case:application-x-vardo-case\n"), std::string::npos) << icons;
    EXPECT_TRUE(fs::exists(PACKAGING / "icons" / "application-x-vardo-case.svg"));

    const fs::path applications = share / "applications";
    fs::create_directories(applications);
    for (const fs::path& entry : entries()) fs::copy_file(entry, applications / entry.filename());
    const auto menus = run({"update-desktop-database", applications.string()});
    ASSERT_EQ(menus.status, 0) << menus.out << menus.err;
    const std::string cache = testkit::read_file(applications / "mimeinfo.cache");
    EXPECT_NE(cache.find("\napplication/x-vardo-case=vardo-casehub.desktop;\n"), std::string::npos) << cache;
    EXPECT_EQ(keys_of(PACKAGING / "desktop" / "vardo-casehub.desktop")["Exec"], "vardo-open %f");
}

}  // namespace
