/*
 * Writes small fibre section files as text, reads them back through READ_FIBERM_STATIC and
 * compares the resulting tables, counters, error codes and log with values worked out by hand.
 * FibreRun holds the input and output of one read. A test first fills in its elements, members,
 * type table and switches, then calls read, which makes a counting pass and, if that reports no
 * error, a data pass over the same file. The helpers build the header and fibre lines and pick
 * single numbers out of the packed tables. Tests that loop over cases reset the fixture and take a
 * new FibreRun for each, so no counts carry over.
 */
#include "statsolve/core/model/fibre_input.h"

#include <sstream>

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

namespace {

// A section header: number, fibre count, shape code and 19 zeros.
std::string header(int number, int n)
{
    // The shape code 1.0 is the first of twenty header values and the loop adds values 2 to 20, so
    // the reader finds 22 numbers on the line. Tests that need another shape or a nonzero H value
    // use header_of instead.
    std::string s = std::to_string(number) + " " + std::to_string(n) + " 1.0";
    for (int k = 2; k <= 20; ++k) s += " 0.0";
    return s + "\n";
}

// A fibre line: code, area, y, z, E, a second modulus, fy, then zeros.
std::string fibre(int code, double area, double y, double z, double E, double fy)
{
    // Seventeen significant digits let a double survive the trip through text unchanged, which the
    // 1e-12 relative tolerances on the sums depend on.
    std::ostringstream s;
    s.precision(17);
    s << "1 " << code << " " << area << " " << y << " " << z << " " << E << " " << E * 0.01 << " " << fy
      << " 0 0 0\n";
    return s.str();
}

// Carries one read from set-up to checks. The type table, elements, members, internal elements and
// switches are inputs when a test sets them before read; the same objects also receive results,
// such as the fibre counts per section and the hysteresis counters.
struct FibreRun {
    dyn::ModelTypeTable t;
    dyn::ParameterC p;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::NewElementEntry> internal;
    dyn::FibreSectionTables tables;
    // -1 marks a pass that has not run. After a refused count data_error is still -1, which tells
    // "never attempted" apart from "read without error", 0.
    int count_error = -1, data_error = -1, sections = -1;
    // The switches the caller passes: concrete_nanka, steel_option,
    // tension_off, rcc_sendan, rcw_sendan, shear_bane.
    int nanka = 0, steel_option = 0, tension_off = 0, rcc = 0, rcw = 0, shear_bane = 0;
    std::string log;

    // Everything the reader looks up must be in place before this call, because the array sizes
    // and views are taken from the members as they stand. With no elements or members assigned the
    // sections are still read, which is enough for tests of the fibre table alone.
    void read(const std::string& text)
    {
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", text);
        // The capture has to exist before the first pass, so that messages of both passes end up
        // in log.
        LogCapture capture(dir);
        // Opens and closes the file on unit 5 around each pass, so the data pass starts again at
        // the first line instead of where the counting pass stopped. `which` is 0 for counting and
        // 1 for data.
        auto pass = [&](int which, int& error) {
            recio::OpenOptions o;
            o.status = recio::Status::Old;
            o.access = recio::Access::Read;
            recio::open(5, (dir / "fiberm.dat").string(), o);
            const int memb = static_cast<int>(members.size()), nelem = static_cast<int>(elements.size());
            statsolve::READ_FIBERM_STATIC(which, error, memb, nelem, members.view(), elements.view(), t, tables,
                                          internal.view(), p, nanka, steel_option, tension_off, sections, rcc, rcw,
                                          shear_bane);
            recio::close(5);
        };
        pass(0, count_error);
        // The data pass relies on what the counting pass found, so it is left out after an error
        // and data_error keeps its -1.
        if (count_error == 0) pass(1, data_error);
        log = capture.text();
    }
};

}  // namespace

struct FibreInput : StatTest {};

