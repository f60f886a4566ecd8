// reportgen/app/ui/plan_dialog.cpp
#include "reportgen/app/ui/plan_dialog.h"

#include <QComboBox>

#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "reportgen/app/ui/name_list.h"
#include "reportgen/app/ui/report_case.h"

namespace rg::app {

namespace {

// Lets the user choose a floor plan or a frame elevation and prepares the page that prints it.
// Clicking a figure button runs choose, which enables and fills that figure's list; the print
// button runs compute, which selects the members and ends the dialog with OK only on success. The
// result goes two ways: page_ holds the drawing data, and report_page_ is the caller's own
// variable naming the page to print. That variable and the case are held by reference and must
// outlive the dialog.
constexpr int FIGURE_RADIOS[] = {1177, 1178, 1179};
// Both arrays are indexed by figure number, so button, list and m_nFigure belong together by
// position.
constexpr int FIGURE_LISTS[] = {1144, 1145, 1146};

}  // namespace

PlanElevationDialog::PlanElevationDialog(const ReportCase& c, int& report_page)
    : ui::Dialog(147, "伏図、軸組図の出力"), case_(c), report_page_(report_page)
{
    begin_group("伏図、軸組図の選択");
    radio(1177, "伏図", true);
    next_row();
    radio(1178, "Y軸通りの軸組図（X方向フレーム）");
    next_row();
    radio(1179, "X軸通りの軸組図（Y方向フレーム）");
    end_group();
    begin_group("");
    button(1003, "印刷");
    next_row();
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    end_group();
    next_row();
    begin_group("伏図");
    combo(1144, "層番号：", {});
    end_group();
    begin_group("出力番号");
    check(1125, "節点番号");
    next_row();
    check(1131, "部材番号");
    end_group();
    next_row();
    begin_group("軸組図");
    combo(1145, "Xフレーム通り番号：", {});
    next_row();
    combo(1146, "Yフレーム通り番号：", {});
    end_group();
    for (int k = 0; k < 3; ++k) on_button(FIGURE_RADIOS[k], [this, k] { choose(k); });
    on_button(1003, [this] {
        if (compute()) end(ui::IDOK);
    });
}

bool PlanElevationDialog::on_init()
{
    const bool r = ui::Dialog::on_init();
    // A figure kept from an earlier opening does not refill its list; that happens only through
    // choose.
    for (int id : FIGURE_LISTS) {
        static_cast<QComboBox*>(control(id))->clear();
        enable(id, false);
    }
    return r;
}

void PlanElevationDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_check(dx, 1131, m_bMemberNumbers);
    ui::ddx_check(dx, 1125, m_bNodeNumbers);
    if (dx.save()) {
        // Reset first, so that no ticked button is stored as FIGURE_NONE and not as the figure
        // chosen before.
        m_nFigure = FIGURE_NONE;
        for (int k = 0; k < 3; ++k)
            if (checked(FIGURE_RADIOS[k])) m_nFigure = k;
    } else {
        for (int k = 0; k < 3; ++k) set_check(FIGURE_RADIOS[k], k == m_nFigure ? 1 : 0);
    }
}

void PlanElevationDialog::choose(int figure)
{
    // Reading the controls first matters: update_data(false) below writes the members back, and
    // would otherwise undo ticks made since the last transfer.
    update_data(true);
    for (int k = 0; k < 3; ++k) enable(FIGURE_LISTS[k], k == figure);
    const std::vector<std::string>& names = figure == FIGURE_PLAN      ? case_.info.story_name
                                            : figure == FIGURE_X_FRAME ? case_.info.xline_name
                                                                       : case_.info.yline_name;
    fill_name_list(*this, FIGURE_LISTS[figure], names);
    update_data(false);
}

bool PlanElevationDialog::compute(bool quiet)
{
    if (!update_data(true)) return false;
    // A case without stories or lines of the figure (no information file)
    // has nothing to choose: position -1 would take every member whose code
    // carries no story or line, all frames drawn over one another.
    if (m_nFigure >= 0 && m_nFigure <= 2) {
        const std::vector<std::string>& names = m_nFigure == FIGURE_PLAN      ? case_.info.story_name
                                                : m_nFigure == FIGURE_X_FRAME ? case_.info.xline_name
                                                                              : case_.info.yline_name;
        if (names.empty()) {
            if (!quiet) ui::message_box(m_nFigure == FIGURE_PLAN ? PLAN_NO_STORIES : PLAN_NO_LINES);
            return false;
        }
    }
    // The list position counts from 0 in file order. Without a figure it is -1, and
    // select_frame_figure is left to judge the request.
    const int position = m_nFigure >= 0 && m_nFigure <= 2 ? combo_index(FIGURE_LISTS[m_nFigure]) : -1;
    FrameFigure f;
    // A null result means success; otherwise it is the text to show, and page_ and report_page_
    // keep their earlier values.
    if (const char* why = select_frame_figure(case_.model, case_.info, m_nFigure, position, f)) {
        if (!quiet) ui::message_box(why);
        return false;
    }
    PlanElevationPage t;
    t.figure = std::move(f);
    t.node_numbers = m_bNodeNumbers != 0;
    t.member_numbers = m_bMemberNumbers != 0;
    t.story_names = case_.info.story_name;
    t.x_line_names = case_.info.xline_name;
    t.y_line_names = case_.info.yline_name;
    // The page is put together in t and moved in whole, so page_ never holds a partly filled one.
    page_ = std::move(t);
    report_page_ = PAGE_PLAN_ELEVATION;
    return true;
}

}  // namespace rg::app
