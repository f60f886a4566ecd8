// modelwork/generators/dome_generators.h, namespace mw
// Single-layer spherical lattice domes: the parallel lamella (six ridges,
// ring Q with 6Q nodes, a triangulated net), the lamella (equal rings turned
// half a pitch against each other, zig-zag diagonals, ring members at the
// crown and the edge) and the network (the lamella with ring members on every
// ring). A dome is a cap of height H over a base circle of diameter D on the
// sphere of radius R = D^2/(8H) + H/2; its edge ring stands at z = 0, or on
// an optional ring-shaped lower structure of columns and ring beams (up to
// ten storeys), with a polar grid: X lines the column lines at equal angles,
// Y lines concentric circles, the dome level last.
//
// A height above D/2 is a cap larger than a hemisphere: the opening angle is
// taken in the full quadrant, so the dome keeps the height asked for.
#pragma once

#include "modelwork/generators/generator_common.h"

namespace mw {

inline constexpr int MAX_DOME_STOREYS = 10;
inline constexpr int MAX_DOME_SPANS = 10;

enum DomePattern : int { DOME_PARALLEL_LAMELLA = 0, DOME_LAMELLA = 1, DOME_NETWORK = 2, DOME_DOUBLE_LAYER = 3 };

struct DomeInput {
    int pattern = DOME_PARALLEL_LAMELLA;
    int ndiv = 0;                    // divisions along a full diameter (rings a = ndiv / 2)
    int n = 0;                       // nodes per ring (lamella and network)
    float H = 0, D = 0;
    float w[6] = {};                 // dome w1..w3, lower structure w4..w6
    int support_nodes = 0;           // parallel lamella: 0 every edge node, 1 the six ridge ends
    int support_condition = 0;       // 0 pin, 1 normal roller, 2 isolating member (none without lower)
    int lower = 0;                   // 1: a lower structure
    int storeys = 0, spans = 0;
    float heights[MAX_DOME_STOREYS] = {};
    float span_lengths[MAX_DOME_SPANS] = {};
    int position = 0;                // p: the radial grid line (0-based) the dome edge stands on
    // Double-layer dome: the outer (upper-chord) layer takes w1..w3, the
    // inner (lower-chord) layer these; the layers lie `chord` apart.
    float inner_w[3] = {};
    float chord = 0;
    int joint_layer = 0;             // the edge ring: 0 outer layer, 1 inner layer
    int general_joints = 0;          // on a lower structure: 0 pin-jointed dome nodes, 1 rigid
    int ring_joints = 0;             // the same for the edge ring
};

inline constexpr const char* MSG_INNER_EDGE_ON_LOWER =
    "!! 下部構造ありの場合は、上弦材節点で接合して下さい。";

// The double-layer dome: an outer and an inner layer of rings on concentric
// spheres `chord` apart, six sectors round the apex, hoops, ridges, layer
// diagonals and webs. Its edge ring stands on the base circle; on a lower
// structure the edge ring is the outer layer's, each edge node tied to the
// ring node beneath it.

// Counts of a dome, beside those the store keeps.
struct DomeCounts {
    int ndiv = 0, n = 0;             // rounded down to even
    int a = 0;                       // rings
    int m = 0;                       // column lines (supports)
    int dome_nodes = 0, dome_members = 0;
    int sub_nodes = 0, sub_members = 0, sub_columns = 0;
};

// PLDOME_COUNTS, LMDOME_COUNTS, NWDOME_COUNTS in one: the model counts, the
// grid counts, and the dome's own.
DomeCounts DOME_COUNTS(ModelCounts& c, const DomeInput& in);

// The grid tables of a dome (storeys with the dome level "Rfl" last, column
// lines at 360/m degrees, radial lines from the outermost inwards).
void DOME_GRID(ModelStore& s, const DomeInput& in, const DomeCounts& k);

// The radii of the radial grid lines, outermost first; line p + 1 (p at
// most the span count) lies at D/2.
std::vector<double> dome_radial_positions(const DomeInput& in);

// Nodes, members, lower structure, supports and grid nodes of the dome.
void DOME_GENERATE(ModelStore& s, const DomeInput& in, const DomeCounts& k);

// The whole sequence: checks, counts, fresh arrays, grid tables, records.
GeneratorResult generate_dome(ModelStore& s, const DomeInput& in);

}  // namespace mw
