// dynview/ui/stress_windows.h, namespace dynview
// The member-stress windows: the history of one member position (its
// stress waves, relationship loops or device histories, with the marker of
// the clock's time), a picture of a graph window, and the chart of the
// nondimensional stresses along a chain of members at the clock's step, a
// content of its own. The commands that open them are in stress_commands.cpp.
#pragma once

#include <string>

#include "dynview/ui/program.h"
#include "presenter/frame/load_cases.h"
#include "presenter/frame/print_frame.h"
#include "presenter/graphs/wave_graph.h"
#include "presenter/shell/pick_memory.h"
#include "presenter/ui/graph_window.h"
#include "presenter/ui/output_data.h"
#include "presenter/ui/wave_windows.h"
#include "presenter/ui/window_content.h"

namespace dynview {

class CDynviewView;

// The load conditions of the printed pages through the solver's case
// table, as the graph pages read them; none when the table cannot be had.
LoadCaseSummary print_load_cases(const Program& p);

// The stress history of one member position in a graph window: the blue
// picture with its caption, the marker of the clock's time, the paper form.
class StressHistoryPicture : public GraphPicture, public DataOutputSource {
public:
    GraphData graph_data() const override { return wave_graph_data(graph_); }
    CDynviewwave& graph() { return graph_; }
    const CDynviewwave& graph() const { return graph_; }
    // Whether the last drawing drew a graph (1) or only the caption (0).
    int drawn() const { return drawn_; }

    void draw(appkit::Canvas& c, int width, int height) override;
    void step(appkit::Canvas& c, int width, int height, float time) override;
    GraphPrintHead print_head() const override;
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) override;

private:
    CDynviewwave graph_;
    int drawn_ = 0;
};

// The note of a member stress chart whose members include some without
// their capacities in the structure file (Np, Myp or Mzp at the default
// 1.0, so that their "ratios" are the forces themselves): the members by
// number, at most eight then "..."; "" when every member has its own.
std::string MissingCapacitiesText(const DynResultStore& s, const MemberChain& chain);

class StressChartContent : public WindowContent {
public:
    StressChartContent(Program& p, CDynviewView& v, const MemberChain& chain, int loaded_steps)
        : p_(p), v_(v), chain_(chain), loaded_steps_(loaded_steps)
    {
    }
    const MemberChain& chain() const { return chain_; }
    int loaded_steps() const { return loaded_steps_; }

    void draw(ui::DC& dc) override;
    void print(ui::DC& dc, ui::PrintInfo& info) override;
    void step_frame() override;
    // The printed page in the printer's drawing rectangle: the page's
    // furniture, the title, the time and load conditions beside the
    // member count, and the chart in its frame, clipped to the page body.
    void print_page(appkit::Canvas& c, const ui::Rect& draw_rect);

private:
    Program& p_;
    CDynviewView& v_;
    MemberChain chain_;
    int loaded_steps_ = 0;
};

}  // namespace dynview
