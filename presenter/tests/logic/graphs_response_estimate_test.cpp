// The response-spectrum estimate: the modal table and shapes read from
// small omeg_d and mode_d files written here, the square-root-of-sum-of-
// squares magnitudes and the equivalent loads by hand, and the load file
// read back by the dynamic solver's own load reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "display/display_case.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "presenter/graphs/response_estimate.h"
#include "structure/casefiles/case_files.h"
#include "structure/model/dynamic_loads.h"

namespace {

namespace fs = std::filesystem;
using dynview::ModalProperties;
using dynview::RowInts;
using dynview::RowReals;

// Two modes of a frame of two nodes. The first table (of the iterative
// solver) is skipped; the second holds mode, frequency, period, damping
// and the participation factors x, y, up-down.
const char* OMEG_D =
    "     2\n MODE  S. FREQ.\n 1 junk\n 2 junk\n"
    "     2\n MODE  S. FREQ.   PERIOD  DAMPING  BETA-X  BETA-Y  BETA-Z\n"
    "  1  6.2832  1.00  0.02  2.0  -3.0  0.1\n"
    "  2 12.5664  0.50  0.05  0.5   1.5  0.0\n";
const char* MODE_D =
    " MODE 1\n"
    "    1  -0.50000   0.20000   0.00000\n"
    "    2   1.00000   0.40000   0.10000\n"
    " MODE 2\n"
    "    1   0.25000  -1.00000   0.00000\n"
    "    2  -0.50000   0.50000   0.30000\n";

struct CaseFolder {
    testkit::TempDir dir;
    dyn::disp::DisplayCase c;
    CaseFolder()
    {
        testkit::write_file(dir.path() / "omeg.dat", OMEG_D);
        testkit::write_file(dir.path() / "mode.dat", MODE_D);
        c.folder = dir.folder();
        list(dynview::OMEG_D_KIND, "omeg.dat");
        list(dynview::MODE_D_KIND, "mode.dat");
    }
    void list(int kind, const std::string& name)
    {
        c.names[kind - 1] = name + std::string(50 - name.size(), ' ');
        c.input_flags[kind - 1] = 1;
    }
};

struct Estimate {
    ModalProperties props{};
    RowInts slots{};
    std::vector<float> buffer;
    int modes = 0;
};

Estimate set_data(const CaseFolder& f, RowInts requested, int direction)
{
    Estimate e;
    int count = 0;
    for (int m : requested) count += m != 0;
    e.buffer.assign(static_cast<std::size_t>(count + 1) * 2 * 3, 0.0f);
    int status = -9;
    dynview::READ_MODAL_PROPERTIES(f.c, e.props, e.modes, requested, direction, status);
    EXPECT_EQ(status, 0);
    dynview::READ_MODE_SHAPES(f.c, e.buffer, 2, e.modes, requested, status, e.slots);
    EXPECT_EQ(status, 0);
    return e;
}

TEST(ResponseEstimate, TableAndShapesOfTheRequestedModes)
{
    const CaseFolder f;
    // Rows ask for modes 2, 2 (again), 1 and 5 (not in the file).
    const Estimate e = set_data(f, {2, 2, 1, 5, 0, 0, 0, 0, 0, 0}, 2);
    EXPECT_EQ(e.modes, 2);
    EXPECT_FLOAT_EQ(e.props[0][0], 5.0f);   // damping 0.05 in per cent
    EXPECT_FLOAT_EQ(e.props[0][1], 0.5f);
    EXPECT_FLOAT_EQ(e.props[0][2], 1.5f);
    EXPECT_FLOAT_EQ(e.props[1][2], 0.0f);   // mode 2 asked a second time
    EXPECT_FLOAT_EQ(e.props[2][2], 3.0f);   // |beta y| of mode 1
    EXPECT_FLOAT_EQ(e.props[3][1], 0.0f);
    // Mode 1 comes first in the file, so it takes slot 1.
    EXPECT_EQ(e.slots[0], 2);
    EXPECT_EQ(e.slots[1], 0);
    EXPECT_EQ(e.slots[2], 1);
    EXPECT_EQ(e.slots[3], 0);
    EXPECT_FLOAT_EQ(e.buffer[0], -0.5f);        // slot 1, node 1, x
    EXPECT_FLOAT_EQ(e.buffer[6 + 4], 0.5f);     // slot 2, node 2, y
}

TEST(ResponseEstimate, OneModeBetaTwoSpectrumTenShapeMinusHalfGivesTen)
{
    const CaseFolder f;
    const Estimate e = set_data(f, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1);
    RowReals spectrum{10.0f};
    dynview::ResponsePoints points{};
    points[0] = {1, 1};   // node 1 x: phi = -0.5
    points[1] = {0, 1};   // no node
    points[2] = {3, 1};   // above the node count
    points[3] = {2, 0};   // freedom 0 reads z: phi = 0.1
    RowReals magnitude{};
    dynview::ESTIMATE_MAX_RESPONSE(e.buffer, 2, e.props, points, e.slots, spectrum, magnitude);
    EXPECT_FLOAT_EQ(magnitude[0], 10.0f);
    EXPECT_FLOAT_EQ(magnitude[1], 0.0f);
    EXPECT_FLOAT_EQ(magnitude[2], 0.0f);
    EXPECT_FLOAT_EQ(magnitude[3], 2.0f);
}

TEST(ResponseEstimate, TwoModesCombineBySquareRootOfSumOfSquares)
{
    const CaseFolder f;
    const Estimate e = set_data(f, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 1);
    const RowReals spectrum{10.0f, 40.0f};
    dynview::ResponsePoints points{};
    points[0] = {2, 1};
    RowReals magnitude{};
    dynview::ESTIMATE_MAX_RESPONSE(e.buffer, 2, e.props, points, e.slots, spectrum, magnitude);
    // (2 * 10 * 1.0)^2 + (0.5 * 40 * -0.5)^2 = 400 + 100
    EXPECT_NEAR(magnitude[0], std::sqrt(500.0), 1e-5);
}

// The dynamic solver's case table pointed at the folder with dload3 listed.
void list_dload3(const fs::path& dir)
{
    dyn::CaseFileTable.reset();
    const std::string folder = dir.string() + "/";
    dyn::CaseFileTable.project_folder = text::fixed(folder, dyn::FOLDER_WIDTH);
    dyn::CaseFileTable.folder_length = static_cast<int32_t>(folder.size());
    for (int k = 1; k <= dyn::KIND_COUNT; ++k) dyn::CaseFileTable.input_flag(k) = -1;
    dyn::CaseFileTable.file_name(dyn::KIND_DLOAD3) = text::fixed("dload3.dat", dyn::NAME_WIDTH);
    dyn::CaseFileTable.input_flag(dyn::KIND_DLOAD3) = 1;
}

TEST(ResponseEstimate, LoadsWrittenAsDload3AndReadBackByTheSolver)
{
    const CaseFolder f;
    const Estimate e0 = set_data(f, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 1);
    Estimate e = e0;
    const RowReals spectrum{10.0f, 40.0f};
    const RowInts signs{1, 2};                  // mode 1 +, mode 2 -
    const std::vector<float> masses{2.0f, 0.5f};
    dynview::SPECTRUM_STATIC_LOADS(e.buffer, 2, e.props, e.slots, spectrum, signs, 2, 1.5f, masses);
    // F = m c (S1 b1 phi1 - S2 b2 phi2), b1 = 2, b2 = 0.5 (x direction).
    auto force = [&](int node, int c) {
        const float phi1[2][3] = {{-0.5f, 0.2f, 0.0f}, {1.0f, 0.4f, 0.1f}};
        const float phi2[2][3] = {{0.25f, -1.0f, 0.0f}, {-0.5f, 0.5f, 0.3f}};
        return masses[node - 1] * 1.5 * (10.0 * 2.0 * phi1[node - 1][c] - 40.0 * 0.5 * phi2[node - 1][c]);
    };
    const std::string path = (f.dir.path() / "dload3.dat").string();
    int status = -9;
    dynview::WRITE_DLOAD3(0, 2, e.buffer, status, 2, path, 1);
    ASSERT_EQ(status, 0);
    dynview::WRITE_DLOAD3(1, 2, e.buffer, status, 2, path, 1);
    ASSERT_EQ(status, 0);

    list_dload3(f.dir.path());
    dyn::ParameterC p;
    p.node = 2;
    std::vector<int32_t> load_s{0, 0, 1};
    dyn::LoadPointTable table;
    int error = -1;
    dyn::READ_LOAD_POINTS(table, p, Vec1<int32_t>(load_s), error);
    ASSERT_EQ(error, 0);
    for (int node = 1; node <= 2; ++node)
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(table(3, c + 1, node), force(node, c), 5e-4) << "node " << node << " c " << c;
            EXPECT_EQ(table(3, c + 4, node), 0.0);
        }
}

