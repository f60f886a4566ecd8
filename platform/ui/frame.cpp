// platform/ui/frame.cpp
#include "platform/ui/frame.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QWheelEvent>
#ifdef VARDO_XCB
#include <xcb/xcb.h>
#endif

#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/glview.h"
#include "platform/ui/icons.h"
#include "platform/ui/print.h"
#include "platform/ui/program_options.h"
#include "platform/ui/qtext.h"
#include "platform/ui/screenshot.h"
#include "platform/ui/text_log.h"

namespace ui {
namespace {

// Puts up the program's windows and carries commands between them: views draw into a backing
// image, frames build menus, toolbar and status bar from the tables of a FrameSpec, and the
// application object sets up Qt and runs the event loop. A menu item, toolbar button or
// accelerator ends in run_command, which routes its number through a chain of command maps: the
// active view's, the frame's, the application's, then the standard ones. A 250 ms timer asks the
// same chain for the state of each command and copies it to the actions. the_application and
// the_frames are shared by the whole program and follow the constructors and destructors of their
// objects. An Application has to exist before a frame is made, since widgets need the QApplication
// it provides.
Application* the_application = nullptr;
// The frames that exist, in the order they were made.
std::vector<MainFrame*> the_frames;

// `buttons` holds what is still down after the event: a left press reports MK_LBUTTON, while the
// matching release no longer does.
unsigned keys_of(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    unsigned k = 0;
    if (buttons & Qt::LeftButton) k |= MK_LBUTTON;
    if (buttons & Qt::RightButton) k |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) k |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) k |= MK_SHIFT;
    if (mods & Qt::ControlModifier) k |= MK_CONTROL;
    return k;
}

// A toolbar glyph for a command whose table names no picture: the first
// character of its tool tip on a tile coloured by the command number.
QIcon glyph(int id, const QString& tip)
{
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Steps of 47 degrees keep neighbouring command numbers apart in colour: 100 gives 4700 % 360
    // = 20, 101 gives 67. Without a tool tip the tile shows the last two digits of the number, so
    // 105 shows "5".
    const int hue = (id * 47) % 360;
    p.setBrush(QColor::fromHsv(hue, 90, 230));
    p.setPen(QColor::fromHsv(hue, 160, 120));
    p.drawRoundedRect(QRectF(1, 1, 20, 20), 4, 4);
    QFont f(QStringLiteral(u"IPAGothic"));
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 22, 22), Qt::AlignCenter, tip.isEmpty() ? QString::number(id % 100) : tip.left(1));
    return QIcon(pm);
}

}  // namespace

void install_font_substitutions()
{
    // The application's constructor and each frame's constructor call this; the first call does
    // the work and later ones return at once.
    static bool done = false;
    if (done) return;
    done = true;
    const char* faces[] = {"ＭＳ　ゴシック", "ＭＳ ゴシック", "MS Gothic", "ＭＳ　Ｐゴシック", "ＭＳ Ｐゴシック",
                           "MS PGothic", "MS UI Gothic", "ＭＳ　明朝", "ＭＳ 明朝", "MS Mincho", "ＭＳ　Ｐ明朝",
                           "ＭＳ Ｐ明朝", "MS PMincho", "Times New Roman", "MS Shell Dlg", "MS Shell Dlg 2",
                           "MS Sans Serif"};
    for (const char* face : faces)
        QFont::insertSubstitution(to_q(face), QString::fromUtf8(font_family(face).c_str()));
}

void apply_dialog_font()
{
    // Starts from the current application font, so that only the family changes and the size
    // stays.
    QFont f = QApplication::font();
    f.setFamily(QString::fromUtf8(font_family(dialog_face()).c_str()));
    QApplication::setFont(f);
}

// ================================================================ View

View::View(QWidget* parent) : QWidget(parent), Window(this)
{
    // paintEvent covers the whole widget from the backing image, so Qt need not erase it first.
    // Mouse tracking makes moves arrive with no button held, which on_mouse then sees as `move`
    // with no button bits in keys.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumSize(40, 30);
}

View::~View()
{
    // The surface goes with the widget's children, after this object.
    if (surface_) QObject::disconnect(surface_, nullptr, this, nullptr);
    // The log knows the image by its address, which ends with this object.
    text_log::forget(&backing_);
}

