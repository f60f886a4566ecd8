// structure/eigen/special_file_path.h, namespace dyn
// Paths of the special files of the case folder by the code table of the
// static programs and presenters, with the position just behind the name:
//   0 "openglcolor.rgb"   1..4 "SOUTPUT"   5 "SEOUTPUT"   6 "EN_S.dat"
//   11 "EOUTPUT"   −1 "DAMMY.dat"   −2 "MDoutput"   −3 "ELEMENT_output"
// Unlike MESSAGE_LOG_PATH (Dynsolve's own table), only the name follows the
// folder, never its blank padding. Both routines share one name field that
// lasts from call to call, so that an unlisted code repeats the previous
// name. The folder is the case's (SET_PROJECT_FOLDER).
#pragma once

#include <string>

namespace dyn {

// SPECIAL_FILE_PATH_END
// path      out     550 bytes: the folder, then the name up to `end`, blanks.
// code      in      the table above; any other value keeps the previous
//                   name and reads `end`.
// end       in/out  out for a listed code: folder length + name length + 1
//                   (a blank stands there). In for any other code: the
//                   position behind the part of the name to place; at most
//                   the whole name field is placed, and an end at or before
//                   the folder's places nothing.
void SPECIAL_FILE_PATH_END(std::string& path, const int& code, int& end);

// EOUTPUT_PATH  The path of "EOUTPUT" (the eigenvalue analysis's log) and
// the position behind the name, as SPECIAL_FILE_PATH_END gives for code 11.
void EOUTPUT_PATH(std::string& path, int& end);

}  // namespace dyn
