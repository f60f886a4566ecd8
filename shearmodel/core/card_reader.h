// shearmodel/core/card_reader.h, namespace sm
// The readers of the link conversion's grid, story, material and parameter
// cards, the member position code, and the first pass that reads the card
// file once to learn the size of the model before anything is built.
//
// A card that would drive a write outside its arrays (a name that matches
// no axis line or level, more names than the grid has, a bar size that is
// in no table, text where a number belongs, more than 60 fields) is refused:
// the reader returns false with the card's line number and a message in
// `CardError`, and leaves its outputs as they were before that card.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "shearmodel/core/card_fields.h"
#include "shearmodel/core/card_notations.h"

namespace sm {

// The four title lines of the converted model (60 characters each).
using ModelTitle = std::array<std::string, 4>;

// READ_TITL_CARD  Lines 1-3: the first three titles of the first TITL card
// (blank when missing); line 4 "Build.LP Convert VARDO Ver2.00 " and `now`
// as yyyy/mm/dd hh:mm:ss. Without a TITL card all four lines are blank.
void READ_TITL_CARD(ModelTitle& title, const CardStore& store, const std::tm& now);

// The SHA1 counts and the card counts of the first pass.
struct CardCounts {
    int ix = 0, iy = 0, iz = 0;   // X-group lines, Y-group lines, levels
    int igm = 0, icm = 0, ibm = 0;     // girder, column, brace section cards
    int iroll = 0, ifix = 0;           // roller and fixed placement pairs
    int braceRecords = 1, rollRecords = 1, fixRecords = 1;   // max(count, 1)
};

// READ_SHA1_CARD  ix, iy, iz from the first SHA1 card (0 without one) and
// the card counts. false: a SHA1 field or a ROLL/FIX1 card it cannot read,
// or a count above MAX_GROUP_NAMES.
// The most lines or levels of one group: the names a range can number
// (NEXT_NAME ends at 999).
inline constexpr int MAX_GROUP_NAMES = 999;
bool READ_SHA1_CARD(CardCounts& counts, const CardStore& store, CardError& error);

// READ_SHA2_CARD  The names of the X-group lines (cx, ix names), Y-group
// lines (cy, iy) and levels (cz, iz), 4 characters each, blank until set;
// groups opened by "X", "Y", "Z", ranges first:last generated name by name.
// false: a group with more names than its count, or a range it cannot
// generate; the lists then stay blank.
bool READ_SHA2_CARD(NameList& cx, NameList& cy, NameList& cz, const int& ix, const int& iy, const int& iz,
                    const CardStore& store, CardError& error);

// READ_ELD2_CARD  The highest basement level (eld2[0], its index) and the
// highest level below the penthouse (eld2[1]); L, U the lowest and highest
// level of the model (1 and iz without the card; without the basement
// option L is the level above the basement, without the penthouse option U
// the level below it). false: a level name that matches no level, or
// levels that leave no story.
bool READ_ELD2_CARD(std::array<int, 2>& eld2, int& lowest, int& highest, const NameList& cz, const int& iz,
                    const bool& basement, const bool& penthouse, const CardStore& store, CardError& error);

// ConcreteTable: per level (index 0 = level 1) the girders' concrete of the
// level and the columns' of the story above it: kind (1 FC, 2 LC, 0 other),
// Fc (kgf/cm²) and unit weight.
struct ConcreteEntry {
    int kind = 1;
    int fc = 210;
    float gamma = 2.3f;
};
struct ConcreteLevel {
    ConcreteEntry girder, column;
};
using ConcreteTable = std::vector<ConcreteLevel>;
void INIT_CONCRETE_TABLE(ConcreteTable& table, const int& iz);

bool READ_MAT1_CARD(ConcreteTable& table, const NameList& cz, const int& iz, const CardStore& store,
                    CardError& error);
// Bar grade per bar size, rows of BAR_GRADE_TABLE (0 unrecognised).
using BarGrades = std::array<int, BAR_SIZE_COUNT>;
bool READ_MAT2_CARD(BarGrades& grades, const CardStore& store, CardError& error);
void READ_MAT3_CARD(Mat3Grades& grades, const CardStore& store);
bool READ_MAT4_CARD(std::array<float, 2>& factors, const CardStore& store, CardError& error);

// The eight parameters of the reinforced-concrete members.
struct RcParams {
    std::array<float, 3> a{0.068f, 0.068f, 0.068f};
    std::array<int, 3> n{2, 1, 2};
    std::array<float, 2> f{1.0f, 1.2f};
};
bool READ_RCQC_CARD(RcParams& params, const CardStore& store, CardError& error);

// MEMBER_POS_CODE  sign(K) (|K| 10 000 000 + layer 100 000 + X 1 000 +
// Y 10 + digit) for K 1 X girder, 2 Y girder, -1 column, -2 brace. false
// (code 0): a part too wide for its digits (layer, X or Y outside 0..99, the
// digit outside 0..9) or another K, which would spill into the next field.
bool MEMBER_POS_CODE(const int& kind, const int& layer, const int& x, const int& y, const int& digit,
                     int& code);

// The settings of the link command that the first pass, the sizing and
// the generation read.
struct LinkSettings {
    int direction = 3;               // 1 X frame, 2 Y frame, 3 three-dimensional
    int frame = 0;                   // 0 all frames
    bool basement = false, penthouse = false;   // include the basement / penthouse stories
    int beamDivX = 3, beamDivY = 3;  // pieces per girder span, at least 1
    // Member models of X girders, Y girders, columns, braces: 0 elastic,
    // 1 fibre, 2 MS.
    int modelGirderX = 0, modelGirderY = 0, modelColumn = 0, modelBrace = 0;
    std::array<int, 3> tubeCounts{24, 6, 6};   // FIBER_TUBE_COUNTS: np, bx, by
    // FIBER_COUNTS: H flange, web of X girders, Y girders, columns, then
    // rectangle width, depth counts of the same three.
    std::array<int, 12> fibreCounts{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
};

using FirstPassSettings = LinkSettings;

// What the first pass learnt.
struct FirstPassResult {
    // 0 the cards of the grid read; 1 the file cannot be opened; 2 no card
    // line before END; 3 SHA1 missing or ix, iy or iz below 2, or no girder
    // or no column card; 4 a card refused (`error`), or a division count of
    // the settings below 1 (`error`, line 0).
    int code = 1;
    CardError error;
    ModelTitle title;
    CardCounts counts;
    NameList cx, cy, cz;
    int lowest = 1, highest = 0;          // L and U
    int stories = 0;                       // U - L
    int frames = 0, framesX = 0, framesY = 0;
    // The eight model counts of the sizing: nodes, elements (always 0),
    // supported nodes, element data records, members, rotation axes (0),
    // fibre sections, fibre rows.
    std::array<int, 8> modelCounts{};
};

// BUILDLP_READ_CARDS  Reads the card file `path` (any length, relative to
// the current folder allowed): the card store, the title, SHA1 and the card
// counts, then every card step the driver takes (READ_CARD_DATA), so that
// a card the driver would refuse is refused here, then the story and frame
// counts and, by the model sizing, the model counts. Keeps nothing between
// calls.
FirstPassResult BUILDLP_READ_CARDS(const std::string& path, const FirstPassSettings& settings, const std::tm& now);

// LOAD_CARD_FILE  Counts and stores the card lines of `path` with the
// keyword table given. false: the file cannot be opened.
bool LOAD_CARD_FILE(const std::string& path, const char* const* keywords, const int& n_keywords, CardStore& store);

}  // namespace sm
