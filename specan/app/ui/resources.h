// specan/app/ui/resources.h, namespace sa::app
// Specan's frame: its title, menu 128 and keys, and the about box.
#pragma once
#include "platform/ui/frame.h"

namespace sa::app {

ui::FrameSpec specan_frame_spec();
void show_about();

}  // namespace sa::app
