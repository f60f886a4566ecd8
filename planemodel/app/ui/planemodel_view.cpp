/*
 * Runs the editor's windows: a view shows either the projected structure or, once a section is
 * chosen, the stress pane, and section_ decides which in drawing, printing and mouse handling.
 * Menu commands and picks lead to modal dialogs that edit the one program record the views share,
 * so model_changed() redraws them all. The structure picture comes from structure_view(), opened
 * when first needed, by way of picture(), and drawing, picking and highlighting use that same
 * projection.
 */
#include "planemodel/app/ui/planemodel_view.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "appkit/ui/dc_canvas.h"
#include "appkit/ui/dialogs/about_dialog.h"
#include "appkit/ui/dialogs/option_dialog.h"
#include "planemodel/app/logic/plane_editing.h"
#include "planemodel/app/logic/plane_print.h"
#include "planemodel/app/ui/plane_dialogs.h"
#include "planemodel/core/plane_save.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/app/ui/builder_dialogs.h"
#include "builderkit/app/ui/builder_frame.h"
#include "builderkit/core/shear_case.h"

namespace pm::app {

namespace {

const appkit::AboutText ABOUT_TEXT{"VARDO Planemodel", "About Planemodel", "平面骨組モデルの編集",
                                   "Editing of the plane-frame model"};

}  // namespace

std::string pick_hint()
{
    return ui::pick(" Shift＋右ボタン：部材情報　 Ctrl＋右ボタン：節点情報",
                    " Shift + right button: member information    Ctrl + right button: node information");
}

ui::FrameSpec planemodel_frame_spec()
{
    ui::FrameSpec spec;
    spec.title = APP_TITLE;
    spec.mdi = true;
    spec.menu = planemodel_frame_menu();
    spec.child_menu = planemodel_menu();
    spec.toolbar = planemodel_toolbar();
    spec.accelerators = planemodel_keys();
    spec.icons = planemodel_icons();
    spec.prompts = planemodel_prompts();
    spec.status_panes = {"                    "};   // the mouse's position
    return spec;
}

PlanemodelView* open_planemodel_windows(ui::MainFrame& frame, PlaneProgram& program)
{
    // The lambdas here and the views they make hold a reference to program, so it has to outlive
    // the frame and its windows.
    frame.set_view_factory([&program] { return new PlanemodelView(program); });
    frame.commands().on(CMD_NEW_WINDOW, [&frame, &program] { frame.add_child(new PlanemodelView(program)); });
    sm::app::ask_before_closing(frame, [&program] { return program.has_unwritten_edits(); });
    auto* view = new PlanemodelView(program);
    // The first window takes most of the frame's default client area.
    view->resize(860, 560);
    frame.add_child(view);
    return view;
}

// The views share one model, so an edit in one window makes the others stale too. This view is
// left out of the loop and invalidated at the end, which also covers running without a main frame.
void PlanemodelView::model_changed()
{
    if (ui::MainFrame* f = ui::main_frame())
        for (ui::View* v : f->views())
            if (v != this) v->invalidate();
    invalidate();
}

PlanemodelView::PlanemodelView(PlaneProgram& program) : p_(program)
{
    commands().on(ui::ID_FILE_SAVE, [this] { save(); });
    commands().on(ui::ID_APP_ABOUT, [] { appkit::show_about(ABOUT_TEXT); });
    commands().on(CMD_STRUCTURE_WINDOW, [this] { structure_window(); });
    commands().on(CMD_STRESS_OF_SECTIONS, [this] { stress_of_sections(); });
    // Draws at once instead of invalidating, so a step is on the screen before the message
    // returns. The answer is 0 when this window shows no section or the pane does not take the
    // step, 1 when it was drawn.
    on_message(sm::app::WM_STEP_CHANGED, [this](std::uintptr_t, std::intptr_t step) {
        if (!section_ || !pane_.take_step(p_.section, step)) return std::intptr_t(0);
        const ui::Size size = client_size();
        auto dc = get_dc();
        appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) { pane_.draw(c, p_.section, size.cx, size.cy); });
        return std::intptr_t(1);
    });
    commands().on(CMD_PROPERTIES_OF_WINDOW, [this] { properties_of_window(); });
    // Redraws whatever the dialog's result: members are added while it is open, so closing it with
    // cancel does not mean nothing changed.
    commands().on(CMD_MEMBER_ADDITION, [this] {
        MemberDialog dialog(p_.model, 0);
        dialog.do_modal();
        model_changed();
    });
    commands().on(CMD_MEMBER_SEARCH, [this] { member_search(); });
    commands().on(CMD_STATIC_LOAD_SETTING, [this] { static_load_setting(); });
    commands().on(CMD_INFORMATION_DATA, [this] { information_data(); });
    commands().on(CMD_NODE_ADDITION, [this] {
        NodeDialog dialog(p_.model, 0);
        dialog.do_modal();
        model_changed();
    });
    commands().on(CMD_MAGNIFICATION, [this] {
        if (!sm::app::edit_magnifications(p_.magnifications)) return;
        // The pane is drawn from p_.section, which holds its own copies of these two factors; the
        // load arrows read p_.magnifications directly.
        p_.section.arrowScale = p_.magnifications.sectionStress;
        p_.section.displacementScale = p_.magnifications.sectionStrain;
        model_changed();
    });
    commands().on(CMD_CHANGE_WINDOW_COLOR, [this] {
        background_ = 1 - background_;
        model_changed();
    });
    commands().on(CMD_COMMENTS_OF_GRAPH, [this] { sm::app::edit_comments(p_.print); });
    set_title("   Option Window");   // caption type 0: a blank, then "  Option Window"
}

