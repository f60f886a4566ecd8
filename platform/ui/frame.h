// platform/ui/frame.h, namespace ui
// The application, its main frame (one view, or many views in MDI child
// windows) and the views. The frame builds its menus, toolbar, accelerators
// and status bar from the program's command tables and routes every command
// by number: the active view first, then the frame, then the application,
// then the layer's standard commands (toolbar and status-bar toggles, exit,
// tile and cascade, print and print preview of the active view).
//
// A view draws in on_draw through a DC; the layer keeps a backing image per
// view, so that drawing outside a paint (markers, XOR rubber bands, drawings
// straight onto the window) goes onto that image through get_dc() and shows
// at the next paint.
#pragma once

#include <functional>
#include <memory>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include "platform/ui/commands.h"
#include "platform/ui/dc.h"
#include "platform/ui/window.h"

class QAction;
class QApplication;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QTranslator;

namespace ui {

class Dialog;
class GlView;
struct PrintInfo;

// Mouse input of a view. `keys` holds the key and button flags below.
enum MouseKeys : unsigned { MK_LBUTTON = 1, MK_RBUTTON = 2, MK_SHIFT = 4, MK_CONTROL = 8, MK_MBUTTON = 16 };
struct MouseEvent {
    enum Kind { left_down, left_up, left_double, right_down, right_up, move, wheel } kind = move;
    int x = 0, y = 0;
    unsigned keys = 0;
    int delta = 0;   // wheel: 120 per notch, away from the user positive
};

class View : public QWidget, public Window {
public:
    explicit View(QWidget* parent = nullptr);
    ~View() override;

    CommandMap& commands() { return commands_; }
    const CommandMap& commands() const { return commands_; }

    // Paints the whole client area; the default leaves it white.
    virtual void on_draw(DC& dc);
    // Draws one printed page; the default draws on_draw onto the page, or
    // while the surface is shown its frame for paper, as large as the page
    // takes it without stretching, centred.
    virtual void on_print(DC& dc, PrintInfo& info);
    virtual void on_mouse(const MouseEvent& e);
    virtual void on_size(int width, int height);
    virtual void on_activate(bool active);
    // Asked before the view's window closes; false keeps it open.
    virtual bool can_close();

    // on_draw runs again at the next paint, and a shown surface paints again.
    void invalidate();
    // A context on the backing image; the window repaints from it when the
    // context goes. One context per view at a time.
    std::unique_ptr<DC> get_dc();
    const QImage& backing() const { return backing_; }
    Size client_size() const { return {width(), height()}; }

    // True while the view's window is minimised (its redraws can wait).
    bool minimised() const;

    void set_title(std::string_view cp932);
    std::string title() const { return title_; }

    // An OpenGL picture over the whole client area at every size (the view
    // takes it; nullptr removes the one there is). The mouse goes through
    // it to the view; hiding it shows what on_draw paints.
    void set_surface(GlView* gl);
    GlView* surface() const { return surface_; }
    bool surface_shown() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ensure_backing();
    void forward_mouse(int kind, QMouseEvent* e);

    CommandMap commands_;
    QImage backing_;
    bool dirty_ = true;
    std::string title_;
    GlView* surface_ = nullptr;
};

// What a frame is built from. Texts are CP932; spans must outlive the frame
// (the programs' tables are static).
struct FrameSpec {
    bool mdi = false;
    std::string title;
    // The menu; for an MDI frame the one shown while no child window is open.
    std::span<const MenuLine> menu;
    // MDI: the menu while a child window is open (empty: `menu`).
    std::span<const MenuLine> child_menu;
    // Status-bar prompts and tool tips by command ("prompt\ntool tip").
    std::span<const CommandText> prompts;
    std::span<const int> toolbar;
    // The pictures of the toolbar's buttons; the standard commands have
    // theirs from the layer.
    std::span<const CommandIcon> icons;
    std::span<const Accelerator> accelerators;
    bool status_bar = true;
    // Panes after the message pane (indicators such as "CAP", "NUM", "SCRL").
    std::vector<std::string> status_panes;
};

class MainFrame : public QMainWindow, public Window {
public:
    explicit MainFrame(const FrameSpec& spec);
    ~MainFrame() override;

    CommandMap& commands() { return commands_; }

    // The main window's title (CP932).
    void set_title(std::string_view cp932);
    std::string title() const;

