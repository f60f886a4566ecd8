// modelwork/store/shape_labels.cpp, namespace mw
#include "modelwork/store/shape_labels.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace mw {

namespace {

// Turns each element's description into a fixed-width, comma-separated text and later reads that
// text into dimension words. The first step also sets the form and unit flag that steer the
// second, so it must run first. Both stop at the shorter of the element count and the label array.
constexpr std::size_t LABEL_TEXT = 26;

// The size part of a description as a list: CP932 bytes, walked by
// character so that a double-byte character is never split.
std::string size_list(std::string_view description)
{
    // "H-400x200x8x13" becomes two blanks, "400,200,8,13" and 12 commas, 26 bytes in all. Blanks
    // instead of a cut keep the numbers at their place in the description.
    const std::size_t hyphen = text::find_byte(description, '-');
    std::string out;
    for (std::size_t i = 0; i < description.size();) {
        const std::size_t n = text::char_size(description, i);
        const std::string_view ch = description.substr(i, n);
        if (hyphen == std::string_view::npos || i <= hyphen) out.append(n, ' ');
        else if (ch == "X" || ch == "x" || ch == "Ｘ" || ch == "×") out += ',';
        else out += ch;
        i += n;
    }
    out = std::string(text::rtrim(out));
    out += std::string(27, ',');
    return text::fixed(out, LABEL_TEXT);
}

}  // namespace

void build_element_shape_labels(ModelStore& s)
{
    const int n = std::min<int>(s.counts.n_element, static_cast<int>(s.element_label_array.size()));
    for (int e = 1; e <= n; ++e) {
        ElementRecord& r = s.element(e);
        ElementLabelRecord& l = s.element_label_array[std::size_t(e - 1)];
        const std::string_view description(r.description, std::strlen(r.description));
        // This changes the element itself, not just its label, and must come before the form is
        // copied.
        if (!description.empty() && (description[0] == 'W' || description[0] == 'w')) r.shape_form = 6;
        l.form = r.shape_form;
        l.unit_flag = r.unit_flag;
        // Zeroed first and filled to one byte short at most, so the text ends in a NUL, where the
        // parser stops.
        std::memset(l.text, 0, sizeof l.text);
        const std::string t = size_list(description);
        std::memcpy(l.text, t.data(), std::min(t.size(), sizeof l.text - 1));
    }
}

void PARSE_ELEMENT_SHAPE_LABELS(const int& n_element, std::vector<ElementLabelRecord>& labels)
{
    const int n = std::min<int>(n_element, static_cast<int>(labels.size()));
    for (int e = 0; e < n; ++e) {
        ElementLabelRecord& l = labels[std::size_t(e)];
        std::fill(std::begin(l.dimensions), std::end(l.dimensions), 0.0f);
        const int form = l.form;
        // Cleared up front so that a skipped form leaves 0; the form is put back after the switch.
        l.form = 0;
        if (form < 1 || form > 5) continue;
        const std::string work(l.text, std::find(l.text, l.text + sizeof l.text, '\0'));
        float v[4] = {};
        std::span<float> values(v);
        std::int32_t whole = 0;
        const bool mm = l.unit_flag == 1;
        const float unit = mm ? 0.1f : 1.0f;
        auto word = [&](int w) -> float& { return l.dimensions[std::size_t(w - 9)]; };
        // A text that is no list of numbers leaves the dimensions 0.
        if (form == 1 && !mm) {
            if (recio::try_read_string(work, "*", whole).ok()) {
                word(9) = static_cast<float>(whole);
                word(10) = 1.0f;
            }
        } else if (!recio::try_read_string(work, "*", values).ok()) {
            // A read can fail after filling some of the values, so all four are dropped together.
            std::fill(std::begin(v), std::end(v), 0.0f);
        }
        switch (form) {
        case 1:
            if (mm) {
                word(9) = v[0] * 0.1f;
                word(10) = v[1] * 0.1f;
            }
            break;
        case 2:
            word(11) = v[0] * unit;
            word(12) = v[1] * unit;
            break;
        case 3:
            // Scaled whatever the unit flag: 400,200,8,13 gives word 12 = 40, word 11 = 20, word
            // 13 = 0.8 and word 14 = 1.3.
            word(12) = v[0] * 0.1f;
            word(11) = v[1] * 0.1f;
            word(13) = v[2] * 0.1f;
            word(14) = v[3] * 0.1f;
            break;
        case 4:
            word(12) = v[0] * unit;
            word(13) = v[1] * unit;
            break;
        default:
            word(12) = v[0] * unit;
            break;
        }
        l.form = form;
    }
}

}  // namespace mw
