// statview/ui/graph_hooks.h, namespace statview
// The section window's data, handed over by the command that opens it
// (32837, graph_commands.cpp): the command refuses what it can tell, asks
// its dialog, and the maker loads the section data into the window. The
// main frame sets the section window's maker (section_window.h); one that
// is not set leaves the window to show the view's section fields as they
// are.
#pragma once

#include <functional>

#include "statview/shell/window_loading.h"

namespace statview {

struct Program;
class CDynviewView;

struct GraphMakers {
    // 32837: loads the section data of the request into the window; false
    // when the member-stress file does not hold them (the command says so).
    std::function<bool(Program&, CDynviewView&, const SectionRequest&)> section;
};

}  // namespace statview
