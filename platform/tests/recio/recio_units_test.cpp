// The unit table and the files behind it: open statuses and access,
// atomic replace, scratch files, unformatted framing, rewind, backspace,
// and the errors of units and files that are not there.
#include "platform/recio/recio.h"
#include "platform/testkit/full_disk.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

#include <array>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testkit::read_file;
using testkit::write_file;

recio::OpenOptions opts(recio::Status s, recio::Access a = recio::Access::ReadWrite,
                        recio::Form f = recio::Form::Formatted, bool atomic = false)
{
    recio::OpenOptions o;
    o.status = s;
    o.access = a;
    o.form = f;
    o.atomic = atomic;
    return o;
}

// `count` records of the three reals (k, 0.5, -1), record k, written on
// `unit` to `path`; the file's bytes.
std::string three_real_file(int unit, const std::string& path, std::size_t count)
{
    recio::open(unit, path, opts(recio::Status::Replace, recio::Access::Write, recio::Form::Unformatted));
    for (std::size_t k = 0; k < count; ++k) recio::write_record(unit, std::array<float, 3>{float(k), 0.5f, -1.0f});
    recio::close(unit);
    return read_file(path);
}

// The bytes of such a file with the closing length marker of record `bad`
// (from 0) saying 13 bytes, its opening one intact.
std::string closing_marker_damaged(std::string bytes, std::size_t bad)
{
    bytes[bad * 20 + 16] = 13;
    return bytes;
}

struct RecioUnits : testing::Test {
    fs::path dir;
    void SetUp() override { dir = testkit::scratch(); }
    void TearDown() override { recio::close_all(); }
    std::string at(const char* name) const { return (dir / name).string(); }
    std::size_t files() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

using recio::Access;
using recio::Form;
using recio::Status;

TEST_F(RecioUnits, StatusRules)
{
    const std::string p = at("a.txt");
    // Old needs the file; New refuses an existing one.
    EXPECT_FALSE(recio::try_open(10, p, opts(Status::Old)).ok());
    EXPECT_FALSE(recio::opened(10));
    EXPECT_TRUE(recio::try_open(10, p, opts(Status::New)).ok());
    recio::write(10, "(A)", "one");
    recio::close(10);
    EXPECT_TRUE(recio::exists(p));
    EXPECT_FALSE(recio::try_open(10, p, opts(Status::New)).ok());
    EXPECT_EQ(read_file(p), "one\n");

    // Unknown keeps the file until something is written; Replace empties it.
    recio::open(10, p, opts(Status::Unknown));
    recio::close(10);
    EXPECT_EQ(read_file(p), "one\n");
    recio::open(10, p, opts(Status::Replace));
    recio::close(10);
    EXPECT_EQ(read_file(p), "");

    // Trailing blanks of a fixed-width path field are not part of the name.
    recio::open(11, p + "          ", opts(Status::Old, Access::Read));
    EXPECT_EQ(recio::path_of(11), p);
    recio::close(11);

    // Append writes after the last record.
    write_file(p, "one\ntwo\n");
    recio::open(12, p, opts(Status::Old, Access::Append));
    recio::write(12, "(I2)", 3);
    recio::close(12);
    EXPECT_EQ(read_file(p), "one\ntwo\n 3\n");

    // Close with Delete removes the file.
    recio::open(12, p, opts(Status::Old));
    recio::close(12, recio::Dispose::Delete);
    EXPECT_FALSE(recio::exists(p));
}

TEST_F(RecioUnits, PathsReachTheSystemAsUtf8)
{
    // "表示.txt" held as CP932 bytes names the file "表示.txt" on disk.
    const std::string cp932 = (dir / "").string() + "\x95\x5C\x8E\xA6.txt";
    recio::open(16, cp932, opts(Status::New));
    recio::write(16, "(A)", "\x95\x5C\x8E\xA6");   // contents move as they stand
    recio::close(16);
    const fs::path on_disk = dir / fs::path(u8"\u8868\u793a.txt");
    ASSERT_TRUE(fs::exists(on_disk));
    EXPECT_EQ(read_file(on_disk), "\x95\x5C\x8E\xA6\n");
    EXPECT_TRUE(recio::exists(cp932));
}

TEST_F(RecioUnits, WriteAfterReadEndsTheFile)
{
    const std::string p = at("b.txt");
    write_file(p, "1\n2\n3\n4\n");
    recio::open(13, p, opts(Status::Old));
    int v = 0;
    recio::read(13, "*", v);
    recio::read(13, "*", v);
    EXPECT_EQ(recio::record_of(13), 2);
    recio::write(13, "(I1)", 9);
    recio::rewind(13);
    std::string line;
    std::vector<std::string> lines;
    while (recio::try_read_line(13, line).ok()) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "2", "9"}));
    recio::close(13);
    EXPECT_EQ(read_file(p), "1\n2\n9\n");
}

TEST_F(RecioUnits, BackspaceFormatted)
{
    const std::string p = at("c.txt");
    write_file(p, "first\nsecond\nthird");   // the last record has no line end
    recio::open(14, p, opts(Status::Old));
    std::string a(6, ' '), line;
    recio::read(14, "(A)", a);
    recio::read(14, "(A)", a);
    EXPECT_EQ(a, "second");
    recio::backspace(14);
    recio::read(14, "(A)", a);
    EXPECT_EQ(a, "second");
    ASSERT_TRUE(recio::try_read_line(14, line).ok());
    EXPECT_EQ(line, "third");
    EXPECT_TRUE(recio::try_read_line(14, line).end());
    // After the end was met, backspace steps back over the end only.
    recio::backspace(14);
    EXPECT_TRUE(recio::try_read_line(14, line).end());
    recio::backspace(14);
    recio::backspace(14);
    ASSERT_TRUE(recio::try_read_line(14, line).ok());
    EXPECT_EQ(line, "third");
    // Backspace over a record just written, then overwrite it.
    recio::rewind(14);
    recio::write(14, "(A)", "new");
    recio::backspace(14);
    recio::write(14, "(A)", "newer");
    recio::backspace(14);
    recio::backspace(14);   // at the start: nothing to step over
    ASSERT_TRUE(recio::try_read_line(14, line).ok());
    EXPECT_EQ(line, "newer");
    recio::close(14);
    EXPECT_EQ(read_file(p), "newer\n");
}

