// modelwork/app/ui/solid/gl_draw_data_commands.h, namespace mw
// Commands 32918 "OPENGL用描画データ入力" and 32920 "OPENGL用描画データ出力"
// of a perspective window: the solid settings read from, or written to, a
// drawing-data file the user names (modelwork/solid/gl_draw_data.h).
#pragma once

#include <string>

#include "modelwork/solid/solid_settings.h"

namespace mw {

// 32918: nothing outside the solid display. The file's light, materials and
// background go into the window's settings as far as it can be read; its
// section shape table only when it is read whole (the table is at its start
// values otherwise). The new settings show at the next repaint. False when
// nothing was read (not in the solid display, cancelled, not opened).
bool on_load_gl_colors(SolidViewState& state, const std::string& folder);

// 32920: outside the solid display a message says where the command works.
// The file is replaced whole or not at all; a failure is named in a message.
// True when written.
bool on_save_gl_colors(const SolidViewState& state, const std::string& folder);

}  // namespace mw
