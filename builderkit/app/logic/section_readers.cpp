// builderkit/app/logic/section_readers.cpp, namespace sm::app
#include "builderkit/app/logic/section_readers.h"

#include <algorithm>
#include <cmath>

#include "platform/recio/recio.h"
#include "builderkit/core/fibre_file.h"
#include "builderkit/core/shear_case.h"
#include "structure/output/member_records.h"

namespace sm::app {

// Kinds are numbered from 1 and the arrays from 0, so kind k lands in slot k - 1. The flag is
// narrowed to 1 or 0: a session flag other than 1 counts as off.
dyn::ResultCase result_case_of(const casehub::Session& s)
{
    dyn::ResultCase r;
    for (int kind = 1; kind <= dyn::ResultCase::KINDS; ++kind) {
        r.flag_a[static_cast<std::size_t>(kind - 1)] = s.flag_a(kind) == 1 ? 1 : 0;
        r.paths[static_cast<std::size_t>(kind - 1)] = s.path(kind);
    }
    return r;
}

// On any status but 0 the caller gets N = 0 and ten zeros, since both are cleared before the
// header is read and N once more after a failure.
void READ_STBM_D_MEMBERS(const dyn::ResultCase& c, int& status, int& N, std::array<std::int32_t, 10>& members)
{
    members.fill(0);
    N = 0;
    // The header holds at most the solver's member places; their counts are
    // read beside the numbers and dropped.
    std::array<std::int32_t, dyn::STBM_MEMBERS> numbers{}, counts{};
    dyn::READ_STBM_D_HEADER(c, status, N, numbers, counts);
    if (status != 0) {
        N = 0;
        return;
    }
    // N stays the full count while the list stops at ten: with N = 14, ten numbers are copied and
    // N remains 14. A caller must bound its index by the array, not by N.
    std::copy_n(numbers.begin(), std::min<int>(N, 10), members.begin());
}

// Mode 0 must come first, as it opens the file that the later call goes on reading. Every mode but
// 0 takes the reading loop, so the loaders' mode 2 runs it with no room, just to end the reading.
void READ_SECTION_STRESS_SM(const dyn::ResultCase& c, const int& mode, int& status, int& N, int& S,
                            const int& member, int& section, int& fibre_count, std::span<float> values,
                            const int& capacity, int& fibre_section, std::span<float> displacements,
                            int& steps)
{
    steps = 0;
    if (mode == 0) {
        dyn::READ_STBM_D(c, 0, status, N, S, member, section, fibre_count, values, capacity, fibre_section,
                         displacements);
        return;
    }
    // The solver's reader takes one step a call and ends (closing the file)
    // at the end of the file or when the buffer is full; a call that ends
    // may have stored a step, or part of one, and is not counted.
    for (int read = 0;; ++steps) {
        dyn::READ_STBM_D(c, 1, read, N, S, member, section, fibre_count, values, capacity, fibre_section,
                         displacements);
        if (read != 0) break;
    }
    status = 0;
}

void READ_FIBRE_HISTORY_SM(const dyn::ResultCase& c, const int& mode, int& status, int& N, int& S,
                           const int& member, int& section, const int& fibre, int& fibre_count,
                           std::span<float> first, std::span<float> second, const int& capacity,
                           int& fibre_section, float& first_largest, float& second_largest, int& steps)
{
    steps = 0;
    if (mode == 0) {
        dyn::READ_STBM_D_SECTION(c, 0, status, N, S, member, section, fibre, fibre_count, first, second, capacity,
                                 fibre_section, first_largest, second_largest);
        return;
    }
    // Both maxima go into every call of the loop, so they are zeroed once ahead of it and not per
    // step.
    first_largest = second_largest = 0.0f;
    for (int read = 0;; ++steps) {
        dyn::READ_STBM_D_SECTION(c, 1, read, N, S, member, section, fibre, fibre_count, first, second, capacity,
                                 fibre_section, first_largest, second_largest);
        if (read != 0) break;
    }
    status = 0;
}

void READ_FIBRE_SECTION_SM(const casehub::Session& s, int& status, const int& wanted,
                           std::array<float, 20>& values, std::vector<std::array<float, 2>>& coordinates,
                           std::vector<float>& references)
{
    constexpr int unit = 7;
    if (s.flag_a(KIND_FIBERM) != 1) {
        status = 1;
        return;
    }
    // Status 2 doubles as "not found yet": it holds through a failed open and keeps the search
    // loop running until a match sets 0. The first section with the wanted number therefore wins.
    status = 2;
    if (s.open_kind(KIND_FIBERM, unit) != casehub::KindOpen::opened) return;
    try {
        const int sections = READ_FIBRE_COUNT(unit);
        FibreSectionRecords section;
        for (int k = 1; k <= sections && status != 0; ++k) {
            READ_FIBRE_SECTION_RECORDS(unit, section);
            if (section.number != wanted) continue;
            // Word 0 of the head is dropped, so head word k becomes section value k, stored at
            // values[k - 1].
            std::copy(section.head.begin() + 1, section.head.end(), values.begin());
            coordinates.clear();
            references.clear();
            for (const FibreRow& r : section.rows) {
                coordinates.push_back({r[2], r[3]});
                const int code = static_cast<int>(std::lround(r[0]));
                // For code 2 with word 6 = -2 and word 15 = 3 the reference is 3; for code 3 with
                // word 13 = -5 it is 5, whatever word 6 holds.
                float reference = std::abs(r[6]);
                if (code == 2) reference = std::max(reference, std::abs(r[15]));
                else if (code == 3) reference = std::abs(r[13]);
                references.push_back(reference);
            }
            status = 0;
        }
    } catch (const recio::Error&) {
        status = 2;
    }
    (void)recio::try_close(unit);
}

}  // namespace sm::app
