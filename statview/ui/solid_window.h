// statview/ui/solid_window.h, namespace statview
// The solid picture of a structure window: the OpenGL surface laid over
// the window while it shows solids (32845), made at the first switch and
// kept for the window's life, with the window's solid-drawing settings
// (light, materials, drawing sections from the case's colour file, the
// see-through switch, the drawing type and the joints). At each paint it
// draws the scene of the window's subkind at the clock's load step
// (statview/solid/solid_scenes.h). The commands of the solid picture are
// wired here: 32845 wire and solid, 32854 see-through, 32918 and 32920
// the colour file; the perspective cut (32849 to 32851) and the division
// count (32853) in cut_commands.cpp.
#pragma once

#include <cstdint>

#include "appkit/ui/solid_view.h"
#include "presenter/solid/solid_frame.h"
#include "presenter/solid/solid_settings.h"
#include "statview/solid/solid_scenes.h"

namespace statview {

struct Program;
class CDynviewView;

class StaticSolidWindow : public appkit::SolidView {
public:
    StaticSolidWindow(Program& p, CDynviewView& v);
    void gl_paint() override;

    // The window's solid-drawing settings; Properties of Window (dialog
    // 230) edits them with the drawing type and the joints.
    dynview::SolidDrawSettings stored = dynview::default_draw_settings();
    bool transparent = false;
    bool joints = false;
    int draw_type = 0;
    // The member drawing dialog's working table while it draws live.
    const dyn::disp::SolidColourTable* live = nullptr;

    // What the last paint drew, for the tests.
    const dynview::SolidFrame& frame() const { return frame_; }
    const StaticSolidState& state() const { return state_; }
    int paints() const { return paints_; }

private:
    Program& p_;
    CDynviewView& v_;
    StaticSolidTables tables_;
    dynview::SolidFrame frame_;
    StaticSolidState state_;
    int paints_ = 0;
};

// The window's solid surface; nullptr before its first switch to solids.
StaticSolidWindow* solid_window_of(CDynviewView& v);

// What the window's solid picture shows now.
StaticSolidState solid_state_of(Program& p, CDynviewView& v);

// 32845: solids on or off in a structure window of subkind 0, 1 or 2.
void toggle_solid(Program& p, CDynviewView& v);

// The solid commands of every view, the cut's and the division count's
// among them.
void wire_solid_commands(Program& p, CDynviewView& v);
void wire_cut_commands(Program& p, CDynviewView& v);

// The screenshot scenarios of the solid picture: a structure window
// halfway through the load steps as solids, and its printed page.
void add_solid_screenshots(Program& p);

}  // namespace statview
