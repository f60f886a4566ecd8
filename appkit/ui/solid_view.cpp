// appkit/ui/solid_view.cpp, namespace appkit
#include "appkit/ui/solid_view.h"

#include <algorithm>

#include <QImage>
#include <QLabel>
#include <QPalette>

#include <GL/freeglut.h>
#include <GL/glu.h>

#include "appkit/logic/print_palette.h"
#include "platform/ui/qtext.h"

namespace appkit {
// Draws the solid picture of a structure with fixed-function OpenGL and turns it into a bitmap for
// paper. A resize sets the projection and the fit scale, and each paint reuses both: it clears the
// ground, sets light and camera, takes one snapshot, and sends the scene through a GlSolidEmitter,
// opaque parts first. The emitter holds a reference to the colour table and a pointer to the live
// one, so both must outlast it. These functions need the window's context to be current, apart
// from the caption and the recolouring for paper.
GlSolidEmitter::GlSolidEmitter(const dyn::disp::SolidColourTable& table, const dyn::disp::SolidColourTable* live)
    : table_(table), live_(live), glut_(ui::init_glut_once())
{
}

void GlSolidEmitter::material(int index)
{
    const dyn::disp::GlMaterial& m = material_in_use(table_, live_, index);
    glMaterialf(GL_FRONT, GL_SHININESS, m.shininess);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, m.ambient_diffuse.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, m.specular.data());
    glMaterialfv(GL_FRONT, GL_EMISSION, m.emission.data());
}

void GlSolidEmitter::face(const dyn::disp::Point3& n, std::span<const dyn::disp::Point3> v)
{
    glBegin(GL_POLYGON);
    glNormal3f(n[0], n[1], n[2]);
    for (const dyn::disp::Point3& p : v) glVertex3f(p[0], p[1], p[2]);
    glEnd();
}

void GlSolidEmitter::strip(const dyn::disp::Point3& n, std::span<const dyn::disp::Point3> v)
{
    glBegin(GL_TRIANGLE_STRIP);
    glNormal3f(n[0], n[1], n[2]);
    for (const dyn::disp::Point3& p : v) glVertex3f(p[0], p[1], p[2]);
    glEnd();
}

void GlSolidEmitter::thick_line(const dyn::disp::Point3& a, const dyn::disp::Point3& b)
{
    GLfloat range[2] = {1.0f, 1.0f};
    // The first value is the thinnest line the driver offers, and the line is three times that.
    // The preset 1 gives a width of 3 if the query leaves the array alone.
    glGetFloatv(GL_LINE_WIDTH_RANGE, range);
    glLineWidth(3.0f * range[0]);
    glBegin(GL_LINES);
    glVertex3f(a[0], a[1], a[2]);
    glVertex3f(b[0], b[1], b[2]);
    glEnd();
}

void GlSolidEmitter::sphere(const dyn::disp::Point3& c, float r)
{
    // Both sphere calls draw about the origin, so the matrix moves to the centre and afterwards
    // back; without the way back, everything drawn later in the frame would be shifted.
    glTranslatef(c[0], c[1], c[2]);
    if (glut_) {
        glutSolidSphere(r, 16, 16);
    } else {
        // Without an X display for freeglut the same sphere through GLU.
        GLUquadric* q = gluNewQuadric();
        gluSphere(q, r, 16, 16);
        gluDeleteQuadric(q);
    }
    glTranslatef(-c[0], -c[1], -c[2]);
}

double gl_solid_projection(int width, int height)
{
    // The projection matrix stays selected on return; gl_begin_solid_frame switches to the
    // model-view matrix before it loads the camera.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A client area of no height keeps a finite aspect.
    const double aspect = double(width) / double(std::max(1, height));
    gluPerspective(40.0, aspect, 1.0, 20.0);
    glViewport(0, 0, width, height);
    return aspect;
}

