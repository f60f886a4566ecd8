// appkit/logic/case_start.cpp, namespace appkit
#include "appkit/logic/case_start.h"

#include "casehub/session.h"

namespace appkit {

// Reads the hand-off and then the case it names, in that order, and turns the first failure into a
// message.
std::string CaseStartFailure(const std::string& handoff)
{
    casehub::Session s;
    if (const recio::Result r = s.read_handoff(handoff); !r.ok())
        return "The hand-off file cannot be read:\n" + r.message;
    if (s.control_path.empty())
        return "The hand-off file cannot be read:\n" + handoff +
               ": record 2 names no case control file (a blank path where its path was expected)";
    const casehub::CaseLoad load = s.load();
    if (load.result.ok()) return "";
    // Tested before the general message, because a missing file also fails the load and would
    // otherwise be reported as unreadable.
    if (load.missing) return " エラー：コントロールファイルが存在しません。\n" + s.control_path + ": no such file";
    return "The case control file cannot be read:\n" + load.result.message;
}

}  // namespace appkit
