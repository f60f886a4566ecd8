// presenter/shell/result_fit.h, namespace dynview
// Whether a step result file fits the model a presenter draws it on, asked
// before anything of the file is read: a result written for another model
// (the structure file edited after the run) would otherwise be read as if
// each of its stored steps held the new model's records, and its steps,
// peaks and pictures would come out wrong without a word. Two checks, in
// this order:
// - the file's stamp in the case control file is not older than the
//   structure file's (a run stamps its results, a builder the structure);
// - the file's record count is a whole multiple of the records one stored
//   step of the model holds by the file kind's layout (one record a node,
//   one a member, or a member's section records).
// Dynview, Statview and Reportgen ask it in their loaders; the message is
// presenter/shell/result_fit_text.h's.
#pragma once

#include <string>

#include "casehub/session.h"
#include "display/display_model.h"

namespace dynview {

// The records one stored step of a result file holds for the model, and
// what they are counted by (`items` of `item`: the nodes or the members).
struct StepLayout {
    long long records = 0;      // records a stored step holds; 0: nothing to check
    int items = 0;              // the model's nodes or members
    const char* item = "node";  // "node" or "member"
};

// The layouts of the step files by the model: one record a node (disp_d,
// vel_d, acc_d, absa_d, nofc_d, hing_d, disp_s, nofc_s, disp_l), one a
// member (shar_d, shar_s), and stsp_d's section records of every member
// (two for a member whose element has two section points, else three, as
// its reader takes them).
StepLayout node_step_layout(const dyn::disp::DisplayModel& m);
StepLayout member_step_layout(const dyn::disp::DisplayModel& m);
StepLayout stsp_d_step_layout(const dyn::disp::DisplayModel& m);

// What keeps a result file from the model; `why` none when it fits.
struct ResultMisfit {
    enum class Why { none, older, records } why = Why::none;
    std::string result_file;       // the result file's path
    std::string result_stamp;      // its stamp in the case control file (18 bytes, older)
    std::string structure_file;    // the structure file's path
    std::string structure_stamp;   // its stamp (older)
    long long records = 0;         // records the result file holds (records)
    StepLayout layout;             // one stored step of the model (records)
    bool fits() const { return why == Why::none; }
};

// UNIFORM_RECORD_COUNT  The records of the unformatted file at `path`
// (CP932) when every one of them holds as many bytes as its first (each
// framed by its 4-byte little-endian length before and after): the file's
// size over that record's framed size, its first and last records' marks
// read back. 0 for an empty file; -1 when the file does not open or its
// size or marks are not those of such records (a damaged file, which its
// reader names).
long long UNIFORM_RECORD_COUNT(const std::string& path);

// RESULT_FILE_FIT  The checks above for the file of `result_kind` of the
// loaded case `s` against the structure file (kind 1) and `layout`. A
// stamp missing on either side, or a file that does not open or is not of
// uniform records, is no misfit: the readers say what they find.
ResultMisfit RESULT_FILE_FIT(const casehub::Session& s, int result_kind, const StepLayout& layout);

}  // namespace dynview
