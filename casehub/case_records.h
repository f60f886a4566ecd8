// casehub/case_records.h
// The case control file as records: the count line, then 120-byte records
// that name each file of the case by kind. These routines read and write the
// file and the columns of one record; they hold no state, so every program
// (with its own table of entries) builds on them.
//
// Record columns (1-based, bytes):
//   1-2    "||"
//   3      flag A: blank = 1 (read permitted), other = 0; "T"/"t" = title record
//   4-5    "||"
//   6-11   the kind, six bytes, compared exactly
//   12-13  "||"
//   14-63  the file name, 50 bytes (the case title in the title record)
//   64-65  "||"
//   66     flag B: blank = 1 (write permitted), other = 0
//   67-86  the description, 20 bytes (a rewrite changes 67-84 only)
//   87-120 kept as they are
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recio/recio.h"

namespace sys { struct DateTime; }

namespace casehub {

inline constexpr std::size_t RECORD_WIDTH = 120;
inline constexpr std::size_t NAME_WIDTH = 50;          // file name and title
inline constexpr std::size_t DESCRIPTION_WIDTH = 20;
inline constexpr std::size_t STAMPED_WIDTH = 18;       // description bytes a rewrite writes
inline constexpr std::size_t PATH_WIDTH = 550;         // case control file path field
inline constexpr std::size_t FOLDER_WIDTH = 500;       // case folder field
inline constexpr int RECORD_CAPACITY = 106;            // records Casehub keeps of one file
inline constexpr int CASE_FILE_UNIT = 7;               // unit of the case control file and
                                                       // the control-data files

// ---- one record ----------------------------------------------------------
// Every accessor takes a record of any length; missing columns read as
// blanks. Setters grow the record with blanks to RECORD_WIDTH.
bool is_title_record(std::string_view record);            // column 3 "T" or "t"
std::string record_kind(std::string_view record);         // columns 6-11
std::string record_name(std::string_view record);         // columns 14-63
bool record_name_blank(std::string_view record);          // column 14 is blank
int record_flag_a(std::string_view record);               // column 3: blank 1, else 0
int record_flag_b(std::string_view record);               // column 66: blank 1, else 0
std::string record_description(std::string_view record);  // columns 67-86

// Writes an entry into a record: the name (cut or padded to 50 bytes,
// never splitting a double-byte character) into 14-63, a blank (flag 1) or
// "*" (any other flag) into 3 and 66, and the first 18 bytes of the
// description into 67-84. An empty description (an entry that never had
// one) writes 18 dashes. Columns 85-86 and all others stay.
void set_record_entry(std::string& record, std::string_view name, int flag_a, int flag_b,
                      std::string_view description);
// Writes the title (cut or padded to 50 bytes) into columns 14-63 only.
void set_record_title(std::string& record, std::string_view title);

// A new record of a kind: "||", blank, "||", the kind (padded to 6), "||",
// the name padded to 50, "||", blanks to column 120.
std::string make_kind_record(std::string_view kind, std::string_view name);
// The new title record: "||T||", six blanks, "||", 50 blanks, "||", blanks.
std::string make_title_record();

// ---- the whole file ------------------------------------------------------
struct CaseFileRead {
    recio::Result result;        // Ok, or Error with a message that names the file
    int stated_count = 0;        // the count of the first line
    bool short_file = false;     // the file ended before stated_count records
    int records_read = 0;        // the records read after the count line
    int extra_records = 0;       // lines holding more than blanks after the stated_count records
};

// Reads a case control file: the count, read in free form, then up to that
// many records, each taken as its first 120 bytes (a shorter line padded
// with blanks, a CR before the line end dropped). `records` receives exactly
// the records that were read, so a rewrite never writes records the file
// did not hold. Errors, with `records` left empty:
//   - the file cannot be opened (result.end() is false; recio::exists tells
//     a missing file from an unreadable one);
//   - the first line holds no count, or a negative one;
//   - the count exceeds `capacity`.
// A file that ends before its count is no error: short_file is set; nor is
// one that goes on after it: extra_records counts the lines beyond the count
// that are not blank (a record written twice), which stay unread.
CaseFileRead read_case_control_file(const std::string& path, std::vector<std::string>& records,
                                    int capacity = RECORD_CAPACITY, int unit = CASE_FILE_UNIT);

// Whether a read took the file whole, as every program must before it uses
// or rewrites a case: Ok, or the read's own error, or an error naming the
// file, its count line and the records it holds when they differ. A file
// that ends before its count (cut short) lost the kinds its missing records
// named, so a run would go without them and a rewrite would make the loss
// permanent under a count of its own; records beyond the count would be
// dropped by a rewrite.
recio::Result whole_case_control_file(const std::string& path, const CaseFileRead& read);

// Writes the count right-aligned in 8 columns, then each record as exactly
// 120 bytes (padded or cut), replacing the file atomically: on any failure
// the old file stays as it was and the result says why. An empty record
// list is refused (a case control file always holds its title record).
// A path that is a symbolic link rewrites the file it names, replaced
// beside it, so the link stays; a file with a second hard link is
// rewritten where it lies (the room for it taken first, so that a full
// disk leaves it as it was), since a replacement would split the case
// between the two names.
// The write takes part in the writer's CaseControlHold (casehub/case_lock.h),
// which the replacement ends; without one it waits for another writer's
// hold, or is refused naming the holder, as a hold is.
recio::Result write_case_control_file(const std::string& path,
                                      std::span<const std::string> records,
                                      int unit = CASE_FILE_UNIT);

// Whether write_case_control_file could replace the file now: the file is
// writable and its folder takes the new file. Nothing is changed; the
// result says why not. A run checks it before it commits what the rewrite
// is to stamp, so that a refused rewrite never follows a commit.
recio::Result can_write_case_control_file(const std::string& path, int unit = CASE_FILE_UNIT);

// ---- paths and stamps ----------------------------------------------------
// The folder of a case control file path, up to and including its last '/'
// ("" when the path holds none). Trailing blanks of the path are ignored.
std::string case_folder_of(std::string_view ctl_path);
// True when a file name is a full path: it begins with '/' or holds ':'.
bool is_full_path(std::string_view name);
// The path of a kind's file: a full-path name as it stands, any other name
// joined to the folder (which ends with '/' or is empty). Trailing blanks of
// both are dropped. A blank name gives "" (never the bare folder).
std::string kind_file_path(std::string_view folder, std::string_view name);

// The 20-byte date-time stamp of a write: "YYYYMMDD /hh:mm:ss  " in local
// time, e.g. "20261216 /21:30:05  ".
std::string date_time_stamp();
std::string date_time_stamp(const sys::DateTime& t);

}  // namespace casehub
