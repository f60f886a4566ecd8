// structure/casefiles/message_log.h, namespace dyn
// The message log of the numeric core: one CP932 text file on unit 76 in the
// case folder ("DOUTPUT" for a time-history run, "EOUTPUT" for an eigenvalue
// run, "DAMMY.dat" while the program only displays). Every routine of the
// core reports what it reads, echoes and refuses through the writers below,
// so that the lines keep one layout:
//   section header  two empty lines, then the header text (one record);
//   echo            one list-directed line: the value, then its label;
//   error line      one formatted line beginning " エラー：";
//   file framing    list-directed lines of 50 "-" around a file message.
// The writers do nothing while unit 76 is not open: a routine run outside an
// analysis (a test, a display-side check) never creates a stray file.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "casehub/log_writer.h"
#include "casehub/units.h"

namespace dyn {

using casehub::LOG_UNIT;

// Special files of the case folder, by code.
inline constexpr int LOG_CODE_COLOR_TABLE = 0;    // "openglcolor.rgb"
inline constexpr int LOG_CODE_EIGEN = 6;          // "EOUTPUT"
inline constexpr int LOG_CODE_TIME_HISTORY = 7;   // "DOUTPUT" (8, 9, 10 alike)
inline constexpr int LOG_CODE_ENERGY = 11;        // "EN_D.dat"
inline constexpr int LOG_CODE_DISPLAY = -1;       // "DAMMY.dat"

// MESSAGE_LOG_PATH  Path of the special file of a code in the case folder:
// project_folder up to folder_length, then the 50-character name, blank-
// padded to 550 bytes. Opens nothing.
// path  out  550 bytes. A code with no file of its own gives 550 blanks, so
//            that an open on it fails instead of opening some other file.
// code  in   one of the LOG_CODE_* values (8, 9, 10 as 7).
void MESSAGE_LOG_PATH(std::string& path, const int& code);

// OPEN_DISPLAY_LOG  Opens "DAMMY.dat" of the case folder on unit 76, created
// when missing and written from its start, so that routines shared with the
// analysis can log while the program only displays. A log that cannot be
// opened leaves unit 76 closed (the writers then stay silent).
void OPEN_DISPLAY_LOG();

// True while unit 76 is open.
using casehub::log_is_open;
// While one lives, the writers on its thread write nothing (a trial's look
// at a member's law leaves its notes to the step that commits).
using casehub::QuietLog;

// One formatted record: two empty lines, then `header` (e.g. " 構造体：Control: ").
void log_section(std::string_view header);
// One formatted line holding `text` as it stands (error lines, fixed texts).
using casehub::log_text;
// A line of 50 "-", list-directed (the framing of file messages).
void log_dashes();
// The error line of what a driver caught from its routines: " エラー："
// and the exception's text. A log that cannot take it stays silent (the
// driver's code still carries the stop), and it throws nothing.
void log_fault(const std::exception& fault) noexcept;
// One list-directed line of the items in order (echoes: value, then label).
using casehub::log_list;
// One formatted record driven by an edit-descriptor string.
using casehub::log_format;
// Echo of one value: the value, then its label such as "       =  IANAL".
template <class T> void log_echo(const T& value, std::string_view label)
{
    log_list(value, label);
}

}  // namespace dyn
