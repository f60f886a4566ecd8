// statview/ui/program.h, namespace statview
// The one Program of a Statview process: the case and its model as the
// start-up loaded them, what has been loaded of the results, the
// result-window registry, the load-step clock, the pick memories and the
// main frame the windows live in. main owns it; the views, dialogs and
// screenshot scenarios get it by reference.
#pragma once

#include "presenter/shell/result_values.h"
#include "appkit/logic/result_registry.h"
#include "presenter/section/section_windows.h"
#include "presenter/shell/animation_clock.h"
#include "presenter/shell/pick_memory.h"
#include "statview/shell/startup_load.h"
#include "statview/ui/graph_hooks.h"
#include "statview/solid/solid_scenes.h"
#include "statview/ui/info_commands.h"
#include "statview/ui/output_commands.h"
#include "statview/ui/pick_commands.h"
#include "statview/ui/page_print.h"
#include "statview/ui/structure_picture.h"

namespace ui {
class MainFrame;
}

namespace statview {

struct Program {
    // The case, its model and load-step plan as the start-up loaded them;
    // the results go into its store as the windows ask for them.
    StatStartup startup;
    StatModelStore& model = startup.m;
    StaticResultStore& store = startup.results;
    appkit::ResultRegistry registry;
    // One clock unit per load step: its time is the load number and its
    // step the current load step.
    dynview::AnimationClock clock;
    dynview::PickMemory member_memory;
    dynview::PickMemory node_memory;
    ui::MainFrame* frame = nullptr;
    // The result files already named for a value the pictures leave out.
    dynview::UnshowableNotices unshowable;

    // State the groups of result windows share across windows, each group
    // its own (window_parts.h); one line a group, kept apart.

    // structure windows:
    StructurePictures structure;
    // printing: the settings of "Comments of Graph" every printed page reads.
    dynview::PrintSettings print = initial_print_settings();

    // solid pictures: the stress colour flag and the member divisions.
    SolidShared solid;

    // graph and section windows: the section display and stress-strain
    // windows the structure windows feed.
    dynview::SectionWindows sections;
    // graph and section windows: the windows the graph and section parts build.
    GraphMakers graph_makers;

    // data output:
    OutputSources output_sources;

    // picking and stress-window assignment:
    MouseState mouse;

    // fibre, section and member-end display:

    // node and member information:
    InfoState info;
};

}  // namespace statview
