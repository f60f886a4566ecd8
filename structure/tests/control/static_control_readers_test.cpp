/*
 * Checks the readers of the static analysis control files by writing small numeric files and
 * reading them back. The fixture writes and loads a case control file that ties each kind, such as
 * "scontl", to a file name in a scratch directory. Each test then writes the data file itself and
 * calls a reader through a holder struct or directly. Readers report through an error argument,
 * and the holders start from values a good read would replace, so a refusal shows as outputs left
 * alone. Some results also go to shared state: the stored image of "scontl", the failure text and
 * the log.
 */
#include "structure/control/static_control_readers.h"

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

namespace {

// 53 integers and 38 reals of "scontl" with the given items set.
void write_scontl(const fs::path& p, std::vector<std::pair<int, int>> ints, std::vector<std::pair<int, float>> reals)
{
    // Items not named stay 0, so a test lists just what matters to it.
    std::vector<std::int32_t> i(53, 0);
    std::vector<float> r(38, 0.0f);
    // Keys are item numbers counted from 1, as in the reader's messages: item 4 lands in i[3].
    // They must lie in 1 to 53 here and 1 to 38 for the reals, as nothing checks them.
    for (auto [k, v] : ints) i[static_cast<std::size_t>(k - 1)] = v;
    for (auto [k, v] : reals) r[static_cast<std::size_t>(k - 1)] = v;
    write_control_data(p, i, r);
}

// Holds the outputs of one "scontl" read. The -1 in err, nm_load and nm_disp tells an output never
// written from a real 0, so a test of a refusal needs a new object.
struct Scontl {
    int err = -1, imp = 0, i28 = 0, nm_load = -1, nm_disp = -1, i30 = 0, it = 0, roop = 0, method = 0,
        jz = 0, i53 = 0;
    double amp = 0, eps = 0, beta = 0, alph = 0;
    // Seen by the reader as 12 stages by 2 columns, stored column by column: (1, 2) is amps[12].
    // The 10 by 3 table disp works the same way, so (5, 1) is disp[4] and (5, 2) is disp[14].
    std::vector<double> amps = std::vector<double>(24, 0.0);
    std::vector<std::int32_t> steps = std::vector<std::int32_t>(12, 0);
    std::vector<std::int32_t> disp = std::vector<std::int32_t>(30, 0);
    std::vector<double> damps = std::vector<double>(10, 0.0);
    void read(int type, int interval)
    {
        statsolve::READ_SCONTL(err, type, imp, amp, i28, nm_load, Mat1<double>(amps, 12, 2),
                               Vec1<std::int32_t>(steps), nm_disp, Mat1<std::int32_t>(disp, 10, 3),
                               Vec1<double>(damps), i30, it, eps, roop, method, beta, jz, alph, i53, interval);
    }
};

// Holds the outputs of one "soutcl" read. zero and list start at -1 because 0 is an expected
// result for them, and a start of 0 would hide a missing write.
struct Soutcl {
    int err = -1, interval = 0, ln = 0, ld = 0, dn = 0, dd = 0, i16 = 0, i17 = 0, i18 = 0, i19 = 0, i20 = 0,
        i21 = 0, i22 = 0, i23 = 0, zero = -1, i25 = 0, i26 = 0, i27 = 0, i24 = 0;
    double r1 = 0, r2 = 0;
    // One count followed by room for ten member numbers.
    std::vector<std::int32_t> list = std::vector<std::int32_t>(11, -1);
    void read()
    {
        statsolve::READ_SOUTCL(err, interval, ln, ld, dn, dd, r1, Vec1<std::int32_t>(list), i16, i17, i18, i19, r2,
                               i20, i21, i22, i23, zero, i25, i26, i27, i24);
    }
};

}  // namespace

struct ControlReaders : StatTest {
    fs::path dir;
    void SetUp() override
    {
        StatTest::SetUp();
        dir = scratch();
        // The kinds whose last flag is true are the ones listed with "*", which the last test
        // relies on for "seigen" and "sload2".
        const fs::path ctl = write_case_control(dir, {{"scontl", "scontl.dat"}, {"soutcl", "soutcl.dat"},
                                                      {"seigen", "seigen.dat", false, true},
                                                      {"deigen", "deigen.dat"}, {"sload1", "s1.dat"},
                                                      {"sload2", "s2.dat", false, true}});
        ASSERT_EQ(load_case(ctl), 0);
    }
};