// With n = 40 the midpoint sum is 1 - 1/1600 = 0.999375 of Ebh³/12. The test therefore checks the
// sum twice: loosely against the integral and tightly against the strip formula.
TEST_F(FibreInput, RectangleSumsMatchTheClosedForm)
{
    // b x h split into n strips across z: ΣA = bh, ΣEA = Ebh, ΣEAz² →
    // Ebh³/12 (midpoint strips fall short by the factor 1 - 1/n²).
    const double b = 20.0, h = 40.0, E = 2.05e4, fy = 23.5;
    const int n = 40;
    std::string text = "1\n" + header(1, n);
    // Strip k has its centre at -h/2 + (k - 0.5) h/n. For h = 40 and n = 40 that runs from -19.5
    // to 19.5 in steps of 1, each strip with an area of 20.
    for (int k = 1; k <= n; ++k) text += fibre(1, b * h / n, 0.0, -h / 2 + (k - 0.5) * h / n, E, fy);
    FibreRun r;
    r.read(text);
    ASSERT_EQ(r.count_error, 0);
    ASSERT_EQ(r.data_error, 0);
    EXPECT_EQ(r.sections, 1);
    double sum_ea = 0.0, sum_eaz2 = 0.0;
    Vec1<double> fibres(r.tables.FIBRE_TABLE);
    for (int f = 1; f <= n; ++f) {
        // Slots 12, 16 and 1 are where the reader puts the area, z and E of a code-1 line. Fibres
        // are counted from 1.
        const double a = dyn::fibre_slot(fibres, f, 12), z = dyn::fibre_slot(fibres, f, 16);
        const double e = dyn::fibre_slot(fibres, f, 1);
        sum_ea += e * a;
        sum_eaz2 += e * a * z * z;
    }
    const double ea = E * b * h, ei = E * b * h * h * h / 12.0;
    EXPECT_NEAR(sum_ea, ea, 1e-12 * ea);
    // The allowance is the expected shortfall of 1/1600 plus one per cent of it, so this line
    // alone would accept the exact integral too. The next check pins the shortfall itself.
    EXPECT_NEAR(sum_eaz2, ei, 1.0 / (n * n) * ei * 1.01);
    EXPECT_NEAR(sum_eaz2, ei * (1.0 - 1.0 / (n * n)), 1e-9 * ei);

    // The echo's A and Iy are the same sums.
    const auto lines = lines_of(r.log);
    // Without this flag a log lacking the Iy heading would skip every comparison in the loop and
    // the test would pass having checked nothing of the echo.
    bool found = false;
    // The values stand on the line after the heading, so the loop stops one line early and lines[i
    // + 1] exists. Writing the bound as i + 1 < size also avoids unsigned wrap-around when the log
    // is empty.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].find("Iy") == std::string::npos) continue;
        std::istringstream values(lines[i + 1]);
        double e = 0, A = 0, Sy = 0, Sz = 0, Iy = 0;
        values >> e >> A >> Sy >> Sz >> Iy;
        EXPECT_NEAR(e, E, 1e-6 * E);
        EXPECT_NEAR(A, b * h, 1e-6 * b * h);
        // All fibres share one E, so the echoed Iy times E must give the summed ΣEAz². It is
        // compared with that sum and not with the closed form, which is larger by the midpoint
        // shortfall.
        EXPECT_NEAR(Iy * E, sum_eaz2, 1e-6 * sum_eaz2);
        found = true;
    }
    EXPECT_TRUE(found);
}