void PlanemodelView::on_draw(ui::DC& dc)
{
    const ui::Size size = client_size();
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        if (section_) {
            pane_.draw(c, p_.section, size.cx, size.cy);
            return;
        }
        const Projected p = picture();
        draw_plane(c, p_.model, p, sm::app::window_background(background_));
        const int k = p_.window.options.static_load;
        if (k >= 1 && k <= 3) {
            c.pen(ui::rgb(255, 0, 0), 1);
            draw_load_arrows(c, p_.model, p, k, p_.magnifications.arrow);
        }
    });
}

void PlanemodelView::on_print(ui::DC& dc, ui::PrintInfo& info)
{
    const ui::Rect& r = info.draw_rect;
    PlanePage page;
    page.texts.case_title = std::string(text::rtrim(p_.model.info.caseTitle));
    page.texts.date = appkit::print_date();
    page.texts.comment = p_.print.comment;
    if (section_) {
        // A section window prints the page alone, its drawing area empty.
        appkit::DcCanvas c(dc);
        page.texts.program_title = sm::app::PRINT_TITLE;
        (void)appkit::DrawPageFurniture(c, r.left, r.top, r.right, r.bottom, page.texts, false);
        return;
    }
    page.files = sm::app::option_files(p_.session);
    page.options = p_.window.options;
    page.arrowSize = p_.magnifications.arrow;
    // The paper takes the map of the window as it now stands, with its dragging and origin, so the
    // print shows the view on the screen.
    page.window = picture().map;
    appkit::DcCanvas c(dc);
    Projected paper;
    PrintPlanePage(c, r.left, r.top, r.right, r.bottom, p_.model, page, p_.print, paper);
}

// Opens the view on first use and hands out the member itself, so the drag functions change it in
// place. The window size given here counts only at opening; a later resize comes in through
// window_map() in picture().
sm::app::StructureView& PlanemodelView::structure_view()
{
    // A view opened on no nodes has nothing to fit: it opens again once
    // there are some.
    if (!view_open_ || (view_empty_ && !live_points(p_.model).empty())) {
        const ui::Size size = client_size();
        view_ = plane_view(p_.model, p_.eye, p_.target, p_.viewAngle, size.cx, size.cy);
        sm::app::set_graph_origin(view_, p_.window.choices, p_.window.offsets);
        view_open_ = true;
        view_empty_ = live_points(p_.model).empty();
    }
    return view_;
}

// Worked out afresh at each call, from the current model and client size, so a pick matches the
// picture on the screen.
Projected PlanemodelView::picture()
{
    const ui::Size size = client_size();
    return project(p_.model, sm::app::window_map(structure_view(), size.cx, size.cy));
}

