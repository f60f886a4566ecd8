// statview/ui/dialogs/member_draw_dialog.h, namespace statview
// Dig_member_draw_gl, dialog 230 "部材の描画" in the static presenter's
// numbers: eighteen member kinds (the bars, the yielded bars, the crushed
// concrete, both, and the wall openings after the thirteen the dynamic
// presenter's form has), the section and reinforcing-bar magnifications,
// and the check box "応力色変更" that sets the stress colours at each click.
#pragma once

#include "appkit/ui/dialogs/member_draw_dialog.h"

namespace statview {

// The static presenter's form of dialog 230.
appkit::MemberDrawForm static_member_draw_form();

class Dig_member_draw_gl : public appkit::MemberDrawDialog {
public:
    Dig_member_draw_gl(const dyn::disp::SolidColourTable& table, int draw_type, int joints,
                       std::function<void()> repaint, std::int32_t* stress_colours)
        : appkit::MemberDrawDialog(table, draw_type, joints, std::move(repaint), {}, stress_colours,
                                   static_member_draw_form())
    {
    }
};

}  // namespace statview
