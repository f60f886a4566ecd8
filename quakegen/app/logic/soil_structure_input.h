// quakegen/app/logic/soil_structure_input.h, namespace qg::app
// The soil structure dialog's decisions, without windows: the soil-type
// and curve-kind lists, the estimates a soil type gives, what a curve kind
// does to a layer, and the column as a soil structure file gives it. A
// layer's SoilModelKind always follows the kind its list shows, so the
// analysis uses what the dialog shows.
#pragma once

#include "quakegen/app/logic/soil_analysis.h"
#include "quakegen/app/logic/soil_curve_input.h"

namespace qg::app {

// The list texts, in index order (the soil types 0..19, the curve kinds
// 0..6).
extern const char* const SOIL_TYPE_TEXTS[20];
extern const char* const SOIL_CURVE_KIND_TEXTS[7];

extern const char* const MSG_SOIL_DEPTH;   // "Error!：Please input non-negative value."

// The Vs estimate of row k (1-based) from its N value, bottom depth and
// soil type (kept as typed without a soil type). `depth_field` for the
// depth field's own check: row 1's bottom depth must be above 0, else the
// message and nothing estimated.
const char* estimate_layer_vs(SoilStructureInput& in, int k, bool depth_field);
// A soil type chosen in row k: the Vs estimate and the unit weight.
void apply_soil_type(SoilStructureInput& in, int k);

// The curve kind of row k applied: 0 elastic, 1..4 the published curve
// into the layer's table, 5 the hyperbolic model, 6 the user's curve
// (true: the caller opens the layer's soil curve dialog and reports with
// user_curve_done); −1 nothing.
bool apply_curve_kind(SoilStructureInput& in, int k);
// The layer's soil curve dialog closed: on OK (`accepted`) the table of its
// last data set becomes the layer's; on Cancel the row is elastic again.
void user_curve_done(SoilStructureInput& in, int k, const SoilCurveInput* accepted);
// Rows 1..n back to "設定なし（弾性層と仮定）" (a new layer count, or an
// opening under SHAKE or FDEL).
void reset_curve_kinds(SoilStructureInput& in);

// soil_input_from_file  The dialog's data after a soil structure file is
// read: method, count, the layers as read, the target "No. 1", each row's
// curve kind applied (published curves filled; user curves keep the
// file's table). The layers of kind 6 are for the caller to show in their
// soil curve dialogs.
void soil_input_from_file(SoilStructureInput& in, int method, int count, const SoilLayerFile& records);

}  // namespace qg::app
