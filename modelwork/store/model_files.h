// modelwork/store/model_files.h, namespace mw
// The file output of the builder: every kind the case flags for output is
// written from the store into the case folder, the note of each written
// kind is stamped with the date and time, and the case control file is
// rewritten so that the case manager shows the stamps.
//
// Every file is written whole or not at all: it is written beside its old
// one and takes its place only when every record went out, so a failed
// write leaves the old file as it was.
#pragma once

#include <string>
#include <vector>

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"

namespace mw {

inline constexpr int OUTPUT_UNIT = 60;

struct WriteReport {
    int result = 0;                 // WRITE_MODEL_FILES' result
    std::string message;            // why, for results 1 and 2
    std::vector<int> written;       // kinds written, in order
    std::vector<int> not_written;   // flagged kinds this output has no writer for
};

// The kinds WRITE_MODEL_FILES writes, in its order: structure (with the
// sensor and actuator files), information, mass, initial displacement,
// initial stress, the five load files, special sections, arbitrary
// sections. The RO model file
// is never written (the store keeps its models as read) and is left as it is.
bool model_file_writable_kind(int kind);

// WRITE_MODEL_FILES  Writes every flagged kind.
// result 0 written (kinds with no writer here listed in not_written);
//        1 a file could not be opened or written, or the case control file
//          could not be rewritten: the message names the file; the files
//          before it stay written, the case control file is not updated
//          when a model file failed;
//        2 refused before anything was written: a flagged kind whose file
//          the start-up load refused, to be written over that same file
//          (unread_file_refusal); counts beyond the arrays, a member whose
//          end nodes or element lie outside the counts, or deleted records
//          while the structure file is not written.
// When the structure kind is flagged the store is compacted first
// (COMPACT_MODEL_DATA): deleted records go, the rest are renumbered and
// every reference follows, and all the files are written from that.
// A kind with nothing to write (a mass file of a model without nodes) keeps
// its file as it is and is not stamped.
void WRITE_MODEL_FILES(ModelCase& c, ModelStore& s, WriteReport& report);

// The check of result 2: "" when the store can be written, else why not.
std::string unwritable_reason(const ModelStore& s);

// What the solvers cannot analyse though the files can be written, for
// the warning before the output: the live members that name no element
// (a control device of group 99 needs none; a deleted element a member
// uses is revived by the output), and the live nodes at which no live
// member ends. Numbers as the store holds them now, ascending.
struct OutputDefects {
    std::vector<int> members_without_element;
    std::vector<int> unconnected_nodes;
    bool empty() const { return members_without_element.empty() && unconnected_nodes.empty(); }
};
OutputDefects output_defects(const ModelStore& s);

// The first flagged kind whose file is one of the store's unread files,
// under the path it was read from, as the message of result 2 (naming the
// file and why it was not read); "" when there is none.
std::string unread_file_refusal(const ModelCase& c, const ModelStore& s);

}  // namespace mw
