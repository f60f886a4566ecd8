/*
 * Runs a window that shows the structure picture, a section pane or plain white, chosen by
 * structure_ and section_; the two functions that switch the mode set both flags, so they are
 * never true together. Commands and mouse events change the shared program or the window's view
 * and then ask for a repaint, which reads the program again. The structure view is fitted only
 * when needed: clearing view_open_ makes structure_view() fit it anew on its next use. Drawing,
 * printing and picking all take their map from that one view.
 */
#include "shearmodel/app/ui/shearmodel_view.h"

#include <algorithm>

#include "appkit/ui/dc_canvas.h"
#include "appkit/ui/dialogs/about_dialog.h"
#include "appkit/ui/dialogs/option_dialog.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "builderkit/app/ui/builder_dialogs.h"
#include "builderkit/app/ui/builder_frame.h"
#include "builderkit/core/shear_case.h"
#include "shearmodel/app/logic/option_page.h"
#include "shearmodel/app/logic/shell_tables.h"
#include "shearmodel/app/logic/structure_picture.h"
#include "shearmodel/app/ui/build_link_dialog.h"
#include "shearmodel/app/ui/frame_sheet.h"
#include "shearmodel/app/ui/shear_dialogs.h"

namespace sm::app {

namespace {

const appkit::AboutText ABOUT_TEXT{"VARDO Shearmodel", "About Shearmodel", "質点系モデルの作成",
                                   "Building of the lumped-mass model"};

}  // namespace

ui::FrameSpec shearmodel_frame_spec()
{
    ui::FrameSpec spec;
    spec.title = APP_TITLE;
    spec.mdi = true;
    spec.menu = shearmodel_frame_menu();
    spec.child_menu = shearmodel_menu();
    spec.toolbar = shearmodel_toolbar();
    spec.icons = shearmodel_icons();
    spec.prompts = shearmodel_prompts();
    spec.accelerators = shearmodel_keys();
    spec.status_panes = {"                    "};   // the mouse's position
    return spec;
}

// The factory, the new-window command and the closing question hold the program by reference, so
// it must outlive the frame. All windows made here work on that one program, which is why closing
// asks about its unwritten edits and not about a window's.
ShearmodelView* open_shearmodel_windows(ui::MainFrame& frame, ShearProgram& program)
{
    frame.set_view_factory([&program] { return new ShearmodelView(program); });
    frame.commands().on(CMD_NEW_WINDOW, [&frame, &program] {
        frame.add_child(new ShearmodelView(program), NEW_WINDOW_TITLE);
    });
    ask_before_closing(frame, [&program] { return program.has_unwritten_edits(); });
    auto* view = new ShearmodelView(program);
    // The first window takes most of the frame's default client area.
    view->resize(860, 560);
    frame.add_child(view, NEW_WINDOW_TITLE);
    return view;
}

// The other windows are reached through the frame's list because they draw the same model. Only
// the flag is cleared here; the fitting waits for structure_view(). Views of another class are
// just repainted, and this window is handled separately so that it also works without a main
// frame.
void ShearmodelView::model_changed()
{
    // A new model: every window's view opens on it again.
    view_open_ = false;
    if (ui::MainFrame* f = ui::main_frame())
        for (ui::View* v : f->views()) {
            if (auto* w = dynamic_cast<ShearmodelView*>(v)) w->view_open_ = false;
            v->invalidate();
        }
    invalidate();
}

ShearmodelView::ShearmodelView(ShearProgram& program) : p_(program)
{
    set_title(NEW_WINDOW_TITLE);
    commands().on(CMD_LUMPED_MASS, [this] { lumped_mass(); });
    commands().on(ui::ID_APP_ABOUT, [] { appkit::show_about(ABOUT_TEXT); });
    commands().on(CMD_STATIC_LOAD, [this] { static_load(); });
    commands().on(ui::ID_FILE_SAVE, [this] { save(); });
    commands().on(CMD_STRUCTURE_WINDOW, [this] { structure_window(); });
    commands().on(CMD_MAGNIFICATION, [this] { magnification(); });
    commands().on(CMD_PROPERTIES_OF_WINDOW, [this] { properties_of_window(); });
    commands().on(CMD_STRESS_OF_SECTIONS, [this] { stress_of_sections(); });
    commands().on(CMD_BUILD_LP_LINK, [this] { build_lp_link(); });
    commands().on(CMD_CHANGE_WINDOW_COLOR, [this] { change_window_color(); });
    commands().on(CMD_COMMENTS_OF_GRAPH, [this] { comments_of_graph(); });
    // Answers 0 when the window shows no section or the pane does not take the step. Otherwise the
    // pane is drawn straight to the window instead of being invalidated, so the new step has been
    // painted by the time the sender gets its 1.
    on_message(WM_STEP_CHANGED, [this](std::uintptr_t, std::intptr_t step) {
        if (!section_ || !pane_.take_step(p_.section, step)) return std::intptr_t(0);
        const ui::Size size = client_size();
        auto dc = get_dc();
        appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) { pane_.draw(c, p_.section, size.cx, size.cy); });
        return std::intptr_t(1);
    });
}

