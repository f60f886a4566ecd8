// statview/ui/screenshots.cpp, namespace statview
#include "statview/ui/screenshots.h"

#include <algorithm>

#include "presenter/section/section_content.h"
#include "presenter/shell/section_messages.h"
#include "presenter/ui/dialogs/wave_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/screenshot.h"
#include "statview/shell/commands.h"
#include "statview/shell/step_files.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/program.h"
#include "statview/ui/structure_picture.h"
#include "statview/ui/section_window.h"
#include "statview/ui/solid_window.h"
#include "statview/ui/result_loaders.h"
#include "statview/ui/window_parts.h"

namespace statview {

namespace {

// The pictures of a case whose members have fibre sections and storey
// codes (examples/pushover-fibre), by default at the last load step, where
// the columns have yielded.
bool has_fibre_results(const Program& p) { return p.startup.c.files.input_flag(KIND_LINR_S) == 1; }

// The clock at load step `step` (the last when 0).
QWidget* at_step(Program& p, CDynviewView* v, int step = 0)
{
    if (!v) return nullptr;
    p.clock.mode = dynview::CLOCK_TIME;
    p.clock.current_step = step > 0 ? step : std::max(p.model.n_result_steps, 1);
    p.clock.current_time = float(p.clock.current_step);
    v->on_step_changed(v->slot());
    v->invalidate();
    return static_cast<QWidget*>(v);
}

// A structure window with the displacements and the fibre stresses loaded.
CDynviewView* fibre_structure(Program& p)
{
    CDynviewView* v = open_new_window(p);
    if (!v) return nullptr;
    v->commands().run(ID_STRUCTURE_WINDOW);
    if (!p.store.disp_loaded) return nullptr;
    v->commands().run(ID_FIBRE_SECTION_DISPLAY);
    return p.store.fibre_stress_loaded ? v : nullptr;
}

// The fibres of member 1's foot in a section window, as `picture`.
CDynviewView* fibre_section(Program& p, int picture)
{
    if (!fibre_structure(p)) return nullptr;
    CDynviewView* v = open_new_window(p);
    v->commands().run(ID_NEW_SECTION_WINDOW);
    ui::send_message(v->handle(), WM_SECTION_VIEW, std::uintptr_t(picture), 10000);
    const dynview::MessageWords w = dynview::EncodeSectionMember(1, 0);
    ui::send_message(v->handle(), WM_SECTION_MEMBER, w.first, w.second);
    return v;
}

// The shear of stories 1 and 2 against their drifts, the stories' columns
// found by their member codes.
CDynviewView* story_shear(Program& p)
{
    CDynviewView* v = open_new_window(p);
    if (!v) return nullptr;
    v->commands().run(ID_STRUCTURE_WINDOW);
    if (!p.store.disp_loaded) return nullptr;
    if (!p.store.spring_loaded) {
        if (load_structure_result(p, StructureResult::member_results, v->loaded_steps) != LoadEnd::loaded) return nullptr;
        p.store.spring_loaded = true;
    }
    ui::ScriptedAsker answers;
    answers.answer_dialog([](ui::Dialog& d) {
        d.set_text(dynview::IDC_STORY_2, "2");
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    v->commands().run(ID_STORY_SHEAR);
    return v;
}

void add_fibre_case_screenshots(Program& p)
{
    if (!has_fibre_results(p)) return;
    namespace shot = ui::screenshot;
    shot::add("fibre-solid", [&p]() -> QWidget* {
        CDynviewView* v = fibre_structure(p);
        if (!v) return nullptr;
        v->commands().run(ID_WIRE_TO_SOLID);
        v->commands().run(ID_SEE_THROUGH);
        // Half way the columns' feet have begun to yield and the frame
        // still stands inside the window.
        return at_step(p, v, (p.model.n_result_steps + 1) / 2);
    });
    shot::add("fibre-section-colour-map",
              [&p] { return at_step(p, fibre_section(p, dynview::SECTION_COLOUR_MAP)); });
    shot::add("fibre-section-arrows", [&p] { return at_step(p, fibre_section(p, dynview::SECTION_ARROWS)); });
    shot::add("fibre-story-shear", [&p] { return at_step(p, story_shear(p)); });
}

}  // namespace

void add_screenshots(Program& p, CMainFrame& frame)
{
    add_structure_screenshots(p, frame);
    add_graph_screenshots(p, frame);
    add_output_screenshots(p, frame);
    add_pick_screenshots(p, frame);
    add_fibre_screenshots(p, frame);
    add_info_screenshots(p, frame);
    add_picture_screenshots(p, frame);
    add_solid_screenshots(p);
    add_section_screenshots(p);
    add_fibre_case_screenshots(p);
}

}  // namespace statview
