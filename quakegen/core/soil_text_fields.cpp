/*
 * Converts between float values and blank-delimited text columns on a recio unit.
 * write_value_group builds each record from fixed_field calls that keep a leading blank, and that
 * blank is what lets the free-form read in read_value_group split the values again.
 */
#include "quakegen/core/soil_text_fields.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/recio/recio.h"

namespace qg {

std::string used_file_name(const std::string& name, int length)
{
    std::string s = name.substr(0, std::size_t(std::clamp(length, 0, int(name.size()))));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string fixed_field(float value, int w, int d, bool blank_first)
{
    // For 12345.678 with w = 10, d = 6 and blank_first, six and five decimals overflow to
    // asterisks, four fill all ten columns, and three give " 12345.678", which is returned.
    for (int decimals = d; decimals >= 0; --decimals) {
        const std::string s = recio::format("(F" + std::to_string(w) + "." + std::to_string(decimals) + ")", value);
        if (s.find('*') == std::string::npos && (!blank_first || s[0] == ' ')) return s;
    }
    return recio::format("(E" + std::to_string(w) + "." + std::to_string(std::max(w - 7, 1)) + ")", value);
}

void write_value_group(int unit, const float* v, int count)
{
    if (count <= 0) {
        recio::write(unit, "(A)", "");
        return;
    }
    for (int first = 0; first < count; first += 5) {
        std::string line;
        for (int i = first; i < std::min(count, first + 5); ++i) line += fixed_field(v[i], 10, 6, true);
        recio::write(unit, "(A)", line);
    }
}

bool read_value_group(int unit, float* v, int count)
{
    if (count <= 0) {
        std::string line;
        return recio::try_read_line(unit, line).ok();
    }
    // Read into a local vector and checked there, so a failure partway cannot leave v half filled.
    std::vector<float> values(static_cast<std::size_t>(count));
    if (!recio::try_read(unit, "*", values).ok()) return false;
    if (!std::all_of(values.begin(), values.end(), [](float x) { return std::isfinite(x); })) return false;
    std::copy(values.begin(), values.end(), v);
    return true;
}

}  // namespace qg
