// display/solid_points.h, namespace dyn::disp
// Section outlines and the solid points of members for the OpenGL structure
// window: an outline of n points in the section's own frame (x along the
// member, the same for every point of one outline; y, z along the member's
// local y and z), placed at both member ends, scaled and turned into the
// eye-near frame by the row vector product q V. Single precision, except the
// face normal.
//
// Buffers are the caller's: an outline routine writes n points (3 n floats),
// a solid-point routine turns the n outline points into 2 n points (first
// end, then second end, in the outline's order). A routine whose points would
// not fit the buffer writes nothing and gives n = 0, so a large section never
// writes past the scratch buffer of a paint.
//
// Section record: words of a fibre section record (22 words) or of a
// drawing-section setting (12 words), always read at the same positions; a
// word beyond the record reads as 0.
//
// member_draw_type: 0 normal (each end the half depth beyond its node),
// 1 distinguished (the half depth inside), 2 centroid (on the node).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "display/geometry_types.h"

namespace dyn::disp {

inline constexpr int DRAW_NORMAL = 0;
inline constexpr int DRAW_DISTINGUISHED = 1;
inline constexpr int DRAW_CENTROID = 2;

// Points of one circle outline: 10 degrees apart.
inline constexpr int CIRCLE_POINTS = 36;
inline constexpr float TEN_DEGREES = 0.17453292f;

// Shape codes of the section records; codes above SPECIAL_SHAPE_BASE name a
// special section.
inline constexpr int SPECIAL_SHAPE_BASE = 100;

// S_ns_t_danmen: one special section, words 1..7 as read and the name.
struct SpecialSectionHeader {
    std::int32_t present = 0;               // word 0: 1 once read
    std::array<std::int32_t, 7> words{};    // words 1..7: [0] dimension count m, [2] part
                                            // count P, [3] parts before this section's
    std::string name = std::string(60, ' ');
    int dimension_count() const { return words[0]; }
    int part_count() const { return words[2]; }
    int first_part() const { return words[3]; }
};

// S_ns_ts_danmen: one quadrilateral part of a special section. Corner c has
// y = -gy + sum over i < count_y[c] of coeff_y[3c + i] W(index_y[3c + i]),
// z likewise; W(j) are the section's dimensions.
struct SpecialSectionPart {
    std::array<std::int32_t, 4> count_y{};
    std::array<float, 12> coeff_y{};
    std::array<std::int32_t, 12> index_y{};
    std::array<std::int32_t, 4> count_z{};
    std::array<float, 12> coeff_z{};
    std::array<std::int32_t, 12> index_z{};
    std::array<std::int32_t, 2> head{};     // the two integers of the record's first line
};

// Special section of a shape code in this program's reading: code - 101
// (code 101 is section 0, the first table entry); -1 for a code of 100 or
// below, which names no special section.
int special_section_of(int shape_code);

// Outline routines: (n out, outline out, outline scale t, section record,
// member_draw_type). The axial offset x is -h, or 0 for the centroid type.
// OUTLINE_PIPE       36 points, r = 0.5 w3 t, h = r; point k = (x, r sin k10deg,
//                    r cos k10deg).
// OUTLINE_CYLINDER   as the pipe with r = w6 t (word 6 is the radius).
// OUTLINE_BOX_TUBE   4 points, b = 0.5 w5 t, d = 0.5 w6 t, h = d:
//                    (b, d), (b, -d), (-b, -d), (-b, d) as (y, z).
// OUTLINE_BOX        as the tube with b = 0.5 w6 t, d = 0.5 w7 t.
// OUTLINE_H          12 points, three rectangles (flange, web, flange):
//                    b = 0.5 w5 t, d = 0.5 w6 t, e = 0.5 w7 t, f = d - 2 w8 t.
// OUTLINE_T          8 points (slab, web): a = 0.5 w6 t, b = 0.5 w7 t,
//                    c = a + w9 t, d = b - w10 t, e = -(a + w8 t), h = b.
// OUTLINE_POINT      1 point (0, 0, 0), whatever the type.
void OUTLINE_PIPE(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type);
void OUTLINE_CYLINDER(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type);
void OUTLINE_BOX_TUBE(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type);
void OUTLINE_BOX(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type);
void OUTLINE_H(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type);
void OUTLINE_T(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type);
void OUTLINE_POINT(int& n, std::span<float> outline);

// OUTLINE_SPECIAL  4 points per part of the special section `header`: parts
// first_part + 1 .. first_part + P of `parts` (1-based), corners by the
// sums above with W(j) = w(4 + j) t for j = 1..m, gy = w16 t, gz = w17 t; the
// axial offset is -W(1) (0 for the centroid type).
// Refused, n = 0, nothing written and one line on the display log, when the
// parts lie outside the table, the dimension count exceeds the record
// (m > 11), or the 2 n solid points would not fit `outline`. A dimension
// index outside 1..m, or a term count above 3, adds nothing for that term.
void OUTLINE_SPECIAL(int& n, std::span<float> outline, const float& t, std::span<const float> record,
                     const int& draw_type, const SpecialSectionHeader& header, const int& unused,
                     std::span<const SpecialSectionPart> parts);

// MEMBER_SOLID_POINTS  The n outline points become 2 n solid points: the
// copy n + k = (-x_k, y_k, z_k); all x negated for the distinguished type;
// L = A p; first end (L + e1 - O) s, second end (L + e2 - O) s; then q V.
// a  in  the member's axis matrix, nine floats row by row.
// n <= 0, or 2 n points beyond the buffer, writes nothing.
void MEMBER_SOLID_POINTS(const int& n, std::span<float> points, std::span<const float, 9> a,
                         const Point3& origin, const Point3& e1, const Point3& e2, const float& s,
                         const RowMatrix& v, const int& draw_type);

// MEMBER_SOLID_POINTS_DISP  The same with the ends moved by m times their
// displacements; the axes stay those of the undeformed member.
void MEMBER_SOLID_POINTS_DISP(const Point3& u1, const Point3& u2, const float& m, const int& n,
                              std::span<float> points, std::span<const float, 9> a,
                              const Point3& origin, const Point3& e1, const Point3& e2,
                              const float& s, const RowMatrix& v, const int& draw_type);

// VIEW_POINT  out = ((node - O) s) V.
void VIEW_POINT(Point3& out, const Point3& origin, const Point3& node, const float& s, const RowMatrix& v);

// VIEW_POINT_DISP  k equal points ((node - O + u m) s) V (at most as many as
// `out` holds).
void VIEW_POINT_DISP(const Point3& u, const float& m, const int& k, std::span<float> out,
                     const Point3& origin, const Point3& node, const float& s, const RowMatrix& v);

// CAL_NORMAL_VECTOR  Unit normal of (p2 - p1) x (p3 - p1), the differences in
// float widened to double; the unnormalised product when its length is 0.
void CAL_NORMAL_VECTOR(const Point3& p1, const Point3& p2, const Point3& p3, std::array<double, 3>& normal);

// The row vector product q V (only the 3 x 3 part of V).
Point3 times_view(const Point3& q, const RowMatrix& v);

}  // namespace dyn::disp
