// statview/ui/graph_hooks.h, namespace statview
// The windows whose pictures the graph and section parts of the program
// build, handed over by the commands that open them (graph_commands.cpp):
// the command refuses what it can tell, asks its dialog, and the maker
// turns the window into the graph or section window. The parts set their
// makers in the Program; a maker that is not set leaves the command to say
// that it cannot be carried out (the story shear and the energy) or the
// section window to show the view's section fields as they are.
#pragma once

#include <functional>

#include "dynview/graphs/shear_graph.h"
#include "statview/shell/window_loading.h"

namespace statview {

struct Program;
class CDynviewView;

struct GraphMakers {
    // 32844: the stories of dialog 157 as a story shear window; false, with
    // its message shown, when it refuses them.
    std::function<bool(Program&, CDynviewView&, const dynview::StorySelection&)> story_shear;
    // 32848: the strain energy window; false, with its message shown, when
    // the energy file cannot be read.
    std::function<bool(Program&, CDynviewView&)> energy;
    // 32837: loads the section data of the request into the window; false
    // when the member-stress file does not hold them (the command says so).
    std::function<bool(Program&, CDynviewView&, const SectionRequest&)> section;
};

}  // namespace statview
