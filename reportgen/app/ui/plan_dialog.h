// reportgen/app/ui/plan_dialog.h, namespace rg::app
// CDlg_fjout  Dialog 147 "伏図、軸組図の出力": the plan of one story or the
// elevation of one X- or Y-direction frame line, with or without node and
// member numbers; its print button selects the figure's members and ends
// with OK for page 12. The lists are filled when a figure is chosen and are
// empty at every opening; the figure and the switches stay.
#pragma once

#include "platform/ui/dialog.h"
#include "reportgen/app/ui/report_pages.h"

namespace rg::app {

struct ReportCase;

// What the print button says when the case names no stories (plan) or no
// grid lines (elevations), as without its information file.
inline constexpr const char* PLAN_NO_STORIES = "infoファイルに層の情報がないため伏図は出力できません";
inline constexpr const char* PLAN_NO_LINES = "infoファイルに通り芯の情報がないため軸組図は出力できません";

class PlanElevationDialog : public ui::Dialog {
public:
    PlanElevationDialog(const ReportCase& c, int& report_page);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;

    int m_bMemberNumbers = 0, m_bNodeNumbers = 0;
    int m_nFigure = FIGURE_NONE;

    const PlanElevationPage& page() const { return page_; }
    // Clicks a figure's button: its list filled and enabled.
    void choose(int figure);
    // Selects the page as the print button does; false when the chosen
    // story or line has no member (the message shown unless `quiet`).
    bool compute(bool quiet = false);

private:

    const ReportCase& case_;
    int& report_page_;
    PlanElevationPage page_;
};

}  // namespace rg::app
