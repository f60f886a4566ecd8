// statview/ui/dialogs/section_choice_dialog.h, namespace statview
// CDig_sec, dialog 165 "Expression of Member's Stress" / "断面応力表示の選択":
// the member of the member-stress list, the section position, the picture,
// the fibre or spring and the window's role, in the static presenter's
// form of the dynamic presenter's dialog. The view keeps the choice, so a
// second showing opens with the last expression, position and role.
#pragma once

#include "presenter/ui/dialogs/section_choice_dialog.h"

namespace statview {

class CDig_sec : public dynview::CDig_sec {
public:
    explicit CDig_sec(const dynview::SectionChoice& in)
        : dynview::CDig_sec(in, dynview::static_section_choice_form())
    {
    }
};

}  // namespace statview
