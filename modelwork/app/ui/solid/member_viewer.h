// modelwork/app/ui/solid/member_viewer.h, namespace mw
// Dialog 230 "部材の描画" as the builder's perspective window runs it
// (command 32819 while the solid display is on): the kit's member drawing
// dialog with the builder's thirteen material kinds, its item radios, the
// section drawing scale (slider 1183, edit 1699) and the builder's initial
// values, working on a copy of the window's settings; its button "断面設定"
// runs dialog 231 "図形描画用断面設定" on the copy's section shape table.
// While it draws directly the window draws with the copy.
#pragma once

#include "appkit/logic/member_draw_settings.h"
#include "appkit/ui/dialogs/member_draw_dialog.h"
#include "modelwork/solid/solid_settings.h"

namespace mw {

class SolidWindow;

appkit::MemberDrawForm member_viewer_form();
appkit::SectionForm section_settings_form();

// What the viewer of one view keeps from one opening to the next.
struct MemberViewer {
    int member_draw_type = 0;   // its own, not loaded from the view
};

// Runs the viewer on `state`'s settings. OK stores the light, the
// background, slots 1..15, the section shape table, the section drawing
// scale, the member draw type and the joint drawing as the dialog hands it
// back: the check box of the joint drawing is hidden, so the view's switch
// comes back as it went in. Whatever the answer the window then draws with
// the view's own settings again. `window` may be null. The dialog's answer.
int run_member_viewer(SolidViewState& state, MemberViewer& viewer, SolidWindow* window);

}  // namespace mw
