/*
 * Passes the solid display's colour settings between a caller and the colour file functions of
 * dyn::disp. The caller holds the reversal flag apart from the table, so both directions carry it
 * through the table's colour_file_int field around the file call.
 */
#include "presenter/solid/gl_settings.h"

#include "platform/sys/sys.h"

namespace dynview {

void READ_GL_SETTINGS(int& result, const std::string& path, const int& length, dyn::disp::SolidColourTable& settings,
                      dyn::disp::SectionDrawSettings& table, std::int32_t& reversed)
{
    // Record 64 is the reversal flag; it changes only when it is read.
    settings.colour_file_int = reversed;
    dyn::disp::LOAD_OPENGL_COLOR_FILE(result, path, length, settings, table);
    reversed = settings.colour_file_int;
}

void LOAD_GL_SETTINGS(int& result, const std::string& case_folder, dyn::disp::SolidColourTable& settings,
                      dyn::disp::SectionDrawSettings& table, std::int32_t& reversed)
{
    const std::string path = sys::join_path(case_folder, "openglcolor.rgb");
    READ_GL_SETTINGS(result, path, static_cast<int>(path.size()), settings, table, reversed);
}

void WRITE_GL_SETTINGS(int& result, const std::string& path, const int& length,
                       const dyn::disp::SolidColourTable& settings, const std::int32_t& reversed, const int& version)
{
    // The settings are const, so the flag goes into a copy; the caller's table keeps its own
    // colour_file_int.
    dyn::disp::SolidColourTable written = settings;
    written.colour_file_int = reversed;
    dyn::disp::SAVE_OPENGL_COLOR_FILE(result, path, length, written, version);
}

}  // namespace dynview
