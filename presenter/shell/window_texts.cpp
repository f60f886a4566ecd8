// presenter/shell/window_texts.cpp, namespace dynview
#include "presenter/shell/window_texts.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/text/text.h"

namespace dynview {

namespace {

// The position in this table is the caption index, and StatusText switches on the same numbers, so
// an entry put in the middle would shift the later captions against their status texts. One entry
// too many does not compile, but one too few leaves a null pointer at the end, which
// GetWindowCaption would append.
const char* const CAPTIONS[WINDOW_CAPTION_COUNT] = {
    "  Option Window",
    "  Structure Window",
    "  Natural Vibration Mode Window",
    "  Maximum Displacement, Velocity and Acceleration Window",
    "  Maximum Stress and Plastic Function Window",
    "  Earthquake Wave of X Direction",
    "  Earthquake Wave of Y Direction",
    "  Earthquake Wave of UD Direction",
    "  Displacement Wave of Node",
    "  Frequency of Modes",
    "  Participation Factor ",
    "  Static Load",
    "  Time History of Plastic Functions and Member Stresses (Φ, Nx/Np, My/Myp and Mz/Mzp) in Memory",
    "  Relationships of Nx/Np and My/Myp, Mz/Mzp of Member Stress",
    "  History Graph of Shear Stress ",
    "  History Graph of Shear Stress",
    "  History Graph of Axial Stress ",
    "  History Graph of Axial Stress ",
    "  Time History Graph of Plastic Function and Member Stresses",
    "  Time History of Plastic Function and Member Stress(Φ, Nx/Np, My/Myp and Mz/Mzp)",
    "  Time History Graph of Plastic Function and Member Stress",
    "  Maximum Displacements of Nodes on Response",
    "  Maximum Stresses of Members on Response",
    "  Time History Graph of Plastic Function and Mmember Stress",
    "  Fourier Amplitude Spectrum of Earthquake Wave",
    "  Fourier Amplitude Spectrum of Node Displacement",
    "  Fourier Amplitude Spectrum of Plastic Function",
    "  Fourier Amplitude Spectrum of Axial Force Nx/Np",
    "  Fourier Amplitude Spectrum of Y_Bending Moment My/Myp",
    "  Fourier Amplitude Spectrum of Z_Bending Moment Mz/Mzp",
    "  Time History of Mode",
    "  Mode Deconposition of Deformations",
    "  Stress and Strain of Member's Fibers",
    "  Stress and Strain of Member's Section",
    "  Relationships of Shear forces and Displacements",
    "  History Graph of Sress and Velocity",
    "  Time History Graph of Maxwell Device Velocities",
    "  Time History Graph of Maxwell Device Displacements",
    "  Relationships of Forces and Displacements of Member's Springs",
    "  Time History Graph of Energy",
    "  Stress and Strain of Member's Section",
    "  Stress and Strain of Member's Fibers",
    "  Relationships of Nx and My, Mz of Member Stress",
    "  Time History of Member Stresses ( Nx, My and Mz) ",
};

// Nothing ties the arguments to the format at compile time, as formats come from tables picked at
// run time: a form whose conversions differ in type or order from what its case in StatusText
// passes is undefined behaviour. Arguments beyond the conversions are ignored.
std::string format(const char* f, ...)
{
    // Text beyond 511 bytes is cut, since vsnprintf keeps the last byte for the terminator.
    char buf[512];
    va_list args;
    va_start(args, f);
    std::vsnprintf(buf, sizeof buf, f, args);
    va_end(args);
    return buf;
}

// The format of a selector value among `n` forms; nullptr when the value is
// not one of them.
const char* choose(const char* const* forms, int n, int selector)
{
    // `n` must be the real length of `forms`, because the pointer carries none and a larger n
    // would read past the table. With n = 3, selectors 0 to 2 give a form, while -1 and 3 give
    // nullptr.
    return selector >= 0 && selector < n ? forms[selector] : nullptr;
}

// The five member positions of the member-history texts: Left, Center,
// Right, Left Joint, Right Joint.
const char* const STRESS_RATIO[5] = {
    " Stress wave (Member No. %d  : Left)  Red: Plastic function  Blue: Nx/Np  Yellow: My/Myp  Black: Mz/Mzp",
    " Stress wave (Member No. %d  : Center)  Red: Plastic function  Blue: Nx/Np  Yellow: My/Myp  Black: Mz/Mzp",
    " Stress wave (Member No. %d  : Right)  Red: Plastic function  Blue: Nx/Np  Yellow: My/Myp  Black: Mz/Mzp",
    " Stress wave (Member No. %d  : Left Joint)  Red: Plastic function  Blue: Nx/Np  Yellow: My/Myp  Black: Mz/Mzp",
    " Stress wave (Member No. %d  : Right Joint)  Red: Plastic function  Blue: Nx/Np  Yellow: My/Myp  Black: Mz/Mzp",
};
// Status text 12 picks this table or STRESS_RATIO by v.value and then applies v.a to either, so
// the two must keep the same position order.
const char* const STRESS_PLAIN[5] = {
    " Stress wave (Member No. %d  : Left)  Blue: Nx  Yellow: My  Black: Mz",
    " Stress wave (Member No. %d  : Center)  Blue: Nx  Yellow: My  Black: Mz",
    " Stress wave (Member No. %d  : Right)  Blue: Nx  Yellow: My  Black: Mz",
    " Stress wave (Member No. %d  : Left Joint)  Blue: Nx  Yellow: My  Black: Mz",
    " Stress wave (Member No. %d  : Right Joint)  Blue: Nx  Yellow: My  Black: Mz",
};
// One %d per entry, the member number: by_position passes nothing else, so a second conversion
// would read an argument that is not there.
const char* const RELATION_RATIO[5] = {
    " Relationships of Nx/Np and M/Mp (Member No. %d  : Left)  Red: My/Myp and Nx/Np Blue: Mz/Mzp and Nx/Np Yellow: My/Myp and Mz/Mzp",
    " Relationships of Nx/Np and M/Mp (Member No. %d  : Center)  Red: My/Myp and Nx/Np Blue: Mz/Mzp and Nx/Np Yellow: My/Myp and Mz/Mzp",
    " Relationships of Nx/Np and M/Mp (Member No. %d  : Right)  Red: My/Myp and Nx/Np Blue: Mz/Mzp and Nx/Np Yellow: My/Myp and Mz/Mzp",
    " Relationships of Nx/Np and M/Mp (Member No. %d  : Left Joint)  Red: My/Myp and Nx/Np Blue: Mz/Mzp and Nx/Np Yellow: My/Myp and Mz/Mzp",
    " Relationships of Nx/Np and M/Mp (Member No. %d  : Right Joint)  Red: My/Myp and Nx/Np Blue: Mz/Mzp and Nx/Np Yellow: My/Myp and Mz/Mzp",
};
const char* const RELATION_PLAIN[5] = {
    " Relationships of Nx and M (Member No. %d  : Left)  Red: My and Nx Blue: Mz and Nx Yellow: My and Mz",
    " Relationships of Nx and M (Member No. %d  : Center)  Red: My and Nx Blue: Mz and Nx Yellow: My and Mz",
    " Relationships of Nx and M (Member No. %d  : Right)  Red: My and Nx Blue: Mz and Nx Yellow: My and Mz",
    " Relationships of Nx and M (Member No. %d  : Left Joint)  Red: My and Nx Blue: Mz and Nx Yellow: My and Mz",
    " Relationships of Nx and M (Member No. %d  : Right Joint)  Red: My and Nx Blue: Mz and Nx Yellow: My and Mz",
};
const char* const SHEAR_Y[5] = {
    " Relationship  of Qy/Qp and dv (Member No. %d  : Left)  ",
    " Relationship  of Qy/Qp and dv (Member No. %d  : Center) ",
    " Relationship  of Qy/Qp and dv (Member No. %d  : Right) ",
    " Relationship  of Qy/Qp and dv (Member No. %d  : Left Joint)",
    " Relationship  of Qy/Qp and dv (Member No. %d  : Right Joint) ",
};
const char* const SHEAR_Z[5] = {
    " Relationship  of Qz/Qp and dw (Member No. %d  : Left)  ",
    " Relationship  of Qz/Qp and dw (Member No. %d  : Center) ",
    " Relationship  of Qz/Qp and dw (Member No. %d  : Right) ",
    " Relationship  of Qz/Qp and dw (Member No. %d  : Left Joint)",
    " Relationship  of Qz/Qp and dw (Member No. %d  : Right Joint) ",
};
const char* const MAXWELL[5] = {
    " Relationship of Nx/Np and Maxwell.du (Member No. %d  : Left)  ",
    " Relationship of Nx/Np and Maxwell.du (Member No. %d  : Center) ",
    " Relationship of Nx/Np and Maxwell.du (Member No. %d  : Right) ",
    " Relationship of Nx/Np and Maxwell.du (Member No. %d  : Left Joint) ",
    " Relationship of Nx/Np and Maxwell.du (Member No. %d  : Right Joint)  ",
};
const char* const DAMPER[5] = {
    " Relationship of Nx/Np and Damper.du (Member No. %d  : Left)  ",
    " Relationship of Nx/Np and Damper.du (Member No. %d  : Center) ",
    " Relationship of Nx/Np and Damper.du (Member No. %d  : Right) ",
    " Relationship of Nx/Np and Damper.du (Member No. %d  : Left Joint) ",
    " Relationship of Nx/Np and Damper.du (Member No. %d  : Right Joint)  ",
};
const char* const VELOCITY_RELATION[5] = {
    " Relationship of Nx/Np and vel. (Member No. %d  : Left)  ",
    " Relationship of Nx/Np and vel. (Member No. %d  : Center) ",
    " Relationship of Nx/Np and vel. (Member No. %d  : Right) ",
    " Relationship of Nx/Np and vel. (Member No. %d  : Left Joint) ",
    " Relationship of Nx/Np and vel. (Member No. %d  : Right Joint)  ",
};
// The middle form has two conversions and the others one, yet StatusText passes the same two
// values to whichever is chosen, and forms 0 and 2 ignore v.a. With member = 3, a = 7 and b = 1
// the text shows mode 3 and output 7.
const char* const MODE_TEXTS[3] = {
    " 一般固有値問題：Mode Number: %d  ",
    " 解析途中固有値問題：Mode Number: %d  Output Number: %d",
    " 複素固有値問題：Mode Number: %d  ",
};
const char* const MAXIMA_OF_EVERY_STEP = " of every analysis step (max_d)";
// The order is that of q in MaximumResponseValue and of the rows of NODE_WAVES. Displacement is
// printed with three decimals, the others with two.
const char* const MAXIMA[4] = {
    " Maximum Displacements on Response (Maximum Displacement: %12.3f )",
    " Maximum Velocity on Response (Maximum Velocity: %12.2f )",
    " Maximum Relative Acceleration on Response (Maximum Relative Acceleration: %12.2f )",
    " Maximum Absolute Acceleration on Response (Maximum Absolute Acceleration: %12.2f )",
};
// Entry 0 is the same here and in STRESS_MAX_MINUS, so the plastic function reads alike for either
// sign; entries 1 to 3 name the sign in words.
const char* const STRESS_MAX_PLUS[4] = {
    " Plastic Function (Maximum Value : %8.4f )",
    " Tension Axial Stress (Maximum Value : %12.2f )",
    " Plus Sign Bending Morment with Y axis (Maximum Value : %12.2f )",
    " Plus Sign Bending Morment with Z axis (Maximum Value : %12.2f )",
};
const char* const STRESS_MAX_MINUS[4] = {
    " Plastic Function (Maximum Value : %8.4f )",
    " Compression Axial Stress (Maximum Value : %12.2f )",
    " Minus Sign Bending Morment with Y axis (Maximum Value : %12.2f )",
    " Minus Sign Bending Morment with Z axis (Maximum Value : %12.2f )",
};
// Node waves by response (b) then direction (a = 1 to 3).
const char* const NODE_WAVES[4][3] = {
    {" Displacement wave (Point No. %d  : X direction)", " Displacement wave (Point No. %d  : Y direction)",
     " Displacement wave (Point No. %d  : UD direction)"},
    {" Velocity wave (Point No. %d  : X direction)", " Velocity wave (Point No. %d  : Y direction)",
     " Velocity wave (Point No. %d  : UD direction)"},
    {" Relative Acceleration wave (Point No. %d  : X direction)",
     " Relative Acceleration wave (Point No. %d  : Y direction)",
     " Relative Acceleration wave (Point No. %d  : UD direction)"},
    {" Absolute Acceleration wave (Point No. %d  : X direction)",
     " Absolute Acceleration wave (Point No. %d  : Y direction)",
     " Absolute Acceleration wave (Point No. %d  : UD direction)"},
};
// The order is i end, j end, center. The five-position tables put Center second, so a selector of
// 1 means the j end here and the center there.
const char* const FIBRE_TEXTS[3] = {
    " Number of Member : %d   Fiber No. : %d   i end of member  ",
    " Number of Member : %d   Fiber No. : %d   j end of member  ",
    " Number of Member : %d   Fiber No. : %d   center of member ",
};
const char* const SECTION_TEXTS[3] = {
    " Number of Member : %d   i end of member  ",
    " Number of Member : %d   j end of member  ",
    " Number of Member : %d   center of member  ",
};
const char* const FLOOR_TEXTS[2] = {
    " X direction : Floor : %d   Street : %d  ",
    " Y direction : Floor : %d   Street : %d  ",
};

// A text with the member number from one of five position forms.
std::string by_position(const char* const* forms, const StatusValues& v)
{
    // `forms` must have five entries. With a = 3 and member = 12, STRESS_PLAIN gives the Left
    // Joint text of member 12; a = 5 gives one blank.
    const char* f = choose(forms, 5, v.a);
    return f ? format(f, v.member) : " ";
}

}  // namespace

std::string GetWindowCaption(int index)
{
    // This blank comes before the two that open each table entry, so index 0 gives three blanks
    // and then "Option Window". It is also the whole answer for an index outside the table.
    std::string text = " ";
    if (index >= 0 && index < WINDOW_CAPTION_COUNT) text += CAPTIONS[index];
    return text;
}

std::string CutTitleAtBlanks(std::string_view text)
{
    // The blank put in front is scanned with the rest, so it counts in the run and in the 200
    // bytes: a text that opens with six blanks comes back as six blanks in total.
    std::string r = " ";
    r += text;
    int blanks = 0;
    for (std::size_t i = 0; i < r.size() && i < 200; ++i) {
        // A non-blank byte resets the run, so single blanks between words never add up to a cut.
        // For "AB" and ten blanks, A and B are at 1 and 2, the seventh blank of the run is at 9,
        // and substr(0, 9) keeps " AB" and six blanks.
        blanks = r[i] == ' ' ? blanks + 1 : 0;
        if (blanks > 6) return r.substr(0, i);
    }
    // A cut never splits a double-byte character.
    return r.substr(0, text::cut_length(r, 200));
}

// The fields change meaning with the index: `member` is a member number in 12, a mode number in 2,
// a response kind in 3, a sign choice in 4 and a floor in 34. A value in the wrong field goes
// unnoticed as long as the table accepts it.
std::string StatusText(int index, const StatusValues& v)
{
    const char* f = nullptr;
    switch (index) {
    case 0: return "  Please push the right button and select properties, finally select options.";
    // Two blanks open this text, one from here and one from CutTitleAtBlanks, so an empty title
    // gives two blanks and not the single one of an unknown index.
    case 1: return " " + CutTitleAtBlanks(v.text);
    case 2:
        if (!(f = choose(MODE_TEXTS, 3, v.b))) return " ";
        return format(f, v.member, v.a);
    case 3:
        // The maxima file's values are those of every analysis step, which
        // the node information's maxima of the stored steps may fall short
        // of: the status says which they are.
        if (!(f = choose(MAXIMA, 4, v.member))) return " ";
        return format(f, double(v.value)) + MAXIMA_OF_EVERY_STEP;
    case 4:
        // v.member is the sign (0 plus, 1 minus) and v.a the quantity; another v.member leaves f
        // null and gives a blank. With member = 1, a = 1 and value = -350.5 the compression form
        // is chosen and -350.50 is padded to 12 characters.
        if (v.member == 0) f = choose(STRESS_MAX_PLUS, 4, v.a);
        else if (v.member == 1) f = choose(STRESS_MAX_MINUS, 4, v.a);
        return f ? format(f, double(v.value)) : " ";
    case 5:
        // The title goes in as an argument and not as part of the format, so a percent sign in it
        // is printed as it stands. The temporary string lives until the format call is done, which
        // keeps its c_str() valid; v.text cannot be passed itself, as a string_view need not end
        // in a null byte.
        return format(" 水平入射角度（ｘ方向）: %6.2f度  [ %s ])", double(v.incidence_angle),
                      CutTitleAtBlanks(v.text).c_str());
    case 6:
        return format(" 水平入射角度（ｙ方向）: %6.2f度  [ %s ])", double(v.incidence_angle),
                      CutTitleAtBlanks(v.text).c_str());
    case 7: return format(" 上下動地震波:  [ %s ])", CutTitleAtBlanks(v.text).c_str());
    case 8:
        // NODE_WAVES is indexed directly and not through choose, so both selectors are checked
        // here. Directions count from 1: b = 1, a = 3 reads NODE_WAVES[1][2], the velocity wave in
        // the UD direction.
        if (v.b < 0 || v.b > 3 || v.a < 1 || v.a > 3) return " ";
        return format(NODE_WAVES[v.b][v.a - 1], v.member);
    case 9: return "  Yellow: Natural Period  White: Damping Factor   Red: Natural Frequency  ";
    case 10: return "  Red: X direction   Yellow: Y direction   White: UD direction  ";
    case 11: return "  Red: D1 Load   Yellow: D2 Load   Green: D3 Load";
    // v.value works as a flag and is compared exactly: 1 picks the ratio forms, anything else, the
    // default 0 included, the plain ones.
    case 12: return by_position(v.value == 1.0f ? STRESS_RATIO : STRESS_PLAIN, v);
    case 13: return by_position(v.value == 1.0f ? RELATION_RATIO : RELATION_PLAIN, v);
    case 14: return by_position(SHEAR_Y, v);
    case 15: return by_position(SHEAR_Z, v);
    case 16: return by_position(MAXWELL, v);
    case 17: return by_position(DAMPER, v);
    case 18:
        // The arguments follow the text, count first and then the range: b = 5, member = 10, a =
        // 14 gives "5 Members (10 - 14)".
        return format(v.value == 1.0f
                          ? " Stress Graph of %d Members (%d - %d)  Red: Plastic function  White: Nx/Np  Blue: My/Myp  Yellow: Mz/Mzp"
                          : " Stress Graph of %d Members (%d - %d)  Red: Plastic function  White: Nx  Blue: My  Yellow: Mz",
                      v.b, v.member, v.a);
    case 19: return format(" Relationships of  Nx/Np and Displacement du (Member No. %d ) ", v.member);
    case 20: return format(" Relationships of Shear Stress and Displacement for  Member No. %d", v.member);
    case 21: return " Maximum Displacements ";
    case 22: return " Maximum Stresses";
    case 30: return format(" Mode Number %d", v.member);
    case 31: return format(" Registered Number of Modes : %d", v.member);
    case 32:
        if (!(f = choose(FIBRE_TEXTS, 3, v.a))) return " ";
        return format(f, v.member, v.b);
    case 33:
        if (!(f = choose(SECTION_TEXTS, 3, v.a))) return " ";
        return format(f, v.member);
    case 34:
        if (!(f = choose(FLOOR_TEXTS, 2, v.b))) return " ";
        return format(f, v.member, v.a);
    case 35: return by_position(VELOCITY_RELATION, v);
    case 36:
        return format(" Member No. %d  : Red: Filter output Vel.(kine)  Blue: Maxwell device Vel.  Yellow: Damper Vel.  Black: Damper stress(kN) ",
                      v.member);
    case 37:
        return format(" Member No. %d  : Red: Damper Disp.(cm)  Blue: Spring Disp.  Yellow: Member Disp.  Black: Damper stress(kN) ",
                      v.member);
    // The spring number stands before the position in this text, so v.b goes in before v.a, the
    // reverse of 41 and 43.
    case 38: return format(" Number of Member : %d   Spring No. : %d   Position No. :  %d", v.member, v.b, v.a);
    case 39:
        return " 1:運動エネルギー 2:減衰力の為す仕事 3:ひずみエネルギー 4:地震力の為す仕事 5:静的外力の為す仕事 6:エネルギー収支";
    case 40: return format(" 断面応力　部材：%d  要素位置：%d", v.member, v.a);
    case 41: return format(" 応力ー歪　部材：%d  要素位置：%d　ファイバー番号：%d", v.member, v.a, v.b);
    case 42: return format(" バネ応力　部材：%d  要素位置：%d", v.member, v.a);
    case 43:
        return format(" 軸力・せん断力（曲げモーメント）ー変位（回転角）　部材：%d  要素位置：%d　ファイバー番号：%d",
                      v.member, v.a, v.b);
    // Indices 23 to 29 end here too, although they have captions.
    default: return " ";
    }
}

std::string StoppedRunText(int written, int planned, std::string_view step)
{
    // The copy gives %s a null-terminated name, and the limit of 40 bytes bounds the message: with
    // three numbers of up to 11 characters the longer text stays near 140 bytes, inside the 200 of
    // the buffer.
    const std::string name(step.substr(0, 40));
    char text[200];
    // Zero and negative counts both take this branch, as there is no last step to name. With
    // written = 120 and planned = 500 the other one gives "The analysis stopped at load step 120
    // of 500: the windows show the 120 steps written."
    if (written < 1)
        std::snprintf(text, sizeof text, "The analysis stopped before its first %s (of %d) was written.", name.c_str(),
                      planned);
    else
        std::snprintf(text, sizeof text, "The analysis stopped at %s %d of %d: the windows show the %d steps written.",
                      name.c_str(), written, planned, written);
    return text;
}

float MaximumResponseValue(std::span<const float> extremes, int q)
{
    // The check must come before the conversion to std::size_t, in which a negative q would become
    // a huge index.
    if (q < 0 || q > 3) return 0.0f;
    const std::size_t k = std::size_t(q);
    // The largest values sit at 0 to 3 and the smallest at 4 to 7, so q pairs with q + 4. An entry
    // the span does not reach counts as 0; with just four values the result is extremes[q].
    const float high = k < extremes.size() ? extremes[k] : 0.0f;
    const float low = k + 4 < extremes.size() ? extremes[k + 4] : 0.0f;
    // The strict comparison gives a tie to `high`: 3.0 and -4.5 give -4.5, while 3.0 and -3.0 give
    // 3.0.
    return std::fabs(low) > std::fabs(high) ? low : high;
}

}  // namespace dynview