TEST_F(ControlReaders, StageStepsAreCutDownToTheIntervalAndStayInTheImage)
{
    write_scontl(dir / "scontl.dat", {{1, 1}, {2, 3}, {3, 5}, {4, 25}, {5, 40}, {6, 99}, {16, 17}, {20, 4}, {24, 2},
                                      {34, 55}, {40, 7}, {46, 1}, {31, 2}, {32, 30}, {33, 1}, {52, 2}, {28, 8}, {30, 6}, {53, 9}},
                 {{1, 0.5f}, {2, 1.0f}, {14, -2.0f}, {4, 3.0f}, {26, 0.25f}, {32, 0.75f}, {30, 1e-3f}, {31, 0.1f}, {38, 0.2f}});
    Scontl s;
    s.read(1, 10);
    ASSERT_EQ(s.err, 0);
    EXPECT_EQ(s.nm_load, 3);
    // Each step count is cut to a multiple of the interval 10: 25 gives 20, 40 stays, 99 gives 90.
    // Stages past the third stay 0.
    EXPECT_EQ(s.steps, (std::vector<std::int32_t>{20, 40, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.amps[0], 1.0);      // (1, 1) real 2
    EXPECT_EQ(s.amps[2], 3.0);      // (3, 1) real 4
    EXPECT_EQ(s.amps[12], -2.0);    // (1, 2) real 14
    EXPECT_EQ(s.nm_disp, 5);
    // Stage 1 from the first item group, stage 5 from the second.
    EXPECT_EQ(s.disp[0], 10); EXPECT_EQ(s.disp[10], 4); EXPECT_EQ(s.disp[20], 2);
    EXPECT_EQ(s.disp[4], 50); EXPECT_EQ(s.disp[14], 7); EXPECT_EQ(s.disp[24], 1);
    EXPECT_EQ(s.damps[0], 0.25);
    EXPECT_EQ(s.damps[4], 0.75);
    EXPECT_EQ(s.imp, 1);
    EXPECT_EQ(s.amp, 0.5);
    EXPECT_EQ(s.it, 2); EXPECT_EQ(s.roop, 30); EXPECT_EQ(s.method, 1); EXPECT_EQ(s.jz, 2);
    EXPECT_EQ(s.i28, 8); EXPECT_EQ(s.i30, 6); EXPECT_EQ(s.i53, 9);
    // Compared as float because the value comes from a float in the file, and 1e-3f widened to
    // double is not 1e-3. The values compared exactly, such as 0.25, have no rounding.
    EXPECT_FLOAT_EQ(static_cast<float>(s.eps), 1e-3f);
    EXPECT_FLOAT_EQ(static_cast<float>(s.alph), 0.2f);
    // The reader stores the cut counts back in the shared image, so later users of items 4 and 6
    // see 20 and 90, not the 25 and 99 of the file.
    const auto& image = statsolve::Static_control_images.scontl;
    EXPECT_EQ(image.I(4), 20);
    EXPECT_EQ(image.I(6), 90);
}

TEST_F(ControlReaders, BucklingRunHasNoLoadStagesAndBadCountsAreRefused)
{
    write_scontl(dir / "scontl.dat", {{2, 3}, {3, 1}, {4, 25}, {16, 15}}, {});
    Scontl s;
    // With type 5 the three load stages of item 2 are dropped and their steps stay 0, while the
    // displacement stage is still read.
    s.read(5, 10);
    EXPECT_EQ(s.err, 0);
    EXPECT_EQ(s.nm_load, 0);
    EXPECT_EQ(s.nm_disp, 1);
    EXPECT_EQ(s.steps[0], 0);

    struct Row { std::vector<std::pair<int, int>> ints; int interval; };
    // The limits are those of the output tables, 12 load and 10 displacement stages. The first two
    // rows use an interval of 1, so the count alone causes the refusal.
    const Row rows[] = {
        {{{2, 13}}, 1},           // 13 load stages
        {{{3, 11}}, 1},           // 11 displacement stages
        {{{2, 1}, {4, 5}}, 0},    // stages with an interval of 0
    };
    for (const Row& r : rows) {
        write_scontl(dir / "scontl.dat", r.ints, {});
        Scontl t;
        LogCapture log(scratch());
        t.read(1, r.interval);
        EXPECT_EQ(t.err, 1);
        EXPECT_EQ(t.nm_load, -1);   // outputs untouched
        EXPECT_NE(log.text().find("エラー"), std::string::npos);
    }
}

// A stage in use whose increment no structure takes is refused, the text
// naming the file, the record (53 integers: six lines after the counts, so
// reals 1-5 on record 8, 26-30 on record 13) and the value; a stage not in
// use is not looked at, and the bounds themselves are taken.
TEST_F(ControlReaders, IncrementsBeyondAnyStructureAreRefusedNamingRecordAndValue)
{
    struct Row {
        std::vector<std::pair<int, int>> ints;
        std::vector<std::pair<int, float>> reals;
        const char* why;   // after "<file>: "; "" taken
    };
    // Reals stand five to a record from record 8 on, so real 15 is on record 8 + 14 / 5 = 10 and
    // real 32 on record 8 + 31 / 5 = 14. The size counts, not the sign, and 1e9f is exactly 1E+09,
    // so the bound itself passes.
    const Row rows[] = {
        {{{2, 1}, {4, 5}}, {{2, 1e30f}},
         "record 8: the load increment of load stage 1 on S1 (real 2), 1.0000E+30, is beyond 1E+09"},
        {{{2, 2}, {4, 5}, {5, 5}}, {{2, 0.2f}, {15, -1e10f}},
         "record 10: the load increment of load stage 2 on S2 (real 15), -1.0000E+10, is beyond 1E+09"},
        {{{2, 1}, {4, 5}}, {{2, 1e9f}}, ""},
        {{{2, 1}, {4, 5}}, {{3, 1e30f}}, ""},   // stage 2 is not in use
        {{{3, 5}, {16, 5}, {20, 1}, {24, 1}, {34, 5}, {40, 1}, {46, 1}}, {{32, 1e30f}},
         "record 14: the displacement increment of displacement stage 5 (real 32), 1.0000E+30 cm, is beyond 1E+09 cm"},
        {{{3, 1}, {16, 5}, {20, 1}, {24, 1}}, {{26, -2e9f}},
         "record 13: the displacement increment of displacement stage 1 (real 26), -2.0000E+09 cm, is beyond"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        write_scontl(dir / "scontl.dat", r.ints, r.reals);
        Scontl t;
        LogCapture log(scratch());
        t.read(3, 1);
        if (*r.why == 0) {
            EXPECT_EQ(t.err, 0) << log.text();
            continue;
        }
        EXPECT_EQ(t.err, 1);
        EXPECT_EQ(t.nm_load, -1);   // outputs untouched
        const std::string why = (dir / "scontl.dat").string() + ": " + r.why;
        // A match at position 0 means the text begins with why, which lets the last row stop at
        // "is beyond".
        EXPECT_EQ(dyn::control_failure_text("scontl").rfind(why, 0), 0u) << dyn::control_failure_text("scontl");
        EXPECT_NE(log.text().find(why), std::string::npos) << log.text();
        EXPECT_TRUE(dyn::control_file_refused());
    }
}

TEST_F(ControlReaders, OutputControlClampsNodesAndDirectionsAndListsMembers)
{
    std::vector<std::int32_t> i(27, 0);
    i[0] = 5; i[1] = 0; i[2] = 8; i[3] = 7; i[4] = 2;
    i[5] = 5; i[7] = 9;                      // items 6..15: 5, 0, 9, 0, ...
    // Each item holds 100 plus its own number, so a swapped output shows at once: item 24 must
    // arrive as 124 although it is the last argument.
    for (int k = 16; k <= 27; ++k) i[static_cast<std::size_t>(k - 1)] = 100 + k;
    write_control_data(dir / "soutcl.dat", i, {12.5f, 0.25f});
    Soutcl s;
    s.read();
    ASSERT_EQ(s.err, 0);
    EXPECT_EQ(s.interval, 5);
    // Items 2 and 3 are the nodes, items 4 and 5 the directions. Node 0 is raised to 1, and
    // direction 7 is lowered to 3.
    EXPECT_EQ(s.ln, 1);
    EXPECT_EQ(s.dn, 8);
    EXPECT_EQ(s.ld, 3);
    EXPECT_EQ(s.dd, 2);
    // The count comes first, then the nonzero items of 6 to 15 closed up: 5, 0, 9 becomes 2, 5, 9.
    EXPECT_EQ(s.list, (std::vector<std::int32_t>{2, 5, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.zero, 0);
    EXPECT_EQ(s.i16, 116); EXPECT_EQ(s.i23, 123); EXPECT_EQ(s.i24, 124); EXPECT_EQ(s.i25, 125); EXPECT_EQ(s.i27, 127);
    EXPECT_EQ(s.r1, 12.5);
    EXPECT_EQ(s.r2, 0.25);

    i[0] = 0;   // an interval of 0 would divide every stage step by zero
    write_control_data(dir / "soutcl.dat", i, {12.5f, 0.25f});
    Soutcl z;
    z.read();
    EXPECT_EQ(z.err, 1);
    EXPECT_EQ(z.interval, 0);
}

TEST_F(ControlReaders, LoadFilesEigenControlsAndRefusedKinds)
{
    int a = -1, b = -1;
    statsolve::Get_static_loadf(a, b);
    // "sload1" is listed plainly and gives 1; "sload2" carries the "*" and gives 0.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    // "seigen" is listed with "*": never opened, even though the file exists.
    write_control_data(dir / "seigen.dat", {4, 50}, {1e-6f});
    int err = -1, nmode = -7, iter = 0;
    double eps = 0;
    statsolve::READ_SEIGEN(err, nmode, iter, eps);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(nmode, -7);

    struct Row { float r2; double want; };
    // A second real of 0 is replaced by 8.0, while a nonzero one such as 0.5 is kept.
    for (const Row r : {Row{0.0f, 8.0}, Row{0.5f, 0.5}}) {
        write_control_data(dir / "deigen.dat", {3, 40, 1, 0, 0, 1}, {1e-5f, r.r2});
        int i1 = 0, i2 = 0, i3 = 0, i4 = 0, i6 = 0, i5 = 0;
        double r1 = 0, r2 = 0;
        statsolve::READ_DEIGEN_STATIC(err, i1, i2, r1, i3, i4, i6, i5, r2);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(i1, 3);
        EXPECT_EQ(i2, 40);
        EXPECT_EQ(r2, r.want);
    }

    // The counts of the file: NI in slot 0, NR + 0.5 in its real slot.
    write_control_data(dir / "scontl.dat", {1, 2, 3}, {4.0f, 5.0f});
    int result = 0;
    std::vector<std::int32_t> ints(100, 0);
    std::vector<float> reals(100, 0.0f);
    statsolve::CTL_DATA_FILE_IO_STATIC(result, "scontl", ints, reals);
    EXPECT_EQ(result, 0);
    // With the count in slot 0, item k sits in slot k, so ints[3] is the third item. The real
    // count is stored as 2.5, and the cast cuts it to 2.
    EXPECT_EQ(ints[0], 3);
    EXPECT_EQ(static_cast<int>(reals[0]), 2);
    EXPECT_EQ(ints[3], 3);
    // Reset before each call, so that a code left by the call before cannot satisfy the check.
    result = 0;
    statsolve::CTL_DATA_FILE_IO_STATIC(result, "nokind", ints, reals);
    EXPECT_EQ(result, -1);
    result = 0;
    statsolve::CTL_DATA_FILE_IO_STATIC(result, "seigen", ints, reals);
    EXPECT_EQ(result, -3);
    result = 0;
    statsolve::CTL_DATA_FILE_IO_STATIC(result, "dcontl", ints, reals);
    // "dcontl" is absent from the fixture's list, as "nokind" is, yet the codes differ: -2 here
    // against -1 there, and -3 for a kind listed with "*".
    EXPECT_EQ(result, -2);
}