// A run of equal records read in one pass: whole runs, a run cut by the end
// of the file at a record boundary, a record of another length (left for a
// record-by-record read) and a torn last record.
TEST_F(RecioUnits, RecordRunsReadWholeRecordsOnly)
{
    const std::string p = at("run.bin");
    recio::open(16, p, opts(Status::Replace, Access::Write, Form::Unformatted));
    for (int k = 0; k < 5; ++k) recio::write_record(16, std::array<float, 3>{float(k), k + 0.5f, -float(k)});
    recio::write_record(16, std::array<float, 2>{7.0f, 8.0f});
    recio::write_record(16, std::array<float, 3>{9.0f, 9.0f, 9.0f});
    recio::close(16);

    recio::open(16, p, opts(Status::Old, Access::Read, Form::Unformatted));
    std::vector<float> v(4 * 3, -1.0f);
    std::size_t got = 9;
    ASSERT_TRUE(recio::try_read_record_run(16, std::span<float>(v).first(6), 3, got).ok());
    EXPECT_EQ(got, 2u);
    EXPECT_EQ(v[4], 1.5f);
    const recio::Result r = recio::try_read_record_run(16, v, 3, got);
    EXPECT_EQ(r.stat, recio::IoStat::Error);   // the fourth record holds two reals
    EXPECT_EQ(got, 3u);
    EXPECT_EQ(v[6], 4.0f);
    EXPECT_EQ(recio::record_of(16), 5);
    std::array<float, 2> two{};
    recio::read_record(16, two);   // the record by itself
    EXPECT_EQ(two[1], 8.0f);
    EXPECT_EQ(recio::try_read_record_run(16, v, 3, got).stat, recio::IoStat::End);
    EXPECT_EQ(got, 1u);
    EXPECT_EQ(v[0], 9.0f);
    recio::close(16);

    // A file cut inside its last record: the whole records before it are read.
    const std::string bytes = read_file(p);
    write_file(p, bytes.substr(0, 2 * 20 + 7));
    recio::open(16, p, opts(Status::Old, Access::Read, Form::Unformatted));
    EXPECT_EQ(recio::try_read_record_run(16, v, 3, got).stat, recio::IoStat::Error);
    EXPECT_EQ(got, 2u);
    recio::close(16);
}

