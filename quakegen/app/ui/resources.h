// quakegen/app/ui/resources.h, namespace qg::app
// The generator's frame: its title, menu 128 (File: print, print preview,
// printer set-up, exit; Help: about) and its keys (Ctrl+N the wave output,
// Ctrl+O back, Ctrl+P print).
#pragma once
#include "platform/ui/frame.h"

namespace qg::app {

ui::FrameSpec quakegen_frame_spec();
// The about box.
void show_about();

}  // namespace qg::app
