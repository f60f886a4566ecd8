// structure/casefiles/case_files.h, namespace dyn
// How Dynsolve finds its case and reaches the case's files by file kind:
// the hand-off file in the temporary folder names the case control file;
// the case control file, loaded into CaseFileTable, names one file per kind;
// every path of the core is the project folder joined with such a name.
// At the end of a run the entries of the result kinds that the run wrote get
// a date-time stamp and the case control file is rewritten.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "casehub/units.h"
#include "platform/num/array.h"

namespace casehub { struct Session; }

namespace dyn {

inline constexpr int KIND_COUNT = 100;
inline constexpr std::size_t PATH_WIDTH = 550;       // every path field
inline constexpr std::size_t NAME_WIDTH = 50;        // file names, the title
inline constexpr std::size_t DESCRIPTION_WIDTH = 20;
inline constexpr std::size_t FOLDER_WIDTH = 500;
inline constexpr std::size_t RECORD_WIDTH = 120;     // records of the case control file
inline constexpr std::size_t STAMP_WIDTH = 20;

// Units of the case files.
using casehub::CONTROL_UNIT;
using casehub::HANDOFF_UNIT;
inline constexpr int MODEL_UNIT = casehub::INPUT_UNIT;   // model files opened by kind

// File kinds Dynsolve opens by number.
enum FileKindNo : int {
    KIND_STRUCT = 1, KIND_MASS = 2, KIND_DLOAD1 = 5, KIND_DLOAD2 = 6, KIND_DLOAD3 = 7,
    KIND_DCONTL = 11, KIND_DCALCL = 12, KIND_DAMP = 13, KIND_DEIGEN = 14, KIND_DOUTCL = 15,
    KIND_INIDIS = 16, KIND_MODE_D = 42, KIND_OMEG_D = 43, KIND_INISTR = 52, KIND_ROMODL = 53,
    KIND_FIBERM = 54, KIND_XEATHF = 57, KIND_YEATHF = 58, KIND_ZEATHF = 59, KIND_SCOM_M = 65,
    KIND_STRA_D = 67, KIND_MENSIN = 68, KIND_C_EIGN = 69, KIND_T_EIGN = 70, KIND_ACT_IN = 78,
    KIND_ACT_LM = 82, KIND_ACT_MN = 83,
};

// FileKindTable, Dynsolve's version: the six-character kind of each file
// kind 1..100 (kind 60 "dllelt", kind 20 "DMMM  ", "dmm   " for the numbers
// that name no file of their own). Dynsolve uses the kind texts only.
// The six-byte blank-padded kind of 1..100 (six blanks outside).
std::string file_kind_text(int kind);
// First kind 1..100 whose text equals the six bytes of `kind` exactly; 0
// when none does.
int find_file_kind(std::string_view kind);
// True for a kind whose text occurs more than once in the table ("dmm   ").
bool file_kind_shared(int kind);

// CaseFileTable: the case control file as Dynsolve holds it. Written by the
// start-up load and by the loads of the drivers; read by every routine that
// builds a path; the window layer reads it directly. Arrays are indexed by
// file kind 1..100.
struct CaseFileTableRecord {
    Array1<std::string> file_name = Array1<std::string>(KIND_COUNT, std::string(NAME_WIDTH, ' '));
    std::string title = std::string(NAME_WIDTH, ' ');
    Array1<std::string> description = Array1<std::string>(KIND_COUNT, std::string(DESCRIPTION_WIDTH, ' '));
    // Folder of the case control file, ending with its last '/'.
    std::string project_folder = std::string(FOLDER_WIDTH, ' ');
    // 1 permitted (flag column blank), 0 not permitted, -1 the kind has no record.
    Array1<std::int32_t> input_flag = Array1<std::int32_t>(KIND_COUNT, 0);
    Array1<std::int32_t> output_flag = Array1<std::int32_t>(KIND_COUNT, 0);
    std::int32_t record_count = 0;          // N of the control file's first line
    Array1<std::int32_t> name_length = Array1<std::int32_t>(KIND_COUNT, 0);
    std::int32_t title_length = 0;
    std::int32_t folder_length = 0;         // length of project_folder's text
    // The records after the count line as read, 120 bytes each; the rewrite
    // edits them in place.
    std::vector<std::string> stored_records;
    // True after a load that read the control file; a rewrite needs it, so
    // that a table cleared by a failed load is never written over the file.
    bool loaded = false;
    // The stored record (1-based) that gave each kind its entry, and the one
    // that gave the title; 0 for none. The rewrite gives an entry back to its
    // own record only, so that a second record of the same kind keeps its name.
    Array1<std::int32_t> source_record = Array1<std::int32_t>(KIND_COUNT, 0);
    std::int32_t title_record = 0;