// Long runs of the step files' record lengths (three and twelve reals) and
// of another length, into a 16-byte aligned target and one a real further
// on: every value lands in its place, and a record of another length
// anywhere stops the run just before it, nothing written past the records
// read. Runs of 2,003 three-real records are long enough to be stored past
// the cache, four or eight records at a time: the odd record is put at each
// place in a group of eight and in the last, incomplete group. Runs of 403
// twelve-real records are stored past the cache a record at a time from an
// aligned target, and copied through it from the other.
TEST_F(RecioUnits, LongRecordRunsStopAtTheFirstOddRecordWhereverItLies)
{
    struct Case {
        std::size_t per;
        int odd;   // the record of another length, -1 none
        std::size_t records;
    };
    const Case cases[] = {{3, -1, 41},   {3, 0, 41},      {3, 9, 41},      {3, 38, 41},     {12, -1, 41},
                          {12, 5, 41},   {5, -1, 41},     {5, 17, 41},     {3, -1, 2003},   {3, 0, 2003},
                          {3, 1401, 2003}, {3, 1402, 2003}, {3, 1403, 2003}, {3, 1404, 2003}, {3, 2001, 2003},
                          {3, 1405, 2003}, {3, 1406, 2003}, {3, 1407, 2003}, {3, 1408, 2003},
                          {12, -1, 403},   {12, 0, 403},    {12, 200, 403},  {12, 402, 403}};
    for (const Case& c : cases)
        for (const std::size_t offset : {std::size_t(0), std::size_t(1)}) {
            SCOPED_TRACE(testing::Message() << c.per << " reals, odd record " << c.odd << ", offset " << offset
                                            << ", " << c.records << " records");
            const std::size_t RECORDS = c.records;
            const std::string p = at("long_run.bin");
            recio::open(17, p, opts(Status::Replace, Access::Write, Form::Unformatted));
            for (int k = 0; k < int(RECORDS); ++k) {
                std::vector<float> v(k == c.odd ? c.per + 1 : c.per);
                for (std::size_t j = 0; j < v.size(); ++j) v[j] = float(100 * k) + float(j);
                recio::write_record(17, v);
            }
            recio::close(17);
            recio::open(17, p, opts(Status::Old, Access::Read, Form::Unformatted));
            // A 16-byte aligned block, the run starting `offset` reals into it.
            struct alignas(16) Four {
                float f[4];
            };
            std::vector<Four> block((RECORDS * c.per + offset + 4) / 4 + 1);
            float* const first = reinterpret_cast<float*>(block.data()) + offset;
            std::fill(first, first + RECORDS * c.per + 1, -1.0f);
            std::size_t got = 0;
            const recio::Result r = recio::try_read_record_run(17, std::span<float>(first, RECORDS * c.per), c.per, got);
            const std::size_t whole = c.odd < 0 ? RECORDS : std::size_t(c.odd);
            EXPECT_EQ(r.ok(), c.odd < 0);
            EXPECT_EQ(got, whole);
            int wrong = 0;
            for (std::size_t k = 0; k < RECORDS; ++k)
                for (std::size_t j = 0; j < c.per; ++j) {
                    const float want = k < whole ? float(100 * k) + float(j) : -1.0f;
                    wrong += first[k * c.per + j] != want ? 1 : 0;
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(first[RECORDS * c.per], -1.0f);
            recio::close(17);
        }
}

// A run read while a magnitude check lives tests every value it copies:
// the count is the values copied (a run stopped by a record of another
// length counts those before it), and all_below() fails exactly when one of
// them is not below the bound in magnitude, a NaN or an infinity included,
// wherever it lies: in a group of four or eight of a run stored past the
// cache, in its last, incomplete group, in the records copied on their own
// before a target a real off the 16-byte grid, in a run of twelve-real
// records stored past the cache, in a run kept in the cache (short runs,
// other record lengths, twelve-real records off the grid). The reference
// is the rule applied to the values the run left in the target.
TEST_F(RecioUnits, RunsReadUnderACheckTestEveryValueTheyCopy)
{
    constexpr float BOUND = 1.0e20f;
    struct Case {
        std::size_t per, records;
        int bad_record;   // the record holding `bad` at item bad_item; -1 none
        std::size_t bad_item;
        float bad;
        int odd;          // a record of another length; -1 none
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {3, 2003, -1, 0, 0.0f, -1},      {3, 2003, 0, 0, BOUND, -1},       {3, 2003, 1401, 1, -inf, -1},
        {3, 2003, 1402, 2, nan, -1},     {3, 2003, 1403, 0, -BOUND, -1},   {3, 2003, 2002, 2, inf, -1},
        {3, 2003, 1500, 1, nan, 1200},   {3, 2003, 1000, 1, nan, 1200},    {3, 41, 7, 1, 3.0e38f, -1},
        {3, 41, -1, 0, 0.0f, -1},        {12, 41, 40, 11, nan, -1},        {12, 41, -1, 0, 0.0f, 9},
        {5, 41, 17, 4, -inf, -1},        {5, 41, -1, 0, 0.0f, -1},
        {3, 2003, 1404, 0, nan, -1},     {3, 2003, 1405, 1, BOUND, -1},    {3, 2003, 1406, 2, -inf, -1},
        {3, 2003, 1407, 1, 2.0e20f, -1}, {3, 2003, 1408, 0, nan, -1},
        {12, 403, -1, 0, 0.0f, -1},      {12, 403, 0, 0, BOUND, -1},       {12, 403, 200, 7, nan, -1},
        {12, 403, 402, 11, -inf, -1},    {12, 403, 300, 3, nan, 250},      {12, 403, 249, 5, inf, 250},
    };
    for (const Case& c : cases)
        for (const std::size_t offset : {std::size_t(0), std::size_t(1)}) {
            SCOPED_TRACE(testing::Message() << c.per << " reals, " << c.records << " records, bad record "
                                            << c.bad_record << ", odd record " << c.odd << ", offset " << offset);
            const std::string p = at("checked_run.bin");
            recio::open(19, p, opts(Status::Replace, Access::Write, Form::Unformatted));
            for (int k = 0; k < int(c.records); ++k) {
                std::vector<float> v(k == c.odd ? c.per + 1 : c.per);
                for (std::size_t j = 0; j < v.size(); ++j) v[j] = 1.0e19f - float(k) * float(j + 1);
                if (k == c.bad_record) v[c.bad_item] = c.bad;
                recio::write_record(19, v);
            }
            recio::close(19);
            recio::open(19, p, opts(Status::Old, Access::Read, Form::Unformatted));
            struct alignas(16) Four {
                float f[4];
            };
            std::vector<Four> block((c.records * c.per + offset + 4) / 4 + 1);
            float* const first = reinterpret_cast<float*>(block.data()) + offset;
            std::size_t got = 0;
            {
                const recio::RunMagnitudeCheck outer(BOUND);
                const recio::RunMagnitudeCheck check(BOUND);
                (void)recio::try_read_record_run(19, std::span<float>(first, c.records * c.per), c.per, got);
                EXPECT_EQ(got, c.odd < 0 ? c.records : std::size_t(c.odd));
                EXPECT_EQ(check.checked(), got * c.per);
                bool below = true;
                for (std::size_t k = 0; k < got * c.per; ++k) below = below && std::fabs(first[k]) < BOUND;
                EXPECT_EQ(check.all_below(), below);
                EXPECT_EQ(below, c.bad_record < 0 || std::size_t(c.bad_record) >= got);
                // The inner check stood for the outer one.
                EXPECT_EQ(outer.checked(), 0u);
            }
            recio::close(19);
        }
    // Without a check the runs test nothing; a check ended sees no more.
    recio::open(19, at("checked_run.bin"), opts(Status::Replace, Access::Write, Form::Unformatted));
    recio::write_record(19, std::array<float, 3>{1.0f, nan, 3.0f});
    recio::close(19);
    recio::open(19, at("checked_run.bin"), opts(Status::Old, Access::Read, Form::Unformatted));
    std::vector<float> v(15);
    std::size_t got = 0;
    {
        const recio::RunMagnitudeCheck check(BOUND);
        EXPECT_TRUE(recio::try_read_record_run(19, std::span<float>(v).first(3), 3, got).ok());
        EXPECT_EQ(check.checked(), 3u);
        EXPECT_FALSE(check.all_below());
    }
    const recio::RunMagnitudeCheck later(BOUND);
    recio::close(19);
    EXPECT_EQ(later.checked(), 0u);
}

// A record whose closing length marker is damaged, its opening one intact,
// stops a long run of three-real records just before it, wherever it lies in
// a group of eight, and a long run of twelve-real records stored past the
// cache likewise.
TEST_F(RecioUnits, LongRecordRunsStopAtADamagedClosingMarker)
{
    constexpr std::size_t RECORDS = 2003;
    const std::string p = at("torn_run.bin");
    const std::string good = three_real_file(18, p, RECORDS);
    for (const std::size_t bad : {std::size_t(1400), std::size_t(1401), std::size_t(1402), std::size_t(1403),
                                  std::size_t(1404), std::size_t(1405), std::size_t(1406), std::size_t(1407)}) {
        SCOPED_TRACE(testing::Message() << "damaged record " << bad);
        write_file(p, closing_marker_damaged(good, bad));
        recio::open(18, p, opts(Status::Old, Access::Read, Form::Unformatted));
        struct alignas(16) Four {
            float f[4];
        };
        std::vector<Four> block(RECORDS * 3 / 4 + 1);
        const std::span<float> out(reinterpret_cast<float*>(block.data()), RECORDS * 3);
        std::size_t got = 0;
        EXPECT_EQ(recio::try_read_record_run(18, out, 3, got).stat, recio::IoStat::Error);
        EXPECT_EQ(got, bad);
        EXPECT_EQ(out[(bad - 1) * 3], float(bad - 1));
        recio::close(18);
    }
    // Twelve reals a record, 56 bytes framed: the closing marker of record
    // `bad` sits 52 bytes into it.
    constexpr std::size_t TWELVES = 403;
    recio::open(18, p, opts(Status::Replace, Access::Write, Form::Unformatted));
    for (std::size_t k = 0; k < TWELVES; ++k) {
        std::array<float, 12> v{};
        for (std::size_t j = 0; j < 12; ++j) v[j] = float(100 * k + j);
        recio::write_record(18, v);
    }
    recio::close(18);
    const std::string twelves = read_file(p);
    for (const std::size_t bad : {std::size_t(0), std::size_t(201), std::size_t(402)}) {
        SCOPED_TRACE(testing::Message() << "twelve reals, damaged record " << bad);
        std::string bytes = twelves;
        bytes[bad * 56 + 52] = 13;
        write_file(p, bytes);
        recio::open(18, p, opts(Status::Old, Access::Read, Form::Unformatted));
        struct alignas(16) Four {
            float f[4];
        };
        std::vector<Four> block(TWELVES * 3 + 1);
        std::fill(block.begin(), block.end(), Four{{-1.0f, -1.0f, -1.0f, -1.0f}});
        const std::span<float> out(reinterpret_cast<float*>(block.data()), TWELVES * 12);
        std::size_t got = 0;
        EXPECT_EQ(recio::try_read_record_run(18, out, 12, got).stat, recio::IoStat::Error);
        EXPECT_EQ(got, bad);
        if (bad > 0) {
            EXPECT_EQ(out[bad * 12 - 1], float(100 * (bad - 1) + 11));
        }
        EXPECT_EQ(out[bad * 12], -1.0f);
        recio::close(18);
    }
}

// Runs that follow one another read on from the bytes the one before read
// ahead, and every other statement finds the unit just after the last
// record a run took. A file of runs of three-real records longer than a
// slice of the read-ahead, twelve-real records, a record of two reals and a
// torn last record, read as runs, records, a backspace and a rewind by
// turns; the reference is the writer's own values.
TEST_F(RecioUnits, RunsThatFollowOneAnotherLeaveTheUnitAfterTheirLastRecord)
{
    const std::string p = at("ahead.bin");
    auto value = [](std::size_t record, std::size_t item) { return float(record) + 0.25f * float(item); };
    // Records 0..29999 of three reals, 30000..32999 of twelve, 33000 of
    // two, 33001..37999 of three.
    auto reals = [](std::size_t record) -> std::size_t {
        return record < 30000 ? 3 : record < 33000 ? 12 : record == 33000 ? 2 : 3;
    };
    recio::open(21, p, opts(Status::Replace, Access::Write, Form::Unformatted));
    for (std::size_t k = 0; k < 38000; ++k) {
        std::vector<float> v(reals(k));
        for (std::size_t j = 0; j < v.size(); ++j) v[j] = value(k, j);
        recio::write_record(21, v);
    }
    recio::close(21);
    write_file(p, read_file(p) + std::string("\x0c\0\0\0\1\2\3", 7));   // a torn record after the last

    recio::open(21, p, opts(Status::Old, Access::Read, Form::Unformatted));
    std::size_t next = 0;   // the record the next statement reads
    // A run of `records` records of `per` reals from `next`: what it read
    // against the writer's values.
    auto run = [&](std::size_t records, std::size_t per, recio::IoStat stat, std::size_t whole) {
        SCOPED_TRACE(testing::Message() << "run of " << records << " records of " << per << " from " << next);
        std::vector<float> v(records * per, -1.0f);
        std::size_t got = 0;
        EXPECT_EQ(recio::try_read_record_run(21, v, per, got).stat, stat);
        EXPECT_EQ(got, whole);
        int wrong = 0;
        for (std::size_t k = 0; k < records; ++k)
            for (std::size_t j = 0; j < per; ++j) wrong += v[k * per + j] != (k < got ? value(next + k, j) : -1.0f);
        EXPECT_EQ(wrong, 0);
        next += got;
        EXPECT_EQ(recio::record_of(21), long(next));
    };
    run(5000, 3, recio::IoStat::Ok, 5000);
    run(25000, 3, recio::IoStat::Ok, 25000);   // on past the first slices read ahead
    run(3000, 12, recio::IoStat::Ok, 3000);    // another length, from the bytes read ahead
    run(5, 3, recio::IoStat::Error, 0);        // the record of two reals
    std::array<float, 2> two{};
    recio::read_record(21, two);               // that record by itself
    EXPECT_EQ(two[1], value(33000, 1));
    ++next;
    run(2000, 3, recio::IoStat::Ok, 2000);
    run(20, 3, recio::IoStat::Ok, 20);
    std::array<float, 3> three{};
    recio::read_record(21, three);             // the record after the run's last
    EXPECT_EQ(three[2], value(35021, 2));
    ++next;
    run(1000, 3, recio::IoStat::Ok, 1000);
    run(500, 3, recio::IoStat::Ok, 500);
    recio::backspace(21);                      // back over the run's last record
    --next;
    recio::read_record(21, three);
    EXPECT_EQ(three[2], value(36521, 2));
    ++next;
    run(10000, 3, recio::IoStat::Error, 1478);   // the torn record after the last
    EXPECT_EQ(recio::try_read_record(21, three).stat, recio::IoStat::Error);   // the torn one
    recio::rewind(21);
    next = 0;
    run(4, 3, recio::IoStat::Ok, 4);
    run(26300, 3, recio::IoStat::Ok, 26300);
    recio::close(21);
}

// A run that met the end of a file still being written reads on from there
// once the writer has added records, and a write after runs on a unit open
// for reading and writing ends the file after the records the runs took.
TEST_F(RecioUnits, RunsReadOnWhereAGrowingFileEndedAndAWriteEndsTheFileThere)
{
    const std::string p = at("growing.bin");
    auto write = [&](recio::Status status, int from, int to) {
        std::string bytes = status == Status::Old ? read_file(p) : std::string();
        for (int k = from; k < to; ++k) {
            const std::uint32_t len = 12;
            const float v[3] = {float(k), 1.0f, 2.0f};
            bytes.append(reinterpret_cast<const char*>(&len), 4);
            bytes.append(reinterpret_cast<const char*>(v), 12);
            bytes.append(reinterpret_cast<const char*>(&len), 4);
        }
        write_file(p, bytes);
    };
    write(Status::Replace, 0, 100);
    recio::open(22, p, opts(Status::Old, Access::Read, Form::Unformatted));
    std::vector<float> v(3 * 60);
    std::size_t got = 0;
    ASSERT_TRUE(recio::try_read_record_run(22, v, 3, got).ok());
    EXPECT_EQ(recio::try_read_record_run(22, v, 3, got).stat, recio::IoStat::End);   // 40 left
    EXPECT_EQ(got, 40u);
    EXPECT_EQ(v[3 * 39], 99.0f);
    // Half a record more, then the rest of it and more records.
    std::string bytes = read_file(p);
    write(Status::Old, 100, 200);
    const std::string grown = read_file(p);
    write_file(p, grown.substr(0, bytes.size() + 10));
    EXPECT_EQ(recio::try_read_record_run(22, v, 3, got).stat, recio::IoStat::Error);
    EXPECT_EQ(got, 0u);
    write_file(p, grown);
    ASSERT_TRUE(recio::try_read_record_run(22, v, 3, got).ok());
    EXPECT_EQ(v[0], 100.0f);
    EXPECT_EQ(v[3 * 59], 159.0f);
    recio::close(22);

    // A write after runs on a unit open for both.
    recio::open(22, p, opts(Status::Old, Access::ReadWrite, Form::Unformatted));
    ASSERT_TRUE(recio::try_read_record_run(22, std::span<float>(v).first(3 * 7), 3, got).ok());
    ASSERT_TRUE(recio::try_read_record_run(22, std::span<float>(v).first(3 * 3), 3, got).ok());
    recio::write_record(22, std::array<float, 3>{-1.0f, -2.0f, -3.0f});
    recio::close(22);
    const std::string after = read_file(p);
    ASSERT_EQ(after.size(), 11u * 20);
    EXPECT_EQ(after.substr(0, 10 * 20), grown.substr(0, 10 * 20));
    float last[3];
    std::memcpy(last, after.data() + 10 * 20 + 4, 12);
    EXPECT_EQ(last[2], -3.0f);
}

// Runs that follow one another through a file of several slices, as a
// long load reads it step by step, read every record in order wherever the
// slices end; at the end of the file as it stood they report the end, and
// once a writer has added records they read on from there. A run in
// between that takes its records in one piece, a statement of another kind
// and a rewind find the unit where the runs left it. The reference is the
// writer's values.
TEST_F(RecioUnits, LongLoadsReadEverySliceInOrderAndReadOnOnceTheFileGrew)
{
    constexpr std::size_t FIRST = 150000, MORE = 40000;   // 3 MB, then 0.8 MB more
    const std::string p = at("long_load.bin");
    const std::string first = three_real_file(24, p, FIRST + MORE);
    write_file(p, first.substr(0, FIRST * 20));
    recio::open(24, p, opts(Status::Old, Access::Read, Form::Unformatted));
    constexpr std::size_t STEP = 5000;   // records a run: one load step
    std::vector<float> v(3 * STEP);
    std::size_t next = 0, got = 0;
    auto run = [&](recio::IoStat stat, std::size_t whole) {
        SCOPED_TRACE(testing::Message() << "run from record " << next);
        EXPECT_EQ(recio::try_read_record_run(24, v, 3, got).stat, stat);
        ASSERT_EQ(got, whole);
        std::size_t wrong = 0;
        for (std::size_t k = 0; k < got; ++k) wrong += v[3 * k] != float(next + k) || v[3 * k + 1] != 0.5f;
        EXPECT_EQ(wrong, 0u);
        next += got;
    };
    while (next + STEP <= FIRST) run(recio::IoStat::Ok, STEP);
    run(recio::IoStat::End, 0);
    EXPECT_EQ(recio::record_of(24), long(FIRST));
    write_file(p, first);
    while (next + STEP <= FIRST + MORE) run(recio::IoStat::Ok, STEP);
    run(recio::IoStat::End, 0);
    recio::rewind(24);
    next = 0;
    for (int k = 0; k < 30; ++k) run(recio::IoStat::Ok, STEP);
    std::array<float, 3> three{};
    recio::read_record(24, three);   // the record after the runs' last
    EXPECT_EQ(three[0], float(next));
    ++next;
    for (int k = 0; k < 3; ++k) run(recio::IoStat::Ok, STEP);
    recio::close(24);
}

// A damaged closing marker in the bytes an earlier run read ahead stops the
// run that reaches it just before its record, wherever it lies (the first
// record read ahead, either side of the boundary of two runs, the last):
// the runs before it read every value, and the record-by-record reader then
// meets that record and refuses it.
TEST_F(RecioUnits, RunsStopAtADamagedMarkerInTheBytesReadAhead)
{
    constexpr std::size_t RECORDS = 30000;
    const std::string p = at("damaged_ahead.bin");
    const std::string good = three_real_file(23, p, RECORDS);
    for (const std::size_t bad : {std::size_t(5000), std::size_t(9999), std::size_t(10000), std::size_t(26213),
                                  std::size_t(29999)}) {
        SCOPED_TRACE(testing::Message() << "damaged record " << bad);
        write_file(p, closing_marker_damaged(good, bad));
        recio::open(23, p, opts(Status::Old, Access::Read, Form::Unformatted));
        std::vector<float> v(3 * RECORDS, -1.0f);
        std::size_t total = 0, got = 0;
        recio::Result r;
        while ((r = recio::try_read_record_run(23, std::span<float>(v).subspan(3 * total, 3 * 5000), 3, got)).ok())
            total += got;
        total += got;
        EXPECT_EQ(r.stat, recio::IoStat::Error);
        EXPECT_EQ(total, bad);
        int wrong = 0;
        for (std::size_t k = 0; k < RECORDS; ++k) wrong += v[3 * k] != (k < bad ? float(k) : -1.0f);
        EXPECT_EQ(wrong, 0);
        std::array<float, 3> three{};
        EXPECT_EQ(recio::try_read_record(23, three).stat, recio::IoStat::Error);
        EXPECT_EQ(three[0], float(bad));   // its values read before its closing marker
        recio::close(23);
    }
}

TEST_F(RecioUnits, UnformattedFraming)
{
    const std::string p = at("d.bin");
    recio::open(15, p, opts(Status::Replace, Access::ReadWrite, Form::Unformatted));
    const std::vector<float> f{1.0f, -2.5f};
    recio::write_record(15, 7, f, std::string("ab"));
    recio::write_record(15, 1.5, true);
    recio::write_record(15);
    recio::close(15);

    // 4-byte little-endian lengths before and after each record.
    const std::string bytes = read_file(p);
    const std::string want = std::string("\x0e\0\0\0", 4) + std::string("\x07\0\0\0", 4) +
                             std::string("\0\0\x80\x3f", 4) + std::string("\0\0\x20\xc0", 4) + "ab" +
                             std::string("\x0e\0\0\0", 4) + std::string("\x0c\0\0\0", 4) +
                             std::string("\0\0\0\0\0\0\xf8\x3f", 8) + std::string("\x01\0\0\0", 4) +
                             std::string("\x0c\0\0\0", 4) + std::string("\0\0\0\0\0\0\0\0", 8);
    EXPECT_EQ(bytes, want);

    recio::open(15, p, opts(Status::Old, Access::Read, Form::Unformatted));
    int n = 0;
    std::vector<float> g(2);
    std::string s(2, ' ');
    recio::read_record(15, n, g, s);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(g, f);
    EXPECT_EQ(s, "ab");
    // A shorter read leaves the rest of the record.
    double x = 0;
    recio::read_record(15, x);
    EXPECT_EQ(x, 1.5);
    recio::backspace(15);
    bool b = false;
    recio::read_record(15, x, b);
    EXPECT_TRUE(b);
    recio::read_record(15);
    EXPECT_TRUE(recio::try_read_record(15, x).end());
    recio::rewind(15);
    // A record shorter than the items is an error, and the file stays in step.
    std::int64_t big[3];
    std::span<std::int64_t> bs(big, 3);
    const recio::Result r = recio::try_read_record(15, bs);
    EXPECT_EQ(r.stat, recio::IoStat::Error);
    EXPECT_NE(r.message.find("24 bytes in the record, found 14"), std::string::npos) << r.message;
    recio::read_record(15, x);
    EXPECT_EQ(x, 1.5);
    recio::close(15);

    // A file cut inside a record.
    write_file(p, bytes.substr(0, 10));
    recio::open(15, p, opts(Status::Old, Access::Read, Form::Unformatted));
    EXPECT_EQ(recio::try_read_record(15, n).stat, recio::IoStat::Error);
    recio::close(15);
    // Formatted reads of an unformatted unit are refused.
    recio::open(15, p, opts(Status::Old, Access::Read, Form::Unformatted));
    EXPECT_THROW(recio::read(15, "*", n), recio::Error);
    recio::close(15);
}

// Records written as blocks leave the file record for record as
// write_record leaves it, among records written one by one, and the unit
// counts every record of a block.
TEST_F(RecioUnits, RecordBlocksWriteTheRecordsOfOneByOneWrites)
{
    const std::array<float, 7> seven{1.0f, -2.5f, 3.25f, 0.0f, -0.0f, 1e30f, -7.0f};
    const std::vector<std::int32_t> ints{3, -1, 2};
    // Records 1 to 6 of every kind of item, an empty record among them.
    auto one_by_one = [&](int unit) {
        recio::write_record(unit, 7, seven);
        recio::write_record(unit, 1.5, true, std::string("ab"));
        recio::write_record(unit);
        recio::write_record(unit, ints);
        recio::write_record(unit, std::int64_t{-9});
        recio::write_record(unit, 0.25f);
    };
    auto first_block = [&](recio::RecordBlock& b) {
        b.add(7, seven);
        b.add(1.5, true, std::string("ab"));
        b.add();
    };
    const std::string single = at("single.bin"), blocks = at("blocks.bin");
    recio::open(21, single, opts(Status::Replace, Access::Write, Form::Unformatted));
    one_by_one(21);
    recio::close(21);

    recio::open(22, blocks, opts(Status::Replace, Access::Write, Form::Unformatted, true));
    recio::RecordBlock b;
    first_block(b);
    EXPECT_EQ(b.records(), 3);
    recio::write_record_block(22, b);
    EXPECT_EQ(b.records(), 0);
    EXPECT_EQ(b.bytes(), 0u);
    EXPECT_EQ(recio::record_of(22), 3);
    recio::write_record(22, ints);   // a record of its own between two blocks
    b.add(std::int64_t{-9});
    b.add(0.25f);
    recio::write_record_block(22, b);
    recio::write_record_block(22, b);   // an empty block writes nothing
    EXPECT_EQ(recio::record_of(22), 6);
    recio::close(22);
    EXPECT_EQ(read_file(blocks), read_file(single));

    // A block on a unit that cannot take it is refused and keeps its records.
    first_block(b);
    const std::size_t held = b.bytes();
    EXPECT_THROW(recio::write_record_block(22, b), recio::Error);   // not open
    recio::open(23, at("text.txt"), opts(Status::Replace, Access::Write));
    EXPECT_THROW(recio::write_record_block(23, b), recio::Error);   // formatted
    recio::close(23);
    EXPECT_EQ(b.records(), 3);
    EXPECT_EQ(b.bytes(), held);

    // The block's records read back as any others.
    recio::open(22, blocks, opts(Status::Old, Access::Read, Form::Unformatted));
    int n = 0;
    std::array<float, 7> back{};
    recio::read_record(22, n, back);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(back, seven);
    recio::close(22);
}

// A block the unit cannot take is refused with the unit's file named and
// why, in the write itself (a block larger than the write buffer on a full
// disk), the unit's record count not advanced and the block kept whole.
TEST_F(RecioUnits, ARefusedRecordBlockNamesTheFileAndKeepsItsRecords)
{
    const std::string readonly = at("read.bin"), text = at("text.txt");
    three_real_file(30, readonly, 2);
    const std::string readonly_bytes = read_file(readonly);
    struct Case {
        const char* what;
        std::string path;
        recio::OpenOptions o;
        const char* expected;
    };
    std::vector<Case> cases{
        {"open for reading", readonly, opts(Status::Old, Access::Read, Form::Unformatted), "open for writing"},
        {"formatted", text, opts(Status::Replace, Access::Write), "unformatted"},
    };
    if (fs::exists("/dev/full"))
        cases.push_back({"full disk", "/dev/full", opts(Status::Old, Access::Write, Form::Unformatted), "room to write"});
    recio::RecordBlock b;
    // 60,000 records of 20 bytes: 1.2 MB, beyond any write buffer, so that
    // the disk refuses them in the write and not only at the close.
    for (int k = 0; k < 60000; ++k) b.add(std::array<float, 3>{float(k), 1.0f, 2.0f});
    const std::size_t held = b.bytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recio::open(31, c.path, c.o);
        try {
            recio::write_record_block(31, b);
            ADD_FAILURE() << "no error";
        } catch (const recio::Error& e) {
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
        }
        EXPECT_EQ(recio::record_of(31), 0);
        (void)recio::try_close(31);
        EXPECT_EQ(b.records(), 60000);
        EXPECT_EQ(b.bytes(), held);
    }
    EXPECT_EQ(read_file(readonly), readonly_bytes);
    try {
        recio::write_record_block(31, b);   // closed
        ADD_FAILURE() << "no error";
    } catch (const recio::Error& e) {
        EXPECT_EQ(e.unit(), 31);
    }
}

