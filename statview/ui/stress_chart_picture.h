// statview/ui/stress_chart_picture.h, namespace statview
// The member stress window's content: the nondimensional stress chart of a
// chain of members at the clock's load step on the screen, and its page
// (the text block of the static analysis, the panel frame and the chart)
// on paper. The command that opens the window makes it with
// member_stress_chart and hands it to the view.
#pragma once

#include <memory>
#include <vector>

#include "presenter/shell/pick_memory.h"
#include "presenter/ui/window_content.h"

namespace statview {

struct Program;
class CDynviewView;

class MemberStressChart : public dynview::WindowContent {
public:
    // `members` (from 1) in the order given; the chain orders their
    // directions by the end nodes they share.
    MemberStressChart(Program& p, CDynviewView& v, const std::vector<int>& members);
    void draw(ui::DC& dc) override;
    void print(ui::DC& dc, ui::PrintInfo& info) override;
    void step_frame() override;
    const dynview::MemberChain& chain() const { return chain_; }

private:
    Program& p_;
    CDynviewView& v_;
    dynview::MemberChain chain_;
};

std::unique_ptr<dynview::WindowContent> member_stress_chart(Program& p, CDynviewView& v,
                                                            const std::vector<int>& members);

}  // namespace statview
