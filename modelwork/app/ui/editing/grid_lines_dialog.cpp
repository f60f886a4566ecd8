// modelwork/app/ui/editing/grid_lines_dialog.cpp, namespace mw::app
#include "modelwork/app/ui/editing/grid_lines_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "modelwork/editing/info_panels.h"
#include "modelwork/editing/names.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace mw::app {

using ui::pick;

namespace {

constexpr int X_GRID = 1069, Y_GRID = 1070, Z_GRID = 1071;

std::string name_of(const char (&f)[5]) { return std::string(f, strnlen(f, sizeof f)); }

std::string one_decimal(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(v));
    return text;
}

// The rows of a line grid: number, name, span (none on the last line).
std::vector<std::vector<std::string>> line_rows(const std::vector<GridLineRecord>& lines, int n_lines)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r <= n_lines && r <= int(lines.size()); ++r) {
        const GridLineRecord& l = lines[std::size_t(r - 1)];
        rows.push_back({std::to_string(r), name_of(l.label), r < n_lines ? one_decimal(l.span) : ""});
    }
    return rows;
}

// Widens a grid so that every column shows: a span or height that needs a
// sideways scroll is easily overlooked.
void fit_all_columns(ui::Grid& g)
{
    QTableWidget* w = g.widget();
    int width = 2 * w->frameWidth() + w->verticalScrollBar()->sizeHint().width();
    if (w->verticalHeader()->isVisible()) width += w->verticalHeader()->sizeHint().width();
    for (int col = 0; col < w->columnCount(); ++col) width += w->columnWidth(col);
    w->setMinimumWidth(width);
}

// The cells of the last of `rows` rows (the header row included) that hold
// nothing: the last line's span (column 2 of 1069 and 1070), the top
// level's storey name and height (columns 2 and 3 of 1071).
bool grid_line_cell_refused(int grid_id, int rows, int row, int col)
{
    if (row != rows - 1) return false;
    return grid_id == Z_GRID ? col >= 2 : col == 2;
}

}  // namespace

void GridLinesDialog::guard_cell_moves()
{
    ready_ = true;
    if (guarded_) return;
    guarded_ = true;
    for (int id : {X_GRID, Y_GRID, Z_GRID}) {
        QTableWidget* w = grid_view(id).widget();
        QObject::connect(w, &QTableWidget::currentCellChanged, this,
                         [this, w, id](int row, int col, int old_row, int old_col) {
                             if (!ready_ || !grid_line_cell_refused(id, w->rowCount(), row, col)) return;
                             // Cancelled: the current cell goes back where it was.
                             const QSignalBlocker quiet(w);
                             w->setCurrentCell(old_row, old_col);
                         });
    }
}

GridLinesDialog::GridLinesDialog(ModelStore& s, int mode, int line_sets, int line_axis)
    : ui::Dialog(187, pick("通り芯の設定", "Grid Lines")), s_(s), mode_(mode), line_sets_(line_sets),
      line_axis_(line_axis)
{
    // The spans and heights are lengths of the model, typed in cm.
    span_next(0);
    label(pick("スパン・階高の単位：cm", "Spans and storey heights in cm"));
    next_row();
    grid(X_GRID, 1, 3, 1, 1);
    next_row();
    grid(Y_GRID, 1, 3, 1, 1);
    next_row();
    grid(Z_GRID, 1, 4, 1, 1);
    next_row();
    button(32911, "特殊形状");
    button(1254, "変更");
    button(3, "戻る");
    ok_cancel();
    on_button(32911, [this] {
        if (special_shape) special_shape();
    });
    on_button(3, [this] {
        dialog_result = -1;
        end(ui::IDOK);
    });
}

