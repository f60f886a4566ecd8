// modelwork/app/ui/control/graph_font.h, namespace mw::control_ui
// The font the design dialogs' graphs are labelled in.
#pragma once

#include "platform/ui/dc.h"

namespace mw::control_ui {

inline ui::Font mincho(int height)
{
    ui::Font f;
    f.height = height;
    f.charset = 128;
    f.pitch_family = 0x30;   // modern family
    f.face = "ＭＳ　明朝";
    return f;
}

}  // namespace mw::control_ui
