// modelwork/app/ui/members/member_screenshots.h, namespace mw::members_ui
// The screenshot scenarios of the member model dialogs, each shown over
// the frame on its own tables.
#pragma once

namespace ui {
class MainFrame;
}

namespace mw::members_ui {

void add_member_dialog_screenshots(ui::MainFrame& frame);

}  // namespace mw::members_ui