void View::on_draw(DC& dc) { (void)dc; }
void View::on_print(DC& dc, PrintInfo& info)
{
    // Without a visible surface the page is drawn by the same on_draw as the screen. With one, the
    // picture comes from the surface's own frame, since the backing image does not hold it.
    if (!surface_shown()) {
        on_draw(dc);
        return;
    }
    const QImage frame = surface_->print_frame();
    const Rect& area = info.draw_rect;
    if (frame.isNull() || area.width() <= 0 || area.height() <= 0) return;
    // The smaller ratio keeps the proportions and fits both ways. A frame of 800 x 600 in an area
    // of 1600 x 900 gives ratios 2.0 and 1.5, so it prints at 1200 x 900, centred 200 in from the
    // left and 0 from the top.
    const double scale = std::min(double(area.width()) / frame.width(), double(area.height()) / frame.height());
    const int w = int(frame.width() * scale), h = int(frame.height() * scale);
    Bitmap picture(frame.width(), frame.height());
    picture.image() = frame.convertToFormat(picture.image().format());
    DC source(picture);
    dc.stretch_blt(area.left + (area.width() - w) / 2, area.top + (area.height() - h) / 2, w, h, source, 0, 0,
                   frame.width(), frame.height());
}
void View::on_mouse(const MouseEvent& e) { (void)e; }
void View::on_size(int width, int height)
{
    (void)width;
    (void)height;
}
void View::on_activate(bool active) { (void)active; }
bool View::can_close() { return true; }

void View::ensure_backing()
{
    // At least one pixel each way: a QImage of no size is null and cannot be painted on. A new
    // image starts white with dirty_ set, so the next paint runs on_draw even if nobody called
    // invalidate.
    const QSize want(std::max(width(), 1), std::max(height(), 1));
    if (backing_.size() == want) return;
    backing_ = QImage(want, QImage::Format_RGB32);
    backing_.fill(Qt::white);
    text_log::forget(&backing_);
    dirty_ = true;
}

void View::invalidate()
{
    dirty_ = true;
    update();
    // The surface shows the view's picture: it is drawn again as well.
    if (surface_shown()) surface_->update();
}

std::unique_ptr<DC> View::get_dc()
{
    // Drawing here goes straight into the backing image. On release only update() is called and
    // dirty_ is left alone, so the next paint copies the image as it stands; setting dirty_ would
    // wipe it white and run on_draw over it. If the size has changed since the last paint,
    // ensure_backing has set dirty_ and that full redraw does take place.
    ensure_backing();
    auto dc = std::make_unique<DC>(&backing_);
    dc->on_release([this] { update(); });
    return dc;
}

bool View::minimised() const
{
    // A view inside a minimised sub window or frame is not minimised itself, so its parents are
    // asked up to the top.
    for (const QWidget* w = this; w; w = w->parentWidget())
        if (w->isMinimized()) return true;
    return false;
}

void View::set_title(std::string_view cp932)
{
    title_ = std::string(cp932);
    setWindowTitle(to_q(cp932));
}

void View::set_surface(GlView* gl)
{
    if (surface_ == gl) return;
    // Deleting the old surface emits `destroyed`, whose handler sets surface_ to null, so the new
    // pointer has to be stored after the delete. The view takes ownership of `gl` through
    // setParent, which also hides a widget; hence the show() below. Mouse events pass through the
    // surface to the view under it.
    delete surface_;
    surface_ = gl;
    if (!gl) return;
    gl->setParent(this);
    gl->setAttribute(Qt::WA_TransparentForMouseEvents);
    gl->setGeometry(rect());
    gl->show();
    // Keeps surface_ from dangling when the surface is destroyed from elsewhere.
    QObject::connect(gl, &QObject::destroyed, this, [this] { surface_ = nullptr; });
}

// isHidden tells whether the surface itself was hidden; isVisible would also be false while the
// view or its frame is not on screen yet.
bool View::surface_shown() const { return surface_ && !surface_->isHidden(); }

void View::paintEvent(QPaintEvent*)
{
    ensure_backing();
    if (dirty_) {
        // Cleared before on_draw, so that an invalidate made while drawing is kept for the next
        // paint. Exposing a covered part of the window leaves dirty_ false and costs only the copy
        // below.
        dirty_ = false;
        backing_.fill(Qt::white);
        text_log::forget(&backing_);
        DC dc(&backing_);
        on_draw(dc);
    }
    QPainter p(this);
    p.drawImage(0, 0, backing_);
}

void View::resizeEvent(QResizeEvent*)
{
    if (surface_) surface_->setGeometry(rect());
    // The surface and the backing image take the new size before on_size, so a handler that draws
    // through get_dc gets an image of the right size.
    ensure_backing();
    on_size(width(), height());
}

