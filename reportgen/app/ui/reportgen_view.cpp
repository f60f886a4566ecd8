// reportgen/app/ui/reportgen_view.cpp
#include "reportgen/app/ui/reportgen_view.h"

#include <QTimer>

#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "reportgen/app/ui/frame_figures.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/app/ui/plan_dialog.h"
#include "reportgen/app/ui/plasticity_dialog.h"
#include "reportgen/app/ui/qdelta_dialog.h"
#include "reportgen/app/ui/story_dialogs.h"
#include "reportgen/app/ui/wave_dialog.h"

namespace rg::app {

// Binds the case by reference and hands the same one to the menu, so the case must outlive this
// view. No window is opened here; the menu waits for the first paint.
ReportgenView::ReportgenView(const ReportCase& c) : case_(c), menu_(std::make_unique<ReportMenu>(c)) {}

ReportgenView::~ReportgenView() = default;

// Reads the dialogs' values at the moment of the call and leaves job_ alone; open_menu and
// print_page store the result themselves. A number without a case of its own yields a job with no
// sheets, which both take as nothing to print.
ReportJob ReportgenView::make_job(int page) const
{
    switch (page) {
    case PAGE_EIGEN_TABLE: return ReportJob(DrawEigenTable(case_, menu_->eigen_table().m_nShownModes));
    case PAGE_DRIFT_TABLE: return ReportJob(DrawDriftTable(case_, menu_->drift_table().page()));
    case PAGE_SHEAR_TABLE: return ReportJob(DrawStoryShearTable(case_, menu_->shear_table().page()));
    case PAGE_PLAN_ELEVATION: return ReportJob(DrawPlanElevation(case_, menu_->plan_elevation().page()));
    case PAGE_SHEAR_MODE: return ReportJob(DrawShearModeFigure(case_, menu_->mode_figure().page()));
    case PAGE_GRAPHS: return ReportJob(DrawResponseMaxGraphs(case_, menu_->graphs().graph_page()));
    case PAGE_RESPONSE_TABLE: return ReportJob(DrawResponseMaxTable(case_, menu_->floor_table().page()));
    case PAGE_DAMPER_TABLE: return ReportJob(DrawDamperTable(case_, menu_->damper_table().page()));
    case PAGE_PLASTICITY_STORIES: return ReportJob(DrawPlasticityAllFrames(case_, menu_->plasticity().page()));
    case PAGE_PLASTICITY_MEMBERS: return ReportJob(DrawPlasticityMembers(case_, menu_->plasticity().page()));
    case PAGE_PLASTICITY_HISTORY: return ReportJob(DrawPlasticityHistory(case_, menu_->plasticity().page()));
    case PAGE_SHEAR_PLASTICITY_STORIES:
        return ReportJob(DrawShearMemberPlasticity(case_, menu_->shear_plasticity().page()));
    case PAGE_SHEAR_PLASTICITY_MEMBERS:
        return ReportJob(DrawShearPlasticityMembers(case_, menu_->shear_plasticity().page()));
    case PAGE_SHEAR_PLASTICITY_HISTORY:
        return ReportJob(DrawShearPlasticityHistory(case_, menu_->shear_plasticity().page()));
    case PAGE_WAVE_SPECTRA: return ReportJob(DrawWaveSpectra(case_, menu_->wave_spectra().report()));
    case PAGE_RESPONSE_FIGURE_PRINT:
    case PAGE_FRAME_MODE_PRINT: return figure_job(page);
    case PAGE_QDELTA: return ReportJob(DrawQDeltaFigure(case_, menu_->qdelta().page()));
    default: return ReportJob();
    }
}

bool ReportgenView::open_menu()
{
    // Set on every route in, including the right button, so that a paint arriving while the menu
    // is up does not queue a second opening in on_draw.
    menu_shown_ = true;
    // A frame closed before the menu came up (a close request during the
    // start) has ended the program: no menu, and no frame shown again.
    if (const ui::MainFrame* f = ui::main_frame(); f && f->closed()) return false;
    // Drops the previous choice: if the dialog returns OK without setting a page, make_job gives
    // an empty job and no preview opens.
    menu_->report_page = PAGE_NONE;
    if (menu_->do_modal() != ui::IDOK) {
        if (end_) end_();
        return false;
    }
    // A frame figure stays on the screen: no page to preview.
    if (menu_->report_page < PAGE_RESPONSE_FIGURE) {
        job_ = make_job(menu_->report_page);
        // The assignment above replaced the whole job, its recording pointer included, so the
        // pointer has to be handed over again after each make_job or figure_job.
        job_.record(texts_);
        if (job_.sheets() > 0) ui::print_preview(job_, report_document_name(menu_->report_page));
    }
    invalidate();
    return true;
}

ReportJob ReportgenView::figure_job(int page) const
{
    // The client size is read when the job is made, so a job has to be built anew to follow a
    // resized window.
    return ReportJob(DrawFrameModeFigure(case_, menu_->figures(), menu_->response_figure(), menu_->frame_mode(),
                                         page, client_size().cx, client_size().cy));
}

int ReportgenView::print_figure()
{
    ScreenPrintDialog ask;
    if (ask.do_modal() != ui::IDOK) return 0;
    return print_shown_figure();
}

int ReportgenView::print_page()
{
    const int page = menu_->report_page;
    if (page == PAGE_RESPONSE_FIGURE || page == PAGE_FRAME_MODE) return print_shown_figure();
    // Report pages lie strictly between these two bounds. A number in the range that make_job does
    // not know still prints nothing, since its job has no sheets.
    if (page <= PAGE_NONE || page >= PAGE_RESPONSE_FIGURE) return 0;
    job_ = make_job(page);
    job_.record(texts_);
    return job_.sheets() > 0 ? ui::print(job_, report_document_name(page)) : 0;
}

int ReportgenView::print_shown_figure()
{
    // A reference into the menu, not a copy: the assignments below change the page the rest of the
    // view sees while printing runs. Left in its print form, the page would fail the check that
    // follows at the next call.
    int& page = menu_->report_page;
    if (page != PAGE_RESPONSE_FIGURE && page != PAGE_FRAME_MODE) return 0;
    const int screen = page;
    page = screen == PAGE_RESPONSE_FIGURE ? PAGE_RESPONSE_FIGURE_PRINT : PAGE_FRAME_MODE_PRINT;
    job_ = figure_job(page);
    job_.record(texts_);
    const int printed = ui::print(job_, report_document_name(page));
    // The screen form comes back, in the projection it was printed in.
    page = screen;
    invalidate();
    return printed;
}

void ReportgenView::show_pending_message()
{
    FrameFigureState& s = menu_->figures();
    if (s.pending_message.empty()) return;
    // Said after the paint or mouse handler that met it, never inside.
    QTimer::singleShot(0, this, [this] {
        FrameFigureState& f = menu_->figures();
        // The text is taken out and cleared before the box opens. If two paints each queued a call
        // for one message, the first shows it and the second finds an empty string.
        const std::string text = std::move(f.pending_message);
        f.pending_message.clear();
        if (!text.empty()) ui::message_box(text);
    });
}

void ReportgenView::on_draw(ui::DC& dc)
{
    if (menu_->report_page >= PAGE_RESPONSE_FIGURE) {
        DrawScreenFigure(dc, client_size().cx, client_size().cy, menu_->report_page, case_, menu_->figures(),
                         menu_->response_figure(), menu_->frame_mode());
        show_pending_message();
    } else {
        dc.fill_rect({0, 0, client_size().cx, client_size().cy},
                     ui::Brush{ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    }
    // The menu is a modal dialog: opened from the paint it would paint over
    // the paint that opened it, so it waits for the paint to end.
    if (!menu_shown_) {
        // Set before the timer fires, because further paints can come first and each would queue
        // another menu. With this view as the timer's context, the call is dropped if the view is
        // destroyed.
        menu_shown_ = true;
        QTimer::singleShot(0, this, [this] { open_menu(); });
    }
}

void ReportgenView::on_mouse(const ui::MouseEvent& e)
{
    switch (e.kind) {
    case ui::MouseEvent::right_down: QTimer::singleShot(0, this, [this] { open_menu(); }); return;
    case ui::MouseEvent::left_down:
    case ui::MouseEvent::left_double:
        // The mode is fixed at the press, so letting go of Shift or Ctrl during the drag does not
        // change it. A double-click starts a drag as well.
        drag_mode_ = figure_drag_mode((e.keys & ui::MK_SHIFT) != 0, (e.keys & ui::MK_CONTROL) != 0,
                                      e.kind == ui::MouseEvent::left_double);
        drag_x_ = e.x;
        drag_y_ = e.y;
        dragging_ = true;
        return;
    case ui::MouseEvent::left_up: dragging_ = false; return;
    case ui::MouseEvent::move: break;
    default: return;
    }
    if (!dragging_) return;
    // The step is the last position minus the new one: moving right from x = 100 to 110 gives dx =
    // -10. The position is then stored, so each move passes on only its own step, not the distance
    // since the press.
    const int dx = drag_x_ - e.x, dy = drag_y_ - e.y;
    drag_x_ = e.x;
    drag_y_ = e.y;
    drag_figure(menu_->figures().view, drag_mode_, dx, dy);
    // The screen form at once, straight onto the window's picture.
    auto dc = get_dc();
    DrawScreenFigure(*dc, client_size().cx, client_size().cy, menu_->report_page, case_, menu_->figures(),
                     menu_->response_figure(), menu_->frame_mode());
    // This drawing bypasses on_draw, so a message it leaves must be picked up here too.
    show_pending_message();
}

}  // namespace rg::app
