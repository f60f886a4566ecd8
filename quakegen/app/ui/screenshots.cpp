// quakegen/app/ui/screenshots.cpp, namespace qg::app
#include "quakegen/app/ui/screenshots.h"

#include <QLabel>
#include <QPixmap>

#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/screenshot.h"
#include "quakegen/app/logic/quakegen_state.h"
#include "quakegen/app/logic/soil_analysis.h"
#include "quakegen/app/ui/quakegen_dialogs.h"
#include "quakegen/app/ui/quakegen_view.h"
#include "quakegen/app/ui/soil_dialogs.h"

namespace qg::app {

// Builds the example states and registers the named pictures that show the program's windows. The
// site response example starts from the generated wave, and the view and report pictures each fill
// a fresh QuakegenView from one of the two. The dialog pictures instead write sample values into
// the view they were given and keep their dialogs in dialogs_. Their lambdas hold this, frame and
// view by reference, so all three must live as long as the pictures can still be asked for.
void generate_example(QuakegenState& s)
{
    ParameterInput in;
    in.spectrumKind = 3;
    in.sizePriority = 0;
    in.count = 4096;
    in.seedMode = 1;
    in.seed = 20240601;
    in.iterationLimit = 40;
    // A null return means the parameters were accepted; after a refusal no generation runs, yet
    // the print comment is still set.
    if (ApplyParameters(s, in) == nullptr) RunGeneration(s, in.seed);
    s.printComment = "Damage-limit wave of the code spectrum\nseed 20240601";
}

void site_response_example(QuakegenState& s)
{
    generate_example(s);
    SoilStructureInput in = soil_dialog_defaults();
    in.method = SOIL_SHAKE;
    // Only the first three layers become hyperbolic, with a reference strain of 0.1 % and a
    // largest damping of 0.2; the layers below keep the dialog's defaults.
    for (int k = 0; k < 3; ++k) {
        in.modelKind[std::size_t(k)] = SOIL_MODEL_HYPERBOLIC;
        in.layers[std::size_t(k)].curveKind = CURVE_HYPERBOLIC;
        in.layers[std::size_t(k)].gammaR = 0.1f;
        in.layers[std::size_t(k)].hmax = 0.2f;
    }
    if (ApplySoilData(s, in) == nullptr) RunSoilAnalysis(s);
}

QuakegenPictures::QuakegenPictures(ui::MainFrame& frame, QuakegenView& view)
{
    // The view is made on the heap because the lambda returns it; nothing here keeps a pointer to
    // it.
    ui::screenshot::add("generated", [] {
        auto* v = new QuakegenView;
        generate_example(v->state());
        v->refresh();
        v->resize(1200, 760);
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("site-response", [] {
        auto* v = new QuakegenView;
        site_response_example(v->state());
        v->refresh();
        v->resize(1200, 760);
        return static_cast<QWidget*>(v);
    });
    // The view is local and gone when the lambda returns; only its printed bitmap lives on, copied
    // into the label's pixmap.
    ui::screenshot::add("report-page", [] {
        QuakegenView v;
        generate_example(v.state());
        const ui::Bitmap page = ui::print_to_bitmap(v, 1240, 1754);
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(page.image()));
        label->resize(1240, 1754);
        return static_cast<QWidget*>(label);
    });
    // page is captured by value, since the loop variable no longer exists when the lambda runs
    // later. Page 2 becomes report-soil-page and page 3 report-surface-page.
    for (int page : {2, 3})
        ui::screenshot::add(page == 2 ? "report-soil-page" : "report-surface-page", [page] {
            QuakegenView v;
            site_response_example(v.state());
            const ui::Bitmap bitmap = v.report_page(page, 1240, 1754);
            auto* label = new QLabel;
            label->setPixmap(QPixmap::fromImage(bitmap.image()));
            label->resize(1240, 1754);
            return static_cast<QWidget*>(label);
        });
    // dialogs_ owns the dialog, so it outlives the lambda that only hands out its widget.
    ui::screenshot::add("parameters", [this, &frame, &view] {
        dialogs_.push_back(std::make_unique<ParameterDialog>(view.parameter_values()));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
    ui::screenshot::add("output", [this, &frame, &view] {
        OutputValues& o = view.output_values();
        o.analysisStep = o.in.outputStep = 0.01f;
        o.analysisCount = o.in.outputCount = 4096;
        o.bedrockPeak = 312.5f;
        o.in.comment = "Damage-limit wave";
        dialogs_.push_back(std::make_unique<OutputDialog>(o));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
    ui::screenshot::add("comment", [this, &frame, &view] {
        view.state().printComment = "Damage-limit wave of the code spectrum";
        dialogs_.push_back(std::make_unique<CommentDialog>(view.state().printComment));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
    ui::screenshot::add("soil-structure", [this, &frame, &view] {
        // A SHAKE column: the curve lists open, a published curve, the
        // hyperbolic model with its fields, a user curve.
        SoilDialogValues& v = view.soil_dialog_values();
        // The method is set before the dialog is built, because enable_rows opens the curve lists
        // only for a method other than the linear one.
        v.column.method = SOIL_SHAKE;
        auto d = std::make_unique<SoilStructureDialog>(v);
        // The plain pointer is taken before the move, which leaves d empty.
        ui::Dialog* shown = d.get();
        dialogs_.push_back(std::move(d));
        QWidget* w = ui::screenshot::shown(shown, frame);
        // The choices are made on the shown controls rather than in v, since on_init resets the
        // curve kinds of a column that is not linear.
        shown->set_combo_index(SoilStructureDialog::row_id(SoilStructureDialog::SOIL_TYPE, 1), 4);
        shown->set_combo_index(SoilStructureDialog::row_id(SoilStructureDialog::CURVE, 1), 1);
        shown->set_combo_index(SoilStructureDialog::row_id(SoilStructureDialog::CURVE, 2), 5);
        shown->set_text(SoilStructureDialog::row_id(SoilStructureDialog::GAMMA_R, 2), "0.1");
        shown->set_text(SoilStructureDialog::row_id(SoilStructureDialog::HMAX, 2), "0.2");
        shown->set_combo_index(SoilStructureDialog::row_id(SoilStructureDialog::CURVE, 3), 3);
        return w;
    });
    ui::screenshot::add("soil-curve", [this, &frame, &view] {
        SoilCurveInput& c = view.soil_dialog_values().curves[0];
        c.referenceCurve = 1;
        dialogs_.push_back(std::make_unique<SoilCurveDialog>(c));
        QWidget* w = ui::screenshot::shown(dialogs_.back().get(), frame);
        // 1137 is the Seed, Idriss sand button, the second of its group, in step with
        // referenceCurve = 1. Its handler also enables the point fields, which on_init leaves
        // disabled.
        dialogs_.back()->press(1137);
        return w;
    });
    ui::screenshot::add("design-spectrum", [this, &frame, &view] {
        DesignSpectrumInput& d = view.design_spectrum_values();
        d.title = "サイト波";
        d.comment = "Site spectrum, level 2";
        // Period and ordinate pair up by index, and count must match their number. From 0.64 on
        // the ordinates fall as 512 / period: 512 / 2.0 = 256 and 512 / 5.0 = 102.4.
        const float periods[] = {0.02f, 0.16f, 0.64f, 2.0f, 5.0f}, values[] = {320.0f, 800.0f, 800.0f, 256.0f, 102.4f};
        d.count = 5;
        for (int i = 0; i < 5; ++i) {
            d.period[i] = periods[i];
            d.ordinate[i] = values[i];
        }
        d.tb = 5.0f;
        d.tc = 25.0f;
        d.td = 60.0f;
        d.quantityChoice = 1;
        dialogs_.push_back(std::make_unique<DesignSpectrumDialog>(d));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
    ui::screenshot::add("file-comment", [this, &frame, &view] {
        view.soil_dialog_values().comment = "Four layers over the engineering bedrock";
        dialogs_.push_back(std::make_unique<FileCommentDialog>(view.soil_dialog_values().comment));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
}

// Defined here, where ui::Dialog is a complete type; the header only declares it, and destroying
// the unique_ptrs in dialogs_ needs the full definition.
QuakegenPictures::~QuakegenPictures() = default;

}  // namespace qg::app
