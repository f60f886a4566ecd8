// Modesolve's frequency table read by Modelwork's damper design tools: on
// the example frame, the design readers find the mode count of the table's
// first line and the node count that mode_d carries per mode, and a damper
// on the frame's mode 1 gets a modal mass at the node that moves most.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "crossprogram/tests/example_modes.h"
#include "modelwork/control/design_readers.h"
#include "modelwork/store/model_case.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;

TEST(ModesolveDesignReaders, TheDampersSeeTheModesAndNodesOfTheExample)
{
    int status = -1;
    const fs::path dir = xmodes::frame3_with_modes(status);
    const std::string ctl = (dir / "frame3.ctl").string();
    ASSERT_EQ(status, 0) << read_file(dir / "EOUTPUT");

    // The references: the mode count opening omeg_d, and the node lines of
    // mode 1's block in mode_d.
    std::istringstream omeg(read_file(dir / "omeg_d.out"));
    std::string line;
    ASSERT_TRUE(std::getline(omeg, line));
    const int modes = std::stoi(line.substr(0, 6));
    std::istringstream mode(read_file(dir / "mode_d.out"));
    ASSERT_TRUE(std::getline(mode, line));
    int nodes = 0;
    while (std::getline(mode, line) && line.find("MODE") == std::string::npos) ++nodes;
    ASSERT_GT(nodes, 0);

    mw::ModelCase c;
    ASSERT_TRUE(mw::load_model_case(ctl, c).ok());
    const mw::DesignCounts counts = mw::read_design_counts(c);
    ASSERT_EQ(counts.message, nullptr) << counts.message;
    EXPECT_EQ(counts.modes, modes);
    EXPECT_EQ(counts.nodes, nodes);

    mw::DesignMode read;
    ASSERT_TRUE(mw::read_design_mode(c, counts.nodes, 1, read));
    EXPECT_GT(read.omega, 0.0f);
    int node = 0;
    float largest = 0;
    for (int k = 1; k <= counts.nodes; ++k)
        if (std::abs(read.shape[std::size_t(3 * (k - 1))]) > largest) {
            largest = std::abs(read.shape[std::size_t(3 * (k - 1))]);
            node = k;
        }
    ASSERT_GT(node, 0);
    float M = 0, beta = 0;
    int mm = -1;
    mw::MODAL_MASS_AND_PARTICIPATION(mm, read.shape, counts.nodes, read.mass, M, node, 1, beta, 1, 0, 0);
    EXPECT_EQ(mm, 0);
    EXPECT_GT(M, 0.0f);
}

}  // namespace
