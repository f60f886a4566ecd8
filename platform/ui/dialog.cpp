// platform/ui/dialog.cpp
#include "platform/ui/dialog.h"

#include <cerrno>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "platform/text/numbers.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/frame.h"
#include "platform/ui/qtext.h"

namespace ui {
namespace {

// Replaces the first place of each marker, %1 before %2. A text without a marker is left as it is,
// so messages with one argument leave a2 out.
std::string replace_args(std::string s, const std::string& a1, const std::string& a2 = {})
{
    // "%1" and "%2" are ASCII, never trail bytes: a plain search is safe.
    for (auto [key, value] : {std::pair<const char*, const std::string*>{"%1", &a1}, {"%2", &a2}}) {
        const std::size_t at = s.find(key);
        if (at != std::string::npos) s.replace(at, 2, *value);
    }
    return s;
}

// The shortest digits of v that read back to v in its own type (from
// to_chars), laid out as %g lays them out: plain from 1e-5 up to 1e15,
// with an exponent outside.
template <class Real>
std::string shortest_real(Real v)
{
    // Values with no digits are named here, since the steps below expect a mantissa and an
    // exponent. The sign of a nan is dropped.
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
    // The longest shortest form of a double has 24 characters, so 64 hold it and to_chars cannot
    // run out of room.
    char buf[64];
    // to_chars writes no closing zero; the returned end gives the length.
    const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
    const std::string_view sci(buf, static_cast<std::size_t>(end - buf));   // [-]d[.ddd]e[+-]xx
    const std::size_t e_at = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    // Takes the mantissa without sign and point. 318.5 arrives as 3.185e+02 and leaves digits
    // "3185" and exponent 2.
    for (char c : sci.substr(negative ? 1 : 0, e_at - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(sci.substr(e_at + 1)).c_str());
    const int n = static_cast<int>(digits.size());
    std::string out = negative ? "-" : "";
    // The exponent gets at least two digits, as printf writes it: 1e15 becomes "1e+15" and 1.5e-7
    // becomes "1.5e-07".
    if (exponent < -5 || exponent >= 15) {
        out += digits[0];
        if (n > 1) out += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + tail;
    }
    // Zeros fill up behind the point: 0.00012 has digits "12" and exponent -4, so three zeros go
    // before them.
    if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // A whole number: 1500 has digits "15" and exponent 3, so two zeros follow. Zero itself has
    // the digit "0" and exponent 0 and comes out as "0".
    if (exponent + 1 >= n) return out + digits + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
    // The point falls inside the digits: "3185" with exponent 2 is cut after three, giving
    // "318.5".
    const std::size_t point = static_cast<std::size_t>(exponent + 1);
    return out + digits.substr(0, point) + "." + digits.substr(point);
}

}  // namespace

// The field exchanges and number_taken both read numbers through these two, so they agree on what
// a number is.
std::optional<long long> parse_integer(const std::string& t) { return text::parse_integer(t); }
std::optional<double> parse_real(const std::string& t) { return text::parse_real(t); }

namespace {

// No value means that the text cannot be held in the program's encoding. A null pointer or a
// control with no text gives an empty string instead, since each cast then fails.
std::optional<std::string> widget_text(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return from_q(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return from_q(e->toPlainText());
    if (auto* c = qobject_cast<QComboBox*>(w)) return from_q(c->currentText());
    if (auto* l = qobject_cast<QLabel*>(w)) return from_q(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return from_q(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return from_q(g->title());
    return std::string();
}

}  // namespace

// The outer width that `e` would need to show `text` whole, whatever it holds now. The style is
// asked because the frame around the text differs from one style to another.
int line_edit_width(const QLineEdit& e, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(&e);
    option.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &e) : 0;
    const QMargins m = e.textMargins();
    // The line edit's own blank of two pixels each side, and the cursor's.
    const QSize text_size(e.fontMetrics().horizontalAdvance(text) + 4 + 1 + m.left() + m.right(),
                          e.fontMetrics().height());
    return e.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text_size, &e).width();
}

// ----------------------------------------------------------- messages

std::string message_not_integer()
{
    return pick("整数を入力してください。", "Please enter an integer.");
}
std::string message_not_number()
{
    return pick("数値を入力してください。", "Please enter a number.");
}
std::string message_integer_range(long long min, long long max)
{
    return replace_args(pick("%1 から %2 までの整数を入力してください。", "Please enter an integer between %1 and %2."),
                        std::to_string(min), std::to_string(max));
}
std::string real_text(double v) { return shortest_real(v); }
// Kept apart from the double version because the shortest form depends on the type: 0.1f reads
// "0.1" here, but widened to double it would read "0.10000000149011612".
std::string real_text(float v) { return shortest_real(v); }
// Rounds by writing the value with so many digits and reading it back; the shortest form then
// drops trailing zeros. With 3 digits 3.14159 gives "3.14" and 2.0 gives "2". Zero or fewer digits
// mean no rounding.
std::string real_text(double v, int significant)
{
    if (significant <= 0 || !std::isfinite(v)) return shortest_real(v);
    char digits[64];
    // The precision counts the digits after the point, hence one less. Seventeen are enough to
    // tell any two doubles apart.
    std::snprintf(digits, sizeof digits, "%.*e", std::min(significant, 17) - 1, v);
    return shortest_real(std::strtod(digits, nullptr));
}

std::string message_number_range(double min, double max)
{
    return replace_args(pick("%1 から %2 までの数値を入力してください。", "Please enter a number between %1 and %2."),
                        real_text(min), real_text(max));
}
// The float version keeps the limits in their own shortest form, as real_text does for values.
std::string message_number_range(float min, float max)
{
    return replace_args(pick("%1 から %2 までの数値を入力してください。", "Please enter a number between %1 and %2."),
                        real_text(min), real_text(max));
}
std::string message_too_long(int max_chars)
{
    return replace_args(pick("%1 文字以内で入力してください。", "Please enter no more than %1 characters."),
                        std::to_string(max_chars));
}

// ----------------------------------------------------------- exchange

void DataExchange::fail(std::string_view message)
{
    // The first failure of a pass is the one shown; later ones would bury it under more boxes. The
    // focus moves to the field last named by set_last_id, which is why each exchange names its
    // field before it can fail and a range check needs no id.
    if (failed_) return;
    failed_ = true;
    message_box(message, MB_OK | MB_ICONEXCLAMATION);
    if (QWidget* w = dialog_.control(last_id_)) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    }
}

// The pattern of the ddx functions: do nothing after a failure, name the field, then fill the
// control or read it. On a refusal the variable keeps its old value.
void ddx_text(DataExchange& dx, int id, std::string& value)
{
    if (dx.failed()) return;
    dx.set_last_id(id);
    Dialog& d = dx.dialog();
    if (!dx.save()) {
        d.set_text(id, value);
        return;
    }
    // Reads through widget_text and not Dialog::text, which would turn text that cannot be
    // represented into an empty string and lose the error.
    const auto t = widget_text(d.control(id));
    if (!t) {
        dx.fail(pick("シフトJISで表せない文字が含まれています。", "The text holds characters that Shift-JIS cannot represent."));
        return;
    }
    value = *t;
}

void ddx_int(DataExchange& dx, int id, int& value)
{
    if (dx.failed()) return;
    dx.set_last_id(id);
    Dialog& d = dx.dialog();
    if (!dx.save()) {
        d.set_text(id, std::to_string(value));
        return;
    }
    const auto n = parse_integer(d.text(id));
    // The number is parsed as long long so that the range can be tested before it is narrowed:
    // 3000000000 parses but is refused.
    if (!n || *n < INT_MIN || *n > INT_MAX) {
        dx.fail(message_not_integer());
        return;
    }
    value = static_cast<int>(*n);
}

namespace {

// Reals shown in their shortest form that reads back to the same value of
// their type, or rounded to `significant` digits; a typed value the type
// cannot hold is no number.
template <class Real>
void exchange_real(DataExchange& dx, int id, Real& value, double limit, int significant)
{
    if (dx.failed()) return;
    dx.set_last_id(id);
    Dialog& d = dx.dialog();
    // For each id, the text and the value last exchanged, kept in the dialog so that they outlast
    // a single pass. They are used when rounding is asked for.
    auto& shown = d.reals_shown();
    const auto memory = shown.find(id);
    if (!dx.save()) {
        // Unrounded text reads back to the same value, so nothing needs remembering.
        if (significant <= 0) {
            d.set_text(id, real_text(value));
            return;
        }
        // The user's own value reads as typed; any other at the form's digits.
        const bool typed = memory != shown.end() && memory->second.value == double(value);
        // A value of 1.23456 set by the program shows as 1.23 at three digits; the same value
        // typed by the user and saved is found in the memory and shows as 1.23456.
        const std::string t = typed ? memory->second.text : real_text(double(value), significant);
        d.set_text(id, t);
        shown[id] = {t, double(value)};
        return;
    }
    const std::string t = d.text(id);
    // The text is the one remembered, so the value behind it comes back whole. 3.14159 shown as
    // 3.14 and left alone saves as 3.14159; parsing the text would cut it to 3.14.
    if (significant > 0 && memory != shown.end() && memory->second.text == t) {
        value = static_cast<Real>(memory->second.value);
        return;
    }
    const auto r = parse_real(t);
    // The limit is tested before the cast, since converting a double beyond the float range is
    // undefined. 1e39 is a number for a double field and none for a float field.
    if (!r || std::fabs(*r) > limit) {
        dx.fail(message_not_number());
        return;
    }
    value = static_cast<Real>(*r);
    // The text kept is the value's own shortest form, not the characters typed: "1.50" is kept as
    // "1.5" and shown so at the next fill.
    if (significant > 0) shown[id] = {real_text(value), double(value)};
}

}  // namespace

void ddx_real(DataExchange& dx, int id, double& value, int significant)
{
    exchange_real(dx, id, value, DBL_MAX, significant);
}
void ddx_real(DataExchange& dx, int id, float& value, int significant)
{
    exchange_real(dx, id, value, FLT_MAX, significant);
}

namespace {

// True when the field's text is a number the exchange of `Value` takes (or
// the pass is no save): a failed one is refused with `refusal`.
template <class Value>
bool number_taken(DataExchange& dx, int id, std::string_view refusal)
{
    // True here means that this check has no objection. The exchange called next sees a failure
    // for itself and does nothing, or fills the control.
    if (dx.failed() || !dx.save()) return true;
    const std::string t = dx.dialog().text(id);
    bool number = false;
    // The limits are those of ddx_int and exchange_real, so text accepted here is not refused
    // there and the caller's message replaces the general one.
    if constexpr (std::is_integral_v<Value>) {
        const auto n = parse_integer(t);
        number = n && *n >= INT_MIN && *n <= INT_MAX;
    } else {
        const auto r = parse_real(t);
        number = r && std::fabs(*r) <= double(std::numeric_limits<Value>::max());
    }
    if (number) return true;
    // The exchange has not run yet, so the field must be named here for fail to find it.
    dx.set_last_id(id);
    dx.fail(refusal);
    return false;
}

}  // namespace

void ddx_number(DataExchange& dx, int id, int& value, std::string_view refusal)
{
    if (number_taken<int>(dx, id, refusal)) ddx_int(dx, id, value);
}
void ddx_number(DataExchange& dx, int id, float& value, std::string_view refusal, int significant)
{
    if (number_taken<float>(dx, id, refusal)) ddx_real(dx, id, value, significant);
}
void ddx_number(DataExchange& dx, int id, double& value, std::string_view refusal, int significant)
{
    if (number_taken<double>(dx, id, refusal)) ddx_real(dx, id, value, significant);
}

void ddx_check(DataExchange& dx, int id, int& value)
{
    if (dx.failed()) return;
    dx.set_last_id(id);
    // The value is the state of `checked`: 0 clear, 1 set, 2 partly set.
    if (dx.save()) value = dx.dialog().checked(id);
    else dx.dialog().set_check(id, value);
}

void ddx_radio(DataExchange& dx, int first_id, int& index)
{
    if (dx.failed()) return;
    dx.set_last_id(first_id);
    Dialog& d = dx.dialog();
    // first_id must be the id that started the group; with any other id the list is empty, a save
    // gives -1 and a fill does nothing.
    const std::vector<int> group = d.radio_group(first_id);
    if (dx.save()) {
        // Stays -1 when no button of the group is checked, and a fill with -1 clears them all.
        // Otherwise it is the place in the group: with 1010 to 1013, button 1012 is index 2.
        index = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (d.checked(group[i])) index = static_cast<int>(i);
        return;
    }
    for (std::size_t i = 0; i < group.size(); ++i) d.set_check(group[i], static_cast<int>(i) == index ? 1 : 0);
}

void ddx_combo_index(DataExchange& dx, int id, int& index)
{
    if (dx.failed()) return;
    dx.set_last_id(id);
    if (dx.save()) index = dx.dialog().combo_index(id);
    else dx.dialog().set_combo_index(id, index);
}

void ddx_combo_text(DataExchange& dx, int id, std::string& value)
{
    ddx_text(dx, id, value);
}

void ddx_slider(DataExchange& dx, int id, int& pos)
{
    if (dx.failed()) return;
    dx.set_last_id(id);
    if (dx.save()) pos = dx.dialog().slider(id);
    else dx.dialog().set_slider(id, pos);
}

// Judges on a save alone, so a value already out of range is shown without complaint when the
// dialog opens. After a failed exchange the variable still holds its old value and is not judged.
// Both limits are allowed values.
void ddv_range(DataExchange& dx, int value, int min, int max)
{
    if (!dx.save() || dx.failed()) return;
    if (value < min || value > max) dx.fail(message_integer_range(min, max));
}

void ddv_range(DataExchange& dx, double value, double min, double max)
{
    if (!dx.save() || dx.failed()) return;
    if (value < min || value > max) dx.fail(message_number_range(min, max));
}

void ddv_range(DataExchange& dx, float value, float min, float max)
{
    if (!dx.save() || dx.failed()) return;
    if (value < min || value > max) dx.fail(message_number_range(min, max));
}

void ddv_max_chars(DataExchange& dx, const std::string& value, int max_chars)
{
    if (!dx.save() || dx.failed()) return;
    // The length counts bytes, so a character that takes two counts twice. The cast keeps the
    // comparison signed.
    if (static_cast<long long>(value.size()) > max_chars) dx.fail(message_too_long(max_chars));
}

// ----------------------------------------------------------- ListView

namespace {

Qt::Alignment qt_alignment(ColumnAlign a)
{
    const Qt::Alignment h = a == ColumnAlign::right ? Qt::AlignRight : (a == ColumnAlign::centre ? Qt::AlignHCenter : Qt::AlignLeft);
    return h | Qt::AlignVCenter;
}

// The column's alignment is kept on its caption, where every text set in
// the column reads it.
void set_aligned_text(QTreeWidget* w, QTreeWidgetItem* item, int col, std::string_view text)
{
    // The alignment is read at the moment the text is set, so a caption aligned later does not
    // reach texts already there. A column past the last has no caption to read, and its text gets
    // no alignment.
    item->setText(col, to_q(text));
    if (col < w->columnCount()) item->setTextAlignment(col, Qt::Alignment(w->headerItem()->textAlignment(col)));
}

}  // namespace

// Adds columns up to `col` when needed. An existing column is not moved aside: its caption,
// alignment and width are replaced.
void ListView::insert_column(int col, std::string_view caption, int width, ColumnAlign align)
{
    if (col >= w_->columnCount()) w_->setColumnCount(col + 1);
    w_->headerItem()->setText(col, to_q(caption));
    w_->headerItem()->setTextAlignment(col, qt_alignment(align));
    w_->setColumnWidth(col, width);
}

int ListView::insert_item(int row, std::string_view text)
{
    const int count = w_->topLevelItemCount();
    // A row outside the list means the end: with three rows, both -1 and 10 give row 3. The row
    // really used is returned, so callers can fill its other cells.
    if (row < 0 || row > count) row = count;
    auto* item = new QTreeWidgetItem;
    set_aligned_text(w_, item, 0, text);
    w_->insertTopLevelItem(row, item);
    return row;
}

void ListView::set_item_text(int row, int col, std::string_view text)
{
    // A row that does not exist gives a null item, and the text is dropped.
    if (QTreeWidgetItem* item = w_->topLevelItem(row)) set_aligned_text(w_, item, col, text);
}

std::string ListView::item_text(int row, int col) const
{
    const QTreeWidgetItem* item = w_->topLevelItem(row);
    return item ? from_q(item->text(col)).value_or(std::string()) : std::string();
}

int ListView::item_count() const { return w_->topLevelItemCount(); }
// Clears the rows; the columns and their captions stay.
void ListView::delete_all_items() { w_->clear(); }

int ListView::selected() const
{
    const auto items = w_->selectedItems();
    // The lists made by Dialog::list allow one selected row, so the first is the selection; -1
    // means none.
    return items.isEmpty() ? -1 : w_->indexOfTopLevelItem(items.front());
}

// A row that does not exist, such as -1, leaves the list with nothing selected. The current item
// is set too, so that the arrow keys go on from the chosen row.
void ListView::select(int row)
{
    w_->clearSelection();
    if (QTreeWidgetItem* item = w_->topLevelItem(row)) {
        item->setSelected(true);
        w_->setCurrentItem(item);
    }
}

// ----------------------------------------------------------- Grid

void Grid::set_size(int rows, int cols, int fixed_rows, int fixed_cols)
{
    // The fixed counts are stored before the cells are filled, because set_text decides by them
    // which cells are headings. Cells that already have an item keep their text and flags.
    fixed_rows_ = fixed_rows;
    fixed_cols_ = fixed_cols;
    w_->setRowCount(rows);
    w_->setColumnCount(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (!w_->item(r, c)) set_text(r, c, "");
}

int Grid::rows() const { return w_->rowCount(); }
int Grid::cols() const { return w_->columnCount(); }

void Grid::set_text(int row, int col, std::string_view text)
{
    if (row < 0 || col < 0 || row >= w_->rowCount() || col >= w_->columnCount()) return;
    QTableWidgetItem* item = w_->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        w_->setItem(row, col, item);
    }
    // A cell is a heading when it lies in a fixed row or a fixed column. Flags are worked out anew
    // at each call, so the state of editable_ at that moment counts.
    const bool fixed = row < fixed_rows_ || col < fixed_cols_;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!fixed && editable_) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    if (fixed) item->setBackground(QColor(224, 224, 224));
    item->setText(to_q(text));
}

std::string Grid::text(int row, int col) const
{
    const QTableWidgetItem* item = w_->item(row, col);
    return item ? from_q(item->text()).value_or(std::string()) : std::string();
}

void Grid::set_col_width(int col, int width) { w_->setColumnWidth(col, width); }

void Grid::set_editable(bool on)
{
    // Writing each cell's own text back makes set_text renew its flags; headings stay closed to
    // editing either way.
    editable_ = on;
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) set_text(r, c, text(r, c));
}

