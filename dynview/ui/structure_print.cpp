// dynview/ui/structure_print.cpp, namespace dynview
// The printed page of a structure window: the page furniture, then the
// print form of the picture the window shows, fitted to the window's
// proportions.
#include <algorithm>
#include <string>

#include "appkit/ui/dc_canvas.h"
#include "appkit/ui/solid_view.h"
#include "display/display_case.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/properties_window.h"
#include "dynview/ui/solid_window.h"
#include "dynview/ui/structure_window.h"
#include "presenter/frame/load_cases.h"
#include "presenter/frame/print_pictures.h"
#include "presenter/graphs/print_page.h"
#include "presenter/shell/result_files.h"
#include "structure/eigen/mode_tables.h"
#include "presenter/shell/control_readers.h"
#include "presenter/ui/print_page_frame.h"

namespace dynview {

namespace {

OptionFiles option_files(const DynCase& c)
{
    DcalclDetails d;
    READ_DCALCL_DETAILS(c, d);
    OptionFiles f;
    f.structure = d.names[3];
    f.structure_present = d.present[6] == 1;
    for (std::size_t k = 0; k < 3; ++k) {
        f.static_loads[k] = d.names[k];
        f.static_present[k] = d.present[k] == 1;
        f.waves[k] = d.names[4 + k];
        f.wave_present[k] = d.present[3 + k] == 1;
        f.accelerations[k] = d.values[3 + k];
    }
    return f;
}

// The load cases of the captions from the presenter's own case: the
// static loads and waves its dcalcl details list, the initial displacement
// when dcontl switches it on and the case has its file.
LoadCaseSummary load_cases(const Program& p)
{
    DcalclDetails d;
    READ_DCALCL_DETAILS(p.startup.c, d);
    LoadCaseSummary s;
    s.names.fill(std::string(60, ' '));
    for (std::size_t k = 0; k < 3; ++k) {
        s.flags[k] = d.present[k];
        s.names[k] = d.names[k];
        s.flags[3 + k] = d.present[3 + k];
        s.values[3 + k] = d.values[3 + k];
        s.names[4 + k] = d.names[4 + k];
    }
    const dyn::disp::DisplayCase& files = p.startup.c.files;
    if (p.store.initial_displacement_switch == 1 && files.input_flag(16) == 1) {
        s.flags[6] = 1;
        s.values[6] = p.store.initial_displacement_scale;
        std::string name = files.name(16).substr(0, 50);
        name.resize(60, ' ');
        s.names[3] = name;
    }
    return s;
}

// The group list a printed page names: dialog 149's on a maximum-response
// window, dialog 135's on the others; named only while the list is the
// one the picture is filtered by.
void take_member_list(PrintContext& in, CDynviewView& v, const appkit::PresentationSettings& s, int sub)
{
    in.memberListShown = 0;
    in.memberList.fill(0);
    if (s.group_display != 1) return;
    const WindowSettings& w = WindowSettingsOf(v);
    if (sub == SUB_MAXIMUM_RESPONSE) {
        if (w.max_response.group_check == 0) return;
        in.memberList = w.max_response.groups;
    } else {
        if (!w.presentation || w.presentation->group_display == 0) return;
        in.memberList = w.presentation->groups;
    }
    in.memberListShown = 1;
}

// The solid picture of a window in solid mode: its scene drawn once more
// for paper, under the picture's title line and inside the print frame
// the window's size fits below it, with a thin outline round it.
void print_solid_picture(appkit::Canvas& c, ui::DC& dc, PrintPageLayout& layout, ui::GlView& surface, int client_width,
                         int client_height)
{
    const int W = layout.print_area[2] - layout.print_area[0], H = layout.print_area[3] - layout.print_area[1];
    const int u = layout.lineHeight;
    const ui::Font title = print_text_font(W > H ? static_cast<int>(0.6f * static_cast<float>(u)) : u);
    c.text(layout.titlePosition[0], layout.titlePosition[1],
           ui::pick("      立体骨組構造の３次元ソリッド図", "      Three-dimensional solid figure of the frame structure"),
           title, ui::BLACK, ui::WHITE, false);
    FrameRect frame{};
    SetPrintFrame(layout, W, H, client_width, client_height, frame);
    ui::Bitmap picture = appkit::printed_solid_picture(surface);
    if (frame.right > frame.left && frame.bottom > frame.top && picture.width() > 0 && picture.height() > 0) {
        ui::DC source(picture);
        dc.stretch_blt(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, source, 0, 0,
                       picture.width(), picture.height());
    }
    // Not filled: the border must not cover the picture.
    layout.printInColour = 0;
    DrawPrintFrame(c, layout, frame);
}

}  // namespace

void StructureWindow::print(ui::DC& dc, ui::PrintInfo& info)
{
    appkit::DcCanvas c(dc);
    const ui::Rect r = info.draw_rect;
    const PageTexts texts{p_.startup.c.title, print_date(), p_.print.comment};
    const int sub = shown_subkind();
    // The step the screen shows: before the clock's first step a loaded
    // response shows its first stored step, and so does its page.
    const int step = std::min(loaded_steps_ > 0 ? std::max(p_.clock.current_step, 1) : p_.clock.current_step,
                              loaded_steps_);
    const ui::Size client = view_window_.client_size();
    PrintContext in;
    in.time = shown_time(sub);
    in.loads = load_cases(p_);
    in.client_width = client.cx > 0 ? client.cx : 600;
    in.client_height = client.cy > 0 ? client.cy : 400;
    if (sub == SUB_MODE_SHAPE) dyn::READ_MODE_TABLE_COUNT(result_case_of(p_.startup.c.files), in.mode_stage);
    fill_store_scene(scene_, p_, choices_, pictures_, view_, view_window_.display_mode, grey_background_,
                     settings_, shown_cut());
    const FrameScene s = scene_.scene({0, in.client_width, 0, in.client_height});
    // The page is in colour when the user chose colour printing and the
    // window colours its members; the print forms of the maxima and modes
    // take the choice alone.
    const bool in_colour = p_.print.colour_printing == 1 && s.settings.memberColouring != 0;
    PrintPageLayout layout = DrawPageFurniture(c, r.left, r.top, r.right, r.bottom, texts, in_colour);
    take_print_settings(layout, p_.print);
    if (view_window_.solid && view_window_.solid->surface && view_window_.surface_shown()) {
        print_solid_picture(c, dc, layout, *view_window_.solid->surface, in.client_width, in.client_height);
        return;
    }
    in.graphCircleMagnification = s.view.circle;
    take_member_list(in, view_window_, settings_, sub);
    const bool stepped = step >= 1 && view_window_.display_mode != 0;
    switch (sub) {
    case SUB_TIME_RESPONSE:
        if (stepped) {
            LegendAnchor anchor;
            PrintResponseFrame(c, s, layout, in, step, xy_, p_.solid.tables, anchor);
            return;
        }
        break;
    case SUB_MODE_SHAPE:
        PrintModeFrame(c, s, layout, in, mode_shape_at(pictures_, p_.clock.current_time, s.view.magnifications[3]),
                       pictures_.mode_number, pictures_.omega, xy_);
        return;
    case SUB_MAXIMUM_STRESS: PrintMaxStressFrame(c, s, layout, in, xy_); return;
    case SUB_MAXIMUM_RESPONSE:
        if (stepped) {
            PrintMaxDisplacementFrame(c, s, layout, in, step, p_.store.response_extremes, xy_);
            return;
        }
        break;
    case SUB_MODE_DECOMPOSITION:
        if (stepped) {
            std::array<int, 20> numbers{};
            std::copy(p_.structure.decomposition.modes.begin(), p_.structure.decomposition.modes.end(),
                      numbers.begin());
            PrintModeDecompositionFrame(c, s, layout, in, step, scene_.decomposition(p_.structure.decomposition),
                                        numbers, xy_, p_.solid.tables);
            return;
        }
        break;
    default: break;
    }
    PrintOptionFrame(c, s, layout, in, option_files(p_.startup.c), xy_);
}

}  // namespace dynview
