// dynsolve/core/log/output_codes.h, namespace dyn
// The output codes of the dynamic driver and the log texts that explain them.
// Every failure of a call ends in one code in DYN_ERROR_CODE; the window
// layer turns it into its own message. An input code with a text below is
// explained on the message log by ERROR_MESSAGE_BY_CODE; the routines that
// raise the other codes write their own " エラー：" line instead.
#pragma once

#include <cstdint>

namespace dyn {

// DYN_ERROR_CODE (0 success, otherwise the code of the failing set-up step)
// is declared in dynsolve/core/globals.h, which only drivers and tests
// include.
void reset_dyn_error_code();

// Codes of the time-history driver.
enum OutputCode : std::int32_t {
    CODE_OK = 0,
    CODE_ANALYSIS_TYPE = 1,      // analysis code 6 or less
    CODE_CASE_CONTROL = 2,       // case control file not loaded
    CODE_DCONTL = 3,
    CODE_DCALCL = 4,
    CODE_DOUTCL = 5,
    CODE_DAMP = 6,
    CODE_ISOLATION_RO = 7,       // eigenvalue drivers
    CODE_STRUCT_OPEN = 10,
    CODE_STRUCT_DATA = 11,       // 11 to 18: the structure reader's codes
    CODE_RESULT_OPEN = 14,       // also: a result file could not be opened
    CODE_MODEL_TYPE = 16,
    // The static-condensation model file cannot be read in either pass; its
    // text is that of the structure data errors, the model file being part
    // of the structure input.
    CODE_SCOM_M = 19,
    CODE_DAMPER_FILTER = 20,
    CODE_WAVES = 21,
    CODE_LOAD_POINTS = 22,       // load-history counting pass or load points
    CODE_LOAD_HISTORY = 23,      // load-history data pass
    CODE_IMPERFECTION_OPEN = 24,
    CODE_FIBERM_OPEN = 25,
    CODE_FIBERM_DATA = 26,
    CODE_MENSIN = 27,
    CODE_MASS_OPEN = 28,
    CODE_MASS_DATA = 29,
    CODE_OMEG_OPEN = 30,
    CODE_RAYLEIGH = 32,
    CODE_INISTR_OPEN = 33,
    CODE_ROMODL_OPEN = 35,
    CODE_ROMODL_DATA = 36,
    // The memory of a run array could not be had.
    CODE_ALLOCATION = 38,
    // A file of the case ended early or held a malformed field where its
    // reader has no error branch; the log names the file and the record.
    CODE_RECORD_IO = 39,
    // Every freedom of the model is fixed: nothing to solve.
    CODE_NO_UNKNOWNS = 40,
    // A member of an element type this build does not set up or run (the
    // static-condensation models and the families without element routines
    // here), or a geometrically non-linear analysis code (8, 10) on beams;
    // the log names what stopped the set-up.
    CODE_ELEMENT_TYPE_NOT_BUILT = 41,
    // The case holds an active-control input file: the controllers are not
    // run by this build, and a controlled case is not run without them.
    CODE_ACTIVE_CONTROL = 43,
    // Mode 98: the mid-course eigenvalue analysis is not run by this build.
    CODE_MIDCOURSE_EIGEN = 44,
    // Mode 1 or 98 without a completed set-up (mode 0 failed or was never
    // called, or mode 99 has released the run): nothing runs.
    CODE_NO_ANALYSIS = 45,
    CODE_DECOMPOSITION = 100,    // mode 1: no log text
    // Mode 1: the response of a step is not a number (or infinite); the run
    // stops before anything of that step is written.
    CODE_RESPONSE_NOT_A_NUMBER = 101,
};

// Text of a code: first part and second part (nullptr when the code has no
// second part; both nullptr when it has no text, e.g. 30 and above).
struct OutputCodeText {
    const char* first = nullptr;
    const char* second = nullptr;
};
OutputCodeText output_code_text(int code);

// ERROR_MESSAGE_BY_CODE  Writes on the message log the heading
// " ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊" after two empty lines, then the
// code's text (both parts on one line) followed by an empty line. Codes
// without a text (30 and above, codes without a row) write the heading only.
// code  in  the output code just stored in DYN_ERROR_CODE.
void ERROR_MESSAGE_BY_CODE(const int& code);

}  // namespace dyn
