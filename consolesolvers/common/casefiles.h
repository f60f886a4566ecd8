// consolesolvers/common/casefiles.h, namespace con
// The console programs' case-file layer: the hand-off file, the case
// control file with its table of files by kind, the control-data readers,
// input files opened by kind, the result files of a run and the date stamps
// written back afterwards. The file formats and their record-level routines
// are Casehub's (casehub/); what the console programs do with them is here.
//
// A relative file name of the case control file lies in the case control
// file's folder, wherever the program was started: a run started in another
// case's folder reads, writes and stamps the files of the case the hand-off
// file names, never a mixture of the two.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "casehub/file_kinds.h"
#include "consolesolvers/common/records.h"
#include "platform/num/array.h"

namespace casehub { struct Session; }

namespace con {

inline constexpr int KIND_COUNT = 100;
inline constexpr std::size_t PATH_WIDTH = 550;
// Records of a case control file the programs take: as many as Casehub keeps.
inline constexpr int RECORD_CAPACITY = 106;

// The console version of the kind table: the system's table with kind 19
// "bound2", kind 20 "elemnt" and "dmm" in kinds 66-70, 74-83 and 100.
const casehub::KindTable& console_kinds();

// One kind of the case (the console form of the case file table).
struct CaseFileEntry {
    std::string name = std::string(50, ' ');          // blank-padded
    int input_flag = -1;    // 1 column 3 blank, 0 other, -1 no record
    int output_flag = -1;   // the same for column 66
    int name_length = 0;
    std::string description = std::string(20, ' ');
    int record = 0;         // stored record that filled the entry (1-based)
    bool operator==(const CaseFileEntry&) const = default;
};

struct CaseTable {
    std::array<CaseFileEntry, KIND_COUNT> entries{};
    std::string title = std::string(50, ' ');
    std::string folder;                 // of the case control file, ends with '/'; "" none
    std::vector<std::string> records;   // as read, for the rewrite
    CaseFileEntry& kind(int k) { return entries.at(static_cast<std::size_t>(k - 1)); }
    const CaseFileEntry& kind(int k) const { return entries.at(static_cast<std::size_t>(k - 1)); }
    void reset() { *this = CaseTable{}; }
    bool operator==(const CaseTable&) const = default;
};
extern CaseTable CaseFiles;

// result_units: slot s (1..16) is file kind 35 + s on unit 10 + s.
struct ResultUnits {
    std::array<int, 16> open{};
    std::array<int, 16> kind{};
    std::array<int, 16> unit{};
    void reset() { *this = ResultUnits{}; }
    bool operator==(const ResultUnits&) const = default;
};
extern ResultUnits result_units;

// The case session of CaseFiles as it stands, for casehub/session.h.
casehub::Session case_session();

// READ_HANDOFF_FILE_CON  The case control file path (550 bytes, blank-padded)
// and the analysis code from the hand-off file in TMP (else TEMP, else the
// current folder); the path is logged.
// status out: 0 read; 1 the hand-off file is missing or unreadable, or a
// record is missing or malformed (nothing is created; the log says why).
void READ_HANDOFF_FILE_CON(std::string& path, int& code, int& status);

// CTL_REGISTRY_IO_CON  Through the case session (casehub/session.h), file
// names taken as they stand: mode 0 reads the case control file into CaseFiles
// (records logged as read) and returns the title and the input flags of
// kinds 1..count; mode 1 rewrites it from the stored records and the table,
// replacing the file atomically. On return mode is -1 when the file cannot be
// read (missing, no count, more records than Casehub keeps, a malformed
// count, fewer records than its count) or written; the log then holds
// " NFILE: open err " and the reason.
void CTL_REGISTRY_IO_CON(int& mode, const std::string& path, std::string& title, Vec1<int> flags,
                         const int& count);

// CTL_DATA_FILE_IO_CON  Reads the control-data file of a kind (searched
// among kinds 1..60) into I and R (slot 0: the counts, as Casehub keeps them).
// status out: 0 read; -1 kind unknown or the file cannot be opened; -2 no
// record or blank name; -3 input flag 0; -4 malformed, or more values than
// the arrays hold (the log names the file).
void CTL_DATA_FILE_IO_CON(int& status, const std::string& kind, std::span<int32_t> I, std::span<float> R);

// The readers: fail = 1 when the file could not be read (outputs
// untouched); control_file_refused then says whether the file was there but
// its content refused (malformed, or a value out of range), for the
// headline of the error message.
extern bool control_file_refused;
void READ_DCONTL_CON(int& fail, int& NINDIT, double& GINDIS, double& t1, Mat1<double> load_curve_time,
                     Mat1<double> load_curve_value, Mat1<int> load_curve_type, std::array<int, 3>& load_s,
                     int& JIKUZERO, double& G_JIKUZERO_ALPH);
// Also fails for a method code outside 1..4 (no beta is defined for it), for
// a t2 that is negative or gives more steps than a 32-bit count holds, and
// for a dt that gives t2 more than casehub::MAX_TIME_STEPS steps.
void READ_DCALCL_CON(int& fail, int& step_count, double& t2, double& dt, std::array<int, 3>& load_d,
                     int& method, double& beta, double& gumma, std::array<double, 3>& amp_load_d,
                     int& iroop, double& eps_v, int& member_mass, int& IT_ANALYS);
// READ_DAMP_CON also fails for a type-4 ratio count above 5 (the file holds
// five ratios per set).
void READ_DAMP_CON(int& fail, int& mode_files, int& n_damp_type, int& n_damp_1, int& n_damp_2,
                   int& ratio_count, std::array<double, 5>& set1, std::array<double, 5>& set2);
void READ_DEIGEN_CON(int& fail, int& NMODE, int& n_iteration, double& epsj, int& eigen_solver);
void READ_DOUTCL_CON(int& fail, int& first_integer, double& first_real, double& second_real);

// OPEN_KIND_FILE_CON  Opens the file of a kind for reading on `unit`.
// status out: 0 opened; 1 the kind's input flag is not 1; 2 the open failed.
void OPEN_KIND_FILE_CON(const int& kind, const int& unit, int& status);

// flcheck  Opens the result files of the run: the mode files (slots 7, 8)
// for an eigenvalue code (6, 14), else the time-history slots, each when its
// kind's output flag is 1. Files are written atomically: they replace the old
// file only when the run closes them with close_result_files(true); a run
// that stops discards them and the old files stay. What a run killed in its
// commit left under a hidden name is removed first. fail out: 0.
void flcheck(ResultUnits& units, int& fail, const ControlRecord& control);

// Closes every open result file, keeping (committing: the new file is
// renamed over the old one) or discarding it.
void close_result_files(ResultUnits& units, bool keep);

// Called, when set, after each file event of a commit: each rename of
// close_result_files(keep) and each rewrite of the case control file by
// end_block. Tests stop a run there to see what a kill leaves.
extern std::function<void()> after_commit_event;

// STAMP_OUTPUT_KINDS_CON  Stamps the descriptions of the written kinds with
// "DD-MON-YY/hh:mm:ss  "; changed out 1 when anything was stamped.
void STAMP_OUTPUT_KINDS_CON(const ResultUnits& units, const int& code, int& changed);
// CLEAR_OUTPUT_KINDS_CON  Blanks the descriptions STAMP_OUTPUT_KINDS_CON
// would stamp: while the files are being replaced no stamp vouches for them.
void CLEAR_OUTPUT_KINDS_CON(const ResultUnits& units, const int& code, int& changed);

// The stamp text of a moment (20 bytes).
std::string stamp_text(int year, int month, int day, int hour, int minute, int second);

// ERROR_MESSAGE_BY_CODE_CON  The error header and the text of a code. For
// the control-file codes 3 to 6, content_refused says the file is there but
// refused, so that the text does not call it missing.
void ERROR_MESSAGE_BY_CODE_CON(const int& code, bool content_refused = false);

// Trims the blank padding of a fixed-width field.
std::string trimmed(const std::string& field);

}  // namespace con
