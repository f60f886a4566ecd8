// modelwork/control/controller_files.h, namespace mw
// The controller files of a case: the new-controller file (kind 77
// "Actmod"), which holds the one controller the design has just produced,
// and the analysis controller file (kind 78 "Act_in"), which holds every
// controller the dynamic analysis applies, closed by a management trailer
// (heading, count, the maxima of H6-H10 over the blocks). The registration
// dialog replaces the analysis file by the new controller, appends it,
// deletes one controller or changes delay times, and keeps a backup so that
// its Cancel undoes every edit.
//
// Every edit reads the files whole and checks them first: each block
// complete, the trailer present and its count equal to the blocks found.
// The new file is then written in one go (a temporary file renamed over
// the old one), so a refused or failed edit leaves the analysis file as it
// was, never half written. Blocks are carried as their records stand (full
// precision, headings included); a delay update rewrites only the header
// record of the blocks it changes.
//
// The blocks and the trailer are read by the one reader of these files,
// beside the dynamic solver's (structure/control/act_in_file.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "modelwork/store/model_case.h"

namespace mw {

inline constexpr int KIND_ACTMOD = 77;
inline constexpr int KIND_ACT_IN = 78;
inline constexpr int KIND_ACT_LM = 82;   // the solver's limit conditions
inline constexpr int KIND_ACT_MN = 83;   // the semi-active isolation settings

// The trailer headings.
inline constexpr const char* TRAILER_FIRST = "Management Information first";
inline constexpr const char* TRAILER_REPLACE = "Management Information";
inline constexpr const char* TRAILER_APPEND = "Management Information postscript";
inline constexpr const char* TRAILER_COPY = "Management Information copy";

// One controller block as read: its records as they stand and the values
// the operations need.
struct ControllerBlock {
    std::vector<std::string> records;
    std::size_t header_first = 0, header_end = 0;   // the records the header was read from
    std::array<std::string, 14> header{};            // its 14 values as written
    std::array<int32_t, 12> h{};                     // H1-H12
    float delay = 0.0f;                              // H13 [s]
    std::string title;                               // the first word of record 1
    // H6-H10: modes, inputs, control forces, outputs, state dimension.
    std::array<int32_t, 5> dims() const { return {h[5], h[6], h[7], h[8], h[9]}; }
};

// A whole analysis controller file.
struct ControllerFile {
    std::vector<ControllerBlock> blocks;
    std::string heading;              // the trailer's
    int32_t count = 0;                // its count, = blocks.size()
    std::array<int32_t, 5> dims{};    // its five maxima as written
};

// What the registration dialog lists of one block.
struct ControllerSummary {
    int32_t kind = 0;         // H1: 1 AMD, 2 semi-active isolation, 3 active brace, 4 connected
    int32_t model = 0;        // H4: 1 modal, 2 virtual mass-point model
    int32_t method = 0;       // H3: 1 LQ, 2 H-infinity
    int32_t brace_type = 0;   // H11
    std::string delay;        // H13 as F8.5 in a 10-byte field
    std::string title;        // the title, in a 60-byte field
};

// Reads one block from records[at..] (end exclusive). True with `at` past
// the block when it is complete; false and `why` (the record and what was
// expected) when a record is missing or holds what the solver cannot read.
bool read_controller_block(const std::vector<std::string>& records, std::size_t& at, std::size_t end,
                           ControllerBlock& block, std::string& why);

// Reads a whole analysis controller file. 0 read; 1 it does not open; 2 it
// is damaged: no trailer, a count that is not the number of blocks, a block
// incomplete, records after the last block, or a block larger than the
// trailer's maxima in H6, H7, H8 or H10 (`why` says which).
int read_controller_file(const std::string& path, ControllerFile& file, std::string& why);

// GET_KIND_FILE_NAME  The kind's file name (at most length - 1 bytes, never
// half a double-byte character), for the dialog to show.
void GET_KIND_FILE_NAME(const ModelCase& c, std::string& buffer, const int& length, const int& kind);

// CHECK_CONTROLLER_FILES
// check 1 (and any other than 2-4): 1 the kind is not readable, 2 its file
//         does not open, else 0.
// check 2: 1 the kind is not writable, 2 its file does not open, is damaged
//         or counts no controller, else 0.
// check 3: 0 the kind is not readable or its file does not open; else 0 when
//         its first block is complete, 1 when not.
// check 4: 0 the kind is not writable or its file is missing or damaged;
//         else the trailer's count.
void CHECK_CONTROLLER_FILES(const ModelCase& c, const int& check, int& result, const int& kind);

// READ_ANALYSIS_CONTROLLER_ENTRY  The summary of entry i (from 0) of the
// analysis file of `kind`; the dialog asks for i = 0 .. n - 1. error out 0
// read; 1 the file does not open, is damaged or has no entry i (summary
// untouched).
void READ_ANALYSIS_CONTROLLER_ENTRY(const ModelCase& c, const int& i, const int& kind, int& error, const int& n,
                                    ControllerSummary& summary);

// REGISTER_CONTROLLER
// operation 1 replace the analysis file by the new controller:
//   status 0 done (one block, trailer "Management Information", 1, its
//   H6-H10); 1 the new-controller file not readable, not openable or its
//   block incomplete; 2 the analysis file not writable or not written.
// operation 2 append the new controller:
//   status 10 done (trailer "... postscript", count + 1, maxima raised);
//   11 the new-controller file not readable or not openable; 12 the analysis
//   file not writable, not openable, damaged or not written; 13 the new
//   block incomplete.
// operation 3 delete: status in the selected entry (from 0, -1 none); out
//   31 deleted (trailer "... copy", count - 1, the maxima of the blocks
//   kept); 32 the file not writable, not openable, damaged or not written;
//   30 nothing to delete (no entry selected, none registered, or an entry
//   beyond the count).
// On a refusal nothing is written. After a successful edit the notes of
// both kinds are cleared in the case control file.
void REGISTER_CONTROLLER(ModelCase& c, const int& operation, int& status, const int& new_kind,
                         const int& analysis_kind);

// UPDATE_CONTROLLER_DELAY  The delay time H13 of every entry i whose
// modes[i] is 2 becomes `delay`; the others are copied unchanged. The
// trailer becomes "... copy" with the count and maxima it had. error out 0
// done; 100 the file not writable, not openable, damaged, `modes` not one
// per entry, or not written (nothing changed).
void UPDATE_CONTROLLER_DELAY(ModelCase& c, const int& kind, std::span<const int> modes, const float& delay,
                             int& error);

// ANALYSIS_CONTROLLER_BACKUP
// mode -1, -2: removes the backup ("__") or edit work file ("___") beside
//         the analysis file that an earlier session left.
// mode 1: fills analysis_path and backup_path; creates a missing analysis
//         file holding only "Management Information first", 0, 1 1 1 1 1
//         when the kind is writable (else result 1, nothing made);
//         copies the analysis file to the backup. count out its trailer's
//         count (0 when damaged).
// mode 2: copies the backup back over the analysis file and removes it.
// mode 3: removes the backup. Modes 4, 5: nothing.
// result out 0 done; 1 failed (no backup to restore, a file that does not
//        open or is not written): the files stay as they were.
void ANALYSIS_CONTROLLER_BACKUP(const ModelCase& c, const int& mode, const int& kind, std::string& analysis_path,
                                std::string& backup_path, int& result, int& count);

// DELETE_ACTIVE_RUN_FILES  Removes the case's limit file (kind 82) and
// semi-active isolation settings (kind 83), which no longer fit once the
// registered controllers changed; a missing file is passed over.
void DELETE_ACTIVE_RUN_FILES(const ModelCase& c);

}  // namespace mw
