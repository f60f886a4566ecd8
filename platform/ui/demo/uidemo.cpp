// platform/ui/demo/uidemo.cpp
// Uidemo: the window layer's own demonstration program. It shows what the
// layer gives the programs (an MDI frame with menus, toolbar and status bar
// from command tables, a drawing view, a dialog with controls by number, an
// OpenGL window) and is what scripts/screenshots renders for the layer.
#include <cmath>
#include <string>
#include <vector>

#include <GL/freeglut.h>
#include <GL/glu.h>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/glview.h"
#include "platform/ui/screenshot.h"

namespace {

// These ids tie the tables below to the handlers set in main. One id may stand in the menu,
// prompts, toolbar and icons, and the number alone joins them, so the values must differ from one
// another and from the ui:: ids used beside them.
enum : int {
    ID_DEMO_DRAWING = 32771,
    ID_DEMO_SETTINGS = 32772,
    ID_DEMO_SOLID = 32773,
    ID_DEMO_GRID = 32774,
};

using ui::MenuKind;
// A flat list read as a tree: a popup opens a submenu and its end closes it, so the two must stay
// paired when lines are added. The key after the tab is part of the caption; the binding itself
// stands in accelerators, and the two are changed together.
const ui::MenuLine menu[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {MenuKind::item, ui::ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "&New\tCtrl+N"},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_FILE_PRINT, "印刷(&P)...\tCtrl+P", "&Print...\tCtrl+P"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "Print Pre&view"},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "終了(&X)", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示(&V)", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙﾊﾞｰ(&T)", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "&Status Bar"},
    {MenuKind::end},
    {MenuKind::popup, 0, "操作", "&Operation"},
    {MenuKind::item, ID_DEMO_DRAWING, "描画ウィンドウ", "Drawing window"},
    {MenuKind::item, ID_DEMO_SOLID, "ソリッド表示", "Solid display"},
    {MenuKind::item, ID_DEMO_SETTINGS, "表示条件の設定...", "Display settings..."},
    {MenuKind::item, ID_DEMO_GRID, "表の編集", "Table editor"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ｳｨﾝﾄﾞｳ(&W)", "&Window"},
    {MenuKind::item, ui::ID_WINDOW_CASCADE, "重ねて表示(&C)", "&Cascade"},
    {MenuKind::item, ui::ID_WINDOW_TILE_HORZ, "並べて表示(&T)", "&Tile"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "バージョン情報(&A)...", "&About..."},
    {MenuKind::end},
};

// Two texts stand in one string, parted by the line break: a full sentence first, then a short
// name.
const ui::CommandText prompts[] = {
    {ui::ID_FILE_NEW, "新しいウィンドウを開く\n新規作成", "Open a new window\nNew"},
    {ui::ID_FILE_PRINT, "表示中のウィンドウを印刷する\n印刷", "Print the active window\nPrint"},
    {ui::ID_WINDOW_CASCADE, "ウィンドウを重ねて表示する\n重ねて表示", "Cascade the windows\nCascade"},
    {ui::ID_WINDOW_TILE_HORZ, "ウィンドウを並べて表示する\n並べて表示", "Tile the windows\nTile"},
    {ID_DEMO_DRAWING, "線・文字・色の描画を示す\n描画", "Lines, text and colours\nDrawing"},
    {ID_DEMO_SOLID, "OpenGLの立体表示を示す\nソリッド", "An OpenGL solid\nSolid"},
    {ID_DEMO_SETTINGS, "表示条件を設定する\n設定", "Set the display\nSettings"},
    {ui::ID_APP_ABOUT, "プログラムの情報を表示する\nバージョン情報", "About the program\nAbout"},
};

// A 0 between ids parts the buttons into groups; it is no command.
const int toolbar[] = {ui::ID_FILE_NEW, 0, ID_DEMO_DRAWING, ID_DEMO_SOLID, ID_DEMO_SETTINGS, 0,
                       ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE, 0, ui::ID_FILE_PRINT, ui::ID_APP_ABOUT};

const ui::CommandIcon icons[] = {
    {ID_DEMO_DRAWING, ui::Icon::frame_modeler},
    {ID_DEMO_SOLID, ui::Icon::toggle_solid},
    {ID_DEMO_SETTINGS, ui::Icon::control_panel},
};

// These keys repeat what the captions in menu announce after their tabs.
const ui::Accelerator accelerators[] = {
    {"Ctrl+N", ui::ID_FILE_NEW},
    {"Ctrl+P", ui::ID_FILE_PRINT},
};

