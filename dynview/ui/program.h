// dynview/ui/program.h, namespace dynview
// The one Program of a Dynview process: the case and its results (the
// store), what has been loaded, the result-window registry, the animation
// clock, the pick memories and the main frame the windows live in. main
// owns it; the views, dialogs and screenshot scenarios get it by reference.
#pragma once

#include <memory>
#include <string>

#include "appkit/logic/result_registry.h"
#include "dynview/ui/mode_shared.h"
#include "dynview/ui/solid_state.h"
#include "dynview/ui/structure_scene.h"
#include "presenter/section/section_windows.h"
#include "presenter/shell/animation_clock.h"
#include "presenter/shell/pick_memory.h"
#include "presenter/shell/result_loading.h"
#include "presenter/shell/result_values.h"
#include "presenter/shell/result_store.h"
#include "presenter/shell/startup_load.h"
#include "presenter/shell/step_files.h"
#include "presenter/ui/output_settings.h"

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
    // The result files already named for a value the pictures leave out.
    UnshowableNotices unshowable;
    // The displacement file, once its load found that the results hold no
    // stored step (a run that ended before its first one); empty else.
    std::string no_step_file;
    // The damage the displacement file was found with (its file, record and
    // length mark, as RecordFramingFault names it): where it is set, every
    // command that needs the steps gives it as the reason instead.
    std::string step_fault;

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
