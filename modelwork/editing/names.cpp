// modelwork/editing/names.cpp, namespace mw
#include "modelwork/editing/names.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text/text.h"

namespace mw {

// Cuts typed names and titles to the fixed widths of the model's fields. The title function builds
// its whole new list before it touches the store.
void store_short_name(char (&field)[5], std::string_view text)
{
    const std::size_t n = text::cut_length(text, std::min<std::size_t>(text.size(), 4));
    // Zeroing all five bytes supplies the terminating NUL, as n is at most 4.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), n);
}

bool store_structure_title(ModelStore& s, const std::vector<std::string>& lines, int count)
{
    if (count < 0 || count > MAX_TITLE_LINES) return false;
    std::vector<std::string> title;
    for (int k = 0; k < count; ++k) {
        // Lines missing below count become blank titles.
        const std::string_view text = k < int(lines.size()) ? std::string_view(lines[std::size_t(k)]) : "";
        title.push_back(text::fixed(text, TITLE_WIDTH));
    }
    s.structure_title = std::move(title);
    s.counts.title_count = count;
    return true;
}

}  // namespace mw
