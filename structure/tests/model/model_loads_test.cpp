// Dynamic loads: the control-data echo, the earthquake waves rescaled to
// their peaks, the nodal load distributions and the static load history.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "structure/casefiles/case_files.h"
#include "structure/model/dynamic_loads.h"
#include "structure/tests/model/model_fixture.h"

namespace {

using namespace mfix;

// Feeds small files and hand-set records to the dynamic load readers and checks the records,
// tables, log lines and error codes they leave. The wave and load history readers take two calls
// on one record: pass 1 gets an empty matrix and leaves the number of columns in the record, and
// pass 2 fills a matrix of that width. Files reach the readers through the global case file table,
// so use_case has to run before the first read. Error variables start at -1, so a 0 must have been
// written by the call.
std::string wave_file(const std::vector<double>& samples, double dt)
{
    std::string s = "artificial wave\n" + std::to_string(samples.size()) + " " + std::to_string(dt) + "\n";
    // Samples go three to a line, so a wave of four spans two lines and the reader has to carry on
    // across a line end.
    for (std::size_t k = 0; k < samples.size(); ++k) s += std::to_string(samples[k]) + ((k % 3 == 2) ? "\n" : " ");
    return s + "\n";
}

// The peaks are the targets the waves are scaled to, in the order X, Y, Z. A direction with switch
// 0 needs no wave file.
dyn::DynamicLoadRecord waves_on(int x, int y, int z, double ax, double ay, double az)
{
    dyn::DynamicLoadRecord d;
    d.load_d(1) = x;
    d.load_d(2) = y;
    d.load_d(3) = z;
    d.amp_load_d(1) = ax;
    d.amp_load_d(2) = ay;
    d.amp_load_d(3) = az;
    return d;
}

TEST(EchoDynamicLoad, CopiesTheSwitchesAndClearsTheCounts)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    dyn::DynamicLoadRecord d;
    // Stale values: with a fresh record the two checks for 0 below would hold even if the call
    // cleared nothing.
    d.n_load_dynamic = 7;
    d.dt_load_point(2) = 0.5;
    // The switch lists differ in directions 2 and 3, so exchanging them would break the checks of
    // load_s(3) and load_d(2).
    const std::vector<int32_t> s{1, 0, 1}, w{1, 1, 0};
    const std::vector<double> amp{300.0, 150.0, 0.0};
    dyn::ECHO_DYNAMIC_LOAD(d, Vec1<const int32_t>(s), Vec1<const int32_t>(w), Vec1<const double>(amp), 1);
    EXPECT_EQ(d.load_s(3), 1);
    EXPECT_EQ(d.load_d(2), 1);
    EXPECT_DOUBLE_EQ(d.amp_load_d(1), 300.0);
    EXPECT_EQ(d.load_mass, 1);
    EXPECT_EQ(d.n_load_dynamic, 0);
    EXPECT_EQ(d.dt_load_point(2), 0.0);
    const std::string text = log.text();
    EXPECT_TRUE(has_line(text, " 構造体：Dynamic_load"));
    EXPECT_TRUE(has_line(text, list_line(int32_t{1}, " =  load_s(i)")));
    EXPECT_TRUE(has_line(text, list_line(150.0, " =  amp_load_d(i)")));
    EXPECT_TRUE(has_line(text, list_line(int32_t{1}, " =  load_mass")));
    EXPECT_TRUE(has_line(text, list_line(int32_t{0}, " =  n_load_dynamic")));
}

