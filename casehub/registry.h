// casehub/registry.h
// Casehub's case table: the entries of the open case control file, its
// record list, and the routines that load, rebuild and rewrite it, get and
// set one entry, and keep the case's lock marks (the two flags of kind 100,
// "S_Cont"). One table per process; the routines never show a message, they
// answer through their mode argument and leave the reason of a failure in
// CaseFileTable.error for the window layer.
//
// A rewrite writes back exactly the record list of the last successful load
// (or new table): only the title's columns and the entry columns of known
// kinds change, records of unknown kinds and all other columns stay byte for
// byte. Without a successful load there is nothing to write and a rewrite is
// refused, so a failed load can never empty a case control file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "casehub/case_records.h"
#include "casehub/file_kinds.h"
#include "platform/num/array.h"

namespace casehub {

// One kind of the case. Names and descriptions are blank-padded fields.
struct CaseFileEntry {
    std::string name = std::string(NAME_WIDTH, ' ');  // 50 bytes, relative to the case folder
                                                       // unless a full path
    int length = 0;        // bytes of the name without trailing blanks
    int flag_a = -1;       // 1 read permitted, 0 not, -1 no usable record
    int flag_b = -1;       // 1 write permitted, 0 not, -1 no usable record
    std::string description;  // 20 bytes; empty until the kind was first read or
                              // stamped (a rewrite then writes 18 dashes)
    bool operator==(const CaseFileEntry&) const = default;
};

// CaseFileTable: written by the loaders and the new-table builder, changed
// by CTL_KIND_ENTRY, the control-data writer's stamp and the lock
// operations; read by every command that works on the case.
struct CaseTable {
    std::string title = std::string(NAME_WIDTH, ' ');  // 50 bytes
    int title_length = 0;
    std::array<CaseFileEntry, KIND_COUNT> entries{};   // kind k at entries[k - 1]
    std::string case_folder = std::string(FOLDER_WIDTH, ' ');  // ends with '/'
    int folder_length = 0;
    std::vector<std::string> records;  // the 120-byte records in file order; size() is the count
    bool loaded = false;   // records hold a file that was read, or a new table
    std::string error;     // why the last routine failed ("" after a success)
    const KindTable* kinds = &FileKindTable;   // the kind table in use

