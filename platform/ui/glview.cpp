// platform/ui/glview.cpp
#include "platform/ui/glview.h"

#include <cstdlib>
#include <mutex>

#include <GL/freeglut.h>
#include <QSurfaceFormat>

namespace ui {

// Starts freeglut at most once per process, sets one default surface format, and passes Qt's
// OpenGL callbacks on to overridable gl_ methods. The GlView constructor settles the format; Qt
// later runs the gl_ steps with the context current. print_frame raises a flag around a repaint,
// which gl_paint can read through printing().
bool init_glut_once()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        // freeglut ends the process when it cannot open a display, so it is
        // only asked where there is one.
        const char* display = std::getenv("DISPLAY");
        // This early return still counts as the one run, so ok stays false for the process even if
        // DISPLAY is set later.
        if (!display || !*display) return;
        int argc = 1;
        char name[] = "vardo";
        char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
        ok = true;
    });
    return ok;
}

void use_compatibility_format()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QSurfaceFormat f = QSurfaceFormat::defaultFormat();
        f.setRenderableType(QSurfaceFormat::OpenGL);
        f.setProfile(QSurfaceFormat::CompatibilityProfile);
        f.setVersion(2, 1);
        f.setDepthBufferSize(24);
        f.setStencilBufferSize(8);
        f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
        QSurfaceFormat::setDefaultFormat(f);
    });
}

GlView::GlView(QWidget* parent) : QOpenGLWidget(parent), Window(this)
{
    use_compatibility_format();
    QSurfaceFormat f = QSurfaceFormat::defaultFormat();
    // Has to happen before the widget is first shown, because Qt creates the context from the
    // format set by then.
    setFormat(f);
    setMinimumSize(40, 30);
}

GlView::~GlView() = default;

void GlView::gl_init() {}
void GlView::gl_resize(int width, int height) { glViewport(0, 0, width, height); }
void GlView::gl_paint()
{
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlView::make_current() { makeCurrent(); }
void GlView::done() { doneCurrent(); }
QImage GlView::read_frame() { return grabFramebuffer(); }

QImage GlView::print_frame()
{
    // grabFramebuffer draws the frame afresh through paintGL.
    printing_ = true;
    // paintGL runs inside this call, so the flag must be raised before it and dropped only
    // afterwards.
    QImage frame = grabFramebuffer();
    printing_ = false;
    // The screen's next paint draws in the screen's colours again.
    update();
    return frame;
}

void GlView::initializeGL() { gl_init(); }
void GlView::resizeGL(int w, int h) { gl_resize(w, h); }
void GlView::paintGL() { gl_paint(); }

}  // namespace ui
