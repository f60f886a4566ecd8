// modelwork/app/ui/screenshots.cpp, namespace mw::app
#include "modelwork/app/ui/screenshots.h"

#include <cstdio>

#include <QWidget>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/ui/control_commands.h"
#include "modelwork/app/ui/generators/generator_screenshots.h"
#include "modelwork/app/ui/members/member_screenshots.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/new_model_command.h"
#include "modelwork/app/ui/sections/section_screenshots.h"
#include "modelwork/app/ui/setting_dialogs.h"
#include "modelwork/app/ui/solid/solid_screenshots.h"
#include "modelwork/app/ui/view_editing.h"
#include "modelwork/drawing/plane.h"
#include "modelwork/generators/dome_generators.h"
#include "modelwork/generators/new_model.h"
#include "modelwork/store/view_setup.h"
#include "modelwork/store/zone_table.h"
#include "platform/ui/screenshot.h"

namespace mw::app {

namespace {

// A new model window showing what `command` displays.
QWidget* open_model_window(Program& p, ui::MainFrame& frame, int command)
{
    ModelworkView* v = p.new_view();
    frame.activate(v);
    v->commands().run(command);
    return v;
}

// The model of the dome scenarios, made once: a double-layer dome on two
// storeys, as the wizard builds it.
void generate_example_dome(Program& p)
{
    DomeInput in;
    in.pattern = DOME_DOUBLE_LAYER;
    in.ndiv = 4;
    in.H = 300;
    in.D = 2000;
    in.chord = 100;
    in.lower = 1;
    in.storeys = 2;
    in.heights[0] = 400;
    in.heights[1] = 350;
    clear_zone_table(*p.store);
    if (generate_dome(*p.store, in).ok)
        (void)register_generated_zones(*p.store, zone_pattern_of_shape(SHAPE_DOUBLE_LAYER_DOME));
    MODEL_CENTRE_FROM_NODES(*p.store, p.perspective.centre_modes, p.rotation_centre);
    p.display.GridDefined = 1;
    p.display.FitToGridNodes = 0;
}

// The end of the new-model wizard, made once: a three-dimensional frame of
// 2 x 1 spans of 600 and 500 cm and two storeys of 350 cm laid out on its
// grid, no node yet, one beam element "G1" registered, the windows ready to
// add members on the grid.
void lay_out_new_frame(Program& p)
{
    ModelStore& s = *p.store;
    (void)alloc_model_arrays(s, -1);
    init_growth_steps(s.counts);
    (void)alloc_model_arrays(s, 0);
    ModelCounts& c = s.counts;
    c.n_storey = 2, c.n_level = 3, c.n_x_span = 2, c.n_y_span = 1, c.n_x_line = 3, c.n_y_line = 2;
    c.plane_frame_flag = 0, c.info_option = 2, c.model_state = 3, c.grid_node_state = 0;
    clear_zone_table(s);
    (void)alloc_grid_arrays(s, -2);
    (void)alloc_grid_arrays(s, 0);
    // As the grid-line dialog leaves them: the last line has no span, the
    // top level no height.
    for (int k = 0; k < c.n_x_span; ++k) s.grid_x_lines[std::size_t(k)].span = 600.0f;
    for (int k = 0; k < c.n_y_span; ++k) s.grid_y_lines[std::size_t(k)].span = 500.0f;
    for (int k = 0; k < c.n_storey; ++k) s.storey_table[std::size_t(k)].height = 350.0f;
    GRID_NODE_COORDS(c, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 1);
    (void)register_frame_zone(s);
    c.n_element = 1;
    ElementRecord& e = s.element(1);
    e = ElementRecord{};
    e.m_type = 1;
    std::snprintf(e.name, sizeof e.name, "G1");
    std::snprintf(e.description, sizeof e.description, "H-400x200x8x13");
    // A new case's perspective, as the wizard starts on one.
    p.perspective = PerspectiveSettings{};
    p.display.GridDefined = 1;
    p.display.FitToGridNodes = 1;
    GRID_CENTRE_FROM_NODES(s, p.perspective.centre_modes, p.rotation_centre);
    p.perspective.view_eye = p.perspective.view_target;
    p.panel.element = 0;
    ready_for_members_on_the_grid(p);
    select_first_element(p);
}

}  // namespace

void add_screenshots(Program& p, ui::MainFrame& frame)
{
    struct Scenario {
        const char* name;
        int command;
    };
    static constexpr Scenario scenarios[] = {
        {"perspective", ID_PERSPECTIVE},
        {"plan", ID_WHOLE_PLAN},
        {"y-elevation", ID_WHOLE_Y_ELEVATION},
        {"x-elevation", ID_WHOLE_X_ELEVATION},
    };
    for (const Scenario& s : scenarios)
        ui::screenshot::add(s.name, [&p, &frame, command = s.command] { return open_model_window(p, frame, command); });
    ui::screenshot::add("solid", [&p, &frame] {
        // The perspective window with its solid display on (32891).
        ModelworkView* v = p.new_view();
        frame.activate(v);
        v->commands().run(ID_PERSPECTIVE);
        v->commands().run(ID_SOLID_OR_OBLIQUE);
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("plan-page", [&p, &frame] {
        ModelworkView* v = p.new_view();
        frame.activate(v);
        v->commands().run(ID_WHOLE_PLAN);
        return ui::screenshot::printed_page(*v);
    });
    ui::screenshot::add("perspective-page", [&p, &frame] {
        ModelworkView* v = p.new_view();
        frame.activate(v);
        v->commands().run(ID_PERSPECTIVE);
        return ui::screenshot::printed_page(*v);
    });
    using ui::screenshot::shown;
    ui::screenshot::add("numbering-dialog", [&frame] { return shown(new NumberingDialog, frame); });
    ui::screenshot::add("background-dialog", [&frame] { return shown(new BackgroundDialog, frame); });
    ui::screenshot::add("magnifications-dialog", [&frame] { return shown(new MagnificationsDialog, frame); });
    ui::screenshot::add("growth-steps-dialog", [&p, &frame] {
        auto* d = new GrowthStepsDialog;
        d->values = growth_steps_of(p.store->counts);
        return shown(d, frame);
    });
    ui::screenshot::add("creation-settings-dialog", [&p, &frame] {
        auto* d = new CreationSettingsDialog;
        d->values = creation_values_of(p);
        return shown(d, frame);
    });
    ui::screenshot::add("same-displacement-dialog", [&p, &frame] {
        auto* d = new SameDofDialog;
        d->boxes = same_dof_boxes(p.panel);
        return shown(d, frame);
    });
    ui::screenshot::add("section-data-dialog", [&frame] { return shown(new SectionDataDialog, frame); });
    add_solid_dialog_screenshots(frame);
    add_editing_screenshots(p, frame);
    secdlg::add_section_dialog_screenshots([&p]() -> const ModelStore& { return *p.store; }, frame);
    add_control_screenshots(p, frame);
    members_ui::add_member_dialog_screenshots(frame);
    add_generator_screenshots(*p.store, frame);
    // Last, since they replace the case's model: the example dome in the
    // four windows.
    static constexpr Scenario dome_windows[] = {
        {"dome-perspective", ID_PERSPECTIVE},
        {"dome-plan", ID_WHOLE_PLAN},
        {"dome-y-elevation", ID_WHOLE_Y_ELEVATION},
        {"dome-x-elevation", ID_WHOLE_X_ELEVATION},
    };
    for (const Scenario& s : dome_windows)
        ui::screenshot::add(s.name, [&p, &frame, command = s.command] {
            static bool generated = false;
            if (!generated) generate_example_dome(p);
            generated = true;
            return open_model_window(p, frame, command);
        });
    // And after them the frame the wizard lays out: the main frame with its
    // setting panel and its four start-up windows, tiled. Every window the
    // pictures before opened goes first: they stay in the frame once their
    // picture is taken, and lay over the four.
    static bool laid_out = false;
    ui::screenshot::add("new-frame", [&p, &frame] {
        if (!laid_out) {
            for (ui::View* v : frame.views())
                if (QWidget* window = v->parentWidget()) window->close();
            lay_out_new_frame(p);
            p.open_startup_windows();
        }
        laid_out = true;
        RebuildAllViews(p.views, p.sender());
        return static_cast<QWidget*>(&frame);
    });
}

}  // namespace mw::app