void View::forward_mouse(int kind, QMouseEvent* e)
{
    MouseEvent m;
    m.kind = static_cast<MouseEvent::Kind>(kind);
    const QPoint p = e->position().toPoint();
    m.x = p.x();
    m.y = p.y();
    m.keys = keys_of(e->modifiers(), e->buttons());
    on_mouse(m);
}

void View::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) forward_mouse(MouseEvent::left_down, e);
    if (e->button() == Qt::RightButton) forward_mouse(MouseEvent::right_down, e);
}

void View::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) forward_mouse(MouseEvent::left_up, e);
    if (e->button() == Qt::RightButton) forward_mouse(MouseEvent::right_up, e);
}

void View::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends this in place of the second press, so a double click reaches on_mouse as left_down,
    // left_up, left_double, left_up.
    if (e->button() == Qt::LeftButton) forward_mouse(MouseEvent::left_double, e);
}

void View::mouseMoveEvent(QMouseEvent* e) { forward_mouse(MouseEvent::move, e); }

void View::wheelEvent(QWheelEvent* e)
{
    MouseEvent m;
    m.kind = MouseEvent::wheel;
    m.x = e->position().toPoint().x();
    m.y = e->position().toPoint().y();
    m.keys = keys_of(e->modifiers(), e->buttons());
    // Vertical turn in Qt's units of an eighth of a degree; one notch of a common wheel is 120,
    // positive when turned away from the user.
    m.delta = e->angleDelta().y();
    on_mouse(m);
}

void View::closeEvent(QCloseEvent* e)
{
    if (can_close()) e->accept();
    else e->ignore();
}

// ================================================================ MainFrame

MainFrame::MainFrame(const FrameSpec& spec) : QMainWindow(nullptr), Window(this), spec_(spec)
{
    the_frames.push_back(this);
    install_font_substitutions();
    setWindowTitle(to_q(spec.title));
    if (const std::string bad = check_menu(spec.menu); !bad.empty())
        text::print_err("menu table: " + bad + "\n");

    if (spec.mdi) {
        mdi_ = new QMdiArea(this);
        mdi_->setViewMode(QMdiArea::SubWindowView);
        setCentralWidget(mdi_);
        QObject::connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sw) {
            if (View* old = active_view(); old && sw && sw->widget() != old) old->on_activate(false);
            if (sw)
                if (auto* v = dynamic_cast<View*>(sw->widget())) v->on_activate(true);
            child_changed();
        });
    }

    // Every command of the tables gets one action, shared by the menu
    // items, the toolbar button and the accelerators of its number.
    build_menu(spec.menu);
    // Commands of the child menu get their actions and captions now, before that menu is first
    // built. A toolbar button made below then finds the captioned action, and update_commands
    // keeps its state from the start.
    for (const MenuLine& l : spec.child_menu)
        if (l.kind == MenuKind::item) make_action(l.id, pick(l.japanese, l.english));

    if (!spec.toolbar.empty()) {
        toolbar_ = addToolBar(QStringLiteral(u"Toolbar"));
        toolbar_->setObjectName(QStringLiteral(u"toolbar"));
        toolbar_->setIconSize(QSize(22, 22));
        for (int id : spec.toolbar) {
            if (id == 0) {
                toolbar_->addSeparator();
                continue;
            }
            // A null caption leaves the text of an action the menu has already made; a command
            // found only on the toolbar takes its text from the prompt table.
            QAction* a = make_action(id, nullptr);
            if (a->icon().isNull()) {
                const Icon icon = icon_for(spec.icons, id);
                a->setIcon(icon == Icon::none ? glyph(id, a->toolTip()) : icon_of(icon));
            }
            toolbar_->addAction(a);
        }
    }

    for (const Accelerator& acc : spec.accelerators) {
        // Each accelerator has an action of its own, outside actions_, so one command can have
        // several keys. update_commands does not disable these; a key press goes to run_command,
        // which turns away grayed commands.
        auto* a = new QAction(this);
        a->setShortcut(QKeySequence(QString::fromLatin1(acc.keys)));
        a->setShortcutContext(Qt::WindowShortcut);
        const int id = acc.id;
        QObject::connect(a, &QAction::triggered, this, [this, id] { run_command(id); });
        addAction(a);
    }

    if (spec.status_bar) {
        auto* message = new QLabel;
        message->setMinimumWidth(200);
        statusBar()->addWidget(message, 1);
        // Pane 0 is the stretching message label and the panes of the spec follow from 1, which is
        // the numbering set_status_text and status_text use. Without a status bar panes_ stays
        // empty and both ignore every pane number.
        panes_.push_back(message);
        for (const std::string& p : spec.status_panes) {
            auto* l = new QLabel(to_q(p));
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            statusBar()->addPermanentWidget(l);
            panes_.push_back(l);
        }
    }

    build_standard();

    // Toolbar buttons follow their update handlers while the program idles.
    auto* idle = new QTimer(this);
    QObject::connect(idle, &QTimer::timeout, this, [this] { update_commands(); });
    idle->start(250);
    // Sets the states once now, so the frame does not show stale ones until the first tick.
    update_commands();
    resize(900, 640);
}

