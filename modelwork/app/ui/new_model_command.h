// modelwork/app/ui/new_model_command.h, namespace mw::app
// The new-model command (32822) of a model window: by the model's state,
// the structure file's title, the new-model wizard and the element
// registration, each step run when the program has it.
#pragma once

namespace mw::app {

class ModelworkView;
struct Program;

void run_new_model_command(ModelworkView& view, Program& p);

// What the wizard leaves once it has laid out a model: the windows pick
// grid nodes, so that the member modes add members between grid points
// where there is no node yet, and the perspectives show the supports.
void ready_for_members_on_the_grid(Program& p);
// After the element registration: the setting panel shows the first live
// element, not "0:設定なし", unless one is selected.
void select_first_element(Program& p);
// Every plan and elevation window that shows every member shows one level
// or frame of it instead (one_frame_moves), so that the member modes,
// which refuse a whole-model window, work at once after the wizard and
// after a reopen; a model not laid out on grid lines is shown whole. The
// first elevation (Y) becomes the active window then, so that the first
// Create > Columns or Beams goes to a window that takes it, not to the
// perspective.
void show_one_frame(Program& p);

}  // namespace mw::app
