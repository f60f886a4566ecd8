// platform/ui/form.h, namespace ui
// Layout helpers for the windows that are forms and tables rather than
// dialogs of numbered controls (the model builder's panels): rows of a
// label and a field, columns that take the spare width in given shares,
// and a scrolling frame for content taller or wider than the screen.
#pragma once

#include <string_view>

class QGridLayout;
class QLabel;
class QScrollArea;
class QWidget;

namespace ui {

// Rows of a label (CP932) and a field in a grid laid on `host`: the labels
// in column 0 at their own width, the fields in column 1 taking what is
// left. The form owns nothing; the widgets become children of `host`.
class Form {
public:
    explicit Form(QWidget* host);
    // A row of `label` and `field`; the label's buddy is the field, so
    // its "&" key moves the focus there. The field comes back.
    QWidget* row(std::string_view label, QWidget* field);
    // A widget over both columns (a table, a group, a line of buttons).
    QWidget* full_row(QWidget* w);
    // Column `col` takes `share` of the spare width (0: its own width).
    void stretch_column(int col, int share);
    // Rows so far; the label of row r (nullptr for a full row).
    int rows() const { return rows_; }
    QLabel* label_of(int r) const;
    QGridLayout* grid() const { return grid_; }

private:
    QGridLayout* grid_;
    int rows_ = 0;
};

// A frame that shows `content` whole while there is room and scrolls it
// where there is not: the content keeps its own size hint as its least
// size, the frame asks for that size up to `max_width` x `max_height`
// (0: the available screen area less a margin). The frame takes content.
QScrollArea* scrolling(QWidget* content, int max_width = 0, int max_height = 0);

// Sizes a frame made by scrolling() for a new room of `max_width` x
// `max_height` (0: the available screen area less a margin): the content
// whole where it fits, with room for the scroll bar where it does not.
void size_scrolling(QScrollArea* area, int max_width = 0, int max_height = 0);

}  // namespace ui
