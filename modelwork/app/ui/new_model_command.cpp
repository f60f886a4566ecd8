// modelwork/app/ui/new_model_command.cpp, namespace mw::app
#include "modelwork/app/ui/new_model_command.h"

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/view_settings.h"
#include "modelwork/app/ui/generators/wizard_pages.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "platform/ui/asker.h"
#include "modelwork/generators/new_model.h"
#include "modelwork/store/view_setup.h"

namespace mw::app {

namespace {

// Runs command `id` where the window's menus would; false when nothing in
// the program handles it.
bool run_if_handled(ModelworkView& view, Program& p, int id)
{
    if (p.frame) return p.frame->run_command(id);
    if (!view.commands().has_handler(id)) return false;
    view.commands().run(id);
    return true;
}

}  // namespace

void ready_for_members_on_the_grid(Program& p)
{
    p.display.GridNodeMode = 1;
    p.creation.search_grid_nodes = 1;
    if (p.frame)
        for (ui::View* v : p.frame->views()) static_cast<ModelworkView*>(v)->settings().PerspectiveItems.boundaries = 1;
}

void show_one_frame(Program& p)
{
    if (!p.frame) return;
    const ModelCounts& c = p.store->counts;
    // Only a frame laid out on its grid lines (information option 2) has
    // levels and frames its members stand in; any other model is shown
    // whole, as its members may belong to no grid line.
    if (c.info_option != 2 || c.n_level < 1 || c.n_x_line < 1 || c.n_y_line < 1) return;
    ModelworkView* elevation = nullptr;
    for (ui::View* w : p.frame->views()) {
        auto* v = static_cast<ModelworkView*>(w);
        if (v->window_type() == WINDOW_Y_ELEVATION && !elevation) elevation = v;
        if (v->settings().PlaneMode != 0) continue;
        for (int id : one_frame_moves(v->window_type(), c)) v->commands().run(id);
    }
    if (elevation) p.frame->activate(elevation);
}

void select_first_element(Program& p)
{
    const ModelStore& s = *p.store;
    if (p.panel.element != 0) return;
    for (int e = 1; e <= s.counts.n_element && e <= int(s.element_array.size()); ++e)
        if (s.element(e).state != -1) {
            p.panel.element = e;
            break;
        }
    if (p.bars) p.bars->panel().refresh(1);
}

void run_new_model_command(ModelworkView& view, Program& p)
{
    // The start screen hosts the catalogues; the reference database stands
    // in for it, so it is only marked shown.
    p.start_screen_shown = true;
    ModelStore& s = *p.store;
    ModelCounts& c = s.counts;
    switch (new_model_action(c)) {
    case NEW_MODEL_NOTHING:
        // A model read without its information file is a loaded model. That
        // is how it came from its files, no edit of the user's: a model the
        // files held still holds nothing they do not.
        if (c.model_state == 0) {
            const bool as_written = !model_has_unwritten_edits(p);
            c.model_state = 3;
            if (as_written) note_model_written(p);
        }
        show_one_frame(p);
        return;
    case NEW_MODEL_TITLE_AND_WIZARD:
        (void)run_if_handled(view, p, ID_STRUCTURE_TITLE);
        c.model_state = 1;
        [[fallthrough]];
    case NEW_MODEL_WIZARD: {
        WizardPages pages(s);
        WizardHost host;
        host.grid_lines = p.grid_lines;
        host.rebuild = [&p](bool roof) {
            ModelStore& st = *p.store;
            p.display.GridDefined = 1;
            if (roof) {
                MODEL_CENTRE_FROM_NODES(st, p.perspective.centre_modes, p.rotation_centre);
                p.display.FitToGridNodes = 0;
            } else if (st.counts.n_node == 0) {
                GRID_CENTRE_FROM_NODES(st, p.perspective.centre_modes, p.rotation_centre);
            } else {
                return;
            }
            // A new model opens in the perspective fitted to it from above a
            // corner: a new case's view point looks along an axis, which
            // shows a frame as one flat elevation.
            p.perspective.view_eye = p.perspective.view_target;
            RebuildAllViews(p.views, p.sender());
        };
        // The wizard's model is a new one: a file the start could not read
        // belonged to the model it replaces, and the new model's files may
        // go over it.
        if (run_new_model_wizard(s, pages, host)) {
            s.unread_files.clear();
            ready_for_members_on_the_grid(p);
        }
        [[fallthrough]];
    }
    case NEW_MODEL_REGISTRATION:
        c.model_state = 2;
        // The model is through the wizard once its elements are registered;
        // after a Cancel it stays at this step.
        p.element_registration_result = ui::IDCANCEL;
        if (run_if_handled(view, p, ID_ELEMENTS) && p.element_registration_result == ui::IDOK) {
            c.model_state = 3;
            select_first_element(p);
        }
        show_one_frame(p);
        InvalidateAllViews(p.views, 0, p.sender());
        return;
    }
}

}  // namespace mw::app
