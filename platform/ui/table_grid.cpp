// platform/ui/table_grid.cpp
#include "platform/ui/table_grid.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>

#include "platform/ui/dialog.h"
#include "platform/ui/qtext.h"

namespace ui {

namespace {

// Holds a table whose cells are judged whenever they change. Texts enter through set_text, which
// paste and set_number use, or by the user's typing, which arrives as itemChanged; both ways end
// in mark, which asks cell_error and shades the cell or clears it. No verdict is stored:
// problems() works them out again from the texts. Because shading a cell also raises itemChanged,
// marking_ is up during the grid's own changes so that they are not taken for edits.
const QColor refused(255, 200, 200);

// Limits the value before the cast, since casting a double beyond the range of long long is
// undefined. Within the range the fraction is cut toward zero: 2.9 gives 2, -2.9 gives -2.
long long whole(double v)
{
    if (v <= double(std::numeric_limits<long long>::min())) return std::numeric_limits<long long>::min();
    // The largest long long rounds up to 2^63 as a double, so the test must be >=; with > the
    // value 2^63 itself would reach the cast.
    if (v >= double(std::numeric_limits<long long>::max())) return std::numeric_limits<long long>::max();
    return static_cast<long long>(v);
}

}  // namespace

// "a\tb\r\nc\n" gives {a, b} and {c}. An empty text gives no rows, but an empty line between
// others gives a row of one empty cell.
std::vector<std::vector<std::string>> split_cells(std::string_view text)
{
    std::vector<std::vector<std::string>> rows;
    // Tabs and line breaks are ASCII and never trail bytes of CP932.
    std::size_t start = 0;
    // After a closing line break start equals the size, which ends the loop without an extra empty
    // row.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        std::string_view line = text.substr(start, last ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string> cells;
        std::size_t c = 0;
        while (true) {
            const std::size_t tab = line.find('\t', c);
            cells.emplace_back(line.substr(c, tab == std::string_view::npos ? std::string_view::npos : tab - c));
            if (tab == std::string_view::npos) break;
            c = tab + 1;
        }
        rows.push_back(std::move(cells));
        if (last) break;
        start = end + 1;
    }
    return rows;
}

// The base is built before columns_, so columns.size() is read before the vector is moved away.
TableGrid::TableGrid(std::vector<GridColumn> columns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent), columns_(std::move(columns))
{
    const QFontMetrics fm(font());
    for (int c = 0; c < columnCount(); ++c) {
        const GridColumn& col = columns_[static_cast<std::size_t>(c)];
        setHorizontalHeaderItem(c, new QTableWidgetItem(to_q(col.heading)));
        setColumnWidth(c, fm.horizontalAdvance(QLatin1Char('0')) * std::max(1, col.width_chars) + 12);
        if (col.stretch) horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    }
    // Catches the user's edits; changes made under marking_ are passed over.
    QObject::connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!marking_) mark(item->row(), item->column());
    });
}

// Marks just the added rows: an empty numeric cell without empty_ok is refused from the start. A
// negative n empties the table.
void TableGrid::set_rows(int n)
{
    const int old = rowCount();
    setRowCount(std::max(0, n));
    for (int r = old; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) mark(r, c);
}

void TableGrid::insert_row(int at)
{
    at = std::clamp(at, 0, rowCount());
    insertRow(at);
    for (int c = 0; c < columnCount(); ++c) mark(at, c);
}

// Without a program's check a verdict rests on the cell's own text and column, so the other rows
// need no new marking.
bool TableGrid::delete_row(int at)
{
    if (at < 0 || at >= rowCount()) return false;
    removeRow(at);
    // A check may look at other rows (a number used once); ask it again.
    if (check_)
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c) mark(r, c);
    return true;
}

// A cell never filled has no item, so one is made on demand and the table takes ownership. Call
// this before raising marking_, since making an item leaves the flag down.
QTableWidgetItem* TableGrid::item_at(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        marking_ = true;
        setItem(row, col, it);
        marking_ = false;
    }
    return it;
}

// Cells outside the table are ignored. The cell is marked once, after text and alignment are both
// in place.
void TableGrid::set_text(int row, int col, std::string_view cp932)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    QTableWidgetItem* it = item_at(row, col);
    marking_ = true;
    it->setText(to_q(cp932));
    if (column_spec(col).type != CellType::text) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    marking_ = false;
    mark(row, col);
}

std::string TableGrid::text(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? from_q(it->text()).value_or(std::string()) : std::string();
}

// The column is tested first because column_spec throws for one that does not exist.
std::optional<double> TableGrid::number(int row, int col) const
{
    if (col < 0 || col >= columnCount()) return std::nullopt;
    const std::string t = text(row, col);
    switch (column_spec(col).type) {
    case CellType::text: return std::nullopt;
    case CellType::integer:
        if (const auto n = parse_integer(t)) return static_cast<double>(*n);
        return std::nullopt;
    case CellType::real: return parse_real(t);
    }
    return std::nullopt;
}

