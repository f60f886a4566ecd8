// platform/text/numbers.h
// A typed text read as a number the way the dialogs take it: the whole
// text, blanks around it allowed, must be one number of the kind. The
// dialogs' data exchange and the grids and panels that check typed cells
// read numbers through these, so that "abc" or "12x" is refused everywhere
// alike instead of being read as 0 or 12.
#pragma once

#include <optional>
#include <string>

namespace text {

// nullopt when the text is not one whole number (or beyond long long).
std::optional<long long> parse_integer(const std::string& t);
// nullopt when the text is not one number, or not finite, or beyond a double.
std::optional<double> parse_real(const std::string& t);

}  // namespace text
