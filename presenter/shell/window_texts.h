// presenter/shell/window_texts.h, namespace dynview
// The captions and status-bar texts of the result windows, numbered by
// WINDOW_CAPTION_INDEX (0 to 43): a separate numbering from the registry
// kind, since several captions belong to one kind of window.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dynview {

inline constexpr int WINDOW_CAPTION_COUNT = 44;

// The caption of `index` with one leading blank; a single blank for an
// index outside 0 to 43.
std::string GetWindowCaption(int index);

// " " + text, cut at the seventh blank of a run of blanks (the first six
// stay) or after 200 bytes, whichever comes first; whole when neither does.
// Titles of fixed-width fields end in long runs of blanks.
std::string CutTitleAtBlanks(std::string_view text);

// The values a status text is made of; which ones a format reads, and
// which one chooses among its forms, depend on the index.
struct StatusValues {
    int member = 0, a = 0, b = 0;
    float value = 0.0f;
    std::string_view text = {};
    float incidence_angle = 0.0f;   // indices 5 and 6: the input wave's horizontal angle, degrees
};

// The status-bar text of `index`: one blank when the index is outside 0 to
// 43, is 23 to 29, or its selector takes a value its table does not list.
std::string StatusText(int index, const StatusValues& v);

// The value status text 3 names for response kind q (0 displacement, 1
// velocity, 2 relative, 3 absolute acceleration) from READ_MAX_RESPONSE's
// eight extremes: the largest magnitude over both halves of the maxima
// file (its largest and its smallest columns) with its sign, so that a
// roof that swings furthest to the negative side is named by that swing;
// the largest columns' value where the two are as large.
float MaximumResponseValue(std::span<const float> extremes, int q);

// The message that a run stopped early, said once: its files hold
// `written` of the `planned` steps (each a `step` of the run: "load step"
// for a static run, "stored step" for a dynamic one), and the windows show
// those.
std::string StoppedRunText(int written, int planned, std::string_view step = "load step");

}  // namespace dynview