TEST(ResponseEstimate, LoadFileLinesCountAndFields)
{
    const testkit::TempDir dir;
    const std::string path = dir.file("dload3.dat");
    // Three nodes, one load slot after one mode slot: node 1 unloaded, node
    // 2 carries a force that rounds to 0.000, node 3 one too wide.
    std::vector<float> buffer(2 * 9, 0.0f);
    buffer[9 + 3 + 2] = 0.0004f;
    buffer[9 + 6 + 0] = 1.0e9f;
    buffer[9 + 6 + 1] = -2.5f;
    int status = -9;
    dynview::WRITE_DLOAD3(0, 3, buffer, status, 1, path, 1);
    dynview::WRITE_DLOAD3(1, 3, buffer, status, 1, path, 1);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(testkit::read_file(path),
              "     2\n"
              "     2       0.000       0.000       0.000       0.000       0.000       0.000\n"
              "     3************      -2.500       0.000       0.000       0.000       0.000\n");

    // Every force 0: the count line alone.
    std::vector<float> zero(2 * 9, 0.0f);
    dynview::WRITE_DLOAD3(0, 3, zero, status, 1, path, 1);
    dynview::WRITE_DLOAD3(1, 3, zero, status, 1, path, 1);
    EXPECT_EQ(testkit::read_file(path), "     0\n");
}

