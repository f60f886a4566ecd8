// shearmodel/core/buildlp_generate.h, namespace sm
// The generation step of the link conversion: the frame model of the card
// data in the builder's arrays — nodes with their supports, the girders
// (each span divided into pieces), columns (one element per story, turned
// by -90 degrees) and braces with their element data, the fibre sections
// of the members modelled with fibres — and the column axial forces turned
// into the nodes' masses and loads.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "builderkit/core/builder_model.h"
#include "shearmodel/core/buildlp_data.h"
#include "shearmodel/core/card_fibres.h"

namespace sm {

// MEMBER_LENGTH  The distance between two points, in double precision.
double MEMBER_LENGTH(const std::array<float, 3>& a, const std::array<float, 3>& b);

// P1_SECTION_STORE  Element record `e` (1-based) of `m` from the section
// constants: M_TYPE the model, the 13 values E, G, A, J, Iy, Iz, four
// zeros, Np, Myp, Mzp (single precision), NM_TYPE the material, no rigid
// zones or end shears, reference words 1 and 2 the fibre sections of the
// i and j ends.
void P1_SECTION_STORE(const SectionConstants& c, BuilderModel& m, const int& e);

// SET_MEMBER_RECORD  Member `k` (1-based) of `m`: nodes, element, group
// (1 X girder, 2 Y girder, 3 column, 4 X brace, 5 Y brace), the position
// code of kind K (1, 2, -1, -2) at layer k - s + 1, X, Y and digit p, both
// end conditions; analysis kind, rigid zones, end shears and rotation 0.
// false: a position code part too wide for its digits (nothing written).
bool SET_MEMBER_RECORD(BuilderModel& m, const int& k, const int& element, const int& x, const int& y,
                       const int& level, const int& p, const int& kind, const int& node_i, const int& node_j,
                       const int& end_i, const int& end_j, const int& group, const int& s);

// BUILDLP_GENERATE_MODEL  Fills `model` (every array made anew for the
// sizing's counts, zero-filled) from the card data: nodes (GENERATE_NODES),
// per level from g the X then the Y girders, the girders' fibre sections,
// the columns, their fibre sections, the braces and theirs; the counts nn,
// ne, nm, nr (the supported nodes), nj (the columns, which carry a
// rotation) and the fibre section and row counts. `gridNode` receives the
// node of every grid point (0 none). `trace` receives the generation's
// check-file lines. false: `error` says why (a brace end or a column end
// at a grid point without a node, a position code part too wide, or counts
// that differ from the sizing's); `model` is then left as it was.
bool BUILDLP_GENERATE_MODEL(BuilderModel& model, std::vector<int>& gridNode, const CardData& data,
                            const ModelSize& size, const LinkSettings& settings, CardError& error,
                            const std::function<void(const std::string&)>& trace = {});

// APPLY_AXIAL_FORCES  Each column story's axial force N at a grid point
// (j, i, k), s <= k < t, whose level k + 1 has a node n: masses (N, N),
// Z load -N in static load 1 and dynamic load 1, and in static load 2 N
// in X (direction 1), Y (2) or both (3). Every other node: masses 1.0 and
// Z loads -1.0. nMassNodes: the number of nodes given a mass.
void APPLY_AXIAL_FORCES(BuilderModel& model, const std::vector<float>& forces, const std::vector<int>& gridNode,
                        const Placements& p, const int& s, const int& t, const int& direction);

}  // namespace sm
