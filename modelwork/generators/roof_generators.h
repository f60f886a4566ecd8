// modelwork/generators/roof_generators.h, namespace mw
// Generators of lattice roofs over a rectangle: single-layer paraboloid
// shells on four pinned corners, single-layer barrel vaults (rectangular
// and truss grids), and double-layer flat grids and barrel vaults. Each
// family has a counts routine (the counts, rounding a division count the
// pattern needs even) and a generation routine writing nodes, supports and
// members from entry 1; the generate_* functions run the whole sequence on
// a store, refusing input that would divide by zero or leave records
// unwritten (the store is then untouched).
//
// Lengths in cm; the arcs of the vaults run over X through the springings
// (+-Lx/2, 0) and the crown (0, H), rows run along Y.
#pragma once

#include "modelwork/generators/generator_common.h"

namespace mw {

// ---- paraboloid shells -----------------------------------------------------
// z(x, y) = C - 4 S x^2 / Lx^2 - 4 (C - S) y^2 / Ly^2 over the rectangle
// centred on the origin: C at the centre, C - S at the middle of the sides
// x = +-Lx/2, S at the middle of y = +-Ly/2, 0 at the corners.
float paraboloid_z(float x, float y, float S, float C, float Lx, float Ly);

// Square grid with zig-zag diagonals (the elliptic and the first
// hyperbolic shell are this one pattern). nx is rounded down to even.
void EPROOF_COUNTS(ModelCounts& c, int& nx, const int& ny);
// The supports of the boundary radios: `position` 0 every node of the first
// and the last row, 1 the first and the last node of every row, 2 the four
// corners; `condition` 0 pin, 1 roller free in X, 2 in Y. Rows run along X
// (the diagonal grid: along its index j). n_boundary follows the supports set.
void EPROOF_GENERATE(ModelCounts& c, std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members,
                     const int& nx, const int& ny, const float& S, const float& C, const float& Lx, const float& Ly,
                     const int& position = 2, const int& condition = 0);
inline void HPROOF_COUNTS(ModelCounts& c, int& nx, const int& ny) { EPROOF_COUNTS(c, nx, ny); }
inline void HPROOF_GENERATE(ModelCounts& c, std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members,
                            const int& nx, const int& ny, const float& S, const float& C, const float& Lx,
                            const float& Ly, const int& position = 2, const int& condition = 0)
{
    EPROOF_GENERATE(c, nodes, members, nx, ny, S, C, Lx, Ly, position, condition);
}
// Grid turned 45 degrees filling the rhombus on the mid-sides; n rounded
// down to even.
void HPBROOF_COUNTS(ModelCounts& c, int& n);
void HPBROOF_GENERATE(ModelCounts& c, std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members,
                      const int& n, const float& S, const float& C, const float& Lx, const float& Ly,
                      const int& position = 2, const int& condition = 0);

struct ParaboloidInput {
    int diagonal = 0;            // 0 square grid (nx, ny), 1 diagonal grid (n = nx)
    int nx = 0, ny = 0;
    float C = 0, S = 0, Lx = 0, Ly = 0;
    // The boundary radios; the corners are pinned unless they say otherwise.
    int support_position = 2;    // 0 first and last rows, 1 ends of every row, 2 corners
    int support_condition = 0;   // 0 pin, 1 roller free in X, 2 in Y
};
GeneratorResult generate_paraboloid(ModelStore& s, const ParaboloidInput& in);

// ---- single-layer barrel vaults ---------------------------------------------
struct VaultInput {
    int nx = 0, ny = 0;
    float H = 0, Lx = 0, Ly = 0;
    float w_dyn = 0, w_st1 = 0, w_st2 = 0;
    RoofPlacement place;
    int support_position = 0;    // 0 first and last rows, 1 ends of every row, 2 corners
    int support_condition = 0;   // 0 pin, 1 roller free in X, 2 in Y
};

// Rectangular grid on the arc; nx rounded down to even.
void SLCYL_COUNTS(ModelCounts& c, int& nx, const int& ny);
// Truss (staggered) grid on the arc; nx rounded down to even.
void TRCYL_COUNTS(ModelCounts& c, int& nx, const int& ny);
// Nodes, members and (standing alone) supports of the vault; the base point
// is used only on a lower structure. Returns the number of supports set.
int SLCYL_GENERATE(std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members, const VaultInput& in,
                   const int& nx, const float base[3]);
int TRCYL_GENERATE(std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members, const VaultInput& in,
                   const int& nx, const float base[3]);

// truss 0: rectangular grid, 1: truss grid.
GeneratorResult generate_single_vault(ModelStore& s, const VaultInput& in, int truss);

// ---- double-layer flat grid and barrel vault ----------------------------------
struct DoubleLayerInput {
    int vault = 0;               // 0 flat grid, 1 barrel vault
    int nx = 0, ny = 0;
    float d = 0, H = 0, Lx = 0, Ly = 0;
    float upper_w[3] = {}, lower_w[3] = {};
    RoofPlacement place;
    int joint_layer = 0;         // 0 upper chord nodes, 1 lower chord nodes
    int support_position = 0;    // 0 first and last rows, 1 ends of every row, 2 corners
    int support_condition = 0;   // 0 pin, 1 roller free in X, 2 in Y
    int roof_joints = 0;         // 0 pin-jointed, 1 rigid
};
void DLFLAT_PREPARE(ModelStore& s, int& nx, const DoubleLayerInput& in);
void DLCYL_PREPARE(ModelStore& s, int& nx, const DoubleLayerInput& in);
int DLFLAT_GENERATE(std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members, const DoubleLayerInput& in,
                    const int& nx, const float base[3]);
int DLCYL_GENERATE(std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members, const DoubleLayerInput& in,
                   const int& nx, const float base[3]);
GeneratorResult generate_double_layer(ModelStore& s, const DoubleLayerInput& in);

}  // namespace mw
