// modelwork/app/ui/solid/member_viewer.cpp, namespace mw
#include "modelwork/app/ui/solid/member_viewer.h"

#include "modelwork/app/ui/solid/solid_window.h"
#include "platform/ui/asker.h"

namespace mw {

// Runs the kit's member drawing dialog on a working copy of the view's settings and writes the
// result back only on OK. The two forms adapt the kit's dialogs to the builder. While the dialog
// is open, the window fetches the working values through a callback that reads the dialog's
// current state.
appkit::MemberDrawForm member_viewer_form()
{
    appkit::MemberDrawForm f;
    f.kinds = {1145, 1146, 1147, 1148, 1180, 1181, 1222, 1223, 1182, 1149, 1179, 1224, 1225};
    f.kind_texts = {"鋼管", "角型鋼管", "H型鋼", "矩形", "丸柱", "T型はり", "床",
                    "壁", "任意型特殊断面", "その他", "接合部", "鉄筋", "壁開口部"};
    f.entries.clear();
    // Kinds, texts and entries belong together by position: a new kind needs a place in both lists
    // above and a higher bound here.
    for (int k = 0; k < 13; ++k) f.entries.push_back(viewer_kind_index(k));
    f.items = {1138, 1008, 1009, 1010};
    f.drawing_label = 1471;
    f.section_scale = {1183, 1699, 0};
    f.initial_values = viewer_initial_values;
    f.joint_box = false;
    f.scale_by_whole_part = true;
    return f;
}

appkit::SectionForm section_settings_form()
{
    appkit::SectionForm f;
    f.models[5] = "制振部材\n連結制振";
    return f;
}

int run_member_viewer(SolidViewState& state, MemberViewer& viewer, SolidWindow* window)
{
    SolidDrawSettings live = state.settings;
    appkit::MemberDrawDialog* shown = nullptr;
    // The copy the window draws while the viewer draws directly.
    auto working = [&]() -> const SolidDrawSettings* {
        // Null makes the window draw the view's own settings. Otherwise `live` is refilled at each
        // call, so an earlier result shows the new values too.
        if (!shown || !shown->live()) return nullptr;
        live.colours = shown->work();
        live.section_draw_scale = shown->scales()[0];
        return &live;
    };
    auto repaint = [window] {
        if (window) window->repaint();
    };
    appkit::MemberDrawDialog d(state.settings.colours, viewer.member_draw_type, state.joint_drawing, repaint,
                               section_settings_form(), nullptr, member_viewer_form());
    d.set_scales(state.settings.section_draw_scale, 1.0f);
    shown = &d;
    if (window) window->set_live(working);
    const int answer = ui::asker().dialog(d);
    shown = nullptr;
    if (answer == ui::IDOK) {
        // The viewer's own value sets the next opening; the view's value is what its frames draw
        // with.
        viewer.member_draw_type = d.draw_type();
        state.member_draw_type = d.draw_type();
        copy_viewer_colours(d.work(), state.settings.colours);
        state.settings.colours.section_draw_settings = d.work().section_draw_settings;
        state.joint_drawing = d.joints() != 0 ? 1 : 0;
        state.settings.section_draw_scale = d.scales()[0];
    }
    if (window) {
        // The callback refers to locals of this function, so the window must drop it before the
        // return.
        window->set_live({});
        window->update();
    }
    return answer;
}

}  // namespace mw
