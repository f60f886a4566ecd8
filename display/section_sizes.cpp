/*
 * Reads up to four numbers from a section's name and stores them as its dimension words.
 * PARSE_SECTION_SIZES clears each record's dimensions, checks its shape code and hands the name to
 * numbers_of, whose four slots a switch then sorts into the words of that shape. A slot the text
 * does not fill stays 0, so the switch needs no test for absent numbers.
 */
#include "display/section_sizes.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace dyn::disp {

namespace {

inline constexpr float TENTH = 0.1f;

// The first `want` items of a comma- or blank-separated list: a value for
// each number, nothing for an empty item or a text that is not a number.
void numbers_of(const std::string& field, std::size_t want, float* values)
{
    std::size_t item = 0, i = 0;
    const std::size_t n = field.size();
    while (item < want && i < n) {
        while (i < n && field[i] == ' ') ++i;
        if (i >= n) break;
        if (field[i] == ',') {   // an empty item
            // The slot is passed over, not closed up: in "300,,9" the 300 goes to slot 0, slot 1
            // keeps its 0 and the 9 goes to slot 2.
            ++item;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && field[j] != ' ' && field[j] != ',') ++j;
        const std::string token = field.substr(i, j - i);
        char* end = nullptr;
        errno = 0;
        const double v = std::strtod(token.c_str(), &end);
        // The whole token must parse: "12x" leaves its slot at 0, and so do an overflow (errno)
        // and "inf" or "nan", which strtod accepts.
        if (*end == '\0' && errno == 0 && std::isfinite(v)) {
            values[item] = static_cast<float>(v);
        }
        ++item;
        i = j;
        while (i < n && field[i] == ' ') ++i;
        // Takes the one comma that ends this item, so "300 , 200" gives two items with no empty
        // one between them.
        if (i < n && field[i] == ',') ++i;
    }
}

}  // namespace

void PARSE_SECTION_SIZES(const int& count, std::vector<MemberSection>& sections)
{
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), sections.size());
    for (std::size_t k = 0; k < n; ++k) {
        MemberSection& s = sections[k];
        s.dims.fill(0.0f);
        const std::int32_t code = s.shape;
        s.shape = 0;
        if (code < 1 || code > 6) continue;
        s.shape = code;
        float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        numbers_of(s.name, 4, v);
        const bool mm = s.unit == 1;
        const auto word = [&](int w) -> float& { return s.dims[static_cast<std::size_t>(w - 9)]; };
        switch (code) {
        case 1:
            if (mm) {
                word(9) = v[0] * TENTH;
                word(10) = v[1] * TENTH;
            } else {
                word(9) = v[0];
                word(10) = 1.0f;
            }
            break;
        case 2:
            word(11) = v[0] * TENTH;
            word(12) = v[1] * TENTH;
            break;
        case 3:
            word(12) = v[0] * TENTH;
            word(11) = v[1] * TENTH;
            word(13) = v[2] * TENTH;
            word(14) = v[3] * TENTH;
            break;
        case 4:
            word(12) = mm ? v[0] * TENTH : v[0];
            word(13) = mm ? v[1] * TENTH : v[1];
            break;
        case 5:
            word(12) = mm ? v[0] * TENTH : v[0];
            break;
        case 6:
            // The T outline's words: web width, depth, the slab's reach
            // beyond the web on either side, slab thickness.
            word(12) = v[2] * TENTH;
            word(13) = v[0] * TENTH;
            // For 400,200,8,13 the reach on either side is 0.5 * (200 - 8) * 0.1 = 9.6.
            if (v[1] > v[2]) word(14) = word(15) = 0.5f * (v[1] - v[2]) * TENTH;
            word(16) = v[3] * TENTH;
            break;
        }
    }
}

}  // namespace dyn::disp
