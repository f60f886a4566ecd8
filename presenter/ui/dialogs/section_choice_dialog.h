// presenter/ui/dialogs/section_choice_dialog.h, namespace dynview
// Dialog 165 "断面応力表示の選択" is the kit's (appkit/ui/dialogs/
// section_choice_dialog.h); the presenters name it here, with the static
// presenter's form of its numbers and texts.
#pragma once

#include "appkit/ui/dialogs/section_choice_dialog.h"

namespace dynview {

using appkit::CDig_sec;
using appkit::SectionChoice;
using appkit::SectionChoiceForm;

// The static presenter's form.
SectionChoiceForm static_section_choice_form();

}  // namespace dynview