// Each refused row differs from an accepted one in a single zeroed divisor, so the error can be
// put down to that value. The accepted rows guard against a reader that refuses the code
// altogether.
TEST_F(FibreInput, LawsWithAZeroDivisorAreRefused)
{
    // Code 3 reads five extra values after its line; its strain ratios
    // divide by the line's strains and by the first extra value.
    struct Row { const char* what; std::string line; std::string extra; int error; };
    const Row rows[] = {
        {"sound", "1 3 100.0 0.0 0.0 0.002 0.0035 30.0 0 0 0\n", "2.1e3 3.0 20.0 25.0 0.5\n", 0},
        {"zero strain", "1 3 100.0 0.0 0.0 0.0 0.0035 30.0 0 0 0\n", "2.1e3 3.0 20.0 25.0 0.5\n", 1},
        {"zero first extra", "1 3 100.0 0.0 0.0 0.002 0.0035 30.0 0 0 0\n", "0.0 3.0 20.0 25.0 0.5\n", 1},
        // Isolator springs divide their second value by their third.
        {"isolator 42", "1 42 100.0 2.0 4.0 5.0 6.0 7.0 8.0 9.0 1.0\n", "", 0},
        {"isolator 42, zero third", "1 42 100.0 2.0 0.0 5.0 6.0 7.0 8.0 9.0 1.0\n", "", 1},
        {"isolator 43, zero third", "1 43 100.0 2.0 0.0 5.0 6.0 7.0 8.0 9.0 1.0\n", "", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        statfix::reset_all();
        FibreRun r;
        r.read("1\n" + header(1, 1) + row.line + row.extra);
        // A zero divisor is no counting error: the first pass must succeed and the refusal must
        // come from the data pass.
        ASSERT_EQ(r.count_error, 0);
        EXPECT_EQ(r.data_error, row.error);
        if (row.error) {
            EXPECT_NE(r.log.find("エラー"), std::string::npos);
        }
    }
}

TEST_F(FibreInput, ElementsNamingAMissingSectionAreRefused)
{
    // One type-11 fibre element (slot 11) naming sections 1 and 2.
    struct Row { const char* what; int second; int error; };
    // The file holds sections 1 and 2, so naming 7 as the second section is the one difference
    // between the rows.
    for (const Row r : {Row{"both present", 2, 0}, Row{"second missing", 7, 1}}) {
        SCOPED_TRACE(r.what);
        statfix::reset_all();
        FibreRun run;
        // The type table must be initialised before element_count(11) is set. M_TYPE 11 with
        // model_ordinal 1 makes this record the first element of that slot, in step with the count
        // of 1.
        statsolve::INIT_MODEL_TYPE_TABLE_STATIC(run.t);
        run.elements.assign(1);
        run.elements(1).M_TYPE = 11;
        run.elements(1).model_ordinal = 1;
        run.elements(1).N_SECTION(1) = 1;
        run.elements(1).N_SECTION(2) = r.second;
        run.t.element_count(11) = 1;
        run.read("2\n" + header(1, 1) + fibre(1, 1.0, 0, 0, 2.05e4, 23.5) + header(2, 2) +
                 fibre(1, 1.0, 0, 1, 2.05e4, 23.5) + fibre(1, 1.0, 0, -1, 2.05e4, 23.5));
        // The missing section is found while counting, so the error shows in count_error and the
        // data pass does not run.
        EXPECT_EQ(run.count_error, r.error);
        EXPECT_EQ(run.elements(1).section_fibre_count(1), 1);
        // The refusal does not undo the section that was found: the first count is still 1, and
        // the missing one keeps 0 where the sound row has 2.
        EXPECT_EQ(run.elements(1).section_fibre_count(2), r.error ? 0 : 2);
    }
}

namespace {

// Fibre line: number 1, code, x1..x9 as given.
std::string line(int code, std::initializer_list<double> x)
{
    // Nothing is padded: a caller gives all nine values, as the reader expects them on the line.
    // Codes with extra values need these appended as a further line.
    std::ostringstream s;
    s.precision(17);
    s << "1 " << code;
    for (double v : x) s << " " << v;
    return s.str() + "\n";
}

// A header with a shape code and H2, H5, H8 set.
std::string header_of(int number, int n, double shape, double h2 = 0.0, double h5 = 0.0, double h8 = 0.0)
{
    std::ostringstream s;
    s.precision(17);
    s << number << " " << n;
    // Position k of the twenty values is Hk, with the shape code in H1. Positions other than 1, 2,
    // 5 and 8 are written as zero.
    for (int k = 1; k <= 20; ++k) s << " " << (k == 1 ? shape : k == 2 ? h2 : k == 5 ? h5 : k == 8 ? h8 : 0.0);
    return s.str() + "\n";
}

// One element record of the given slot and section numbers, used by the
// members listed (one n_model_type each, counted from 1).
void one_element(FibreRun& r, int slot, std::initializer_list<int> sections, int n_members)
{
    // Initialises the table first and then sets the two counts for the slot, since the
    // initialisation would otherwise come after them. The counts must agree with the arrays
    // assigned below: one element record and n_members members.
    statsolve::INIT_MODEL_TYPE_TABLE_STATIC(r.t);
    r.elements.assign(1);
    dyn::ElementData& e = r.elements(1);
    e.M_TYPE = slot;
    e.model_ordinal = 1;
    int k = 0;
    // Section positions count from 1 in the order of the list, so {9, 5} makes 9 the first section
    // and 5 the second, whatever their order in the file.
    for (int n : sections) e.N_SECTION(++k) = n;
    r.t.element_count(slot) = 1;
    r.t.member_count(slot) = n_members;
    r.members.assign(static_cast<std::size_t>(n_members));
    for (int m = 1; m <= n_members; ++m) {
        // All members point at the single element, while n_model_type counts 1, 2, ... and so
        // gives each member its own record within the type.
        r.members(m).nm_element = 1;
        r.members(m).n_model_type = m;
    }
}

// Reads the first word of state record s as an integer. States count from 1, so state 1 starts at
// offset 0 and state 2 one record length later.
int32_t history_number(const FibreRun& r, int s)
{
    return dyn::word_int(r.tables.FIBRE_STATE_TABLE[static_cast<std::size_t>(s - 1) * dyn::SPRING_STATE_RECORD_WORDS]);
}

// (first, count) of block `end` of the section record of member record m
// of FIBRE_TYPES entry `type`.
std::pair<int32_t, int32_t> block(const FibreRun& r, int type, int m, int end)
{
    // The offset skips the records of earlier members and then the blocks of earlier ends: member
    // 2, end 2 lies at member_words + block_words. One table word holds both integers, which
    // get_word_pair splits.
    const auto& L = dyn::FIBRE_TYPES[static_cast<std::size_t>(type)];
    int32_t a = 0, b = 0;
    dyn::get_word_pair(r.tables.work[static_cast<std::size_t>(type)]
                                    [static_cast<std::size_t>((m - 1) * L.member_words + (end - 1) * L.block_words)],
                       a, b);
    return {a, b};
}

// A steel fibre line (code 1) of area 1 at the origin.
const std::string kSteel = line(1, {1.0, 0, 0, 2.05e4, 0, 23.5, 0, 0, 0});

// Reads `text` for one element of `slot` naming `sections`, used by
// n_members members.
FibreRun read_one_element(int slot, std::initializer_list<int> sections, int n_members, const std::string& text)
{
    // Sets up before reading, the order FibreRun::read needs. The run is returned by value with
    // its tables and log, so a test can inspect it freely.
    FibreRun r;
    one_element(r, slot, sections, n_members);
    r.read(text);
    return r;
}

bool contains(const std::string& log, const std::string& what) { return log.find(what) != std::string::npos; }

// Compares the whole line, where a substring search would let a count pass on its leading digits:
// a line ending in 6 is also found inside one ending in 60.
bool has_line(const std::string& log, const std::string& want)
{
    for (const std::string& l : lines_of(log))
        if (l == want) return true;
    return false;
}

}  // namespace

// The last row repeats number 4, which the element does not name and which has no fibres. It must
// be refused all the same, so the check covers the whole file and not just the sections in use.
TEST_F(FibreInput, ARepeatedSectionNumberIsRefused)
{
    struct Row { const char* what; std::string text; int error; };
    const std::string one = header(1, 1) + fibre(1, 1.0, 0, 0, 2.05e4, 23.5);
    const std::string two = header(2, 1) + fibre(1, 1.0, 0, 1, 2.05e4, 23.5);
    const Row rows[] = {
        {"distinct", "2\n" + one + two, 0},
        {"named section repeated", "3\n" + one + two + one, 1},
        {"unnamed section repeated", "4\n" + one + two + header(4, 0) + header(4, 0), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        statfix::reset_all();
        FibreRun run;
        one_element(run, 11, {1, 2}, 1);
        run.read(row.text);
        EXPECT_EQ(run.count_error, row.error);
        // Tested in both directions: the message must appear in the repeated rows and must be
        // absent from the distinct one.
        EXPECT_EQ(contains(run.log, " エラー：ファイバーデータの断面番号が重複している。"), row.error == 1) << run.log;
        // The -1 shows that the data pass was never started after the refusal.
        EXPECT_EQ(run.data_error, row.error ? -1 : 0);
    }
}

TEST_F(FibreInput, GroupsBlocksAndHistoryNumbersOfAFibreMember)
{
    // Sections 5 (codes 1, 1, 3) and 9 (codes 2, 7, and two of code 9) in
    // this order; one type-11 element naming 9 then 5, used by two members.
    const std::string concrete = line(3, {1.0, 0, 0, 0.002, 0.0035, 30.0, 0, 0, 0}) + "2.1e3 3 20 25 0.5\n";
    // The extra lines follow their own fibre: five values after code 3, two after code 2, five
    // after code 7 and none after code 9. A miscount of these would shift every later fibre.
    const std::string text = "2\n" + header_of(5, 3, 1.0) + kSteel +
                             kSteel + concrete + header_of(9, 4, 1.0) +
                             line(2, {1.0, 0, 0, 2.05e4, 0, 23.5, 0, 0, 0}) + "1 2\n" +
                             line(7, {1.0, 0, 0, 2.05e4, 0, 23.5, 0, 0, 0}) + "1 2 3 4 5\n" +
                             line(9, {1.0, 0, 0, 0, 0, 0, 0, 0, 0}) + line(9, {1.0, 0, 0, 0, 0, 0, 0, 0, 0});
    FibreRun r = read_one_element(11, {9, 5}, 2, text);
    ASSERT_EQ(r.count_error, 0) << r.log;
    ASSERT_EQ(r.data_error, 0) << r.log;
    // Pairs of first fibre and fibre count, in the order in which the element names its sections.
    // The file puts section 5 in fibres 1 to 3 and section 9 in 4 to 7, so 9 gives (4, 4) and 5
    // gives (1, 3).
    EXPECT_EQ(r.tables.ranges[0], (std::vector<int32_t>{4, 4, 1, 3}));
    EXPECT_EQ(r.elements(1).section_fibre_count(1), 4);
    EXPECT_EQ(r.elements(1).section_fibre_count(2), 3);
    EXPECT_EQ(r.t.n_fibre, 7);
    EXPECT_EQ(r.t.n_fibre_state, 14);   // two members of 4 + 3
    // Blocks point at states, not at fibres. Each member gets its own run of states: 1-4 and 5-7
    // for member 1, 8-11 and 12-14 for member 2, although both share the same seven fibres.
    EXPECT_EQ(block(r, 0, 1, 1), std::make_pair(1, 4));
    EXPECT_EQ(block(r, 0, 1, 2), std::make_pair(5, 3));
    EXPECT_EQ(block(r, 0, 2, 1), std::make_pair(8, 4));
    EXPECT_EQ(block(r, 0, 2, 2), std::make_pair(12, 3));
    // Member 1: section 9 (2, 7, 9, 9) then 5 (1, 1, 3); member 2 again.
    // Classes: 2 -> h2, 7 -> h1, 9 none, 1 -> h1, 3 -> h3.
    const int expected[] = {1, 1, 0, 0, 2, 3, 1, 2, 4, 0, 0, 5, 6, 2};
    // Each class has its own counter, which runs on from one member to the next. Class 1 is taken
    // by states 2, 5 and 6 of member 1 as 1, 2, 3 and by states 9, 12 and 13 of member 2 as 4, 5,
    // 6. Fibres without a class keep 0.
    for (int s = 1; s <= 14; ++s) EXPECT_EQ(history_number(r, s), expected[s - 1]) << "state " << s;
    EXPECT_EQ(r.t.n_hysteresis_1, 6);
    EXPECT_EQ(r.t.n_hysteresis_2, 2);
    EXPECT_EQ(r.t.n_hysteresis_3, 2);
    EXPECT_EQ(r.t.n_analogy, 0);
    // The static echo has no line with the number of sections.
    EXPECT_FALSE(contains(r.log, "Number of sections")) << r.log;
    // The echoed totals are those of the counters checked above, compared as complete lines
    // including their padding.
    for (const char* want : {" 履歴NO.1:       6", " 履歴NO.2:       2", " 履歴NO.3:       2",
                             " アナロジーモデル:       0"})
        EXPECT_TRUE(has_line(r.log, want)) << want;
}

// In this type codes 11, 12 and 13 draw on the analogy counter, across both sections. The plain
// steel fibre still has a state, the fourth, but takes no number, so the class-1 counter stays at
// 0.
TEST_F(FibreInput, HingeMembersNumberOnlyTheirAnalogyComponents)
{
    // Type 31 (slot 16), sections 1 (codes 11, 12) and 2 (codes 13, 1).
    const std::string text = "2\n" + header_of(1, 2, 1.0) + line(11, {1, 2, 3, 4, 5, 0, 0, 0, 0}) +
                             line(12, {1, 2, 3, 4, 5, 0, 0, 0, 0}) + header_of(2, 2, 1.0) +
                             line(13, {1, 2, 3, 4, 5, 0, 0, 0, 0}) + kSteel;
    FibreRun r = read_one_element(16, {1, 2}, 1, text);
    ASSERT_EQ(r.count_error, 0) << r.log;
    ASSERT_EQ(r.data_error, 0) << r.log;
    EXPECT_EQ(history_number(r, 1), 1);
    EXPECT_EQ(history_number(r, 2), 2);
    EXPECT_EQ(history_number(r, 3), 3);
    EXPECT_EQ(history_number(r, 4), 0);   // code 1 in a hinge member: no class
    EXPECT_EQ(r.t.n_analogy, 3);
    EXPECT_EQ(r.t.n_hysteresis_1, 0);
}

// The third section's count of 4 is stored in the element, yet adds no states: the total is 1 + 2
// = 3 from the first two sections.
TEST_F(FibreInput, TypeFifteenNumbersBothSectionPositions)
{
    // Type 15 with sections 1 (one code-1 fibre), 2 (two code-2 fibres)
    // and 3 (which sets only the third fibre count).
    const std::string text = "3\n" + header_of(1, 1, 1.0) + kSteel +
                             header_of(2, 2, 1.0) + line(2, {1.0, 0, 0, 2.05e4, 0, 23.5, 0, 0, 0}) + "1 2\n" +
                             line(2, {1.0, 0, 0, 2.05e4, 0, 23.5, 0, 0, 0}) + "1 2\n" + header_of(3, 4, 1.0) + line(5, {1, 0, 0, 1, 0, 1, 0, 0, 0}) +
                             line(5, {1, 0, 0, 1, 0, 1, 0, 0, 0}) + line(5, {1, 0, 0, 1, 0, 1, 0, 0, 0}) +
                             line(5, {1, 0, 0, 1, 0, 1, 0, 0, 0});
    FibreRun r = read_one_element(15, {1, 2, 3}, 1, text);
    ASSERT_EQ(r.count_error, 0) << r.log;
    ASSERT_EQ(r.data_error, 0) << r.log;
    EXPECT_EQ(r.elements(1).section_fibre_count(3), 4);
    EXPECT_EQ(r.t.n_fibre_state, 3);
    EXPECT_EQ(history_number(r, 1), 1);   // class 1
    // Class 2 starts at 1 again although class 1 has used that number, since a history number is
    // unique within its class and not over the whole state table.
    EXPECT_EQ(history_number(r, 2), 1);   // class 2
    EXPECT_EQ(history_number(r, 3), 2);
    EXPECT_EQ(r.t.n_hysteresis_1, 1);
    EXPECT_EQ(r.t.n_hysteresis_2, 2);
}

// Each row reads one fibre and compares selected slots, so switches and header values can be
// varied one at a time. The fibre's stored code is checked too, as it may differ from the code on
// the line.
TEST_F(FibreInput, RecordsDecodedByMaterialCode)
{
    // Hand-worked words (slot = word - 1) of single fibre lines under the
    // static switches.
    const double f1e5 = 9.999999747378752e-6, f06 = 0.6000000238418579, f1e4 = 9.999999747378752e-5;
    struct Slot { int slot; double value; };
    struct Row {
        const char* what;
        std::string sections;   // headers and lines; the tested fibre is the first of the last section
        int n_sections, steel, tension, nanka, bane, code;
        std::vector<Slot> slots;
    };
    const std::string x = " 10 20 30 2.05e6 5 6 7 8 9\n";
    // The f constants are single-precision factors widened to double, needed to match to 1e-12.
    // Steel option 1 replaces x5 = 5 by 2.05e6 * 1e-5, about 20.5, while options 0 and 2 keep 5;
    // option 2 also turns code 15 into 17. For code 3, slot 9 is 10000 + 1428.571 - 0.01225, about
    // 11428.559. For code 34 the set with the smaller strength wins: 80 against 100 takes the
    // extra line, and a tie at 100 keeps the first set.
    const Row rows[] = {
        {"code 1, steel option 1", header_of(1, 1, 1.0) + "1 1" + x, 1, 1, 0, 0, 0, 1,
         {{1, 2.05e6}, {2, 2.05e6 * f1e5}, {3, 0}, {4, 6}, {11, 7}, {12, 10}, {13, 8}, {14, 9}, {15, 20}, {16, 30}}},
        {"code 0 decoded as 1", header_of(1, 1, 1.0) + "1 0" + x, 1, 0, 0, 0, 0, 0, {{1, 2.05e6}, {2, 5}, {3, 0}}},
        {"code 15, steel option 2", header_of(1, 1, 1.0) + "1 15" + x, 1, 2, 0, 0, 0, 17, {{6, 2.05e6}, {2, 5}}},
        {"code 15, steel option 1", header_of(1, 1, 1.0) + "1 15" + x, 1, 1, 0, 0, 0, 15,
         {{6, 2.05e6}, {2, 2.05e6 * f1e5}}},
        // x4 = 0.002, x5 = 0.0035, x6 = 30; e1..e5 = 2000 10 20 25 0.5:
        // A = 20/0.002 + 5/0.0035, B = A + (0.5 - 25)/2000.
        {"code 3, H8 = 0", header_of(1, 1, 1.0) + line(3, {1, 0, 0, 0.002, 0.0035, 30, 0, 0, 0}) + "2000 10 20 25 0.5\n",
         1, 0, 0, 0, 0, 3,
         {{5, 20}, {6, 25}, {8, 10}, {3, 2000}, {7, 0.5}, {4, 30}, {10, 30 * f06},
          {9, 20 / 0.002 + 5 / 0.0035 - 24.5 / 2000}}},
        {"code 3, H8 = 1", header_of(1, 1, 1.0, 0, 0, 1.0) + line(3, {1, 0, 0, 0.002, 0.0035, 30, 0, 0, 0}) +
                               "2000 10 20 25 0.5 4\n",
         1, 0, 0, 0, 0, 3, {{10, 4}}},
        {"code 3, tension off", header_of(1, 1, 1.0) + line(3, {1, 0, 0, 0.002, 0.0035, 30, 0, 0, 0}) +
                                    "2000 10 20 25 0.5\n",
         1, 0, 1, 0, 0, 3, {{4, 0.0010000000474974513}, {10, 0.0010000000474974513}}},
        {"code 3, nanka", header_of(1, 1, 1.0) + line(3, {1, 0, 0, 0.002, 0.0035, 30, 0, 0, 0}) + "2000 10 20 25 0.5\n",
         1, 0, 0, 1, 0, 3,
         {{3, 0.002 * f1e4}, {7, 25 + (-24.5 / 2000) * (0.002 * f1e4)}, {9, 20 / 0.002 + 5 / 0.0035 - 24.5 / 2000}}},
        {"code 19, x8 = 0", header_of(1, 1, 1.0) + line(19, {1, 2, 3, 4, 5, 6, 7, 0, 9}), 1, 0, 0, 0, 0, 19,
         {{7, -10000.0}, {3, 4}, {6, 7}}},
        {"code 34, second set smaller", header_of(1, 1, 1.0) + line(34, {1, 2, 3, 4, 50, 100, 70, 80, 90}) +
                                            "80 60 40\n",
         1, 0, 0, 0, 0, 34, {{5, 90}, {6, 80}, {7, 60}, {9, 40}, {10, 90}, {4, 4}}},
        {"code 34, equal strengths keep the first", header_of(1, 1, 1.0) +
                                                        line(34, {1, 2, 3, 4, 50, 100, 70, 80, 90}) + "100 60 40\n",
         1, 0, 0, 0, 0, 34, {{5, 50}, {6, 100}, {7, 70}, {9, 80}}},
        {"code 42 after a shape-99 section", header_of(1, 0, 99.0, 5.0) + header_of(2, 1, 1.0) +
                                                 line(42, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
         2, 0, 0, 0, 0, 42, {{10, 5}, {9, 0.5}, {1, 2}, {2, 4}, {3, 6}, {4, 5}}},
        {"code 42 before any", header_of(1, 1, 1.0) + line(42, {1, 2, 4, 5, 6, 7, 8, 9, 10}), 1, 0, 0, 0, 0, 42,
         {{10, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        statfix::reset_all();
        FibreRun r;
        // The switches are passed on during read, so they have to be set before it.
        r.steel_option = row.steel;
        r.tension_off = row.tension;
        r.nanka = row.nanka;
        r.shear_bane = row.bane;
        r.read(std::to_string(row.n_sections) + "\n" + row.sections);
        ASSERT_EQ(r.count_error, 0) << r.log;
        ASSERT_EQ(r.data_error, 0) << r.log;
        // The shape-99 section that precedes one of the rows has no fibres, so the tested fibre is
        // number 1 in every row.
        ASSERT_EQ(r.t.n_fibre, 1);
        Vec1<double> f(r.tables.FIBRE_TABLE);
        EXPECT_EQ(dyn::fibre_code(Vec1<const double>(r.tables.FIBRE_TABLE), 1), row.code);
        // The tolerance is relative for values above 1 in size and an absolute 1e-12 below that,
        // which lets expected zeros be compared too.
        for (const Slot& s : row.slots)
            EXPECT_NEAR(dyn::fibre_slot(f, 1, s.slot), s.value, 1e-12 * std::max(1.0, std::abs(s.value)))
                << "slot " << s.slot;
        // The flag follows the isolator code itself: it is also 1 in the row where no shape-99
        // section came before.
        EXPECT_EQ(r.p.isolation_data_flag, row.code == 42 ? 1 : 0);
    }
}

TEST_F(FibreInput, ArbitraryMemberSpringGroupsLinksAndIsolatorNumbers)
{
    // Model 51 of four internal elements, whose run names sections 0, 7,
    // 0, 7; two members on the element (runs of internal elements from 1
    // and 5). Section 7: an isolator spring (code 42) and a steel fibre.
    FibreRun r;
    // These counts are set by hand and must agree with each other: two of the four internal
    // elements name a section, which makes 2 groups; two members make 2 * 2 = 4 records; and two
    // runs of four make 8 links.
    statsolve::INIT_MODEL_TYPE_TABLE_STATIC(r.t);
    r.t.model_type(51) = 51;
    r.t.segment_count(51) = 4;
    r.t.element_count(51) = 1;
    r.t.member_count(51) = 2;
    r.t.n_internal_element_inelastic = 2;   // spring groups
    r.t.n_internal_member_inelastic = 4;    // internal element records
    r.p.n_internal_total = 8;               // links: two runs of four
    r.elements.assign(1);
    r.elements(1).M_TYPE = 51;
    r.elements(1).model_ordinal = 1;
    r.elements(1).new_element_start() = 1;
    r.elements(1).new_element_count() = 4;
    // Internal elements 1 and 3 are left without a section, so they should get neither a group nor
    // a link.
    r.internal.assign(4);
    r.internal(2).section = 7;
    r.internal(4).section = 7;
    r.members.assign(2);
    for (int m = 1; m <= 2; ++m) {
        r.members(m).nm_element = 1;
        // Each member owns a run of four internal elements, so the second one starts at 1 + 4 = 5.
        r.members(m).n_model_type = 1 + 4 * (m - 1);
    }
    r.read("1\n" + header_of(7, 2, 1.0) + line(42, {1, 2, 4, 5, 6, 7, 8, 9, 10}) +
           kSteel);
    ASSERT_EQ(r.count_error, 0) << r.log;
    ASSERT_EQ(r.data_error, 0) << r.log;
    // Groups are numbered over the internal elements that name a section, so elements 2 and 4
    // become 1 and 2.
    EXPECT_EQ(r.internal(2).arb_index, 1);
    EXPECT_EQ(r.internal(4).arb_index, 2);
    // Both groups name section 7 and so repeat the same pair, first fibre 1 and count 2. The
    // fibres are shared; the states are not.
    EXPECT_EQ(r.tables.ARB_SECTION_RANGES, (std::vector<int32_t>{1, 2, 1, 2}));
    // One link for each internal element of each member. Numbers run on over the members, so the
    // second run continues with 3 and 4, and 0 stands where there is no section.
    const int links[] = {0, 1, 0, 2, 0, 3, 0, 4};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(dyn::word_int(r.tables.INTERNAL_ELEMENT_RECORD[static_cast<std::size_t>(k - 1) *
                                                                 dyn::INTERNAL_ELEMENT_RECORD_WORDS]),
                  links[k - 1])
            << "link " << k;
    // Each record begins with its first state. With two fibres to a record these are 1, 3, 5 and
    // 7, and the 8 states below are the four records' total.
    for (int q = 1; q <= 4; ++q)
        EXPECT_EQ(dyn::word_int(r.tables.ARB_SECTION_RECORD[static_cast<std::size_t>(q - 1) *
                                                            dyn::ARB_SECTION_RECORD_WORDS]),
                  2 * q - 1);
    EXPECT_EQ(r.t.n_fibre_state, 8);
    // Each group: the spring takes the next class-2 and isolator number,
    // the steel fibre the next class-1 number.
    for (int g = 1; g <= 4; ++g) {
        SCOPED_TRACE(g);
        // Section 7 lists the isolator first, so group g has it at state 2g - 1 and the steel
        // fibre at 2g: group 3 uses states 5 and 6.
        const int spring = 2 * g - 1;
        EXPECT_EQ(history_number(r, spring), g);
        EXPECT_EQ(history_number(r, spring + 1), g);
        // The isolator number is stored as a plain double in word 12 of the state record, unlike
        // the history number, which is an integer packed into word 0.
        EXPECT_EQ(r.tables.FIBRE_STATE_TABLE[static_cast<std::size_t>(spring - 1) * dyn::SPRING_STATE_RECORD_WORDS + 12],
                  static_cast<double>(g));
    }
    EXPECT_EQ(r.t.n_isolator_spring, 4);
    EXPECT_EQ(r.t.n_hysteresis_1, 4);
    EXPECT_EQ(r.t.n_hysteresis_2, 4);
    EXPECT_EQ(r.p.isolation_data_flag, 1);
}

TEST_F(FibreInput, ShapeTableOfEachShapeCode)
{
    // (shape code, H2, H5, fibres) -> (solid flag, first fibre of the last group)
    struct Row { double shape, h2, h5; int n; int solid, first; };
    // In the first row, shape 4 with H5 = 8 and 40 fibres puts the last group at fibres 33 to 40,
    // as 40 - 8 + 1 = 33. With H5 = 0 there is no group size to subtract and the first fibre is 1.
    // Shapes 50 and 99 are the ones expected not to be solid.
    const Row rows[] = {
        {4, 0, 8, 40, 1, 33}, {4, 0, 0, 3, 1, 1}, {2, 0, 5, 3, 1, 1}, {50, 0, 5, 3, 0, 1},
        {120, 0, 5, 3, 1, 1}, {99, 5.0, 0, 0, 0, 1},
    };
    std::string text = std::to_string(std::size(rows)) + "\n";
    int number = 0;
    for (const Row& row : rows) {
        text += header_of(++number, row.n, row.shape, row.h2, row.h5);
        for (int k = 0; k < row.n; ++k) text += kSteel;
    }
    FibreRun r;
    r.read(text);
    ASSERT_EQ(r.count_error, 0) << r.log;
    ASSERT_EQ(r.data_error, 0) << r.log;
    // Two entries for each section, the solid flag and then the first fibre, including the
    // shape-99 section that has no fibres.
    ASSERT_EQ(r.tables.SECTION_OUTPUT_TABLE.size(), 2 * std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(r.tables.SECTION_OUTPUT_TABLE[2 * i], rows[i].solid);
        EXPECT_EQ(r.tables.SECTION_OUTPUT_TABLE[2 * i + 1], rows[i].first);
    }
}

// The section numbers in file order, so that a section's output flags (kept
// by place) are found by its number; a number the file lacks is at place 0.
TEST_F(FibreInput, SectionOrderByNumber)
{
    // (number, shape code, H5, fibres) in file order.
    struct Row { int number; double shape, h5; int n; int solid, first; };
    // The numbers are neither sorted nor consecutive, so a place cannot be mistaken for a number.
    // Section 3 has shape 4, H5 = 2 and five fibres, which gives 5 - 2 + 1 = 4 as the first fibre
    // of its last group.
    const Row rows[] = {{7, 1, 0, 2, 1, 1}, {3, 4, 2, 5, 1, 4}, {12, 50, 0, 1, 0, 1}};
    std::string text = std::to_string(std::size(rows)) + "\n";
    for (const Row& row : rows) {
        text += header_of(row.number, row.n, row.shape, 0, row.h5);
        for (int k = 0; k < row.n; ++k) text += kSteel;
    }
    FibreRun r;
    r.read(text);
    ASSERT_EQ(r.count_error, 0) << r.log;
    ASSERT_EQ(r.data_error, 0) << r.log;
    EXPECT_EQ(r.tables.section_numbers, (std::vector<std::int32_t>{7, 3, 12}));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].number);
        const int place = statsolve::SECTION_ORDER_STATIC(r.tables, rows[i].number);
        ASSERT_EQ(place, int(i) + 1);
        // Places count from 1 and the table from 0, so place p has its flag at 2p - 2 and its
        // first fibre at 2p - 1: section 3, at place 2, uses entries 2 and 3.
        EXPECT_EQ(r.tables.SECTION_OUTPUT_TABLE[2 * std::size_t(place) - 2], rows[i].solid);
        EXPECT_EQ(r.tables.SECTION_OUTPUT_TABLE[2 * std::size_t(place) - 1], rows[i].first);
    }
    // 1 and 2 are valid places but not section numbers here, so a lookup that confused the two
    // would fail. The 0 result is no usable place: 2 * 0 - 2 would index before the table, so a
    // caller has to test for it first.
    for (const std::int32_t absent : {0, 1, 2, 13, -3}) EXPECT_EQ(statsolve::SECTION_ORDER_STATIC(r.tables, absent), 0);
}
