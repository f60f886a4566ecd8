// presenter/ui/dialogs/section_choice_dialog.cpp, namespace dynview
#include "presenter/ui/dialogs/section_choice_dialog.h"

namespace dynview {

// Builds the kit's section-choice form with this presenter's control numbers and texts: among the
// member boxes and row buttons only index 9 is replaced, and whatever is not assigned here keeps
// the kit's default.
SectionChoiceForm static_section_choice_form()
{
    SectionChoiceForm f;
    f.caption_english = "Expression of Member's Stress";
    f.member_boxes[9] = 1252;
    f.row_buttons[9] = 1253;
    f.given_position = 1042;
    f.given_position_text = "位置指定：";
    f.displays = {1248, 1249, 1250, 1151, 1254};
    f.spring_text = "バネ要素";
    f.spring = 1255;
    f.windows = {1195, 1196, 1197};
    return f;
}

}  // namespace dynview
