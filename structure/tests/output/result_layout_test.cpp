/*
 * Writes step results through the static solver's record writers, then checks the bytes on disk
 * and what the matching readers give back. A test opens a unit for writing, writes, closes it, and
 * only then measures or reopens the file, since one unit number serves both directions. The binary
 * files carry little or nothing about their own shape, so a reader relies on the element types,
 * section counts, array sizes or header its caller passes in. Readers answer 0 for data read, -1
 * at the end of the data and 1 for content they refuse. Tables of hand values cover the pure
 * functions.
 */
#include "structure/output/result_layout.h"

#include <limits>

#include "structure/tests/control/stat_fixture.h"
#include "platform/testkit/testkit.h"

using namespace statfix;

namespace {

// The seven values run base, base + 1 up to base + 6, so a value stored in the wrong place shows
// up as a difference. Small whole numbers are exact in a float.
statsolve::SectionForceRecord rec(std::int32_t code, float base)
{
    statsolve::SectionForceRecord r;
    r.code = code;
    for (std::size_t k = 0; k < 7; ++k) r.v[k] = base + static_cast<float>(k);
    return r;
}

}  // namespace

struct ResultLayout : StatTest {};

TEST_F(ResultLayout, NodeGroupsAreTwentyBytesPerNodeAndReadBack)
{
    const fs::path p = scratch() / "disp_s.dat";
    const int nodes = 4, steps = 3;
    open_unit(12, p, true);
    std::vector<double> v(3 * nodes);
    for (int s = 1; s <= steps; ++s) {
        // Step and position both enter the value: in step 2, v[5] is 0.2 + 5 = 5.2. A reader that
        // skipped or repeated a step would therefore fail on got[5], the third value of the second
        // node.
        for (std::size_t k = 0; k < v.size(); ++k) v[k] = 0.1 * s + static_cast<double>(k);
        statsolve::WRITE_REAL_GROUP_STATIC(12, Vec1<const double>(v), 3);
    }
    recio::close(12);
    // Each node is one record of three floats, 12 bytes, between two 4-byte lengths, which makes
    // 20. Three steps of four nodes give 240 bytes.
    EXPECT_EQ(fs::file_size(p), static_cast<std::uintmax_t>(steps * nodes * 20));
    const std::string bytes = read_file(p);
    // The explicit length 4 is needed because the string would otherwise end at its first zero
    // byte. The length is stored low byte first.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x0c\x00\x00\x00", 4));   // record length 12

    open_unit(12, p, false);
    std::vector<float> got(3 * nodes);
    for (int s = 1; s <= steps; ++s) {
        ASSERT_EQ(statsolve::READ_REAL_GROUP_STATIC(12, Vec1<float>(got), 3), 0);
        EXPECT_EQ(got[5], static_cast<float>(0.1 * s + 5.0));
    }
    EXPECT_EQ(statsolve::READ_REAL_GROUP_STATIC(12, Vec1<float>(got), 3), -1);   // end of the data
    recio::close(12);
}

