// waves/wave_file.h, namespace qg
// The earthquake wave file, the one exchange format of acceleration records
// in the suite:
//   line 1      title (free text; written as 50 blank-padded characters)
//   line 2      N and dt, written as I8 and F10.4
//   lines 3..   the N accelerations [gal] from t = 0, written five to a
//               line as E15.7; the last line holds the remaining ones.
// Every reader takes what follows line 1 as free-form values (N, dt, then
// the N accelerations on the following lines, any number to a line). Lines
// are written with carriage return and line feed. The files use record
// unit 7.
#pragma once

#include <string>

#include "platform/num/array.h"

namespace qg {

inline constexpr int WAVE_FILE_UNIT = 7;
inline constexpr int WAVE_TITLE_WIDTH = 50;
// The longest file name the reader takes (without its folder).
inline constexpr int WAVE_NAME_WIDTH = 100;
// The largest sample count the reader takes, that of the generator's arrays.
inline constexpr int WAVE_LONGEST = 131072;

// WAVE_FILE_STEP  The time step as the file holds it: dt written in the
// ten columns of line 2 with four decimals and read back (0.006076314
// comes back as 0.0061); NaN where the field cannot hold it at all (dt not
// finite, or 100000 s and more).
float WAVE_FILE_STEP(const float& dt);

// WRITE_WAVE_FILE  Writes the file name(1..length), replacing an existing
// one: whole or not at all (a failed open or write leaves any earlier file
// as it was, and so does a value that is not finite, or a dt the file
// cannot hold, WAVE_FILE_STEP(dt) != dt, since its wave would run at
// another step). Nothing is reported: the callers check their waves before.
// title  in  its first 50 characters, blank-padded.
void WRITE_WAVE_FILE(const std::string& name, const int& length, const int& N, const float& dt,
                     Vec1<const float> values, const std::string& title);

// READ_WAVE_FILE  Two calls make one read on unit 7.
// mode 0  in: opens name(1..length), skips line 1, reads N and dt and leaves
//         the file open; out 0, or −1 when the file does not open, the name
//         is longer than 100 characters, or N and dt cannot be read, N is
//         outside 0..131072 or dt is not positive (the file is then closed;
//         N and dt unchanged).
// mode 1  in: reads N values into values(1..N), maximum = the largest
//         |value| (0 for N < 1), closes the file; out 0, or −1 when the
//         values cannot be read (a malformed value, the file ending before
//         N values, values shorter than N): the file is closed, values and
//         maximum are unchanged.
void READ_WAVE_FILE(int& mode, const std::string& name, const int& length, int& N, float& dt,
                    Vec1<float> values, float& maximum);

// WAVE_FILE_FAULT  Why the file name(1..length) is no wave file the reader
// takes, as a line to show under the reader's message: the file is empty,
// short (the line where it ends and how many values it holds) or malformed
// (the line, the entry and what it should be); "" when nothing is found.
// N = 0 and dt not positive are named as faults, since no caller takes
// them. Reads the file as text, on no record unit.
std::string WAVE_FILE_FAULT(const std::string& name, const int& length);

// The fewest values a record must hold to be analysed (spectra, fitting):
// a single value has no time history. WAVE_TOO_SHORT_MESSAGE is the refusal
// of a record of `count` values in the file `name` (without folder).
inline constexpr int WAVE_SHORTEST = 2;
std::string WAVE_TOO_SHORT_MESSAGE(const std::string& name, int count);

// The reader's message for a refused file: head, then on a second line the
// file's name (without folder) and WAVE_FILE_FAULT's reason where it finds
// one; head alone where it does not.
std::string WAVE_FILE_MESSAGE(const std::string& head, const std::string& name, const int& length);

}  // namespace qg
