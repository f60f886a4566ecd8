/*
 * Forwards the structure window's geometry calls to the display library, so that drawing code such
 * as the member diagrams depends on one set of signatures. The projection wrappers mainly put the
 * arguments into the library's order. Results come back through reference and span parameters,
 * which the caller sizes beforehand. Only the header reader has steps of its own: it opens a unit,
 * reads in file order and decides whether the unit stays open.
 */
#include "statsolve/app/logic/view_geometry.h"

#include "display/member_axes.h"
#include "display/projection.h"
#include "display/solid_points.h"
#include "display/structure_display.h"
#include "display/wall_floor_points.h"
#include "platform/recio/recio.h"
#include "structure/casefiles/static_case_files.h"

namespace statsolve::app {

namespace disp = dyn::disp;

// The fixed extents (4 points x 3 floats in, 4 x 2 out) let the compiler reject arrays of another
// size.
void PROJECT_QUAD_STATIC(std::span<const float, 12> points, std::span<float, 8> out, const ViewTransform& t,
                         const DrawRect& rect, const float& pan_x, const float& pan_y, const Point3& centre)
{
    disp::PROJECT_QUAD(points, t, centre, rect, pan_x, pan_y, out);
}

// `out` needs 2 x count floats. A rectangle is given as left, right, top, bottom: {0, 800, 0, 600}
// with pan (10, 0) centres the picture at (410, 300).
void PROJECT_NODES_CENTRED_STATIC(std::span<const float> points, const int& count, const ViewTransform& t,
                                  std::span<float> out, const DrawRect& rect, const float& pan_x,
                                  const float& pan_y, const Point3& centre)
{
    disp::PROJECT_NODES_RECT(count, points, t, centre, rect, pan_x, pan_y, out);
}

void PROJECT_NODES_DISP_STATIC(std::span<const float> displacements, std::span<const float> nodes,
                               const int& count, const ViewTransform& t, std::span<float> out,
                               const DrawRect& rect, const float& pan_x, const float& pan_y,
                               const float& magnification, const Point3& centre, const int& direction)
{
    // Nodes go before displacements here, the reverse of the wrapper's order; both are float
    // spans, so a swap would still compile.
    disp::PROJECT_DISPLACED_NODES(count, nodes, displacements, magnification, direction, t, centre, rect, pan_x,
                                  pan_y, out);
}

void PROJECT_OFFSET_POINTS_STATIC(std::span<const float> offsets, std::span<const float> base, const int& count,
                                  const ViewTransform& t, std::span<float> out, const DrawRect& rect,
                                  const float& pan_x, const float& pan_y, const float& scale,
                                  const Point3& centre)
{
    // Base and offsets also change places. A base (1, 0, 0) with offset (0, 2, 0) and scale 0.1 is
    // projected from (1, 0.2, 0).
    disp::PROJECT_STRESS_DIAGRAM(count, base, offsets, scale, t, centre, rect, pan_x, pan_y, out);
}

void SET_VIEW_ROTATION_STATIC(const Point3& eye, const Point3& target, const float& scale, ViewTransform& t,
                              const std::array<float, 3>& offsets)
{
    disp::SET_PROJECTION(eye, target, scale, t, offsets);
}

// End nodes (0, 0, 0) and (3, 4, 0) give length 5 and local x (0.6, 0.8, 0), stored as the
// member's first, fourth and seventh floats.
void SET_MEMBER_DISPLAY_AXES(const int& count, Mat1<const float> node_xyz, Mat1<float> member_axes,
                             Vec1<float> lengths, Mat1<const std::int32_t> end_nodes, Vec1<const float> rotations)
{
    disp::MEMBER_AXIS_MATRICES(count, 0, member_axes, node_xyz, end_nodes, lengths, rotations);
}

// No status reaches the caller, so the counts must hold known values before the call if a failure
// is to be noticed.
void READ_STRUCT_HEADER_STATIC(int& nodes, int& elements, int& members, int& boundaries, int& locals,
                               int& rotations)
{
    int ierr = 0;
    OPEN_KIND_FILE_STATIC(1, disp::STRUCT_UNIT, ierr);
    // Nothing was opened for this call, so there is no unit to close.
    if (ierr != 0) return;
    int status = 0;
    disp::SKIP_STRUCT_TITLES(status);
    // The counts line follows the titles, so it is read only once they have been skipped.
    if (status == 0) disp::READ_STRUCT_COUNTS_LINE(nodes, elements, members, boundaries, locals, rotations, status);
    // Only a failure closes the unit; closing it on success would lose the position the loader
    // continues from.
    if (status != 0) (void)recio::try_close(disp::STRUCT_UNIT);
}

// Negating the angles without reversing their order does not give the inverse of the window's
// rotation, so neither matrix can stand in for the other's transpose.
void VIEW_ROTATION_FROM_POINTS(const Point3& eye, const Point3& target, const float& scale, RowMatrix& rotation,
                               const std::array<float, 3>& offsets)
{
    disp::SOLID_VIEW_MATRIX(eye, target, scale, rotation, offsets);
}

// V3 lies above V1, not next after V2 around the edge. With width 4, V1 = 0, V2 = 0.4 and an
// opening from u = 1, 2 wide, at v = 0, O1 is 0.1 and O2 0.3.
void PANEL_OPENING_POINTS(const int& index, const Point3& v1, const Point3& v2, const Point3& v3,
                          const Point3& v4, Point3& o1, Point3& o2, Point3& o3, Point3& o4, const float& width,
                          const float& height, const std::array<float, 4>& rectangle, const float& c,
                          const float& s)
{
    disp::PANEL2_CORNER_DISP(index, v1, v2, v3, v4, o1, o2, o3, o4, width, height, rectangle, c, s);
}

void PANEL_CROSS_MARK_POINTS(const Point3& d1, const Point3& d2, const Point3& d3, const Point3& d4,
                             const float& g, int& count, std::span<float> points, const Point3& centre,
                             const Point3& n1, const Point3& n2, const Point3& n3, const Point3& n4,
                             const float& k, const RowMatrix& r)
{
    disp::WALL_MID_MARK_POINTS(d1, d2, d3, d4, g, count, points, 0, centre, n1, n2, n3, n4, k, r);
}

// Six points of three floats make the 18 that `points` must hold.
void PANEL_END_MARK_POINTS(const int& end_flag, const Point3& ei, const Point3& ej, const Point3& d1,
                           const Point3& d2, const Point3& d3, const Point3& d4, const float& g, int& count,
                           std::span<float> points, const Point3& centre, const Point3& n1, const Point3& n2,
                           const Point3& n3, const Point3& n4, const float& k, const RowMatrix& r)
{
    disp::WALL_END_MARK_POINTS(end_flag, ei, ej, d1, d2, d3, d4, g, count, points, 0, centre, n1, n2, n3, n4, k, r);
}

}  // namespace statsolve::app
