// modelwork/store/record_setters.h, namespace mw
// Writers of one record at a time for the code that builds whole models at
// once (the model generators, the joining of a structure table): a node with
// its weights as loads and masses, a member with its code, length and
// direction, a support by its code, a grid node, a grid-line label. Numbers
// are 1-based and trusted: the callers size the arrays from the counts they
// set themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// SET_NODE_RECORD  The whole record of node n: its coordinates, no group,
// global axes, free; masses of both stages w_dyn; static load 1 Pz -w_st1,
// static load 2 Pz -w_st2, dynamic load 1 Pz -w_dyn, every other load 0;
// no initial displacement; level, Y line, X line; on the grid (word 55 1);
// word 56 `extra`; no sensor. The window position is left as it was.
void SET_NODE_RECORD(std::vector<NodeRecord>& nodes, const int& n, const float& x, const float& y, const float& z,
                     const int& y_line, const int& x_line, const int& level, const float& w_dyn, const float& w_st1,
                     const float& w_st2, const int& extra);

// SET_MEMBER_RECORD  Member m from node i to node j with its element,
// elastic flag, group, stress-output flag, word 7, words 10-13 and rotation
// angle; word 8 1, word 9 the kind; the code ENCODE_MEMBER_CODE(tens,
// thousands, last, hundred_thousands, kind); both length words the length
// between the end nodes and the direction matrix from the angle and the
// member's elevation and plan angles.
void SET_MEMBER_RECORD(std::vector<MemberRecord>& members, const std::vector<NodeRecord>& nodes, const int& m,
                       const int& i, const int& j, const int& element, const int& elastic, const int& group,
                       const int& stress, const int& w7, const float& w10, const float& w11, const float& w12,
                       const float& w13, const float& angle, const int& tens, const int& thousands, const int& last,
                       const int& hundred_thousands, const int& kind);

// SET_NODE_SUPPORT  The translations of node n by support code, the
// rotations free, and the node's boundary type from them:
//   1 (and any code outside 1..7) u v w fixed                   pin
//   2 u, w fixed in the local system `system`                   roller free in v
//   3 u v w tied to link group g (-(10 g + k))                  pin
//   4 u, w tied in the local system, set on partner too          roller free in v
//   5 u tied, v w free                                           arbitrary
//   6 v w fixed: a roller free in X;  7 u w fixed: free in Y
void SET_NODE_SUPPORT(std::vector<NodeRecord>& nodes, const int& n, const int& code, const float& system,
                      const int& group, const int& partner);

// SET_GRID_NODE_RECORD  Grid node k at (x, y, z), no offsets, level `level`,
// Y line `y_line`, X line `x_line`, live, model node `node`, flags a9, a10;
// its window position is left as it was.
void SET_GRID_NODE_RECORD(std::vector<GridNodeRecord>& grid, const int& k, const float& x, const float& y,
                          const float& z, const int& y_line, const int& x_line, const int& level, const int& node,
                          const int& a9, const int& a10);

// BEAM_DIRECTION  2 (an X beam) when the plan extent of a-b along x exceeds
// the one along y, else 3 (a Y beam; a member at 45 degrees too).
int BEAM_DIRECTION(const NodeRecord& a, const NodeRecord& b);

// GRID_LINE_LABEL  The 5-byte label of line `number`: its number right
// aligned in three places ("***" above 999) and "f" for kind 1 (a storey),
// "x" for kind 2, "y" for any other, ended by a NUL behind its last
// non-blank.
void GRID_LINE_LABEL(const int& kind, const int& number, char (&label)[5]);

// The boundary type a node takes from a lattice whose members meet in pins
// while the node's rotations are held.
inline constexpr int PIN_JOINTED_LATTICE_NODE = 6;

}  // namespace mw