// Lines, polygons, arcs, text in the mapped Japanese fonts and the colour
// scale, as the result windows draw them.
class DrawingView : public ui::View {
public:
    // The colour scale and its labels are placed from the size of the DC and so follow the window;
    // the shapes above them stand at fixed places. Pens, brushes and fonts are put back after use,
    // since later drawing takes whatever is selected.
    void on_draw(ui::DC& dc) override
    {
        const ui::Size s = dc.size();
        // Multiplying before dividing spreads the rounding over the bars. The right edge of bar k
        // is the left edge of bar k + 1, so no gaps open, and the last bar ends at exactly 20 +
        // (s.cx - 40) = s.cx - 20.
        for (int k = 0; k < ui::scale_steps; ++k) {
            const int x0 = 20 + k * (s.cx - 40) / ui::scale_steps;
            const int x1 = 20 + (k + 1) * (s.cx - 40) / ui::scale_steps;
            dc.fill_rect({x0, s.cy - 40, x1, s.cy - 20}, {ui::BrushStyle::solid, ui::scale_colour(k)});
        }
        // select hands back what was selected before. The first pen is kept for the end; the red
        // one below replaces the blue one, which need not be remembered.
        const ui::Pen old_pen = dc.select(ui::Pen{ui::PenStyle::solid, 2, ui::rgb(0, 0, 220)});
        // Four points give three strokes, left post, beam and right post; the polyline is open, so
        // no line joins the feet. y grows downwards, which puts the beam at 90 above the feet at
        // 200.
        const ui::Point frame[] = {{60, 200}, {60, 90}, {200, 90}, {200, 200}};
        dc.polyline(frame);
        dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(255, 0, 0)});
        // The box is 100 square about (270, 140). The start and end points lie at the two ends of
        // its level diameter, so half of the circle is drawn.
        dc.arc(220, 90, 320, 190, 320, 140, 220, 140);
        const ui::Brush old_brush = dc.select(ui::Brush{ui::BrushStyle::solid, ui::rgb(255, 255, 0)});
        const ui::Point tri[] = {{340, 190}, {400, 90}, {460, 190}};
        dc.polygon(tri);
        dc.select(old_brush);
        dc.select(old_pen);

        ui::Font gothic;
        gothic.height = -18;
        gothic.face = "ＭＳ　ゴシック";
        const ui::Font old_font = dc.select(gothic);
        dc.set_bk_mode(ui::TRANSPARENT);
        dc.text_out(20, 20, "骨組の表示：ＭＳ　ゴシック → IPAゴシック");
        // A copy of the first font with another face, so both lines of text have the same height.
        ui::Font mincho = gothic;
        mincho.face = "ＭＳ　明朝";
        dc.select(mincho);
        dc.text_out(20, 48, "応力の表示：ＭＳ　明朝 → IPA明朝");
        dc.select(old_font);
        dc.text_out(20, s.cy - 62, "-1.0");
        // From here x means the right end of the text, so "+1.0" finishes flush with the last bar
        // at s.cx - 20, as "-1.0" starts flush with the first at 20.
        dc.set_text_align(ui::TA_RIGHT);
        dc.text_out(s.cx - 20, s.cy - 62, "+1.0");
    }
};

