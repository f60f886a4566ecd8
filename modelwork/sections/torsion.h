// modelwork/sections/torsion.h, namespace mw
#pragma once

namespace mw {

// RectTorsionConstant: the Saint-Venant torsion constant of a solid
// rectangle x by y (either order), by the first four odd terms of the
// series: J = u^3 v / 3 (1 - 192 u / (pi^5 v) sum tanh(n pi v / 2u) / n^5),
// u the shorter, v the longer side. A square of side a gives 0.1406 a^4,
// a long strip u^3 v / 3 less the end loss. 0 when a side is 0 or less.
double RectTorsionConstant(double x, double y);

}  // namespace mw
