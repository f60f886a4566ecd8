// specan/core/wave_input.h, namespace sa
// How a record comes into Specan: an earthquake wave file read in two
// calls through the wave file reader of the generator's core (open: N and
// dt; values: the N accelerations), and the start-up file "sysdat" of the
// current folder, which names a wave to load at start and a target maximum
// acceleration it is scaled to:
//   record 1  columns 1-12 target [gal] (blank 0: no scaling), 13-16 an
//             integer handed over, 17-46 a 30-character label
//   record 2  columns 1-100 the wave file's path
// status in: 1 the values step, else the open step; out 0 or -1.
#pragma once

#include <string>

#include "platform/num/array.h"

namespace sa {

inline constexpr int SA_PATH_WIDTH = 100;
inline constexpr int SA_LABEL_WIDTH = 30;

// READ_WAVE_FILE_SA  Open step: path(1..path_length), at most 100
// characters, opened, N and dt read (-1: no file, a longer path, no N and
// dt, N beyond 131072). Values step: N values into acc; -1 when they cannot
// be read (acc unchanged).
void READ_WAVE_FILE_SA(int& status, const std::string& path, const int& path_length, int& n, float& dt,
                       Vec1<float> acc);

// READ_SYSDAT  Open step: "sysdat" read (-1 when absent or its numbers do
// not read; nothing set), path_out, label_out, amax_out (the target) and
// ivalue_out set, then the wave opened as READ_WAVE_FILE_SA does. Values
// step: the values read, amax_out = their largest |value| unless 0, and
// the values scaled to the kept target when it is not 0.
void READ_SYSDAT(int& status, std::string& path_out, int& n, float& dt, Vec1<float> acc, std::string& label_out,
                 float& amax_out, int& ivalue_out);

}  // namespace sa
