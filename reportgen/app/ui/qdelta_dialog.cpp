// reportgen/app/ui/qdelta_dialog.cpp
#include "reportgen/app/ui/qdelta_dialog.h"

#include <QComboBox>

#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/app/ui/table_output.h"
#include "reportgen/core/story_tables.h"

namespace rg::app {

// Both arguments are kept by reference, so the case and the caller's page number must outlive the
// dialog. The grid-line counts are copied once here, while on_init reads the story count again at
// each showing.
QDeltaDialog::QDeltaDialog(const ReportCase& c, int& report_page)
    : ui::Dialog(137, "Ｑ－δ図（静的）"), case_(c), report_page_(report_page)
{
    // Box k starts with story k + 1, so the boxes hold 1 to 20 until on_init cuts them to the
    // model.
    for (std::size_t k = 0; k < m_nStory.size(); ++k) m_nStory[k] = int(k) + 1;
    m_nXGridCount = c.info.n_xline;
    m_nYGridCount = c.info.n_yline;
    groups_beside();
    begin_group("層番号");
    for (std::size_t k = 0; k < QDELTA_STORY_IDS.size(); ++k) {
        if (k > 0 && k % 5 == 0) next_row();
        edit(QDELTA_STORY_IDS[k], "", 4);
    }
    end_group();
    begin_group("");
    button(1003, "印刷");
    next_row();
    button(1004, "ファイル出力");
    next_row();
    button(1180, "EXCELファイル");
    next_row();
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    end_group();
    next_row();
    groups_beside();
    begin_group("方向");
    radio(1052, "Ｘ方向", true);
    next_row();
    radio(1053, "Ｙ方向");
    end_group();
    begin_group("通り芯毎に求める");
    radio(1163, "方向全体", true);
    next_row();
    radio(1164, "通り芯毎");
    end_group();
    begin_group("通り芯番号");
    edit(1165, "X方向通り芯数", 4, true);
    next_row();
    edit(1166, "Y方向通り芯数", 4, true);
    next_row();
    combo(ID_QDELTA_LINE_LIST, "選択通り芯番号", {});
    end_group();
    next_row();
    groups_beside();
    begin_group("せん断力を計算する部材の種類");
    check(1047, "柱");
    next_row();
    check(1048, "ブレース＋耐震壁");
    next_row();
    check(1049, "制震ダンパー");
    end_group();
    begin_group("グラフ最大値(X軸)");
    edit(1102, "", 8);
    label("cm");
    end_group();
    begin_group("グラフ最大値(Y軸)");
    edit(1046, "", 8);
    label("kN");
    end_group();
    next_row();
    begin_group("コメント入力");
    multiline_edit(1057, 50, 5);
    end_group();

    on_button(1003, [this] {
        if (compute()) end(ui::IDOK);
    });
    on_button(1004, [this] { on_file(false); });
    on_button(1180, [this] { on_file(true); });
    for (int id : {1052, 1053})
        on_button(id, [this] {
            // The radio has to reach m_nDirection first, because fill_list picks the X or Y names
            // by it. With the whole direction chosen the list is left alone; switching to single
            // grid lines fills it for the direction then set.
            update_data(true);
            if (m_nPerGridLine == 1) fill_list();
            update_data(false);
        });
    on_button(1163, [this] {
        update_data(true);
        m_nGridLine = 0;
        update_data(false);
        enable(ID_QDELTA_LINE_LIST, false);
    });
    on_button(1164, [this] {
        enable(ID_QDELTA_LINE_LIST, true);
        update_data(true);
        fill_list();
        update_data(false);
    });
}

bool QDeltaDialog::on_init()
{
    // Each showing: stories above the model's count become 0 and their
    // boxes are disabled, so that no row names a story the model lacks.
    const int S = case_.n_story;
    // With S = 3 the starting values 1, 2, 3 stay and the other seventeen become 0. The test is on
    // the value, so a 7 typed into the first box is cleared too.
    for (int& s : m_nStory)
        if (s > S) s = 0;
    const bool r = ui::Dialog::on_init();
    // Here the box's place counts, not its value: a three-story model leaves the first three boxes
    // enabled, even one whose value was just set to 0.
    for (std::size_t k = 0; k < QDELTA_STORY_IDS.size(); ++k) enable(QDELTA_STORY_IDS[k], int(k) + 1 <= S);
    // The list is made anew at every opening: empty and disabled.
    static_cast<QComboBox*>(control(ID_QDELTA_LINE_LIST))->clear();
    enable(ID_QDELTA_LINE_LIST, false);
    return r;
}

// The selected grid line is not exchanged here; compute takes it from the list itself.
void QDeltaDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_check(dx, 1047, m_bColumn);
    ui::ddx_check(dx, 1048, m_bBraceWall);
    ui::ddx_check(dx, 1049, m_bDamper);
    ui::ddx_text(dx, 1057, m_strComment);
    // The check has to follow the transfer above, since it tests the m_strComment that the
    // transfer fills when the controls are read.
    ui::ddv_max_chars(dx, m_strComment, 400);
    for (std::size_t k = 0; k < QDELTA_STORY_IDS.size(); ++k) ui::ddx_int(dx, QDELTA_STORY_IDS[k], m_nStory[k]);
    ui::ddx_radio(dx, 1052, m_nDirection);
    ui::ddx_real(dx, 1102, m_fGraphMaxX);
    ui::ddx_real(dx, 1046, m_fGraphMaxY);
    ui::ddx_radio(dx, 1163, m_nPerGridLine);
    ui::ddx_int(dx, 1165, m_nXGridCount);
    ui::ddx_int(dx, 1166, m_nYGridCount);
}