// ----------------------------------------------------------- Dialog

Dialog::Dialog(int resource, std::string_view caption, QWidget* parent)
    : QDialog(parent), Window(this), resource_(resource), caption_(caption)
{
    setWindowTitle(to_q(caption));
    auto* top = new QGridLayout(this);
    // The bottom of the stack is the dialog's own grid. end_group does not remove it, so place has
    // a container to work on at any time.
    containers_.push_back({top});
}

Dialog::~Dialog() = default;

void Dialog::set_caption(std::string_view caption)
{
    caption_ = std::string(caption);
    setWindowTitle(to_q(caption));
}

// Puts the control at the cursor of the innermost container and moves the cursor on. A span of 0
// becomes Qt's -1, out to the right edge. The span holds for one control and falls back to 1, so
// code that wants another sets it just before.
void Dialog::place(QWidget* w)
{
    Container& c = containers_.back();
    c.layout->addWidget(w, c.row, c.col, 1, span_ == 0 ? -1 : span_);
    c.col += span_ == 0 ? 1 : span_;
    span_ = 1;
}

void Dialog::add(int id, QWidget* w)
{
    // The id 0 marks a control that no one needs to find again, such as the caption before a
    // field.
    if (id != 0) controls_[id] = w;
    place(w);
}

void Dialog::changed(int id)
{
    // While update_data fills the controls their change signals still arrive; without this test
    // the handlers would run against a dialog half filled.
    if (filling_) return;
    const auto it = changes_.find(id);
    if (it != changes_.end() && it->second) it->second();
}

