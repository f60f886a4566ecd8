// presenter/solid/item_placement.h, namespace dynview
// Placement of section items (fibre-cell layers, bar octagons, hinge and
// spring-element squares, as fibre_cells.h builds them in the section plane)
// at their stations along a member, into world and view coordinates. Two
// drawings: on the chord of the member between its moved end nodes (the
// straight drawing; with no node values, the undeformed member), or on the
// member deflected by its end values (the curved drawing).
//
// Stations are fractions of the member length from end i; ri and rj are
// the rigid zones (fractions of the length), w = 1 - ri - rj the flexible
// part. Every station is kept inside 0 ... 1, so that no item is drawn
// beyond the member or reads past the station states.
//
// Groups: points of group g (counts[g] of them) follow each other in the
// first set. Bars become prisms 0.1 of the member long (a second set of
// rings at the zone's end); squares get a mirrored second set (by their
// direction: 2, 5 negate y, 3, 6 negate z, any other x), so that each is a
// short bar through the member axis. Items with a second set write 2n
// points. Every routine returns false, writing nothing, when the groups
// exceed the arrays or the station states are refused.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "presenter/solid/deflected_rings.h"

namespace dynview {

// The member drawn straight: end nodes moved by magnification x their
// values (zero values: the undeformed member).
struct ChordMember {
    Point3 end_j{};
    Point3 values_i{}, values_j{};
    float magnification = 0.0f;
    float length = 1.0f;
};

// Stations of the groups by the rules of each item kind.
// Fibre layers of a fibre member's 2 or 3 sections: ri + 0.015 w,
// ri + 0.985 w, ri + 0.5 w.
float fibre_section_station(std::size_t g, const std::array<float, 2>& rigid);
// Bar zones of a fibre member: a = ri (0.02 without), 0.9 - rj (0.88
// without), a + 0.45 w; each 0.1 long.
float rebar_zone_start(std::size_t g, const std::array<float, 2>& rigid);
// Bar zones of an arbitrary member model's g fibre elements: the first at
// a, the last at the end-j zone, those between at a - 0.05 + p w about
// their element's start p.
float arb_rebar_zone_start(std::size_t g, std::size_t groups, std::span<const float> records,
                           const std::array<float, 2>& rigid);
// Items at p w + ri, moved 0.05 w inwards from a member end they reach.
float item_station(float p, const std::array<float, 2>& rigid);
// The hinge sections' positions ri, ri + w, ri + 0.5 w into records[0, 3, 6].
void hinge_positions(std::span<float> records, const std::array<float, 2>& rigid);

// ---- chord (straight drawing) ----
bool PLACE_FIBRE_SECTIONS_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                                std::span<const std::int32_t> counts, const std::array<float, 2>& rigid,
                                std::span<float> world);
bool PLACE_ARB_FIBRE_SECTIONS_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                                    std::span<const std::int32_t> counts, std::span<const float> records,
                                    const std::array<float, 2>& rigid, std::span<float> world);
// counts: bars a group (8 points each).
bool PLACE_REBAR_ZONES_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                             std::span<const std::int32_t> bars, const std::array<float, 2>& rigid,
                             std::span<float> world);
bool PLACE_ARB_REBAR_ZONES_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                                 std::span<const std::int32_t> bars, std::span<const float> records,
                                 const std::array<float, 2>& rigid, std::span<float> world);
// counts: squares a group (4 points each); directions one a square.
bool PLACE_ARB_ELEMENT_ITEMS_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                                   std::span<const std::int32_t> squares, std::span<const float> records,
                                   const std::array<float, 2>& rigid, std::span<const std::int32_t> directions,
                                   std::span<float> world);
// sections: 2 or 3 (12 points each); records out: the three positions.
bool PLACE_HINGE_ITEMS_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                             std::int32_t sections, std::span<float> records, const std::array<float, 2>& rigid,
                             std::span<float> world);

// ---- deflected (curved drawing) ----
bool PLACE_FIBRE_SECTIONS(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                          std::span<const std::int32_t> counts, const std::array<float, 2>& rigid,
                          std::span<float> world);
bool PLACE_ARB_FIBRE_SECTIONS(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                              std::span<const std::int32_t> counts, std::span<const float> records,
                              const std::array<float, 2>& rigid, std::span<float> world);
bool PLACE_REBAR_ZONES(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                       std::span<const std::int32_t> bars, const std::array<float, 2>& rigid, std::span<float> world);
bool PLACE_ARB_REBAR_ZONES(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                           std::span<const std::int32_t> bars, std::span<const float> records,
                           const std::array<float, 2>& rigid, std::span<float> world);
bool PLACE_ARB_ELEMENT_ITEMS(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                             std::span<const std::int32_t> squares, std::span<const float> records,
                             const std::array<float, 2>& rigid, std::span<const std::int32_t> directions,
                             std::span<float> world);
bool PLACE_HINGE_ITEMS(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                       std::int32_t sections, std::span<float> records, const std::array<float, 2>& rigid,
                       std::span<float> world);

}  // namespace dynview
