// statview/ui/cut_commands.cpp, namespace statview
// The perspective cut of a window's solids (32851 the cut button, 32850
// forward, 32849 back) and the division count of curved members (32853,
// dialog 159), over the dynamic presenter's cut and dialog.
#include <algorithm>
#include <span>

#include "platform/ui/asker.h"
#include "platform/ui/window.h"
#include "presenter/solid/perspective_cut.h"
#include "presenter/ui/dialogs/member_divisions_dialog.h"
#include "statview/shell/commands.h"
#include "statview/ui/solid_window.h"
#include "statview/ui/statview_view.h"

namespace statview {

namespace {

constexpr int DIVISIONS_DIALOG = 159;

std::span<const std::int32_t> member_codes(const Program& p)
{
    const auto& codes = p.model.model.member_code;
    const std::size_t m = std::size_t(std::max(0, p.model.model.member_count));
    return std::span<const std::int32_t>(codes.data(), std::min(m, codes.size()));
}

void cut_step(Program& p, CDynviewView& v, int by)
{
    if (!dynview::step_cut(v.cut, member_codes(p), by)) {
        ui::message_box(dynview::cut_first_text(), ui::MB_OK, dynview::cut_first_caption());
        return;
    }
    v.invalidate();
}

// A new count changes every curved member, wire and solid: each structure
// window is drawn again.
void member_divisions(Program& p)
{
    if (!dynview::ask_member_divisions(DIVISIONS_DIALOG, p.solid.member_divisions, p.solid.tables)) return;
    p.registry.broadcast([&p](int n) {
        if (p.registry.kind(n) == KIND_STRUCTURE) ui::send_message(p.registry.handle(n), WM_SOLID_REDRAW, 0, 1);
    });
}

}  // namespace

void wire_cut_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_PERSPECTIVE_CUT, [&p, &v] {
        dynview::press_cut(v.cut, member_codes(p));
        v.invalidate();
    });
    c.on_update(ID_PERSPECTIVE_CUT, [&v](ui::CommandUI& u) { u.check = v.cut.cut_on == 1 ? 1 : 0; });
    c.on(ID_CUT_FORWARD, [&p, &v] { cut_step(p, v, 1); });
    c.on(ID_CUT_BACK, [&p, &v] { cut_step(p, v, -1); });
    c.on(ID_MEMBER_DIVISIONS, [&p] { member_divisions(p); });
}

}  // namespace statview
