// statsolve/app/ui/structure_window.h, namespace statsolve::app
// The structure picture of a view: the wireframe of the drawn load step
// with its member results, presentation settings and magnifications, or
// the lit solids of an OpenGL surface, and the mouse that turns, moves and
// scales the view or names the member or node under it. One per view; it
// shows only while the view's slot is of kind structure.
#pragma once

#include <memory>

#include "appkit/logic/structure_drawing.h"
#include "platform/ui/dc.h"
#include "platform/ui/frame.h"
#include "statsolve/app/ui/program.h"

namespace statsolve::app {

class StatsolveView;

class StructureWindow {
public:
    StructureWindow(Program& p, StatsolveView& view);
    ~StructureWindow();

    // Command 32776: the view fitted to the window, the step drawn.
    void open();
    // Command 32780: dialog 134 on a wireframe, dialog 230 on the solids.
    void properties();
    // Command 32781: dialog 145.
    void magnification();
    // Command 32792: the wireframe and the lit solids in turn.
    void toggle_solid();
    // Commands 32918 and 32920 of a solid window: the colour file.
    void load_colours();
    void save_colours();

    // What the wireframe shows, as dialog 134 would set it.
    void set_presentation(const appkit::PresentationSettings& s);
    int solid_mode() const;
    void draw(ui::DC& dc);
    // After a chunk: the step drawn again.
    void redraw();
    // At once, after a drag or a change of the solid settings.
    void repaint();
    ui::Bitmap printed_picture(int width, int height);
    // The print command: the structure page of the picture the window
    // shows at its client size, into the drawing rectangle `page`.
    void print(ui::DC& dc, const ui::Rect& page);
    // Left drags turn, move and scale the view; a right click with Shift or
    // Ctrl on a wireframe names the node or member under the mouse. True
    // when a right click asks for the window menu.
    bool on_mouse(const ui::MouseEvent& e);

private:
    void solid_properties();
    appkit::StructureScene make_scene(const appkit::DisplaySnapshot& s, int width, int height) const;
    void draw_on(appkit::Canvas& c, int width, int height);

    struct State;
    Program& p_;
    StatsolveView& view_;
    std::unique_ptr<State> s_;
};

}  // namespace statsolve::app
