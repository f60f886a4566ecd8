// presenter/section/section_geometry.h, namespace dynview
// The geometry of the standard fibre sections is the kit's
// (appkit/logic/section_geometry.h); the presenters name it here.
#pragma once

#include "appkit/logic/section_geometry.h"

namespace dynview {

using appkit::BOX_TUBE_CELLS;
using appkit::BOX_TUBE_FACE_QUADS;
using appkit::BOX_TUBE_PRISM_POINTS;
using appkit::CIRCLE_FIBRE_MESH;
using appkit::CIRCLE_OUTLINE_POINTS;
using appkit::CIRCLE_RING_MESH;
using appkit::COVERED_OUTLINE_POINTS;
using appkit::COVERED_SECTION_CELLS;
using appkit::COVERED_SECTION_FACE_QUADS;
using appkit::GRID_OUTLINE_POINTS;
using appkit::GRID_SECTION_CELLS;
using appkit::GRID_SECTION_FACE_QUADS;
using appkit::H_SHAPE_CELLS;
using appkit::H_SHAPE_FACE_QUADS;
using appkit::H_SHAPE_PRISM_POINTS;
using appkit::OutlineEdge;
using appkit::PIPE_FACE_QUADS;
using appkit::QUAD_FLOATS;
using appkit::RING_EDGE_PAIRS;
using appkit::RING_SECTION_POINTS;
using appkit::SPRING_OUTLINE_POINTS;
using appkit::SectionCell;
using appkit::SectionPoint;
using appkit::Spoke;
using appkit::mesh_cell_count;

}  // namespace dynview
