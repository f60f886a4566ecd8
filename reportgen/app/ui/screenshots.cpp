// reportgen/app/ui/screenshots.cpp
#include "reportgen/app/ui/screenshots.h"

#include <QLabel>
#include <QPixmap>

#include "platform/ui/screenshot.h"
#include "reportgen/app/ui/frame_figures.h"
#include "reportgen/app/ui/listing_dialog.h"
#include "reportgen/app/ui/plan_dialog.h"
#include "reportgen/app/ui/plasticity_dialog.h"
#include "reportgen/app/ui/qdelta_dialog.h"
#include "reportgen/app/ui/reportgen_view.h"
#include "reportgen/app/ui/story_dialogs.h"
#include "reportgen/app/ui/wave_dialog.h"

namespace rg::app {

ReportgenPictures::ReportgenPictures(ui::MainFrame& frame, ReportgenView& view)
{
    if (!ui::screenshot::requested()) return;
    ui::screenshot::add("menu", [&frame, &view] { return ui::screenshot::shown(&view.menu(), frame); });
    ui::screenshot::add("dialog-131",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().eigen_table(), frame); });
    ui::screenshot::add("dialog-134",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().drift_table(), frame); });
    ui::screenshot::add("dialog-133",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().shear_table(), frame); });
    ui::screenshot::add("dialog-135",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().mode_figure(), frame); });
    ui::screenshot::add("dialog-147",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().plan_elevation(), frame); });
    ui::screenshot::add("dialog-136",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().graphs(), frame); });
    ui::screenshot::add("dialog-132",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().floor_table(), frame); });
    ui::screenshot::add("dialog-138",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().damper_table(), frame); });
    ui::screenshot::add("dialog-102",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().plasticity(), frame); });
    ui::screenshot::add("dialog-148",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().shear_plasticity(), frame); });
    ui::screenshot::add("dialog-146",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().listing(), frame); });
    ui::screenshot::add("dialog-140",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().wave_spectra(), frame); });
    ui::screenshot::add("dialog-137", [&frame, &view] { return ui::screenshot::shown(&view.menu().qdelta(), frame); });
    ui::screenshot::add("page-1", [this, &view] { return page(view, PAGE_EIGEN_TABLE); });
    // The story tables of a case whose members name their stories, computed
    // with the dialogs' first values (the shear table's columns ticked).
    StoryTableDialog& drift = view.menu().drift_table();
    drift.on_init();
    if (drift.compute(true)) ui::screenshot::add("page-2", [this, &view] { return page(view, PAGE_DRIFT_TABLE); });
    StoryTableDialog& shear = view.menu().shear_table();
    shear.on_init();
    shear.set_check(shear.ids().column_check, 1);
    if (shear.compute(true)) ui::screenshot::add("page-3", [this, &view] { return page(view, PAGE_SHEAR_TABLE); });
    StoryTableDialog& graphs = view.menu().graphs();
    graphs.on_init();
    graphs.set_check(graphs.ids().column_check, 1);
    if (graphs.compute(true)) ui::screenshot::add("page-6", [this, &view] { return page(view, PAGE_GRAPHS); });
    FloorTableDialog& floor = view.menu().floor_table();
    floor.on_init();
    if (floor.compute(true))
        ui::screenshot::add("page-4", [this, &view] { return page(view, PAGE_RESPONSE_TABLE); });
    // The elevation of the first X-frame line, with its numbers.
    PlanElevationDialog& plan = view.menu().plan_elevation();
    plan.on_init();
    plan.press(1178);
    plan.set_check(1125, 1);
    plan.set_check(1131, 1);
    if (plan.compute(true)) ui::screenshot::add("page-12", [this, &view] { return page(view, PAGE_PLAN_ELEVATION); });
    // The input wave and its acceleration response spectrum.
    WaveSpectrumDialog& waves = view.menu().wave_spectra();
    waves.on_init();
    waves.press(1080);
    if (waves.compute(true)) ui::screenshot::add("page-9", [this, &view] { return page(view, PAGE_WAVE_SPECTRA); });
    // The Q-δ curves of every story of a statically pushed case, its
    // columns' shears.
    QDeltaDialog& qdelta = view.menu().qdelta();
    qdelta.on_init();
    qdelta.set_check(1047, 1);
    if (qdelta.compute(true)) ui::screenshot::add("page-7", [this, &view] { return page(view, PAGE_QDELTA); });
    // The plasticity history of member 1's first section, where the case
    // has the member strains.
    PlasticityDialog& plasticity = view.menu().plasticity();
    plasticity.on_init();
    plasticity.press(1080);
    if (plasticity.compute(true))
        ui::screenshot::add("page-15", [this, &view] { return page(view, PAGE_PLASTICITY_HISTORY); });
    // The frame figures, last (the frame behind the later pictures shows
    // them): their dialogs, the figure of the largest displacements and the
    // mode figure of the whole frame seen at 45 degrees, and their prints.
    ui::screenshot::add("dialog-141",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().response_figure(), frame); });
    ui::screenshot::add("dialog-142",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().frame_mode(), frame); });
    ui::screenshot::add("dialog-143", [this, &frame] {
        ask_print_ = std::make_unique<ScreenPrintDialog>();
        return ui::screenshot::shown(ask_print_.get(), frame);
    });
    ui::screenshot::add("figure-100", [&frame, &view] {
        ResponseFigureDialog& zu = view.menu().response_figure();
        zu.m_nKind = 2;
        zu.m_fArrowScale = 1.0f;   // the default: the largest arrow a fifth of the frame
        zu.m_nView = 4;
        zu.set_up_screen();
        view.invalidate();
        return static_cast<QWidget*>(&frame);
    });
    ui::screenshot::add("page-10", [this, &view] { return page(view, PAGE_RESPONSE_FIGURE_PRINT); });
    ui::screenshot::add("figure-200", [&frame, &view] {
        FrameModeDialog& mode = view.menu().frame_mode();
        mode.m_nView = 4;
        mode.m_nModeScale = 300;
        mode.set_up_screen();
        view.invalidate();
        return static_cast<QWidget*>(&frame);
    });
    ui::screenshot::add("page-11", [this, &view] { return page(view, PAGE_FRAME_MODE_PRINT); });
}

QWidget* ReportgenPictures::page(ReportgenView& view, int kind)
{
    // The page as the preview draws it: A4 at 96 dpi.
    ReportJob job = view.make_job(kind);
    const ui::Bitmap bitmap = ui::print_to_bitmap(job, 794, 1123);
    auto label = std::make_unique<QLabel>();
    label->setPixmap(QPixmap::fromImage(bitmap.image()));
    label->resize(794, 1123);
    pages_.push_back(std::move(label));
    return pages_.back().get();
}

ReportgenPictures::~ReportgenPictures() = default;

}  // namespace rg::app
