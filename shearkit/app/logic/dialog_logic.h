// shearmodel/app/logic/sheet_logic.h, namespace sm::app
// The decisions of the Lumped Mass dialogs, without windows: the default
// names of the basic information, the name suffixes, the rows of the
// per-frame sheet (the highest story of a block on the top row, a block of
// at most 20 stories), the hysteresis-rule list, the detail terms of the
// laminated-rubber rules, the static horizontal loads and the member
// information.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shearkit/core/builder_model.h"
#include "shearkit/core/input_data.h"

namespace sm::app {

inline constexpr int SHEET_ROWS = 20;

// ---- basic information (dialog 167) ----------------------------------------
struct BasicInformation {
    std::array<std::string, 40> storyNames;   // " 1F" .. "40F"
    std::array<std::string, 41> levelNames;   // " 1FL" .. "40FL", " RFL"
    std::array<std::string, 20> frameNames;   // "01" .. "20" (X frames where both are shown)
    std::array<std::string, 20> frameNamesY;  // "01" .. "20", the Y frames of the two-column form
    std::array<float, 40> storyHeights{};
    float standardHeight = 0.0f;
    int storySuffix = 1, levelSuffix = 1;
    BasicInformation();
};

// ToggleNameSuffix: suffix "F" or "FL" (its lower case counts the same),
// added when the name has room within 4 bytes and does not end in it,
// removed when it does.
std::string ToggleNameSuffix(bool add, std::string_view suffix, const std::string& name);

// The first used story whose height is not above 0 (0-based), -1 when all
// are: OK of the dialog then says "階高を正しく入力して下さい。".
int first_bad_height(const BasicInformation& b, int nStories);
inline constexpr const char* MSG_BAD_HEIGHT = "階高を正しく入力して下さい。";

// TransferBasicInformation(1): the names and heights of the counts into the
// input data; the frame names into frameNamesX for direction 0, else Y.
void store_basic_information(const BasicInformation& b, ShearModelInput& in);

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

// ---- the detail dialogs of the laminated-rubber rules ----------------------
// The terms of the modified bilinear rule in the order of dialog 237:
// a1, a2, γ1, c1, d1, γ2, c2, d2, γ3, c3, d3, γ4, c4.
using BilinearTerms = std::array<float, 13>;
// The terms of the modified Ramberg-Osgood rule: g0..g4, h0..h3.
using RambergTerms = std::array<float, 9>;
BilinearTerms bilinear_initial();
RambergTerms ramberg_initial();
// The dialog's terms of a record: the record's when its code is the rule's,
// else the initial values.
BilinearTerms bilinear_terms(int code, const SpringModelRecord& r);
RambergTerms ramberg_terms(int code, const SpringModelRecord& r);
// GetSpringModel: the record cleared and the terms stored; the code 11 / 12.
SpringModelRecord bilinear_record(const BilinearTerms& t);
SpringModelRecord ramberg_record(const RambergTerms& t);

// ---- the static horizontal loads (dialog 239) ------------------------------
inline constexpr int LOAD_ENTRIES = 40;
// Entries enabled for N nodes: min(N - 1, 40).
int load_entries(int nNodes);
// The label of entry i (1-based): "%3dFL" with N - i + 1.
std::string load_label(int nNodes, int entry);
// "データ設定": static load 1 cleared, then component d of node N - i + 1
// = entry i.
void set_static_loads(BuilderModel& m, int direction, const std::array<float, LOAD_ENTRIES>& values);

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
