// structure/casefiles/output_codes.h, namespace dyn
// The output codes of the dynamic driver and the log texts that explain them.
// Every failure of a call ends in one code in DYN_ERROR_CODE; the window
// layer turns it into its own message. An input code with a text below is
// explained on the message log by ERROR_MESSAGE_BY_CODE; the routines that
// raise the other codes write their own " エラー：" line instead.
#pragma once

#include <cstdint>

namespace dyn {

// DYN_ERROR_CODE (0 success, otherwise the code of the failing set-up step)
// is declared in structure/globals.h, which only drivers and tests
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
    // here); the log names what stopped the set-up.
    CODE_ELEMENT_TYPE_NOT_BUILT = 41,
    // Set-up: a chain member the member division or its segments cannot
    // build (a chain length beyond the division tables, no clear length
    // between the rigid zones, a shear modulus of 0); the log names the
    // member (check_chain_member of members/division.h).
    CODE_MEMBER_CHAIN = 46,
    // Set-up: the controller data, limit-condition or semi-active file of an
    // actively controlled case holds what the control cannot use (a size
    // beyond its maximum, a record that cannot be read, another number of
    // controllers, a negative delay); the log names the file and the place.
    CODE_ACTIVE_CONTROL_DATA = 49,
    // Set-up: a damper (element type 6) whose direction code names no local
    // freedom of its member (1 to 6), or a Maxwell-form damper without a
    // positive spring AK and first coefficient C0; the log names the member.
    CODE_DAMPER_DATA = 50,
    // Mode 1 or 98 without a completed set-up (mode 0 failed or was never
    // called, or mode 99 has released the run): nothing runs.
    CODE_NO_ANALYSIS = 45,
    // A spring's hysteresis parameters would make its rule divide by zero
    // (a zero stiffness it rescales by, a first peak deformation of 0); the
    // log line names the element record and the parameter.
    CODE_SPRING_PARAMETERS = 47,
    // A result file of the run cannot be opened (no name in the case, or a
    // file or folder that cannot be written): the set-up stops before any
    // result file is opened. Its own code, apart from the structure reader's
    // model-type error 14.
    CODE_RESULT_OPEN = 48,
    // Set-up: a fibre or hinge section whose fibres have no area in sum (its
    // mean shear modulus would be 0/0); the log names the first fibre.
    CODE_SECTION_AREA = 51,
    // Set-up: a member of the spring family (types 2 to 5, 7, 9) whose data
    // its element cannot use: a truss or cable without a positive clear
    // length or axial stiffness, a decade-1 shear spring without its spring
    // model, an isolator without springs, stiffness or yield force, or with a
    // law whose device the isolation file does not hold; the log names the
    // member.
    CODE_SPRING_ELEMENT = 52,
    // Set-up: a fibre, multi-spring or wood spring element of an arbitrary
    // member without its section records in the section file's tables, a
    // fibre element of no length, or a wood spring whose direction is not
    // 1 to 6; the log names the member and the internal element.
    CODE_ARBITRARY_SECTION = 53,
    // Set-up: an isolator shear spring or macro element of an arbitrary
    // member that cannot be run: no spring directions or no first shear
    // stiffness, a rubber law (42, 43) naming a device the isolation file
    // does not hold, or a macro element of no length; the log names the
    // member and the internal element.
    CODE_ARBITRARY_ISOLATOR = 57,
    // Set-up: the internal matrix of an arbitrary member (types 51 to 70)
    // is singular, so its end block cannot be condensed; the log names the
    // member after the band routine's singular-matrix line.
    CODE_ARBITRARY_SINGULAR = 64,
    CODE_DECOMPOSITION = 100,    // mode 1: no log text
    // Mode 1: the response of a step is not a number (or infinite); the run
    // stops before anything of that step is written.
    CODE_RESPONSE_NOT_A_NUMBER = 101,
    // Mode 1: after a converged step the internal matrix of a chain member
    // proved singular (RECOVER_INTERNAL_DISP, code 1, with its log line):
    // the run stops before the member's forces or states are formed from a
    // solution that does not exist.
    CODE_MEMBER_SINGULAR = 102,
    // Mode 1: a step's response (a displacement, velocity or acceleration)
    // or a member's plasticity ratio in its records lies beyond the 4-byte
    // reals of its result file (a capacity far below the forces, a model
    // with almost no stiffness): the run stops at that step (the log names
    // the file, the step, the unknown or member and the value) and its
    // result files are discarded, no kind stamped.
    CODE_UNRECORDABLE_RESULT = 103,
    // Mode 1: a step's equilibrium iteration diverged: its iterations ran
    // out and even the smallest of their corrections (the convergence norm,
    // the mean over the unknowns) was beyond the collapse displacement of
    // the output control data, a move no step of a standing structure
    // makes. The run stops before anything of the step is written (the log
    // names the step and the norm); the steps before it stay on file,
    // unstamped.
    CODE_ITERATION_DIVERGED = 104,
    // Set-up: the second stage's mass set is empty (every second-stage node
    // weight 0 and no member mass; EMPTY_MASS_SET's log line names it): the
    // stage of the ground motion would run without inertia under a ground
    // motion that loads nothing. Refused before any result file is opened,
    // with the number and words the eigenvalue runs refuse it with.
    CODE_NO_MASS_SEGMENT_2 = 1012,
};

// Text of a code: first part and second part (nullptr when the code has no
// second part; both nullptr when it has no text, e.g. 30 and above but
// CODE_RESULT_OPEN). content_refused: the control file of codes 3 to 7 is
// there but what it holds was refused, which the second part then says
// instead of calling the file missing.
struct OutputCodeText {
    const char* first = nullptr;
    const char* second = nullptr;
};
OutputCodeText output_code_text(int code, bool content_refused = false);

// ERROR_MESSAGE_BY_CODE  Writes on the message log the heading
// " ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊" after two empty lines, then the
// code's text (both parts on one line) followed by an empty line. Codes
// without a text (30 and above but CODE_RESULT_OPEN, codes without a row)
// write the heading only.
// code             in  the output code just stored in DYN_ERROR_CODE.
// content_refused  in  the control file of the code is there but refused.
void ERROR_MESSAGE_BY_CODE(const int& code, bool content_refused = false);

}  // namespace dyn
