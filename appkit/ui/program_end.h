// appkit/ui/program_end.h, namespace appkit
// The last step of a window program's normal end: the case it was started
// on goes back to Casehub for the next program (casehub/session.h,
// release_program_start). A mark that could not be cleared is said, in a
// message box, or on the standard error while the pictures of the windows
// are made (nobody is there to answer a box).
#pragma once

#include <string>

namespace appkit {

// ctl_path: the case the program's start-up read from the hand-off file
// ("" none); program: its name as Casehub starts it ("Dynsolve"). False
// when the mark stays (said as above).
bool release_case_start(const std::string& ctl_path, const char* program);

}  // namespace appkit