// A replacement whose block the disk refuses is dropped at its close, the
// close naming the file: the old file stays as it was and no temporary is
// left beside it.
TEST_F(RecioUnits, AReplacementWhoseBlockADiskRefusesLeavesTheOldFile)
{
    const testkit::FullDisk disk("case.dat", "old results\n");
    if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
    const std::string p = (disk.path() / "case.dat").string();
    recio::RecordBlock b;
    for (int k = 0; k < 60000; ++k) b.add(std::array<float, 3>{float(k), 1.0f, 2.0f});
    recio::open(32, p, opts(Status::Unknown, Access::Write, Form::Unformatted, true));
    EXPECT_THROW(recio::write_record_block(32, b), recio::Error);
    const recio::Result closed = recio::try_close(32);
    EXPECT_FALSE(closed.ok());
    EXPECT_NE(closed.message.find(p), std::string::npos) << closed.message;
    EXPECT_EQ(read_file(p), "old results\n");
    std::size_t entries = 0;
    for (const auto& e : fs::directory_iterator(disk.path())) entries += e.path().filename() != "filler" ? 1 : 0;
    EXPECT_EQ(entries, 1u);
}

TEST_F(RecioUnits, AtomicReplace)
{
    const std::string p = at("case.dat");
    write_file(p, "old contents\n");
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    recio::open(7, p, opts(Status::Unknown, Access::Write, Form::Formatted, true));
    recio::write(7, "(A)", "new contents");
    EXPECT_EQ(read_file(p), "old contents\n");   // untouched until close
    EXPECT_EQ(files(), 1u);                      // the new records have no name yet
    recio::close(7);
    EXPECT_EQ(read_file(p), "new contents\n");
    EXPECT_EQ(files(), 1u);
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Close with Delete drops the new contents.
    recio::open(7, p, opts(Status::Old, Access::Write, Form::Formatted, true));
    recio::write(7, "(A)", "discarded");
    recio::close(7, recio::Dispose::Delete);
    EXPECT_EQ(read_file(p), "new contents\n");
    EXPECT_EQ(files(), 1u);

    // A failed write: the old file stays and close says so.
    recio::open(7, p, opts(Status::Old, Access::Write, Form::Formatted, true));
    recio::write(7, "(A)", "half");
    EXPECT_THROW(recio::write(7, "(I5)", 1.5), recio::Error);
    const recio::Result r = recio::try_close(7);
    EXPECT_EQ(r.stat, recio::IoStat::Error);
    EXPECT_NE(r.message.find("left as it was"), std::string::npos) << r.message;
    EXPECT_FALSE(recio::opened(7));
    EXPECT_EQ(read_file(p), "new contents\n");
    EXPECT_EQ(files(), 1u);

    // Status New refuses an existing file even when replacing atomically.
    EXPECT_FALSE(recio::try_open(7, p, opts(Status::New, Access::Write, Form::Formatted, true)).ok());
    EXPECT_EQ(files(), 1u);
}

