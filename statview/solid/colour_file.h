// statview/solid/colour_file.h, namespace statview
// Statview's writer of the solid pictures' colour file "openglcolor.rgb":
// the same 82 records as every presenter writes them (the display model's
// colour table), with Statview's version 997 in the last, so that a reader
// can tell who wrote the file. The file is replaced at once: a failed write
// leaves the old file whole, never a cut one that would read back as old.
#pragma once

#include <cstdint>
#include <string>

#include "display/colour_table.h"

namespace statview {

// WRITE_GL_SETTINGS_STATIC  Writes `settings` (light, materials, drawing
// sections, background) and the stress colour change flag to the first
// `length` bytes of `path`.
// status  out  0 written; 1 the file could not be opened or written;
//              2 a value does not fit its field (nothing written).
void WRITE_GL_SETTINGS_STATIC(int& status, const std::string& path, const int& length,
                              const dyn::disp::SolidColourTable& settings, const std::int32_t& stress_colour_flag);

}  // namespace statview
