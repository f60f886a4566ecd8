// modelwork/solid/gl_draw_data.h, namespace mw
// The drawing-data file of the solid display, "openglcolor.rgb": the shared
// colour table of the suite (display/colour_table.h reads and writes it),
// which the builder writes with its own version 991 in the last record and
// reads whatever version it holds. The material slots map to the table as
// solid_settings.h says, so the builder's slots land in the records the
// other programs read them from.
#pragma once

#include <string>

#include "display/colour_table.h"
#include "modelwork/solid/solid_settings.h"
#include "modelwork/store/model_case.h"

namespace mw {

// LOAD_GL_DRAW_DATA  Reads the case folder's file (WORK_FILE_PATH_B code 0)
// into `colours` as far as it can be read; the section shape table goes to
// `table`, which the caller takes only on status 0.
// status  out  0 read completely; 1 not opened (nothing changed); 2 a
//              record is missing or unreadable (what was read before stays
//              in `colours`).
void LOAD_GL_DRAW_DATA(int& status, const ModelCase& c, dyn::disp::SolidColourTable& colours,
                       dyn::disp::SectionDrawSettings& table);

// READ_GL_DRAW_DATA  The same from the first path_length bytes of `path`
// (at most 550).
void READ_GL_DRAW_DATA(int& status, const std::string& path, const int& path_length,
                       dyn::disp::SolidColourTable& colours, dyn::disp::SectionDrawSettings& table);

// WRITE_GL_DRAW_DATA  Writes the 82 records with version 991, replacing the
// file atomically: on any failure the file that was there stays as it was.
// status  out  0 written; 1 the path cannot be opened for writing; 2 a
//              value does not fit its field or a record could not be written.
void WRITE_GL_DRAW_DATA(int& status, const std::string& path, const int& path_length,
                        const dyn::disp::SolidColourTable& colours);

// LoadGlColors: the section shape table back to its start values, then the
// case's file; the table read is taken only when the whole file was read.
void load_gl_colors(const ModelCase& c, SolidDrawSettings& settings);

}  // namespace mw
