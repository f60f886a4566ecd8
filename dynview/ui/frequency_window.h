// dynview/ui/frequency_window.h, namespace dynview
// The frequency-response window (kind 17): the curve of its last
// successful computation and the settings it was computed with, drawn on
// the screen and printed with the settings above the graph.
#pragma once

#include <memory>

#include "dynview/ui/dialogs/response_dialogs.h"
#include "presenter/graphs/frequency_graph.h"
#include "presenter/ui/graph_window.h"

namespace dynview {

class CDynviewView;

// The first failing check of the settings of dialog 172; null when they pass.
const char* FrequencyRefusal(const FrequencySettings& f, int node_count);

// The curve a frequency-response window shows; null for other windows.
const FrequencyCurve* frequency_curve(const CDynviewView& v);

std::unique_ptr<GraphPicture> make_frequency_picture(const FrequencySettings& f, FrequencyCurve curve);

}  // namespace dynview