void gl_begin_solid_frame(const dyn::disp::SolidColourTable& colours, bool printing)
{
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    // Paper is white whatever the screen's background.
    const dyn::disp::Rgba bg = printing ? dyn::disp::Rgba{1.0f, 1.0f, 1.0f, 1.0f} : colours.background_colour;
    glClearColor(bg[0], bg[1], bg[2], bg[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const dyn::disp::GlLight& light = colours.solid_light;
    glLightfv(GL_LIGHT0, GL_AMBIENT, light.ambient.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light.diffuse.data());
    glLightfv(GL_LIGHT0, GL_SPECULAR, light.specular.data());
    // OpenGL transforms a light position by the model-view matrix in force at this call. That is
    // still the identity here, which fixes the light to the eye; after gluLookAt it would be fixed
    // to the scene instead.
    glLightfv(GL_LIGHT0, GL_POSITION, light.position.data());
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    gluLookAt(0.0, -2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0);
}

void gl_begin_translucent()
{
    glEnable(GL_BLEND);
    // Translucent faces are still tested against the opaque depths but write none of their own, so
    // one pane does not cut out another behind it that is drawn later.
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void gl_end_translucent()
{
    glEnable(GL_DEPTH_TEST);
    // Depth writing has to come back on before the next frame, because glClear obeys this mask and
    // would otherwise leave the old depths in place.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

SolidView::SolidView(SolidInputs inputs, QWidget* parent) : ui::GlView(parent), inputs_(std::move(inputs)) {}

void SolidView::set_caption(std::string_view cp932)
{
    caption_text_ = std::string(cp932);
    if (caption_text_.empty()) {
        if (caption_) caption_->hide();
        return;
    }
    if (!caption_) {
        // The label is made at the first text that is not empty, then reused. The view is its Qt
        // parent and deletes it.
        caption_ = new QLabel(this);
        caption_->setAutoFillBackground(true);
        QPalette p = caption_->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        caption_->setPalette(p);
        caption_->move(10, 10);
    }
    caption_->setText(ui::to_q(caption_text_));
    caption_->adjustSize();
    caption_->show();
}

void SolidView::gl_init() {}

void SolidView::gl_resize(int width, int height)
{
    ++resizes_;
    aspect_ = gl_solid_projection(width, height);
    // Without a model or view the base fit is 0.003. An aspect of 1.5 then gives 0.003 * 0.4 =
    // 0.0012, while a narrow window of aspect 0.5 gives 0.0006, as the width limits there.
    fit_scale_ = gl_solid_fit(inputs_.model && inputs_.view ? solid_fit_scale(*inputs_.model, *inputs_.view) : 0.003f,
                              aspect_);
}

void SolidView::gl_paint()
{
    if (!inputs_.model || !inputs_.settings || !inputs_.view) return;
    const SolidSettings& settings = *inputs_.settings;
    gl_begin_solid_frame(inputs_.live ? *inputs_.live : settings.table, printing());
    // One snapshot serves both passes, so the opaque and the translucent parts show the same step
    // even if the analysis moves on meanwhile.
    const DisplaySnapshot step = inputs_.snapshot ? inputs_.snapshot() : DisplaySnapshot{};
    const SolidScene scene{*inputs_.model, settings, *inputs_.view, inputs_.target, fit_scale_, step,
                           inputs_.displacement_magnification, device_kinds_of(*inputs_.model), inputs_.rules};
    GlSolidEmitter emitter(settings.table, inputs_.live);
    // The opaque parts must come first: they fill the colour and depth that the translucent faces
    // are blended over and tested against.
    DrawSolidOpaque(emitter, scene);
    gl_begin_translucent();
    DrawSolidTranslucent(emitter, scene);
    gl_end_translucent();
    glFlush();
}

ui::Bitmap printed_solid_picture(ui::GlView& view)
{
    const QImage frame = view.print_frame();
    ui::Bitmap picture(std::max(1, frame.width()), std::max(1, frame.height()));
    // A frame that could not be taken gives a bitmap of one pixel rather than an error.
    if (frame.isNull()) return picture;
    picture.image() = frame.convertToFormat(picture.image().format());
    QImage& img = picture.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb q = img.pixel(x, y);
            // The mask drops the alpha byte, so 0xFFFFFFFF counts as white. White pixels skip the
            // palette, which keeps the ground white.
            if ((q & 0xFFFFFF) == 0xFFFFFF) continue;
            const ui::Colour c = print_colour(ui::rgb(qRed(q), qGreen(q), qBlue(q)));
            img.setPixel(x, y, qRgb(ui::red_of(c), ui::green_of(c), ui::blue_of(c)));
        }
    return picture;
}

}  // namespace appkit
