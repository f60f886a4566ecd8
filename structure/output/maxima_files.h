// structure/output/maxima_files.h, namespace dyn
// The two extreme-value files written once at the end of a time history:
// max_d (node extremes) and beta_d (member extremes), formatted text that
// the presenters read line by line.
#pragma once

#include <cstdint>

#include "platform/num/array.h"

namespace dyn {

// WRITE_MAX_D  Four headed blocks, relative acceleration, absolute
// acceleration, velocity, displacement; one line per node: "NODE:", the node
// number (I3) and six reals (E12.4): largest x, y, z, then smallest x, y, z.
//
// node_maxima  in  24 reals per node (NODE_MAXIMA, 24 * node entries):
//                  1-6 displacement, 7-12 velocity, 13-18 relative
//                  acceleration, 19-24 absolute acceleration, each block
//                  largest x, y, z then smallest x, y, z.
// node         in  node count.
// opened, unit in  the max_d slot's opened flag and unit; nothing is
//                  written unless opened = 1.
void WRITE_MAX_D(Vec1<const double> node_maxima, const int32_t& node,
                 const int32_t& opened, const int32_t& unit);

// WRITE_BETA_D  Three headed blocks from MEMBER_MAXIMA (36 reals per member:
// 1-18 the largest of the eighteen section values, 19-36 their smallest):
// "fay" with five zeros per member, the axial force (value 1), and the
// bending moments, two lines per member (largest, then smallest, of values
// 5, 6, 11, 12, 17, 18 and those of 17 and 18 twice more).
void WRITE_BETA_D(Vec1<const double> member_maxima, const int32_t& memb,
                  const int32_t& opened, const int32_t& unit);

}  // namespace dyn
