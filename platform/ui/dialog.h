// platform/ui/dialog.h, namespace ui
// Dialogs built in code whose controls are addressed by the programs'
// control numbers, with data exchange and validation in the manner the
// programs' dialogs expect: values move between controls and plain members
// through exchange(), and a value that fails its check shows the standard
// message through the asker and keeps the dialog open.
//
// Layout is a grid per container: controls fill the current row from the
// left, next_row() starts a new one, begin_group() opens a framed group.
// Modal dialogs run through the asker (do_modal), so tests script them;
// modeless ones are created and destroyed by the program.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QDialog>

#include "platform/ui/window.h"

class QButtonGroup;
class QLineEdit;
class QGridLayout;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTreeWidget;

namespace ui {

class Dialog;

// One pass of data exchange: save = controls -> members (with checks),
// else members -> controls.
class DataExchange {
public:
    DataExchange(Dialog& d, bool save) : dialog_(d), save_(save) {}
    Dialog& dialog() { return dialog_; }
    bool save() const { return save_; }
    bool failed() const { return failed_; }
    int last_id() const { return last_id_; }
    void set_last_id(int id) { last_id_ = id; }
    // Shows `message` (exclamation, the application's title), puts the focus
    // on the control and marks the pass failed; later calls of the pass do
    // nothing.
    void fail(std::string_view message);

private:
    Dialog& dialog_;
    bool save_;
    bool failed_ = false;
    int last_id_ = 0;
};

// The standard messages of failed checks (CP932, current language).
std::string message_not_integer();
std::string message_not_number();
std::string message_integer_range(long long min, long long max);
std::string message_number_range(double min, double max);
std::string message_number_range(float min, float max);
std::string message_too_long(int max_chars);

// The width a one-line edit needs to show `text` whole, frame and margins
// included.
int line_edit_width(const QLineEdit& e, const QString& text);

// Text of an edit (CP932). Saving fails with a message when the typed text
// has a character without a CP932 form.
void ddx_text(DataExchange& dx, int id, std::string& value);
// A real as the dialogs show it: the shortest text that reads back to the
// same value of its own type (a float 2.3f gives "2.3", the double nearest
// 0.1 + 0.2 "0.30000000000000004"), plain from 1e-5 up to 1e15 and with an
// exponent ("1e+15", "2.5e-06") outside.
std::string real_text(double v);
std::string real_text(float v);
// A real rounded to `significant` digits and written as real_text writes
// it (4.9999976f at 6 digits gives "5", 0.099999994f "0.1"); 0 or fewer
// digits: real_text.
std::string real_text(double v, int significant);
// The digits of a single-precision value as the forms show one.
inline constexpr int FLOAT_DIGITS = 6;
// The whole text as a number of the kind, blanks around allowed; nullopt
// when it is not one (or out of the type's range).
std::optional<long long> parse_integer(const std::string& t);
std::optional<double> parse_real(const std::string& t);
// Numbers in edits: an integer, a real shown by real_text. Saving fails
// with the standard message when the text is not a number of the kind.
// A real given `significant` digits (a value computed in single precision,
// shown as its form says) shows rounded to them, unless it is the value
// the user typed into the edit, which shows in its shortest form; a text
// saved as it was shown keeps the value exactly, so that a dialog closed
// with OK changes nothing the user did not touch.
void ddx_int(DataExchange& dx, int id, int& value);
void ddx_real(DataExchange& dx, int id, double& value, int significant = 0);
void ddx_real(DataExchange& dx, int id, float& value, int significant = 0);
// The same for a field whose refusal the program words (its name and the
// range it takes): a text that is no number of the kind fails with
// `refusal` instead of the standard message.
void ddx_number(DataExchange& dx, int id, int& value, std::string_view refusal);
void ddx_number(DataExchange& dx, int id, float& value, std::string_view refusal, int significant = 0);
void ddx_number(DataExchange& dx, int id, double& value, std::string_view refusal, int significant = 0);
// Check box: 1 checked, 0 clear (a value 2 shows the undecided state).
void ddx_check(DataExchange& dx, int id, int& value);
// Radio group that starts with button `first_id`: the index of the checked
// button counted from 0, -1 for none.
void ddx_radio(DataExchange& dx, int first_id, int& index);
// Combo box: the index of the selected item (-1 none), or its text.
void ddx_combo_index(DataExchange& dx, int id, int& index);
void ddx_combo_text(DataExchange& dx, int id, std::string& value);
// Slider position.
void ddx_slider(DataExchange& dx, int id, int& pos);
// Checks, run after the exchange of their control when saving.
void ddv_range(DataExchange& dx, int value, int min, int max);
void ddv_range(DataExchange& dx, double value, double min, double max);
void ddv_range(DataExchange& dx, float value, float min, float max);
// At most `max_chars` bytes of CP932 text.
void ddv_max_chars(DataExchange& dx, const std::string& value, int max_chars);

// Alignment of a list column's caption and texts.
enum class ColumnAlign { left, right, centre };

// A list view in report mode: columns with captions, rows of texts.
class ListView {
public:
    explicit ListView(QTreeWidget* w) : w_(w) {}
    // The texts of the column, those set later included, take its alignment.
    void insert_column(int col, std::string_view caption, int width, ColumnAlign align = ColumnAlign::left);
    int insert_item(int row, std::string_view text);   // the row it took
    void set_item_text(int row, int col, std::string_view text);
    std::string item_text(int row, int col) const;
    int item_count() const;
    void delete_all_items();
    int selected() const;   // the first selected row, -1 for none
    void select(int row);
    QTreeWidget* widget() const { return w_; }

private:
    QTreeWidget* w_;
};

// A grid of text cells; the first `fixed_rows` rows and `fixed_cols`
// columns are headings, drawn shaded and not editable. Cells are addressed
// from (0, 0) at the top-left heading.
class Grid {
public:
    explicit Grid(QTableWidget* w) : w_(w) {}
    void set_size(int rows, int cols, int fixed_rows = 1, int fixed_cols = 1);
    int rows() const;
    int cols() const;
    void set_text(int row, int col, std::string_view text);
    std::string text(int row, int col) const;
    void set_col_width(int col, int width);
    void set_editable(bool on);
    QTableWidget* widget() const { return w_; }

private:
    int fixed_rows_ = 0, fixed_cols_ = 0;
    bool editable_ = true;
    QTableWidget* w_;
};

class Dialog : public QDialog, public Window {
public:
    // `resource` is the dialog's number in the program; `caption` CP932.
    Dialog(int resource, std::string_view caption, QWidget* parent = nullptr);
    ~Dialog() override;

