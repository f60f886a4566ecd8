// structure/setup/numbering.h, namespace dyn
// Rigid floors, the numbering of the unknowns and the skyline profile.
// Order in every driver: SET_RIGID_FLOORS (after the structure file),
// NUMBER_NODE_UNKNOWNS, CHECK_UNKNOWN_COUNT, allocation of the unknown-sized
// vectors and SKYLINE_DIAG, SET_MEMBER_CONSTRAINTS, SKYLINE_STATISTICS, then
// allocation of the skyline values. Each routine echoes on the message log.
#pragma once

#include <cstdint>
#include <span>

#include "structure/casefiles/output_codes.h"
#include "structure/model/model_records.h"
#include "numeric/skyline_order.h"

namespace dyn {

// SET_RIGID_FLOORS  Picks each floor group's centre node (the node with
// floor word -g, else the group's first node), ties the horizontal
// translations and the rotation about Z of every other node of the group to
// it (dof codes -(10c + k)), stores the offsets y(c) - y(j), x(j) - x(c) in
// floor_offset, leaves floor_group non-zero only on slave nodes, sets
// rigid_floor_flag (1 when a group exists) and echoes the groups. A group
// number beyond the node count forms no floor at all (an error line on the
// log); the structure reader refuses such a number before this runs.
void SET_RIGID_FLOORS(ParameterC& Parameter_C, Array1<NodeData>& Node_data);

// NUMBER_NODE_UNKNOWNS  Turns the boundary codes dof(1..6) of every node into
// unknown numbers (0 = none) and sets n_unknown. Codes: 0 or positive free,
// -1 fixed, -(10q + k) the unknown of freedom k of node q (resolved only when
// that freedom is numbered earlier in node/freedom order, else fixed). A
// plane analysis (IT_ANALYS 1: X-Z, 2: Y-Z) fixes the out-of-plane freedoms.
void NUMBER_NODE_UNKNOWNS(ParameterC& Parameter_C, Array1<NodeData>& Node_data, const int& IT_ANALYS);

// CHECK_UNKNOWN_COUNT  status 0 when the model has unknowns; otherwise
// CODE_NO_UNKNOWNS and an error line on the log: a model whose every freedom
// is fixed has nothing to solve, and must stop before any vector is sized.
void CHECK_UNKNOWN_COUNT(const ParameterC& Parameter_C, int& status);

// SET_MEMBER_CONSTRAINTS  end_unknown(1..12) of every member from the dof of
// its end nodes (inactive members included).
void SET_MEMBER_CONSTRAINTS(const ParameterC& Parameter_C, Array1<MemberData>& Member_data,
                            const Array1<NodeData>& Node_data);

// SKYLINE_STATISTICS  The skyline profile from the members' end unknowns.
// SKYLINE_DIAG  out  n_unknown + 1 entries or more: [0] = 0, [k] = position
//                    of the diagonal of column k (entries past n untouched).
// Parameter_C   in/out  reads n_unknown, memb; writes n_skyline and
//                    mean_half_band (n_skyline / n_unknown, 0 when there are
//                    no unknowns). A profile of more terms than a 32-bit
//                    address reaches gives n_skyline -1 (SKYLINE_DIAG
//                    unusable) and no log lines.
void SKYLINE_STATISTICS(std::span<int32_t> SKYLINE_DIAG, ParameterC& Parameter_C,
                        const Array1<MemberData>& Member_data);

// SKYLINE_PROFILE  The computation of SKYLINE_STATISTICS without its log
// lines, for the programs that log the profile in their own words.
void SKYLINE_PROFILE(std::span<int32_t> SKYLINE_DIAG, ParameterC& Parameter_C,
                     const Array1<MemberData>& Member_data);

// SKYLINE_STATISTICS and SKYLINE_PROFILE in the kernel's order: first the
// order of the unknowns and the kernel over the members' couplings
// (numeric::order_skyline's best: the numbered order when no ordering
// stores fewer terms; the supernodal kernel where its factor stores fewer
// terms than the best profile), then the storage in that order, whose
// terms n_skyline and mean_half_band count (SKYLINE_DIAG then holds the
// addresses of the diagonal terms). The drivers hold their skyline
// matrices in this layout (SKYLINE_DIAG with `order`); nothing else of the
// model changes.
// order  out  the kernel's order (numbered when the profile is unusable).
void SKYLINE_STATISTICS(std::span<int32_t> SKYLINE_DIAG, ParameterC& Parameter_C,
                        const Array1<MemberData>& Member_data, numeric::SkylineOrder& order);
void SKYLINE_PROFILE(std::span<int32_t> SKYLINE_DIAG, ParameterC& Parameter_C,
                     const Array1<MemberData>& Member_data, numeric::SkylineOrder& order);

}  // namespace dyn