void Dialog::label(std::string_view text, int id)
{
    auto* l = new QLabel(to_q(text));
    // Otherwise Qt would look for markup and show a text with tags as rich text.
    l->setTextFormat(Qt::PlainText);
    add(id, l);
}

void Dialog::edit(int id, std::string_view label_text, int width_chars, bool read_only)
{
    // The caption takes a cell of its own, so a labelled field uses two columns of the row.
    if (!label_text.empty()) label(label_text);
    auto* e = new QLineEdit;
    e->setMinimumWidth(e->fontMetrics().averageCharWidth() * (width_chars + 2));
    e->setReadOnly(read_only);
    // The dialog is given as the context of the connection, so the call ends with it.
    QObject::connect(e, &QLineEdit::textChanged, this, [this, id] { changed(id); });
    add(id, e);
}

void Dialog::multiline_edit(int id, int width_chars, int lines)
{
    auto* e = new QPlainTextEdit;
    e->setMinimumWidth(e->fontMetrics().averageCharWidth() * (width_chars + 2));
    e->setMinimumHeight(e->fontMetrics().lineSpacing() * (lines + 1));
    QObject::connect(e, &QPlainTextEdit::textChanged, this, [this, id] { changed(id); });
    add(id, e);
}

void Dialog::check(int id, std::string_view caption)
{
    auto* b = new QCheckBox(to_q(caption));
    // clicked comes from the user or from press, not from set_check, so setting a state by program
    // runs no handler.
    QObject::connect(b, &QCheckBox::clicked, this, [this, id] {
        const auto it = buttons_.find(id);
        if (it != buttons_.end() && it->second) it->second();
    });
    add(id, b);
}

