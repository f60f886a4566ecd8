// numeric/factor_reuse.cpp
#include "numeric/factor_reuse.h"

#include <cstdlib>
#include <cstring>

namespace numeric {

bool factor_reuse_allowed()
{
    const char* v = std::getenv("VARDO_FACTOR_REUSE");
    return v == nullptr || std::strcmp(v, "off") != 0;
}

bool FactoredTerms::holds(std::span<const double> terms) const
{
    // The cheap tests come first: the environment is read only when a factor is held and the sizes
    // agree.
    if (!held_ || terms.size() != terms_.size() || !factor_reuse_allowed()) return false;
    return terms.empty() || std::memcmp(terms.data(), terms_.data(), terms.size_bytes()) == 0;
}

void FactoredTerms::keep(std::span<const double> terms, int negative)
{
    terms_.assign(terms.begin(), terms.end());
    held_ = true;
    negative_ = negative;
}

void FactoredTerms::forget()
{
    // terms_ keeps its old contents; held_ alone makes holds refuse them, though the defaulted
    // comparison still sees them.
    held_ = false;
    negative_ = 0;
}

}  // namespace numeric