SectionSources ShearmodelView::section_sources()
{
    return {p_.session, p_.model, p_.section, p_.fibreMemory, p_.magnifications, p_.eye, p_.target};
}

// structure_ is tested first, so a section appears only once that flag is off. A window in neither
// mode is filled white.
void ShearmodelView::on_draw(ui::DC& dc)
{
    const ui::Size size = client_size();
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        if (structure_) {
            draw_structure(c, p_.model, p_.input, picture(), window_background(background_));
            return;
        }
        if (section_) {
            pane_.draw(c, p_.section, size.cx, size.cy);
            return;
        }
        c.fill(0, 0, size.cx, size.cy, ui::rgb(255, 255, 255));
    });
}

void ShearmodelView::on_print(ui::DC& dc, ui::PrintInfo& info)
{
    const ui::Rect& r = info.draw_rect;
    OptionPage page;
    page.texts.case_title = std::string(text::rtrim(p_.input.caseTitle));
    page.texts.date = appkit::print_date();
    page.texts.comment = p_.print.comment;
    if (!structure_) {
        // Any other window prints the page alone, its drawing area empty.
        appkit::DcCanvas c(dc);
        page.texts.program_title = PRINT_TITLE;
        (void)appkit::DrawPageFurniture(c, r.left, r.top, r.right, r.bottom, page.texts, false);
        return;
    }
    page.files = option_files(p_.session);
    page.options = p_.window.options;
    // The map comes from the window's client area, not from the paper, so the page carries the
    // turn and zoom now on screen. The sheet's rectangle goes to PrintOptionPage separately.
    page.window = picture();
    page.arrowSize = p_.magnifications.arrow;
    appkit::DcCanvas c(dc);
    PrintFrame frame;
    PrintOptionPage(c, r.left, r.top, r.right, r.bottom, p_.model, page, p_.print, frame);
}

// The view's own commands stand first in the chain, followed by the application's if there are
// any. The same chain serves the menu and the routing of the chosen command; 0 means nothing was
// chosen.
void ShearmodelView::popup_at(int x, int y)
{
    ui::CommandChain chain{&commands()};
    if (const ui::CommandMap* app = ui::application_commands()) chain.push_back(app);
    const int id = ui::track_popup_menu(shearmodel_popup(), this, {x, y}, chain);
    if (id != 0) ui::route_command(chain, id);
}

void ShearmodelView::properties_of_window()
{
    if (!structure_) return;
    // The dialog edits its own copy of the settings, which goes back only on OK, so Cancel leaves
    // them untouched.
    const bool ok = OnPropertiesOfWindow(p_, [](appkit::OptionSettings& fields) {
        appkit::Cprop_win dialog;
        dialog.fields = fields;
        const int code = dialog.do_modal();
        if (code == ui::IDOK) fields = dialog.fields;
        return code;
    });
    // Only the origin is set again. view_open_ stays as it is, so an open view is not fitted anew.
    if (ok) set_graph_origin(structure_view(), p_.window.choices, p_.window.offsets);
    invalidate();
}

// Returns the member itself, so a drag changes the view in place. The client size counts only at
// the moment of fitting; a later resize reaches the picture through picture(). A view opened with
// 0 nodes sets view_empty_, and as soon as the model has nodes the next call fits it again
// although view_open_ is still true.
StructureView& ShearmodelView::structure_view()
{
    // A view opened on no nodes has nothing to fit: it opens again once
    // there are some.
    if (!view_open_ || (view_empty_ && p_.model.nNodes > 0)) {
        const ui::Size size = client_size();
        view_ = shear_view(p_.model, p_.eye, p_.target, p_.viewAngle, size.cx, size.cy);
        set_graph_origin(view_, p_.window.choices, p_.window.offsets);
        view_open_ = true;
        view_empty_ = p_.model.nNodes <= 0;
    }
    return view_;
}