void Dialog::radio(int id, std::string_view caption, bool group_start)
{
    auto* b = new QRadioButton(to_q(caption));
    // The first radio button starts a group even when not told to. Later ones join the group last
    // started, also across group boxes, until group_start is given again; the first id names the
    // group in both maps.
    if (group_start || last_radio_group_ == 0) {
        last_radio_group_ = id;
        auto* g = new QButtonGroup(this);
        g->setExclusive(true);
        button_groups_[id] = g;
    }
    // The order of the calls is the index that ddx_radio counts.
    radio_groups_[last_radio_group_].push_back(id);
    button_groups_[last_radio_group_]->addButton(b);
    QObject::connect(b, &QRadioButton::clicked, this, [this, id] {
        const auto it = buttons_.find(id);
        if (it != buttons_.end() && it->second) it->second();
    });
    add(id, b);
}

void Dialog::combo(int id, std::string_view label_text, const std::vector<std::string>& items)
{
    if (!label_text.empty()) label(label_text);
    auto* c = new QComboBox;
    // The items go in before the signal is connected, because the first one changes the current
    // index. The slider's range is set before its connection for the same reason.
    for (const std::string& item : items) c->addItem(to_q(item));
    QObject::connect(c, &QComboBox::currentIndexChanged, this, [this, id] { changed(id); });
    add(id, c);
}

