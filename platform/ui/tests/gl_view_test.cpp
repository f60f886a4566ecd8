// platform/ui/tests/gl_view_test.cpp
// OpenGL windows need an X display: run under xvfb-run (label gl).
#include "platform/ui/glview.h"

#include <algorithm>
#include <cstdlib>

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <QOpenGLContext>
#include <gtest/gtest.h>

#include "platform/ui/dc.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// A known frame: a grey background and a red square in the middle, drawn
// through a GLU projection with fixed-function calls.
class Scene : public ui::GlView {
public:
    void gl_init() override { ++inits; }
    void gl_resize(int w, int h) override
    {
        glViewport(0, 0, w, h);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(-1.0, 1.0, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void gl_paint() override
    {
        ++paints;
        if (printing()) glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        else glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(1.0f, 0.0f, 0.0f);
        glBegin(GL_QUADS);
        glVertex2f(-0.5f, -0.5f);
        glVertex2f(0.5f, -0.5f);
        glVertex2f(0.5f, 0.5f);
        glVertex2f(-0.5f, 0.5f);
        glEnd();
        profile = context()->format().profile();
    }
    int inits = 0, paints = 0;
    QSurfaceFormat::OpenGLContextProfile profile = QSurfaceFormat::NoProfile;
};

TEST(GlView, FrameReadBack)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    Scene s;
    s.resize(120, 80);
    s.show();
    ASSERT_TRUE(ui_test::pump_until([&] { return s.paints > 0; }));
    const QImage frame = s.read_frame();
    ASSERT_EQ(frame.width(), 120);
    ASSERT_EQ(frame.height(), 80);
    EXPECT_EQ(s.inits, 1);
    const QColor centre = frame.pixelColor(60, 40);
    EXPECT_EQ(centre.red(), 255);
    EXPECT_EQ(centre.green(), 0);
    EXPECT_EQ(centre.blue(), 0);
    const QColor corner = frame.pixelColor(3, 3);
    EXPECT_NEAR(corner.red(), 128, 1);
    EXPECT_NEAR(corner.green(), 128, 1);
    // The square covers the middle half in each direction.
    EXPECT_EQ(frame.pixelColor(31, 40).red(), 255);
    EXPECT_NEAR(frame.pixelColor(28, 40).red(), 128, 1);
    EXPECT_NE(s.profile, QSurfaceFormat::CoreProfile);
}

TEST(GlView, GlutOnceAndItsSolids)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    EXPECT_TRUE(ui::init_glut_once());
    EXPECT_TRUE(ui::init_glut_once());   // a second call does nothing more

    class Sphere : public ui::GlView {
    public:
        void gl_paint() override
        {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            gluPerspective(40.0, 1.0, 1.0, 20.0);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            gluLookAt(0.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
            glColor3f(0.0f, 1.0f, 0.0f);
            glutSolidSphere(1.0, 24, 12);
            ++paints;
        }
        int paints = 0;
    } s;
    s.resize(64, 64);
    s.show();
    ASSERT_TRUE(ui_test::pump_until([&] { return s.paints > 0; }));
    const QImage frame = s.read_frame();
    EXPECT_EQ(frame.pixelColor(32, 32).green(), 255);   // the sphere in the middle
    EXPECT_EQ(frame.pixelColor(1, 1).green(), 0);        // background at the corner
}

// A view whose surface is the OpenGL scene, as an MDI child window: the
// picture covers the view whatever size tile and cascade give it, the mouse
// reaches the view, and the view's print draws the scene for paper.
TEST(GlView, AsTheSurfaceOfAnMdiView)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    ui::FrameSpec spec;
    spec.mdi = true;
    spec.title = "gl";
    ui::MainFrame frame(spec);
    frame.resize(700, 500);
    frame.show();
    auto* view = new ui::View;
    auto* scene = new Scene;
    view->set_surface(scene);
    frame.add_child(view, "solid");
    frame.add_child(new ui::View, "other");
    for (auto arrange : {&ui::MainFrame::tile, &ui::MainFrame::cascade, &ui::MainFrame::tile}) {
        (frame.*arrange)();
        ui_test::pump_for(30);
        EXPECT_EQ(scene->geometry(), view->rect());
    }
    ASSERT_TRUE(ui_test::pump_until([&] { return scene->paints > 0; }));
    EXPECT_EQ(view->childAt(view->width() / 2, view->height() / 2), nullptr);   // the mouse goes to the view
    // What invalidates the view (a drag, a command) paints the scene again.
    ui_test::pump_for(50);
    const int before = scene->paints;
    view->invalidate();
    EXPECT_TRUE(ui_test::pump_until([&] { return scene->paints > before; }));

    const QImage screen = scene->read_frame();
    ASSERT_EQ(screen.size(), view->size());
    ui::PrintableView doc(*view);
    const ui::Bitmap page = ui::print_to_bitmap(doc, 400, 400);
    // The scene as large as the page takes it, centred: its ground white,
    // the square red in the middle; the page outside the picture white too.
    const double scale = std::min(400.0 / screen.width(), 400.0 / screen.height());
    const int w = int(screen.width() * scale), h = int(screen.height() * scale);
    EXPECT_TRUE(w >= 399 || h >= 399);
    EXPECT_EQ(page.pixel(200, 200), ui::rgb(255, 0, 0));
    EXPECT_EQ(page.pixel(200, (400 - h) / 2 + 3), ui::rgb(255, 255, 255));
    EXPECT_EQ(page.pixel((400 - w) / 2 + 3, 200), ui::rgb(255, 255, 255));
    EXPECT_EQ(page.pixel(1, 1), ui::rgb(255, 255, 255));
    // No pixel of the screen's grey reaches the paper.
    int grey = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const ui::Colour p = page.pixel(x, y);
            grey += ui::red_of(p) == ui::green_of(p) && std::abs(ui::red_of(p) - 128) <= 8;
        }
    EXPECT_EQ(grey, 0);
    // The screen keeps its grey.
    ui_test::pump_for(50);
    EXPECT_NEAR(scene->read_frame().pixelColor(3, 3).red(), 128, 1);

    // Hidden, the view's own drawing shows and prints.
    scene->hide();
    EXPECT_FALSE(view->surface_shown());
    view->set_surface(nullptr);
    EXPECT_EQ(view->surface(), nullptr);
}

}  // namespace
