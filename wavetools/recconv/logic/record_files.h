// wavetools/recconv/logic/record_files.h, namespace rc
// Recconv's file work: the header of a strong-motion record shown as text,
// the record's values read after its header and conditioned (scale, mean,
// target maximum), and a window of them written as an earthquake wave file:
//   line 1      the 300-character title, trailing blanks included
//   line 2      the count E - S as I8 and dt as F12.4
//   lines 3..   values S + 1 .. E, eight to a line as E18.8
// Paths are blank-padded fields of 300 characters with a separate length.
// The record is read on unit 7, the wave file written on unit 8.
#pragma once

#include <array>
#include <string>

#include "platform/num/array.h"

namespace rc {

inline constexpr int RECORD_UNIT = 7;
inline constexpr int WAVE_UNIT = 8;
inline constexpr int PATH_WIDTH = 300;
inline constexpr int TITLE_WIDTH = 300;
inline constexpr int HEADER_WIDTH = 200;
inline constexpr int HEADER_LINES = 17;

// Result codes.
inline constexpr int RC_OK = 0;
inline constexpr int RC_OPEN_FAILED = 1;   // also a path empty or longer than 300 characters
// The record ends before its header and N values, or holds a text where a
// number is expected.
inline constexpr int RC_RECORD_SHORT = 2;
// Arguments that do not fit: N < 0, values shorter than N, a window
// outside 0 <= S <= E <= values.
inline constexpr int RC_BAD_ARGUMENTS = 3;

using HeaderLines = std::array<std::string, HEADER_LINES>;

// FILIN_FN_KNET_RC  The first 17 lines of the record, each cut or padded to
// 200 characters (a missing line reads as blanks). result 0 or 1.
void FILIN_FN_KNET_RC(int& result, const std::string& path, const int& length, HeaderLines& lines);

// READ_OTHER_RECORD_RC  Skips H header lines, reads N values free-form
// into values(1..N) (a list ended early by '/' leaves the rest zero), then
// multiplies them by scale, removes their mean over all N when zero_mean is
// 1, and scales them so that the largest absolute value is `target` when
// target > 0 (values all zero stay zero). result 0, 1, 2 (the values are
// then unchanged) or 3.
void READ_OTHER_RECORD_RC(int& result, const std::string& path, const int& length, Vec1<float> values, const int& N,
                          const float& scale, const int& H, const float& target, const int& zero_mean);

// WRITE_KNET_WAVE_FILE_RC  Writes values(S + 1 .. E) with dt and the title
// field (cut on a character to 300 bytes, blank-padded), replacing an
// existing file whole or not at all. result 0, 1 or 3.
void WRITE_KNET_WAVE_FILE_RC(int& result, const std::string& path, const int& length, Vec1<const float> values,
                             const float& dt, const std::string& title, const int& S, const int& E);

// The window of the output command: S = int(start / dt) for start > 0,
// else 0; E = int(end / dt) for end > 0, else N, cut to N; S = 0 when S > E.
void WAVE_WINDOW(const float& start, const float& end, const float& dt, const int& N, int& S, int& E);

// The messages naming the dialog's fields and the values they take, for
// a text that is no number as for a value outside them.
extern const char* const MSG_FIELD_SCALE;
extern const char* const MSG_FIELD_COUNT;
extern const char* const MSG_FIELD_STEP;
extern const char* const MSG_FIELD_HEADER_COUNT;
extern const char* const MSG_FIELD_TARGET;
extern const char* const MSG_FIELD_START;
extern const char* const MSG_FIELD_END;

// OUTPUT_REFUSAL_RC  The output command's check of the values it converts
// with, after the count, step and scale of its own: a maximum acceleration
// below 0 (0 keeps the record's own) or beyond PEAK_REFUSAL_RC's bound, a start or end time below 0, a
// start at or after the end (an end of 0 is the record's end) or at or
// after the record's end N·dt, a window of more values than the wave
// readers take (qg::WAVE_LONGEST). The message names the field and its
// range; empty when the values may be used.
std::string OUTPUT_REFUSAL_RC(const int& N, const float& dt, const float& target, const float& start,
                              const float& end);

// SCALE_WINDOW_RC  The window values(S + 1 .. E) as they are written:
// scaled so that their largest absolute value is `target` when target > 0
// (a window of zeros stays zero), the values outside it untouched; peak
// out: the largest absolute value of the window then. result 0, or 3 for
// a window outside 0 <= S <= E <= values (nothing changed).
void SCALE_WINDOW_RC(int& result, Vec1<float> values, const int& S, const int& E, const float& target, float& peak);

// HEADER_SAMPLING_FREQUENCY_RC  The sampling frequency [Hz] that line 11 of
// a K-NET header gives after its label ("Sampling Freq(Hz)   100Hz"); 0 when
// the line is no such line or gives no positive number.
double HEADER_SAMPLING_FREQUENCY_RC(const HeaderLines& lines);

// STEP_REFUSAL_RC  The output command's check of the time step against the
// record's header: a step that is not one over the sampling frequency the
// header gives (to a part in 10^4) would write the record stretched or
// squeezed in time. The message names both and the step they ask for;
// empty when they agree or the header gives no frequency.
std::string STEP_REFUSAL_RC(const HeaderLines& lines, const float& dt);

// WRITTEN_MESSAGE_RC  What the output command says of a file written: the
// values, their time window and the largest absolute acceleration written;
// with a negative scale factor also that the record's sign was turned.
std::string WRITTEN_MESSAGE_RC(const int& S, const int& E, const float& dt, const float& peak, const float& scale);

// PEAK_REFUSAL_RC  The refusal of a wave whose largest absolute value
// (a maximum acceleration typed, or the window's after scaling) is beyond
// casehub::kMaxGroundPeak gal, which no earthquake record reaches; empty
// for a peak within it.
std::string PEAK_REFUSAL_RC(const float& peak);

// OUTPUT_CHECK_RC  Every check the output command makes of the values the
// user typed before it reads the record, in its order: a count of 0 or
// less, a step of 0 (not set) or below 0, neither a scale nor a maximum acceleration
// above 0, then OUTPUT_REFUSAL_RC. The message the command shows; empty
// when the wave may be written. Whatever writes a wave from typed values
// (the dialog, the readers' fuzz driver) asks it.
std::string OUTPUT_CHECK_RC(const int& N, const float& dt, const float& scale, const float& target,
                            const float& start, const float& end);

// The title of the wave file from the memo: its first 300 bytes, cut so
// that no double-byte character is split, blank-padded to 300.
std::string TITLE_FIELD(const std::string& memo);

}  // namespace rc
