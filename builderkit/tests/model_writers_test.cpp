// The files Save writes, compared byte for byte with hand-laid golden files
// of the two-storey building (tests/data/golden); the refusals of each
// writer; a failed write that keeps the old file.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "casehub/control_data.h"
#include "platform/testkit/full_disk.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "builderkit/core/model_writers.h"
#include "builderkit/core/shear_save.h"
#include "builderkit/tests/shear_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::write_file;

const fs::path GOLDEN = fs::path(VARDO_TEST_DATA) / "golden";

TEST(ModelWriters, TheBuildingIsWrittenAsTheGoldenFiles)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    const smfix::Building b = smfix::golden_building();
    struct Case { const char* file; std::function<void(int&)> write; };
    const Case cases[] = {
        {"info.dat", [&](int& st) { sm::WRITE_INFO_FILE(s, b.in, st); }},
        {"struct.dat", [&](int& st) { sm::WRITE_STRUCT_FILE(s, b.model, b.in, st); }},
        {"romodl.dat", [&](int& st) { sm::WRITE_ROMODL_FILE(s, b.model, st); }},
        {"mass.dat", [&](int& st) { sm::WRITE_MASS_FILE(s, b.model, st); }},
        {"sload1.dat", [&](int& st) { sm::WRITE_LOAD_FILE(s, b.model, 1, st); }},
        {"sload2.dat", [&](int& st) { sm::WRITE_LOAD_FILE(s, b.model, 2, st); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        int status = -9;
        c.write(status);
        EXPECT_EQ(status, sm::WRITE_DONE);
        EXPECT_EQ(read_file(dir / c.file), read_file(GOLDEN / c.file));
    }
}

// -1 before the write flag: no spring of rule 11/12, a load code outside 1,
// 2, 11, no load on a kind that may not be written; 1: write flag off; 3: a
// file in a folder that does not exist.
TEST(ModelWriters, RefusalsLeaveTheFileAlone)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(
        dir, {{"info", "info.dat", 1, 0}, {"struct", "missing/struct.dat"}, {"romodl", "romodl.dat", 1, 0}, {"sload2", "sload2.dat", 1, 0}}));
    smfix::Building b;
    smfix::enter(b, {300.0f}, {10.0f}, {1.0f});
    smfix::generate(b);
    write_file(dir / "sload2.dat", "old\n");
    int st = -9;
    sm::WRITE_ROMODL_FILE(s, b.model, st);
    EXPECT_EQ(st, sm::WRITE_NOTHING);
    sm::WRITE_LOAD_FILE(s, b.model, 7, st);
    EXPECT_EQ(st, sm::WRITE_NOTHING);
    sm::WRITE_LOAD_FILE(s, b.model, 2, st);
    EXPECT_EQ(st, sm::WRITE_NOTHING);
    EXPECT_EQ(read_file(dir / "sload2.dat"), "old\n");
    sm::WRITE_INFO_FILE(s, b.in, st);
    EXPECT_EQ(st, sm::WRITE_NOT_PERMITTED);
    sm::WRITE_STRUCT_FILE(s, b.model, b.in, st);
    EXPECT_EQ(st, sm::WRITE_OPEN_FAILED);
    EXPECT_FALSE(fs::exists(dir / "info.dat"));
}

// A title line longer than 50 bytes is cut to 50; a NaN mass counts as a mass.
TEST(ModelWriters, LongTitleLinesAreCutAndANanMassIsWritten)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    smfix::Building b;
    smfix::enter(b, {300.0f}, {0.0f}, {1.0f}, 1);
    smfix::generate(b);
    b.in.titleLines[0] = std::string(55, 'T');
    b.model.nodeMass[1][1] = std::numeric_limits<float>::quiet_NaN();
    int st = -9;
    sm::WRITE_STRUCT_FILE(s, b.model, b.in, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(testkit::lines_of(read_file(dir / "struct.dat"))[3], std::string(50, 'T'));
    sm::WRITE_MASS_FILE(s, b.model, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(testkit::lines_of(read_file(dir / "mass.dat"))[0], "       1    0.000000");
}

// A full disk: the status says so, the old file stays whole, no stamp, and
// the step's message is "書き込みエラー", never "書き込み完了".
TEST(ModelWriters, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    const testkit::FullDisk disk("struct.dat", "earlier structure\n");
    if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
    const fs::path dir = testkit::scratch();
    const std::string full = (disk.path() / "struct.dat").string();
    casehub::Session s = smfix::load_case(smfix::write_case(dir, {{"struct", full.c_str()}}));
    smfix::Building b;
    smfix::enter(b, std::vector<float>(40, 300.0f), std::vector<float>(40, 10.0f), std::vector<float>(40, 1.0f), 20);
    smfix::generate(b);
    const sm::SaveOutcome out = sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {});
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(read_file(disk.path() / "struct.dat"), "earlier structure\n");
    ASSERT_GE(out.messages.size(), 2u);
    EXPECT_EQ(out.messages[1], "形状データ 書き込みエラー");
    EXPECT_EQ(text::trim(s.entry(sm::KIND_STRUCT).description), "------------------");
}

}  // namespace