MainFrame::~MainFrame()
{
    std::erase(the_frames, this);
    // The child windows go after this object has stopped being a frame;
    // their last activation signals must not reach it.
    if (mdi_) QObject::disconnect(mdi_, nullptr, this, nullptr);
}

QAction* MainFrame::make_action(int id, const char* caption)
{
    // One action per number, made on first request and kept for the life of the frame; menu
    // rebuilds reuse it. The reference into actions_ is filled in place. A caption given later
    // replaces the text but keeps the tool tip from the prompt table.
    QAction*& a = actions_[id];
    if (!a) {
        a = new QAction(this);
        for (const CommandText& t : spec_.prompts) {
            if (t.id != id) continue;
            const PromptParts parts = split_prompt(pick(t.japanese, t.english) ? pick(t.japanese, t.english) : "");
            a->setStatusTip(to_q(parts.prompt));
            a->setToolTip(to_q(parts.tip.empty() ? parts.prompt : parts.tip));
            if (!caption) a->setText(to_q(parts.tip.empty() ? parts.prompt : parts.tip));
        }
        QObject::connect(a, &QAction::triggered, this, [this, id] { run_command(id); });
    }
    if (caption) {
        const QString tip = a->toolTip();
        a->setText(to_q(caption));
        // setText replaces a tool tip that was never set on its own.
        if (!tip.isEmpty()) a->setToolTip(tip);
    }
    return a;
}

void MainFrame::build_menu(std::span<const MenuLine> table)
{
    // The actions in actions_ survive a rebuild, as the frame owns them; only the menus and the
    // second items go. They go by deleteLater because a rebuild can start inside a menu's own
    // aboutToShow signal, through update_commands and child_changed, while Qt is still using that
    // menu.
    menuBar()->clear();
    for (QMenu* m : menus_) m->deleteLater();
    menus_.clear();
    for (auto& [id, a] : second_items_) a->deleteLater();
    second_items_.clear();
    std::map<int, std::string> placed;   // the caption each command took first
    // The popups open at this point of the table, innermost last: a popup line pushes, an end line
    // pops, and items join the top one. An item or separator outside any popup is skipped.
    std::vector<QMenu*> stack;
    for (const MenuLine& l : menu_for_language(table)) {
        const char* caption = pick(l.japanese, l.english);
        switch (l.kind) {
        case MenuKind::popup: {
            auto* m = new QMenu(to_q(caption ? caption : ""));
            menus_.push_back(m);
            if (stack.empty()) menuBar()->addMenu(m);
            else stack.back()->addMenu(m);
            if (l.grayed) m->setEnabled(false);
            QObject::connect(m, &QMenu::aboutToShow, this, [this] { update_commands(); });
            stack.push_back(m);
            break;
        }
        case MenuKind::end:
            if (!stack.empty()) stack.pop_back();
            break;
        case MenuKind::separator:
            if (!stack.empty()) stack.back()->addSeparator();
            break;
        case MenuKind::item: {
            if (stack.empty()) break;
            // A line grayed in the table stays off whatever its handler says: run_command refuses
            // it and command_state reports it disabled.
            if (l.grayed) grayed_.insert(l.id);
            const std::string text = caption ? caption : "";
            const auto first = placed.find(l.id);
            // A QAction has one text, so a command can share its action only while the captions
            // agree. If command 100 stands as "Open" in one popup and "Open again" in another, the
            // second gets its own action in second_items_, which runs the same number and has its
            // state copied by update_commands. A repeat with the same caption, or none, shares the
            // first.
            if (first == placed.end() || !caption || first->second == text) {
                placed.emplace(l.id, text);
                stack.back()->addAction(make_action(l.id, caption));
                break;
            }
            QAction* main = make_action(l.id, nullptr);
            auto* a = new QAction(to_q(caption), this);
            a->setStatusTip(main->statusTip());
            a->setToolTip(main->toolTip());
            const int id = l.id;
            QObject::connect(a, &QAction::triggered, this, [this, id] { run_command(id); });
            second_items_.emplace(id, a);
            stack.back()->addAction(a);
            break;
        }
        }
    }
}

