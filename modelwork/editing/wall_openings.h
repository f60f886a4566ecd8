// modelwork/editing/wall_openings.h, namespace mw
// Openings of a shear wall: up to four rectangles, checked against the
// wall, enveloped by one rectangle whose equivalent opening perimeter ratio
// sqrt(A / (H L)) may not pass 0.4, and stored in the wall's member-model
// record with the corner points the drawing uses.
//
// The form holds what the opening dialog edits. Lw and Hw, the distances
// from the wall's i end to its j and k ends, are taken from the nodes each
// time they are needed, never from an earlier use of the form.
#pragma once

#include <string>
#include <vector>

#include "modelwork/editing/settings.h"
#include "modelwork/store/model_store.h"

namespace mw {

inline constexpr float MAX_OPENING_RATIO = 0.4f;

struct WallOpeningForm {
    int wall = 0;
    int corner[4] = {};          // i, j, k, l ends
    int base_node = 0;
    float clear_width = 0, clear_height = 0;   // L, H
    int n_openings = 0;          // 0..4
    int valid = 0;               // a calculation passed, or a typed ratio chosen
    float opening[4][4] = {};    // x, z, l, h
    float r0 = 0, r1 = 0;        // ratio from the clear size, from the node distances
    float wall_width = 0, wall_height = 0;     // Lw, Hw
    int ratio_method = 0;        // 0 enveloped and computed, 1 typed
};

// The form of member m: from its record when it has one, else from the
// defaults of the settings (base node the i end, ratios 0). Lw, Hw from the
// nodes.
WallOpeningForm load_wall_opening_form(const ModelStore& s, int m, const EditSettings& settings);

// The wall's Lw and Hw from its corner nodes (0 for a node that is not there).
void wall_node_distances(const ModelStore& s, WallOpeningForm& f);

// The calculation ("計算"): Lw, Hw afresh; each opening checked (data given,
// inside the clear width and height); r0, r1 from the enveloping rectangle
// (a typed r0 is kept); r0 above 0.4 refused. false with `message` set on a
// refusal; valid says whether OK may close.
bool calculate_wall_openings(const ModelStore& s, WallOpeningForm& f, std::string& message);

// OK: refused (false, message) until a calculation passed or a ratio was
// typed; a typed ratio goes through the same checks and the 0.4 bound.
// Accepted: the openings above n are cleared (with n = 0 also the ratios
// and sizes).
bool accept_wall_openings(const ModelStore& s, WallOpeningForm& f, std::string& message);

// OPENING_CORNER_POINTS  Twelve floats per opening (lower left, lower right,
// upper left, upper right, relative to the base node) along the direction
// (cx, cy); all four blocks cleared first; n <= 0 nothing.
void OPENING_CORNER_POINTS(const int& n, const float (&opening)[4][4], float corners[48], const float& cx,
                           const float& cy);

// Stores an accepted form into wall m: member words 12, 13 and the member
// model record (made at the first OK with openings; its direction from the
// i to the j end). Result 0; 1 when the member is no wall or no record can
// be had (nothing written then).
int store_wall_openings(ModelStore& s, int m, const WallOpeningForm& f);

}  // namespace mw