// Built afresh on each call from the current client size. Since drawing and picking both use it, a
// click is tested against the map the picture was drawn with.
PictureMap ShearmodelView::picture()
{
    const ui::Size size = client_size();
    return window_map(structure_view(), size.cx, size.cy);
}

void ShearmodelView::on_mouse(const ui::MouseEvent& e)
{
    switch (e.kind) {
    case ui::MouseEvent::move:
        if (ui::MainFrame* f = ui::main_frame()) f->set_status_text(CURSOR_PANE, cursor_text(e.x, e.y));
        if (structure_ && drag_view_to(structure_view(), e.x, e.y)) invalidate();
        return;
    case ui::MouseEvent::left_down:
        if (structure_) begin_view_drag(structure_view(), e.keys, e.x, e.y);
        return;
    case ui::MouseEvent::left_up:
        // Takes view_ directly, because structure_view() might fit the view anew in the middle of
        // a drag. structure_ is not asked, so a drag still ends if the window has changed its mode
        // meanwhile.
        if (end_view_drag(view_)) invalidate();
        return;
    case ui::MouseEvent::right_down: break;
    default: return;
    }
    // Only a right click gets here. Without Ctrl or Shift it opens the menu in any mode; picking
    // needs the structure picture. Ctrl picks a node (mode 1) and Shift a member (mode 0); with
    // both held, Ctrl wins.
    if (!(e.keys & (ui::MK_CONTROL | ui::MK_SHIFT))) {
        popup_at(e.x, e.y);
        return;
    }
    if (!structure_) return;
    if (e.keys & ui::MK_CONTROL) pick_at(e.x, e.y, 1);
    else pick_at(e.x, e.y, 0);
}

// Clearing view_open_ makes every call start from the opening picture, so an earlier turn or zoom
// is dropped. The hint is kept in status_ for on_activate() to show again.
void ShearmodelView::structure_window()
{
    structure_ = true;
    view_open_ = false;
    section_ = false;
    set_title("   Option Window");   // caption type 0: a blank, then "  Option Window"
    status_ = STRUCTURE_WINDOW_STATUS;
    if (ui::MainFrame* f = ui::main_frame()) f->set_status_text(0, status_);
    invalidate();
}

// The windows share the frame's status bar, so the one becoming active puts its own text back.
// Losing activation changes nothing here.
void ShearmodelView::on_activate(bool active)
{
    ui::View::on_activate(active);
    if (!active) return;
    ui::MainFrame* f = ui::main_frame();
    if (structure_ || section_) {
        if (f) f->set_status_text(0, status_);
        return;
    }
    set_title(NEW_WINDOW_TITLE);
    if (f) f->set_status_text(0, NO_WINDOW_STATUS);
}

void ShearmodelView::stress_of_sections()
{
    const ui::Size size = client_size();
    std::string status;
    // The pane is given the shorter side of the client area: 860 by 560 gives 560. The window
    // changes its mode only if the choice succeeds, so otherwise the present picture stays.
    if (pane_.choose(section_sources(), std::min(size.cx, size.cy), status)) become_section_window(status);
}

// The way into a section window without the dialog. On false the mode, title and status remain as
// they were.
bool ShearmodelView::show_section(const appkit::SectionChoice& c, int count)
{
    const ui::Size size = client_size();
    std::string status;
    if (!pane_.show(c, count, section_sources(), std::min(size.cx, size.cy), status)) return false;
    become_section_window(status);
    return true;
}

void ShearmodelView::become_section_window(const std::string& status)
{
    // Has to be cleared along with setting section_, since on_draw() would otherwise go on drawing
    // the structure.
    structure_ = false;
    section_ = true;
    set_title(" ");   // caption types 32 and 33: a single blank
    status_ = status;
    if (ui::MainFrame* f = ui::main_frame()) f->set_status_text(0, status_);
    invalidate();
}

void ShearmodelView::comments_of_graph() { edit_comments(p_.print); }

void ShearmodelView::magnification()
{
    if (!edit_magnifications(p_.magnifications)) return;
    // The pane draws from p_.section, which has its own two scales; without this copy a section
    // already on display would keep the old ones.
    p_.section.arrowScale = p_.magnifications.sectionStress;
    p_.section.displacementScale = p_.magnifications.sectionStrain;
    invalidate();
}

