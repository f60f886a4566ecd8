// statview/shell/static_loads.h, namespace statview
// The static loads S1 and S2 for the load-vector display, read by the
// static solver's own reader of the load files, so that the picture shows
// the loads the run took.
#pragma once

#include <vector>

namespace statview {

// READ_STATIC_LOAD_VECTORS  selector 1 "sload1" (kind 3), 2 "sload2" (4).
// loads    out  [node_count][3] X, Y, Z per node, cleared first on status 0.
// status   out  0 read; -1 the case does not list the file, it does not
//               open, or it is damaged or names a node outside
//               1..node_count (nothing kept: a load drawn at the wrong node
//               would mislead).
// largest  out  the largest |component|; 1.0 when every one is 0.
void READ_STATIC_LOAD_VECTORS(const int& selector, const int& node_count, std::vector<float>& loads, int& status,
                              float& largest);

}  // namespace statview