namespace {

// The fibre file of a converted frame: a concrete fibre carries the extra
// values its readers take (five, six when the section's eighth head word
// is not 0), a steel fibre none; no section, no file.
TEST(ModelWriters, FibreFileExtraLinesAsTheReadersTakeThem)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    sm::BuilderModel m;
    int st = -9;
    sm::WRITE_FIBERM_FILE(s, m, st);
    EXPECT_EQ(st, sm::WRITE_NOTHING);
    EXPECT_FALSE(fs::exists(dir / "fiberm.dat"));

    m.fibreHeads.assign(2, {});
    m.fibreHeads[0][0] = 2.0f;   // a steel and a concrete fibre
    m.fibreHeads[1][0] = 1.0f;
    m.fibreHeads[1][8] = 30.0f;  // an eighth head word: six extra values
    m.fibreRows.assign(3, {});
    m.fibreRows[0][0] = 1.0f;
    m.fibreRows[1] = {3.0f, 175, -15, 26.25f, 230, 32, 0.036f, 120, 0, 0, -72, -72, -0.204f, -0.24f, -0.024f, 7, 0};
    m.fibreRows[2] = m.fibreRows[1];
    sm::WRITE_FIBERM_FILE(s, m, st);
    ASSERT_EQ(st, sm::WRITE_DONE);
    const std::vector<std::string> lines = testkit::lines_of(read_file(dir / "fiberm.dat"));
    ASSERT_EQ(lines.size(), 8u);   // count; head, steel, concrete + 5; head, concrete + 6
    EXPECT_EQ(lines[0], "       2");
    EXPECT_EQ(lines[2].substr(0, 16), "       1       1");
    EXPECT_EQ(lines[3].substr(0, 16), "       2       3");
    // Eight digits read back every single-precision value as it was.
    auto values = [](const std::string& line) {
        std::vector<float> v;
        std::istringstream in(line);
        for (double x; in >> x;) v.push_back(static_cast<float>(x));
        return v;
    };
    EXPECT_EQ(values(lines[4]), (std::vector<float>{-72, -72, -0.204f, -0.24f, -0.024f}));
    EXPECT_EQ(values(lines[7]), (std::vector<float>{-72, -72, -0.204f, -0.24f, -0.024f, 7}));
    EXPECT_EQ(values(lines[3])[7], 0.036f);
}

}  // namespace

namespace {

// A plane frame in the x-z plane: `supports` nodes fixed, then `free` nodes
// that move in x and z and turn about y (3 unknowns each), the first
// `weighted` of them with `stage1` and `stage2` weights.
sm::BuilderModel plane_frame(int supports, int free, int weighted, float stage1, float stage2)
{
    sm::BuilderModel m;
    m.nNodes = supports + free;
    m.nodeRestraint.assign(std::size_t(m.nNodes), {-1, -1, -1, -1, -1, -1});
    m.nodeMass.assign(std::size_t(m.nNodes), {0.0f, 0.0f});
    for (int k = supports; k < m.nNodes; ++k) {
        m.nodeRestraint[std::size_t(k)] = {0, -1, 0, -1, 0, -1};
        if (k - supports < weighted) m.nodeMass[std::size_t(k)] = {stage1, stage2};
    }
    return m;
}

}  // namespace

