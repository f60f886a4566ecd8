// presenter/ui/dialogs/comment_dialog.h, namespace dynview
// CDIG_coment, dialog 160: the kit's (appkit/ui/dialogs/comment_dialog.h),
// which the builder shares; the presenters name it here.
#pragma once

#include "appkit/ui/dialogs/comment_dialog.h"

namespace dynview {

using appkit::CDIG_coment;
using appkit::CommentControl;
using appkit::CommentFields;
using appkit::CommentForm;
using appkit::IDC_CHANGE_COLOUR;
using appkit::IDC_COLOUR_PRINT;
using appkit::IDC_COMMENT;
using appkit::IDC_MEMBER_WIDTH;
using appkit::IDC_MONOCHROME;
using appkit::IDC_OTHER_WIDTH;

}  // namespace dynview
