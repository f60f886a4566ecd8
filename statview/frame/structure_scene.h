// statview/frame/structure_scene.h, namespace statview
// The scene of a structure picture over Statview's stores: the presenter's
// frame scene (presenter/frame/frame_scene.h) filled from the model store,
// the loaded results and one window's choices, with what Statview's
// pictures add to it (the window's background, the searched item of the
// option settings). The arrays stay the stores'; the scene only views them,
// so it is made again for every picture.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/structure_drawing.h"
#include "presenter/frame/frame_scene.h"
#include "statview/shell/startup_load.h"

namespace statview {

// What one structure window draws with besides the stores.
struct WindowChoice {
    int picture_kind = 1;       // the subkind: 0 option, 1 load step, 2 buckling mode, 3 maximum stress
    int grey_background = 0;    // "Change of Window Color"
    int result_quantity = 0;    // 0 displacements, the only quantity of a static run
    int loaded_steps = 0;       // the window's loaded load steps
    // Dialog 135's choices; nullptr draws the plain frame.
    const appkit::PresentationSettings* presentation = nullptr;
    // Dialog 145: displacements, buckling modes, graph circles, bending
    // moments, shear forces, arrows.
    float displacement_scale = 1.0f, mode_scale = 1.0f;
    float circle = 1.0f, moment = 1.0f, shear = 1.0f, arrow = 1.0f;
    // The window's member mask: with member_selection 1 only the members m
    // whose member_shown[m - 1] is not 0.
    int member_selection = 0;
    std::span<const std::int32_t> member_shown;
    // Members of element type 1 drawn as deflected curves (the member-end
    // displacements loaded), in member_divisions parts.
    int curve_members = 0;
    int member_divisions = dynview::MEMBER_DIVISIONS_START;
    // The option settings (dialog 144): members of one group in red, the
    // boundary marks, the static load S1 or S2 as arrows, the member axes,
    // and the searched item (kind 1 point, 2 member, 3 element, 4 section).
    int group_colouring = 0, group_number = 0, boundaries = 0, static_load = 0, member_axes = 0;
    float option_arrow = 1.0f;
    int search_kind = 0, search_number = 0;
    dynview::ViewTransform transform{};
    dynview::Point3 origin{};
};

// FillWindowBackground's colour: grey (200, 200, 200) after "Change of
// Window Color", else by the picture kind: 0 (200, 200, 220); 1 white, or
// dark blue (10, 30, 120) under coloured members of the displacements; 2
// (220, 220, 240); 3 and 4 (30, 140, 80); others grey.
ui::Colour window_background(int picture_kind, int grey_background, int colour_display, int result_quantity);

struct StatScene {
    dynview::FrameModel model;
    dynview::FrameResults results;
    dynview::FrameSettings settings;
    dynview::FrameView view;
    ui::Colour background = ui::WHITE;
    int search_kind = 0, search_number = 0;
    // Per element: its five section numbers and its M_TYPE (the section
    // search), and the flags the frame scene views.
    std::span<const std::int32_t> section_numbers, model_types;
    std::vector<std::int32_t> model_flags, curve_flags;
    dynview::FrameScene scene(const dynview::FrameRect& frame) const
    {
        return dynview::FrameScene{model, results, settings, view, frame};
    }
};

// Fills `out` (which then views the stores: keep them unchanged while it
// is used) for a window of choices `w`. Results whose loaded flag is clear
// are left out, so a picture draws only what has been read.
void fill_scene(StatScene& out, const StatModelStore& m, const StaticResultStore& s, const WindowChoice& w);

}  // namespace statview
