// appkit/ui/dialogs/comment_dialog.h, namespace appkit
// CDIG_coment, dialog 160 "Comments of Graph" of the presenters and the
// builder: the comment printed with graphs, black-and-white
// or colour printing, the two print line widths and the print background
// colour. It opens in black and white with the black-and-white labels;
// "Changing color" appears with colour printing. The chosen colour is the
// dialog's until OK. The static presenter's form is dialog 154 with the
// comment in edit 1149.
#pragma once

#include <string>

#include "platform/ui/dc.h"
#include "platform/ui/dialog.h"

namespace appkit {

enum CommentControl : int {
    IDC_COMMENT = 1213,
    IDC_MONOCHROME = 1214,
    IDC_COLOUR_PRINT = 1001,
    IDC_MEMBER_WIDTH = 1215,
    IDC_OTHER_WIDTH = 1216,
    IDC_CHANGE_COLOUR = 1217,
};

struct CommentFields {
    std::string comment;
    int colour_printing = 0;
    int members_line_width = 0;
    int other_line_width = 0;
    ui::Colour background = 0;
};

// The numbers that set one program's form apart.
struct CommentForm {
    int resource = 160;
    int comment = IDC_COMMENT;
};

class CDIG_coment : public ui::Dialog {
public:
    explicit CDIG_coment(const CommentForm& form = {});
    CommentFields fields;
    bool on_init() override;

private:
    void show_labels();
};

}  // namespace appkit
