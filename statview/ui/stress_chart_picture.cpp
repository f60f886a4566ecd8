// statview/ui/stress_chart_picture.cpp, namespace statview
#include "statview/ui/stress_chart_picture.h"

#include <algorithm>

#include "appkit/ui/dc_canvas.h"
#include "presenter/frame/stress_chart.h"
#include "statview/frame/print_pictures.h"
#include "statview/frame/structure_scene.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/structure_picture.h"

namespace statview {

namespace {

// Turns a list of picked member numbers into an ordered chain once, at construction, and draws
// that chain's stresses on each later request. Painting and printing rebuild the scene from the
// program's model and stores each time, so the chain is all that this content itself keeps between
// calls. Both hand the chain on through the clamped spans made here, and a chain that could not be
// ordered has count 0 and arrives as empty spans.
dynview::ChainSpans spans_of(const dynview::MemberChain& c)
{
    const std::size_t n = std::size_t(std::clamp(c.count, 0, int(c.members.size())));
    return {std::span<const std::int32_t>(c.members.data(), n), std::span<const std::int32_t>(c.directions.data(), n)};
}

}  // namespace

MemberStressChart::MemberStressChart(Program& p, CDynviewView& v, const std::vector<int>& members) : p_(p), v_(v)
{
    // Members beyond the capacity of chain_.members are dropped, because the copy below must fit
    // it.
    chain_.count = std::min(int(members.size()), int(chain_.members.size()));
    std::copy_n(members.begin(), chain_.count, chain_.members.begin());
    const auto& ends = p_.model.model.member_nodes;
    if (dynview::OrderMemberChain(chain_, p_.model.model.member_count,
                                  std::span<const std::int32_t>(ends.data(), ends.size())) != 0)
        chain_.count = 0;
}

void MemberStressChart::draw(ui::DC& dc)
{
    StatScene scene;
    fill_scene(scene, p_.model, p_.store, window_choice(p_, v_));
    const ui::Size size = dc.size();
    // The program's clock can stand past the steps this window has loaded: with the clock at 12
    // and 10 steps loaded, step 10 is drawn.
    const int step = std::min(p_.clock.current_step, v_.loaded_steps);
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        dynview::PaintMemberStressChart(c, scene.scene({0, size.cx, 0, size.cy}), spans_of(chain_), step);
    });
}

void MemberStressChart::step_frame()
{
    // Paints at once on the view's own DC instead of asking for a repaint.
    const auto dc = v_.get_dc();
    draw(*dc);
}

void MemberStressChart::print(ui::DC& dc, ui::PrintInfo& info)
{
    appkit::DcCanvas c(dc);
    // The furniture comes first because the chart is placed by the layout it returns.
    dynview::PrintPageLayout layout = draw_page(p_, c, info.draw_rect, false);
    StatScene scene;
    fill_scene(scene, p_.model, p_.store, window_choice(p_, v_));
    const ui::Size client = v_.client_size();
    PrintInputs in;
    in.client_width = client.cx > 0 ? client.cx : 600;
    in.client_height = client.cy > 0 ? client.cy : 400;
    const int step = std::min(p_.clock.current_step, v_.loaded_steps);
    READ_SCONTL_STEP_DETAILS(p_.startup.c, in.details, step, p_.model.n_result_steps, p_.store);
    PrintMemberStressWindow(c, scene, layout, in, spans_of(chain_), step);
}

std::unique_ptr<dynview::WindowContent> member_stress_chart(Program& p, CDynviewView& v,
                                                            const std::vector<int>& members)
{
    return std::make_unique<MemberStressChart>(p, v, members);
}

}  // namespace statview
