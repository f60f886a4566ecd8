// modelwork/app/ui/editing/member_panel.cpp, namespace mw::app
#include "modelwork/app/ui/editing/member_panel.h"

#include <map>
#include <utility>

#include <QTableWidget>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace mw::app {

using ui::pick;

namespace {

// Shows the chosen members in grids and passes the edited texts to the model store on OK. Modes 0
// and 1 use two tabs filled from typed member rows; modes 2 and 3 use one tab filled from a plain
// table of sensor or controller rows. on_init keeps the texts it put in the grids, and on_ok reads
// the grids into a table of the same shape for the apply function of the mode. The row order ties
// things together: grid row r + 1 belongs to row r of the kept texts.
const char* const MAIN_HEADERS[8] = {"部材番号", "要素番号", "部材種別", "グループ番号",
                                     "部材角度", "解析種別", "初期応力", "fiber応力出力"};
const char* const END_HEADERS[11] = {"部材番号",     "i 端節点番号",   "j 端節点番号",   "i 端剛域長さ",
                                     "j 端剛域長さ", "i 端せん断剛性", "ｊ 端せん断剛性", "壁：節点１",
                                     "壁：節点２",   "壁：節点３",     "壁：節点４"};
constexpr int MAIN_GRID = 1098, END_GRID = 1100;

}  // namespace

// The grids start with a header row alone; on_init gives them their real size. END_GRID exists in
// modes 0 and 1 only, so code for modes 2 and 3 must not ask for it.
MemberPanel::MemberPanel(ModelStore& s, std::vector<int> members, int mode, int element_class)
    : ui::Dialog(183, pick("部材情報", "Member Information")), s_(s), members_(std::move(members)), mode_(mode),
      element_class_(element_class)
{
    if (mode_ >= 2) {
        begin_page(mode_ == 2 ? pick("センサー情報", "Sensors") : pick("アクティブ制御器", "Active controllers"));
        grid(MAIN_GRID, 1, mode_ == 2 ? 7 : 9, 1, 1);
        end_page();
    } else {
        begin_page(pick("使用種別", "Usage"));
        grid(MAIN_GRID, 1, 8, 1, 1);
        end_page();
        begin_page(pick("両端情報", "Ends"));
        grid(END_GRID, 1, 11, 1, 1);
        end_page();
    }
    ok_cancel();
}