    int resource() const { return resource_; }
    std::string caption() const { return caption_; }
    void set_caption(std::string_view caption);

    // Building. Each control takes the next cell of the current row; a
    // label before a control takes a cell of its own.
    void label(std::string_view text, int id = 0);
    void edit(int id, std::string_view label = {}, int width_chars = 10, bool read_only = false);
    void multiline_edit(int id, int width_chars, int lines);
    void check(int id, std::string_view caption);
    // A radio button; `group_start` opens a new group (radio groups are
    // addressed by their first button's number).
    void radio(int id, std::string_view caption, bool group_start = false);
    void combo(int id, std::string_view label, const std::vector<std::string>& items);
    void slider(int id, int min, int max, std::string_view label = {});
    ListView list(int id, int height_rows = 6);
    Grid grid(int id, int rows, int cols, int fixed_rows = 1, int fixed_cols = 1);
    // A push button; IDOK and IDCANCEL run on_ok and on_cancel, others
    // their on_button handler.
    void button(int id, std::string_view caption);
    // The usual last row: OK and Cancel at the right, in the current
    // language ("OK", "ｷｬﾝｾﾙ"/"Cancel").
    void ok_cancel();
    void next_row();
    // Puts `span` columns into the next cell (0: the rest of the row).
    void span_next(int span) { span_ = span; }
    void begin_group(std::string_view caption);
    // The groups opened next stand side by side in the current row (each
    // in its own cell) until next_row(); otherwise a group takes a row.
    void groups_beside();
    void end_group();
    // Pages of a tabbed dialog (a property sheet): the first page opens a
    // tab control in the current cell, each page a grid of its own.
    void begin_page(std::string_view caption);
    void end_page();
    // A progress bar (a loading dialog with its cancel button).
    void progress(int id, int min, int max);
    void set_progress(int id, int pos);
    int progress_pos(int id) const;

