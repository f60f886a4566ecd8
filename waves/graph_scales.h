// waves/graph_scales.h, namespaces qg::app and rg
// The scale rules that the wave and spectrum graphs of several programs
// share: the largest value a wave graph's value axis is scaled to (the
// generator's rule, which Specan's wave panels follow), and the offset of a
// point on a logarithmic period axis (the reporter's rule, which Specan's
// spectrum panels follow). Each keeps the namespace of the program whose
// rule it is.
#pragma once

namespace qg::app {

// MAX_ABS_VALUE  The largest |values(1..n)|; 1 when n < 1 or it is 0.
void MAX_ABS_VALUE(const int& n, const float* values, float& result);

}  // namespace qg::app

namespace rg {

// LOG_SCALE_OFFSET  out = log10(x / (n + 1)) + 1.5.
void LOG_SCALE_OFFSET(float& out, const float& x, const int& n);

}  // namespace rg
