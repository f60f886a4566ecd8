// presenter/solid/gl_settings.h, namespace dynview
// The colour file "openglcolor.rgb" of the solid display, read and written
// through the display model's colour table (one record map for every
// program that keeps the file): the light, the materials, the background,
// the drawing-section table and the stress colour reversal. Dynview writes
// its version 998 into the last record; the readers take a file of any
// version.
#pragma once

#include <cstdint>
#include <string>

#include "display/colour_table.h"

namespace dynview {

// READ_GL_SETTINGS  Reads the file of the first `length` bytes of `path`.
// settings  in/out  light, materials, background, as each record is read.
// table     out     the drawing-section rows; the caller takes them on 0.
// reversed  in/out  stressColourReversed, from record 64 when it is read.
// result    out     0 read (a missing version line included); 1 not opened;
//                   2 a settings record missing or unreadable (an old file):
//                   the records before it applied.
void READ_GL_SETTINGS(int& result, const std::string& path, const int& length, dyn::disp::SolidColourTable& settings,
                      dyn::disp::SectionDrawSettings& table, std::int32_t& reversed);

// LOAD_GL_SETTINGS  The same from "openglcolor.rgb" of the case folder.
void LOAD_GL_SETTINGS(int& result, const std::string& case_folder, dyn::disp::SolidColourTable& settings,
                      dyn::disp::SectionDrawSettings& table, std::int32_t& reversed);

// WRITE_GL_SETTINGS  Writes the 82 records with `version` (Dynview's 998
// unless a presenter of its own gives its number), replacing the file at
// once: on failure the old file stays whole.
// result  out  0 written; 1 not opened or written; 2 a value does not fit
//              its field (nothing written).
void WRITE_GL_SETTINGS(int& result, const std::string& path, const int& length,
                       const dyn::disp::SolidColourTable& settings, const std::int32_t& reversed,
                       const int& version = dyn::disp::COLOUR_VERSION_DYNVIEW);

}  // namespace dynview
