// statview/ui/structure_commands.cpp, namespace statview
// The structure windows: the load-step displacements (32776, and 32827
// bound to it), the option window (32802), the buckling mode (32800), the
// maximum stresses (32828); the window's background (32834).
#include "statview/ui/window_parts.h"

#include "platform/ui/asker.h"
#include "presenter/ui/view_glue.h"
#include "platform/ui/screenshot.h"
#include "statview/graphs/mode_shape.h"
#include "statview/shell/commands.h"
#include "statview/shell/step_files.h"
#include "statview/shell/text_files.h"
#include "statview/shell/window_loading.h"
#include "statview/ui/dialogs/mode_number_dialog.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/result_loaders.h"
#include "statview/ui/statview_view.h"

namespace statview {

namespace {

using ui::MenuKind;

const ui::MenuLine LINES[] = {
    {MenuKind::item, ID_STRUCTURE_WINDOW, "構造画面", "Structure Window"},
    {MenuKind::item, ID_OPTION_WINDOW, "Option Window", "Option Window"},
    {MenuKind::item, ID_BUCKLING_MODE_WINDOW, "線形座屈モード", "Linear Buckling Mode Window"},
    {MenuKind::item, ID_CHANGE_WINDOW_COLOUR, "Change of Window Color", "Change of Window Color"},
};

}  // namespace

std::span<const ui::MenuLine> structure_menu_lines() { return LINES; }

namespace {

// 32776: the displacements of every load step, read once for all windows.
void open_structure_window(Program& p, CDynviewView& v)
{
    StaticResultStore& s = p.store;
    if (!s.disp_loaded) {
        v.result_quantity = 0;
        const DisplacementLoad load = load_displacements(p);
        if (load != DisplacementLoad::loaded) {
            v.picture_kind = SUB_OPTION;
            v.loaded_steps = 0;
            s.disp_loaded = false;
            if (load == DisplacementLoad::no_memory) ui::message_box(MemoryFailureText());
            if (load == DisplacementLoad::not_opened)
                ui::message_box(DisplacementsNotOpenedText(
                    kind_file_fault(p.startup.c, KIND_DISP_S, 0, "the displacements of a load step")));
            return;
        }
    }
    if (!v.take_slot(KIND_STRUCTURE, SUB_LOAD_STEP)) return;
    v.loaded_steps = s.steps_loaded;
    v.picture_kind = SUB_LOAD_STEP;
    s.disp_loaded = true;
    v.reset_viewpoint();
    v.set_caption(1);
    v.set_status(1, {.first = 1, .second = 1, .third = 1, .text = p.startup.c.title});
    dynview::say_noted(p.frame, p.unshowable);
    v.invalidate();
}

void open_option_window(Program&, CDynviewView& v)
{
    if (!v.take_slot(KIND_STRUCTURE, SUB_OPTION)) return;
    v.picture_kind = SUB_OPTION;
    v.reset_viewpoint();
    v.set_caption(0);
    v.set_status(0, {});
    v.invalidate();
}

// 32800: dialog 130's mode read from "mode_s".
void open_buckling_window(Program& p, CDynviewView& v)
{
    CCprop dlg;
    dlg.mode_number = v.buckling_mode;
    if (dlg.do_modal() != ui::IDOK) return;
    v.buckling_mode = dlg.mode_number;
    // A mode that cannot be read whole leaves the shape shown so far as it was.
    CDynviewmode mode;
    std::string why;
    const int status = mode.LoadBucklingMode(p.startup.c, 3 * p.model.model.node_count, v.buckling_mode, &why);
    if (status != MODE_READ) {
        ui::message_box(status == MODE_NO_MEMORY ? std::string("Sorry! Memory allocation failure.")
                        : why.empty()            ? std::string(FileNotOpenedText())
                                                 : std::string(FileNotOpenedText()) + "\n" + why);
        return;
    }
    p.store.mode_shape = std::move(mode.modeValues);
    p.store.mode_number = mode.modeNumber;
    p.store.mode_load_factor = mode.modeLoadFactor;
    if (!v.take_slot(KIND_STRUCTURE, SUB_BUCKLING_MODE)) return;
    v.reset_viewpoint();
    v.picture_kind = SUB_BUCKLING_MODE;
    v.set_caption(2);
    v.set_status(2, {.first = v.buckling_mode, .second = 2, .third = 2, .value = p.store.mode_load_factor});
    v.invalidate();
}

// 32828: the member maxima of "beta_d", read once for every window; the
// window becomes a maximum-stress window whether they were read or not
// (without them it shows nothing loaded), and a file that could not be
// read is named.
void open_maximum_stress(Program& p, CDynviewView& v)
{
    std::string why;
    const int status = load_member_maxima(p.startup.c, p.model.model.member_count, p.store, &why);
    if (status == 2) {
        ui::message_box(MemoryFailureText());
        return;
    }
    if (status != 0) ui::message_box(std::string(FileNotOpenedText()) + "\n" + why);
    v.picture_kind = status == 0 ? SUB_MAXIMUM_STRESS : 0;
    if (!v.take_slot(KIND_STRUCTURE, SUB_MAXIMUM_STRESS)) return;
    v.reset_viewpoint();
    v.invalidate();
}

}  // namespace

void wire_structure_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_STRUCTURE_WINDOW, [&p, &v] { open_structure_window(p, v); });
    // 32827 reads the same displacements: a one-step array would hold no load step.
    c.on(ID_MAXIMUM_DISPLACEMENT, [&p, &v] { open_structure_window(p, v); });
    c.on(ID_OPTION_WINDOW, [&p, &v] { open_option_window(p, v); });
    c.on(ID_BUCKLING_MODE_WINDOW, [&p, &v] { open_buckling_window(p, v); });
    c.on(ID_MAXIMUM_STRESS, [&p, &v] { open_maximum_stress(p, v); });
    c.on(ID_CHANGE_WINDOW_COLOUR, [&v] {
        v.grey_background = v.grey_background == 0 ? 1 : 0;
        v.invalidate();
    });
}

void add_structure_screenshots(Program& p, CMainFrame&)
{
    // A structure window halfway through the load steps.
    ui::screenshot::add("structure", [&p] {
        CDynviewView* v = open_new_window(p);
        v->commands().run(ID_STRUCTURE_WINDOW);
        for (int k = 0; k < v->loaded_steps / 2; ++k) v->commands().run(ID_STEP_FORWARD);
        v->invalidate();
        return static_cast<QWidget*>(v);
    });
}

}  // namespace statview