void PlanemodelView::on_mouse(const ui::MouseEvent& e)
{
    switch (e.kind) {
    case ui::MouseEvent::move:
        if (ui::MainFrame* f = ui::main_frame()) f->set_status_text(sm::app::CURSOR_PANE, sm::app::cursor_text(e.x, e.y));
        if (!section_ && sm::app::drag_view_to(structure_view(), e.x, e.y)) invalidate();
        return;
    case ui::MouseEvent::left_down:
        if (!section_) sm::app::begin_view_drag(structure_view(), e.keys, e.x, e.y);
        return;
    case ui::MouseEvent::left_up:
        if (sm::app::end_view_drag(view_)) invalidate();
        return;
    case ui::MouseEvent::right_down: break;
    default: return;
    }
    if (section_ && (e.keys & (ui::MK_CONTROL | ui::MK_SHIFT))) return;   // picks belong to the structure picture
    // Only the right button gets this far. With both keys down Ctrl wins: mode 1 picks a node,
    // mode 0 a member.
    if (e.keys & ui::MK_CONTROL) pick_at(e.x, e.y, 1);
    else if (e.keys & ui::MK_SHIFT) pick_at(e.x, e.y, 0);
    else popup_at(e.x, e.y);
}

void PlanemodelView::popup_at(int x, int y)
{
    ui::CommandChain chain{&commands()};
    if (const ui::CommandMap* app = ui::application_commands()) chain.push_back(app);
    const int id = ui::track_popup_menu(planemodel_popup(), this, {x, y}, chain);
    if (id != 0) ui::route_command(chain, id);
}

void PlanemodelView::properties_of_window()
{
    if (section_) return;
    const sm::BuilderModel& m = p_.model.m;
    const int n = std::min<int>(m.nNodes, static_cast<int>(m.nodeXyzFile.size()));
    // Hands the coordinates over without copying, as 3 by n floats from the first row on, which
    // relies on the rows lying back to back. With no nodes the pointer is null and the count 0, as
    // front() may not be called on an empty list.
    const Mat1<const float> xyz(n > 0 ? m.nodeXyzFile.front().data() : nullptr, 3,
                                static_cast<std::size_t>(std::max(n, 0)));
    const bool ok =
        appkit::run_option_properties(p_.window, p_.magnifications.arrow, n, xyz, [](appkit::OptionSettings& fields) {
            appkit::Cprop_win dialog;
            dialog.fields = fields;
            const int code = dialog.do_modal();
            if (code == ui::IDOK) fields = dialog.fields;
            return code;
        });
    // The open view took its origin when it was opened, so a new one has to be set on it here.
    if (ok) sm::app::set_graph_origin(structure_view(), p_.window.choices, p_.window.offsets);
    model_changed();
}

void PlanemodelView::stress_of_sections()
{
    const ui::Size size = client_size();
    std::string status;
    const sm::app::SectionSources sources{p_.session,      p_.model.m, p_.section, p_.fibreMemory,
                                          p_.magnifications, p_.eye,   p_.target};
    if (!pane_.choose(sources, std::min(size.cx, size.cy), status)) return;
    section_ = true;
    set_title(" ");   // caption types 32 and 33: a single blank
    // Kept in the view because the frame has one status line for all windows; on_activate() puts
    // this text back when the window comes to the front again.
    status_ = status;
    if (ui::MainFrame* f = ui::main_frame()) f->set_status_text(0, status_);
    model_changed();
}

void PlanemodelView::structure_window()
{
    section_ = false;
    // Makes structure_view() open the view anew, from the eye and target in p_, so earlier
    // dragging is dropped.
    view_open_ = false;
    set_title("   Option Window");
    status_ = pick_hint();
    if (ui::MainFrame* f = ui::main_frame()) f->set_status_text(0, status_);
    model_changed();
}

void PlanemodelView::on_activate(bool active)
{
    ui::View::on_activate(active);
    if (!active) return;
    if (ui::MainFrame* f = ui::main_frame()) f->set_status_text(0, section_ ? status_ : pick_hint());
}

// Paints straight onto the window, outside on_draw(), so the highlight lasts until the next
// redraw; the callers run their dialog over it and then call model_changed() to wipe it.
void PlanemodelView::show_highlighted(const Projected& p, int picked, bool node_wanted)
{
    auto dc = get_dc();
    appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) {
        c.fill(0, 0, p.map.width, p.map.height, sm::app::window_background(background_));
        draw_highlighted(c, p_.model, p, picked, node_wanted);
    });
}

