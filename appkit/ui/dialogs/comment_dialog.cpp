// appkit/ui/dialogs/comment_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/comment_dialog.h"

#include <initializer_list>

#include <QSizePolicy>
#include <QWidget>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace appkit {

namespace {

using ui::pick;

// The width labels of black-and-white and of colour printing.
constexpr int MONOCHROME_LABELS[2] = {1332, 1331};
// Index 0 labels the member width and index 1 the other width, as in MONOCHROME_LABELS, so that
// both sets stand before the same two edits.
constexpr int COLOUR_LABELS[2] = {1329, 1330};
constexpr int BACKGROUND_LABEL = 1289;
constexpr int COMMENT_LIMIT = 400;

}  // namespace

// Lays out the controls first and then wires them, because the loop over the labels looks them up
// by number with control().
CDIG_coment::CDIG_coment(const CommentForm& form) : ui::Dialog(form.resource, pick("コメントと色指定", "Comments of Graph"))
{
    begin_group(pick("コメント入力", "Comment"));
    multiline_edit(form.comment, 50, 5);
    end_group();
    next_row();
    begin_group(pick("印刷種別", "Printing"));
    // The order of the two radios gives colour_printing its meaning: 0 for black and white, 1 for
    // colour. The button handlers below store the same numbers.
    radio(IDC_MONOCHROME, pick("白黒印刷", "Black and white printing"), true);
    radio(IDC_COLOUR_PRINT, pick("カラー印刷", "Color printing"));
    end_group();
    next_row();
    begin_group(pick("線幅", "Line width"));
    label(pick("部材の線幅\nグラフの線幅", "Line width for members"), MONOCHROME_LABELS[0]);
    label(pick("部材の線幅\nグラフの枠の線幅", "Line width for members"), COLOUR_LABELS[0]);
    edit(IDC_MEMBER_WIDTH, {}, 4);
    next_row();
    label(pick("曲げモーメント等の線幅\nグラフの枠の線幅", "Line width for other graph"), MONOCHROME_LABELS[1]);
    label(pick("曲げモーメント等の線幅\nグラフの線幅", "Line width for other graph"), COLOUR_LABELS[1]);
    edit(IDC_OTHER_WIDTH, {}, 4);
    next_row();
    label(pick("背景色の変更", "Background color"), BACKGROUND_LABEL);
    button(IDC_CHANGE_COLOUR, pick("色の変更", "Changing color"));
    end_group();
    next_row();
    ok_cancel();
    // The labels and the colour button that the printing kind shows or
    // hides keep their room, so that the width fields and the buttons stay
    // where they are, under the mouse, when the kind changes.
    for (const int id : std::initializer_list<int>{MONOCHROME_LABELS[0], MONOCHROME_LABELS[1], COLOUR_LABELS[0],
                                                 COLOUR_LABELS[1], BACKGROUND_LABEL, int(IDC_CHANGE_COLOUR)})
        if (QWidget* w = control(id)) {
            // sizePolicy() returns a copy, so the changed policy has to be set on the widget
            // again.
            QSizePolicy p = w->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            w->setSizePolicy(p);
        }
    // Only the printing kind is stored here, without an exchange, so a half-typed width is neither
    // read nor range-checked when the user switches.
    on_button(IDC_MONOCHROME, [this] {
        fields.colour_printing = 0;
        show_labels();
    });
    on_button(IDC_COLOUR_PRINT, [this] {
        fields.colour_printing = 1;
        show_labels();
    });
    on_button(IDC_CHANGE_COLOUR, [this] {
        // The chooser starts from the current background; a cancelled choice returns nothing and
        // leaves the colour as it was.
        if (const auto c = ui::asker().colour(fields.background)) fields.background = *c;
    });
    // The comment's control number is captured by value: form is a reference, by default to a
    // temporary, and the exchange runs after the constructor has ended.
    set_exchange([this, comment = form.comment](ui::DataExchange& dx) {
        ui::ddx_text(dx, comment, fields.comment);
        ui::ddv_max_chars(dx, fields.comment, COMMENT_LIMIT);
        ui::ddx_radio(dx, IDC_MONOCHROME, fields.colour_printing);
        ui::ddx_int(dx, IDC_MEMBER_WIDTH, fields.members_line_width);
        ui::ddv_range(dx, fields.members_line_width, 0, 100);
        ui::ddx_int(dx, IDC_OTHER_WIDTH, fields.other_line_width);
        ui::ddv_range(dx, fields.other_line_width, 0, 100);
    });
}

bool CDIG_coment::on_init()
{
    // Each showing starts in black and white, whatever the caller put in this field; the other
    // fields keep the caller's values. The reset stands before the base call so that the controls
    // and show_labels() start from the same kind.
    fields.colour_printing = 0;
    const bool filled = ui::Dialog::on_init();
    show_labels();
    return filled;
}

void CDIG_coment::show_labels()
{
    const bool colour = fields.colour_printing == 1;
    // The two label sets are exact opposites, so one label of each pair is visible before its
    // width edit.
    for (int id : MONOCHROME_LABELS) show_control(id, !colour);
    for (int id : COLOUR_LABELS) show_control(id, colour);
    show_control(IDC_CHANGE_COLOUR, colour);
    show_control(BACKGROUND_LABEL, colour);
}

}  // namespace appkit
