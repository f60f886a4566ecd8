// modelwork/app/ui/solid/gl_draw_data_commands.cpp, namespace mw
#include "modelwork/app/ui/solid/gl_draw_data_commands.h"

#include "appkit/ui/dialogs/colour_file_commands.h"
#include "modelwork/solid/gl_draw_data.h"
#include "platform/ui/asker.h"

namespace mw {

// Both commands act on one view's solid settings and stop before asking for a file unless its
// solid display is on. Loading reads into the view's colours directly but into a scratch copy of
// the section shape table; saving copies the colours into the kit's settings and leaves the
// writing to it.
bool on_load_gl_colors(SolidViewState& state, const std::string& folder)
{
    if (!state.solid_display_on) return false;
    const auto path = ui::asker().file(appkit::colour_file_request(false, folder));
    if (!path || path->empty()) return false;
    // The old table is gone from here on, so a read that ends early leaves start values and not a
    // mix of rows.
    reset_section_shape_table(state.settings.colours.section_draw_settings);
    dyn::disp::SectionDrawSettings table = state.settings.colours.section_draw_settings;
    int status = 1;
    READ_GL_DRAW_DATA(status, *path, int(path->size()), state.settings.colours, table);
    if (status == dyn::disp::COLOUR_DONE) state.settings.colours.section_draw_settings = table;
    // A partly read file also returns true, because the view's colours may have changed by then.
    return status != dyn::disp::COLOUR_NOT_OPENED;
}

bool on_save_gl_colors(const SolidViewState& state, const std::string& folder)
{
    if (!state.solid_display_on) {
        ui::message_box("エラー；透視図ウインドウかもしくはソリッド表示ではありません\n"
                        "ソリッド用ファイルの入出力は透視図ウインドウをアクティブにし、さらにソリッド表示にした後、"
                        "そこからこのボタンを押してください");
        return false;
    }
    appkit::SolidSettings settings;
    settings.table = state.settings.colours;
    return appkit::save_colour_file(settings, folder, dyn::disp::COLOUR_VERSION_MODELWORK);
}

}  // namespace mw