    void reset() { *this = CaseFileTableRecord{}; }
    bool operator==(const CaseFileTableRecord&) const = default;
};
extern CaseFileTableRecord CaseFileTable;

// READ_HANDOFF_FILE  Reads the hand-off file "vardosys.xxx" of the temporary
// folder on unit 12: record 1 the analysis type (I8), record 2 the case
// control file's path.
// control_path   out  550 bytes, blanked first, then record 2 as it stands.
// analysis_type  out  the AnalysisType of record 1.
// A missing or short hand-off file throws recio::Error (unit 12 closed).
void READ_HANDOFF_FILE(std::string& control_path, int& analysis_type);

// HANDOFF_FILE_PATH  The hand-off file's path: the temporary folder (TMP,
// else TEMP, used whole as the case manager writes it), '/', "vardosys.xxx";
// "vardosys.xxx" alone (the current folder) when neither is set.
// path  out  550 bytes, blank-padded.
void HANDOFF_FILE_PATH(std::string& path);

// SET_PROJECT_FOLDER  project_folder = the path up to and including its last
// '/', folder_length = that position. A path without '/' (or whose last '/'
// lies beyond column 500) changes nothing and logs "エラー " with the path.
// control_path  in  550 bytes.
void SET_PROJECT_FOLDER(const std::string& control_path);

// CTL_REGISTRY_IO  Loads (any mode but 1) or rewrites (mode 1) the case
// control file through the case session (casehub/session.h), keeping the
// entries in CaseFileTable.
// mode          in/out  1 rewrite, else load; -1 on return after a failure
//                       (file missing, unreadable or shorter than its count
//                       line at load; not loaded or not writable at
//                       rewrite), with its " エラー：" line on the log.
// control_path  in      550 bytes.
// title         out     50 bytes, set by a load that met a title record.
// input_flags   out     input_flag(1..kind_count) after a load.
// kind_count    in      100.
// The rewrite replaces the file atomically: on any failure the file keeps
// its old contents.
void CTL_REGISTRY_IO(int& mode, const std::string& control_path, std::string& title,
                     Vec1<std::int32_t> input_flags, const int& kind_count);

// LOAD_CASE_FILE_TABLE  A fresh CaseFileTable for a program that holds its
// case elsewhere and reads a file through the solvers' readers: the table
// reset, the project folder set from the case control file's path (trailing
// blanks trimmed) and the file loaded (CTL_REGISTRY_IO). False when the path
// is empty or the load fails (its line on the log).
bool LOAD_CASE_FILE_TABLE(const std::string& control_path);

// Whether the case control file can be rewritten now (its stamps follow a
// run's results): a run checks it before it opens any result file. False,
// with the log lines " エラー：コントロールファイルに書き込めません。" and
// the reason, when it cannot; `reason` (when given) receives the reason.
bool control_file_rewritable(const std::string& control_path, std::string* reason = nullptr);

// The case session of CaseFileTable as it stands (folder, entries, the
// stored records), for the routines of casehub/session.h.
casehub::Session case_session();

// KIND_FILE_PATH  Path of a kind: its file_name when that is a full path
// (begins with '/' or holds ':'), else project_folder(1..folder_length)
// followed by the name. An absent kind (blank name) gives 550 blanks, never
// the bare case folder.
// path  out  550 bytes.  kind  in  1..100 (others give blanks).
void KIND_FILE_PATH(std::string& path, const int& kind);

// OPEN_KIND_FILE  Opens the file of a kind for reading on a unit, with the
// framing lines of the log.
// kind   in   1..100.
// unit   in   the caller's unit (5 for model files); it stays open on error 0
//             and the caller closes it.
// error  out  0 opened; 1 the kind is not permitted for input; 2 the open
//             failed or the kind has no file name.
void OPEN_KIND_FILE(const int& kind, const int& unit, int& error);

// DATE_TIME_STAMP  "YYYYMMDD /hh:mm:ss  ": date, blank, '/', time, 2 blanks.
// stamp  out  20 bytes.
void DATE_TIME_STAMP(std::string& stamp);

// STAMP_OUTPUT_KINDS  Puts a fresh date-time stamp into description(kind) of
// every result slot that the run opened: slots 7 and 8 for a real eigenvalue
// run (analysis code 6, complex flag 0), slot 18 for a complex one, slots 1
// to 17 and 20 to 22 for every other code.
// opened, kinds  in   the run's RESULT_SLOT tables (29 entries each).
// analysis_code  in   AnalysisType of the run.
// stamped        out  1 when any entry was stamped, else 0.
// complex_flag   in   nonzero for a complex eigenvalue run.
void STAMP_OUTPUT_KINDS(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds,
                        const int& analysis_code, int& stamped, const int& complex_flag);

// CLEAR_OUTPUT_STAMPS  Blanks description(kind) of the slots that
// STAMP_OUTPUT_KINDS would stamp: a run clears them before it empties their
// files, so that no stamp vouches for results a failed or killed run leaves
// behind.
// cleared  out  1 when any description was not blank (and is now), else 0.
// The other arguments as STAMP_OUTPUT_KINDS.
void CLEAR_OUTPUT_STAMPS(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds,
                         const int& analysis_code, int& cleared, const int& complex_flag);

// True when a 50-byte file name is a full path ('/' first, or a ':' anywhere).
bool is_full_path(std::string_view name);

}  // namespace dyn