// In an integer column 2.9 is written as 2. A column outside the table takes the other branch,
// where set_text drops it.
void TableGrid::set_number(int row, int col, double v)
{
    if (col >= 0 && col < columnCount() && column_spec(col).type == CellType::integer)
        set_text(row, col, std::to_string(whole(v)));
    else set_text(row, col, real_text(v));
}

// Marks the whole table again, so refusals of the former check vanish and those of the new one
// show at once.
void TableGrid::set_check(CellCheck check)
{
    check_ = std::move(check);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) mark(r, c);
}

// The column's kind and range come first, so the program's check sees a numeric cell only when it
// holds a number in range or is a permitted blank.
std::string TableGrid::cell_error(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return {};
    const GridColumn& c = column_spec(col);
    const std::string t = text(row, col);
    const bool blank = t.find_first_not_of(" \t") == std::string::npos;
    if (c.type != CellType::text && !(blank && c.empty_ok)) {
        const std::optional<double> v = number(row, col);
        if (!v) return message_not_number();
        if (*v < c.min || *v > c.max) {
            // Names the whole numbers that really pass: limits 0.5 and 9.7 are reported as 1 and
            // 9.
            if (c.type == CellType::integer)
                return message_integer_range(whole(std::ceil(c.min)), whole(std::floor(c.max)));
            return message_number_range(c.min, c.max);
        }
    }
    return check_ ? check_(row, col, t) : std::string();
}

std::vector<TableGrid::Problem> TableGrid::problems() const
{
    std::vector<Problem> out;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (std::string m = cell_error(r, c); !m.empty()) out.push_back({r, c, std::move(m)});
    return out;
}

void TableGrid::mark(int row, int col)
{
    const std::string message = cell_error(row, col);
    QTableWidgetItem* it = item(row, col);
    // A passing cell without an item has nothing to clear, so none is made for it.
    if (message.empty() && !it) return;
    it = item_at(row, col);
    // Without the flag, setting the background or tool tip would raise itemChanged and call mark
    // again.
    marking_ = true;
    it->setBackground(message.empty() ? QBrush() : QBrush(refused));
    it->setToolTip(message.empty() ? QString() : to_q(message));
    marking_ = false;
}

int TableGrid::paste(std::string_view cp932, int row, int col)
{
    if (row < 0 || col < 0 || col >= columnCount()) return 0;
    const auto block = split_cells(cp932);
    if (block.empty()) return 0;
    // Rows are added before writing because set_text ignores missing ones: three lines pasted at
    // row 4 of a five-row table make it seven rows.
    if (row + static_cast<int>(block.size()) > rowCount()) set_rows(row + static_cast<int>(block.size()));
    int written = 0;
    for (std::size_t i = 0; i < block.size(); ++i)
        for (std::size_t j = 0; j < block[i].size(); ++j) {
            const int c = col + static_cast<int>(j);
            // Leaves out the rest of this line only; the next line starts again at col.
            if (c >= columnCount()) break;
            set_text(row + static_cast<int>(i), c, block[i][j]);
            ++written;
        }
    return written;
}

// Limits are cut to the table. The line break after the last row is dropped by split_cells, so a
// copied block pastes back with the same number of rows.
std::string TableGrid::copy(int top, int left, int bottom, int right) const
{
    std::string out;
    for (int r = std::max(0, top); r <= std::min(bottom, rowCount() - 1); ++r) {
        for (int c = std::max(0, left); c <= std::min(right, columnCount() - 1); ++c) {
            // Compares with the cut limit: with left at -2 the first column is 0 and must get no
            // tab before it.
            if (c > std::max(0, left)) out += '\t';
            out += text(r, c);
        }
        out += '\n';
    }
    return out;
}

void TableGrid::keyPressEvent(QKeyEvent* e)
{
    const int row = currentRow(), col = std::max(0, currentColumn());
    if (e->matches(QKeySequence::Paste)) {
        // Without a current row the block goes to row 0, so even an empty table can be pasted
        // into. Text that from_q cannot convert is not pasted.
        if (const auto t = from_q(QApplication::clipboard()->text())) paste(*t, std::max(0, row), col);
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        const auto ranges = selectedRanges();
        std::string block;
        if (!ranges.isEmpty()) {
            // Of several selected ranges the first alone is copied.
            const QTableWidgetSelectionRange& s = ranges.first();
            block = copy(s.topRow(), s.leftColumn(), s.bottomRow(), s.rightColumn());
        } else if (row >= 0) {
            block = copy(row, col, row, col);
        }
        QApplication::clipboard()->setText(to_q(block));
        return;
    }
    if (e->key() == Qt::Key_Insert && e->modifiers() == Qt::NoModifier) {
        // Without a current row the new one goes to the end.
        insert_row(row < 0 ? rowCount() : row);
        return;
    }
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier)) {
        // Without a current row this passes -1, which delete_row turns down.
        delete_row(row);
        return;
    }
    QTableWidget::keyPressEvent(e);
}

}  // namespace ui
