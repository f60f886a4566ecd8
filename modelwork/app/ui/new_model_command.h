// modelwork/app/ui/new_model_command.h, namespace mw::app
// The new-model command (32822) of a model window: by the model's state,
// the structure file's title, the new-model wizard and the element
// registration, each step run when the program has it.
#pragma once

namespace mw::app {

class ModelworkView;
struct Program;

void run_new_model_command(ModelworkView& view, Program& p);

}  // namespace mw::app
