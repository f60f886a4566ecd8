// dynsolve/app/ui/dialogs/about_dialog.h, namespace dyn::app
// Dynsolve's texts of dialog 100, the kit's about box
// (appkit/ui/dialogs/about_dialog.h) that the about command shows.
#pragma once

#include "appkit/ui/dialogs/about_dialog.h"
#include "dynsolve/app/logic/kit.h"

namespace dyn::app {

inline constexpr appkit::AboutText ABOUT_TEXT{
    "VARDO Dynsolve", "About Dynsolve", "立体骨組の動的解析（時刻歴応答解析・固有値解析）",
    "Dynamic analysis of 3-D frames (time history and eigenvalues)"};

}  // namespace dyn::app
