// structure/output/maxima_files.h, namespace dyn
// The two extreme-value files written once at the end of a time history:
// max_d (node extremes) and beta_d (member extremes), formatted text that
// the presenters read line by line.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/num/array.h"
#include "structure/casefiles/result_case.h"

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

// READ_MAX_RESPONSE  Reads max_d (unit 20) whole. Each quantity's array is
// [2][nodes][3] from index 0: half 0 the first triple of a node's line
// (largest x, y, z), half 1 the second; a line goes to the node it names.
// extremes  out  8 reals: index q + 4h the value of largest magnitude of
//                quantity q (0 displacement, 1 velocity, 2 relative, 3
//                absolute acceleration) over half h, sign kept, the later of
//                equal magnitudes (nodes in order, x, y, z).
// status    in 0; out 0 read, 1 not available, or a file that does not hold
//           node_count lines per block naming nodes 1..node_count (the
//           arrays may then hold part of it; the extremes are untouched).
void READ_MAX_RESPONSE(const ResultCase& c, std::span<float> relative_acc, std::span<float> absolute_acc,
                       std::span<float> velocity, std::span<float> displacement, int& status,
                       const int& node_count, std::span<float> extremes);

// READ_MAX_SPRING_STRESS  Reads beta_d (unit 35) whole into the plastic
// functions [members][5], axial forces [members][2] and bending moments
// [members][5 groups][4 slots] (line 1 of a member's pair gives slots 1 and 2
// of groups 1 to 5 in turn, line 2 slots 3 and 4).
// extremes  out  10 reals, absolute values: 1 and 5 the largest plastic
//                function, 2 and 6 the largest first and second axial value,
//                3 the largest slot-1 moment of groups 1 to 3, 7 the largest
//                slot-2 moment, 4 and 8 the largest slot-3 and slot-4 values;
//                9 and 10 are 0 (index k at extremes[k - 1]).
// status    out  0 read; 1 not available or not readable (as READ_MAX_RESPONSE).
// fault     out  (when given) for a file that opens and does not read whole:
//                the file, the record where the reading stopped and what
//                that record was expected to hold.
void READ_MAX_SPRING_STRESS(const ResultCase& c, std::span<float> plastic, std::span<float> axial,
                            std::span<float> bending, int& status, const int& member_count,
                            std::span<float> extremes, std::string* fault = nullptr);

}  // namespace dyn
