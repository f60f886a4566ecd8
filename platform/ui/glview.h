// platform/ui/glview.h, namespace ui
// An OpenGL window in the manner the programs' solid displays expect: a
// compatibility context, so that fixed-function OpenGL and GLU work as they
// are written (immediate mode, lights and materials, gluPerspective,
// gluLookAt), and freeglut initialised once per process for its solids.
// These windows need an X display (tests run them under xvfb-run).
//
// A GlView is shown as a window of the program by a View that takes it as
// its surface (View::set_surface): the view keeps its commands, mouse,
// printing and place among the MDI child windows, and the surface covers
// its client area at every size.
#pragma once

#include <QImage>
#include <QOpenGLWidget>

#include "platform/ui/commands.h"
#include "platform/ui/window.h"

namespace ui {

// Initialises freeglut once for the process (later calls do nothing);
// false when there is no X display to initialise it on, in which case the
// program goes on without the freeglut solids.
bool init_glut_once();

// The surface format of the layer's OpenGL windows: compatibility profile,
// depth buffer, double buffering. Set as the default before the first
// OpenGL window, by GlView's constructor.
void use_compatibility_format();

class GlView : public QOpenGLWidget, public Window {
public:
    explicit GlView(QWidget* parent = nullptr);
    ~GlView() override;

    CommandMap& commands() { return commands_; }

    // The programs' three steps, run with the context current.
    virtual void gl_init();
    virtual void gl_resize(int width, int height);
    virtual void gl_paint();

    // Makes the context current outside a paint (the programs set their
    // projection on a size change); done() releases it.
    void make_current();
    void done();
    // The last frame as drawn, read back from the frame buffer.
    QImage read_frame();

    // The frame drawn once more for paper, at the window's size: gl_paint
    // runs with printing() true, so that the program clears to white and
    // darkens what would be too light on it; the screen keeps its colours.
    QImage print_frame();
    bool printing() const { return printing_; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    CommandMap commands_;
    bool printing_ = false;
};

}  // namespace ui
