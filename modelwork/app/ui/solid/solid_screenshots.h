// modelwork/app/ui/solid/solid_screenshots.h, namespace mw
// The pictures of the solid drawing's dialogs for scripts/screenshots:
// "solid-member-viewer" (dialog 230 as the builder shows it),
// "solid-section-settings" (231) and "joint-display" (507), each on the
// start values. The program adds them at start-up beside its own windows.
#pragma once

namespace ui {
class MainFrame;
}

namespace mw {

void add_solid_dialog_screenshots(ui::MainFrame& frame);

}  // namespace mw
