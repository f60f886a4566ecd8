// presenter/ui/window_content.h, namespace dynview
// What a result window shows when it is not a structure window: a graph,
// a section, a member-stress chart, a frequency response. The view keeps
// one content at a time, made by the command that gives the window its kind,
// and hands it the paint, the printed page, the clock's steps and the
// mouse.
#pragma once

#include "platform/ui/dc.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"

namespace dynview {

class WindowContent {
public:
    virtual ~WindowContent() = default;
    // The window's picture on the screen.
    virtual void draw(ui::DC& dc) = 0;
    // The printed page; by default the screen picture on the page.
    virtual void print(ui::DC& dc, ui::PrintInfo& info) { draw(dc); (void)info; }
    // WM_STEP_CHANGED: the frame of the clock's step (a time marker).
    virtual void step_frame() {}
    // The mouse in the window; true when the content used the event (no
    // window menu follows a right click it used).
    virtual bool on_mouse(const ui::MouseEvent& e) { (void)e; return false; }
    // Properties of Window on a graph or mode-table window: the content's own
    // settings dialog (energy curves, a curve's spectrum, the mode table's
    // axes); false when it has none and nothing happened.
    virtual bool properties() { return false; }
};

}  // namespace dynview