bool GridLinesDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    show_control(X_GRID, shows_x());
    show_control(Y_GRID, shows_y());
    show_control(Z_GRID, shows_storeys());
    show_control(3, mode_ == 0);
    const ModelCounts& c = s_.counts;
    shown_[0] = line_rows(s_.grid_x_lines, c.n_x_line);
    shown_[1] = line_rows(s_.grid_y_lines, c.n_y_line);
    shown_[2].clear();
    for (int r = 1; r <= c.n_storey + 1 && r <= int(s_.storey_table.size()); ++r) {
        const StoreyRecord& t = s_.storey_table[std::size_t(r - 1)];
        const bool top = r == c.n_storey + 1;
        shown_[2].push_back({std::to_string(r), name_of(t.level_label), top ? "" : name_of(t.storey_label),
                             top ? "" : one_decimal(t.height)});
    }
    const int ids[3] = {X_GRID, Y_GRID, Z_GRID};
    const char* const headers[3][4] = {
        {"X情報", "通り名", "スパン", ""}, {"Y情報", "通り名", "スパン", ""}, {"Z情報", "層名", "階名", "階高"}};
    for (int k = 0; k < 3; ++k) {
        const int cols = k == 2 ? 4 : 3;
        ui::Grid g = grid_view(ids[k]);
        g.set_size(int(shown_[k].size()) + 1, cols, 1, 1);
        for (int col = 0; col < cols; ++col) g.set_col_width(col, 90);
        fit_all_columns(g);
        g.set_editable(true);
        for (int col = 0; col < cols; ++col) g.set_text(0, col, headers[k][col]);
        for (std::size_t r = 0; r < shown_[k].size(); ++r)
            for (int col = 0; col < cols; ++col) g.set_text(int(r) + 1, col, shown_[k][r][std::size_t(col)]);
        // Nor can the empty cells be edited from where the guard leaves the
        // current cell (a double click opens the cell under the mouse).
        QTableWidget* w = g.widget();
        for (int col = 0; col < cols; ++col)
            if (QTableWidgetItem* item = w->item(w->rowCount() - 1, col);
                item && grid_line_cell_refused(ids[k], w->rowCount(), w->rowCount() - 1, col))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    guard_cell_moves();
    return ok;
}

void GridLinesDialog::on_ok()
{
    // A span or height typed as no number is refused before anything is
    // stored, as the dialogs refuse a typed value: read as 0 it would put
    // two lines or levels on top of each other.
    auto typed_numbers = [this](int id, const std::vector<std::vector<std::string>>& shown, int col) {
        ui::Grid g = grid_view(id);
        for (std::size_t r = 0; r + 1 < shown.size(); ++r) {
            const std::string t = g.text(int(r) + 1, col);
            if (t != shown[r][std::size_t(col)] && !ui::parse_real(t)) {
                g.widget()->setCurrentCell(int(r) + 1, col);
                return false;
            }
        }
        return true;
    };
    if ((shows_x() && !typed_numbers(X_GRID, shown_[0], 2)) || (shows_y() && !typed_numbers(Y_GRID, shown_[1], 2)) ||
        (shows_storeys() && !typed_numbers(Z_GRID, shown_[2], 3)))
        return (void)ui::message_box(ui::message_not_number(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
    dialog_result = 1;
    auto read_lines = [this](int id, const std::vector<std::vector<std::string>>& shown,
                             std::vector<GridLineRecord>& lines) {
        ui::Grid g = grid_view(id);
        for (std::size_t r = 0; r < shown.size() && r < lines.size(); ++r) {
            store_short_name(lines[r].label, g.text(int(r) + 1, 1));
            const bool last = r + 1 == shown.size();
            const std::string span = g.text(int(r) + 1, 2);
            if (!last && span != shown[r][2]) lines[r].span = float(cell_number(span));
        }
    };
    if (shows_x()) read_lines(X_GRID, shown_[0], s_.grid_x_lines);
    if (shows_y()) read_lines(Y_GRID, shown_[1], s_.grid_y_lines);
    if (shows_storeys()) {
        ui::Grid g = grid_view(Z_GRID);
        for (std::size_t r = 0; r < shown_[2].size() && r < s_.storey_table.size(); ++r) {
            StoreyRecord& t = s_.storey_table[r];
            store_short_name(t.level_label, g.text(int(r) + 1, 1));
            if (r + 1 == shown_[2].size()) continue;   // the top level has no storey
            store_short_name(t.storey_label, g.text(int(r) + 1, 2));
            const std::string height = g.text(int(r) + 1, 3);
            if (height != shown_[2][r][3]) t.height = float(cell_number(height));
        }
    }
    // Each grid read starts on its first name the next time.
    const bool read[3] = {shows_x(), shows_y(), shows_storeys()};
    const int ids[3] = {X_GRID, Y_GRID, Z_GRID};
    for (int k = 0; k < 3; ++k)
        if (read[k]) grid_view(ids[k]).widget()->setCurrentCell(1, 1);
    end(ui::IDOK);
}

}  // namespace mw::app
