// Edges of the record I/O layer where a wrong answer would pass unnoticed:
// a file replaced whole that its owner protected against writing or that is
// opened to append, text fields cut inside a double-byte character, list
// values that hold no number, records lost on a full disk before the unit
// is closed, and a step back in a file that cannot be read.
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

using testkit::as_ordinary_user;
using testkit::read_file;

namespace {

struct RecioEdge : testing::Test {
    fs::path dir;
    void SetUp() override { dir = testkit::scratch(); }   // open to the ordinary user
    void TearDown() override { recio::close_all(); }
};

std::string hex(const std::string& s)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace

// A rename needs only the folder's permission, so a file replaced whole
// must be refused as an ordinary open is when its owner made it read-only.
TEST_F(RecioEdge, ReplacingAReadOnlyFileWholeIsRefused)
{
    const fs::path file = dir / "protected.dat";
    std::ofstream(file, std::ios::binary) << "kept\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int code = as_ordinary_user([&] {
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.access = recio::Access::Write;
        o.atomic = true;
        const recio::Result opened = recio::try_open(31, file.string(), o);
        if (opened) {
            recio::write(31, "(A)", "replaced");
            recio::close(31);
            return 1;
        }
        return opened.message.find("protected.dat") != std::string::npos ? 0 : 2;
    });
    if (code == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(read_file(file), "kept\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// "表示" is 95 5C 8E A6: its first trail byte is '\\'. A text field never
// holds half a character: a half at the field's edge, or at the left end of
// the rightmost bytes that an Aw wider than its variable keeps, reads as a
// blank.
TEST_F(RecioEdge, TextReadsNeverKeepHalfACharacter)
{
    struct Case { const char* record; const char* format; std::size_t size; const char* bytes; };
    const Case cases[] = {
        {"\x95\x5C\x8E\xA6", "(A4)", 2, "8E A6"},    // the right character whole
        {"\x95\x5C\x8E\xA6", "(A3)", 2, "20 20"},    // trail of the first, lead cut off
        {"\x95\x5C\x8E\xA6", "(A3)", 3, "95 5C 20"}, // the field ends inside the second
        {"a\x95\x5C\x8E\xA6", "(A4)", 4, "61 95 5C 20"},
        {"a\x95\x5C\x8E\xA6", "(1X,A4)", 4, "95 5C 8E A6"},
        {"a\x95\x5C\x8E\xA6", "(2X,A3)", 3, "20 8E A6"},  // the field starts on a trail byte
        {"ab\x95\x5C", "(A3)", 1, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + hex(c.record) + " into " + std::to_string(c.size));
        std::string v(c.size, '?');
        recio::read_string(c.record, c.format, v);
        EXPECT_EQ(hex(v), c.bytes);
    }
}

// In a list a value needs a digit (or is Infinity or NaN): a lone sign or
// point is malformed, not zero, and the item keeps its value.
TEST_F(RecioEdge, ListValueWithoutDigitsIsAnError)
{
    for (const char* text : {"-", "+", ".", "-.", "+.", "1 -"}) {
        SCOPED_TRACE(text);
        double a = 7.0, b = 7.0;
        const recio::Result r = recio::try_read_string(text, "*", a, b);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.end());
        EXPECT_NE(r.message.find("a real number"), std::string::npos) << r.message;
        EXPECT_EQ(b, 7.0);
    }
    double x = 0.0, y = 0.0, z = 0.0;
    ASSERT_TRUE(recio::try_read_string("-.5 5. -Infinity", "*", x, y, z).ok());
    EXPECT_EQ(x, -0.5);
    EXPECT_EQ(y, 5.0);
    EXPECT_TRUE(std::isinf(z) && z < 0);
    // A formatted field of only a sign or a point still reads as zero, as
    // Fortran reads it.
    double f = 7.0;
    ASSERT_TRUE(recio::try_read_string("    -", "(F5.2)", f).ok());
    EXPECT_EQ(f, 0.0);
}

// Records still buffered when a unit turns to reading, is rewound or steps
// back must reach the file: a full disk then is reported, never lost
// silently with a close that succeeds.
TEST_F(RecioEdge, FullDiskBeforeARewindOrAReadIsReported)
{
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::ReadWrite;
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant == 0 ? "rewind" : variant == 1 ? "backspace" : "read");
        recio::open(37, "/dev/full", o);
        recio::write(37, "(I8)", 5);   // buffered, not yet refused
        std::string reported;
        try {
            if (variant == 0) recio::rewind(37);
            if (variant == 1) recio::backspace(37);
            if (variant == 2) {
                std::int32_t x = 0;
                const recio::Result r = recio::try_read(37, "(I8)", x);
                if (!r.ok()) reported = r.message;
            }
        } catch (const recio::Error& e) {
            reported = e.what();
        }
        EXPECT_NE(reported.find("room to write"), std::string::npos) << reported;
        recio::close(37);
    }
}

// A file the process may only write gives a formatted backspace no record
// start to find: that is an error, and the records written stay; stepping
// to the file's start instead would let the next write cut them all off.
TEST_F(RecioEdge, BackspaceInAWriteOnlyFileKeepsTheRecords)
{
    const fs::path file = dir / "write_only.txt";
    std::ofstream(file, std::ios::binary) << "";
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
    const int code = as_ordinary_user([&] {
        recio::OpenOptions o;
        o.status = recio::Status::Old;
        o.access = recio::Access::Write;
        if (!recio::try_open(38, file.string(), o)) return 3;
        recio::write(38, "(A)", "one");
        recio::write(38, "(A)", "two");
        bool refused = false;
        try {
            recio::backspace(38);
        } catch (const recio::Error& e) {
            refused = std::string(e.what()).find("step back") != std::string::npos;
        }
        recio::write(38, "(A)", "three");
        recio::close(38);
        return refused ? 0 : 1;
    });
    if (code == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(read_file(file.string()), "one\ntwo\nthree\n");
}

// A file replaced whole is written afresh: opened for appending, the rename
// at close would drop every record the file held, so the open is refused.
TEST_F(RecioEdge, AppendingToAFileReplacedWholeIsRefused)
{
    const fs::path file = dir / "log.txt";
    std::ofstream(file, std::ios::binary) << "first\n";
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Append;
    o.atomic = true;
    const recio::Result r = recio::try_open(39, file.string(), o);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.message.find("append"), std::string::npos) << r.message;
    EXPECT_FALSE(recio::opened(39));
    EXPECT_EQ(read_file(file.string()), "first\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}
