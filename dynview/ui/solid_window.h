// dynview/ui/solid_window.h, namespace dynview
// The solid display of a structure window: its state (solid mode, the
// perspective cut, curved and see-through members, the fibre pictures, the
// stored solid-drawing settings) and the OpenGL surface that shows the
// frame as lit section solids over the structure window. The surface is
// made by the first switch to solids and kept for the window's life (one
// context, resized); it draws the clock's step at each paint, from the
// member drawing dialog's working set while that dialog draws live, as
// both presenters draw a gathered frame (solid_drawing.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "appkit/ui/solid_view.h"
#include "presenter/solid/perspective_cut.h"
#include "presenter/solid/solid_frame.h"
#include "presenter/solid/solid_settings.h"
#include "presenter/ui/solid_drawing.h"

namespace dynview {

struct Program;
class CDynviewView;
class SolidWindow;

// The perspective cut (its on flag, direction, lines and member table) is
// the window's own (perspective_cut.h).
struct SolidDisplay : PerspectiveCut {
    int solid_mode = 0;
    int curved = 0;
    int transparent = 0;
    int fibre_in_solid = 0;
    int fibre_state = 0;          // 1 ... 3 while fibre_in_solid, else 0
    SolidDrawSettings stored = default_draw_settings();
    int draw_type = 0;
    int show_joints = 0;
    // The member drawing dialog's working table while it draws live.
    const dyn::disp::SolidColourTable* live = nullptr;
    // Its section and bar-section magnifications then.
    const std::array<float, 2>* live_scales = nullptr;
    SolidWindow* surface = nullptr;
};

class SolidWindow : public appkit::SolidView {
public:
    SolidWindow(Program& p, CDynviewView& v);
    void gl_paint() override;
    // The scene of the last paint (members, walls), for the tests' counts.
    const SolidFrame& frame() const { return frame_; }
    int paints() const { return paints_; }

private:
    Program& p_;
    CDynviewView& v_;
    SolidFrame frame_;
    int paints_ = 0;
};

// Command 32859 and its parts, for the other commands of the group.
void toggle_solid(Program& p, CDynviewView& v);
// A window given a kind that shows no solids (a graph, a section, a
// maximum picture) leaves its solid mode: the solids of its former picture
// must not stand over the new one, on the screen or on paper.
void leave_solid_unless_shown(const Program& p, CDynviewView& v);
// Repaints the window: its surface while solids are shown.
void repaint_solid(CDynviewView& v);

// Shift (direction 1) or Ctrl (-1) right click on a window showing solids:
// in the fibre-stress setting mode the window's section member steps to the
// next or previous member with section positions that the picture shows
// (its groups, the cut when on), goes to the bound section-stress window
// when there is one, and the window is drawn again; none such is said.
// Outside the setting mode nothing happens.
void step_solid_section_member(Program& p, CDynviewView& v, int direction);

// The damped shape of a complex mode has no solid picture: the solids and
// the curved members say so.
inline constexpr const char* COMPLEX_MODE_NO_SOLID_TEXT =
    "複素固有値問題から求めたの振動モードはソリッド表示できません. ";
inline constexpr const char* NO_SHOWN_SECTION_MEMBER_TEXT =
    "エラー：この画面では表示用部材が存在しません。\n他の通りまたは層に移動してください。";

}  // namespace dynview
