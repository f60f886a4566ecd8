// modelwork/control/tests/control_fixture.h, namespace ctlfix
// A two-node, two-mode frame for the active-control design: node 1 of
// mass 1 (980 kN) with an x displacement sensor, node 2 of mass 3 (2940 kN)
// with an x velocity sensor, member 1 from node 1 to node 2 along global x
// an AMD; modes x = (0.5, 0.5) at 10 rad/s, h 0.02 and (-0.5, 0.5) at
// 20 rad/s, h 0.05, mass-normalised as written.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "modelwork/store/model_store.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace ctlfix {

inline mw::ModelStore two_nodes(bool actuator = true)
{
    mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {300, 0, 0}}, 1);
    s.node_array[0].mass[1] = 980;
    s.node_array[1].mass[1] = 2940;
    s.node_array[0].sensor[0] = 1;
    s.node_array[1].sensor[0] = 2;
    mw::MemberRecord& m = s.member_array[0];
    m.i_node = 1;
    m.j_node = 2;
    m.group = actuator ? 99 : 0;
    m.code = 101;          // a plain member number
    m.stress_output = 1;   // AMD
    m.word7 = 1;           // u
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(std::begin(identity), std::end(identity), m.direction);
    return s;
}

// omeg_d (two tables) and mode_d of the two modes in `dir`.
inline void write_eigen_files(const std::filesystem::path& dir)
{
    std::string omeg;
    for (int table = 0; table < 2; ++table) {
        omeg += recio::format("(2I6)", 2, 2) + "\n MODE OMEGA T H BX BY BZ\n";
        omeg += recio::format("(I5,6E16.8)", 1, 10.0, 0.6283185, 0.02, 1.0, 0.0, 0.0) + "\n";
        omeg += recio::format("(I5,6E16.8)", 2, 20.0, 0.3141593, 0.05, 0.5, 0.0, 0.0) + "\n";
    }
    std::string mode;
    const double x[2][2] = {{0.5, 0.5}, {-0.5, 0.5}};
    // The blocks of both analysis segments, segment 2's after segment 1's.
    for (int segment = 0; segment < 2; ++segment)
        for (int k = 0; k < 2; ++k) {
            mode += " MODE\n";
            for (int n = 0; n < 2; ++n)
                mode += recio::format("(I5,6F10.5)", n + 1, x[k][n], 0.0, 0.0, 0.0, 0.0, 0.0) + "\n";
        }
    testkit::write_file(dir / "omeg_d.dat", omeg);
    testkit::write_file(dir / "mode_d.dat", mode);
}

}  // namespace ctlfix