void Dialog::slider(int id, int min, int max, std::string_view label_text)
{
    if (!label_text.empty()) label(label_text);
    auto* s = new QSlider(Qt::Horizontal);
    s->setRange(min, max);
    QObject::connect(s, &QSlider::valueChanged, this, [this, id] { changed(id); });
    add(id, s);
}

ListView Dialog::list(int id, int height_rows)
{
    auto* w = new QTreeWidget;
    w->setRootIsDecorated(false);
    w->setAllColumnsShowFocus(true);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setColumnCount(1);
    w->setMinimumHeight(w->fontMetrics().lineSpacing() * (height_rows + 2));
    // The default span of 1 becomes the whole rest of the row; a span set on purpose is kept. The
    // grid, the groups, the tabs and the progress bar do the same.
    if (span_ == 1) span_ = 0;
    add(id, w);
    return ListView(w);
}

Grid Dialog::grid(int id, int rows, int cols, int fixed_rows, int fixed_cols)
{
    auto* w = new QTableWidget;
    w->horizontalHeader()->hide();
    w->verticalHeader()->hide();
    if (span_ == 1) span_ = 0;
    add(id, w);
    Grid g(w);
    g.set_size(rows, cols, fixed_rows, fixed_cols);
    return g;
}

// Makes and registers the button but does not place it, so ok_cancel can put two of them in a row
// of their own.
QPushButton* Dialog::make_button(int id, std::string_view caption)
{
    auto* b = new QPushButton(to_q(caption));
    // Qt makes push buttons in a dialog auto-default, so Enter would press the one with the focus.
    // Limited to OK, Enter in a field presses OK.
    b->setAutoDefault(id == IDOK);
    b->setDefault(id == IDOK);
    QObject::connect(b, &QPushButton::clicked, this, [this, id] {
        // OK and Cancel go to their own methods and do not look in buttons_.
        if (id == IDOK) on_ok();
        else if (id == IDCANCEL) on_cancel();
        else {
            const auto it = buttons_.find(id);
            if (it != buttons_.end() && it->second) it->second();
        }
    });
    if (id != 0) controls_[id] = b;
    return b;
}

