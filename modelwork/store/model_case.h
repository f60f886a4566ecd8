// modelwork/store/model_case.h, namespace mw
// The case the builder works on: the case control file it was started with,
// the case folder, and per file kind the file name, the two permission
// flags and the 20-byte note that the case manager shows beside the file.
// The readers open a kind's file through it, the writers name their files
// through it and stamp the notes of what they wrote, and the rewrite of the
// case control file carries the stamps back.
#pragma once

#include <array>
#include <string>

#include "casehub/file_kinds.h"
#include "platform/recio/recio.h"

namespace mw {

struct ModelCase {
    std::string ctl_path;                                 // the case control file
    std::string folder;                                   // its folder, ending in '/'
    std::string title;                                    // the case title, trimmed
    std::array<std::string, casehub::KIND_COUNT> names{}; // file names, trimmed; "" unlisted
    std::array<int, casehub::KIND_COUNT> flag_a{};        // read permitted: 1, 0 not, -1 unlisted
    std::array<int, casehub::KIND_COUNT> flag_b{};        // write permitted, same coding
    std::array<std::string, casehub::KIND_COUNT> notes{}; // 20 bytes each
    std::array<std::string, casehub::KIND_COUNT> notes_read{}; // the notes as the case control file held them
    std::array<int, casehub::KIND_COUNT> output_flags{};  // 1: the file output writes the kind
    std::array<bool, casehub::KIND_COUNT> written{};      // written under its name this run

    std::string& name(int kind) { return names[std::size_t(kind - 1)]; }
    const std::string& name(int kind) const { return names[std::size_t(kind - 1)]; }
    int readable(int kind) const { return flag_a[std::size_t(kind - 1)]; }
    int& output_flag(int kind) { return output_flags[std::size_t(kind - 1)]; }
    std::string& note(int kind) { return notes[std::size_t(kind - 1)]; }
};

// Loads the case control file into `c`: folder, title, every listed kind's
// name, flags and note; output flags from flag B. Kinds not listed, or
// listed without a name, keep flags -1 and an empty name; a kind listed
// twice takes its later record. The result names the file when it cannot be
// read whole (casehub::whole_case_control_file: a file cut before its count
// included); `c` is then the case it was before, names and notes included.
// A case taken loses the stale hidden replacements a killed save or rewrite
// left beside its files (recio::remove_stale_replacements).
recio::Result load_model_case(const std::string& ctl_path, ModelCase& c);

// The case the hand-off file names (the program's start-up and its reload):
// its analysis type and the case loaded as load_model_case loads it. On any
// failure `c` and the type stay as they were. The case control file that
// the program rewrites at its end is always the one loaded here (c.ctl_path),
// whatever the hand-off file names by then.
recio::Result load_handoff_case(ModelCase& c, int& analysis_type);

// PROJECT_FILE_PATH: the full path of a kind's file ("" when the kind has
// no name or lies outside 1..100).
std::string project_file_path(const ModelCase& c, int kind);

// OPEN_PROJECT_FILE: opens a kind's file for reading on `unit`.
// status 0  open and at its first record;
//        1  the case does not mark the kind for reading (nothing opened);
//        2  no such file, or it cannot be opened or holds no record (the
//           unit is closed; the file is left on disk as it is).
void OPEN_PROJECT_FILE(const ModelCase& c, const int& kind, const int& unit, int& status);

// CHECK_READ_ACCESS: 1 the case does not mark the kind for reading; 2 its
// file cannot be opened; 0 it can (it is closed again).
int CHECK_READ_ACCESS(const ModelCase& c, const int& kind, const int& unit);

// CHECK_WRITE_ACCESS: 1 the case does not mark the kind for writing; 2 the
// case folder is read-only; 3 the folder is missing or the file cannot be
// opened for writing; 0 it can be written. Nothing on disk changes.
int CHECK_WRITE_ACCESS(const ModelCase& c, const int& kind, const int& unit);

// The ten model files whose access the start-up tests: info, struct, mass,
// sload1, sload2, dload1 to dload3, romodl, fiberm.
inline constexpr std::array<int, 10> MODEL_FILE_KINDS = {19, 1, 2, 3, 4, 5, 6, 7, 53, 54};

// What of `kinds` (those the case lists a file for) cannot be saved, by
// CHECK_WRITE_ACCESS on unit 20: each file as "書き込み禁止" (the case does
// not mark it for writing), "読み取り専用" (a read-only folder) or
// "ファイル名" (it cannot be opened) with its name, then that these cannot
// be saved, the others can, and how to make each savable; "" when every
// one can be saved.
std::string write_access_report(const ModelCase& c, const int* kinds, std::size_t n);
// What of the ten model files cannot be read although its file is there
// (CHECK_READ_ACCESS 2; a missing file is a new case's, a kind the case does
// not mark for reading is its choice): each as "ファイル名" with its name,
// then that these cannot be read and that the name is to be checked; ""
// when none.
std::string read_access_report(const ModelCase& c);

// STAMP_KIND_NOTE: the note of `kind` becomes the date and time of now
// ("CCYYMMDD /hh:mm:ss  "), the kind counts as written under its current
// name; count + 1.
void STAMP_KIND_NOTE(ModelCase& c, const int& kind, int& count);

// UPDATE_CTL_FILE: with count 0 nothing. Otherwise rewrites the case
// control file, held from its read to its rewrite: every record but the
// title record whose kind is one of the 100, that names a file and whose
// note this run changed (a kind the case was read with keeps the note the
// file holds now, which another program may have stamped since) gets the
// first 18 bytes of its kind's note in columns 67-84, and a
// kind written this run the name it was written under, so that the case
// names the file that holds the data; no record is added, dropped or moved,
// and the file is replaced atomically.
// The result says why when the file could not be read whole or rewritten;
// the file is then as it was.
recio::Result UPDATE_CTL_FILE(const ModelCase& c, const int& count);

}  // namespace mw
