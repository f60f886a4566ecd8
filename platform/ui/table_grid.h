// platform/ui/table_grid.h, namespace ui
// A table of typed columns for the model builder's data (nodes, members,
// sections): each column holds texts, integers or reals with an optional
// range, and a program's check may refuse a cell for its own reasons
// (a node number that does not exist). A refused cell is shaded and
// carries its message as the tool tip; problems() lists every one, so a
// dialog's OK can name the first and keep the table open.
//
// Rows are inserted and deleted by number (the Insert key adds a row
// above the current one, Ctrl+Delete deletes it), and a block of cells
// copied from a spreadsheet (tab between cells, a line a row) pastes at
// the current cell with Ctrl+V: rows are added as the block needs, cells
// beyond the last column are left out. Texts are CP932.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QTableWidget>

namespace ui {

enum class CellType { text, integer, real };

struct GridColumn {
    std::string heading;
    CellType type = CellType::real;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool empty_ok = false;   // an empty numeric cell passes
    int width_chars = 10;
    bool stretch = false;    // takes a share of the spare width
};

// A block of cells from the clipboard's text: rows split at line breaks
// (CR LF or LF, a last empty line dropped), cells at tabs.
std::vector<std::vector<std::string>> split_cells(std::string_view text);

class TableGrid : public QTableWidget {
public:
    explicit TableGrid(std::vector<GridColumn> columns, QWidget* parent = nullptr);

    int row_count() const { return rowCount(); }
    int column_count() const { return columnCount(); }
    const GridColumn& column_spec(int c) const { return columns_.at(static_cast<std::size_t>(c)); }

    void set_rows(int n);
    void insert_row(int at);   // an empty row before `at` (at the end for rows())
    bool delete_row(int at);   // false when there is no such row

    void set_text(int row, int col, std::string_view cp932);
    std::string text(int row, int col) const;
    // The number in a numeric cell (nullopt: empty, not a number of the
    // column's kind).
    std::optional<double> number(int row, int col) const;
    void set_number(int row, int col, double v);

    // A program's own check of a cell's text after the column's own:
    // empty when it passes, else the message.
    using CellCheck = std::function<std::string(int row, int col, const std::string& text)>;
    void set_check(CellCheck check);
    // Why a cell is refused; empty when it passes.
    std::string cell_error(int row, int col) const;
    struct Problem {
        int row = 0, col = 0;
        std::string message;
    };
    // Every refused cell, row by row.
    std::vector<Problem> problems() const;

    // Pastes a block at (row, col); the number of cells written.
    int paste(std::string_view cp932, int row, int col);
    // The texts of rows [top, bottom] and columns [left, right] as a block.
    std::string copy(int top, int left, int bottom, int right) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void mark(int row, int col);
    QTableWidgetItem* item_at(int row, int col);

    std::vector<GridColumn> columns_;
    CellCheck check_;
    bool marking_ = false;
};

}  // namespace ui