TEST(ReadEarthquakeWaves, WavesAreScaledToTheirPeaksAndPadded)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    use_case(dir, {{dyn::KIND_XEATHF, "xwave.dat"}, {dyn::KIND_YEATHF, "ywave.dat"}, {dyn::KIND_ZEATHF, "zwave.dat"}});
    // X has four samples and Y six, so the common length is 6 and the X row ends in two zeros. The
    // Z file is named in the table but not written, which is no error while its switch is 0.
    write_file(dir / "xwave.dat", wave_file({100.0, -250.0, 50.0, 0.0}, 0.01));
    write_file(dir / "ywave.dat", wave_file({0, 0, 0, 0, 0, 0}, 0.02));
    auto d = waves_on(1, 1, 0, 500.0, 300.0, 100.0);
    int error = -1;
    dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(d.n_load_dynamic, 6);
    EXPECT_DOUBLE_EQ(d.dt_load_dynamic(1), 0.01);
    EXPECT_DOUBLE_EQ(d.dt_load_dynamic(2), 0.02);
    EXPECT_DOUBLE_EQ(d.dt_load_dynamic(3), 0.0);

    // The 7.0 fill tells cells the call wrote, zeros included, from cells it left alone.
    Matrix1<double> wave(3, 6, 7.0);
    dyn::READ_EARTHQUAKE_WAVES(2, wave.view(), d, error);
    ASSERT_EQ(error, 0);
    // The peak is taken by magnitude: 250 against a target of 500 gives the factor 2, and the sign
    // stays, so -250 becomes -500.
    const double x[] = {200.0, -500.0, 100.0, 0.0, 0.0, 0.0};   // doubled, then zeros
    for (int k = 1; k <= 6; ++k) {
        EXPECT_DOUBLE_EQ(wave(1, k), x[k - 1]) << k;
        EXPECT_EQ(wave(2, k), 0.0);    // a wave of zeros stays zero
        EXPECT_EQ(wave(3, k), 7.0);    // direction off: untouched
    }
    const std::string text = log.text();
    EXPECT_TRUE(has_line(text, list_line(int32_t{6}, " =  n_load_dynamic")));
    EXPECT_TRUE(has_line(text, list_line(0.02, " =  dt_load_dynamic")));
    EXPECT_TRUE(has_line(text, list_line(int32_t{0}, " =  load_dynamic")));
}

TEST(ReadEarthquakeWaves, ZeroTargetPeakAndVanishedFile)
{
    const fs::path dir = scratch();
    use_case(dir, {{dyn::KIND_XEATHF, "xwave.dat"}, {dyn::KIND_YEATHF, "ywave.dat"}});
    write_file(dir / "xwave.dat", wave_file({100.0, -250.0}, 0.01));
    write_file(dir / "ywave.dat", wave_file({3.0, 4.0, 5.0}, 0.01));
    // The X target of 0 gives the factor 0/250, so its samples all become 0. The three Y samples
    // set the width of the table.
    auto d = waves_on(1, 1, 0, 0.0, 10.0, 0.0);
    int error = -1;
    dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
    ASSERT_EQ(error, 0);
    // Removed after it was counted. In pass 1 a file that is missing gives error 1, but here pass
    // 2 goes on with error 0 and clears the row.
    fs::remove(dir / "ywave.dat");
    Matrix1<double> wave(3, 3, 7.0);
    dyn::READ_EARTHQUAKE_WAVES(2, wave.view(), d, error);
    EXPECT_EQ(error, 0);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(wave(1, k), 0.0);   // amp_load_d 0
        EXPECT_EQ(wave(2, k), 0.0);   // the file no longer opens: an empty row
    }
}

