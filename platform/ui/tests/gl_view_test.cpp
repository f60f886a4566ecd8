// platform/ui/tests/gl_view_test.cpp
// OpenGL windows need an X display: run under xvfb-run (label gl).
#include "platform/ui/glview.h"

#include <cstdlib>

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <QOpenGLContext>
#include <gtest/gtest.h>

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
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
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

}  // namespace