void MainFrame::build_standard()
{
    // These maps stand last in chain(), behind the maps of the view, the frame and the
    // application.
    standard_.on(ID_VIEW_TOOLBAR, [this] {
        if (toolbar_) toolbar_->setVisible(!toolbar_->isVisible());
    });
    standard_.on_update(ID_VIEW_TOOLBAR, [this](CommandUI& ui) {
        ui.enabled = toolbar_ != nullptr;
        ui.check = toolbar_visible() ? 1 : 0;
    });
    standard_.on(ID_VIEW_STATUS_BAR, [this] {
        if (spec_.status_bar) statusBar()->setVisible(!statusBar()->isVisible());
    });
    standard_.on_update(ID_VIEW_STATUS_BAR, [this](CommandUI& ui) {
        ui.enabled = spec_.status_bar;
        ui.check = status_bar_visible() ? 1 : 0;
    });
    standard_.on(ID_APP_EXIT, [this] { close(); });
    if (mdi_) {
        standard_.on(ID_WINDOW_TILE_HORZ, [this] { tile(); });
        standard_.on(ID_WINDOW_CASCADE, [this] { cascade(); });
        standard_.on(ID_FILE_NEW, [this] {
            if (factory_) add_child(factory_());
        });
        standard_.on_update(ID_FILE_NEW, [this](CommandUI& ui) { ui.enabled = static_cast<bool>(factory_); });
    }
    auto print_cmd = [this](int id) {
        View* v = active_view();
        if (!v) return;
        // The view prints through its on_print, under its own title or, when that is empty, the
        // frame's title from the spec.
        PrintableView doc(*v);
        const std::string title = v->title().empty() ? spec_.title : v->title();
        if (id == ID_FILE_PRINT_PREVIEW) print_preview(doc, title);
        else print(doc, title);
    };
    standard_.on_range(ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, print_cmd);
    standard_.on(ID_FILE_PRINT_SETUP, [] { print_setup(); });
    for (int id = ID_FILE_PRINT; id <= ID_FILE_PRINT_PREVIEW; ++id)
        standard_.on_update(id, [this](CommandUI& ui) { ui.enabled = active_view() != nullptr; });
}

void MainFrame::set_title(std::string_view cp932) { setWindowTitle(to_q(cp932)); }
std::string MainFrame::title() const { return from_q(windowTitle()).value_or(std::string()); }

void MainFrame::set_view(View* view)
{
    sdi_view_ = view;
    setCentralWidget(view);
}

View* MainFrame::add_child(View* view, std::string_view title)
{
    if (!mdi_ || !view) return view;
    if (!title.empty()) view->set_title(title);
    else if (view->title().empty()) view->set_title(spec_.title);
    QMdiSubWindow* sw = mdi_->addSubWindow(view);
    // Closing the sub window destroys it together with the view it holds, so a pointer to the view
    // does not outlast that.
    sw->setAttribute(Qt::WA_DeleteOnClose);
    // A new window fits the client area and stays inside it, wherever the
    // cascade of the windows before it would put it. Before the frame is
    // shown the area has no size of its own yet.
    const QSize area = mdi_->isVisible() ? mdi_->viewport()->size() : QSize();
    // At least 420 x 300, but never larger than the client area: a view of 300 x 200 in an area of
    // 400 x 500 opens at 400 x 300.
    QSize size(std::max(view->width(), 420), std::max(view->height(), 300));
    if (!area.isEmpty()) size = size.boundedTo(area);
    sw->resize(size);
    sw->show();
    if (!area.isEmpty()) {
        const QRect g = sw->geometry();
        // Pulls the window back inside: with an area 800 wide and a window 420 wide, x = 500
        // becomes 380. The inner max keeps the upper limit from falling below 0, as std::clamp
        // needs its limits in order.
        sw->move(std::clamp(g.x(), 0, std::max(0, area.width() - g.width())),
                 std::clamp(g.y(), 0, std::max(0, area.height() - g.height())));
    }
    mdi_->setActiveSubWindow(sw);
    child_changed();
    return view;
}

View* MainFrame::active_view() const
{
    if (!mdi_) return sdi_view_;
    // currentSubWindow still names the child when another top-level window, such as a dialog, has
    // the focus, so commands keep finding their view.
    QMdiSubWindow* sw = mdi_->currentSubWindow();
    if (!sw) sw = mdi_->activeSubWindow();
    return sw ? dynamic_cast<View*>(sw->widget()) : nullptr;
}

