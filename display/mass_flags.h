// display/mass_flags.h, namespace dyn::disp
// Inputs of the structure window's properties: which nodes carry a mass
// (from the case's mass file) and the middle of the node coordinates along
// one axis.
#pragma once

#include <cstdint>

#include "display/display_case.h"
#include "platform/num/array.h"

namespace dyn::disp {

inline constexpr int MASS_UNIT = 20;

// READ_MASS_NODE_FLAGS  Marks the nodes whose first or second mass value is
// not zero.
// n       in   node count.
// flags   out  NODE_MASS_BUFFER, 2 n ints: flags(j) = 1 for a first mass,
//              flags(n + j) = 1 for a second; all others 0. A zero never
//              clears a flag an earlier record of the node set.
// status  out  0 read; -1 the mass file is not listed for input or does not
//              open (flags untouched). A file that ends early or holds a
//              record that is not three numbers stops the read there: the
//              flags read so far stay, status 0, one line on the display log.
//              Records of nodes outside 1..n are skipped.
void READ_MASS_NODE_FLAGS(const DisplayCase& c, const int& n, Vec1<std::int32_t> flags, int& status);

// NODE_COORD_CENTRE  (smallest + largest coordinate k) / 2 over nodes 1..n,
// the search starting from 1000000 and -1000000: 0 for no node.
void NODE_COORD_CENTRE(const int& k, float& centre, const int& n, Mat1<const float> xyz);

}  // namespace dyn::disp
