// appkit/ui/program_end.cpp, namespace appkit
#include "appkit/ui/program_end.h"

#include "casehub/launcher.h"
#include "casehub/session.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"

namespace appkit {

// Clears the start mark of the program's case and, when that fails, reports the reason on the
// standard error during a screenshot run or otherwise in a message box, then returns false.
bool release_case_start(const std::string& ctl_path, const char* program)
{
    const recio::Result r = casehub::release_program_start(ctl_path, program);
    if (r) return true;
    const std::string text = casehub::MSG_START_MARK_NOT_CLEARED + r.message;
    if (ui::screenshot::requested()) text::print_err(text + "\n");
    else ui::message_box(text, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return false;
}

}  // namespace appkit
