// shearmodel/core/card_notations.h, namespace sm
// The material tables of the link conversion and the readers of the
// outside program's section notations: steel shapes (H-600*200*11*17*13),
// concrete outlines, main bars (4/2-3-D25), stirrups and hoops (2-D13-100),
// bar sizes, grade names and brace values. Lengths of steel shapes are
// written in millimetres and kept in centimetres; outlines are kept as
// written.
//
// Each reader returns the field kind (card_fields.h) and converts the field
// only for FIELD_VALUE; `ok` false says the notation could not be read (a
// number missing or malformed, more bar counts than the record holds), and
// the card reader refuses the card.
#pragma once

#include <array>
#include <string_view>

#include "shearmodel/core/card_fields.h"

namespace sm {

struct BarGrade {
    const char* name;
    float strength;   // tf/cm²
};
struct BarSize {
    const char* name;   // 3 characters ("R9 " with its blank)
    float diameter;     // cm
    float area;         // cm²
    int grade;          // default grade, row of BAR_GRADE_TABLE
};
struct SteelGrade {
    const char* name;
    std::array<float, 3> strength;   // tf/cm², by plate-thickness range
};
inline constexpr int BAR_GRADE_COUNT = 7;
inline constexpr int BAR_SIZE_COUNT = 22;
inline constexpr int STEEL_GRADE_COUNT = 10;
// Rows 1-based: BAR_GRADE_TABLE[n - 1] is grade n.
extern const BarGrade BAR_GRADE_TABLE[BAR_GRADE_COUNT];
// D51 and the plain bars carry their nominal areas, so that a section of
// them has its steel (a zero area would make the bars vanish from the fibres).
extern const BarSize BAR_SIZE_TABLE[BAR_SIZE_COUNT];
extern const SteelGrade STEEL_GRADE_TABLE[STEEL_GRADE_COUNT];

// The five default steel grades of the MAT3 card: 1 flange, 2 web, 5 brace.
using Mat3Grades = std::array<int, 5>;

// STEEL_SHAPE: five dimensions (cm), the flange and web grades and the
// shape code (columns: 1 H, 2 T, 3 BX, 4 PE, 11 BH, 12 BT, 13 BBX, 23 CBX,
// 33 CBBX; girders 0).
struct SteelShape {
    std::array<float, 5> dim{};
    int grade1 = 0, grade2 = 0, code = 0;
};
// GIRDER_RC: outline B, D as written; top and bottom bars by row with
// totals; main bar size; stirrup legs, bar size and pitch.
struct GirderRC {
    float b = 0.0f, d = 0.0f;
    int top1 = 0, top2 = 0, topTotal = 0, bottom1 = 0, bottom2 = 0, bottomTotal = 0;
    int bar = 0, legs = 0, stirrupBar = 0, pitch = 0;
};
// COLUMN_RC: outline B, D; bar counts of the three slots; main bar size;
// two hoop counts, hoop bar size and pitch.
struct ColumnRC {
    float b = 0.0f, d = 0.0f;
    std::array<int, 3> bars{};
    int bar = 0, hoop1 = 0, hoop2 = 0, hoopBar = 0, pitch = 0;
};

// FIND_BAR_GRADE, FIND_STEEL_GRADE  Kind; the row whose name equals the
// field's first 5 characters, 0 when none.
int FIND_BAR_GRADE(std::string_view field, int& grade);
int FIND_STEEL_GRADE(std::string_view field, int& grade);
// READ_CONCRETE  Kind; code 1 "FC", 2 "LC", 0 other; Fc from column 3.
int READ_CONCRETE(std::string_view field, int& code, int& fc, bool& ok);
// FIND_BAR_SIZES  Kind; one size, or two of a range a:b (0 when not found;
// a single size gives it twice).
int FIND_BAR_SIZES(std::string_view field, int& first, int& second);
// READ_GIRDER_STEEL, READ_COLUMN_STEEL  Kind; the shape (a girder's code
// stays 0); `tube` 1 for BX, PE, BBX, CBX and CBBX.
int READ_GIRDER_STEEL(std::string_view field, const Mat3Grades& mat3, SteelShape& shape, bool& ok);
int READ_COLUMN_STEEL(std::string_view field, const Mat3Grades& mat3, SteelShape& shape, int& tube, bool& ok);
// READ_GIRDER_RC_SIZE, READ_COLUMN_RC_SIZE  Kind; B and D (B*D; D alone
// gives B 1). Nothing but blanks after the prefix leaves both as they were.
int READ_GIRDER_RC_SIZE(std::string_view field, GirderRC& rc, bool& ok);
int READ_COLUMN_RC_SIZE(std::string_view field, ColumnRC& rc, bool& ok);
// READ_GIRDER_MAIN_BARS  Kind; top/bottom rows and totals and the bar size
// of "top1[/top2]-bottom1[/bottom2]-size".
int READ_GIRDER_MAIN_BARS(std::string_view field, GirderRC& rc, bool& ok);
// READ_STIRRUPS  Kind; "legs-size-pitch".
int READ_STIRRUPS(std::string_view field, GirderRC& rc, bool& ok);
// READ_COLUMN_MAIN_BARS  Kind; the slot counts and bar size (12-D22: slot 3
// 12; 4-4-D22: slots 1 and 3 4; 5-3-12-D25: 5, 3, 12). ok false for more
// than three counts.
int READ_COLUMN_MAIN_BARS(std::string_view field, ColumnRC& rc, bool& ok);
// READ_HOOPS  Kind; "n1[-n2]-Dsize-pitch" (a single count leaves hoop 2 as
// it was; plain bars need both counts).
int READ_HOOPS(std::string_view field, ColumnRC& rc, bool& ok);
// READ_BRACE  "value-grade": the value (the brace's cross-section area) and
// the grade (blank or "*" the fifth MAT3 grade, "=" or "-" 0). Kind is
// always FIELD_VALUE.
int READ_BRACE(std::string_view field, const Mat3Grades& mat3, double& value, int& grade, bool& ok);

}  // namespace sm