// The modes the frame solver's block iteration gives a frame: c unknowns
// with a mass among n give c / 2 modes up to 16 masses (min(2p, p + 8)
// vectors), all n where every unknown carries one; a tied freedom is its
// master's unknown, and the stage with fewer masses decides.
TEST(ModelWriters, AFrameGivesTheModesItsMassesCarry)
{
    struct Case {
        const char* name;
        sm::BuilderModel model;
        int limit;
    };
    std::vector<Case> cases;
    // 4 mass nodes of 6 free: 8 mass unknowns among 18.
    cases.push_back({"four mass nodes", plane_frame(3, 6, 4, 300.0f, 300.0f), 4});
    {
        // The second mass node's x tied to the first's: 7 mass unknowns.
        sm::BuilderModel m = plane_frame(3, 6, 4, 300.0f, 300.0f);
        m.nodeRestraint[4][0] = -(10 * 4 + 1);
        cases.push_back({"a tied x", m, 3});
    }
    {
        // Stage 2 weighs two of the four nodes: 4 mass unknowns.
        sm::BuilderModel m = plane_frame(3, 6, 4, 300.0f, 300.0f);
        m.nodeMass[5][1] = m.nodeMass[6][1] = 0.0f;
        cases.push_back({"the second stage lighter", m, 2});
    }
    {
        // Every node a sway mass alone (x free, the rest fixed): the block
        // is all the unknowns, each mode fits.
        sm::BuilderModel m = plane_frame(1, 3, 3, 100.0f, 100.0f);
        for (int k = 1; k < 4; ++k) m.nodeRestraint[std::size_t(k)] = {0, -1, -1, -1, -1, -1};
        cases.push_back({"a shear chain", m, 3});
    }
    cases.push_back({"one mass node", plane_frame(2, 3, 1, 50.0f, 50.0f), 1});
    cases.push_back({"no mass", plane_frame(2, 3, 0, 0.0f, 0.0f), 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sm::frame_mode_limit(c.model), c.limit);
    }
}

// The eigenvalue control data of a frame: a mode count beyond what the
// masses give comes down to it, the solution method stays (the Jacobi
// method is for shear models); a count within it is left alone; a file the
// case does not let the builder write is refused, unchanged.
TEST(ModelWriters, AFramesEigenControlDataAsksNoMoreModesThanItsMassesGive)
{
    struct Case {
        const char* deigen;   // NMODE, iterations, method
        int flag_b, status;
        const char* after;
    };
    const Case cases[] = {
        {"       5      50       0", 1, sm::WRITE_DONE, "       4      50       0"},
        {"       5      50       1", 1, sm::WRITE_DONE, "       4      50       1"},
        {"       3      50       0", 1, sm::WRITE_NOTHING, "       3      50       0"},
        {"       5      50       0", 0, sm::WRITE_NOT_PERMITTED, "       5      50       0"},
    };
    const sm::BuilderModel m = plane_frame(3, 6, 4, 300.0f, 300.0f);   // 4 modes, as above
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deigen << " write flag " << c.flag_b);
        const fs::path dir = testkit::scratch();
        casehub::Session s = smfix::load_case(smfix::write_case(dir, {{"deigen", "deigen.dat", 1, c.flag_b}}));
        write_file(dir / "deigen.dat", std::string("         6         2\n") + c.deigen +
                                           "       0       0       0\n    0.100000E-05    0.800000E+01\n");
        const std::string before = read_file(dir / "deigen.dat");
        int status = -9;
        sm::FIT_EIGEN_MODE_COUNT(s, m, status);
        EXPECT_EQ(status, c.status);
        const std::string after = read_file(dir / "deigen.dat");
        if (c.status != sm::WRITE_DONE) {
            EXPECT_EQ(after, before);
            continue;
        }
        std::array<std::int32_t, 7> ints{};
        std::array<float, 3> reals{};
        ASSERT_TRUE(casehub::read_control_data((dir / "deigen.dat").string(), ints, reals, 31).result);
        std::istringstream expected(c.after);
        for (int k = 1; k <= 3; ++k) {
            int v = 0;
            expected >> v;
            EXPECT_EQ(ints[std::size_t(k)], v) << k;
        }
        EXPECT_FLOAT_EQ(reals[2], 8.0f);   // the truncation factor as the file held it
    }
}
