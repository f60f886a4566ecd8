// modelwork/solid/gl_draw_data.cpp, namespace mw
#include "modelwork/solid/gl_draw_data.h"

#include "modelwork/store/view_setup.h"

namespace mw {

// Connects the solid display's settings to the suite's shared colour-file reader and writer: a
// case gives a path, the path goes to the reader, and the settings take the section table only
// from a complete read.
void LOAD_GL_DRAW_DATA(int& status, const ModelCase& c, dyn::disp::SolidColourTable& colours,
                       dyn::disp::SectionDrawSettings& table)
{
    const std::string path = WORK_FILE_PATH_B(c, 0);
    READ_GL_DRAW_DATA(status, path, int(path.size()), colours, table);
}

void READ_GL_DRAW_DATA(int& status, const std::string& path, const int& path_length,
                       dyn::disp::SolidColourTable& colours, dyn::disp::SectionDrawSettings& table)
{
    // Set before the path check, so an empty path returns "not opened" instead of whatever the
    // caller's variable held.
    status = dyn::disp::COLOUR_NOT_OPENED;
    if (path.empty() || path_length <= 0) return;
    dyn::disp::LOAD_OPENGL_COLOR_FILE(status, path, path_length, colours, table);
}

void WRITE_GL_DRAW_DATA(int& status, const std::string& path, const int& path_length,
                        const dyn::disp::SolidColourTable& colours)
{
    dyn::disp::SAVE_OPENGL_COLOR_FILE(status, path, path_length, colours, dyn::disp::COLOUR_VERSION_MODELWORK);
}

void load_gl_colors(const ModelCase& c, SolidDrawSettings& settings)
{
    reset_section_shape_table(settings.colours.section_draw_settings);
    // Reading goes into a copy made after the reset, so a partial read leaves the section table at
    // its start values.
    dyn::disp::SectionDrawSettings table = settings.colours.section_draw_settings;
    int status = 1;
    LOAD_GL_DRAW_DATA(status, c, settings.colours, table);
    if (status == dyn::disp::COLOUR_DONE) settings.colours.section_draw_settings = table;
}

}  // namespace mw
