// dynsolve/app/ui/structure_window.h, namespace dyn::app
// The structure picture of a view: the wireframe of the drawn step with its
// presentation settings and magnifications, or the lit solids of a child
// OpenGL view, and the mouse that turns, moves and scales the view or names
// the member or node under it. One per view; it shows only while the view's
// slot is of kind structure.
#pragma once

#include <string>

#include "appkit/logic/solid_scene.h"
#include "appkit/logic/structure_drawing.h"
#include "appkit/logic/structure_mouse.h"
#include "appkit/logic/wireframe.h"
#include "appkit/logic/window_properties.h"
#include "dynsolve/app/ui/program.h"
#include "platform/ui/dc.h"
#include "platform/ui/frame.h"

namespace appkit {
class SolidView;
}

namespace dyn::app {

class DynsolveView;

// The version Dynsolve writes into record 82 of its colour table files.
inline constexpr int DYNSOLVE_COLOUR_FILE_VERSION = 996;

class StructureWindow {
public:
    // Reads the case's colour table over the built-in one.
    StructureWindow(Program& p, DynsolveView& view);

    // Command 32776: the view fitted to the window, undeformed.
    void open();
    // Command 32780: dialog 134 on a wireframe, dialog 230 on the solids.
    void properties();
    // Command 32775: dialog 145 over the program's and the window's magnifications.
    void magnification();
    // Commands 32918 and 32920 of a solid window: the colour table files.
    void load_colours();
    void save_colours();
    // Command 32788: a structure window flips between the wireframe and
    // the lit solids.
    void toggle_solid();
    void set_presentation(const PresentationSettings& s);

    int solid_mode() const { return solid_mode_; }
    // The wireframe, through a memory bitmap.
    void draw(ui::DC& dc);
    // After a chunk: the solids take the drawn time; false when the window
    // shows the wireframe (the view repaints it).
    bool redraw_solid();
    // The picture of a client area of width x height for paper: the
    // wireframe in the print palette, or the solids drawn for paper.
    ui::Bitmap printed_picture(int width, int height);
    // Left drags turn, move and scale the view; a right click with Shift or
    // Ctrl in a wireframe names the member or node under the mouse. True
    // when a right click asks for the window menu.
    bool on_mouse(const ui::MouseEvent& e);
    // The window took a new size: the picture follows it until the user
    // zooms (appkit::WindowFit), drawn again when it changed.
    void resized(int width, int height);

private:
    void show_info(int x, int y, bool node_wanted);
    void solid_properties();
    StructureScene make_scene(const DisplaySnapshot& s, int width, int height) const;
    void draw_on(Canvas& c, int width, int height);
    void repaint();

    Program& p_;
    DynsolveView& view_window_;
    disp::ViewParameters view_;
    PresentationSettings settings_;
    WindowMagnifications magnifications_;
    SolidSettings solid_settings_ = default_solid_settings();
    int solid_mode_ = 0;
    SolidView* solid_ = nullptr;   // the view's surface, made by the first switch to solids
    StructureDrag drag_;
    // The scale that sets the pace of scaling drags, and the point the view
    // is projected towards, both as the window opened.
    float drag_reference_ = 60.0f;
    disp::Point3 drag_target_{};
    WindowFit fit_;
};

}  // namespace dyn::app