void Dialog::button(int id, std::string_view caption) { place(make_button(id, caption)); }

// Closes groups and pages left open, so that the buttons go to the dialog's own grid, and starts a
// fresh row if the current one is in use. The stretch in front pushes the two buttons to the
// right.
void Dialog::ok_cancel()
{
    while (containers_.size() > 1) end_group();
    if (containers_.back().col > 0) next_row();
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch(1);
    h->addWidget(make_button(IDOK, "OK"));
    h->addWidget(make_button(IDCANCEL, pick("ｷｬﾝｾﾙ", "Cancel")));
    span_ = 0;
    place(row);
    next_row();
}

void Dialog::next_row()
{
    Container& c = containers_.back();
    ++c.row;
    c.col = 0;
    c.beside = false;
}

void Dialog::begin_group(std::string_view caption)
{
    auto* g = new QGroupBox(to_q(caption));
    // Side by side, the group takes the next cell and the row stays open. Otherwise it takes the
    // rest of the row and the cursor of the outer container moves down at once, so what follows
    // end_group starts below it. Both happen before the new container is pushed, while the outer
    // one is still on top.
    if (containers_.back().beside) {
        place(g);
    } else {
        if (span_ == 1) span_ = 0;
        place(g);
        next_row();
    }
    containers_.push_back({new QGridLayout(g)});
}