// A replacement of many megabytes, whose records reach the disk while it
// is written, stays out of sight until its close and is then whole: the
// same bytes as the file written in place.
TEST_F(RecioUnits, AtomicReplaceOfManyMegabytesAppearsWholeAtItsClose)
{
    const std::string p = at("big.bin");
    write_file(p, "old contents\n");
    constexpr std::size_t RECORDS = 500000;   // 20-byte records: 10 MB, beyond two hand-ons to the disk
    recio::open(8, p, opts(Status::Unknown, Access::Write, Form::Unformatted, true));
    recio::RecordBlock b;
    // A thousand records one by one, the next thousand as a block, and so on.
    for (std::size_t k = 0; k < RECORDS; ++k) {
        const std::array<float, 3> v{float(k), 0.5f, -1.0f};
        if ((k / 1000) % 2 == 0) {
            recio::write_record(8, v);
            continue;
        }
        b.add(v);
        if (b.records() == 1000) recio::write_record_block(8, b);
    }
    EXPECT_EQ(read_file(p), "old contents\n");
    EXPECT_EQ(files(), 1u);
    recio::close(8);
    EXPECT_EQ(files(), 1u);
    EXPECT_EQ(read_file(p), three_real_file(9, at("plain.bin"), RECORDS));
}

// A process that dies while it replaces a file leaves the old file and
// nothing else in the folder: no hidden temporary that no one removes.
TEST_F(RecioUnits, AtomicReplaceKilledLeavesNoTemporary)
{
    const std::string p = at("result.out");
    write_file(p, "old\n");
    const int status = testkit::in_child([&] {
        recio::open(7, p, opts(Status::Replace, Access::Write, Form::Unformatted, true));
        std::vector<double> v(5000, 1.0);
        for (int k = 0; k < 20; ++k) recio::write_record(7, v);
        std::raise(SIGKILL);
        return 0;
    });
    EXPECT_EQ(status, -1);
    EXPECT_EQ(read_file(p), "old\n");
    EXPECT_EQ(files(), 1u);

    // A committed replace leaves the one file, with the new records.
    recio::open(7, p, opts(Status::Replace, Access::Write, Form::Formatted, true));
    recio::write(7, "(A)", "new");
    recio::close(7);
    EXPECT_EQ(read_file(p), "new\n");
    EXPECT_EQ(files(), 1u);
}

