// quakegen/app/ui/quakegen_view.h, namespace qg::app
// QuakegenView: the generator's one window. A column of workflow buttons
// and read-only fields on the left, the graph panels on the rest; the
// commands take their decisions from logic/ (guards, parameters,
// generation, output) and ask through the asker, so a test drives the
// whole round headless. The view is also the report: page 0 prints the
// fitting with its graphs.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/worker.h"
#include "quakegen/app/logic/quakegen_state.h"
#include "quakegen/app/logic/report_lines.h"
#include "quakegen/app/logic/soil_analysis.h"
#include "quakegen/app/ui/quakegen_dialogs.h"
#include "quakegen/app/ui/soil_dialogs.h"

class QLineEdit;
class QPushButton;

namespace qg::app {

class QuakegenView : public ui::View, public ui::Printable {
public:
    QuakegenView();
    // A run under way ends after its current pass before the window goes.
    ~QuakegenView() override;

    QuakegenState& state() { return s_; }
    const QuakegenState& state() const { return s_; }
    ParameterInput& parameter_values() { return params_; }
    OutputValues& output_values() { return output_; }
    DesignSpectrumInput& design_spectrum_values() { return design_; }
    SoilStructureInput& soil_values() { return soil_.column; }
    SoilDialogValues& soil_dialog_values() { return soil_; }

    // The commands, as the buttons, menu and keys give them.
    void OnWaveInput();
    void OnParameterSetting();
    void OnGenerationStart();
    void OnWaveOutput();
    void OnComment();
    void OnDesignSpectrum();
    // The soil column through the soil structure dialog, and its site
    // response.
    void OnSoilData();
    void OnSoilAnalysis();
    void OnBack();

    // The generation runs on a worker thread over a copy of the state; each
    // pass shows itself through a posted message, and the start button
    // turns into "停止", which ends the run after the pass under way. True
    // while it runs; wait_generation() lets the window's messages run until
    // it has ended (tests, closing).
    bool generating() const { return generating_; }
    void wait_generation();
    // Shows the state anew: the form's fields and the graphs.
    void refresh();
    // The form's field of control `id` as shown.
    std::string field_text(int id) const;
    QPushButton* button(int id) const;

    // Page `page` (1..3) of the report drawn into a white bitmap through a
    // printing device context, as print_to_bitmap draws the first; white
    // for a page the report does not have.
    ui::Bitmap report_page(int page, int width, int height);

    void on_draw(ui::DC& dc) override;
    bool prepare_printing(ui::PrintInfo& info) override;
    void print_page(ui::DC& dc, ui::PrintInfo& info) override;

    // The title of the print jobs.
    static const char* const DOCUMENT;

private:
    void update_form();
    // Repaints the panels of `graphs` at once (between fitting passes).
    void paint_now();
    int narrow() const;
    // Draws `lines` on the page from its top; y_next the y of the line
    // after the last, y_of the y of line k.
    void print_report_text(ui::DC& dc, const std::vector<ReportLine>& lines, const ui::Rect& page, float u,
                           int& y_next) const;

    void finish_generation();
    void show_pass();

    QuakegenState s_;
    // The worker's state, and the copy of its last whole pass the window
    // shows (taken under the lock).
    std::unique_ptr<QuakegenState> work_;
    std::mutex pass_lock_;
    std::unique_ptr<QuakegenState> last_pass_;
    std::atomic<bool> stop_{false};
    bool generating_ = false;
    int run_ = 0;
    ui::Worker worker_;
    ParameterInput params_;
    OutputValues output_;
    DesignSpectrumInput design_;
    SoilDialogValues soil_;
    std::map<int, QLineEdit*> fields_;
    std::map<int, QPushButton*> buttons_;
};

}  // namespace qg::app
