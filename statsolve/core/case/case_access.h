// statsolve/core/case/case_access.h, namespace statsolve
// How Statsolve finds its case: the hand-off file of the temporary folder
// names the analysis type and the case control file; the case control file,
// held in the case-file table of the numeric cores (dyn::CaseFileTable, one
// process-wide registry that the static core shares), names one file per
// kind. The case folder is derived from the case control path once, at the
// main frame's start-up; every later path is built from it.
//
// Fields are fixed-width and blank-padded: paths 550 bytes, the title 50.
#pragma once

#include <cstdint>
#include <string>

#include "platform/num/array.h"

namespace statsolve {

// READ_HANDOFF_FILE_STATIC  The drivers' reader of the hand-off file (unit
// 12): record 1 the analysis type (I8), record 2 the case control path,
// which is also written to the message log as one record.
// ctl_path       out  550 bytes.
// analysis_type  out  the AnalysisType of record 1.
// A missing or short hand-off file throws recio::Error: nothing after it can
// run without a case, and the driver's top level reports it.
void READ_HANDOFF_FILE_STATIC(std::string& ctl_path, int& analysis_type);

// READ_SYSTEM_FILE_STATIC  The main frame's start-up and shut-down read:
// hand-off file, case folder and registry.
// input_flags  out     100 entries: flag A of kinds 1..100 (untouched when
//                      the case control file cannot be read).
// title        out     56 bytes: the case title (50) and six zero bytes;
//                      written with mode 0 on entry only.
// mode         in/out  in: 0 start-up; 2 (or any other) shut-down, which
//                      writes the file just read straight back. Out: the
//                      AnalysisType of the hand-off file; 0 when the hand-off
//                      file is missing or unreadable, in which case nothing
//                      else is read and nothing is written back.
void READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t> input_flags, std::string& title, int& mode);

// SET_PROJECT_FOLDER_STATIC  Case folder := the path up to and including its
// last '/', folder length := that position. A path without '/' (or one whose
// last '/' lies beyond column 500) leaves both as they were.
void SET_PROJECT_FOLDER_STATIC(const std::string& ctl_path);

// CTL_REGISTRY_IO_STATIC  op 0 reads the case control file into the
// registry; any other op writes the registry back into it.
// op           in/out  -1 on return when the file cannot be read or written,
//                      or when a write-back finds no earlier read to write
//                      (the file is then left as it is); else unchanged.
// title        out     op 0: the case title, blanks when the file has none.
// input_flags  out     op 0: flag A of kinds 1..count.
// count        in      100.
// The write-back gives each record the entry it registered, so that two
// records of one kind text ("dmm   ") keep their own names.
void CTL_REGISTRY_IO_STATIC(int& op, const std::string& ctl_path, std::string& title,
                            Vec1<std::int32_t> input_flags, const int& count);

}  // namespace statsolve
