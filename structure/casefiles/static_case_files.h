// structure/casefiles/static_case_files.h, namespace statsolve
// The files of a static run, all reached through the case registry and on
// fixed units: 5 an input file opened by kind, 7 the control files, 11 to 22
// the result files of kinds 21 to 32, 23 the eigenvalue table "T_Eign"
// (kind 70), 76 the message log.
#pragma once

#include <cstdint>
#include <string>

#include "platform/num/array.h"

namespace statsolve {

inline constexpr int INPUT_UNIT = 5;
inline constexpr int LOG_UNIT = 76;
inline constexpr int EIGEN_TABLE_UNIT = 23;
inline constexpr int KIND_T_EIGN = 70;
// The AnalysisType of the linear-buckling (eigen-only) run.
inline constexpr std::int32_t BUCKLING_ANALYSIS = 5;
inline constexpr int FIRST_RESULT_KIND = 21;   // "nofc_s"; 21..32 go on units 11..22
inline constexpr int RESULT_ENTRIES = 16;      // entries 1..13 used

// Result-table entries by their result kind (entry = kind - 20; 13 "T_Eign").
enum ResultEntry : int {
    ENTRY_NOFC_S = 1, ENTRY_DISP_S, ENTRY_DISP_L, ENTRY_DIBM_S, ENTRY_STSP_S, ENTRY_STBM_S,
    ENTRY_MODE_S, ENTRY_ENGY_S, ENTRY_SHAR_S, ENTRY_LINR_S, ENTRY_PD_S, ENTRY_SRY_S, ENTRY_T_EIGN,
};

// Message-log names by code (the case folder's special files).
inline constexpr int LOG_CODE_COLOR_TABLE = 0;   // "openglcolor.rgb"
inline constexpr int LOG_CODE_STATIC = 1;        // "SOUTPUT" (2 to 4 alike)
inline constexpr int LOG_CODE_BUCKLING = 5;      // "SEOUTPUT"
inline constexpr int LOG_CODE_ENERGY = 6;        // "EN_S.dat"
inline constexpr int LOG_CODE_DISPLAY = -1;      // "DAMMY.dat"

// OPEN_KIND_FILE_STATIC  Opens the file of a kind for formatted reading.
// kind  in   1..100.
// unit  in   the caller's unit; the caller reads it and closes it.
// ierr  out  0 open, "<name>--  Now this file was opened." on the log;
//            1 flag A of the kind is not 1 (or the kind is outside 1..100):
//              nothing opened, nothing logged;
//            2 the open failed or the kind has no file name: three log lines
//              (dashes, the name with "--  エラー：ファイルが存在しない。--",
//              dashes).
void OPEN_KIND_FILE_STATIC(const int& kind, const int& unit, int& ierr);

// OPEN_RESULT_FILES_STATIC  Opens the result files of a run, each written
// from its start aside from the old file, which it replaces only when its
// unit is closed and kept (recio's whole-file replace); closing it with
// Dispose::Delete, or a run that dies, leaves the old file as it was.
// opened, kinds, units  out  16 entries, cleared first; entry i (1..12)
//            for kind 20 + i when its flag B is 1 and the run writes it:
//            (1, kind, 10 + i); kinds 27 "mode_s", 28 "engy_s" and 31
//            "pd_s" formatted, the others unformatted. Entry 13: "T_Eign" on
//            unit 23 (formatted), only when its flag B is 1 and it has a file
//            name.
// err        out  0 every file asked for is open; 1 at least one could not be
//            opened (its entry stays 0 and the log names it; the others are
//            still opened).
// analysis_type  in  BUCKLING_ANALYSIS: "mode_s" alone, the buckling
//            run's one result; any other: every kind but "mode_s", which
//            only a buckling run writes. A run so leaves the files of the
//            other kind of run as they were.
void OPEN_RESULT_FILES_STATIC(Vec1<std::int32_t> opened, Vec1<std::int32_t> kinds,
                              Vec1<std::int32_t> units, int& err, const int& analysis_type);

// STAMP_OUTPUT_KINDS_STATIC  Writes the date-time stamp into the
// description of every result kind the run wrote: only "mode_s" (entry 7)
// in a linear-buckling run (analysis type 5); every opened entry but 7 in
// any other run.
// opened, kinds  in   13 entries or more, as OPEN_RESULT_FILES_STATIC left them.
// stamped        out  1 when anything was stamped, else 0.
void STAMP_OUTPUT_KINDS_STATIC(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds,
                               const int& analysis_type, int& stamped);

// CLEAR_OUTPUT_KINDS_STATIC  Blanks the description of every result kind
// STAMP_OUTPUT_KINDS_STATIC would stamp: results that are not a whole run
// keep no stamp.
// cleared  out  1 when anything was cleared, else 0.
void CLEAR_OUTPUT_KINDS_STATIC(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds,
                               const int& analysis_type, int& cleared);

// MESSAGE_LOG_PATH_STATIC  Case folder followed by the special file of a
// code, 550 bytes. A code outside the table gives 550 blanks, so that an open
// on it fails instead of opening the folder.
void MESSAGE_LOG_PATH_STATIC(std::string& path, const int& code);

// OPEN_MESSAGE_LOG_STATIC  Opens the special file of a code on unit 76,
// created when missing and written from its start. A log that cannot be
// opened leaves unit 76 closed; the log writers are then silent.
void OPEN_MESSAGE_LOG_STATIC(const int& code);

}  // namespace statsolve
