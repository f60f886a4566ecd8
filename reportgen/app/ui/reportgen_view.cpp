// reportgen/app/ui/reportgen_view.cpp
#include "reportgen/app/ui/reportgen_view.h"

#include <QTimer>

#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/app/ui/plan_dialog.h"
#include "reportgen/app/ui/plasticity_dialog.h"
#include "reportgen/app/ui/qdelta_dialog.h"
#include "reportgen/app/ui/story_dialogs.h"
#include "reportgen/app/ui/wave_dialog.h"

namespace rg::app {

ReportgenView::ReportgenView(const ReportCase& c) : case_(c), menu_(std::make_unique<ReportMenu>(c)) {}

ReportgenView::~ReportgenView() = default;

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
    case PAGE_QDELTA: return ReportJob(DrawQDeltaFigure(case_, menu_->qdelta().page()));
    default: return ReportJob();
    }
}

bool ReportgenView::open_menu()
{
    menu_shown_ = true;
    menu_->report_page = PAGE_NONE;
    if (menu_->do_modal() != ui::IDOK) {
        if (end_) end_();
        return false;
    }
    job_ = make_job(menu_->report_page);
    job_.record(texts_);
    if (job_.sheets() > 0) ui::print_preview(job_, ui::app_title());
    invalidate();
    return true;
}

void ReportgenView::on_draw(ui::DC& dc)
{
    dc.fill_rect({0, 0, client_size().cx, client_size().cy},
                 ui::Brush{ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    // The menu is a modal dialog: opened from the paint it would paint over
    // the paint that opened it, so it waits for the paint to end.
    if (!menu_shown_) {
        menu_shown_ = true;
        QTimer::singleShot(0, this, [this] { open_menu(); });
    }
}

void ReportgenView::on_mouse(const ui::MouseEvent& e)
{
    if (e.kind == ui::MouseEvent::right_down) QTimer::singleShot(0, this, [this] { open_menu(); });
}

}  // namespace rg::app