void PlanemodelView::pick_at(int x, int y, int mode)
{
    const Projected p = picture();
    const int picked = pick(p_.model, p, x, y, mode);
    if (picked == 0) return;   // an empty model has nothing to pick
    show_highlighted(p, picked, mode == 1);
    if (mode == 1) {
        NodeDialog dialog(p_.model, picked);
        dialog.do_modal();
    } else {
        MemberDialog dialog(p_.model, picked);
        dialog.do_modal();
    }
    model_changed();
}

void PlanemodelView::member_search()
{
    MemberSearch criteria;
    MemberSearchDialog dialog(criteria);   // shows the last criteria again at each run
    while (dialog.do_modal() == ui::IDOK) {
        const std::vector<int> found = SEARCH_MEMBERS_BY_CODE_PF(p_.model, criteria);
        bool walk = true;
        // Only a list longer than SEARCH_ASK_ABOVE asks first. Answering no skips the walk and
        // returns to the criteria, without the nothing-found message, as the list is not empty.
        if (static_cast<int>(found.size()) > SEARCH_ASK_ABOVE)
            walk = AskYesNo(text::c_format(ASK_SEARCH_WALK, static_cast<int>(found.size()))) == ui::IDOK;
        // Each member found in turn, red over the others, a pause, then its
        // dialog; "END" stops the walk, a change or a delete goes on.
        for (std::size_t k = 0; walk && k < found.size(); ++k) {
            // Projected again for each member, because the dialog before may have changed or
            // deleted parts of the model.
            show_highlighted(picture(), found[k], false);
            if (search_pause_ms_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(search_pause_ms_));
            MemberDialog d(p_.model, found[k]);
            if (d.do_modal() == END_RESULT) break;
        }
        if (found.empty()) ui::message_box(MSG_SEARCH_NONE);
        model_changed();
    }
}

void PlanemodelView::static_load_setting()
{
    const int nodes = p_.model.m.nNodes;
    if (nodes < 2) {
        ui::message_box(sm::app::MSG_NO_SHEAR_MODEL);
        return;
    }
    open_loads(loads_, p_.model, nodes);
    HorizontalLoadDialog dialog(loads_, p_.model);
    dialog.do_modal();
    model_changed();
}

void PlanemodelView::information_data()
{
    sm::ShearModelInput& in = p_.model.info;
    PlaneBasicData basic;
    sm::app::BasicInformation names;   // lives for the run: a cancelled 167 keeps what was typed
    for (;;) {
        // Refilled from the model at each pass, as the dialog writes into basic directly; what a
        // cancelled or failed pass left there is thrown away.
        take_basic_data(basic, in);
        PlaneBasicDataDialog sizes(basic);
        if (sizes.do_modal() != ui::IDOK) return;
        if (!store_basic_data(in, basic)) {
            ui::message_box(sm::app::MSG_ALLOCATION);
            continue;
        }
        // Comes after store_basic_data(), since the second dialog is sized by the stories and
        // frames just stored. Cancelling it leads back to the sizes, which remain stored; its
        // names reach the model only through transfer_out().
        transfer_in(in, names);
        sm::app::BasicInformationDialog dialog(names, in.nStories, in.nFramesX, in.nFramesY);
        if (dialog.do_modal() != ui::IDOK) continue;
        transfer_out(names, in);
        return;
    }
}

void PlanemodelView::save()
{
    // Answers for one kind of file: true only if a new name was stored, false when the dialog was
    // cancelled or the name was refused. Old and new name both start as the current one, without
    // trailing blanks.
    auto ask = [this](int kind) {
        sm::app::RenameNames names;
        names.old_name = names.new_name = std::string(text::rtrim(p_.session.name(kind)));
        sm::app::RenameDialog dialog(names);
        if (dialog.do_modal() != ui::IDOK) return false;
        const sm::NameResult r = sm::store_new_file_name(p_.session, kind, names.new_name);
        if (r.message) ui::message_box(r.message);
        return r.result == 0;
    };
    // One box for the whole Save: a line per file, in the order written.
    const sm::SaveOutcome out = SAVE_PLANE_MODEL(p_.session, p_.model, ask);
    p_.note_save(out);
    const std::string text = sm::save_message(out);
    if (!text.empty()) ui::message_box(text);
    model_changed();
}

}  // namespace pm::app
