// modelwork/app/ui/sections/section_screenshots.h, namespace mw::secdlg
// The pictures of the element registration's dialogs for scripts/screenshots:
// "element-registration-dialog" (185) over the model's elements,
// "material-dialog" (189), "floor-brace-dialog" (335), "floor-shear-dialog"
// (336), "steel-section-dialog", "rc-section-dialog" (184),
// "concrete-curve-dialog" (250, both concretes of an Fc24 core),
// "src-section-dialog" (192), "wood-section-dialog" (194, three blocks decided), "wood-values-dialog"
// (245, two blocks),
// "special-section-dialog" (156, over an H
// and a pipe), "section-choice-dialog" (273, "変更する" chosen over the
// sections 3 and 7), "member-replacement-dialog" (275, over a copy of the model),
// "member-replacement-report" (276) and "element-change-dialog" (226), each on
// its start values. The program adds them at start-up; `store` gives the
// model at the time a picture is taken.
#pragma once

#include <functional>

#include "modelwork/store/model_store.h"

namespace ui {
class MainFrame;
}

namespace mw::secdlg {

void add_section_dialog_screenshots(std::function<const ModelStore&()> store, ui::MainFrame& frame);

}  // namespace mw::secdlg
