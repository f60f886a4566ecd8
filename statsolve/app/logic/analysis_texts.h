// statsolve/app/logic/analysis_texts.h, namespace statsolve::app
// The texts Statsolve shows outside its message boxes: a driver's result
// code as a line of the status bar, and a result window's kind as its
// window title and status text. Every text is the program's own, in CP932.
#pragma once

#include <cstdint>
#include <string>

namespace statsolve::app {

// The status-bar text of a code of SUBMAIN_STATIC_PA (StaticDriverCode);
// every text begins with two blanks. Each code the driver returns says what
// failed; the codes of input files the static driver does not read keep
// their texts, and any other code (0 among them) gives the general text.
std::string analysis_error_text(std::int32_t code);

// What the message box of a code adds below its text: for the static and
// output control data (codes 3 and 4) the file and what is wrong with it,
// as their readers left it; for any other code the reason the driver kept
// for the console (a structure file's path, record and fault among them,
// in the words Statrun prints); "" for code 0 or a reason not known.
std::string analysis_error_detail(std::int32_t code);

// The status-bar text of a code of the eigenvalue-only run
// (StaticEigenResult), in the same form; its codes overlap the static
// driver's with other meanings.
std::string eigen_error_text(std::int32_t code);

// What the message box of an eigenvalue-only code adds below its text: the
// reason the run kept for the console (a structure file's path, record and
// fault among them); "" for code 0 or a reason not known.
std::string eigen_error_detail(std::int32_t code);

// The general text of a code without one of its own.
extern const char* const GENERAL_ERROR_TEXT;

// Text selectors of the result windows (not their registry kinds).
inline constexpr int TITLE_STRUCTURE = 1;
inline constexpr int TITLE_LOAD_DISPLACEMENT = 3;
inline constexpr int TITLE_NODE_DISPLACEMENT = 8;

// The window title of a text selector; " " for a selector without one.
std::string window_title_by_kind(int kind);

// The status text of a text selector: kind 1 the given text (the case
// title, trailing blanks kept); kinds 3 and 8 name the node `number` and
// the direction `position` (1 X, 2 Y, 3 UD; another direction gives " ").
// `count` is not used by these kinds. " " for a selector without a text.
std::string status_text_by_kind(int kind, int number, int position, int count, const std::string& given);

}  // namespace statsolve::app
