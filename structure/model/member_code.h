// structure/model/member_code.h, namespace dyn
// The composite member code that every member of a model carries: its
// decimal digits say what kind of member it is and where it stands, so that
// the builder, the presenters and the reports sort members into storeys and
// frames without looking at coordinates. One decoder for all of them.
//
// A code of magnitude at most 99999 is a plain member number: kind -1, every
// part 0. Otherwise, with m = |code|:
//   leading part  code / 10 000 000, truncated toward zero (carries the sign)
//   storey        (m mod 10 000 000) div 100 000
//   X line        (m mod 100 000) div 1 000
//   Y line        (m mod 1 000) div 10
//   last digit    m mod 10, chosen by the code that created the member
//
// Member kinds and their leading parts:
//   1 column -1, 2 X beam 1, 3 Y beam 2, 4 brace -2, 5 isolator 0,
//   6 shear member -3, 7 wall -4, 8 floor replacement -5, 9 TMD/MTMD 5,
//   10 damper 6, 11 connected damper 7, 12 leading part 8, -1 plain number.
// Leading parts 3 and 4 decode as kind -1 (their parts still decoded); any
// leading part outside -5..8 decodes as kind 8.
#pragma once

#include <cstdint>
#include <span>

namespace dyn {

// The labels of the member list by kind (index 1..11; kind 12 and plain
// numbers have none and show their number), CP932 bytes.
const char* member_kind_label(int kind);

// DECODE_MEMBER_CODE  Splits a code into its parts; a plain number gives 0
// for every part and kind -1.
void DECODE_MEMBER_CODE(const std::int32_t& code, int& y_line, int& x_line, int& last_digit, int& storey,
                        int& kind);

// ENCODE_MEMBER_CODE  The composite code of a kind and its parts: with
// leading part L of the kind (a kind outside 1..12 takes the column's -1) and
// P = storey 100 000 + X line 1 000 + Y line 10, code = L 10^7 + P + d for
// L > 0, else L 10^7 - P - d. A last digit of 10 or more is taken mod 10,
// and a remainder of 1 then becomes 0 (10, 11 -> 0; 12 -> 2); 0..9 stay.
// The parts are not range-checked: a part of 100 or more spills into the
// digits above it. A kind-5 code with storey 0 may come out plain.
void ENCODE_MEMBER_CODE(std::int32_t& code, const int& y_line, const int& x_line, const int& last_digit,
                        const int& storey, const int& kind);

// MEMBER_CODE_CLASS  1 a wall code (leading part -4); 2 a floor replacement
// code (leading part -5, or any leading part outside -5..8); 0 every other
// composite code and every plain number.
void MEMBER_CODE_CLASS(const std::int32_t& code, int& code_class);

// The same decoding as one value, for callers that want the parts by name.
struct MemberCodeParts {
    bool composite = false;   // false: a plain member number
    int kind = -1;
    int storey = 0, x_line = 0, y_line = 0, last_digit = 0;
};
MemberCodeParts decode_member_code(std::int32_t code);

// The members of one storey as the story computations take them, shared by
// the reports and the presenter's story shear so that both count the same
// members: member m = 1..member_count (at most codes.size()), in member
// order, is taken when its code is composite, its storey is `storey`, its
// kind k has bit (1 << k) set in `kinds` and, with `on_line`, it stands on
// `line`: its Y line for direction 0 (the line that runs along X), its X
// line for direction 1; another direction takes nothing on a line.
// out   the taken members from out[0]: +m when the code's last digit is 1
//       (the part of a divided column that carries its shear), else -m;
//       places past out's end are not written. Empty: count only.
// Returns the number taken, written or not.
struct StoreyLine {
    bool on_line = false;
    int direction = 0;
    int line = 0;
};
int select_storey_members(std::span<const std::int32_t> codes, int member_count, int storey, unsigned kinds,
                          const StoreyLine& line, std::span<std::int32_t> out);

}  // namespace dyn
