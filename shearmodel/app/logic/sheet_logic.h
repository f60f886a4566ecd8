// shearmodel/app/logic/sheet_logic.h, namespace sm::app
// The decisions of the Lumped Mass sheet and of the member information,
// without windows: the rows of the per-frame sheet (the highest story of a
// block on the top row, a block of at most 20 stories), the hysteresis-rule
// list and the member information. The decisions of the dialogs both
// builders show are the kit's (builderkit/app/logic/dialog_logic.h).
#pragma once

#include <array>
#include <string>

#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"

namespace sm::app {

inline constexpr int SHEET_ROWS = 20;

// ---- the rows of the sheet -------------------------------------------------
// T: the highest story (1-based) of the shown block; m: stories in it.
struct Block {
    int top = 0, count = 0;
};
Block shown_block(int nStories, int block);
// The story (1-based) on screen row i (1 = top), 0 for a hidden row.
int story_of_row(const Block& b, int row);
// The caption of a block button: "%s～%s" of two story names.
std::string block_caption(const ShearModelInput& in, int first, int last);

// The rule table of the list: entry i is rule code RULES[i].
inline constexpr std::array<int, 6> RULES = {1, 2, 3, 4, 11, 12};
// The list entry of a rule code; a code not in the table (0 included)
// selects entry 2, the Takeda rule.
int rule_entry(int code);

// Row state of a spring row with list entry e.
struct SpringRowState {
    bool k1 = true, k2 = true, k3 = true, q1 = true, q2 = true, alpha = false, detail = false;
};
SpringRowState spring_row_state(int entry);

// ---- member information (dialog 169) ---------------------------------------
struct MemberInformation {
    int member = 0, nodeI = 0, nodeJ = 0;
    std::string endI, endJ;
    int group = 0, element = 0, story = 0, xAxis = 0, yAxis = 0;
    std::string kind, analysis;
};
// Fill for member m (1-based); the kind from the M_TYPE of the member's
// element. A member outside the model gives the empty information.
MemberInformation member_information(const BuilderModel& model, int m);
// The member kind of an M_TYPE ("" for a code without one).
const char* member_kind_text(int type);

}  // namespace sm::app
