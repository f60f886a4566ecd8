// shearmodel/app/ui/frame_sheet.h, namespace sm::app
// The property sheet of one frame of the Lumped Mass command: the story
// spring page "ﾌﾚｰﾑ" (231) and the Maxwell damper page (236), each a grid
// of at most 20 story rows with the block's highest story on the top row
// under the column headings. The sheet works on a copy of the frame's
// entries; copy_back() returns them. Both pages sit in one dialog, so the
// damper page's controls carry their resource numbers plus DAMPER_IDS.
#pragma once

#include <string>

#include "platform/ui/dialog.h"
#include "shearmodel/app/logic/shear_program.h"

namespace sm::app {

inline constexpr int DAMPER_IDS = 10000;
inline constexpr const char* MSG_ZERO_HEIGHT = "途中の階で階高が０となっています。\n階高を正しく入力して下さい。";

class FrameSheet : public ui::Dialog {
public:
    FrameSheet(int frame, const std::string& caption, ShearProgram& program, const FrameStoryData& frame_data);
    // The pages' stories into the frame's entries of `data`.
    void copy_back(FrameStoryData& out) const;

    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;
    void on_ok() override;

    // Control numbers of row i (1 = top) of the spring page: label, weight,
    // height, rule list, K1, K2, K3, Q1, Q2, α, detail.
    static std::array<int, 11> spring_row(int row);
    // Of the damper page (resource numbers): label, type list, stiffness,
    // C1, C2, relief.
    static std::array<int, 6> damper_row(int row);

private:
    void lay_out();
    void show_rows();
    void rule_chosen(int row, bool with_dialog);
    void switch_block(bool damper);
    int story_index(int row, bool damper) const;   // 0-based story of a row, -1 hidden

    int frame_;
    ShearProgram& p_;
    int nStories_;
    FrameStoryData d_;      // the frame's stories, index = story (0-based)
    std::vector<int> entry_;   // rule list entry per story
    std::vector<int> damperEntry_;
    int springBlock_ = 0, damperBlock_ = 0;
};

}  // namespace sm::app
