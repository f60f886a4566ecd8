// builderkit/core/shear_case.h, namespace sm
// The case Shearmodel works on, through the case session every program
// uses: located and loaded once at start-up, its entries changed by Save
// (new names, stamps) and written back into the case control file at the
// end of Save. Also the start-up check of the kinds Save writes.
#pragma once

#include <array>
#include <string>

#include "casehub/session.h"

namespace sm {

// Shearmodel's own copy of the kind table: kinds 61..64 and 71..100 "dmm".
const casehub::KindTable& shearmodel_kind_table();

// The kinds Save writes, by their numbers.
inline constexpr int KIND_STRUCT = 1, KIND_MASS = 2, KIND_SLOAD1 = 3, KIND_SLOAD2 = 4, KIND_DLOAD1 = 5;
inline constexpr int KIND_INFO = 19, KIND_ROMODL = 53, KIND_FIBERM = 54;

// The unit every writer and the access probe use.
inline constexpr int WRITE_UNIT = 6;

// READ_SYSTEM_FILE_SM
// session  in/out  mode 0: loaded from the hand-off file (Shearmodel's kind
//                  table); mode 1: its entries of the kinds Save writes are
//                  written back.
// flagA, flagB out flags of kinds 1..100 (index k - 1); left as they were
//                  when the case control file could not be read.
// mode     in/out  0 read, 1 rewrite; -1 out when the case control file
//                  could not be read or rewritten (message says why).
// title    out     the case title, blank-padded to 60 bytes.
// analysisType out record 1 of the hand-off file.
// message  out     "" or why the read or the rewrite failed, naming the file.
// The rewrite reads the case control file again and changes only the
// records of the kinds Save writes, so that records another program added
// or changed while Shearmodel ran stay; the file is replaced whole or not
// at all.
void READ_SYSTEM_FILE_SM(casehub::Session& session, std::array<int, 100>& flagA, std::array<int, 100>& flagB,
                         int& mode, std::string& title, int& analysisType, std::string& message,
                         const std::string& handoff = casehub::Session::handoff_path());

// CHECK_KIND_FILE_ACCESS  Whether Save can write a kind's file; creates and
// deletes nothing.
// result 1 the kind's write flag is not 1; 2 its read flag is not 1; 3 the
//        name is blank, or the file (or, for a missing file, its folder)
//        cannot be written; 0 fine.
int CHECK_KIND_FILE_ACCESS(const casehub::Session& session, int kind);

// The start-up check of kinds 19, 1, 2, 3, 4, 5, 53, 54: the number of
// failure classes found (0..3) and the message that lists them, "" when
// every kind can be saved. The message ends with the three pieces of
// advice; the builders word the first one differently: Shearmodel names
// the shape and presentation control screens of the case manager as well,
// Planemodel its file check screens alone.
struct ProjectFileCheck {
    int classes = 0;
    std::string message;
};
enum class CheckAdvice { ShearBuilder, PlaneEditor };
ProjectFileCheck CheckProjectFiles(const casehub::Session& session, CheckAdvice advice = CheckAdvice::ShearBuilder);

// AskNewFileName's storing step: a confirmed name becomes the kind's file
// name with the write flag set. 0 stored; 1 refused, nothing changed, with
// the refusal's message (a blank name, or one beyond the 50-byte field).
struct NameResult {
    int result = 1;
    const char* message = nullptr;
};
NameResult store_new_file_name(casehub::Session& session, int kind, const std::string& name);

}  // namespace sm
