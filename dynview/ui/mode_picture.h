// dynview/ui/mode_picture.h, namespace dynview
// The graphs of the mode, spectrum and frequency-response windows are drawn
// for the screen; on paper the same drawing is made once more in the print
// palette, fitted into the print frame of the graph page.
#pragma once

#include "appkit/logic/framed_canvas.h"
#include "appkit/logic/print_palette.h"
#include "presenter/ui/graph_window.h"

namespace dynview {

class ScreenGraph : public GraphPicture {
public:
    void draw(appkit::Canvas& c, int width, int height) override
    {
        width_ = width;
        height_ = height;
        paint(c, width, height);
    }
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& f) override
    {
        (void)page;
        appkit::PrintCanvas paper(c);
        appkit::FramedCanvas framed(paper, f.left, f.top, f.right, f.bottom, width_, height_);
        paint(framed, width_, height_);
    }

protected:
    // The screen picture of a client area of width x height.
    virtual void paint(appkit::Canvas& c, int width, int height) = 0;
    // The client size of the last screen picture (the window's first size
    // before any).
    int width_ = 640, height_ = 420;
};

// The picture of type T that a graph window shows; null for other windows.
template <class T, class View>
T* graph_picture_of(const View& v)
{
    auto* g = dynamic_cast<GraphWindow*>(v.content());
    return g ? dynamic_cast<T*>(&g->graph()) : nullptr;
}

}  // namespace dynview
