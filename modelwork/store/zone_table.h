// modelwork/store/zone_table.h, namespace mw
// Appending to the grid zone table: a newly generated model divides its grid
// into zones (blocks), each a range of X lines, Y lines and levels held by
// one kind of structure (0 a regular frame, 2 a hyperbolic-paraboloid roof,
// 3 a dome, -1 the entry closing a roof zone). Zones are numbered 0..9 in
// the table (word 0 holds the last number, -1 when empty); each direction
// keeps its lines 1..MAX_ZONE_LINE. What would pass those bounds is refused
// and leaves the table as it was.
#pragma once

#include "modelwork/store/model_store.h"

namespace mw {

inline constexpr int MAX_ZONES = 10;
inline constexpr int MAX_ZONE_LINE = 499;

// An empty table, marked to be written with the information file.
void clear_zone_table(ModelStore& s);

// The number of zones held (0..10).
int zone_count(const ModelStore& s);

// True when the table holds a zone of a roof or dome (a kind above 0): the
// whole-model displays then fit the model rather than the grid nodes.
bool zones_hold_a_roof(const ModelStore& s);

// Opens the next zone with its kind. False when ten zones are held.
bool register_zone(ModelStore& s, int kind);

// Fills direction d (1 X lines, 2 Y lines, 3 levels) of the last zone: the
// two reals a and b, the lines from the previous zone's last + 1 to `last`,
// origin (for Y the span of its first line, else 0), extent (the spans or
// storey heights of its lines) and the owner of each of its lines. False
// with no zone open, another direction, or `last` outside 0..499.
bool set_zone_lines(ModelStore& s, int d, float a, float b, int last);

// Of the last zone's Y lines first..last: the span of the first becomes the
// zone's Y origin and every later line's span moves one line down (the last
// keeps its own), which turns radial positions into steps.
void shift_zone_y_spans(ModelStore& s);

}  // namespace mw
