/*
 * One frame's storeys are edited here on a working copy, `d_`, which the constructor fills from
 * the arrays of all frames and `copy_back` writes out again. The two pages, springs and Maxwell
 * dampers, have a fixed set of rows, and a block index per page decides which storeys those rows
 * stand for. `exchange` moves values for the shown blocks only, so the handlers save the controls
 * before they change a block or a rule, then refresh the rows with `show_rows`. Spring model
 * records are the exception: `rule_chosen` writes them directly into the program's model.
 */
#include "shearmodel/app/ui/frame_sheet.h"

#include <QGridLayout>
#include <QWidget>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "builderkit/app/ui/builder_dialogs.h"
#include "shearmodel/app/logic/sheet_logic.h"

namespace sm::app {

namespace {
constexpr int HEADING = 21000;   // static headings: beyond every control number
// The damper tables reuse numbers of the spring page: 1262 is the type of row 1 here and the rule
// of row 4 there. The Maxwell page therefore adds `DAMPER_IDS` to each of them.
constexpr std::array<int, 20> DAMPER_TYPE_IDS = {1262, 1264, 1266, 1268, 1270, 1272, 1275, 1277, 1279, 1300,
                                                 1260, 1261, 1263, 1265, 1267, 1269, 1271, 1273, 1276, 1278};
constexpr std::array<int, 20> DAMPER_K_IDS = {1322, 1338, 1351, 1365, 1381, 1395, 1411, 1422, 1428, 1434,
                                              1317, 1325, 1333, 1347, 1357, 1367, 1377, 1387, 1397, 1407};
constexpr std::array<int, 20> DAMPER_C1_IDS = {1324, 1339, 1354, 1366, 1384, 1396, 1414, 1423, 1429, 1435,
                                               1318, 1326, 1334, 1348, 1358, 1368, 1378, 1388, 1398, 1408};
constexpr std::array<int, 20> DAMPER_C2_IDS = {1329, 1341, 1355, 1371, 1385, 1401, 1415, 1424, 1430, 1436,
                                               1319, 1327, 1335, 1349, 1359, 1369, 1379, 1389, 1399, 1409};
constexpr std::array<int, 20> DAMPER_R_IDS = {1332, 1344, 1356, 1374, 1386, 1404, 1416, 1425, 1431, 1437,
                                              1321, 1328, 1340, 1350, 1360, 1370, 1380, 1390, 1400, 1410};
// The gaps matter: 1265 is the alpha field of row 20 and 1274 a block button on the same page.
constexpr std::array<int, 20> RULE_IDS = {1259, 1260, 1261, 1262, 1263, 1264, 1269, 1270, 1271, 1272,
                                          1273, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283};

// Keeps the rows under the headings when rows are hidden: the page's grid
// gets a last, stretching row.
void rows_to_top(QWidget* any_control)
{
    if (!any_control || !any_control->parentWidget()) return;
    if (auto* grid = qobject_cast<QGridLayout*>(any_control->parentWidget()->layout())) {
        // `rowCount()` is one past the last row in use, so this has to run after the page's rows
        // are laid out.
        grid->setRowStretch(grid->rowCount(), 1);
        grid->setAlignment(Qt::AlignTop);
    }
}
}  // namespace

// Control numbers of a row, counted from 1 at the top, in column order: storey name, weight,
// height, rule, K1, K2, K3, Q1, Q2, alpha, detail button. Other methods index this array by
// position, so the order is fixed.
std::array<int, 11> FrameSheet::spring_row(int row)
{
    const int i = row - 1;
    // Row 20 leaves the series: 1144 + 5 * 19 would be 1239, already the storey name of row 1.
    const int alpha = row == 20 ? 1265 : 1144 + 5 * i;
    return {1238 + row, 1097 + 2 * row, 1098 + 2 * row, RULE_IDS[i], 1040 + row,
            1140 + 5 * i, 1141 + 5 * i, 1142 + 5 * i, 1143 + 5 * i, alpha, 1421 + row};
}

// Order: storey name, type, stiffness, C1, C2, relief force. The numbers come without the page
// offset, which the caller adds.
std::array<int, 6> FrameSheet::damper_row(int row)
{
    const int i = row - 1;
    return {1238 + row, DAMPER_TYPE_IDS[i], DAMPER_K_IDS[i], DAMPER_C1_IDS[i], DAMPER_C2_IDS[i], DAMPER_R_IDS[i]};
}

FrameSheet::FrameSheet(int frame, const std::string& caption, ShearProgram& program, const FrameStoryData& frame_data)
    : ui::Dialog(231, caption), frame_(frame), p_(program), nStories_(program.input.nStories)
{
    d_.allocate(nStories_);
    for (int s = 0; s < nStories_; ++s) {
        // `s` counts this frame's storeys from 0, while `k` is the same storey's place in the
        // arrays that hold all frames. `copy_back` uses the same mapping, so each value returns to
        // the slot it came from.
        const int k = frame_story(frame_, s, nStories_);
        d_.storyWeight[s] = frame_data.storyWeight[k];
        d_.storyHeight[s] = frame_data.storyHeight[k];
        d_.springK1[s] = frame_data.springK1[k];
        d_.springK2[s] = frame_data.springK2[k];
        d_.springK3[s] = frame_data.springK3[k];
        d_.springQ1[s] = frame_data.springQ1[k];
        d_.springQ2[s] = frame_data.springQ2[k];
        // A first stiffness of zero counts as a spring not yet entered, and its alpha starts at
        // -0.4 whatever was stored.
        d_.springAlpha[s] = frame_data.springK1[k] == 0.0f ? -0.4f : frame_data.springAlpha[k];
        d_.springRubberArea[s] = frame_data.springRubberArea[k];
        d_.springRule[s] = frame_data.springRule[k];
        d_.damperType[s] = frame_data.damperType[k];
        d_.damperStiffness[s] = frame_data.damperStiffness[k];
        d_.damperC1[s] = frame_data.damperC1[k];
        d_.damperC2[s] = frame_data.damperC2[k];
        d_.damperCs[s] = frame_data.damperCs[k];
        d_.damperRelief[s] = frame_data.damperRelief[k];
        d_.damperChange[s] = frame_data.damperChange[k];
        d_.damperFilter[s] = frame_data.damperFilter[k];
        d_.damperLag[s] = frame_data.damperLag[k];
    }
    entry_.resize(static_cast<std::size_t>(nStories_));
    damperEntry_.resize(static_cast<std::size_t>(nStories_));
    for (int s = 0; s < nStories_; ++s) {
        entry_[s] = rule_entry(d_.springRule[s]);
        // The list puts "none" first, so the entry is the type plus one: type -1 gives entry 0,
        // type 0 (passive) gives entry 1. `exchange` subtracts the one again.
        damperEntry_[s] = static_cast<int>(d_.damperType[s]) + 1;
    }
    lay_out();
}

// Writes this frame's slots only and leaves those of other frames alone. Cs, change, filter and
// lag have no control on the sheet and go back as they were read. Until this is called, the
// caller's frame data keeps its old values.
void FrameSheet::copy_back(FrameStoryData& out) const
{
    for (int s = 0; s < nStories_; ++s) {
        const int k = frame_story(frame_, s, nStories_);
        out.storyWeight[k] = d_.storyWeight[s];
        out.storyHeight[k] = d_.storyHeight[s];
        out.springK1[k] = d_.springK1[s];
        out.springK2[k] = d_.springK2[s];
        out.springK3[k] = d_.springK3[s];
        out.springQ1[k] = d_.springQ1[s];
        out.springQ2[k] = d_.springQ2[s];
        out.springAlpha[k] = d_.springAlpha[s];
        out.springRubberArea[k] = d_.springRubberArea[s];
        out.springRule[k] = d_.springRule[s];
        out.damperType[k] = d_.damperType[s];
        out.damperStiffness[k] = d_.damperStiffness[s];
        out.damperC1[k] = d_.damperC1[s];
        out.damperC2[k] = d_.damperC2[s];
        out.damperCs[k] = d_.damperCs[s];
        out.damperRelief[k] = d_.damperRelief[s];
        out.damperChange[k] = d_.damperChange[s];
        out.damperFilter[k] = d_.damperFilter[s];
        out.damperLag[k] = d_.damperLag[s];
    }
}

void FrameSheet::lay_out()
{
    // The counter runs on across both pages, so no two headings share a number: 21001 to 21011 for
    // the springs, 21012 to 21017 for the dampers.
    int heading = HEADING;
    const std::vector<std::string> rules = {"01:Tri-Linear", "02:最大点指向型", "03:Takeda model",
                                            "04:BiLiear",    "5:修正BiLinear", "6:修正R-O"};
    begin_page("ﾌﾚｰﾑ");
    for (const char* h : {"階", "重量(kN)", "階高(cm)", "履歴ﾓﾃﾞﾙ", "初期剛性(kN/cm)", "第2接線勾配(kN/cm)",
                          "第3接線勾配(kN/cm)", "第1降伏点せん断力(kN)", "第2降伏点せん断力(kN)", "α", ""})
        label(h, ++heading);
    next_row();
    // All rows are created whatever the number of storeys. `show_rows` later hides the spare ones
    // and replaces these provisional labels with the storey names.
    for (int row = 1; row <= SHEET_ROWS; ++row) {
        const auto ids = spring_row(row);
        label(std::to_string(SHEET_ROWS + 1 - row), ids[0]);
        edit(ids[1], {}, 7);
        edit(ids[2], {}, 7);
        combo(ids[3], {}, rules);
        for (int c = 4; c <= 9; ++c) edit(ids[c], {}, 7);
        button(ids[10], "詳細");
        on_change(ids[3], [this, row] { rule_chosen(row, false); });
        // Under the bilinear rule the third slope and the second break point
        // follow what is typed, keystroke by keystroke; a half-typed number
        // is copied as it stands and checked when the page is left.
        on_change(ids[5], [this, ids] {
            if (combo_index(ids[3]) == 3) set_text(ids[6], text(ids[5]));
        });
        on_change(ids[7], [this, ids] {
            if (combo_index(ids[3]) == 3) set_text(ids[8], text(ids[7]));
        });
        on_button(ids[10], [this, row] { rule_chosen(row, true); });
        next_row();
    }
    button(1274, "1～20");
    button(1284, "21～40");
    // Both buttons toggle the block rather than select one. That works because `show_rows` enables
    // only the button of the block not on display.
    on_button(1274, [this] { switch_block(false); });
    on_button(1284, [this] { switch_block(false); });
    rows_to_top(control(spring_row(1)[1]));
    end_page();

    begin_page("Maxwell");
    for (const char* h : {"階", "ﾀﾞﾝﾊﾟｰﾀｲﾌﾟ", "剛性(kN/cm)", "第一減衰定数(kN/kine)", "第二減衰定数(kN/kine)",
                          "ﾘﾘｰﾌ応力(kN)"})
        label(h, ++heading);
    next_row();
    for (int row = 1; row <= SHEET_ROWS; ++row) {
        const auto ids = damper_row(row);
        label(std::to_string(SHEET_ROWS + 1 - row), DAMPER_IDS + ids[0]);
        combo(DAMPER_IDS + ids[1], {}, {"*:なし", "0:ﾊﾟｯｼﾌﾞ"});
        for (int c = 2; c <= 5; ++c) edit(DAMPER_IDS + ids[c], {}, 9);
        // The new type must be in `damperEntry_` before `show_rows` decides from it whether the
        // row's four fields are enabled.
        on_change(DAMPER_IDS + ids[1], [this] {
            update_data(true);
            show_rows();
        });
        next_row();
    }
    button(DAMPER_IDS + 1274, "1～20");
    button(DAMPER_IDS + 1284, "21～40");
    on_button(DAMPER_IDS + 1274, [this] { switch_block(true); });
    on_button(DAMPER_IDS + 1284, [this] { switch_block(true); });
    rows_to_top(control(DAMPER_IDS + damper_row(1)[1]));
    end_page();
    next_row();
    ok_cancel();
}

// Zero-based storey behind a row of the chosen page. A negative result means the row has no
// storey, and callers must test for it before indexing. With four storeys, row 3 is storey 2, so
// the index is 1.
int FrameSheet::story_index(int row, bool damper) const
{
    const int story = story_of_row(shown_block(nStories_, damper ? damperBlock_ : springBlock_), row);
    return story - 1;
}

// Rows without a storey are skipped, and storeys of the block not shown keep their values in `d_`.
// Each range check directly follows the transfer of the field it checks.
void FrameSheet::exchange(ui::DataExchange& dx)
{
    for (int row = 1; row <= SHEET_ROWS; ++row) {
        if (const int s = story_index(row, false); s >= 0) {
            const auto ids = spring_row(row);
            ui::ddx_real(dx, ids[1], d_.storyWeight[s]);
            ui::ddv_range(dx, d_.storyWeight[s], 0.0f, 1e8f);
            ui::ddx_real(dx, ids[2], d_.storyHeight[s]);
            ui::ddv_range(dx, d_.storyHeight[s], 0.0f, 1e8f);
            ui::ddx_combo_index(dx, ids[3], entry_[s]);
            ui::ddx_real(dx, ids[4], d_.springK1[s]);
            ui::ddv_range(dx, d_.springK1[s], 0.0f, 1e8f);
            ui::ddx_real(dx, ids[5], d_.springK2[s]);
            // The second and third slopes may be negative, unlike the first stiffness and the
            // break forces.
            ui::ddv_range(dx, d_.springK2[s], -1e8f, 1e8f);
            ui::ddx_real(dx, ids[6], d_.springK3[s]);
            ui::ddv_range(dx, d_.springK3[s], -1e8f, 1e8f);
            ui::ddx_real(dx, ids[7], d_.springQ1[s]);
            ui::ddv_range(dx, d_.springQ1[s], 0.0f, 1e8f);
            ui::ddx_real(dx, ids[8], d_.springQ2[s]);
            ui::ddv_range(dx, d_.springQ2[s], 0.0f, 1e8f);
            ui::ddx_real(dx, ids[9], d_.springAlpha[s]);
            // With nothing selected in the list the entry is negative, and the stored rule stays
            // as it is.
            if (dx.save() && entry_[s] >= 0) d_.springRule[s] = RULES[static_cast<std::size_t>(entry_[s])];
        }
        if (const int s = story_index(row, true); s >= 0) {
            const auto ids = damper_row(row);
            ui::ddx_combo_index(dx, DAMPER_IDS + ids[1], damperEntry_[s]);
            ui::ddx_real(dx, DAMPER_IDS + ids[2], d_.damperStiffness[s]);
            ui::ddx_real(dx, DAMPER_IDS + ids[3], d_.damperC1[s]);
            ui::ddx_real(dx, DAMPER_IDS + ids[4], d_.damperC2[s]);
            ui::ddx_real(dx, DAMPER_IDS + ids[5], d_.damperRelief[s]);
            if (dx.save()) d_.damperType[s] = static_cast<float>(damperEntry_[s] - 1);
        }
    }
}

bool FrameSheet::on_init()
{
    ui::Dialog::on_init();
    show_rows();
    return true;
}

// Works from `entry_`, `damperEntry_` and the block indexes, not from the controls, so a caller
// has to save the controls first if they changed.
void FrameSheet::show_rows()
{
    // Up to `SHEET_ROWS` storeys fit in one block and the block buttons are hidden. With 25
    // storeys and 20 rows, the second button covers storeys 21 to 25.
    const bool blocks = nStories_ > SHEET_ROWS;
    for (int off : {0, DAMPER_IDS}) {
        show_control(off + 1274, blocks);
        show_control(off + 1284, blocks);
        if (blocks) {
            set_text(off + 1274, block_caption(p_.input, 1, SHEET_ROWS));
            set_text(off + 1284, block_caption(p_.input, SHEET_ROWS + 1, nStories_));
        }
    }
    enable(1274, springBlock_ == 1);
    enable(1284, springBlock_ == 0);
    enable(DAMPER_IDS + 1274, damperBlock_ == 1);
    enable(DAMPER_IDS + 1284, damperBlock_ == 0);
    for (int row = 1; row <= SHEET_ROWS; ++row) {
        const auto ids = spring_row(row);
        const int s = story_index(row, false);
        for (int id : ids) show_control(id, s >= 0);
        if (s >= 0) {
            set_text(ids[0], slot_name(p_.input.storyNames, s));
            const SpringRowState st = spring_row_state(entry_[s]);
            enable(ids[4], st.k1);
            enable(ids[5], st.k2);
            enable(ids[6], st.k3);
            enable(ids[7], st.q1);
            enable(ids[8], st.q2);
            enable(ids[9], st.alpha);
            enable(ids[10], st.detail);
        }
        const auto dids = damper_row(row);
        const int ds = story_index(row, true);
        for (int id : dids) show_control(DAMPER_IDS + id, ds >= 0);
        if (ds >= 0) {
            set_text(DAMPER_IDS + dids[0], slot_name(p_.input.storyNames, ds));
            for (int c = 2; c <= 5; ++c) enable(DAMPER_IDS + dids[c], damperEntry_[ds] != 0);
        }
    }
}

// Runs when a rule is picked from the list (`with_dialog` false) and when the detail button is
// pressed (true). Either way it saves the page, adjusts what depends on the rule, then writes the
// result back to the controls.
void FrameSheet::rule_chosen(int row, bool with_dialog)
{
    update_data(true);
    const int s = story_index(row, false);
    if (s < 0) return;
    const int e = entry_[s];
    if (e == 3) {   // bilinear: the third slope and break point follow the second
        d_.springK3[s] = d_.springK2[s];
        d_.springQ2[s] = d_.springQ1[s];
    }
    const auto k = static_cast<std::size_t>(frame_story(frame_, s, nStories_));
    // Only the last two rules, modified bilinear and modified R-O, keep a spring model record. A
    // storey beyond the model's records gets none.
    if ((e == 4 || e == 5) && k < p_.model.springModels.size()) {
        int& code = p_.model.springModelCodes[k];
        SpringModelRecord& record = p_.model.springModels[k];
        if (e == 4) {
            BilinearTerms t = bilinear_terms(code, record);
            // The list fills the record at once; the dialog changes it only on OK.
            bool take = !with_dialog;
            if (with_dialog) {
                BilinearDialog dialog(t);
                take = dialog.do_modal() == ui::IDOK;
            }
            // After Cancel a record already of code 11 stays untouched. One of code 12 is still
            // converted, from terms read afresh, because the storey now has the bilinear rule. The
            // record is rebuilt before `code` changes, since the conversion needs the old code.
            if (take || code != 11) {
                record = bilinear_record(take ? t : bilinear_terms(code, record));
                code = 11;
            }
        } else {
            RambergTerms t = ramberg_terms(code, record);
            float area = d_.springRubberArea[s];
            bool take = !with_dialog;
            if (with_dialog) {
                RambergDialog dialog(t, area);
                take = dialog.do_modal() == ui::IDOK;
            }
            if (take || code != 12) {
                record = ramberg_record(take ? t : ramberg_terms(code, record));
                code = 12;
                // The rubber area belongs to the working copy, not to the record, so it reaches
                // the caller only through `copy_back`.
                if (take) d_.springRubberArea[s] = area;
            }
        }
    }
    update_data(false);
    show_rows();
}

void FrameSheet::switch_block(bool damper)
{
    // Saving comes before the toggle: `exchange` finds storeys through the block index, and after
    // it the typed values would land in the other block's storeys.
    update_data(true);
    int& block = damper ? damperBlock_ : springBlock_;
    block = 1 - block;
    update_data(false);
    show_rows();
}

void FrameSheet::on_ok()
{
    if (!update_data(true)) return;
    // Covers all storeys of the frame, including a block not on display. The range check lets zero
    // through, and the cast drops fractions, so 0.5 cm is refused here and 1 cm passes. On refusal
    // the sheet stays open.
    for (int s = 0; s < nStories_; ++s)
        if (static_cast<int>(d_.storyHeight[s]) == 0) {
            ui::message_box(MSG_ZERO_HEIGHT);
            return;
        }
    end(ui::IDOK);
}

}  // namespace sm::app
