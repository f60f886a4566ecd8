// casehub/app/main.cpp
// Casehub: the case manager. A small single-document window whose menus
// reach the control-data editors, the file-set checks, the data-entry
// sequences and the start of every program of the suite on the open case.
// The decisions live in logic/, the view and the dialogs in ui/; this file
// builds the frame, opens the case of the hand-off file and runs.
#include <cstdlib>
#include <string>
#include <vector>

#include <QMenuBar>
#include <QToolBar>

#include "casehub/app/logic/recent_case.h"
#include "casehub/app/logic/shell_tables.h"
#include "casehub/app/ui/casehub_view.h"
#include "casehub/app/ui/screenshots.h"
#include "casehub/session.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "platform/ui/screenshot.h"

using namespace casehub;
using namespace casehub::app;

namespace {

const ui::ProgramIdentity PROGRAM{"Casehub",
    "The case manager of VARDO: it keeps the analysis cases, edits their\n"
    "control data, checks their file sets and starts the other programs of\n"
    "the suite on the open case.\n",
    ui::ProgramRole::manager};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    ui::Application app(argc, argv, "VARDO");
    const bool japanese = ui::language() == ui::Language::japanese;
    static const std::vector<ui::MenuLine> menu = casehub_menu(japanese);
    static std::vector<ui::Accelerator> keys;
    for (const Accelerator& a : accelerator_table()) keys.push_back({a.keys, a.id});
    ui::FrameSpec spec;
    spec.title = INITIAL_TITLE;
    spec.menu = menu;
    spec.toolbar = toolbar_commands(japanese);
    spec.icons = toolbar_icons();
    spec.prompts = tool_tips();
    spec.accelerators = keys;
    spec.status_bar = false;
    ui::MainFrame frame(spec);
    auto* view = new ui::View;
    frame.set_view(view);
    // A fixed strip below the menu bar: the toolbar with its small buttons
    // and a thin band of the view.
    if (auto* bar = frame.findChild<QToolBar*>()) {
        bar->setIconSize(QSize(16, 16));
        bar->setMovable(false);
    }
    frame.setFixedSize(CLIENT_WIDTH, frame.menuBar()->sizeHint().height() + CLIENT_HEIGHT);
    CasehubView hub(frame);
    hub.route(view->commands());
    // The case taken becomes the current folder and is kept for the next
    // run, whose open dialog starts there (not by the pictures' runs, which
    // leave the user's settings alone).
    const std::string last_case = ui::screenshot::requested() ? std::string() : last_case_file();
    hub.set_remembered_case(read_last_case(last_case));
    hub.set_case_taken([&last_case](const std::string& ctl) {
        enter_case_folder(ctl);
        write_last_case(last_case, ctl);
    });

    // A case named by the hand-off file is opened at start-up, so that a
    // desktop command can bring the case manager up on a case.
    // The desktop's opener made a copy of a case that cannot be written
    // where it lies: the first box says where the copy is. The programs
    // started from here do not inherit the note.
    const std::string copied_from = sys::env("VARDO_CASE_COPIED_FROM");
    unsetenv("VARDO_CASE_COPIED_FROM");
    const HandoffCase handed = handoff_case(casehub::Session::handoff_path(), japanese);
    if (!handed.message.empty() && !ui::screenshot::requested()) ui::message_box(handed.message);
    const std::string& ctl = handed.ctl_path;
    if (!ctl.empty() && hub.open_case(ctl, false) && !copied_from.empty() && !ui::screenshot::requested())
        ui::message_box(copied_case_text(text::from_utf8(copied_from).value_or(ctl), ctl, japanese));

    // Pictures: every editor in both forms and every file-set dialog.
    CasehubPictures pictures(frame, hub);
    const int code = app.run(frame, "Casehub");
    hub.release_held();
    return code;
}
