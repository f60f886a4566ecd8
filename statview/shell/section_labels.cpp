/*
 * Builds the list of section positions for a member by following it to its element and on to that
 * element's model type, with the member and element numbers checked before they index a table. The
 * labels and the count are separate results: for some types the list holds more labels than count
 * shows, so callers must go by count.
 */
#include "statview/shell/section_labels.h"

#include <cstdio>

namespace statview {

namespace {

// "<text><n in two columns>端"; a number of three digits takes three.
std::string numbered(const char* text, int n)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%2d", n);
    return std::string(text) + digits + "端";
}

}  // namespace

void SECTION_POSITION_LABELS_STATIC(std::vector<std::string>& labels, const int& member, int& count,
                                    const dyn::disp::StaticDisplayModel& md,
                                    const std::array<std::array<std::int32_t, 100>, 20>& ARB_PART_KIND,
                                    const int& bane_out)
{
    // The previous labels stay in place too, as this returns before the clear.
    if (member == 0) return;
    labels.clear();
    count = 0;
    if (member < 0 || static_cast<std::size_t>(member) > md.member_element.size()) return;
    const std::int32_t e = md.member_element(static_cast<std::size_t>(member));
    if (e < 1 || static_cast<std::size_t>(e) > md.element_model_type.size()) return;
    const std::int32_t t = md.element_model_type(static_cast<std::size_t>(e));
    if (t >= 11 && t <= 13) {
        labels = {"ファイバー i 端", "ファイバー j 端", "ファイバー 中央"};
        count = t == 12 ? 3 : 2;
    } else if (t >= 31 && t <= 33) {
        labels = {"アナロジーバネ i 端", "アナロジーバネ j 端", "アナロジーバネ 中央"};
        count = bane_out == 1 ? (t == 32 ? 3 : 2) : 0;
    } else if (t >= 51 && t <= 70) {
        const auto& kinds = ARB_PART_KIND[static_cast<std::size_t>(t - 51)];
        const std::int32_t parts = md.section_refs(2, static_cast<std::size_t>(e));
        for (std::int32_t j = 1; j <= parts && j <= static_cast<std::int32_t>(kinds.size()); ++j) {
            const std::int32_t k = kinds[static_cast<std::size_t>(j - 1)];
            // Fibre and spring parts share one running number: part kinds 2, 5, 2 give fibre 1,
            // spring 2, fibre 3 with spring output, and fibre 1, fibre 2 without.
            if (k == 2) labels.push_back(numbered("ファイバー", static_cast<int>(labels.size()) + 1));
            if (bane_out == 1 && k > 3 && k != 7)
                labels.push_back(numbered("バネモデル", static_cast<int>(labels.size()) + 1));
        }
        count = static_cast<int>(labels.size());
    }
}

}  // namespace statview
