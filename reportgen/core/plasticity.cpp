#include "reportgen/core/plasticity.h"

#include <cmath>

namespace rg {

namespace {

// Steps 2 to 4 of the fold, shared by both member families.
void fold_ratio(double B, double time, SOSEI_POSITION_RECORD& record, SOSEI_COUNTER& counter)
{
    // Strict: a later equal maximum keeps the first time.
    if (B > record[0]) {
        record[0] = B;
        record[1] = time;
    }
    const double E = record[3];
    if (B >= E) {
        if (B > 1.0) {
            record[2] += E > 1.0 ? B - E : B - 1.0;
            counter[1] = counter[1] >= 1 ? counter[1] + 1 : 1;
        }
    } else if (E > 1.0) {
        if (counter[1] >= 1) {
            counter[0] += 1;
            counter[1] = -1;
        } else {
            counter[1] -= 1;
        }
    }
    record[3] = B;
}

}  // namespace

double sosei_ratio(int function_index, double x, double y, double z)
{
    switch (function_index) {
    case 1: return std::sqrt(x * x + y * y + z * z);
    case 2: return std::abs(x) + std::sqrt(y * y + z * z);
    case 3: return std::abs(x);
    case 4: return std::abs(y);
    case 5: return std::abs(z);
    case 6: return std::sqrt(y * y + z * z);
    default: return x * x + std::sqrt(y * y + z * z);
    }
}

double ACCUMULATE_SOSEI_STEP(const int& function_index, const double& time, const std::array<float, 3>& raw,
                             const std::array<double, 3>& reciprocals, SOSEI_POSITION_RECORD& record,
                             SOSEI_COUNTER& counter)
{
    const double x = double(raw[0]) * reciprocals[0];
    const double y = double(raw[1]) * reciprocals[1];
    const double z = double(raw[2]) * reciprocals[2];
    const double B = sosei_ratio(function_index, x, y, z);
    for (int i = 0; i < 3; ++i) record[std::size_t(4 + i)] = raw[std::size_t(i)];
    fold_ratio(B, time, record, counter);
    return B;
}

double ACCUMULATE_SOSEI_STEP_S(const int& component, const double& time, const std::array<float, 3>& raw,
                               const std::array<double, 3>& reciprocals, SOSEI_POSITION_RECORD& record,
                               SOSEI_COUNTER& counter)
{
    const std::size_t c = component == 3 ? 2 : 1;
    const double B = std::abs(double(raw[c]) * reciprocals[c]);
    record[4] = raw[c];
    fold_ratio(B, time, record, counter);
    return B;
}

}  // namespace rg
