// dynview/ui/program.h, namespace dynview
// The one Program of a Dynview process: the case and its results (the
// store), what has been loaded, the result-window registry, the animation
// clock, the pick memories and the main frame the windows live in. main
// owns it; the views, dialogs and screenshot scenarios get it by reference.
#pragma once

#include <memory>
#include <string>

#include "appkit/logic/result_registry.h"
#include "dynview/section/section_windows.h"
#include "dynview/shell/animation_clock.h"
#include "dynview/shell/pick_memory.h"
#include "dynview/shell/result_loading.h"
#include "dynview/shell/result_store.h"
#include "dynview/shell/startup_load.h"
#include "dynview/shell/step_files.h"
#include "dynview/ui/mode_shared.h"
#include "dynview/ui/output_settings.h"
#include "dynview/ui/solid_state.h"
#include "dynview/ui/structure_scene.h"

namespace ui {
class MainFrame;
}

namespace dynview {

struct Program {
    // The case, its model and the time axis the start-up loaded; the
    // results go into its store as the windows ask for them.
    DynStartup startup;
    DynResultStore& store = startup.store;
    LoadedResults loaded;
    appkit::ResultRegistry registry;
    AnimationClock clock;
    PickMemory member_memory;
    PickMemory node_memory;
    std::unique_ptr<StepFiles> files;
    ui::MainFrame* frame = nullptr;

    // State the groups of result windows share across windows, each group
    // its own (window_parts.h); one line a group, kept apart.

    // structure pictures and printing:
    StructureShared structure;

    // solid display:
    SolidShared solid;

    // section windows:
    SectionWindows section;

    // wave and energy graphs:

    // member-stress graphs:

    // mode and spectrum graphs:
    ModeShared mode_shared;

    // data output and window settings:
    PrintSettings print;
};

}  // namespace dynview
