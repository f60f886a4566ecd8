// dynsolve/core/log/output_codes.h, namespace dyn
// The output code of the dynamic driver and the log texts that explain it.
// Every failure of the analysis input ends in one code in DYN_ERROR_CODE;
// the window layer turns it into its own message, and the driver writes the
// explanation below on the message log before it returns.
#pragma once

#include <cstdint>

namespace dyn {

// DYN_ERROR_CODE: 0 success; otherwise the code of the failing set-up step.
extern std::int32_t DYN_ERROR_CODE;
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
    CODE_DECOMPOSITION = 100,    // mode 1: no log text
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
