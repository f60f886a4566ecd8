// casehub/session.h
// The case session: how every program reaches its case. It reads the
// hand-off file, loads the case control file into one entry per file kind,
// gives the path of a kind, opens it, reads its control data, stamps the
// entries a run wrote and rewrites the case control file. Casehub writes all
// of these files; the programs' routines of their own names (the readers of
// the hand-off file, the solvers' and the display's case-file loaders, the
// control-data readers, the opens by kind) are thin wrappers over one
// session and keep only their own codes and log lines. Casehub's own
// editing table (casehub/registry.h) builds on the same record routines.
//
// A session shows nothing and logs nothing: every failure comes back as a
// status and a message naming the file, for the wrapper to put in its words.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "casehub/case_records.h"
#include "casehub/file_kinds.h"
#include "casehub/units.h"
#include "platform/recio/recio.h"

namespace casehub {

// One kind of the loaded case. Fields are blank-padded to their widths.
struct SessionEntry {
    std::string name = std::string(NAME_WIDTH, ' ');
    int flag_a = -1;   // 1 read permitted (column 3 blank), 0 not, -1 no record
    int flag_b = -1;   // the same for writing (column 66)
    std::string description = std::string(DESCRIPTION_WIDTH, ' ');
    int record = 0;    // the stored record (1-based) that gave the entry; 0 none
    bool operator==(const SessionEntry&) const = default;
};

// Where a relative file name of the case control file lies.
enum class NameBase {
    case_folder,      // joined to the case control file's folder
    current_folder,   // used as it stands, so relative to the process's current folder
                      // (every program of the suite joins names to the case folder)
};

// Why a kind's control data was not read.
enum class ControlStatus {
    read,
    no_entry,        // the kind is outside 1..100, has no record, or its name is blank
    not_permitted,   // its flag A is 0
    not_opened,      // the file is missing or unreadable
    malformed,       // not a control-data file of these arrays; arrays unchanged
};
struct ControlRead {
    ControlStatus status = ControlStatus::read;
    std::string message;   // names the file; "" when read
};

enum class KindOpen { opened, not_permitted, failed };

struct CaseLoad {
    recio::Result result;   // Ok, or Error with a message naming the file
    bool missing = false;   // the case control file does not exist (or no path)
};

struct Session {
    const KindTable* kinds = &FileKindTable;
    NameBase base = NameBase::case_folder;

    // From the hand-off file.
    int analysis_type = 0;
    std::string control_path;   // trimmed
    // From the case control file.
    std::string folder;         // ends with '/', "" when the path holds none
    std::string title = std::string(NAME_WIDTH, ' ');
    int title_record = 0;       // 1-based, 0 when the file has none
    int stated_count = 0;
    std::array<SessionEntry, KIND_COUNT> entries{};
    std::vector<std::string> records;   // as read; the rewrite edits them
    bool loaded = false;

    Session() = default;
    explicit Session(const KindTable& table, NameBase name_base = NameBase::case_folder)
        : kinds(&table), base(name_base) {}

    // Reads the hand-off file: analysis_type and control_path. Errors as
    // read_handoff_file (missing, empty, record 2 missing or too long); the
    // session is then unchanged.
    recio::Result read_handoff(const std::string& file = handoff_path(), int unit = HANDOFF_UNIT);
    static std::string handoff_path();

    // Loads a case control file (control_path when `path` is empty): the
    // title and the entries of kinds 1..kind_count whose records name a
    // file. Refused, the entries and records cleared and loaded false: the
    // file cannot be read as a case control file, it ends before the
    // records its count line gives (the kinds they named would silently be
    // missing from the run), or it holds records beyond them (the rewrite
    // would drop them); the message names the file, its count line and the
    // records it holds (whole_case_control_file). Every program, the case
    // editor included, refuses such a file as it stands: none rewrites it.
    // A load that takes the file removes the case's stale replacements.
    CaseLoad load(const std::string& path = "", int kind_count = KIND_COUNT, int unit = CONTROL_UNIT);

    // Removes the hidden replacements that a process killed while it
    // rewrote one of the case's files left beside it: of the case control
    // file and of every file its entries name, by their exact name
    // (recio::remove_stale_replacements), none that a live process still
    // writes. A load that takes the case does it. Returns the files removed.
    int remove_stale_replacements() const;

    // Hand-off file, then its case control file.
    CaseLoad load_from_handoff(const std::string& file = handoff_path());

    bool valid(int kind) const { return kind >= 1 && kind <= KIND_COUNT; }
    const SessionEntry& entry(int kind) const;
    SessionEntry& entry(int kind);
    int flag_a(int kind) const { return valid(kind) ? entry(kind).flag_a : -1; }
    // The kind's 50-byte name (blanks outside 1..100).
    std::string name(int kind) const;
    // The path of a kind: a full-path name as it stands, any other name by
    // `base`; "" for a blank name or a kind outside 1..100.
    std::string path(int kind) const;
    // Kind number of a kind text among kinds first..last of the table; 0 none.
    int find(std::string_view kind, int first = 1, int last = KIND_COUNT) const;

    // Opens a kind's file for formatted reading on `unit` (left open for the
    // caller on `opened`).
    KindOpen open_kind(int kind, int unit) const;

    // Reads a kind's control-data file into I[0..NI] and R[0..NR]
    // (casehub/control_data.h). Every status but `read` leaves both arrays
    // as they were.
    ControlRead read_control(int kind, std::span<std::int32_t> integers, std::span<float> reals,
                             int unit = CONTROL_UNIT) const;

    // The description of a kind := the stamp (the Casehub date-time stamp
    // when none is given). Nothing for a kind outside 1..100.
    void stamp(int kind, std::string_view text);
    void stamp(int kind);

    // Rewrites the case control file from the records of the last load: the
    // title into its title record, each entry into the record it came from
    // (a second record of one kind text stays as read; a record of a known
    // kind that gave no entry takes the entry as it stands), replacing the
    // file atomically. Refused when nothing was loaded, so that a failed load
    // never writes over a case. A program loads in order to rewrite under a
    // CaseControlHold taken before the load (casehub/case_lock.h), so that
    // no other writer's rewrite falls between its load and its rewrite.
    recio::Result rewrite(const std::string& path = "", int unit = CONTROL_UNIT);
};

// Gives the case back for the next program as a program ends normally.
// Casehub starts most programs only after its exclusion test, which marks
// the case (column 66 of its "S_Cont" record: no further start) until the
// case is released; each such program clears that mark as it ends, last
// on its way out, after its own rewrites of the case control file. A
// program that crashes leaves the mark, which Casehub's restore command
// clears.
//
// ctl_path  in  the case the program was started on: the control_path its
//               session read from the hand-off file at start-up, not what
//               the hand-off file names by now (a later start may have
//               named another case). Blank: no case, nothing to clear.
// program   in  the program's name as Casehub starts it ("Dynsolve"). A
//               program that Casehub starts without the exclusion test
//               (Shearmodel, Quakegen) clears nothing: a mark it finds is
//               another program's.
// unit      in  the record I/O unit the file is read on.
// Result: Ok when the mark is clear now or there was none to clear (no
// case, no "S_Cont" record); Error, naming the file, when the case control
// file cannot be read whole or rewritten, or another writer held it for
// longer than a hold waits (named), the file then unchanged. Only
// column 66 of the "S_Cont" record changes; every other byte of every
// record stays as it was, the hold mark of column 3 included.
recio::Result release_program_start(std::string_view ctl_path, std::string_view program,
                                    int unit = CONTROL_UNIT);

}  // namespace casehub
