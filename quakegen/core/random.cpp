#include "quakegen/core/random.h"

#include <cstdint>
#include <random>

namespace qg {

namespace {

std::mt19937& source()
{
    static std::mt19937 generator(1u);
    return generator;
}

}  // namespace

void SRAND(const int& seed)
{
    source().seed(static_cast<std::uint32_t>(seed));
}

float RAND(const int& /*unused*/)
{
    // 24 bits: every value is exact in single precision and below 1.
    return float(source()() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace qg