TEST(ResponseEstimate, UnregisteredLoadFileIsReportedAndNothingWritten)
{
    const testkit::TempDir dir;
    const std::string path = dir.file("dload3.dat");
    std::vector<float> buffer(2 * 3, 1.0f);
    int status = 0;
    dynview::WRITE_DLOAD3(0, 1, buffer, status, 1, path, 0);
    EXPECT_EQ(status, -1);
    dynview::WRITE_DLOAD3(1, 1, buffer, status, 1, path, 0);
    EXPECT_EQ(status, -1);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_STREQ(dynview::dload3_failure_text(), "Error! The file can not open.");
}

TEST(ResponseEstimate, MissingFilesRefused)
{
    CaseFolder f;
    f.c.input_flags[dynview::OMEG_D_KIND - 1] = 0;
    ModalProperties props{};
    int modes = 0, status = 0;
    dynview::READ_MODAL_PROPERTIES(f.c, props, modes, {1}, 1, status);
    EXPECT_EQ(status, -1);
    f.list(dynview::MODE_D_KIND, "nothing.dat");
    std::vector<float> buffer(12);
    RowInts slots{};
    dynview::READ_MODE_SHAPES(f.c, buffer, 2, 2, {1}, status, slots);
    EXPECT_EQ(status, 1);
}

}  // namespace
