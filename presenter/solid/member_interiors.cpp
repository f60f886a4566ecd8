/*
 * Draws the cells, bars and squares inside one member in up to three passes, chosen by its model
 * type, shape code and the scene's stress mode. Each pass runs the same chain: a point routine
 * fills the shared InteriorWork buffers, a placement routine puts the items on the chord or the
 * deflected member, and a painter reads the placed points. Since the passes reuse those buffers,
 * each must finish drawing before the next one builds its points. A pass without points, or one
 * whose placement returns false, draws nothing. The drawing routine does not grow the buffers
 * itself, so fit has to be called beforehand.
 */
#include "presenter/solid/member_interiors.h"

#include "presenter/solid/solid_settings.h"

namespace dynview {

namespace {

// The cells of these shapes depend on stress_shown; those of the other shapes depend on
// concrete_held instead.
bool standard_or_special(int code) { return (code >= SHAPE_PIPE && code <= SHAPE_H) || code >= 100; }
bool with_bars(int code) { return code >= SHAPE_RECTANGLE && code <= SHAPE_T; }

// Hands the point routines every buffer but world, which only the placement routines receive.
InteriorBuffers buffers(InteriorWork& w)
{
    return {w.points, w.numbers, w.groups, w.stations, w.directions};
}

// span::first with more than the span holds is undefined, so the count is cut to the size: 3 asked
// of 2 entries gives 2.
std::span<const std::int32_t> first(std::span<const std::int32_t> a, std::size_t n)
{
    return a.first(std::min(n, a.size()));
}

// Needs w.points already placed, and w.numbers still as the cell routine left it, since the
// numbers tie the cells to their values and limits. Solid circles have their own painter because
// their points per cell vary with circle_points.
void draw_cells(appkit::SolidEmitter& e, CellColourSink& sink, const InteriorScene& s, const MemberInterior& m,
                const InteriorWork& w, std::int32_t points)
{
    const CellStresses stresses{m.cell_values, s.limits, w.numbers, s.reversed};
    if (m.shape_code == SHAPE_CIRCLE)
        GlDrawCircleFibreCellsStress(e, sink, points, w.points, stresses, s.circle_points);
    else
        GlDrawFibreCellsStress(e, sink, points, w.points, stresses);
}

// n counts the first set of points only; placement has put the matching second set behind it, so
// w.points holds 2n. loop is the number of points in one outline group: 8 for a bar, 12 for a
// hinge section, 4 for a single square.
void draw_prisms(appkit::SolidEmitter& e, CellColourSink& sink, bool coloured, std::span<const float> values,
                 const InteriorScene& s, const InteriorWork& w, std::int32_t n, int loop)
{
    const CellStresses stresses{values, s.limits, w.numbers, s.reversed};
    if (coloured) {
        if (loop == 8)
            GlDrawRebarZonesStress(e, sink, n, w.points, stresses);
        else if (loop == 12)
            GlDrawHingeItemsStress(e, sink, n, w.points, stresses);
        else
            GlDrawItemsStress(e, sink, n, w.points, stresses);
        // Leaves before the bar material is set, as the stress painters take their colours through
        // the sink.
        return;
    }
    e.material(DRAW_KIND_REBAR);
    // Hinge sections come here with loop 12 and go out as rings of 4, their 12 points being three
    // squares.
    if (loop == 8)
        GlDrawRingPanels8(e, n, w.points);
    else
        GlDrawRingPanels4(e, n, w.points);
}

}  // namespace

// Buffers only grow, so a smaller request later keeps the larger size. The test on points stands
// for world, numbers and directions too, because the four are always resized together here.
void InteriorWork::fit(std::size_t capacity)
{
    // Three coordinates, two sets of points: a capacity of 100 gives 600 floats, the second set
    // starting at float 300 when the first is full.
    if (points.size() < 3 * 2 * capacity) {
        points.resize(3 * 2 * capacity);
        world.resize(3 * 2 * capacity);
        numbers.resize(capacity);
        directions.resize(capacity);
    }
    if (groups.size() < 104) {
        groups.resize(104);
        // A station record takes three floats, so the records of group g start at 3g.
        stations.resize(3 * 104);
    }
}

void DrawSolidMemberInteriors(appkit::SolidEmitter& e, CellColourSink& sink, const InteriorScene& s,
                              const FibreModel& model, const MemberInterior& m, const InteriorPlacement& at,
                              InteriorWork& w)
{
    if (!s.transparent) return;
    // Modes 0 and 3 give the same pair of flags, no cells but bars; whether those bars are
    // coloured is settled by stress_shown below.
    const bool cells_allowed = s.stress_mode == 1 || s.stress_mode == 2;
    const bool bars_allowed = s.stress_mode != 2;
    // Omitted values take away the colours, not the bars: they are then drawn plain.
    const bool coloured_bars = s.stress_shown && !m.values_omitted;
    const bool coloured_items = s.stress_shown && s.item_output_flag == 1 && !m.values_omitted;
    // With output kind 0, a member carrying bars has no concrete values, so its cells are passed
    // over while its bars can still be drawn.
    const bool concrete_held = s.fibre_output_kind != 0 || !m.carries_bars;
    const int code = m.shape_code;
    const float sc = s.section_scale, rb = s.rebar_scale;
    const std::int32_t M = m.model_type;
    // Calls just one of the two callables, by the drawing kind, and passes on its result; false
    // keeps the painter from running on unplaced points.
    auto place = [&](auto chord, auto deflected) {
        return s.curved ? deflected(at.deflected) : chord(at.chord);
    };
    const auto groups = [&](std::int32_t n) { return std::span<const std::int32_t>(w.groups.data(), std::size_t(n)); };

    if (M == 11 || M == 12) {
        const auto sections = first(m.element_sections, M == 12 ? 3 : 2);
        // For standard and special shapes neither the stress mode nor concrete_held plays a part
        // here; the other shapes need both.
        const bool cells = standard_or_special(code) ? s.stress_shown && !m.values_omitted
                                                     : !m.values_omitted && cells_allowed && concrete_held;
        if (cells) {
            const InteriorCounts c = FIBRE_MEMBER_CELLS(model, sections, sc, rb, s.circle_points, buffers(w));
            if (c.points > 0 && place([&](const ChordMember& ch) {
                    return PLACE_FIBRE_SECTIONS_CHORD(ch, w.points, at.frame, groups(c.groups), m.rigid_zones, w.world);
                }, [&](const DeflectedMember& d) {
                    return PLACE_FIBRE_SECTIONS(d, w.points, at.frame, groups(c.groups), m.rigid_zones, w.world);
                }))
                draw_cells(e, sink, s, m, w, c.points);
        }
        if (with_bars(code) && bars_allowed && m.carries_bars) {
            const InteriorCounts c = REBAR_OUTLINE_POINTS(model, sections, sc, rb, buffers(w));
            if (c.points > 0 && place([&](const ChordMember& ch) {
                    return PLACE_REBAR_ZONES_CHORD(ch, w.points, at.frame, groups(c.groups), m.rigid_zones, w.world);
                }, [&](const DeflectedMember& d) {
                    return PLACE_REBAR_ZONES(d, w.points, at.frame, groups(c.groups), m.rigid_zones, w.world);
                }))
                draw_prisms(e, sink, coloured_bars, m.bar_values, s, w, c.points, 8);
        }
    } else if (M == 31 || M == 32) {
        const std::int32_t count = M == 32 ? 3 : 2;
        const InteriorCounts c = HINGE_ITEM_POINTS(model, first(m.element_sections, std::size_t(count)), sc, rb, buffers(w));
        const std::int32_t sections = c.groups;
        if (c.points > 0 && place([&](const ChordMember& ch) {
                // Unlike the arbitrary models below, where the point routine supplies the
                // stations, here the placement itself writes the section positions into
                // w.stations.
                return PLACE_HINGE_ITEMS_CHORD(ch, w.points, at.frame, sections, w.stations, m.rigid_zones, w.world);
            }, [&](const DeflectedMember& d) {
                return PLACE_HINGE_ITEMS(d, w.points, at.frame, sections, w.stations, m.rigid_zones, w.world);
            }))
            draw_prisms(e, sink, coloured_items, m.bar_values, s, w, c.points, 12);
    } else if (M >= 51 && M <= 70) {
        // Here the stress mode must allow cells for every shape, and only the last condition
        // varies with the shape.
        if (!m.values_omitted && cells_allowed && (standard_or_special(code) ? s.stress_shown : concrete_held)) {
            const InteriorCounts c = ARB_FIBRE_CELLS(model, M, m.element_sections, sc, rb, s.circle_points, buffers(w));
            if (c.groups > 0 && c.points > 0 && place([&](const ChordMember& ch) {
                    return PLACE_ARB_FIBRE_SECTIONS_CHORD(ch, w.points, at.frame, groups(c.groups), w.stations,
                                                          m.rigid_zones, w.world);
                }, [&](const DeflectedMember& d) {
                    return PLACE_ARB_FIBRE_SECTIONS(d, w.points, at.frame, groups(c.groups), w.stations, m.rigid_zones,
                                                    w.world);
                }))
                draw_cells(e, sink, s, m, w, c.points);
        }
        if (with_bars(code) && bars_allowed && m.carries_bars) {
            const InteriorCounts c = ARB_REBAR_OUTLINE_POINTS(model, M, m.element_sections, sc, rb, buffers(w));
            if (c.groups > 0 && c.points > 0 && place([&](const ChordMember& ch) {
                    return PLACE_ARB_REBAR_ZONES_CHORD(ch, w.points, at.frame, groups(c.groups), w.stations,
                                                       m.rigid_zones, w.world);
                }, [&](const DeflectedMember& d) {
                    return PLACE_ARB_REBAR_ZONES(d, w.points, at.frame, groups(c.groups), w.stations, m.rigid_zones,
                                                 w.world);
                }))
                draw_prisms(e, sink, coloured_bars, m.bar_values, s, w, c.points, 8);
        }
        // Asks neither for a bar shape nor for carries_bars, since spring elements exist without
        // reinforcement. Their colours come from item_values, not bar_values.
        if (bars_allowed) {
            const InteriorCounts c = ARB_ELEMENT_ITEM_POINTS(model, M, m.element_sections, sc, rb, buffers(w));
            if (c.groups > 0 && c.points > 0 && place([&](const ChordMember& ch) {
                    return PLACE_ARB_ELEMENT_ITEMS_CHORD(ch, w.points, at.frame, groups(c.groups), w.stations,
                                                         m.rigid_zones, w.directions, w.world);
                }, [&](const DeflectedMember& d) {
                    return PLACE_ARB_ELEMENT_ITEMS(d, w.points, at.frame, groups(c.groups), w.stations, m.rigid_zones,
                                                   w.directions, w.world);
                }))
                draw_prisms(e, sink, coloured_items, m.item_values, s, w, c.points, 4);
        }
    }
}

}  // namespace dynview
