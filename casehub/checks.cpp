// casehub/checks.cpp
#include "casehub/checks.h"

#include "casehub/case_records.h"
#include "platform/sys/sys.h"

namespace casehub {

// Turns a case state, a typed name, a read or write result code or the state of a folder into a
// CheckOutcome: whether the command ends, and which message to show. A default outcome means go on
// silently, and a refusal with a null message ends the command silently. Only the drive check asks
// the system; the others depend on their argument alone.
const char* const MSG_NO_CONTROL_FILE = " 最初に、コントロールファイルを指定して下さい。";
const char* const CAPTION_NO_CONTROL_FILE = "VARDO";
const char* const MSG_BLANK_NAME = " Error!!. file name is blank.";
const char* const MSG_NAME_TOO_LONG = " Error!!. file name is longer than 50 bytes.";
const char* const MSG_DRIVE_CDROM =
    "Error! This drive is CDROM. \nYou should change the other disk when you want to use this option.";
const char* const MSG_DRIVE_NOT_WRITABLE =
    "Error! This disk-drive can not write the data. \nYou should change the other disk when you want to use this option.";
const char* const MSG_FILE_UNREADABLE = " Sorry! The file is Unreadable state.";
const char* const MSG_FILE_NAME_MISSING = " Sorry! File not found. Please input the file name.";
const char* const MSG_FILE_NEW = " The file not found. System create a new file of this file name.";
const char* const MSG_FILE_BROKEN = " Sorry! The file is broken or holds more data than this dialog takes.";
const char* const MSG_WRITE_FAILED = " Sorry! The file can not be written. The old file is kept.";

CheckOutcome require_control_file(int case_state)
{
    if (case_state != -1) return {};
    return {true, MSG_NO_CONTROL_FILE, CAPTION_NO_CONTROL_FILE};
}

CheckOutcome check_blank_name(std::string_view name)
{
    if (!name.empty()) return {};
    return {true, MSG_BLANK_NAME};
}

CheckOutcome check_file_name(std::string_view name)
{
    if (name.empty()) return {true, MSG_BLANK_NAME};
    // Counts bytes, not characters: 25 double-byte characters fill the field exactly, and 26 make
    // 52 bytes and are refused.
    if (name.size() > NAME_WIDTH) return {true, MSG_NAME_TOO_LONG};
    return {};
}

CheckOutcome report_file_state(int result)
{
    switch (result) {
    case 0: return {};
    // The one outcome here that carries a message yet lets the command go on.
    case -1: return {false, MSG_FILE_NEW};
    case -2: return {true, MSG_FILE_NAME_MISSING};
    case -3: return {true, MSG_FILE_UNREADABLE};
    case -4: return {true, MSG_FILE_BROKEN};
    default: return {true, nullptr};
    }
}

CheckOutcome report_write_state(int result)
{
    switch (result) {
    case 0: return {};
    case -2: return {true, MSG_FILE_NAME_MISSING};
    case -4: return {true, MSG_WRITE_FAILED};
    // Takes in -1 as well, which ends the command without a message from here.
    default: return {true, nullptr};
    }
}

void CHECK_DRIVE_STATE(int& result, const std::string& folder)
{
    switch (sys::folder_writable(folder)) {
    case sys::FolderWritable::Yes: result = 0; break;
    case sys::FolderWritable::ReadOnly: result = 1; break;
    case sys::FolderWritable::Missing: result = 2; break;
    }
}

CheckOutcome check_case_drive(const std::string& case_folder)
{
    // The code from CHECK_DRIVE_STATE picks the message: 1 for a read-only folder, 2 for a missing
    // one.
    int result = 0;
    CHECK_DRIVE_STATE(result, case_folder);
    if (result == 1) return {true, MSG_DRIVE_CDROM};
    if (result == 2) return {true, MSG_DRIVE_NOT_WRITABLE};
    return {};
}

}  // namespace casehub
