// statview/ui/screenshots.h, namespace statview
// The screenshot scenarios of Statview (platform/ui/screenshot.h).
#pragma once

namespace statview {

struct Program;
class CMainFrame;

void add_screenshots(Program& p, CMainFrame& frame);

}  // namespace statview