std::vector<std::string> ShearmodelView::start(const std::string& handoff)
{
    std::vector<std::string> messages = p_.start(handoff);
    // The first window is the structure window, also over a case without a
    // model yet: its hint says where to go, not an empty " New Window".
    structure_window();
    return messages;
}

// The dialogs are passed as callbacks, so the logic decides which are shown and in what order.
// model_changed() runs whatever the result, so all windows are refitted and repainted even when
// the command ends early.
void ShearmodelView::lumped_mass()
{
    LumpedMassDialogs d;
    d.basic_data = [](BasicData& v) {
        BasicDataDialog dialog(v);
        return dialog.do_modal();
    };
    d.basic_information = [this](BasicInformation& v) {
        // The counts are read when the callback runs, not when it is bound.
        BasicInformationDialog dialog(v, p_.input.nStories, p_.input.nFrames);
        return dialog.do_modal();
    };
    d.sheet = [this](int f, const std::string& caption, FrameStoryData& frame_data) {
        FrameSheet sheet(f, caption, p_, frame_data);
        const int code = sheet.do_modal();
        // The sheet works on a copy, so its entries are fetched before it goes out of scope. This
        // happens for every exit code; the code is returned with them for the logic to judge.
        sheet.copy_back(frame_data);
        return code;
    };
    d.message = [](const std::string& m) { ui::message_box(m); };
    if (OnLumpedMass(p_, d)) structure_window();
    model_changed();
}

void ShearmodelView::build_lp_link()
{
    // Filled in only while empty, so a folder already held in link_ is kept for the next call.
    if (link_.m_baseFolder.empty()) link_.m_baseFolder = p_.session.folder;
    BuildLinkDialogs d;
    d.settings = [](BuildLinkValues& v) {
        CMkP01 dialog(v);
        return dialog.do_modal();
    };
    d.message = [](const std::string& m) { ui::message_box(m); };
    const sys::DateTime t = sys::now();
    std::tm now{};
    // std::tm counts years from 1900 and months from 0: the year 2000 becomes 100 and March
    // becomes 2.
    now.tm_year = t.year - 1900;
    now.tm_mon = t.month - 1;
    now.tm_mday = t.day;
    now.tm_hour = t.hour;
    now.tm_min = t.minute;
    now.tm_sec = t.second;
    if (OnBuildLpLink(p_, link_, d, now)) structure_window();
    model_changed();
}

// A null refusal means the model can take loads. The same direction is used for reading the loads
// and for storing them. The exit code is not needed, as the dialog's own button does the storing.
void ShearmodelView::static_load()
{
    if (const char* refusal = static_load_refusal(p_.model)) {
        ui::message_box(refusal);
        return;
    }
    // The dialog opens on the loads the model holds, so that a value set
    // again keeps the others.
    p_.staticLoads = static_loads_of(p_.model, p_.viewDirection);
    StaticLoadDialog dialog(p_.staticLoads, p_.model, p_.input, p_.viewDirection);
    dialog.do_modal();
}

// True only if the dialog ended with OK and the session took the name with result 0. A message may
// appear in either case.
bool ShearmodelView::ask_new_file_name(int kind)
{
    RenameNames names;
    names.old_name = names.new_name = std::string(text::rtrim(p_.session.name(kind)));
    RenameDialog dialog(names);
    if (dialog.do_modal() != ui::IDOK) return false;
    const NameResult r = store_new_file_name(p_.session, kind, names.new_name);
    if (r.message) ui::message_box(r.message);
    return r.result == 0;
}

void ShearmodelView::save()
{
    // One box for the whole Save: a line per file, in the order written.
    const SaveOutcome out =
        SAVE_SHEAR_MODEL(p_.session, p_.model, p_.input, [this](int kind) { return ask_new_file_name(kind); });
    p_.note_save(out);
    const std::string text = save_message(out);
    if (!text.empty()) ui::message_box(text);
}

void ShearmodelView::pick_at(int x, int y, int mode)
{
    const PictureMap map = picture();
    const int picked = pick(p_.model, map, x, y, mode);
    if (picked == 0) return;   // an empty model has nothing to pick
    {
        auto dc = get_dc();
        appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) {
            draw_structure(c, p_.model, p_.input, map, window_background(background_));
            draw_pick(c, p_.model, map, mode, picked);
        });
    }
    if (mode == 1) {
        ui::message_box(text::c_format(" Number of Node ：%d  ", picked));
        return;
    }
    MemberInformation info = member_information(p_.model, picked);
    MemberInformationDialog dialog(info);
    dialog.do_modal();
}

}  // namespace sm::app
