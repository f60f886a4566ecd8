// modelwork/app/ui/store_commands.h, namespace mw::app
// The store's commands on a model window's menu: the file output, the link
// check and renumbering, the element listing and group deletion, and the
// external structure. Each runs its dialog through the asker and redraws
// every window when the model changed.
#pragma once

namespace mw::app {

class ModelworkView;
struct Program;

void wire_store_commands(ModelworkView& view, Program& p);

}  // namespace mw::app
