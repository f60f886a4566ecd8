// structure/model/member_code.cpp, namespace dyn
#include "structure/model/member_code.h"

#include <cstdlib>

namespace dyn {

namespace {

constexpr std::int64_t LEADING = 10000000;
// Magnitudes from PLAIN_LIMIT up to LEADING - 1 are composite with leading part 0, which is how
// kind 5 is written.
constexpr std::int64_t PLAIN_LIMIT = 100000;

// Must stay the inverse of leading_of_kind for kinds 1 to 12; a change in one table needs the same
// change in the other.
int kind_of_leading(std::int64_t q)
{
    switch (q) {
    case -5: return 8;
    case -4: return 7;
    case -3: return 6;
    case -2: return 4;
    case -1: return 1;
    case 0: return 5;
    case 1: return 2;
    case 2: return 3;
    case 3:
    case 4: return -1;
    case 5: return 9;
    case 6: return 10;
    case 7: return 11;
    case 8: return 12;
    default: return 8;
    }
}

int leading_of_kind(int kind)
{
    // Entry 0 only fills the place, so that a kind indexes the table directly.
    static constexpr int leading[13] = {-1, -1, 1, 2, -2, 0, -3, -4, -5, 5, 6, 7, 8};
    return kind >= 1 && kind <= 12 ? leading[kind] : -1;
}

}  // namespace

const char* member_kind_label(int kind)
{
    static const char* const labels[12] = {
        "", "柱", "x方向梁", "y方向梁", "ブレース", "免震", "せん断部材", "壁", "床置換要素",
        "TMD・MTMD要素", "制振要素", "連結制振要素",
    };
    // A kind outside the table gives an empty string, not a null pointer.
    return kind >= 1 && kind <= 11 ? labels[kind] : "";
}

MemberCodeParts decode_member_code(std::int32_t code)
{
    MemberCodeParts p;
    // 64-bit so that the magnitude of INT32_MIN stays exact.
    const std::int64_t c = code;
    const std::int64_t m = std::llabs(c);
    if (m < PLAIN_LIMIT) return p;
    p.composite = true;
    p.kind = kind_of_leading(c / LEADING);
    const std::int64_t r = m % LEADING;
    p.storey = static_cast<int>(r / 100000);
    p.x_line = static_cast<int>((r % 100000) / 1000);
    p.y_line = static_cast<int>((r % 1000) / 10);
    p.last_digit = static_cast<int>(r % 10);
    return p;
}

void DECODE_MEMBER_CODE(const std::int32_t& code, int& y_line, int& x_line, int& last_digit, int& storey,
                        int& kind)
{
    const MemberCodeParts p = decode_member_code(code);
    y_line = p.y_line;
    x_line = p.x_line;
    last_digit = p.last_digit;
    storey = p.storey;
    kind = p.kind;
}

void ENCODE_MEMBER_CODE(std::int32_t& code, const int& y_line, const int& x_line, const int& last_digit,
                        const int& storey, const int& kind)
{
    const std::int64_t lead = leading_of_kind(kind);
    int d = last_digit;
    if (d >= 10) {
        d %= 10;
        if (d == 1) d = 0;
    }
    const std::int64_t p = std::int64_t(y_line) * 10 + std::int64_t(x_line) * 1000 + std::int64_t(storey) * 100000;
    // The parts are added away from zero so that the digits of the magnitude read back in
    // decode_member_code: -10000000 - 302040 - 1 = -10302041. Leading part 0 takes the second
    // branch too, so kind 5 codes come out negative, for example -100000 for storey 1 with the
    // other parts 0.
    const std::int64_t c = lead > 0 ? lead * LEADING + p + d : lead * LEADING - p - d;
    code = static_cast<std::int32_t>(c);
}

void MEMBER_CODE_CLASS(const std::int32_t& code, int& code_class)
{
    code_class = 0;
    const std::int64_t c = code;
    if (std::llabs(c) < PLAIN_LIMIT) return;
    const std::int64_t q = c / LEADING;
    // Class 2 covers exactly the leading parts that kind_of_leading turns into kind 8; the two
    // must change together.
    if (q == -4) code_class = 1;
    else if (q == -5 || q < -5 || q > 8) code_class = 2;
}

int select_storey_members(std::span<const std::int32_t> codes, int member_count, int storey, unsigned kinds,
                          const StoreyLine& line, std::span<std::int32_t> out)
{
    // Bounded by the span, so a member count larger than the code list cannot read past its end.
    const int members = member_count < 0 ? 0 : member_count < int(codes.size()) ? member_count : int(codes.size());
    int found = 0;
    for (int m = 1; m <= members; ++m) {
        const MemberCodeParts p = decode_member_code(codes[std::size_t(m - 1)]);
        // Kinds outside 0..31 are dropped before the shift below, which is undefined for such a
        // distance.
        if (!p.composite || p.storey != storey || p.kind < 0 || p.kind > 31) continue;
        if ((kinds & (1u << unsigned(p.kind))) == 0) continue;
        if (line.on_line) {
            const bool on = (line.direction == 0 && p.y_line == line.line) ||
                            (line.direction == 1 && p.x_line == line.line);
            if (!on) continue;
        }
        // The sign carries the last-digit test: member 7 is stored as 7 when the digit is 1,
        // otherwise as -7. The count goes on when out is full, so a result above out.size() tells
        // the caller that members were left out.
        if (std::size_t(found) < out.size()) out[std::size_t(found)] = p.last_digit == 1 ? m : -m;
        ++found;
    }
    return found;
}

}  // namespace dyn
