// statview/ui/dialogs/comment_dialog.h, namespace statview
// CDIG_coment, dialog 154 "Comments of Graph": the comment printed with a
// window, black-and-white or colour printing, the member and graph line
// widths and the print fill colour, in the static presenter's form of the
// dynamic presenter's dialog.
#pragma once

#include "presenter/ui/dialogs/comment_dialog.h"

namespace statview {

inline constexpr int IDC_COMMENT_TEXT = 1149;

class CDIG_coment : public dynview::CDIG_coment {
public:
    CDIG_coment() : dynview::CDIG_coment(dynview::CommentForm{154, IDC_COMMENT_TEXT}) {}
};

}  // namespace statview
