// casehub/checks.h
// The small checks and messages around a case and its files, decided in
// plain functions so that the window layer only shows what they return.
// A message's caption "" stands for the application's title.
#pragma once

#include <string>
#include <string_view>

namespace casehub {

// A message for the user and whether the command goes on.
struct CheckOutcome {
    bool refused = false;          // true: the command ends here
    const char* message = nullptr; // nullptr: nothing to show
    const char* caption = "";      // "" = the application's title
};

// Message and caption of the command that needs a case while none is open.
extern const char* const MSG_NO_CONTROL_FILE;      // " 最初に、コントロールファイルを指定して下さい。"
extern const char* const CAPTION_NO_CONTROL_FILE;  // "VARDO"
extern const char* const MSG_BLANK_NAME;           // " Error!!. file name is blank."
extern const char* const MSG_NAME_TOO_LONG;        // a name over 50 bytes
extern const char* const MSG_DRIVE_CDROM;
extern const char* const MSG_DRIVE_NOT_WRITABLE;
extern const char* const MSG_FILE_UNREADABLE;      // read result -3
extern const char* const MSG_FILE_NAME_MISSING;    // read result -2
extern const char* const MSG_FILE_NEW;             // read result -1
extern const char* const MSG_FILE_BROKEN;          // read result -4
extern const char* const MSG_WRITE_FAILED;         // write result -4

// RequireControlFile: case_state -1 (no case open) refuses with the
// no-control-file message.
CheckOutcome require_control_file(int case_state);

// CheckBlankName: refuses only the empty name; a name of blanks passes.
CheckOutcome check_blank_name(std::string_view name);

// CheckFileName: a name typed for a file of the case must fit the 50-byte
// field once in CP932; longer names are refused with a message rather than
// cut. The empty name is refused as check_blank_name does.
CheckOutcome check_file_name(std::string_view name);

// ReportFileState: the meaning of a control-data read result.
//   -4 the broken-file message, end;  -3 unreadable, end;
//   -2 name missing, end;  -1 new-file notice, go on;  0 nothing, go on;
//   any other value: nothing, end.
CheckOutcome report_file_state(int result);

// The outcome of a control-data write other than the flag-B refusal (-1,
// which the rename dialog handles): -2 blank name and -4 failed write end
// the command with a message; 0 goes on.
CheckOutcome report_write_state(int result);

// CHECK_DRIVE_STATE  Whether the case's folder can take the files about to
// be written.
// result  out  0 writable; 1 read-only: a read-only file system or a folder
//              this process may not create files in (the CD-ROM refusal);
//              2 the folder is missing.
// folder  in   the case folder (CP932); "" means the current folder.
void CHECK_DRIVE_STATE(int& result, const std::string& folder);

// CheckCurrentDrive, applied to the case's folder rather than the current
// one: result 1 shows the CD-ROM message, result 2 the cannot-write
// message; both refuse.
CheckOutcome check_case_drive(const std::string& case_folder);

}  // namespace casehub
