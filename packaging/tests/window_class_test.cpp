// The windowed programs' windows belong to their desktop entries: on a
// virtual X server with a real window manager, each built program's first
// window has the class its entry's StartupWMClass names (xprop's WM_CLASS,
// instance and class both the program's name) and carries its own icon
// (_NET_WM_ICON), the installed picture's ground colour at a point no
// stroke crosses, not the generic one a window without an icon gets.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "packaging/tests/command.h"
#include "platform/testkit/desktop.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using testkit::environment;
using testkit::output_of;

const fs::path PACKAGING = VARDO_PACKAGING_DIR;

// The key of an entry's [Desktop Entry] group.
std::string entry_key(const fs::path& entry, const std::string& key)
{
    bool in_group = false;
    for (const std::string& line : testkit::lines_of(testkit::read_file(entry))) {
        if (!line.empty() && line[0] == '[') in_group = line == "[Desktop Entry]";
        if (in_group && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

// The rounded square's fill of an icon: its first fill="#rrggbb".
unsigned ground_of(const fs::path& svg)
{
    const std::string text = testkit::read_file(svg);
    const std::size_t at = text.find("fill=\"#");
    return at == std::string::npos ? 0u : unsigned(std::stoul(text.substr(at + 7, 6), nullptr, 16));
}

struct Desktop : testkit::Desktop {
    // The id of the first window of `pid` that stands, "" after 30 s.
    std::string window_of(pid_t pid)
    {
        std::string id;
        until(
            [&] {
                std::istringstream found(output_of({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)},
                                                   environment({display})));
                return bool(found >> id);
            },
            30000);
        return id;
    }
    std::string xprop(const std::string& id, const std::vector<std::string>& args) const
    {
        std::vector<std::string> argv{"xprop", "-id", id};
        argv.insert(argv.end(), args.begin(), args.end());
        return output_of(argv, environment({display}));
    }
};

TEST_F(Desktop, EachProgramsWindowsHaveItsEntrysClassAndIcon)
{
    ASSERT_TRUE(testkit::found("xprop")) << "xprop is missing (scripts/setup installs x11-utils)";
    for (const std::string& name : packaging::test::split(VARDO_WINDOW_PROGRAMS)) {
        SCOPED_TRACE(name);
        std::string lower = name;
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        const fs::path entry = PACKAGING / "desktop" / ("vardo-" + lower + ".desktop");
        EXPECT_EQ(entry_key(entry, "StartupWMClass"), name);

        // On a copy of the example frame, as Casehub starts it.
        const fs::path case_dir = testkit::scratch(), runtime = testkit::scratch();
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_SOURCE_DIR) / "examples" / "frame3"))
            fs::copy_file(e.path(), case_dir / e.path().filename());
        testkit::write_file(case_dir / "vardosys.xxx", "       1\n" + (case_dir / "frame3.ctl").string() + "\n");
        fs::permissions(runtime, fs::perms::owner_all);
        program = testkit::spawn({std::string(VARDO_BUILD_DIR) + "/bin/" + name},
                                 environment({display, "TMP=" + case_dir.string(), "TEMP=" + case_dir.string(),
                                              "XDG_RUNTIME_DIR=" + runtime.string(), "LC_ALL=C.UTF-8"}),
                                 -1, -1, true);
        ASSERT_GT(program, 0);
        const std::string id = window_of(program);
        ASSERT_FALSE(id.empty()) << "no window; windows:\n" << windows();

        EXPECT_EQ(xprop(id, {"WM_CLASS"}), "WM_CLASS(STRING) = \"" + name + "\", \"" + name + "\"\n");

        // The icon's first picture as plain numbers: width, height, then
        // its pixels row by row as ARGB.
        std::istringstream icon(xprop(id, {"-notype", "-f", "_NET_WM_ICON", "32c", " $0+\n", "_NET_WM_ICON"}));
        std::string key;
        icon >> key;
        ASSERT_EQ(key, "_NET_WM_ICON") << icon.str();
        std::vector<unsigned long> values;
        for (std::string v; icon >> v;) values.push_back(std::stoul(v.substr(0, v.find(','))));
        ASSERT_GE(values.size(), 2u) << icon.str();
        const unsigned long w = values[0], h = values[1];
        ASSERT_GE(w, 16u);
        ASSERT_EQ(values.size() >= 2 + w * h, true);
        // (34, 6) of the 64-unit picture: inside the rounded square, above
        // every stroke of every program's icon.
        const unsigned long pixel = values[2 + (6 * h / 64) * w + 34 * w / 64];
        const unsigned ground = ground_of(PACKAGING / "icons" / ("vardo-" + lower + ".svg"));
        EXPECT_EQ(pixel >> 24, 0xffu) << std::hex << pixel;
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(double((pixel >> shift) & 0xff), double((ground >> shift) & 0xff), 2.0)
                << std::hex << pixel << " against " << ground;

        kill(program, SIGTERM);
        int status = 0;
        if (!testkit::ended_within(program, 10000, status)) kill(program, SIGKILL), waitpid(program, nullptr, 0);
        program = -1;
    }
}

}  // namespace