    CaseFileEntry& entry(int k) { return entries.at(static_cast<std::size_t>(k - 1)); }
    const CaseFileEntry& entry(int k) const { return entries.at(static_cast<std::size_t>(k - 1)); }
    // The case folder without its padding (ends with '/', or "" when unset).
    std::string folder() const;
    // The path of kind k's file (kind_file_path of the folder and the name);
    // "" when the name is blank.
    std::string file_path(int k) const;
    void reset() { *this = CaseTable{}; }
    bool operator==(const CaseTable&) const = default;
};
extern CaseTable CaseFileTable;

// reset_globals  The case manager library's process-wide record
// (CaseFileTable) back to its state at program start; for tests.
void reset_globals();

// Result codes of the loaders and the lock operations, besides those the
// routines list.
inline constexpr int REGISTRY_NEW_TABLE = 3;   // neither the file nor "kiteif.ctx" existed
inline constexpr int REGISTRY_WRITE_FAILED = -1;
inline constexpr int REGISTRY_UNREADABLE = -2; // the file exists but is not a readable case
                                               // control file (unreadable, no count, a
                                               // count above RECORD_CAPACITY, fewer or
                                               // more records than its count); nothing
                                               // was written, the table holds no records

// The template loaded when the named case control file does not exist. It
// is read from the current folder and never written.
inline constexpr const char* FALLBACK_CASE_FILE = "kiteif.ctx";

// CTL_REGISTRY_LOAD  Loads, creates or rewrites the case control file.
//
// mode         in/out  in: 1 rewrite from the table; 2 mark the case held
//                      (kind 100: flag A 0, flag B 1) and rewrite; any other
//                      value loads (-1: a new table is a frame case that
//                      runs as it comes: kinds 1-3, 8-15 and 17-19 flags 1
//                      and 1; the second static load 4 and the dynamic
//                      load files 5-7 flag B 1 and flag A 1 only where
//                      their file lies in the case folder; the static
//                      results 21-25 and 27-31 and the dynamic results
//                      36-51 the kind table's flags of a result written
//                      and read, stbm_d excepted).
//                      out: unchanged on success; 3 when loading found
//                      neither the file nor "kiteif.ctx", built a new table
//                      and wrote it; -1 a rewrite (or the write of a new
//                      table) failed or had no loaded table to write, the
//                      file unchanged; -2 the file exists but could not be
//                      read as a case control file, or not whole (the
//                      reason in CaseFileTable.error; nothing written).
// path         in      the case control file; its first path_length bytes.
// path_length  in
// title        out     the case title, 50 bytes (on a load).
// flags        out     flag A of kinds 1..n (a load of a file; a new table
//                      leaves them).
// n            in      kinds to copy, callers pass 100 (cut to flags.size()).
void CTL_REGISTRY_LOAD(int& mode, const std::string& path, const int& path_length,
                       std::string& title, Vec1<int> flags, const int& n);

// CTL_REGISTRY_LOAD_C  The loader of the lumped-mass and frame sequences:
// mode 1 rewrites, any other mode loads kinds 1..n, taking records with a
// blank name like any other and completing no defaults. A missing file (and
// "kiteif.ctx") gives a new table of kinds 1..n with the initial flags of
// the kind table and blank names for the earthquake waves 57-59, written at
// once, the case free (kind 100 flags 1 and 1: neither held nor marked as
// running a program). Results as CTL_REGISTRY_LOAD (3, -1, -2).
void CTL_REGISTRY_LOAD_C(int& mode, const std::string& path, const int& path_length,
                         std::string& title, Vec1<int> flags, const int& n);

// CTL_REGISTRY_OP  Loads while testing the lock marks, or changes them.
//
// operation    in/out  0   load; a held case (flag A of kind 100 is 0)
//                          returns -1 with the table loaded but no defaults
//                          completed and the flags untouched; otherwise
//                          flag A of kind 100 := 0 in memory, 0.
//                      10  load; flag A of kind 100 := 0 in memory; a case
//                          with a program started (flag B 0) returns -1 as
//                          above; otherwise 0.
//                      Both complete a missing kind 100 (name "S_Cont.ctl",
//                      flags 0 and 1) and then the default kinds; both
//                      return 3 for a new table kept in memory only, and -2
//                      for an unreadable file.
//                      1 flag A of kind 100 := 1; 2 flag B := 0; 3 flag A
//                      := 0; 4 both := 1; each rewrites the file from the
//                      last load and returns -1 when that fails.
// other arguments      as CTL_REGISTRY_LOAD.
void CTL_REGISTRY_OP(int& operation, const std::string& path, const int& path_length,
                     std::string& title, Vec1<int> flags, const int& n);

// CTL_KIND_ENTRY  Gets or sets one entry; kind 0 is the case title.
//
// mode         in/out  in: 1 sets, any other value gets. out: -1 when the
//                      set is refused (kind outside 0..100, a negative
//                      length, or a name of more than 50 bytes), the entry
//                      unchanged; otherwise unchanged.
// kind         in      0..100.
// flag_a       in/out  get: the entry's flag A (kind 0: untouched).
// name         in/out  get: the 50-byte name (kind 0: the title). set: its
//                      first `length` bytes, padded to 50, become the name.
// length       in/out  get: the name's length without trailing blanks.
// flag_b       in/out  as flag_a.
// description  out     get: the entry's 20-byte description when flag A is
//                      not -1 (otherwise untouched). Set never changes it.
void CTL_KIND_ENTRY(int& mode, const int& kind, int& flag_a, std::string& name, int& length,
                    int& flag_b, std::string& description);

// CTL_SET_OUTPUT_EXTENSION  Gives the result files (kinds 21-51, 55, 56) a
// case-specific three-byte extension, for the copy of a case: "disp_s.dat"
// and "disp_s" become "disp_s.d01". A blank name gets length 0 and stays; a
// name without "." or blank in its 50 bytes stays. The descriptions of
// these kinds become 20 dashes. An empty (or blank) extension leaves the
// base name alone: "disp_s.dat" becomes "disp_s".
void CTL_SET_OUTPUT_EXTENSION(const std::string& extension);

// CTL_KIND_FILE_NAME  The name of kind k up to its last non-blank byte, cut
// to buffer_length - 1 bytes (the room a C buffer keeps for its NUL) without
// splitting a double-byte character; "" for a kind outside 1..100.
void CTL_KIND_FILE_NAME(std::string& buffer, const int& buffer_length, const int& kind);

// CTL_SET_CASE_FOLDER  The first `length` bytes of `folder` become the case
// folder (padded to 500 bytes; a longer folder is kept whole rather than
// cut into another one). A folder that does not end with '/' gets one, so
// that names join to it.
void CTL_SET_CASE_FOLDER(const std::string& folder, const int& length);

// Releases the program-started mark of a case (flag B of kind 100 := 1)
// while keeping its hold mark, after a start that the exclusion test had
// marked has failed: the case is loaded afresh and rewritten. Returns 0, or
// -1 / -2 as the loaders (the reason in CaseFileTable.error).
int release_start_mark(const std::string& ctl_path);

}  // namespace casehub
