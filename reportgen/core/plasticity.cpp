/*
 * Reads the strain records of a dynamic run once, step by step, and folds them into running
 * plasticity figures per member and section position. CAL_SOSEI_MAX and CAL_SOSEI_MAX_S both hand
 * over to cal_sosei, which takes the member headers first, because their section counts tell how
 * many records a step holds. A record then goes through ACCUMULATE_SOSEI_STEP or its shear-type
 * form, which make one ratio of the raw values, and on to fold_ratio. The fold compares with the
 * previous ratio kept in the record, so records must arrive in time order and start from cleared
 * arrays.
 */
#include "reportgen/core/plasticity.h"

#include <algorithm>
#include <cmath>

#include "platform/recio/recio.h"
#include "reportgen/core/members.h"
#include "structure/output/member_records.h"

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
    // Ratios 0.5, 1.4, 1.7, 1.2, 1.5 add 0.4, 0.3 and 0.3, so the cumulative ratio ends at 1.0.
    // The fall to 1.2 adds nothing but becomes the base of the next rise.
    if (B >= E) {
        if (B > 1.0) {
            record[2] += E > 1.0 ? B - E : B - 1.0;
            counter[1] = counter[1] >= 1 ? counter[1] + 1 : 1;
        }
    } else if (E > 1.0) {
        // A descent counts once: after a rise to 1.7 the values 1.4 and 1.2 add one excursion and
        // leave the run state at -2. Falls that start at or below 1 leave both counters alone.
        if (counter[1] >= 1) {
            counter[0] += 1;
            counter[1] = -1;
        } else {
            counter[1] -= 1;
        }
    }
    record[3] = B;
}

// The file is kept on this unit for the pass.
constexpr int SOSEI_UNIT = 98;

// The pass shared by both member families: shear selects the family and
// the fold.
void cal_sosei(const dyn::ResultCase& c, int& status, int file_kind, int choice, int N,
               std::span<SOSEI_POSITION_RECORD> records, std::span<SOSEI_COUNTER> counters,
               std::span<int32_t> counts, std::span<std::array<double, 3>> reciprocals, float dt, int S,
               std::span<const int32_t> codes, bool shear)
{
    // Set before the checks, so both early returns below report 1.
    status = 1;
    const std::size_t members = std::size_t(std::max(N, 0));
    // Arrays shorter than the member count would be written past their end.
    if (records.size() < SOSEI_POSITIONS * members || counters.size() < SOSEI_POSITIONS * members ||
        counts.size() < members || reciprocals.size() < members || codes.size() < members)
        return;
    if (!dyn::open_result_file(c, file_kind, SOSEI_UNIT, true)) return;
    status = 0;
    std::fill_n(records.begin(), SOSEI_POSITIONS * members, SOSEI_POSITION_RECORD{});
    std::fill_n(counters.begin(), SOSEI_POSITIONS * members, SOSEI_COUNTER{});
    std::fill_n(counts.begin(), members, 0);
    std::fill_n(reciprocals.begin(), members, std::array<double, 3>{});
    // A file that ends before the announced steps is not a complete run:
    // what was read stands (the arrays were cleared first), status 2 says so.
    auto ended_early = [&status] {
        (void)recio::try_close(SOSEI_UNIT);
        status = 2;
    };
    for (std::size_t k = 0; k < members; ++k) {
        std::array<float, 4> h{};
        if (dyn::READ_DIBM_D_HEADER(SOSEI_UNIT, h) != 0) return ended_early();
        counts[k] = std::max(int32_t(std::trunc(h[0])), 0);
        reciprocals[k] = {double(h[1]), double(h[2]), double(h[3])};
    }
    for (int s = 1; s <= S; ++s) {
        // Step 1 lies at dt, not at 0. The product is formed in single precision, as in the time
        // column of the history tables.
        const double t = double(float(s) * dt);
        for (std::size_t k = 0; k < members; ++k) {
            // A member without sections has no records in a step, so nothing may be read for it.
            if (counts[k] == 0) continue;
            int x_grid, y_grid, end_digit, story, kind;
            SPLIT_PACKED_NUMBER_REPORT(codes[k], x_grid, y_grid, end_digit, story, kind);
            const bool folded = shear ? kind >= 5 : kind <= 4;
            for (int p = 0; p < counts[k]; ++p) {
                std::array<float, 3> raw{};
                // Read even when the member belongs to the other family: the file is sequential,
                // and a record left unread would be taken for the next member's.
                if (dyn::READ_DIBM_D_RECORD(SOSEI_UNIT, raw) != 0) return ended_early();
                if (!folded) continue;
                if (shear) {
                    const std::size_t at = SOSEI_POSITIONS * k;
                    // Direction 1 or 2 becomes component 2 or 3, the 1-based place of the y or z
                    // value in the record.
                    ACCUMULATE_SOSEI_STEP_S(choice + 1, t, raw, reciprocals[k], records[at], counters[at]);
                } else if (p < SOSEI_POSITIONS) {
                    const std::size_t at = SOSEI_POSITIONS * k + std::size_t(p);
                    ACCUMULATE_SOSEI_STEP(choice, t, raw, reciprocals[k], records[at], counters[at]);
                }
            }
        }
    }
    (void)recio::try_close(SOSEI_UNIT);
}

}  // namespace

void CAL_SOSEI_MAX(const dyn::ResultCase& c, int& status, const int& file_kind, const int& function_index,
                   const int& N, std::span<SOSEI_POSITION_RECORD> records, std::span<SOSEI_COUNTER> counters,
                   std::span<int32_t> counts, std::span<std::array<double, 3>> reciprocals, const float& dt,
                   const int& S, std::span<const int32_t> codes)
{
    cal_sosei(c, status, file_kind, function_index, N, records, counters, counts, reciprocals, dt, S, codes, false);
}

void CAL_SOSEI_MAX_S(const dyn::ResultCase& c, int& status, const int& file_kind, const int& direction,
                     const int& N, std::span<SOSEI_POSITION_RECORD> records, std::span<SOSEI_COUNTER> counters,
                     std::span<int32_t> counts, std::span<std::array<double, 3>> reciprocals, const float& dt,
                     const int& S, std::span<const int32_t> codes)
{
    cal_sosei(c, status, file_kind, direction, N, records, counters, counts, reciprocals, dt, S, codes, true);
}

double sosei_ratio(int function_index, double x, double y, double z)
{
    // For x = 0.5, y = 0.6, z = 0.8 the two curvatures combine to 1.0; index 1 gives about 1.118,
    // index 2 gives 1.5 and the default 0.25 + 1.0 = 1.25.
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
    // A reciprocal of 0 takes its component out of the ratio.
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
    // A component other than 3 is read as y.
    const std::size_t c = component == 3 ? 2 : 1;
    const double B = std::abs(double(raw[c]) * reciprocals[c]);
    record[4] = raw[c];
    fold_ratio(B, time, record, counter);
    return B;
}

}  // namespace rg