std::vector<View*> MainFrame::views() const
{
    std::vector<View*> out;
    if (!mdi_) {
        if (sdi_view_) out.push_back(sdi_view_);
        return out;
    }
    for (QMdiSubWindow* sw : mdi_->subWindowList())
        if (auto* v = dynamic_cast<View*>(sw->widget())) out.push_back(v);
    return out;
}

void MainFrame::activate(View* view)
{
    if (!mdi_ || !view) return;
    for (QMdiSubWindow* sw : mdi_->subWindowList())
        if (sw->widget() == view) mdi_->setActiveSubWindow(sw);
}

void MainFrame::tile()
{
    if (mdi_) mdi_->tileSubWindows();
}

// The windows one title bar below and right of one another, the topmost
// last, each as large as the client area leaves room for: a window alone
// fills it. (Qt's own cascade sizes each window by its size hint, which
// left a lone window a hand's breadth wide.)
void MainFrame::cascade()
{
    if (!mdi_) return;
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sw : mdi_->subWindowList(QMdiArea::StackingOrder))
        if (sw->isVisible() && !sw->isMinimized()) windows.push_back(sw);
    if (windows.empty()) return;
    const QSize area = mdi_->viewport()->size();
    QMdiSubWindow* first = windows.front();
    const int step = first->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, first) +
                     first->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, first);
    const int n = static_cast<int>(windows.size());
    // Past half the area the windows start again at the top left.
    const int per_round = std::max(1, std::min(area.width(), area.height()) / 2 / std::max(step, 1));
    // With an area of 800 x 600 and a step of 30, a round holds 600 / 2 / 30 = 10 windows. Three
    // windows get 740 x 540 at offsets 0, 30 and 60, so the last ends exactly at the area's
    // corner; an eleventh would start at 0 again. The max calls above keep the division and the
    // later remainder from meeting a zero.
    const int shown = std::min(n, per_round);
    const QSize size(std::max(area.width() - (shown - 1) * step, first->minimumSizeHint().width()),
                     std::max(area.height() - (shown - 1) * step, first->minimumSizeHint().height()));
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sw = windows[std::size_t(i)];
        if (sw->isMaximized()) sw->showNormal();
        const int at = (i % per_round) * step;
        sw->setGeometry(at, at, size.width(), size.height());
        // Raising in the old stacking order leaves that order as it was, with the last window on
        // top and made active below.
        sw->raise();
    }
    mdi_->setActiveSubWindow(windows.back());
}

void MainFrame::child_changed()
{
    if (!mdi_ || spec_.child_menu.empty()) return;
    const bool any = !mdi_->subWindowList().isEmpty();
    // update_commands comes here on every timer tick, so the menu is rebuilt only when the frame
    // goes from no children to some or back. The flag is set before build_menu, so a nested call
    // finds nothing to do.
    if (any == child_menu_shown_) return;
    child_menu_shown_ = any;
    build_menu(any ? spec_.child_menu : spec_.menu);
}

CommandChain MainFrame::chain() const
{
    View* v = active_view();
    // The order of the maps matters: the most specific stands first and the frame's built-in
    // commands last. The first entry is null without an active view, the third without an
    // Application.
    return {v ? &v->commands() : nullptr, &commands_, application_commands(), &standard_};
}

bool MainFrame::run_command(int id)
{
    // Checked before routing, so that a grayed command does not run from a key or a toolbar button
    // either, even if a map handles it.
    if (grayed_.count(id)) return false;
    const bool ran = route_command(chain(), id);
    // The states follow at once instead of at the next tick. This also puts back the check mark,
    // which Qt flips by itself when a checkable action is triggered.
    update_commands();
    return ran;
}

CommandUI MainFrame::command_state(int id) const
{
    CommandUI ui = query_command(chain(), id);
    if (grayed_.count(id)) ui.enabled = false;
    return ui;
}

void MainFrame::update_commands()
{
    // A closed MDI child leaves the menu of the frame without children.
    child_changed();
    // Runs after child_changed, because a menu rebuild may add to actions_ and replaces
    // second_items_, which this loop walks.
    for (auto& [id, a] : actions_) {
        const CommandUI ui = command_state(id);
        a->setEnabled(ui.enabled);
        // An action becomes checkable the first time its command reports a check and stays so,
        // which lets a later 0 clear the mark. setCheckable comes first, as Qt ignores setChecked
        // on an action that is not checkable.
        if (ui.check || a->isCheckable()) {
            a->setCheckable(true);
            a->setChecked(ui.check != 0);
        }
        // An empty text means the handler has none to give and the caption stays. Second items
        // take the enabled and checked state but keep their own captions.
        if (!ui.text.empty()) a->setText(to_q(ui.text));
        const auto [from, to] = second_items_.equal_range(id);
        for (auto it = from; it != to; ++it) {
            it->second->setEnabled(ui.enabled);
            it->second->setCheckable(a->isCheckable());
            it->second->setChecked(a->isChecked());
        }
    }
}

