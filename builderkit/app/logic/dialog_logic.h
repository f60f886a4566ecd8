// builderkit/app/logic/dialog_logic.h, namespace sm::app
// The decisions of the dialogs both builders show, without windows: the
// default names of the basic information, the name suffixes, the detail
// terms of the laminated-rubber rules and the static horizontal loads.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"

namespace sm::app {

// ---- basic information (dialog 167) ----------------------------------------
struct BasicInformation {
    std::array<std::string, 40> storyNames;   // " 1F" .. "40F"
    std::array<std::string, 41> levelNames;   // " 1FL" .. "40FL", " RFL"
    std::array<std::string, 20> frameNames;   // "01" .. "20" (X frames where both are shown)
    std::array<std::string, 20> frameNamesY;  // "01" .. "20", the Y frames of the two-column form
    std::array<float, 40> storyHeights{};
    float standardHeight = 0.0f;
    int storySuffix = 1, levelSuffix = 1;
    int roofLevel = 40;   // the level index " RFL" was last set at
    BasicInformation();
};

// TransferBasicInformation(0): the level just above the top story named
// " RFL". A level that took the roof's name for an earlier story count and
// still holds it (with or without "FL") gets its own default name back, so
// that going back in the dialogs leaves one roof.
void set_roof_level(BasicInformation& b, int nStories);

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

// The other way: the dialog opens on the names and heights of the input's
// stories and levels (a name or height the input does not hold keeps the
// dialog's own), and on its frames' names in the analysis direction.
void take_story_information(const ShearModelInput& in, BasicInformation& b);
void take_basic_information(const ShearModelInput& in, BasicInformation& b);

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
// The label of entry i (1-based), for node N - i + 1: the name of the
// node's level, right-aligned in five characters, where the input's levels
// name the nodes (every frame with a node at each of its nStories + 1
// levels, numbered level by level from its base, as the generation numbers
// them), so that the top reads " RFL" as the model names it; otherwise
// "%3dFL" with N - i + 1.
std::string load_label(int nNodes, int entry);
std::string load_label(const ShearModelInput& in, int nNodes, int entry);
// The entries as static load 1 of the model holds them: entry i the
// component `direction` of node N - i + 1 (0 for an entry no node has).
std::array<float, LOAD_ENTRIES> static_loads_of(const BuilderModel& m, int direction);
// "データ設定": static load 1 cleared, then component d of node N - i + 1
// = entry i.
void set_static_loads(BuilderModel& m, int direction, const std::array<float, LOAD_ENTRIES>& values);

}  // namespace sm::app