void Dialog::groups_beside()
{
    // Holds for the current row; next_row takes it back.
    containers_.back().beside = true;
}

void Dialog::end_group()
{
    if (containers_.size() > 1) containers_.pop_back();
}

void Dialog::begin_page(std::string_view caption)
{
    // The first page makes the one tab widget of the dialog, in the container current at that
    // time; later pages join it wherever they are begun. Each page has its own grid, closed by
    // end_page like a group.
    if (!tabs_) {
        tabs_ = new QTabWidget;
        if (span_ == 1) span_ = 0;
        place(tabs_);
        next_row();
    }
    auto* page = new QWidget;
    tabs_->addTab(page, to_q(caption));
    containers_.push_back({new QGridLayout(page)});
}

void Dialog::end_page()
{
    end_group();
}

void Dialog::progress(int id, int min, int max)
{
    auto* p = new QProgressBar;
    p->setRange(min, max);
    // A new QProgressBar has no value until one is set, so it starts at its lower end.
    p->setValue(min);
    if (span_ == 1) span_ = 0;
    add(id, p);
}

void Dialog::set_progress(int id, int pos)
{
    if (auto* p = qobject_cast<QProgressBar*>(control(id))) p->setValue(pos);
}

int Dialog::progress_pos(int id) const
{
    auto* p = qobject_cast<QProgressBar*>(control(id));
    return p ? p->value() : 0;
}

// Null for an unknown id. The setters cast the result, and the cast of a null is null, so they
// ignore a number that is not in the dialog, and the getters return a neutral value.
QWidget* Dialog::control(int id) const
{
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void Dialog::set_text(int id, std::string_view text)
{
    QWidget* w = control(id);
    const QString t = to_q(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
        // A field shows the whole of the value it is given: one made for
        // fewer characters grows to it.
        const int need = line_edit_width(*e, t);
        // The width grows and does not shrink back when a shorter text follows.
        if (e->minimumWidth() < need) e->setMinimumWidth(need);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A list without free text can show its own items only: a text not among them gives index
        // -1 and an empty choice.
        if (c->isEditable()) c->setEditText(t);
        else c->setCurrentIndex(c->findText(t));
    } else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
}

std::string Dialog::text(int id) const { return widget_text(control(id)).value_or(std::string()); }

void Dialog::set_check(int id, int state)
{
    QWidget* w = control(id);
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        // The third state is switched on when first needed; until then the user's clicks go
        // between set and clear alone.
        if (state == 2) {
            c->setTristate(true);
            c->setCheckState(Qt::PartiallyChecked);
        } else {
            c->setCheckState(state ? Qt::Checked : Qt::Unchecked);
        }
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        // An exclusive group cannot clear its checked button directly.
        QButtonGroup* g = r->group();
        // Exclusiveness is lifted for the moment of clearing and put back at once, so the group
        // may end with none checked.
        if (g && !state) g->setExclusive(false);
        r->setChecked(state != 0);
        if (g && !state) g->setExclusive(true);
    }
}

int Dialog::checked(int id) const
{
    QWidget* w = control(id);
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        const Qt::CheckState s = c->checkState();
        return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
    }
    if (auto* r = qobject_cast<QRadioButton*>(w)) return r->isChecked() ? 1 : 0;
    return 0;
}

void Dialog::set_combo_index(int id, int index)
{
    // An index past the last item becomes -1, no choice; a negative one also leaves the list with
    // none.
    if (auto* c = qobject_cast<QComboBox*>(control(id))) c->setCurrentIndex(index < c->count() ? index : -1);
}

int Dialog::combo_index(int id) const
{
    auto* c = qobject_cast<QComboBox*>(control(id));
    return c ? c->currentIndex() : -1;
}

