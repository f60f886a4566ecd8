// presenter/ui/solid_drawing.cpp, namespace dynview
#include "presenter/ui/solid_drawing.h"

#include <array>

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include "appkit/ui/solid_view.h"
#include "platform/ui/glview.h"

namespace dynview {

bool solids_available()
{
    static const bool available = [] {
        // The solid windows' own format, as their first window sets it.
        ui::use_compatibility_format();
        QOpenGLContext context;
        context.setFormat(QSurfaceFormat::defaultFormat());
        if (!context.create()) return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
        context.doneCurrent();
        return true;
    }();
    return available;
}

const char* solids_unavailable_text()
{
    return "Sorry! Solid pictures are not available here: no OpenGL context can be created.";
}

namespace {

// A fibre cell's, bar's or item's stress colour as the material of what
// follows.
class GlCellColours : public CellColourSink {
public:
    void cell_colour(const std::array<float, 3>& rgb) override
    {
        const GLfloat c[4] = {rgb[0], rgb[1], rgb[2], 1.0f};
        glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, c);
    }
};

}  // namespace

void draw_solid_frame(SolidFrame& frame, const dyn::disp::SolidColourTable& stored,
                      const dyn::disp::SolidColourTable* live, bool transparent)
{
    appkit::GlSolidEmitter e(stored, live);
    // See-through members are blended like the walls.
    if (transparent) appkit::gl_begin_translucent();
    GlCellColours cell_colours;
    frame.draw_opaque(e, &cell_colours);
    if (!transparent) appkit::gl_begin_translucent();
    frame.draw_translucent(e);
    appkit::gl_end_translucent();
    glFlush();
}

}  // namespace dynview