QAction* MainFrame::action(int id) const
{
    // Looked up with find, since actions_[id] would add a null entry that update_commands would
    // then use.
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

std::vector<std::string> MainFrame::menu_titles() const
{
    std::vector<std::string> out;
    for (QAction* a : menuBar()->actions())
        if (a->menu()) out.push_back(from_q(a->menu()->title()).value_or(std::string()));
    return out;
}

void MainFrame::set_status_text(int pane, std::string_view cp932)
{
    if (pane >= 0 && pane < static_cast<int>(panes_.size())) panes_[static_cast<std::size_t>(pane)]->setText(to_q(cp932));
}

std::string MainFrame::status_text(int pane) const
{
    if (pane < 0 || pane >= static_cast<int>(panes_.size())) return {};
    return from_q(panes_[static_cast<std::size_t>(pane)]->text()).value_or(std::string());
}

bool MainFrame::toolbar_visible() const { return toolbar_ && !toolbar_->isHidden(); }
bool MainFrame::status_bar_visible() const { return spec_.status_bar && !statusBar()->isHidden(); }

void MainFrame::closeEvent(QCloseEvent* e)
{
    // Everyone who may refuse is asked before anything is torn down, so a refusal leaves the frame
    // and its modeless dialogs as they were. Only then are the dialogs destroyed and closed_ set,
    // which Application::run reads to avoid showing the frame again.
    if (can_close_ && !can_close_()) {
        e->ignore();
        return;
    }
    // Every child view may refuse, as its own close would.
    for (View* v : views()) {
        if (!v->can_close()) {
            e->ignore();
            return;
        }
    }
    // open_modeless returns a list of its own, so the loop does not walk modeless_ while dialogs
    // are being destroyed.
    for (Dialog* d : open_modeless()) d->destroy();
    modeless_.clear();
    closed_ = true;
    e->accept();
}

void MainFrame::close_box()
{
    // Takes down one modal window per pass, innermost first. With two dialogs open, the first pass
    // rejects the inner one, the second the outer one, and the third closes the frame.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
        // A dialog that refused to close is still the active modal one; the whole attempt ends
        // here and the frame stays open.
        if (QApplication::activeModalWidget() == modal && modal->isVisible()) return;
        // The dialog's own loop returns first; the next one, or the frame,
        // after it.
        QTimer::singleShot(0, this, [this] { close_box(); });
        return;
    }
    close();
}

void MainFrame::adopt_modeless(Dialog* d)
{
    if (!d) return;
    // Drops entries whose dialog is gone, and an earlier entry of this one, so each dialog stands
    // in the list once however often it is adopted. The QPointer turns null by itself when its
    // dialog is deleted.
    std::erase_if(modeless_, [d](const QPointer<Dialog>& p) { return p.isNull() || p.data() == d; });
    modeless_.emplace_back(d);
}

std::vector<Dialog*> MainFrame::open_modeless() const
{
    std::vector<Dialog*> out;
    for (const QPointer<Dialog>& p : modeless_)
        if (!p.isNull() && p->is_open()) out.push_back(p.data());
    return out;
}

// The newest frame that still exists; once it is destroyed, the one made before it takes its
// place.
MainFrame* main_frame() { return the_frames.empty() ? nullptr : the_frames.back(); }

// ================================================================ Application

namespace {

#ifdef VARDO_XCB
// While a modal dialog runs, Qt drops the window manager's request to close
// any other window of the program; the request for a frame goes to its
// close box instead.
class CloseBoxFilter : public QAbstractNativeEventFilter {
public:
    explicit CloseBoxFilter(xcb_atom_t delete_window) : delete_window_(delete_window) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // Without a modal window Qt handles the close request itself, and the event is left to it.
        if (type != "xcb_generic_event_t" || !QApplication::activeModalWidget()) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as a window manager's requests are:
        // 33 (XCB_CLIENT_MESSAGE) arrives as 161, and 161 & 0x7f is 33 again.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->format != 32 || client->data.data32[0] != delete_window_) return false;
        for (MainFrame* f : the_frames) {
            // internalWinId gives the window's id without creating a native window for a frame
            // that has none yet.
            if (!f->isVisible() || f->internalWinId() != client->window) continue;
            // Deferred, so that no dialog is closed from inside the event filter. With the frame
            // as context, the call is dropped if the frame is destroyed first. Returning true
            // keeps the event from Qt.
            QTimer::singleShot(0, f, [f] { f->close_box(); });
            return true;
        }
        return false;
    }

private:
    xcb_atom_t delete_window_;
};