void Dialog::set_slider(int id, int pos)
{
    // Qt holds the value within the range: 130 on a slider of 0 to 100 ends at 100.
    if (auto* s = qobject_cast<QSlider*>(control(id))) s->setValue(pos);
}

int Dialog::slider(int id) const
{
    auto* s = qobject_cast<QSlider*>(control(id));
    return s ? s->value() : 0;
}

void Dialog::enable(int id, bool on)
{
    if (QWidget* w = control(id)) w->setEnabled(on);
}

bool Dialog::enabled(int id) const
{
    QWidget* w = control(id);
    // Also false when a container around the control is disabled, since Qt passes that state down.
    return w && w->isEnabled();
}

void Dialog::show_control(int id, bool on)
{
    if (QWidget* w = control(id)) w->setVisible(on);
}

ListView Dialog::list_view(int id) const { return ListView(qobject_cast<QTreeWidget*>(control(id))); }
Grid Dialog::grid_view(int id) const
{
    Grid g(qobject_cast<QTableWidget*>(control(id)));
    return g;
}

std::vector<int> Dialog::radio_group(int first_id) const
{
    const auto it = radio_groups_.find(first_id);
    return it == radio_groups_.end() ? std::vector<int>{} : it->second;
}

void Dialog::exchange(DataExchange& dx)
{
    if (exchange_) exchange_(dx);
}

// Runs one pass, filling with false and reading with true, and tells whether all fields were
// accepted. Fields read before the one that failed have already changed their variables.
bool Dialog::update_data(bool save)
{
    DataExchange dx(*this, save);
    filling_ = !save;
    exchange(dx);
    filling_ = false;
    return !dx.failed();
}

bool Dialog::on_init()
{
    update_data(false);
    return true;
}

void Dialog::on_ok()
{
    // A refused field keeps the dialog open, with the focus on it.
    if (update_data(true)) end(IDOK);
}

void Dialog::on_cancel() { end(IDCANCEL); }

int Dialog::do_modal() { return asker().dialog(*this); }

void Dialog::press(int id)
{
    // click sends the same signal as the mouse, so the handlers of buttons, checks and radios run
    // as for the user.
    if (auto* b = qobject_cast<QAbstractButton*>(control(id))) {
        if (b->isEnabled()) b->click();
    }
}

// The result is recorded in each case. A modal run is finished through QDialog, and only if it is
// on the screen, so a dialog answered without being shown just keeps its result; a modeless one is
// hidden and can be created again.
void Dialog::end(int code)
{
    result_ = code;
    ended_ = true;
    if (modal_) {
        modal_ = false;
        if (isVisible()) QDialog::done(code);
    } else if (open_) {
        hide();
        open_ = false;
    }
}

void Dialog::begin_modal()
{
    // The state is set before on_init, so a dialog that calls end from there keeps its result and
    // is not marked as running again.
    ended_ = false;
    result_ = 0;
    modal_ = true;
    on_init();
}

bool Dialog::create(QWidget* parent)
{
    // A dialog already open is left as it is: its fields are not filled anew.
    if (open_) return true;
    // setParent replaces the window flags, so they are passed on with Qt::Dialog added; without it
    // the dialog would become a plain child inside the parent.
    if (parent && parentWidget() != parent) setParent(parent, windowFlags() | Qt::Dialog);
    modal_ = false;
    ended_ = false;
    // Filled before it is shown, so the fields have widened to their values when setVisible
    // measures it.
    on_init();
    show();
    open_ = true;
    // The frame it is made over, or the program's, closes it with itself.
    MainFrame* owner = parent ? dynamic_cast<MainFrame*>(parent->window()) : nullptr;
    if (!owner) owner = main_frame();
    if (owner) owner->adopt_modeless(this);
    return true;
}

void Dialog::setVisible(bool visible)
{
    // Qt's show comes through here too, so modal and modeless dialogs are both fitted before they
    // appear. The room is that of the screen the parent's window is on, or the dialog's own
    // without a parent. A dialog already visible is not fitted again.
    if (visible && !isVisible()) {
        const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
        const QSize room = dialog_room(over ? over->screen() : screen());
        scroll_when_larger(*this, room.width(), room.height());
    }
    QDialog::setVisible(visible);
}

// Hides the window but keeps the object, its controls and its values; create can open it again.
// Unlike end it records no result.
void Dialog::destroy()
{
    hide();
    open_ = false;
}

}  // namespace ui