// A lit sphere and a frame of lines in a perspective, the way the solid
// display sets up its scene.
class SolidView : public ui::GlView {
public:
    // Sets the state that gl_paint counts on and does not set again: depth test, lighting and the
    // one light.
    void gl_init() override
    {
        ui::init_glut_once();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        const GLfloat pos[] = {2.0f, 3.0f, 4.0f, 1.0f};
        // OpenGL transforms the position by the model-view matrix in force at this call, so the
        // gluLookAt done later in gl_paint does not move the light.
        glLightfv(GL_LIGHT0, GL_POSITION, pos);
    }
    // The projection depends on the window's shape alone, so it is set here and not at each paint.
    // The matrix mode must be back at GL_MODELVIEW at the end, because gl_paint loads its identity
    // and its view without choosing a mode.
    void gl_resize(int w, int h) override
    {
        glViewport(0, 0, w, h);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // A height of 0 would divide by zero, so the ratio is then 1. A view of 480 by 360 gives
        // 1.333. The eye stands about 6.2 from the origin, well between the planes at 1 and 20.
        gluPerspective(40.0, h > 0 ? static_cast<double>(w) / h : 1.0, 1.0, 20.0);
        glMatrixMode(GL_MODELVIEW);
    }
    void gl_paint() override
    {
        // On paper the ground is white; the sphere and the lines are dark
        // enough to stand on it as they are.
        if (printing()) glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        else glClearColor(0.52f, 0.62f, 0.62f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Without the identity, gluLookAt would multiply onto the view of the paint before, and
        // the scene would drift.
        glLoadIdentity();
        gluLookAt(0.0, 1.5, 6.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        const GLfloat steel[] = {0.56f, 0.0f, 0.18f, 1.0f};
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, steel);
        // GLUT's shapes need GLUT to have been initialised. Where that fails, GLU draws a sphere
        // of the same radius and divisions, and its quadric is freed at once, as each paint makes
        // its own.
        if (ui::init_glut_once()) glutSolidSphere(0.8, 32, 16);
        else {
            GLUquadric* q = gluNewQuadric();
            gluSphere(q, 0.8, 32, 16);
            gluDeleteQuadric(q);
        }
        // With lighting on, the material would decide the colour and glColor3f would have no
        // effect. It goes on again after the lines, since gl_init does not run before each paint.
        glDisable(GL_LIGHTING);
        glColor3f(0.0f, 0.0f, 0.6f);
        glBegin(GL_LINES);
        // Five lines each way at -2, -1, 0, 1 and 2 make a square net at height -1, just under the
        // sphere, whose lowest point is -0.8.
        for (int i = -2; i <= 2; ++i) {
            glVertex3f(-2.0f, -1.0f, static_cast<float>(i));
            glVertex3f(2.0f, -1.0f, static_cast<float>(i));
            glVertex3f(static_cast<float>(i), -1.0f, -2.0f);
            glVertex3f(static_cast<float>(i), -1.0f, 2.0f);
        }
        glEnd();
        glEnable(GL_LIGHTING);
    }
};

// A settings dialog with the kinds of controls the programs' dialogs use.
class SettingsDialog : public ui::Dialog {
public:
    // The order of the calls is the layout: each control takes the next cell of the current row.
    // The numbers given here are the ones the exchange at the end uses, so both places change
    // together.
    SettingsDialog() : ui::Dialog(145, ui::pick("表示条件の設定", "Display settings"))
    {
        begin_group(ui::pick("表示倍率", "Magnifications"));
        edit(1001, ui::pick("変位の倍率", "Displacement"), 8);
        edit(1002, ui::pick("応力の倍率", "Stress"), 8);
        next_row();
        edit(1003, ui::pick("再描画間隔 (millisec.)", "Redraw interval (millisec.)"), 8);
        end_group();
        begin_group(ui::pick("変位の方向", "Displacement direction"));
        // The true starts a new radio group, known by its first id, 1010. The exchange counts from
        // there: 0 is 1010 and 3 is 1013.
        radio(1010, ui::pick("全方向", "All"), true);
        radio(1011, "X");
        radio(1012, "Y");
        radio(1013, "Z");
        end_group();
        check(1020, ui::pick("塑性ヒンジを表示する", "Show plastic hinges"));
        // The order of the items is the meaning of `drawing`: 0 is plain, 2 at centroid.
        combo(1021, ui::pick("描画方法", "Drawing"), {ui::pick("普通描画", "Plain"), ui::pick("区別描画", "By kind"),
                                                    ui::pick("図芯描画", "At centroid")});
        next_row();
        slider(1022, 0, 100, ui::pick("透明度", "Transparency"));
        next_row();
        // The columns come before the rows, because each text takes its alignment from the caption
        // already in its column.
        ui::ListView lv = list(1030, 4);
        lv.insert_column(0, ui::pick("部材番号", "Member"), 90);
        lv.insert_column(1, ui::pick("断面名", "Section"), 160);
        lv.insert_column(2, ui::pick("材料", "Material"), 90);
        const char* rows[][3] = {{"1", "H-400X200X8X13", "SN400B"}, {"2", "P-318.5X6.9", "STK400"},
                                 {"3", "□-300X300X12", "BCR295"}};
        for (int r = 0; r < 3; ++r) {
            // insert_item makes the row and fills column 0; set_item_text fills cells of a row
            // that exists, so it must come after.
            lv.insert_item(r, rows[r][0]);
            lv.set_item_text(r, 1, rows[r][1]);
            lv.set_item_text(r, 2, rows[r][2]);
        }
        next_row();
        ok_cancel();
        // One function serves both directions: it fills the controls when the dialog opens and
        // reads them on OK. Each range check follows the exchange of its own field, so a refusal
        // puts the focus there. After a first failure the remaining calls do nothing.
        set_exchange([this](ui::DataExchange& dx) {
            ui::ddx_real(dx, 1001, displacement);
            ui::ddv_range(dx, displacement, 0.0, 10000.0);
            ui::ddx_real(dx, 1002, stress);
            ui::ddx_int(dx, 1003, interval);
            ui::ddv_range(dx, interval, 1, 10000);
            ui::ddx_radio(dx, 1010, direction);
            ui::ddx_check(dx, 1020, hinges);
            ui::ddx_combo_index(dx, 1021, drawing);
            ui::ddx_slider(dx, 1022, transparency);
        });
    }
    // The starting values, shown at the first opening. Cancel reads nothing back, so the values
    // then stay as they were.
    double displacement = 100.0, stress = 1.0;
    int interval = 4, direction = 0, hinges = 1, drawing = 0, transparency = 30;
};

// The grid control with fixed headings, as the builders' tables use it.
class TableDialog : public ui::Dialog {
public:
    // No exchange is set, so OK finds nothing to refuse and closes; what is typed stays in the
    // grid's cells.
    TableDialog() : ui::Dialog(160, ui::pick("節点座標の編集", "Node coordinates"))
    {
        // One heading row and one heading column leave nodes 1 to 5 with three coordinates each.
        ui::Grid g = grid(1100, 6, 4, 1, 1);
        const char* heads[] = {ui::pick("節点", "Node"), "X (m)", "Y (m)", "Z (m)"};
        for (int c = 0; c < 4; ++c) g.set_text(0, c, heads[c]);
        for (int r = 1; r < 6; ++r) {
            g.set_text(r, 0, std::to_string(r));
            // X alternates 0 and 6 by the remainder, and Z climbs one storey of 3.5 per two nodes
            // by whole division: node 4 gets 6.00 and 3.50, node 5 gets 0.00 and 7.00. to_string
            // writes six decimals, and four characters are kept.
            g.set_text(r, 1, std::to_string(6.0 * ((r - 1) % 2)).substr(0, 4));
            g.set_text(r, 2, "0.0");
            g.set_text(r, 3, std::to_string(3.5 * ((r - 1) / 2)).substr(0, 4));
        }
        next_row();
        ok_cancel();
        resize(460, 260);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    ui::Application app(argc, argv, "VARDO");
    ui::FrameSpec spec;
    spec.mdi = true;
    spec.title = ui::pick("VARDO 表示レイヤーのデモ", "VARDO window layer demo");
    spec.menu = menu;
    spec.prompts = prompts;
    spec.toolbar = toolbar;
    spec.icons = icons;
    spec.accelerators = accelerators;
    spec.status_panes = {"CAP", "NUM", "SCRL"};
    ui::MainFrame frame(spec);

    // Declared after the frame so that they are destroyed before it: create makes them its
    // children, and a frame that went first would delete objects it does not own. The handlers
    // below hold references to both, which stay valid until run returns.
    SettingsDialog settings;
    TableDialog table;
    frame.set_view_factory([] { return new DrawingView; });
    frame.commands().on(ID_DEMO_DRAWING, [&] {
        frame.add_child(new DrawingView, ui::pick("描画ウィンドウ", "Drawing window"));
    });
    // The OpenGL part is a surface inside an ordinary view, so the frame takes it as it takes a
    // drawing view.
    frame.commands().on(ID_DEMO_SOLID, [&] {
        auto* view = new ui::View;
        view->set_surface(new SolidView);
        frame.add_child(view, ui::pick("ソリッド表示", "Solid display"));
    });
    // The same object opens each time, so values accepted with OK are there again at the next
    // opening.
    frame.commands().on(ID_DEMO_SETTINGS, [&] { settings.do_modal(); });
    frame.commands().on(ID_DEMO_GRID, [&] { table.do_modal(); });
    frame.commands().on(ui::ID_APP_ABOUT, [] {
        ui::message_box(ui::pick("VARDO 表示レイヤー\n立体骨組の構造解析", "VARDO window layer\nAnalysis of 3-D frames"),
                        ui::MB_OK | ui::MB_ICONINFORMATION);
    });
    frame.set_status_text(0, ui::pick("レディ", "Ready"));

    // Opens the first window by the same command as the menu, so it must come after the handler is
    // set; tile then has a window to lay out.
    frame.run_command(ID_DEMO_DRAWING);
    frame.tile();

    // The dialog is opened without waiting for an answer and its address handed over; it still
    // belongs to main.
    ui::screenshot::add("settings", [&]() -> QWidget* {
        settings.create(&frame);
        return &settings;
    });
    ui::screenshot::add("table", [&]() -> QWidget* {
        table.create(&frame);
        return &table;
    });
    // This view stands outside the frame, which would otherwise give it its size and title, so it
    // sets its own.
    ui::screenshot::add("solid", []() -> QWidget* {
        auto* view = new ui::View;
        view->set_surface(new SolidView);
        view->resize(480, 360);
        view->setWindowTitle(QStringLiteral(u"OpenGL"));
        return view;
    });
    return app.run(frame, "Uidemo");
}