    // Controls by number.
    QWidget* control(int id) const;
    bool has_control(int id) const { return control(id) != nullptr; }
    void set_text(int id, std::string_view text);
    std::string text(int id) const;
    void set_check(int id, int state);
    int checked(int id) const;
    void set_combo_index(int id, int index);
    int combo_index(int id) const;
    void set_slider(int id, int pos);
    int slider(int id) const;
    void enable(int id, bool on);
    bool enabled(int id) const;
    void show_control(int id, bool on);
    ListView list_view(int id) const;
    Grid grid_view(int id) const;
    // The buttons of the radio group that starts with `first_id`.
    std::vector<int> radio_group(int first_id) const;
    // What a real's edit last showed or took (ddx_real): the text and the
    // exact value behind it.
    struct RealShown {
        std::string text;
        double value = 0.0;
    };
    std::map<int, RealShown>& reals_shown() { return reals_shown_; }

    // Handlers: a button pressed; an edit, combo, check, slider changed.
    void on_button(int id, std::function<void()> h) { buttons_[id] = std::move(h); }
    void on_change(int id, std::function<void()> h) { changes_[id] = std::move(h); }

    // Data exchange: set_exchange or override exchange().
    void set_exchange(std::function<void(DataExchange&)> f) { exchange_ = std::move(f); }
    virtual void exchange(DataExchange& dx);
    // Runs the exchange; false when a check failed (the message is shown).
    bool update_data(bool save);

    // Lifecycle. on_init fills the controls (update_data(false)); on_ok
    // takes them and ends with IDOK when they pass; on_cancel ends with
    // IDCANCEL. Override to add to them.
    virtual bool on_init();
    virtual void on_ok();
    virtual void on_cancel();

    // Modal run through the asker; the end code.
    int do_modal();
    // Acts as a click on control `id` (a button, a check box, a radio).
    void press(int id);
    void end(int code);
    int result_code() const { return result_; }
    bool ended() const { return ended_; }
    // Starts a modal run (the asker calls it before showing or scripting).
    void begin_modal();

    // Modeless: shown until destroy(); the object stays with its values.
    // The frame it is made over (else main_frame()) closes it as the frame
    // closes.
    bool create(QWidget* parent = nullptr);
    void destroy();
    bool is_open() const { return open_; }

    void accept() override { on_ok(); }
    void reject() override { on_cancel(); }
    // Each showing first fits the dialog to the screen it appears on
    // (form_layout.h: its body scrolls, its buttons stay in view).
    void setVisible(bool visible) override;

private:
    void place(QWidget* w);
    QPushButton* make_button(int id, std::string_view caption);
    void add(int id, QWidget* w);
    void changed(int id);

    int resource_;
    std::string caption_;
    std::map<int, QWidget*> controls_;
    std::map<int, std::vector<int>> radio_groups_;
    std::map<int, QButtonGroup*> button_groups_;
    int last_radio_group_ = 0;
    struct Container {
        QGridLayout* layout;
        int row = 0, col = 0;
        bool beside = false;
    };
    std::vector<Container> containers_;
    QTabWidget* tabs_ = nullptr;
    int span_ = 1;
    std::map<int, std::function<void()>> buttons_;
    std::map<int, std::function<void()>> changes_;
    std::function<void(DataExchange&)> exchange_;
    std::map<int, RealShown> reals_shown_;
    int result_ = 0;
    bool ended_ = false;
    bool open_ = false;
    bool modal_ = false;
    bool filling_ = false;
};

}  // namespace ui
