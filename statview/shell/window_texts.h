// statview/shell/window_texts.h, namespace statview
// The captions and status-bar texts of Statview's result windows, numbered
// by WINDOW_TEXT_CODE (0 to 43). A window's caption code and its status
// code are chosen apart: a member-stress chart may carry caption 43 and
// status 15. The codes are Statview's own set, not the dynamic
// presenter's.
#pragma once

#include <string>
#include <string_view>

namespace statview {

inline constexpr int WINDOW_TEXT_CODE_COUNT = 44;

// The word of a member position in the status texts: "Left" to "Right
// Joint" for positions 0 to 4; nullptr for any other.
const char* PositionWord(int position);

// The caption of `code`; a single blank for a code without one.
std::string GetWindowCaption(int code);

// The arguments of a status text; which ones a code reads depends on the
// code (a code ignores the others).
struct StatusArgs {
    int first = 0, second = 0, third = 0;
    // Exactly 1.0 turns the nondimensional forms of codes 12, 13, 15 and
    // 16 on; anything else, NaN too, leaves them off.
    float ratio = 0.0f;
    std::string_view text = {};
    double value = 0.0;   // code 2: the mode's critical load factor
};

// The critical load factor of a buckling mode as its status text and its
// printed title show it: six significant digits ("252.917").
std::string BucklingLoadFactorText(double factor);

// The status-bar text of `code`; a single blank for a code without one or
// a selector its table does not list.
std::string SetStatusText(int code, const StatusArgs& a);

}  // namespace statview
