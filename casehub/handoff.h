// casehub/handoff.h
// The hand-off file "vardosys.xxx": how a started program learns its case.
// Casehub writes it before each start on a case; the started program reads
// it at start-up. It holds the last start only.
//
//   record 1  AnalysisType, right-aligned in 8 columns
//   record 2  the case control file path, blank-padded to 550 bytes
//
// AnalysisType: 1 linear static (and every start that needs only the case),
// 2-5 the static analyses, 6-10 eigenvalue and dynamic analyses, 11-14 the
// training system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "casehub/units.h"
#include "platform/recio/recio.h"

namespace casehub {

inline constexpr const char* HANDOFF_FILE_NAME = "vardosys.xxx";

// The hand-off file's path: the value of TMP, else of TEMP when TMP is unset
// or empty, taken whole (blanks inside kept, trailing blanks dropped),
// then "/" (not doubled when the value ends with one) and the name. With
// neither variable set the file lies in the current folder.
std::string handoff_file_path();

// Why the folder of the hand-off file cannot be used: TMP (else TEMP) names
// a folder whose name Shift-JIS (CP932), the suite's text, cannot write, so
// no program of the suite could name the file in it. The message names the
// variable and its folder (a character CP932 lacks as <U+XXXX>); nothing
// when the folder can be named. A read or write of the file at
// handoff_file_path() is refused with this reason instead of reaching the
// hand-off file of another folder (the current one, where another case's
// may lie).
std::optional<std::string> handoff_folder_fault();

// Writes the two records to `file`, replacing it atomically. Refused with an
// error, nothing written, when the case path is longer than 550 bytes (it
// would not fit the field) or blank.
recio::Result write_handoff_file(const std::string& file, int analysis_type,
                                 std::string_view ctl_path, int unit = HANDOFF_UNIT);

// Reads the two records of `file`. `ctl_path` gets record 2 as its 550-byte
// field (trailing blanks included; a shorter record is padded). Errors: the
// file is missing or unreadable, record 1 holds no integer, record 2 is
// missing, or its path is longer than the 550-byte field (never cut to it);
// the outputs are then unchanged.
recio::Result read_handoff_file(const std::string& file, int& analysis_type,
                                std::string& ctl_path, int unit = HANDOFF_UNIT);

// WRITE_HANDOFF_FILE  Casehub's writer: the first path_length bytes of
// `path` as the case control file, `analysis_type` as record 1, to
// handoff_file_path().
//
// path           in   the case control file path as the view holds it.
// path_length    in   bytes of `path` to use (cut to path.size()).
// analysis_type  in   the AnalysisType of the start.
// status         out  0 written; 1 refused: the path is blank or longer than
//                     550 bytes; 2 the file could not be written (the old
//                     file, if any, is unchanged). A start must not follow
//                     a status other than 0.
void WRITE_HANDOFF_FILE(const std::string& path, const int& path_length,
                        const int& analysis_type, int& status);

}  // namespace casehub
