// presenter/tests/ui/case_edits.h
// The edits a user's builder makes to a case after its run, for the
// presenters' tests of results that no longer fit their model: a node
// added to the structure file, and the date-time stamp a builder writes
// into the structure file's record of the case control file.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"

namespace presenter_test {

namespace fs = std::filesystem;

// The description columns (67 to 84) of the record of `kind` (as its
// columns 6 to 11 hold it, "struct", "disp_d") in the case control file.
inline std::string stamp_of(const fs::path& ctl, const std::string& kind)
{
    for (const std::string& line : testkit::lines_of(testkit::read_file(ctl)))
        if (line.size() >= 84 && line.compare(5, kind.size(), kind) == 0) return line.substr(66, 18);
    return "";
}

// Those columns of the record of `kind` := `stamp` (18 characters).
inline void set_stamp(const fs::path& ctl, const std::string& kind, const std::string& stamp)
{
    std::string text;
    for (std::string line : testkit::lines_of(testkit::read_file(ctl))) {
        if (line.size() >= 84 && line.compare(5, kind.size(), kind) == 0) line.replace(66, 18, stamp);
        text += line + "\n";
    }
    testkit::write_file(ctl, text);
}

// The stamp a builder writes ("YYYYMMDD /hh:mm:ss", local time), `later`
// seconds from now.
inline std::string builder_stamp(int later)
{
    const std::time_t t = std::time(nullptr) + later;
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d /%H:%M:%S", &local);
    return text;
}

// One node more in the structure file of `dir` whose first title count is
// 1 (line 3 the counts line, nodes first, then the `nodes` node lines):
// the count raised and `entry` placed after the last node.
inline void add_node(const fs::path& dir, int nodes, const std::string& entry)
{
    std::vector<std::string> lines = testkit::lines_of(testkit::read_file(dir / "struct.dat"));
    const std::string count = std::to_string(nodes);
    ASSERT_GT(lines.size(), std::size_t(3 + nodes));
    ASSERT_EQ(lines[2].rfind(count + " ", 0), 0u) << lines[2];
    lines[2].replace(0, count.size(), std::to_string(nodes + 1));
    ASSERT_EQ(lines[std::size_t(2 + nodes)].rfind(count + " ", 0), 0u) << lines[std::size_t(2 + nodes)];
    lines.insert(lines.begin() + 3 + nodes, entry);
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    testkit::write_file(dir / "struct.dat", text);
}

// The node records of the step file `file` left after the last `cut` are
// taken off (a node record: a 4-byte length mark, three floats, the mark
// again); fails the test when they happen to be whole steps of `nodes`.
inline long long cut_node_records(const fs::path& file, int cut, int nodes)
{
    const std::uintmax_t size = fs::file_size(file) - std::uintmax_t(cut) * 20;
    fs::resize_file(file, size);
    const long long records = (long long)(size / 20);
    EXPECT_NE(records % nodes, 0) << "the records happen to be whole steps";
    return records;
}

// The presenters' words (in English) for the step file `file` of
// `records` node records, which are no whole steps of the `nodes` nodes of
// the structure file `structure`.
inline std::string no_whole_steps_text(const fs::path& file, long long records, const fs::path& structure, int nodes)
{
    const std::string n = std::to_string(nodes);
    return file.string() + " holds " + std::to_string(records) +
           " records: not a whole number of stored steps of the model of " + structure.string() +
           ", whose step holds " + n + " records (" + n +
           " nodes). The file was written for another model or was cut short within a step, and is not shown.";
}

}  // namespace presenter_test
