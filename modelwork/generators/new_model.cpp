/*
 * Sizes a new frame, picks the next step for a new model, fills in starting spans and heights, and
 * registers zones over the grid. The size functions write the line and level counts that
 * start_frame_grid and the zone functions later read, so they have to run first. Zone registration
 * passes those counts on as the last line in X, Y and level.
 */
#include "modelwork/generators/new_model.h"

#include "modelwork/store/zone_table.h"

namespace mw {

namespace {
bool frame_counts_ok(int spans, int storeys)
{
    return spans >= 1 && spans <= MAX_FRAME_SPANS && storeys >= 0 && storeys <= MAX_FRAME_STOREYS;
}
}  // namespace

GeneratorResult plane_frame_size(ModelCounts& c, int plane, int spans, int storeys)
{
    // Checked before the first write, so a refusal leaves the counts as they were.
    if (!frame_counts_ok(spans, storeys) || plane < 0 || plane > 1) return refused(MSG_FRAME_SIZE);
    c.plane_frame_flag = plane + 1;
    const bool xz = plane == 0;
    // The direction without spans still keeps one grid line: plane 1 with 3 spans and 2 storeys
    // gives 1 X line, 4 Y lines and 3 levels.
    c.n_x_span = xz ? spans : 0;
    c.n_y_span = xz ? 0 : spans;
    c.n_x_line = xz ? spans + 1 : 1;
    c.n_y_line = xz ? 1 : spans + 1;
    c.n_storey = storeys;
    c.n_level = storeys + 1;
    return {};
}

GeneratorResult solid_frame_size(ModelCounts& c, int x_spans, int y_spans, int storeys)
{
    // The second call is there for the Y span range; its 0 merely satisfies the storey test, as
    // the first call has already checked storeys.
    if (!frame_counts_ok(x_spans, storeys) || !frame_counts_ok(y_spans, 0)) return refused(MSG_FRAME_SIZE);
    c.plane_frame_flag = 0;
    c.n_x_span = x_spans;
    c.n_y_span = y_spans;
    c.n_x_line = x_spans + 1;
    c.n_y_line = y_spans + 1;
    c.n_storey = storeys;
    c.n_level = storeys + 1;
    return {};
}

NewModelAction new_model_action(const ModelCounts& c)
{
    switch (c.model_state) {
    case 0: return c.n_node > 0 || c.n_member > 0 ? NEW_MODEL_NOTHING : NEW_MODEL_TITLE_AND_WIZARD;
    case 1: return NEW_MODEL_WIZARD;
    case 2: return NEW_MODEL_REGISTRATION;
    default: return NEW_MODEL_NOTHING;
    }
}

ZonePattern zone_pattern_of_shape(int shape)
{
    switch (shape) {
    case SHAPE_PARALLEL_LAMELLA_DOME:
    case SHAPE_DOUBLE_LAYER_DOME:
    case SHAPE_LAMELLA_DOME:
    case SHAPE_NETWORK_DOME: return ZONES_DOME;
    case SHAPE_HP_SHELL:
    case SHAPE_HP_SHELL_DIAGONAL: return ZONES_HP_ROOF;
    default: return ZONES_FRAME;
    }
}

void start_frame_grid(ModelStore& s)
{
    const ModelCounts& c = s.counts;
    auto start = [](float& v, float with) {
        // Only a zero is replaced, so lengths already entered survive. The loops run over spans,
        // not lines, which leaves the last line's span untouched.
        if (v == 0.0f) v = with;
    };
    for (int i = 0; i < c.n_x_span && i < int(s.grid_x_lines.size()); ++i) start(s.grid_x_lines[std::size_t(i)].span, NEW_FRAME_SPAN);
    for (int i = 0; i < c.n_y_span && i < int(s.grid_y_lines.size()); ++i) start(s.grid_y_lines[std::size_t(i)].span, NEW_FRAME_SPAN);
    for (int i = 0; i < c.n_storey && i < int(s.storey_table.size()); ++i)
        start(s.storey_table[std::size_t(i)].height, NEW_FRAME_STOREY_HEIGHT);
}

bool register_frame_zone(ModelStore& s)
{
    const ModelCounts& c = s.counts;
    return register_zone(s, 0) && set_zone_lines(s, 1, 0.f, 0.f, c.n_x_line) &&
           set_zone_lines(s, 2, 0.f, 0.f, c.n_y_line) && set_zone_lines(s, 3, 0.f, 0.f, c.n_level);
}

bool register_generated_zones(ModelStore& s, ZonePattern pattern)
{
    const ModelCounts& c = s.counts;
    const int L = c.n_level, NX = c.n_x_line, NY = c.n_y_line;
    // Both zones at once or none: the table must have room for them.
    const int needed = (pattern != ZONES_HP_ROOF && L > 1) ? 2 : 1;
    // Tested before register_zone changes anything: with one free place left, a dome of 4 levels
    // needs 2 zones and is refused outright instead of getting just the first.
    if (zone_count(s) + needed > MAX_ZONES || NX > MAX_ZONE_LINE || NY > MAX_ZONE_LINE || L > MAX_ZONE_LINE)
        return false;
    const auto lines = [&](int level_last) {
        return set_zone_lines(s, 1, 0.f, 0.f, NX) && set_zone_lines(s, 2, 0.f, 0.f, NY) &&
               set_zone_lines(s, 3, 0.f, 0.f, level_last);
    };
    switch (pattern) {
    case ZONES_HP_ROOF: return register_zone(s, 2) && lines(L);
    case ZONES_DOME:
        if (L <= 1) return register_zone(s, 3) && lines(L);
        if (!register_zone(s, 3) || !set_zone_lines(s, 1, 0.f, 0.f, NX) || !set_zone_lines(s, 2, 0.f, 0.f, NY))
            return false;
        // Runs after the first zone has its Y lines and before the second is registered; the
        // second gets its own lines from lines(L). With L = 3 the first zone ends at level 2 and
        // the second at level 3.
        shift_zone_y_spans(s);
        return set_zone_lines(s, 3, 0.f, 0.f, L - 1) && register_zone(s, -1) && lines(L);
    default:
        if (L <= 1) return register_zone(s, 0) && lines(L);
        return register_zone(s, 0) && lines(L) && register_zone(s, -1) && lines(L);
    }
}

}  // namespace mw
