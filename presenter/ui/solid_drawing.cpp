// presenter/ui/solid_drawing.cpp, namespace dynview
#include "presenter/ui/solid_drawing.h"

#include <array>

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include "appkit/ui/solid_view.h"
#include "platform/ui/glview.h"
#include "presenter/solid/solid_settings.h"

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

// The emitter of the presenter's solids: every draw kind's material by
// SetMemberDrawMaterial's rule, from the dialog's working table while it
// draws live (the plastic states and wall openings included).
class PresenterSolidEmitter : public appkit::GlSolidEmitter {
public:
    PresenterSolidEmitter(const dyn::disp::SolidColourTable& stored, const dyn::disp::SolidColourTable* live)
        : appkit::GlSolidEmitter(stored, live), stored_(stored), live_(live)
    {
    }
    void material(int index) override
    {
        const dyn::disp::GlMaterial& m = member_draw_material(stored_, live_, index);
        glMaterialf(GL_FRONT, GL_SHININESS, m.shininess);
        glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, m.ambient_diffuse.data());
        glMaterialfv(GL_FRONT, GL_SPECULAR, m.specular.data());
        glMaterialfv(GL_FRONT, GL_EMISSION, m.emission.data());
    }

private:
    const dyn::disp::SolidColourTable& stored_;
    const dyn::disp::SolidColourTable* live_;
};

}  // namespace

void draw_solid_frame(SolidFrame& frame, const dyn::disp::SolidColourTable& stored,
                      const dyn::disp::SolidColourTable* live, bool transparent)
{
    PresenterSolidEmitter e(stored, live);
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
