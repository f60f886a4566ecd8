// dynview/ui/screenshots.h, namespace dynview
// The screenshot scenarios of Dynview (platform/ui/screenshot.h).
#pragma once

namespace dynview {

struct Program;
class CMainFrame;

void add_screenshots(Program& p, CMainFrame& frame);

}  // namespace dynview
