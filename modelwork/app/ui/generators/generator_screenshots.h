// modelwork/app/ui/generators/generator_screenshots.h, namespace mw::app
// The pictures of the new-model wizard's pages and of the eleven generator
// dialogs for Modelwork's screenshot run: each shown over the frame with
// the values it would open with (a dome dialog with an example dome on a
// lower structure, so that its storey and span rows show in use).
#pragma once

namespace ui {
class MainFrame;
}

namespace mw {
struct ModelStore;
}

namespace mw::app {

void add_generator_screenshots(ModelStore& s, ui::MainFrame& frame);

}  // namespace mw::app
