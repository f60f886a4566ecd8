// dynview/ui/stress_windows.h, namespace dynview
// The member-stress windows: the history of one member position (its
// stress waves, relationship loops or device histories, with the marker of
// the clock's time) and the chart of the nondimensional stresses along a
// chain of members at the clock's step. Each is the piece of its view; the
// commands that open them are in stress_commands.cpp.
#pragma once

#include "dynview/frame/print_frame.h"
#include "dynview/graphs/wave_graph.h"
#include "dynview/shell/pick_memory.h"
#include "dynview/ui/program.h"
#include "dynview/ui/window_piece.h"

namespace dynview {

class CDynviewView;

// What a member-stress page prints with: the page of the printed area
// (line height, title position, print area) and the user's print choices.
PrintPageLayout stress_page(const ui::Rect& draw_rect);

class StressHistoryPiece : public WindowPiece {
public:
    StressHistoryPiece(Program& p, CDynviewView& v) : p_(p), v_(v) {}
    CDynviewwave& graph() { return graph_; }
    const CDynviewwave& graph() const { return graph_; }
    // Whether the last drawing drew a graph (1) or only the caption (0).
    int drawn() const { return drawn_; }

    void draw(ui::DC& dc) override;
    void print(ui::DC& dc, ui::PrintInfo& info) override;
    void step_frame() override;

private:
    void paint(appkit::Canvas& c, int width, int height);

    Program& p_;
    CDynviewView& v_;
    CDynviewwave graph_;
    int drawn_ = 0;
};

class StressChartPiece : public WindowPiece {
public:
    StressChartPiece(Program& p, CDynviewView& v, const MemberChain& chain, int loaded_steps)
        : p_(p), v_(v), chain_(chain), loaded_steps_(loaded_steps)
    {
    }
    const MemberChain& chain() const { return chain_; }
    int loaded_steps() const { return loaded_steps_; }

    void draw(ui::DC& dc) override;
    void print(ui::DC& dc, ui::PrintInfo& info) override;
    void step_frame() override;

private:
    Program& p_;
    CDynviewView& v_;
    MemberChain chain_;
    int loaded_steps_ = 0;
};

}  // namespace dynview
