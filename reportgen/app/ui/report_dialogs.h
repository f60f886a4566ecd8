// reportgen/app/ui/report_dialogs.h, namespace rg::app
// The report menu (dialog 130) and the report dialogs it holds. The menu
// enables a report only when the case has its files and the program has
// its dialog, opens the chosen dialog modally and ends with OK when that
// dialog ended with its print button; the page to print is then in
// `report_page`. The dialogs live as long as the menu, so their values
// stay from one opening to the next.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/dialog.h"
#include "reportgen/app/logic/report_rules.h"
#include "reportgen/app/ui/report_pages.h"

namespace rg::app {

struct ReportCase;
class StoryTableDialog;
class FloorTableDialog;
class DamperTableDialog;
class PlasticityDialog;
class ShearPlasticityDialog;
class ListingDialog;
class PlanElevationDialog;
class WaveSpectrumDialog;
class ResponseFigureDialog;
class FrameModeDialog;
struct FrameFigureState;
class QDeltaDialog;

// CDlg_koyu_hyo  Dialog 131 "固有値解析結果表": how many modes the
// eigen table lists.
class EigenTableDialog : public ui::Dialog {
public:
    EigenTableDialog(const ReportCase& c, int& report_page);
    int m_nShownModes = 0;
    int m_nModeCount = 0;
    void exchange(ui::DataExchange& dx) override;

private:
    int& report_page_;
};

// CDlg_mode_zu  Dialog 135 "モード図（せん断型モデル）": the mode whose shape
// over the floor levels page 5 draws, or a text file lists. Only a
// shear-type model of one frame line in each direction has the figure; for
// any other model the menu says why and opens nothing (refusal()).
class ModeFigureDialog : public ui::Dialog {
public:
    ModeFigureDialog(const ReportCase& c, int& report_page);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    int m_nMode = 1;
    // Why the case has no figure ("フレームモデルは表示できません",
    // "複数本のせん断モデルは表示できません"); nullptr when it has one.
    const char* refusal() const;
    const ModeFigurePage& page() const { return page_; }
    bool compute();

private:
    const ReportCase& case_;
    int& report_page_;
    ModeFigurePage page_;
};

// CDlg_print  Dialog 130, the report menu.
class ReportMenu : public ui::Dialog {
public:
    explicit ReportMenu(const ReportCase& c);
    ~ReportMenu() override;
    bool on_init() override;

    // The page the last print button chose (PAGE_NONE before).
    int report_page = 0;
    EigenTableDialog& eigen_table() { return *eigen_; }
    ModeFigureDialog& mode_figure() { return *mode_; }
    StoryTableDialog& drift_table() { return *drift_; }
    StoryTableDialog& shear_table() { return *shear_; }
    StoryTableDialog& graphs() { return *graphs_; }
    FloorTableDialog& floor_table() { return *floor_; }
    DamperTableDialog& damper_table() { return *damper_; }
    PlasticityDialog& plasticity() { return *plasticity_; }
    ShearPlasticityDialog& shear_plasticity() { return *shear_plasticity_; }
    ListingDialog& listing() { return *listing_; }
    PlanElevationDialog& plan_elevation() { return *plan_; }
    WaveSpectrumDialog& wave_spectra() { return *waves_; }
    ResponseFigureDialog& response_figure() { return *zu_; }
    FrameModeDialog& frame_mode() { return *mode_zu2_; }
    // The frame figures' projection, maxima, mode and member choice.
    FrameFigureState& figures() { return *figures_; }
    QDeltaDialog& qdelta() { return *qdelta_; }
    // The report dialog of a button; nullptr where the program has none yet.
    ui::Dialog* report_dialog(int button);

private:
    const ReportCase& case_;
    std::unique_ptr<FrameFigureState> figures_;
    std::unique_ptr<EigenTableDialog> eigen_;
    std::unique_ptr<ModeFigureDialog> mode_;
    std::unique_ptr<StoryTableDialog> drift_, shear_, graphs_;
    std::unique_ptr<FloorTableDialog> floor_;
    std::unique_ptr<DamperTableDialog> damper_;
    std::unique_ptr<PlasticityDialog> plasticity_;
    std::unique_ptr<ShearPlasticityDialog> shear_plasticity_;
    std::unique_ptr<ListingDialog> listing_;
    std::unique_ptr<PlanElevationDialog> plan_;
    std::unique_ptr<WaveSpectrumDialog> waves_;
    std::unique_ptr<ResponseFigureDialog> zu_;
    std::unique_ptr<FrameModeDialog> mode_zu2_;
    std::unique_ptr<QDeltaDialog> qdelta_;
};

// The menu's view of the case for the enabling rules.
MenuCase menu_case(const ReportCase& c);

}  // namespace rg::app
