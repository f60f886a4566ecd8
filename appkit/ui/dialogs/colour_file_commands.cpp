// appkit/ui/dialogs/colour_file_commands.cpp, namespace appkit
#include "appkit/ui/dialogs/colour_file_commands.h"

#include "display/colour_table.h"
#include "platform/ui/asker.h"

namespace appkit {

// Moves the solid window's colour table between memory and a file the user picks. Loading and
// saving both get a path from the request built here, pass it to the display library and turn the
// int result into a message and a bool. Loading fills a fresh default table and assigns it to the
// caller's settings last, so the early returns change nothing.
ui::FileRequest colour_file_request(bool save, const std::string& folder)
{
    return {save, {}, folder, "openglcolor.rgb", "Open_gl cloer (*.rgb)|*.rgb|All files|*.*||", "rgb"};
}

std::string colour_file_not_written_text(const std::string& path)
{
    return "ファイルに書き込めませんでした。元のファイルは変更していません。\n" + path;
}

std::string colour_file_old_text(bool loaded)
{
    // The std::string around the first literal makes each + join strings; two bare literals cannot
    // be added.
    return std::string("主構造で指定したフォルダーにはソリッド部材などの色設定する「openglcolor.rgb」ファイルは旧バージョンです。\n"
                       "設定できなかった色指定は規定値を用います。\n") +
           (loaded ? "通常の動的プレゼンターを用いて" : "モデラーを用いて") +
           "、当該のフォルダーに再度このファイルを出力してください\n"
           "その際、自分色に部材の色を変更するとより効果的にソリッド部材が表示されます";
}

bool load_colour_file(SolidSettings& settings, const std::string& folder)
{
    const auto path = ui::asker().file(colour_file_request(false, folder));
    if (!path) return false;
    SolidSettings fresh = default_solid_settings();
    // The drawing sections are read into this copy and join the table only on COLOUR_DONE.
    dyn::disp::SectionDrawSettings work = fresh.table.section_draw_settings;
    int result = 1;
    dyn::disp::LOAD_OPENGL_COLOR_FILE(result, *path, int(path->size()), fresh.table, work);
    if (result == dyn::disp::COLOUR_NOT_OPENED) {
        ui::message_box("ファイルが開けませんでした。\n" + *path, ui::MB_OK);
        return false;
    }
    if (result == dyn::disp::COLOUR_STOPPED) ui::message_box(colour_file_old_text(true), ui::MB_OK);
    if (result == dyn::disp::COLOUR_DONE) fresh.table.section_draw_settings = work;
    // COLOUR_STOPPED gets here too: after its message the partly read table is taken over, with
    // the default drawing sections.
    settings.table = fresh.table;
    return true;
}

bool save_colour_file(const SolidSettings& settings, const std::string& folder, int version)
{
    const auto path = ui::asker().file(colour_file_request(true, folder));
    if (!path) return false;
    int result = 1;
    dyn::disp::SAVE_OPENGL_COLOR_FILE(result, *path, int(path->size()), settings.table, version);
    if (result != dyn::disp::COLOUR_DONE) {
        ui::message_box(colour_file_not_written_text(*path), ui::MB_OK);
        return false;
    }
    return true;
}

}  // namespace appkit