void install_close_box_filter()
{
    // Static, because Qt holds only a plain pointer to an installed filter; it also keeps a second
    // Application from installing another.
    static std::unique_ptr<CloseBoxFilter> filter;
    if (filter || !qApp) return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;   // not on X: the platform delivers the close itself
    static constexpr char NAME[] = "WM_DELETE_WINDOW";
    // The length leaves out the closing zero: 16 characters. The 0 before it asks the server to
    // create the atom if it does not exist yet. The reply is allocated by xcb and has to be
    // released with free.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof NAME - 1, NAME), nullptr);
    if (!reply) return;
    filter = std::make_unique<CloseBoxFilter>(reply->atom);
    std::free(reply);
    qApp->installNativeEventFilter(filter.get());
}
#else
void install_close_box_filter() {}
#endif

}  // namespace

namespace {

// The program's windows belong to its desktop entry: their class (WM_CLASS)
// is the program's name, which the entry's StartupWMClass gives, the
// desktop file name is the entry's, and they carry its icon. The names are
// ASCII; the icon's path is the system's own, in UTF-8.
void take_program_identity()
{
    const ProgramIdentity& program = current_program();
    // A program without a name keeps Qt's defaults. Without an icon file the icon comes from the
    // desktop theme, looked up under the desktop name.
    if (!*program.name) return;
    QCoreApplication::setApplicationName(QString::fromLatin1(program.name));
    const QString desktop = QString::fromLatin1(desktop_name(program.name).c_str());
    QGuiApplication::setDesktopFileName(desktop);
    const std::string icon = program_icon_path(sys::executable_folder(), program.name);
    QApplication::setWindowIcon(icon.empty() ? QIcon::fromTheme(desktop) : QIcon(QString::fromUtf8(icon.c_str())));
}

}  // namespace

Application::Application(int& argc, char** argv, std::string_view title)
    : app_(QApplication::instance() ? nullptr : std::make_unique<QApplication>(argc, argv))
{
    // app_ is set up before this body, and the steps below need a QApplication. One that exists
    // already is used and left to its owner, as app_ is then null.
    the_application = this;
    take_program_identity();
    install_close_box_filter();
    set_app_title(title);
    if (language() == Language::japanese) {
        // Kept only when both loading and installing succeed; otherwise the translator is deleted
        // at the end of this block, qt_texts_ stays null and Qt's own texts remain in English.
        auto texts = std::make_unique<QTranslator>();
        if (texts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(texts.get()))
            qt_texts_ = std::move(texts);
    }
    install_font_substitutions();
    apply_dialog_font();
    if (screenshot::texts_requested()) text_log::start();
}

Application::~Application()
{
    if (qt_texts_) QCoreApplication::removeTranslator(qt_texts_.get());
    // A later Application may have taken the place already, and then its pointer stays.
    if (the_application == this) the_application = nullptr;
}

Application* Application::instance() { return the_application; }

int Application::run(MainFrame& frame, std::string_view program)
{
    // Closed by the user over a box of the start-up: showing it again
    // would bring back a window the user has closed.
    if (frame.closed()) return 0;
    frame.show();
    // A screenshot run draws its pictures and returns their result without entering the event
    // loop.
    if (screenshot::requested()) return screenshot::render_all(program, &frame);
    return QApplication::exec();
}

int track_popup_menu(std::span<const MenuLine> lines, QWidget* owner, Point at, const CommandChain& chain)
{
    PopupRequest request;
    request.owner = owner;
    request.at = at;
    // Copies the first popup of the table, in the current language, into a request for the asker.
    // No command runs here; the caller gets what the asker returns.
    for (const MenuLine& l : menu_for_language(first_popup(lines))) {
        PopupItem item;
        item.kind = l.kind;
        item.id = l.id;
        if (const char* c = pick(l.japanese, l.english)) item.caption = c;
        // Only items have a state to query; popups, ends and separators keep the defaults. A line
        // grayed in the table stays disabled even when its handler enables it.
        if (l.kind == MenuKind::item) {
            const CommandUI ui = query_command(chain, l.id);
            item.enabled = ui.enabled && !l.grayed;
            item.checked = ui.check != 0;
        }
        request.items.push_back(std::move(item));
    }
    return asker().popup(request);
}

const CommandMap* application_commands()
{
    return the_application ? &the_application->commands() : nullptr;
}

}  // namespace ui
