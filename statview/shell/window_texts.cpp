// statview/shell/window_texts.cpp, namespace statview
#include "statview/shell/window_texts.h"

#include <array>
#include <cstdio>

namespace statview {

namespace {

// Turns a window code into the caption or the status-bar text of a result window. Captions come
// from a linear search of one table; status texts come from a switch that passes the codes with
// several variants to small helpers and prints the rest through one printf-style function. The
// numbers in `StatusArgs` change meaning from code to code, so a caller must fill them for the
// code it passes. A code or selector without a text gives a single blank.
struct Caption {
    int code;
    const char* text;
};

// Searched by `code`, not indexed, so gaps are allowed and the order is free; of two rows with one
// code the first would win. Codes 40 and 41 have a status text but no row here, so their caption
// is a blank.
const Caption CAPTIONS[] = {
    {0, "  Optional Window"},
    {1, "  Structure Window"},
    {2, "  Linear Buckling Mode Window"},
    {3, "  Relationship of Load and Displacement"},
    {8, "  Node Displacement for Load Steps"},
    {12, "  Static Load History of Plastic Function and Member Stress(Φ, Nx/Np, My/Myp and Mz/Mzp) in Memory"},
    {13, "  Relationships of Nx/Np and My/Myp, Mz/Mzp of Member Stress in Memory"},
    {14, "  Static Load History Graph of Plastic Function and Member Stress in Memory"},
    {15, "  Static Load History of Plastic Function and Member Stress(Φ, Nx/Np, My/Myp and Mz/Mzp)"},
    {16, "  Relationships of Nx/Np and My/Myp, Mz/Mzp of Member Stress"},
    {17, "  Static Load History Graph of Plastic Function and Member Stress"},
    {18, "  Stress and Strain of Member's Section"},
    {32, "  Stress and Strain of Member's Fibers"},
    {33, "  Stress and Strain of Member's Section"},
    {34, "  Relationships of Shear forces and Displacements"},
    {38, "  Relationships of Forces and Displacements of Member's Springs"},
    {39, "  Time History Graph of Energy"},
    {42, "  Relationships of Nx and My, Mz of Member Stress"},
    {43, "  Time History of Member Stresses ( Nx, My and Mz) "},
};

// The arguments go straight to `snprintf`, so their number, order and types must match the
// pattern; a `std::string` has to be passed as `c_str()`.
template <typename... Args>
std::string format(const char* pattern, Args... args)
{
    // Holds 511 bytes and the terminator; a longer text is cut there. The limit counts bytes, so
    // the Japanese patterns use it up faster than their character count suggests.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// Codes 12 and 15: the member's stresses by position. The right end of
// code 12 names its moment ratio "Mz/Mp", as the program always has.
std::string member_history(int code, const StatusArgs& a)
{
    const char* word = PositionWord(a.second);
    // Leaves before `word` can reach a `%s`, which must not be given a null pointer.
    if (!word) return " ";
    // Written as "not equal" so that NaN, which differs from every number, takes this form too. A
    // ratio of 0.999 prints "Nx", exactly 1.0 prints "Nx/Np".
    if (a.ratio != 1.0f)
        return format(" Stress for Load Steps (Member No. %d  : %s)  Red: Plastic function  Blue: Nx  Yellow: My  "
                      "Black: Mz",
                      a.first, word);
    // Code 12 at position 2 gives "Mz/Mp"; code 12 at position 4 (the right joint) and code 15 at
    // position 2 both give "Mz/Mzp".
    const char* last = code == 12 && a.second == 2 ? "Mz/Mp" : "Mz/Mzp";
    return format(" Stress for Load Steps (Member No. %d  : %s)  Red: Plastic function  Blue: Nx/Np  Yellow: My/Myp  "
                  "Black: %s",
                  a.first, word, last);
}

// Codes 13 and 16: the member's interaction by position.
std::string member_interaction(const StatusArgs& a)
{
    const char* word = PositionWord(a.second);
    if (!word) return " ";
    if (a.ratio != 1.0f)
        return format(" Relationships of Nx and M (Member No. %d  : %s)  Red: Nx and My  Black: Nx and Mz Yellow: My "
                      "and Mz",
                      a.first, word);
    return format(" Relationships of Nx/Np and M/Mp (Member No. %d  : %s)  Red: Nx/Np and My/Myp  Black: Nx/Np and "
                  "Mz/Mzp Yellow: My/Myp and Mz/Mzp",
                  a.first, word);
}

// The texts chosen by a direction 1 (X), 2 (Y), 3 (UD) of codes 3 and 8.
std::string by_direction(const char* x, const char* y, const char* ud, int direction, int node)
{
    // Directions count from 1, so 0 and 4 both end as nullptr and give the blank. Each of the
    // three patterns must hold exactly one `%d`, for the node.
    const char* chosen = direction == 1 ? x : direction == 2 ? y : direction == 3 ? ud : nullptr;
    return chosen ? format(chosen, node) : std::string(" ");
}

}  // namespace

const char* PositionWord(int position)
{
    static const std::array<const char*, 5> words = {"Left", "Center", "Right", "Left Joint", "Right Joint"};
    // The lower bound is tested before the cast, since a negative position would turn into a huge
    // index.
    return position >= 0 && position < int(words.size()) ? words[std::size_t(position)] : nullptr;
}

std::string GetWindowCaption(int code)
{
    for (const Caption& c : CAPTIONS)
        if (c.code == code) return c.text;
    return " ";
}

// `%.6g` drops trailing zeros and changes to an exponent from a million up: 250.0 gives "250",
// 1234567.0 gives "1.23457e+06".
std::string BucklingLoadFactorText(double factor) { return format("%.6g", factor); }

std::string SetStatusText(int code, const StatusArgs& a)
{
    switch (code) {
    case 0:
        return " Please push the right button and select properties, finally select options.";
    case 1:
        // Copies the caller's view into an owned string and returns it as it is, even when empty.
        return std::string(a.text);
    case 2:
        // The temporary string behind `c_str()` lives until the whole expression ends, so the
        // pointer is valid while `format` reads it.
        return format(" Linear Buckling Mode Number: %d  Load factor: %s  ", a.first,
                      BucklingLoadFactorText(a.value).c_str());
    case 3:
        // The selector is `second` and the node `first`: 12 and 3 print "Point No. 12  : UD
        // direction".
        return by_direction(" Relationship of Load and Displacement (Point No. %d  : X direction)",
                            " Relationship of Load and Displacement (Point No. %d  : Y direction)",
                            " Relationship of Load and Displacement (Point No. %d  : UD direction)", a.second, a.first);
    case 8:
        return by_direction(" Displacements for Load Steps (Point No. %d  : X direction)",
                            " Displacements for Load Steps (Point No. %d  : Y direction)",
                            " Displacements for Load Steps (Point No. %d  : UD direction)", a.second, a.first);
    case 12:
    case 15:
        return member_history(code, a);
    case 13:
    case 16:
        return member_interaction(a);
    case 14:
        // `third` is the member count and `first` to `second` the range; they are printed as given
        // and not compared. The values 5, 8 and 4 print "4 Members (5 - 8)".
        return format(" Stress Graph of %d Members (%d - %d)  Red: Plastic function  White: Nx/Np  Blue: My/Mp  "
                      "Yellow: Mz/Mp",
                      a.third, a.first, a.second);
    case 17:
        return format(" Stress Graph of %d Members (%d - %d)  Red: Plastic function  White: Nx/Np  Blue: My/Myp  "
                      "Yellow: Mz/Mzp",
                      a.third, a.first, a.second);
    case 18:
    case 33: {
        // These selectors run i end, j end, centre, unlike `PositionWord`, where 1 is the centre
        // and 2 the right.
        static const char* const ends[] = {" Number of Member : %d   i end of member  ",
                                           " Number of Member : %d   j end of member  ",
                                           " Number of Member : %d   center of member  "};
        return a.second >= 0 && a.second <= 2 ? format(ends[a.second], a.first) : std::string(" ");
    }
    case 32: {
        static const char* const ends[] = {" Number of Member : %d   Fiber No. : %d   i end of member  ",
                                           " Number of Member : %d   Fiber No. : %d   j end of member  ",
                                           " Number of Member : %d   Fiber No. : %d   center of member "};
        // The fibre number is `third` but is printed before the position, so the arguments follow
        // the pattern and not the order of the fields.
        return a.second >= 0 && a.second <= 2 ? format(ends[a.second], a.first, a.third) : std::string(" ");
    }
    case 34:
        // Here the direction is `third` and counts from 0 (0 is X, 1 is Y), while codes 3 and 8
        // count from 1.
        if (a.third == 0) return format(" X direction : Floor : %d   Street : %d  ", a.first, a.second);
        if (a.third == 1) return format(" Y direction : Floor : %d   Street : %d  ", a.first, a.second);
        return " ";
    case 38:
        // `second`, the position, is printed last and as a bare number, so no range is tested.
        return format(" Number of Member : %d   Spring No. : %d   Position No. :  %d", a.first, a.third, a.second);
    case 39:
        return " 1:ひずみエネルギー 2:静的外力の為す仕事その１ 3:静的外力の為す仕事その２";
    case 40:
        return format(" 断面応力　部材：%d  要素位置：%d", a.first, a.second);
    case 41:
        return format(" 応力ー歪　部材：%d  要素位置：%d　ファイバー番号：%d", a.first, a.second, a.third);
    case 42:
        // Codes 42 and 43 word their status for springs and fibres while their captions speak of
        // member stresses, so a caption code does not imply the status text of the same number.
        return format(" バネ応力　部材：%d  要素位置：%d", a.first, a.second);
    case 43:
        return format(" 軸力・せん断力（曲げモーメント）ー変位（回転角）　部材：%d  要素位置：%d　ファイバー番号：%d",
                      a.first, a.second, a.third);
    default:
        return " ";
    }
}

}  // namespace statview