    // SDI: the one view (the frame takes it).
    void set_view(View* view);
    // MDI: a new child window holding `view` (the frame takes it).
    View* add_child(View* view, std::string_view title = {});
    // The view that commands go to first: the SDI view, or the MDI child
    // window that is current.
    View* active_view() const;
    std::vector<View*> views() const;
    void activate(View* view);
    void tile();
    void cascade();
    // MDI: what the standard new-window command makes.
    void set_view_factory(std::function<View*()> f) { factory_ = std::move(f); }

    // Routes command `id`; true when a handler ran.
    bool run_command(int id);
    // The state of command `id` along the chain.
    CommandUI command_state(int id) const;
    // Applies the update handlers to every menu item and toolbar button.
    void update_commands();
    CommandChain chain() const;
    QAction* action(int id) const;
    // The captions of the current menu bar: top-level popups in order.
    std::vector<std::string> menu_titles() const;

    void set_status_text(int pane, std::string_view cp932);
    std::string status_text(int pane) const;
    bool toolbar_visible() const;
    bool status_bar_visible() const;

    // Asked before the frame closes; false keeps it open.
    void on_close(std::function<bool()> f) { can_close_ = std::move(f); }

    // The close box of the frame's title bar: the program ends as its Exit
    // does. A modal dialog that runs over the frame (a message box, a
    // program's menu dialog) would otherwise leave the close box dead: each
    // one is cancelled first, as its Cancel would, innermost first, each
    // loop left to unwind; then the frame closes, asking first (on_close)
    // where the program has work to keep. A dialog that will not close
    // keeps the frame open.
    void close_box();

    // The modeless dialogs of the frame (Dialog::create gives them to the
    // frame they are made over, or to main_frame()): when the frame closes
    // it closes every one still open, so that no window of the program
    // outlives its frame and keeps the process running, a panel that
    // ignores its own close box included.
    void adopt_modeless(Dialog* d);
    std::vector<Dialog*> open_modeless() const;

    // True once the frame's close went through (close box, Exit): the
    // program is ending, and a frame closed while its start-up still shows
    // its boxes is not shown again (Application::run returns at once).
    bool closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QAction* make_action(int id, const char* caption);
    void build_menu(std::span<const MenuLine> lines);
    void build_standard();
    void child_changed();

    FrameSpec spec_;
    CommandMap commands_;
    CommandMap standard_;
    std::map<int, QAction*> actions_;
    // A command a menu offers twice under two captions (a print preview
    // named once as such and once as the graph output): the second item is
    // an action of its own with its caption, run and updated as the first.
    std::multimap<int, QAction*> second_items_;
    std::set<int> grayed_;
    std::vector<QMenu*> menus_;
    QToolBar* toolbar_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    View* sdi_view_ = nullptr;
    std::vector<QLabel*> panes_;
    std::function<View*()> factory_;
    std::function<bool()> can_close_;
    bool child_menu_shown_ = false;
    bool closed_ = false;
    std::vector<QPointer<Dialog>> modeless_;
};

// The program's main frame: the latest frame made that still exists;
// nullptr before there is one.
MainFrame* main_frame();

// The application: one per process, before any window.
class Application {
public:
    // `title` (CP932) becomes the caption of message boxes that name none.
    // Under a Japanese user interface Qt's own texts (its file, print and
    // colour dialogs, the standard buttons) speak Japanese too, from Qt's
    // translations (qtbase_ja of Debian's qt6-translations-l10n); where
    // they are not installed those texts stay English.
    Application(int& argc, char** argv, std::string_view title);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();
    CommandMap& commands() { return commands_; }

    // Shows the frame and runs the event loop; the exit code (0 at once for
    // a frame closed before, while the start-up's boxes ran). With
    // VARDO_SCREENSHOTS set it renders the program's windows instead (see
    // screenshot.h) and returns.
    int run(MainFrame& frame, std::string_view program);

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QTranslator> qt_texts_;
    CommandMap commands_;
};

// The popup menu of a window (a right click): the contents of the first
// popup of `lines`, in the current language, each item enabled and checked
// as the update handlers along `chain` say, shown through the asker at `at`
// in `owner`'s coordinates. The command chosen (to be routed by the
// caller), 0 when none.
int track_popup_menu(std::span<const MenuLine> lines, QWidget* owner, Point at, const CommandChain& chain);

// The application's command map, or nullptr before there is one.
const CommandMap* application_commands();

// Font names of the programs made known to Qt's font lookup (once), so that
// widgets given a program's face name find the installed family.
void install_font_substitutions();
// The application's font becomes the dialog face of the language
// (dialog_face, dc.h) at the platform's size; the Application does it.
void apply_dialog_font();

}  // namespace ui