TEST(ReadEarthquakeWaves, FailuresGiveErrorOne)
{
    // pass_failing is the pass that must report the error, and a null x_text leaves the X file
    // unwritten. The malformed sample gets through pass 1 and is caught only when pass 2 reads the
    // values.
    struct Case { const char* name; int pass_failing; const char* x_text; bool x_refused; bool longer_in_pass2; };
    const Case cases[] = {
        {"missing file", 1, nullptr, false, false},
        {"refused kind", 1, "w\n2 0.01\n1 2\n", true, false},
        {"malformed count", 1, "w\nx 0.01\n1 2\n", false, false},
        {"negative count", 1, "w\n-2 0.01\n", false, false},
        // An N the file cannot hold is refused by the count pass, before
        // the table is reserved from it.
        {"short data", 1, "w\n4 0.01\n1 2 3\n", false, false},
        {"far too many samples", 1, "w\n99999999 0.01\n1 2 3\n", false, false},
        {"malformed sample", 2, "w\n3 0.01\n1 q 3\n", false, false},
        {"more samples than counted", 2, "w\n2 0.01\n1 2\n", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        LogCapture log(dir);
        // The refused file keeps its name and is written below, so only its input flag can stop
        // the read.
        if (c.x_refused) {
            use_case(dir, {{dyn::KIND_XEATHF, "xwave.dat"}, {dyn::KIND_YEATHF, "ywave.dat"}}, {dyn::KIND_XEATHF});
        } else {
            use_case(dir, {{dyn::KIND_XEATHF, "xwave.dat"}, {dyn::KIND_YEATHF, "ywave.dat"}});
        }
        if (c.x_text) write_file(dir / "xwave.dat", c.x_text);
        // The Y file is good, so a step still at 0.0 instead of 0.5 shows that the reader stopped
        // at X.
        write_file(dir / "ywave.dat", wave_file({1.0, 2.0}, 0.5));
        auto d = waves_on(1, 1, 0, 1.0, 1.0, 0.0);
        int error = -1;
        dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
        if (c.pass_failing == 1) {
            EXPECT_EQ(error, 1);
            EXPECT_EQ(d.dt_load_dynamic(2), 0.0);   // the directions after it are not read
            // The X switch is checked only where the file could not be opened, which also turns
            // the direction off.
            if (!c.x_text || c.x_refused) {
                EXPECT_EQ(d.load_d(1), 0);
            }
            const std::string text = log.text();
            if (!c.x_text) {
                EXPECT_TRUE(contains(text, "--  エラー：ファイルが存在しない。--"));
            }
            if (c.x_refused) {
                EXPECT_TRUE(contains(text, " ファイルが入力許可されていない。--"));
            }
            continue;
        }
        ASSERT_EQ(error, 0);
        // Pass 1 counted two samples in both waves, so the matrix has two columns. The rewritten
        // file holds five, and pass 2 must refuse it rather than write past the row.
        if (c.longer_in_pass2) write_file(dir / "xwave.dat", "w\n5 0.01\n1 2 3 4 5\n");
        Matrix1<double> wave(3, static_cast<std::size_t>(d.n_load_dynamic), 0.0);
        dyn::READ_EARTHQUAKE_WAVES(2, wave.view(), d, error);
        EXPECT_EQ(error, 1);
    }
}

TEST(ReadLoadPoints, DistributionsWithDroppedNodesAndEveryFailedOpenReported)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    use_case(dir, {{dyn::KIND_DLOAD1, "dload1.dat"}, {dyn::KIND_DLOAD3, "dload3.dat"}});
    // With four nodes, the entries for nodes 5 and 0 are out of range: they are dropped and
    // logged, and reading continues with the second entry for node 2.
    write_file(dir / "dload3.dat",
               "4\n2 1.0 2.0 3.0 4.0 5.0 6.0\n5 9.0 9.0 9.0 9.0 9.0 9.0\n0 8 8 8 8 8 8\n2 -1.0 0 0 0 0 0.5\n");
    dyn::ParameterC p;
    p.node = 4;
    // The reader clears the switch of a direction whose file does not open through the view on
    // this vector, while direction 3 keeps its own.
    std::vector<int32_t> load_s{1, 0, 1};
    dyn::LoadPointTable table;
    int error = -1;
    dyn::READ_LOAD_POINTS(table, p, Vec1<int32_t>(load_s), error);
    EXPECT_EQ(error, 2);          // dload1 missing, although dload3 opened
    EXPECT_EQ(load_s[0], 0);
    EXPECT_EQ(load_s[2], 1);
    // The indices are direction, component and node. A later entry replaces the earlier one in
    // full: adding them would give 1.0 - 1.0 = 0 here, and component 2 would stay 2.0.
    EXPECT_DOUBLE_EQ(table(3, 1, 2), -1.0);   // the later entry for node 2 wins
    EXPECT_DOUBLE_EQ(table(3, 6, 2), 0.5);
    EXPECT_DOUBLE_EQ(table(3, 2, 2), 0.0);
    EXPECT_DOUBLE_EQ(table(1, 1, 2), 0.0);
    const std::string text = log.text();
    // The logged count is the one in the file, dropped entries included.
    EXPECT_TRUE(has_line(text, " 節点荷重数：   4"));
    EXPECT_TRUE(has_line(text, "   2      1.0000      2.0000      3.0000      4.0000      5.0000      6.0000"));
    EXPECT_TRUE(has_line(text, list_line("errer load point number:", int32_t{5})));
    EXPECT_TRUE(has_line(text, list_line("errer load point number:", int32_t{0})));
}