void QDeltaDialog::fill_list()
{
    // Appended in line order: the list's sorting would put "X10" before "X2".
    const std::vector<std::string>& names = m_nDirection == 0 ? case_.info.xline_name : case_.info.yline_name;
    auto* box = static_cast<QComboBox*>(control(ID_QDELTA_LINE_LIST));
    // Signals are held back so that clearing and refilling do not look like a selection made by
    // the user.
    box->blockSignals(true);
    box->clear();
    for (const std::string& n : names) box->addItem(ui::to_q(n));
    box->setCurrentIndex(names.empty() ? -1 : 0);
    box->blockSignals(false);
}

// Works on local values until the curves are complete: a refused control value or a failed
// computation returns before page_ or report_page_ is touched.
bool QDeltaDialog::compute(bool quiet)
{
    if (!update_data(true)) return false;
    // The whole direction takes no grid line, whatever the list still shows.
    m_nGridLine = m_nPerGridLine == 1 ? combo_index(ID_QDELTA_LINE_LIST) + 1 : 0;
    QDeltaChoice ch;
    ch.stories = chosen_stories(m_nStory, case_.n_story);
    ch.columns = m_bColumn;
    ch.braces = m_bBraceWall;
    ch.dampers = m_bDamper;
    ch.direction = m_nDirection;
    ch.per_line = m_nPerGridLine;
    ch.line = m_nGridLine;
    QDeltaTable curves;
    // The load steps come after the choice: no story chosen says so before
    // any file is read.
    const int steps = ch.stories.empty() ? 0 : qdelta_load_steps();
    // A null return means success; otherwise the pointer is the reason, which show_read_refusal
    // turns into the message.
    if (const char* why = compute_static_qd(case_.results, case_.model, steps, ch, curves)) {
        if (!quiet) show_read_refusal(case_, why);
        return false;
    }
    QDeltaPage t;
    t.curves = std::move(curves);
    // The page gets its own copies of the choice, so its title and axes keep matching the curves
    // when the controls are changed afterwards.
    t.direction = m_nDirection;
    t.per_line = m_nPerGridLine;
    t.line = m_nGridLine;
    t.axis_max_x = m_fGraphMaxX;
    t.axis_max_y = m_fGraphMaxY;
    t.comment = m_strComment;
    t.x_line_names = case_.info.xline_name;
    t.y_line_names = case_.info.yline_name;
    page_ = std::move(t);
    report_page_ = PAGE_QDELTA;
    return true;
}

// Writes the curves held in page_, not the current controls, so compute must have succeeded first.
// The axis maxima and the comment are not passed on, as they concern the drawn page.
int QDeltaDialog::write(const std::string& path, bool csv) const
{
    const QDeltaPage& t = page_;
    const QDeltaTable& q = t.curves;
    // Starts nonzero, so a writer that leaves it unset does not report 0.
    int status = 1;
    const auto writer = csv ? rg::WRITE_QD_CSV : rg::WRITE_QD_OUT;
    writer(path, int(path.size()), q.m_shear, q.steps, int(q.stories.size()), q.stories, t.direction, status,
           t.per_line, t.line);
    return status;
}

void QDeltaDialog::on_file(bool csv)
{
    if (!compute()) return;
    // The table is written inside this call's callback, once a path is known; the dialog then ends
    // with cancel whatever came of the saving.
    save_report_table(csv, [this, csv](const std::string& path) { return write(path, csv); });
    end(ui::IDCANCEL);
}

}  // namespace rg::app