void MemberPanel::attach_lists()
{
    std::map<int, std::vector<std::string>> lists;
    for (auto& [column, entries] : member_panel_choices(s_, mode_, element_class_)) lists[column] = std::move(entries);
    lists_.attach(grid_view(MAIN_GRID), std::move(lists), {});
    // The kind label (the note in modes 2 and 3) is never edited.
    QTableWidget* w = grid_view(MAIN_GRID).widget();
    // Row 0 holds the headers and is skipped. The flags sit on the cell items and a cell without
    // an item is passed over, so this has to run after the grid is sized and filled.
    for (int r = 1; r < w->rowCount(); ++r)
        if (QTableWidgetItem* item = w->item(r, 2)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

bool MemberPanel::on_init()
{
    const bool ok = ui::Dialog::on_init();
    if (mode_ >= 2) {
        list_shown_ = mode_ == 2 ? sensor_panel_rows(s_, members_) : controller_panel_rows(s_, members_);
        const std::vector<std::string> headers = mode_ == 2 ? sensor_panel_headers() : controller_panel_headers();
        ui::Grid g = grid_view(MAIN_GRID);
        // One row more than the data for the headers: three sensors give four grid rows.
        g.set_size(int(list_shown_.size()) + 1, int(headers.size()), 1, 1);
        g.set_editable(true);
        for (std::size_t c = 0; c < headers.size(); ++c) g.set_text(0, int(c), headers[c]);
        for (std::size_t r = 0; r < list_shown_.size(); ++r)
            for (std::size_t c = 0; c < list_shown_[r].size(); ++c) g.set_text(int(r) + 1, int(c), list_shown_[r][c]);
        attach_lists();
        return ok;
    }
    shown_ = member_panel_rows(s_, members_, mode_);
    const int rows = int(shown_.size()) + 1;
    ui::Grid g = grid_view(MAIN_GRID), e = grid_view(END_GRID);
    g.set_size(rows, 8, 1, 1);
    e.set_size(rows, 11, 1, 1);
    g.set_editable(true);
    e.set_editable(true);
    // The first member alone decides the headings for the whole panel. Member numbers count from
    // 1, so member 5 is read at index 4; the range test keeps an empty list or a number outside
    // the array from being used as an index.
    const bool tmd = !members_.empty() && members_.front() >= 1 && members_.front() <= int(s_.member_array.size()) &&
                     s_.member_array[std::size_t(members_.front() - 1)].kind == 9;
    for (int c = 0; c < 8; ++c) g.set_text(0, c, c == 6 && tmd ? "MTMD番号" : MAIN_HEADERS[c]);
    static const char* const TMD_HEADERS[8] = {"ばね剛性１*10", "ばね剛性２*10", "減衰係数１", "減衰係数２",
                                               "角振動数１",    "角振動数２",    "バンド幅１", "バンド幅２"};
    // The kind 9 headings win over the mode 0 ones: column 3 takes TMD_HEADERS[0] and column 10
    // takes TMD_HEADERS[7]. Otherwise mode 0 marks the four wall-corner columns, 7 to 10, as
    // dummies.
    for (int c = 0; c < 11; ++c)
        e.set_text(0, c, tmd && c >= 3 ? TMD_HEADERS[c - 3] : (mode_ == 0 && c >= 7) ? "ダミー" : END_HEADERS[c]);
    for (std::size_t r = 0; r < shown_.size(); ++r) {
        for (int c = 0; c < 8; ++c) g.set_text(int(r) + 1, c, shown_[r].main[std::size_t(c)]);
        for (int c = 0; c < 11; ++c) e.set_text(int(r) + 1, c, shown_[r].ends[std::size_t(c)]);
    }
    attach_lists();
    return ok;
}

std::vector<MemberPanelRow> MemberPanel::read_rows() const
{
    // Starting from a copy of the shown rows gives the result the same row count and order, so
    // both tables can be compared cell by cell.
    std::vector<MemberPanelRow> rows = shown_;
    ui::Grid g = grid_view(MAIN_GRID), e = grid_view(END_GRID);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 8; ++c) rows[r].main[std::size_t(c)] = g.text(int(r) + 1, c);
        for (int c = 0; c < 11; ++c) rows[r].ends[std::size_t(c)] = e.text(int(r) + 1, c);
    }
    return rows;
}

PanelTable MemberPanel::read_list() const
{
    PanelTable rows = list_shown_;
    ui::Grid g = grid_view(MAIN_GRID);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) rows[r][c] = g.text(int(r) + 1, int(c));
    return rows;
}

void MemberPanel::on_ok()
{
    std::string message;
    if (mode_ == 2) {
        // The sensor path has no refusal: whatever was typed is handed over and the panel closes.
        apply_sensor_panel(s_, members_, read_list());
        return end(ui::IDOK);
    }
    if (mode_ == 3) {
        // A refusal returns before end(), so the panel stays open with the typed texts still in
        // the grid.
        if (!apply_controller_panel(s_, members_, list_shown_, read_list(), message)) {
            ui::message_box(message, ui::MB_OK | ui::MB_ICONSTOP, "VARDO");
            return;
        }
        return end(ui::IDOK);
    }
    if (!apply_member_panel(s_, members_, mode_, shown_, read_rows(), message)) {
        ui::message_box(message, ui::MB_OK | ui::MB_ICONSTOP, "VARDO");
        return;
    }
    end(ui::IDOK);
}

}  // namespace mw::app