// A process killed after naming its replacement and before the rename
// leaves the hidden ".name.xxxxxxxxxxxx" file; the next writer of the same
// file removes it, and only what has that form.
TEST_F(RecioUnits, StaleReplacementsAreRemovedByName)
{
    const std::string p = at("result.out");
    write_file(p, "old\n");
    for (const char* name : {".result.out.0123456789ab", ".result.out.a1b2c3d4e5f6", ".result.out.0123456789",
                             ".result.out.0123456789AB", ".other.out.0123456789ab", "result.out.0123456789ab"})
        write_file(at(name), "left\n");
    EXPECT_EQ(recio::remove_stale_replacements(p), 2);
    EXPECT_FALSE(fs::exists(at(".result.out.0123456789ab")));
    EXPECT_FALSE(fs::exists(at(".result.out.a1b2c3d4e5f6")));
    EXPECT_EQ(read_file(p), "old\n");
    EXPECT_EQ(files(), 5u);
    EXPECT_EQ(recio::remove_stale_replacements(p), 0);
}

// Only a stale replacement goes: one a live writer still holds (its lock
// taken as an atomic open takes it), a folder or a link of that name, and
// a file of another name stay; several files are served in one call.
TEST_F(RecioUnits, ReplacementsInUseAndOtherEntriesStay)
{
    const std::string p = at("result.out"), q = at("case.ctl");
    write_file(p, "old\n");
    write_file(q, "old\n");
    write_file(at(".result.out.00000000000a"), "left\n");
    write_file(at(".case.ctl.00000000000b"), "left\n");
    write_file(at(".result.out.00000000000c"), "being written\n");
    const int held = ::open(at(".result.out.00000000000c").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    fs::create_directory(at(".result.out.00000000000d"));
    fs::create_symlink(p, at(".result.out.00000000000e"));
    const std::vector<std::string> both{p, q};
    EXPECT_EQ(recio::remove_stale_replacements(both), 2);
    EXPECT_FALSE(fs::exists(at(".result.out.00000000000a")));
    EXPECT_FALSE(fs::exists(at(".case.ctl.00000000000b")));
    EXPECT_EQ(read_file(at(".result.out.00000000000c")), "being written\n");
    EXPECT_TRUE(fs::is_directory(at(".result.out.00000000000d")));
    EXPECT_TRUE(fs::is_symlink(at(".result.out.00000000000e")));
    EXPECT_EQ(read_file(p), "old\n");
    ::close(held);
    EXPECT_EQ(recio::remove_stale_replacements(p), 1);   // its writer is gone
}

TEST_F(RecioUnits, ScratchFile)
{
    recio::open(20, "", opts(Status::Scratch, Access::ReadWrite, Form::Unformatted));
    std::vector<double> v{1, 2, 3};
    recio::write_record(20, v);
    recio::rewind(20);
    std::vector<double> w(3);
    recio::read_record(20, w);
    EXPECT_EQ(w, v);
    recio::close(20);
    EXPECT_EQ(files(), 0u);
}

TEST_F(RecioUnits, ErrorsNameUnitFileAndRecord)
{
    int v = 0;
    // A unit that is not open.
    try {
        recio::read(33, "*", v);
        FAIL() << "no error";
    } catch (const recio::Error& e) {
        EXPECT_EQ(e.unit(), 33);
        EXPECT_NE(std::string(e.what()).find("not open"), std::string::npos) << e.what();
    }
    EXPECT_THROW(recio::write(33, "*", v), recio::Error);
    EXPECT_THROW(recio::write_record(33, v), recio::Error);
    EXPECT_THROW(recio::backspace(33), recio::Error);
    EXPECT_THROW(recio::rewind(33), recio::Error);
    EXPECT_EQ(recio::try_read(33, "*", v).stat, recio::IoStat::Error);
    EXPECT_TRUE(recio::try_close(33).ok());   // closing a closed unit does nothing

    // A missing file.
    const std::string missing = at("missing.txt");
    try {
        recio::open(34, missing, opts(Status::Old, Access::Read));
        FAIL() << "no error";
    } catch (const recio::Error& e) {
        EXPECT_EQ(e.unit(), 34);
        EXPECT_EQ(e.path(), missing);
        EXPECT_NE(e.expected().find("an existing file"), std::string::npos) << e.expected();
    }
    // A folder in place of a file, and a file that may not be read.
    EXPECT_FALSE(recio::try_open(34, dir.string(), opts(Status::Old, Access::Read)).ok());
    const std::string locked = at("locked.txt");
    write_file(locked, "1\n");
    fs::permissions(locked, fs::perms::none);
    if (!std::ifstream(locked).good()) {   // unless run with rights that ignore file modes
        EXPECT_FALSE(recio::try_open(34, locked, opts(Status::Old, Access::Read)).ok());
    }

    // Reading a unit opened for writing only.
    const std::string out = at("out.txt");
    recio::open(35, out, opts(Status::Replace, Access::Write));
    EXPECT_EQ(recio::try_read(35, "*", v).stat, recio::IoStat::Error);
    recio::close(35);
    recio::open(35, out, opts(Status::Old, Access::Read));
    EXPECT_THROW(recio::write(35, "*", v), recio::Error);
    // The end of the file names the record that was looked for.
    try {
        recio::read(35, "*", v);
        FAIL() << "no error";
    } catch (const recio::Error& e) {
        EXPECT_EQ(e.record(), 1);
        EXPECT_EQ(e.path(), out);
        EXPECT_NE(e.expected().find("end of file"), std::string::npos) << e.expected();
    }
}

TEST_F(RecioUnits, FullDiskIsReported)
{
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    recio::open(36, "/dev/full", opts(Status::Old, Access::Write));
    bool reported = false;
    try {
        for (int i = 0; i < 100000; ++i) recio::write(36, "(I8)", i);   // more than a buffer holds
    } catch (const recio::Error& e) {
        reported = true;
        EXPECT_NE(e.expected().find("room to write"), std::string::npos) << e.what();
    }
    const recio::Result r = recio::try_close(36);
    EXPECT_TRUE(reported || !r.ok());
    EXPECT_FALSE(recio::opened(36));
}

TEST_F(RecioUnits, ConcurrentOpenAndClose)
{
    std::atomic<int> failures{0};
    std::vector<std::thread> team;
    for (int t = 0; t < 8; ++t) {
        team.emplace_back([&, t] {
            const std::string p = at(("t" + std::to_string(t) + ".txt").c_str());
            for (int k = 0; k < 50; ++k) {
                const int unit = 100 + t;
                if (!recio::try_open(unit, p, opts(Status::Replace)).ok()) ++failures;
                recio::write(unit, "(I4)", k);
                recio::rewind(unit);
                int got = -1;
                recio::read(unit, "*", got);
                if (got != k) ++failures;
                if (!recio::try_close(unit).ok()) ++failures;
            }
        });
    }
    for (auto& th : team) th.join();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