TEST(ReadLoadPoints, MalformedOrShortFileIsErrorThree)
{
    // In turn: two entries announced but one given, a count that is no number, and a bad fourth
    // load value.
    const char* texts[] = {"2\n1 1 2 3 4 5 6\n", "x\n", "1\n1 1 2 3 q 5 6\n"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        const fs::path dir = scratch();
        use_case(dir, {{dyn::KIND_DLOAD2, "dload2.dat"}});
        write_file(dir / "dload2.dat", t);
        dyn::ParameterC p;
        p.node = 2;
        std::vector<int32_t> load_s{0, 1, 0};
        dyn::LoadPointTable table;
        int error = -1;
        dyn::READ_LOAD_POINTS(table, p, Vec1<int32_t>(load_s), error);
        EXPECT_EQ(error, 3);
        // The reader opens unit 5 itself, so it has to close it on the failing path as well.
        EXPECT_FALSE(recio::opened(5));
    }
}

TEST(ReadNodalLoadHistory, RisesAlongItsCurveForTheSwitchedDirections)
{
    dyn::NewmarkRecord nm;
    nm.dt = 0.1;
    nm.t1 = 2.0;
    nm.first_dynamic_step = 21;
    dyn::DynamicLoadRecord d;
    d.load_s(1) = 1;
    d.load_s(3) = 1;
    int error = -1;
    // The curve of direction 1 starts at index 0 and that of direction 3 at index 20. One point is
    // set on each, and the load rises to it from zero at time 0.
    std::vector<double> times(30, 0.0), values(30, 0.0);
    std::vector<int32_t> codes(30, 1);
    times[0] = 1.0;
    values[0] = 1.0;
    times[20] = 2.0;
    values[20] = 0.5;
    dyn::READ_NODAL_LOAD_HISTORY(1, Mat1<double>(), d, error, nm, Vec1<const double>(times),
                                 Vec1<const double>(values), Vec1<const int32_t>(codes));
    ASSERT_EQ(error, 0);
    // Here first_dynamic_step and 2.0 / 0.1 + 1 both give 21.
    EXPECT_EQ(d.n_load_point, 21);
    EXPECT_DOUBLE_EQ(d.dt_load_point(1), 0.1);
    EXPECT_DOUBLE_EQ(d.dt_load_point(2), 0.0);

    Matrix1<double> table(3, 21, -5.0);
    dyn::READ_NODAL_LOAD_HISTORY(2, table.view(), d, error, nm, Vec1<const double>(times),
                                 Vec1<const double>(values), Vec1<const int32_t>(codes));
    ASSERT_EQ(error, 0);
    // Column k stands for time 0.1 * k: the load reaches 1.0 at 1.0 s, column 10, and is held from
    // there on.
    for (int k = 1; k <= 10; ++k) EXPECT_NEAR(table(1, k), 0.1 * k, 1e-12) << k;
    for (int k = 11; k <= 21; ++k) EXPECT_NEAR(table(1, k), 1.0, 1e-12) << k;
    EXPECT_EQ(table(2, 5), -5.0);               // switched off: untouched
    EXPECT_NEAR(table(3, 10), 0.25, 1e-12);     // half a unit over 2 s: 0.025 a step
    EXPECT_NEAR(table(3, 20), 0.5, 1e-12);

    // One column short of the 21 counted, which pass 2 must report as an error.
    Matrix1<double> too_small(3, 20, 0.0);
    dyn::READ_NODAL_LOAD_HISTORY(2, too_small.view(), d, error, nm, Vec1<const double>(times),
                                 Vec1<const double>(values), Vec1<const int32_t>(codes));
    EXPECT_EQ(error, 1);
}

}  // namespace
