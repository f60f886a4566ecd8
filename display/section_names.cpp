/*
 * Turns member section names into comma lists of numbers in place, setting a shape code from the
 * leading letter on the way.
 */
#include "display/section_names.h"

#include <algorithm>

#include "platform/text/text.h"

namespace dyn::disp {

namespace {

inline constexpr std::size_t NAME_BYTES = 26;
inline constexpr std::size_t TRAILING_COMMAS = 31;

const std::string FULL_WIDTH_X = "Ｘ";
const std::string TIMES_SIGN = "×";

}  // namespace

// 'H-200x100' becomes two blanks, 200,100 and 17 commas.
std::string section_name_as_list(const std::string& name)
{
    std::string work = text::fixed(name, NAME_BYTES);
    const std::size_t dash = text::find_byte(work, '-');
    std::fill(work.begin(), dash == std::string::npos ? work.end() : work.begin() + static_cast<long>(dash) + 1, ' ');

    std::string out;
    for (std::size_t i = 0; i < work.size();) {
        const std::size_t n = text::char_size(work, i);
        const std::string ch = work.substr(i, n);
        out += ch == "X" || ch == "x" || ch == FULL_WIDTH_X || ch == TIMES_SIGN ? std::string(",") : ch;
        i += n;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t' || out.back() == '\r' || out.back() == '\n'))
        out.pop_back();
    // 31 exceeds the 26 bytes kept, so even an empty list fills the name with commas.
    out.append(TRAILING_COMMAS, ',');
    return text::fixed(out, NAME_BYTES);
}

// Meant to run once per table: a rewritten name normally has no '-' left, so a second run would
// blank its dimensions.
void NORMALISE_SECTION_NAMES(const int& count, std::vector<MemberSection>& sections)
{
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), sections.size());
    for (std::size_t k = 0; k < n; ++k) {
        MemberSection& s = sections[k];
        // Tested before the rewrite, which blanks the leading letter.
        if (!s.name.empty() && (s.name[0] == 'W' || s.name[0] == 'w')) s.shape = 6;
        s.name = section_name_as_list(s.name);
    }
}

}  // namespace dyn::disp
