// display/display_case.h, namespace dyn::disp
// How the display side finds its case and reaches the case's files by file
// kind, on the case-file layer of casehub/: the hand-off file names the case
// control file, whose records name one file per kind. The display loads the
// case for itself (the analysis keeps its own table), so that the presenters
// and builders that link this library need nothing of the solver.
//
// Units: 12 hand-off and colour table, 7 control-data, fibre and wave files,
// 5 structure and special-section files, 29 information file, 59 initial
// imperfection file, 20 mass file, 76 the display log.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace dyn::disp {

inline constexpr int CASE_KIND_COUNT = 100;
inline constexpr std::size_t CASE_NAME_WIDTH = 50;
inline constexpr std::size_t CASE_PATH_WIDTH = 550;
inline constexpr std::size_t DISPLAY_TITLE_WIDTH = 56;

// File kinds the display opens.
enum DisplayKind : int {
    KIND_STRUCT = 1, KIND_MASS = 2, KIND_DCONTL = 11, KIND_DCALCL = 12, KIND_DOUTCL = 15,
    KIND_INIDIS = 16, KIND_PERSCL = 17, KIND_INFO = 19, KIND_FIBERM = 54, KIND_XEATHF = 57,
    KIND_YEATHF = 58, KIND_ZEATHF = 59, KIND_TOKU_D = 66,
};

// The case as the display holds it: written by LOAD_CASE_FOR_DISPLAY, read by
// every reader that opens a file by kind.
struct DisplayCase {
    std::string folder;   // the case folder, ending with '/' ("" before a load)
    std::array<std::string, CASE_KIND_COUNT> names{};   // 50-byte names, blank for none
    std::array<std::int32_t, CASE_KIND_COUNT> input_flags{};   // 1 input, 0 refused, -1 absent
    DisplayCase();
    // Input flag of a kind; -1 outside 1..100.
    int input_flag(int kind) const;
    // The kind's 50-byte name (blanks outside 1..100).
    std::string name(int kind) const;
    // The kind's path: a full-path name as it stands, any other name joined
    // to the folder; "" when the kind has no name.
    std::string path(int kind) const;
};

// Six-byte kind text of Dynsolve's kind table ("dllelt" for 60).
std::string kind_text(int kind);

// LOAD_CASE_FOR_DISPLAY  Reads the hand-off file of the temporary folder
// (record 1 the AnalysisType, record 2 the case control file) and the case
// control file into `c`.
// title          out  56 bytes: the case's 50-byte title then zero bytes;
//                     56 zero bytes without a title record.
// analysis_type  out  record 1 of the hand-off file (unchanged on status 1).
// c              out  the case; cleared first.
// status         out  0 loaded; 1 the hand-off file is missing, unreadable or
//                     shorter than two records; 2 the case control file
//                     cannot be read (the case then lists no file, and every
//                     later open by kind fails and is logged).
// message        out  why, for the window layer ("" on status 0); the display
//                     log is not open yet when this runs.
void LOAD_CASE_FOR_DISPLAY(std::string& title, int& analysis_type, DisplayCase& c, int& status,
                           std::string& message);

// The same from a given hand-off file (tests, and programs that know it).
void load_case_from_handoff(const std::string& handoff_path, std::string& title, int& analysis_type,
                            DisplayCase& c, int& status, std::string& message);

// OPEN_DISPLAY_LOG  Opens "DAMMY.dat" of the case folder on unit 76 as the
// display log, written from its start. A log that cannot be opened leaves
// unit 76 closed; the readers then stay silent.
void OPEN_DISPLAY_LOG(const DisplayCase& c);

// OPEN_KIND_FILE  Opens the file of a kind for reading on a unit, with the
// framing lines of the display log.
// error  out  0 opened (the unit stays open for the caller); 1 the kind is
//             not listed for input; 2 the open failed or the kind has no
//             file name.
void OPEN_KIND_FILE(const DisplayCase& c, const int& kind, const int& unit, int& error);

// CTL_DATA_FILE_IO  Reads the control-data file of a kind into I(0..NI) and
// R(0..NR) (casehub/control_data.h), refusing a file whose counts exceed the
// arrays.
// Returns 0 read; -1 the file does not open or is malformed; -2 the kind
// has no name or is not listed; -3 the kind is listed without input
// permission. A failure logs " エラー：ファイル[ kind ]" with the reason and
// leaves both arrays as they were.
int CTL_DATA_FILE_IO(const DisplayCase& c, int kind, std::span<std::int32_t> integers,
                     std::span<float> reals);

// Control readers. Status 0 read, 1 the control-data reader refused the
// file: every other output then stays as it was.
// READ_DCONTL_DISPLAY  I(1) imperfection switch, R(1) its amplitude, R(2) the
// first-stage time.
void READ_DCONTL_DISPLAY(const DisplayCase& c, int& status, int& imperfection_switch,
                         float& imperfection_amplitude, float& first_stage_time);

// READ_DCALCL_DISPLAY  Time step R(2) (casehub::DEFAULT_TIME_STEP when not
// positive); step count R(1) / time step truncated, in single precision;
// wave switches I(1..3) where the case lists the wave kind 57..59 for input,
// else 0; the method I(4) and its beta (casehub::newmark_beta); gamma R(6);
// maximum accelerations R(3..5); iterations I(5); convergence bound R(7).
// Refused (status 1, nothing handed out), as the solver refuses them: a
// negative t2 or one that gives more steps than a 32-bit count holds, and a
// method code without a beta.
void READ_DCALCL_DISPLAY(const DisplayCase& c, int& status, int& step_count, float& time_step,
                         std::array<int, 3>& wave_switches, int& method, float& beta, float& gamma,
                         std::array<float, 3>& max_accelerations, int& iterations, float& bound);

// READ_DOUTCL_DISPLAY  Output interval I(1) (1 when not positive), start time
// R(1), displacement bound R(2), drawing interval I(11) as read.
void READ_DOUTCL_DISPLAY(const DisplayCase& c, int& status, int& output_interval, float& output_start,
                         float& displacement_bound, int& drawing_interval);

// READ_PERSCL  Origin options I(1..3), eye R(1..3), target R(4..6), start-up
// scale R(7) (60 for exactly 0), magnifications R(8..11) and R(12..17). A
// file that cannot be read changes nothing, so callers start the origin
// options at 1 (no option: the model as its file places it) and the other
// values at their defaults.
void READ_PERSCL(const DisplayCase& c, int& origin_x, int& origin_y, int& origin_z,
                 std::array<float, 3>& eye, std::array<float, 3>& target, float& scale,
                 std::array<float, 4>& magnifications1, std::array<float, 6>& magnifications2);

}  // namespace dyn::disp
