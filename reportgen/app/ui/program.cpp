// reportgen/app/ui/program.cpp
#include "reportgen/app/ui/program.h"

#include <cstdio>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include "appkit/ui/program_end.h"
#include "platform/ui/asker.h"

#include "platform/ui/commands.h"
#include "platform/ui/print.h"
#include "platform/ui/screenshot.h"
#include "reportgen/app/ui/frame_figures.h"

namespace rg::app {

namespace {

using ui::MenuKind;

const ui::MenuLine MENU_128[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "閉じる(&C)", "&Close"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示(&V)", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "&Status Bar"},
    {MenuKind::end},
};

const int TOOLBAR[] = {ID_REPORT_MENU, 0, ID_PRINT_FIGURE};
// Ctrl+P is the print command: the page shown or chosen last.
const ui::Accelerator KEYS[] = {{"Ctrl+P", ui::ID_FILE_PRINT}};
const ui::CommandIcon ICONS[] = {{ID_REPORT_MENU, ui::Icon::reporter}, {ID_PRINT_FIGURE, ui::Icon::print}};
const ui::CommandText PROMPTS[] = {
    {ID_REPORT_MENU, "印刷ダイアログを表示\n印刷ダイアログを表示", "Show the report menu\nReport menu"},
    {ID_PRINT_FIGURE, "応答最大加速度・速度・変位の図を印刷\n印刷", "Print the figure on the screen\nPrint"}};

// While the pictures of the windows are made nobody answers a message box:
// the start-up messages go to the standard error and take their first
// button.
class PictureAsker : public ui::WindowAsker {
public:
    int message(std::string_view text, std::string_view, unsigned flags) override
    {
        std::fprintf(stderr, "Reportgen: %.*s\n", int(text.size()), text.data());
        return ui::first_button(flags);
    }
};

// The start-up's boxes, before the frame exists, carry the program's
// title: the window manager's close request on one of them (its close box)
// ends the program, as it would the program's window. The boxes after it
// are not shown, and the frame does not come up.
class StartAsker : public QObject, public ui::WindowAsker {
public:
    int message(std::string_view text, std::string_view caption, unsigned flags) override
    {
        if (closed_) return ui::first_button(flags);
        qApp->installEventFilter(this);
        const int answer = ui::WindowAsker::message(text, caption, flags);
        qApp->removeEventFilter(this);
        return answer;
    }
    bool closed() const { return closed_; }

protected:
    // A close the window system sends is spontaneous; a box's own buttons
    // close it without one.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Close && e->spontaneous() && qobject_cast<QMessageBox*>(o)) closed_ = true;
        return false;
    }

private:
    bool closed_ = false;
};

}  // namespace

ReportgenProgram::ReportgenProgram()
{
    if (ui::screenshot::requested()) {
        PictureAsker quiet;
        ui::Asker* before = ui::set_asker(&quiet);
        load_report_case(case_);
        ui::set_asker(before);
    } else if (dynamic_cast<ui::WindowAsker*>(&ui::asker())) {
        StartAsker start;
        ui::Asker* before = ui::set_asker(&start);
        load_report_case(case_);
        ui::set_asker(before);
        closed_at_start_ = start.closed();
    } else {
        load_report_case(case_);
    }
    // A report printed to a PDF file lands in the case's folder.
    ui::set_print_folder(case_.session.folder);
    ui::FrameSpec spec;
    spec.title = "VARDO Ver.4.10 - Reporter";
    spec.menu = MENU_128;
    spec.toolbar = TOOLBAR;
    spec.icons = ICONS;
    spec.prompts = PROMPTS;
    spec.accelerators = KEYS;
    spec.status_panes = {"KANA", "CAP", "NUM", "SCRL"};
    frame_ = std::make_unique<ui::MainFrame>(spec);
    view_ = new ReportgenView(case_);
    frame_->set_view(view_);
    frame_->resize(800, 600);
    view_->commands().on(ID_REPORT_MENU, [this] { view_->open_menu(); });
    view_->commands().on(ID_PRINT_FIGURE, [this] { view_->print_figure(); });
    view_->commands().on(ui::ID_FILE_PRINT, [this] { view_->print_page(); });
    // The menu's "終了" ends the program: the frame closes after the menu.
    view_->on_end([this] { QTimer::singleShot(0, frame_.get(), [this] { frame_->close(); }); });
    // The pictures of the windows open the menu themselves.
    if (ui::screenshot::requested()) view_->skip_first_menu();
}

ReportgenProgram::~ReportgenProgram() = default;

bool ReportgenProgram::finish()
{
    return close_report_case(case_);
}

bool ReportgenProgram::release_start()
{
    // The session stays loaded after finish() has written the case back.
    if (!case_.session.loaded) return true;
    return appkit::release_case_start(case_.session.control_path, "Reportgen");
}

}  // namespace rg::app
