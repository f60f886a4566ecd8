// presenter/shell/case_access.h, namespace dynview
// How the presenter finds its case and reaches the case's files: the
// hand-off file of the temporary folder names the case control file, whose
// records give one file per kind (the system's kind table, kind 60 the
// section data file). The case is loaded through the case session of
// casehub/, which also rewrites the case control file at exit; the display
// readers reach the files through the DisplayCase made from it.
#pragma once

#include <string>

#include "casehub/session.h"
#include "display/display_case.h"

namespace dynview {

inline constexpr int MESSAGE_UNIT = 76;

// The case as the presenter holds it for the whole run.
struct DynCase {
    casehub::Session session{casehub::FileKindTable};
    dyn::disp::DisplayCase files;   // the session's names and flags, for the display readers
    std::string handoff_path;       // the hand-off file the case came from
    std::string title = std::string(50, ' ');   // case_title, 50 bytes
    bool loaded = false;
};

// READ_SYSTEM_FILE  Start-up mode (mode 0): reads the hand-off file and the
// case control file into `c`. Exit mode (any other mode): reads both again
// and writes the case control file back from what was read, so that the
// file keeps every byte the table does not own.
// handoff  in      the hand-off file (casehub::Session::handoff_path() in
//                  the program: TMP, else TEMP, else the current folder).
// c        in/out  start-up: filled; exit: only its hand-off path is used.
// mode     in/out  0 start-up, else exit; on return the AnalysisType of the
//                  hand-off file (unchanged when it could not be read).
// status   out     0 done; 1 the hand-off file is missing or unreadable (it
//                  is not created); 2 the case control file cannot be read
//                  (start-up: no kind is listed; exit: nothing is written);
//                  3 exit only: the rewrite failed, or another writer
//                  held the file longer than a hold waits (named); the
//                  file is as it was.
// message  out     why, naming the file ("" on status 0).
void READ_SYSTEM_FILE(const std::string& handoff, DynCase& c, int& mode, int& status, std::string& message);

// MAKE_FILE_PATH  Path of the case file of a kind: a name holding ':' or
// beginning with '/' as it stands, any other joined to the case folder;
// "" for a kind without a name or outside 1..100.
std::string MAKE_FILE_PATH(const DynCase& c, int kind);

// OPEN_KIND_FILE  Opens a kind's file for formatted reading (status old) on
// `unit`, without log lines.
// status  out  0 opened (the unit stays open for the caller); 1 the case
//              has no such file for input (flag A not 1); 2 the open failed.
void OPEN_KIND_FILE(const DynCase& c, int kind, int unit, int& status);

// SpecialFileCode: the name rule of the special files of the case folder.
inline constexpr int SPECIAL_COLOUR_TABLE = 0;
// SPECIAL_FILE_NAME  The case folder joined with the special file's name of
// `code` (0 "openglcolor.rgb", 1 to 4 "SOUTPUT", 5 "SEOUTPUT", 6 "EN_S.dat",
// -1 "DAMMY.dat", -2 "MDoutput"); never a full path of its own. "" for any
// other code.
std::string SPECIAL_FILE_NAME(const DynCase& c, int code);

// OPEN_MESSAGE_FILE  Opens "DAMMY.dat" of the case folder on unit 76 for
// the numeric routines shared with the solvers; the presenter writes nothing
// there itself. Nothing happens for a case without a folder.
void OPEN_MESSAGE_FILE(const DynCase& c);

}  // namespace dynview