TEST_F(ResultLayout, SectionRecordCountsAndScaledItemsByElementType)
{
    // The scaled columns name the item scaled in the second and in the third record, 0 meaning
    // none. Items count the code as item 1, so item 2 is v[0] and item 5 is v[3]. Types 18 and 19
    // have one record more than sections, and type 55 with a single section still has two.
    struct Row { int type, sections, records, scaled2, scaled3; };
    const Row rows[] = {
        {2, 2, 2, 0, 0}, {3, 2, 2, 2, 0}, {4, 2, 2, 2, 0}, {5, 2, 2, 0, 0}, {6, 2, 2, 0, 0},
        {7, 2, 2, 0, 0}, {10, 2, 2, 0, 0}, {18, 2, 3, 0, 5}, {19, 2, 3, 0, 5}, {11, 2, 2, 0, 0},
        {12, 3, 3, 0, 0}, {55, 4, 4, 0, 0}, {55, 1, 2, 0, 0}, {70, 6, 6, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(statsolve::STSP_RECORD_COUNT(r.type, r.sections), r.records);
        EXPECT_EQ(statsolve::STSP_SCALED_ITEM(r.type, 2), r.scaled2);
        EXPECT_EQ(statsolve::STSP_SCALED_ITEM(r.type, 3), r.scaled3);
    }
}

TEST_F(ResultLayout, SectionForcesRoundTripForEveryLayout)
{
    // Isolators and dampers (5, 6), a spring with a scaled state value (3),
    // a hinge member (18) and an arbitrary model of four sections (55).
    std::vector<statsolve::MemberSectionForces> members = {
        {5, 2, {rec(0, 1.0f), rec(0, 1.0f)}},
        {6, 2, {rec(0, 2.0f), rec(0, 2.0f)}},
        {3, 2, {rec(4, 3.0f), rec(4, 250000.0f)}},
        {18, 2, {rec(0, 5.0f), rec(0, 6.0f), rec(2, 7.0f)}},
        {55, 4, {rec(0, 8.0f), rec(1, 9.0f), rec(0, 10.0f), rec(3, 11.0f)}},
    };
    // This is item 5 of the third record, the scaled one for type 18, so the round trip also
    // covers scaling in a third record.
    members[3].records[2].v[3] = 300000.0f;
    const fs::path p = scratch() / "stsp_s.dat";
    open_unit(15, p, true);
    int status = -1;
    statsolve::WRITE_SECTION_FORCES_STATIC(15, members, status);
    ASSERT_EQ(status, 0);
    statsolve::WRITE_SECTION_FORCES_STATIC(15, members, status);
    recio::close(15);
    // The members hold 2 + 2 + 2 + 3 + 4 = 13 records, each a 4-byte code and seven floats.
    EXPECT_EQ(fs::file_size(p), static_cast<std::uintmax_t>(2 * 13 * 40));   // 13 records of 32 bytes + 8

    // The stored item 2 of the type-3 second record is 1e-5 times the value.
    open_unit(15, p, false);
    statsolve::SectionForceRecord raw;
    // Types 5 and 6 take the first four records, so the sixth read leaves the second type-3 record
    // in raw: 250000 x 1e-5 = 2.5.
    for (int k = 0; k < 6; ++k) ASSERT_TRUE(recio::try_read_record(15, raw.code, raw.v).ok());
    EXPECT_FLOAT_EQ(raw.v[0], 2.5f);
    recio::close(15);

    open_unit(15, p, false);
    for (int step = 1; step <= 2; ++step) {
        // Only type and section count are filled in; the reader must work out the number of
        // records from them, as the file does not hold it.
        std::vector<statsolve::MemberSectionForces> back(members.size());
        for (std::size_t m = 0; m < members.size(); ++m) {
            back[m].element_type = members[m].element_type;
            back[m].sections = members[m].sections;
        }
        ASSERT_EQ(statsolve::READ_SECTION_FORCES_STATIC(15, back), 0);
        for (std::size_t m = 0; m < members.size(); ++m) {
            SCOPED_TRACE(members[m].element_type);
            ASSERT_EQ(back[m].records.size(), members[m].records.size());
            for (std::size_t r = 0; r < back[m].records.size(); ++r) {
                EXPECT_EQ(back[m].records[r].code, members[m].records[r].code);
                // The comparison has a tolerance because a scaled value can be rounded both when
                // stored and when scaled back.
                for (std::size_t k = 0; k < 7; ++k)
                    EXPECT_REAL_NEAR(back[m].records[r].v[k], members[m].records[r].v[k], 1e-6);
            }
        }
    }
    std::vector<statsolve::MemberSectionForces> more = {{5, 2, {}}};
    EXPECT_EQ(statsolve::READ_SECTION_FORCES_STATIC(15, more), -1);
    recio::close(15);

    // A member handed over with the wrong number of records writes nothing.
    open_unit(15, p, true);
    // Type 5 needs two records and gets one. The file length of 0 shows that the count is checked
    // before anything is written, and that opening for writing dropped the earlier content.
    std::vector<statsolve::MemberSectionForces> bad = {{5, 2, {rec(0, 1.0f)}}};
    statsolve::WRITE_SECTION_FORCES_STATIC(15, bad, status);
    recio::close(15);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(fs::file_size(p), 0u);
}

TEST_F(ResultLayout, PlasticityValueAgainstHandValues)
{
    // The value is (N / Np)² + sqrt((My / Mpy)² + (Mz / Mpz)²). In the first row that is 0.5² +
    // sqrt(0.09 + 0.16) = 0.75; squaring removes the signs in the fourth.
    struct Row { double N, My, Mz, Np, Mpy, Mpz, value; };
    const Row rows[] = {
        {50, 30, 40, 100, 100, 100, 0.25 + 0.5},
        {50, 30, 40, 0, 100, 100, 0.5},        // a zero divisor counts as 0
        {0, 0, 0, 0, 0, 0, 0.0},
        {-100, 0, -60, 100, 1, 60, 1.0 + 1.0},
        // A capacity of 1e-21 kN: (100 / 1e-21)² overflows a 4-byte real,
        // and its moments' quotients a double; the value stays the largest
        // 4-byte real.
        {100, 0, 0, 1e-21, 0, 0, double(std::numeric_limits<float>::max())},
        {0, 1e200, 1e200, 0, 1e-200, 1e-200, double(std::numeric_limits<float>::max())},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(statsolve::PLASTICITY_VALUE(r.N, r.My, r.Mz, r.Np, r.Mpy, r.Mpz), r.value);
}

TEST_F(ResultLayout, FibreOutputHeaderAndGroupsRoundTrip)
{
    // The count can be lower than the number of sections: type 18 gives one of its two, and types
    // 15 and 1 give none.
    struct Row { int type, sections, count; };
    for (const Row r : {Row{11, 2, 2}, Row{13, 2, 2}, Row{18, 2, 1}, Row{12, 3, 3}, Row{14, 3, 3},
                        Row{55, 4, 4}, Row{15, 2, 0}, Row{1, 2, 0}}) {
        EXPECT_EQ(statsolve::STBM_SECTION_COUNT(r.type, r.sections), r.count) << r.type;
    }

    const fs::path empty = scratch() / "stbm0.dat";
    open_unit(16, empty, true);
    statsolve::WRITE_FIBRE_OUTPUT_HEADER_STATIC(16, statsolve::FibreOutputHeader{});
    recio::close(16);
    EXPECT_EQ(fs::file_size(empty), 12u);

    statsolve::FibreOutputHeader h;
    h.members = {3, 7};
    // The counts 1 and 2 add up to three sections, so the two lists below need three entries each,
    // in member order. Section number 5 may occur twice.
    h.section_counts = {1, 2};
    h.section_numbers = {5, 9, 5};
    h.fibre_counts = {2, 3, 2};
    std::vector<statsolve::FibreSectionState> step(3);
    for (std::size_t s = 0; s < 3; ++s) {
        const auto f = static_cast<std::size_t>(h.fibre_counts[s]);
        for (std::size_t k = 0; k < f; ++k) {
            step[s].stress.push_back(static_cast<float>(100 * s + k));
            step[s].strain.push_back(static_cast<float>(1e-3 * (s + 1) + 1e-4 * k));
        }
        step[s].section = {1e-4f * s, 2e-6f, -3e-6f};
    }
    const fs::path p = scratch() / "stbm.dat";
    open_unit(16, p, true);
    statsolve::WRITE_FIBRE_OUTPUT_HEADER_STATIC(16, h);
    statsolve::WRITE_FIBRE_OUTPUT_GROUP_STATIC(16, step);
    statsolve::WRITE_FIBRE_OUTPUT_GROUP_STATIC(16, step);
    recio::close(16);

    open_unit(16, p, false);
    statsolve::FibreOutputHeader back;
    ASSERT_EQ(statsolve::READ_FIBRE_OUTPUT_HEADER_STATIC(16, back), 0);
    EXPECT_EQ(back, h);
    // The reader sizes this from the header, which must be read first. Reusing it for the second
    // group shows that old content is replaced, not appended to.
    std::vector<statsolve::FibreSectionState> got;
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(statsolve::READ_FIBRE_OUTPUT_GROUP_STATIC(16, back, got), 0);
        EXPECT_EQ(got, step);
    }
    EXPECT_EQ(statsolve::READ_FIBRE_OUTPUT_GROUP_STATIC(16, back, got), -1);
    recio::close(16);

    // A header whose total disagrees with its section counts is refused.
    open_unit(16, p, true);
    // One member, number 3, has two sections, but the total says 5.
    recio::write_record(16, std::int32_t{1});
    recio::write_record(16, std::int32_t{3});
    recio::write_record(16, std::int32_t{2});
    recio::write_record(16, std::int32_t{5});
    recio::close(16);
    open_unit(16, p, false);
    EXPECT_EQ(statsolve::READ_FIBRE_OUTPUT_HEADER_STATIC(16, back), 1);
    recio::close(16);
}

TEST_F(ResultLayout, FibreValueFilesAndTextLines)
{
    const fs::path p = scratch() / "linr.dat";
    open_unit(20, p, true);
    statsolve::WRITE_FIBRE_VALUES_HEADER_STATIC(20, 1, 1);
    const std::vector<double> v = {1.5, -2.25, 3.0};
    statsolve::WRITE_FIBRE_VALUES_STATIC(20, Vec1<const double>(v));
    recio::close(20);
    // The header and each value are records of their own, 4 + 8 bytes. No count is stored, so the
    // reader takes as many values as its array holds.
    EXPECT_EQ(fs::file_size(p), 12u + 3u * 12u);
    open_unit(20, p, false);
    int header = 0;
    ASSERT_EQ(statsolve::READ_FIBRE_VALUES_HEADER_STATIC(20, header), 0);
    EXPECT_EQ(header, 11);
    std::vector<float> got(3);
    ASSERT_EQ(statsolve::READ_FIBRE_VALUES_STATIC(20, Vec1<float>(got)), 0);
    EXPECT_EQ(got, (std::vector<float>{1.5f, -2.25f, 3.0f}));
    EXPECT_EQ(statsolve::READ_FIBRE_VALUES_STATIC(20, Vec1<float>(got)), -1);
    recio::close(20);

    const fs::path t = scratch() / "pd.dat";
    open_unit(21, t, true, false);
    statsolve::WRITE_LOAD_FACTOR_LINE_STATIC(21, 1.2345678, -0.5);
    statsolve::WRITE_ENERGY_LINE_STATIC(21, 3.0, 1.2345678, 0.0, 10.0, 2.0, 0.0);
    recio::close(21);
    // The load factors follow two zero columns and keep six digits, so 1.2345678 becomes
    // 0.123457E+01. The energies keep eight.
    EXPECT_EQ(read_file(t),
              "  0.000000E+00  0.000000E+00  0.123457E+01 -0.500000E+00\r\n"
              "  0.30000000E+01  0.12345678E+01  0.00000000E+00  0.10000000E+02  0.20000000E+01  0.00000000E+00\r\n");
}

TEST_F(ResultLayout, TextLinesReadBackLineByLine)
{
    const fs::path t = scratch() / "pd.dat";
    open_unit(21, t, true, false);
    statsolve::WRITE_LOAD_FACTOR_LINE_STATIC(21, 1.2345678, -0.5);
    statsolve::WRITE_ENERGY_LINE_STATIC(21, 3.0, 1.2345678, 0.0, 10.0, 2.0, 0.0);
    recio::close(21);
    open_unit(21, t, false, false);
    float s1 = 0.0f, s2 = 0.0f;
    ASSERT_EQ(statsolve::READ_LOAD_FACTOR_LINE_STATIC(21, s1, s2), 0);
    EXPECT_FLOAT_EQ(s1, 1.23457f);   // six digits as written
    EXPECT_FLOAT_EQ(s2, -0.5f);
    std::array<float, 6> e{};
    ASSERT_EQ(statsolve::READ_ENERGY_LINE_STATIC(21, e), 0);
    EXPECT_EQ(e, (std::array<float, 6>{3.0f, 1.2345678f, 0.0f, 10.0f, 2.0f, 0.0f}));
    EXPECT_EQ(statsolve::READ_LOAD_FACTOR_LINE_STATIC(21, s1, s2), -1);
    recio::close(21);

    // A damaged line fails on its own, without taking values of the next.
    struct Row { std::string text; int result; };
    const Row rows[] = {
        {"  0.0  0.0  0.5\r\n  0.0  0.0  0.7  0.8\r\n", 1},   // three values
        {"  0.0  0.0  0.5  x.8\r\n", 1},                      // not a number
        {"  0.0  0.0  0.5  0.8  0.9\r\n", 1},                 // one too many
        {"", -1},                                             // no line
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        write_file(t, r.text);
        open_unit(21, t, false, false);
        // The preset 7 must survive every row, even where 0.5 could be read before the fault, so
        // the outputs may be set only once the whole line has proved good.
        s1 = 7.0f;
        EXPECT_EQ(statsolve::READ_LOAD_FACTOR_LINE_STATIC(21, s1, s2), r.result);
        EXPECT_FLOAT_EQ(s1, 7.0f);
        recio::close(21);
    }
}
