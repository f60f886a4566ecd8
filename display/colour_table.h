// display/colour_table.h, namespace dyn::disp
// The colour table of the solid display and its file "openglcolor.rgb": the
// light, the materials, the background and the drawing-section settings, as
// the presenters share them. Formatted text, one record per line, 82
// records: reals in 12-column fields with 6 decimals, record 64 one integer
// in 12 columns, record 82 the version in 6 columns (each program writes
// its own version and reads any). A material group is three records: shininess and the
// ambient-and-diffuse RGBA (5 values), the specular RGBA, the emission RGBA.
//   1 light position x, y, z, w    2, 3, 4 light ambient, diffuse, specular
//   5-28 materials 1, 2, 3, 4, 0, 7, 8, 9
//   29-38 drawing-section settings 0..9, words 0..10
//   39 background RGBA
//   40-63 materials 5, 6, 10, 11, 100, 13, 14, 12
//   64 COLOUR_FILE_INT    65-70 materials 15, 16
//   71-81 drawing-section settings 0..10, all 12 words    82 version
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/display_case.h"

namespace dyn::disp {

using Rgba = std::array<float, 4>;

struct GlLight {
    Rgba ambient{}, diffuse{}, specular{};
    std::array<float, 4> position{};   // x, y, z, w
};

struct GlMaterial {
    float shininess = 0.0f;
    Rgba ambient_diffuse{}, specular{}, emission{};
};

// SectionDrawSetting: word 0 the shape index 0..6, then dimensions; record
// 10 is the joints (word 0 = 7, word 1 the sphere radius).
using SectionDrawSetting = std::array<float, 12>;
using SectionDrawSettings = std::array<SectionDrawSetting, 11>;

// Materials by MATERIAL_INDEX 0..16 and 100.
inline constexpr int MATERIAL_SLOTS = 18;
// Slot of a MATERIAL_INDEX (100 is the last slot); -1 for any other index.
int material_slot(int material_index);

struct SolidColourTable {
    GlLight solid_light;
    std::array<GlMaterial, MATERIAL_SLOTS> solid_materials{};
    Rgba background_colour{};
    SectionDrawSettings section_draw_settings{};
    std::int32_t colour_file_int = 0;   // carried, not used
    GlMaterial& material(int index) { return solid_materials[static_cast<std::size_t>(material_slot(index))]; }
    const GlMaterial& material(int index) const { return solid_materials[static_cast<std::size_t>(material_slot(index))]; }
};

inline constexpr int COLOUR_FILE_RECORDS = 82;

// The versions the programs write into record 82.
inline constexpr int COLOUR_VERSION_MODELWORK = 991;
inline constexpr int COLOUR_VERSION_DYNSOLVE = 996;
inline constexpr int COLOUR_VERSION_STATVIEW = 997;
inline constexpr int COLOUR_VERSION_DYNVIEW = 998;
inline constexpr int COLOUR_UNIT = 12;

// Results of the three routines.
inline constexpr int COLOUR_DONE = 0;
inline constexpr int COLOUR_NOT_OPENED = 1;
inline constexpr int COLOUR_STOPPED = 2;

// READ_OPENGL_COLOR  Reads the case folder's "openglcolor.rgb". The light,
// materials, background and COLOUR_FILE_INT go into `table` as they are
// read; the drawing-section settings (records 29-38, then 71-81 over them)
// into `work`, which the caller takes only on result 0.
// result  out  0 done (also when only the version record 82 is missing or
//              unreadable: no reader looks at it); 1 not opened (nothing
//              changed); 2 a settings record was missing or unreadable: what
//              was read before stays.
void READ_OPENGL_COLOR(int& result, const DisplayCase& c, SolidColourTable& table, SectionDrawSettings& work);

// LOAD_OPENGL_COLOR_FILE  The same from the first path_length bytes of
// `path` (result 1 for a path longer than 550 bytes).
void LOAD_OPENGL_COLOR_FILE(int& result, const std::string& path, const int& path_length,
                            SolidColourTable& table, SectionDrawSettings& work);

// SAVE_OPENGL_COLOR_FILE  Writes the 82 records from `table` (settings from
// its section_draw_settings) and `version`, replacing the file atomically:
// on any failure the old file stays as it was.
// version in   the writing program's own number for record 82 (Dynsolve
//              996; the presenters 997 and 998, the model builder 991), so
//              that a reader can tell who wrote the file; 6 columns.
// result  out  0 written; 1 the path cannot be opened for writing (or is
//              longer than 550 bytes); 2 a value does not fit its 12-column
//              field (not below -9999.999999, not above 99999.999999, not a
//              NaN) or a record could not be written: nothing changed.
void SAVE_OPENGL_COLOR_FILE(int& result, const std::string& path, const int& path_length,
                            const SolidColourTable& table, const int& version);

}  // namespace dyn::disp
