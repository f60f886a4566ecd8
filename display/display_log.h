// display/display_log.h, namespace dyn::disp
// The display log: the display-side readers never show a message box; a
// failure becomes one line on unit 76 ("DAMMY.dat" of the case folder while
// the program only displays) and loading goes on. The writer does nothing
// while unit 76 is not open, so a kernel called outside a load (a test, a
// presenter without a log) never creates a stray file.
#pragma once

#include <string_view>

namespace dyn::disp {

inline constexpr int DISPLAY_LOG_UNIT = 76;

// One formatted record holding `text` as it stands.
void log_line(std::string_view text);
// Two texts on one record ("file name" + message).
void log_line(std::string_view first, std::string_view second);

}  // namespace dyn::disp
