// The presenter's reading of the section file (fibre_sections.h).
#include <algorithm>
#include <array>
#include <cmath>

#include "casehub/fibre_section_file.h"
#include "structure/model/fibre_sections.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

constexpr int KIND_SECTION_FILE = 54;
constexpr int UNIT = 7;
// Fixed (y, z) pairs that replace the position from the file in position modes 1 and 2, looked up
// by an index from 0 to 6.
constexpr std::array<std::array<float, 2>, 7> POSITION_TABLE{{
    {0.0f, 0.0f}, {-20.0f, 2.5f}, {0.0f, 2.5f}, {20.0f, 2.5f}, {-20.0f, -2.5f}, {0.0f, -2.5f}, {20.0f, -2.5f}}};

// Positive and negative limit of a fibre; x holds x1..x11 at x[1..11],
// e the extra values at e[1..].
std::array<float, 2> limits_of(int code, const std::array<float, 12>& x, const std::array<float, 10>& e)
{
    // An extra value that the line did not carry is 0, since the caller clears e for each fibre.
    // Signs do not matter here, because the caller takes absolute values.
    switch (code) {
    case 2: case 6: return {e[2], e[2]};
    case 3: return {x[8] == 0.0f ? 1.0f : x[8], e[4]};
    case 4: return {x[8], e[2]};
    case 7: return {x[8], e[5]};
    case 8: return {e[3], e[9]};
    case 11: case 23: return {x[6], x[6]};
    case 12: case 13: case 24: return {x[7], x[7]};
    case 16: return {e[2], e[7]};
    case 18: case 19: return {x[8] * 10.0f, x[8] * 1000.0f};
    case 22: case 27: case 28: return {x[10], x[10]};
    case 25: return {x[9], x[9]};
    case 35: return {x[8], x[11]};
    case 36: case 37: return {x[7], x[11]};
    default: return {x[8], x[8]};
    }
}

}  // namespace

// Walks through the sections in file order until one has the number model. The status is 0 when it
// is found, 1 when the case has no section file flagged, 2 when no section has the number, 3 when
// the file cannot be opened or read, and 4 when the section has more fibres than the spans hold.
void READ_FIBRE_SECTION_MODEL(const ResultCase& c, int& status, const int& model, std::span<float> header,
                              std::span<float> positions, std::span<float> limits, std::span<int32_t> indices,
                              const int& position_mode)
{
    if (c.flag(KIND_SECTION_FILE) != 1) {
        status = 1;
        return;
    }
    status = 3;
    if (!open_result_file(c, KIND_SECTION_FILE, UNIT, false)) return;
    auto finish = [&](int s) {
        recio::try_close(UNIT);
        status = s;
    };
    // Both spans take two floats per fibre, and the smaller one decides: 200 and 120 floats leave
    // room for 60 fibres.
    const std::size_t room = std::min(positions.size() / 2, limits.size() / 2);
    int32_t n = 0;
    if (!recio::try_read(UNIT, "*", n).ok()) return finish(3);
    for (int i = 1; i <= n; ++i) {
        int32_t number = 0, fibres = 0;
        std::array<float, 20> h{};
        if (!recio::try_read(UNIT, "*", number, fibres, h).ok() || fibres < 0) return finish(3);
        // This header value announces a further line of 20 values. It is dropped, but has to be
        // read, or the first fibre would be taken from it.
        if (h[13] == 1.0f) {
            std::array<float, 20> unused{};
            if (!recio::try_read(UNIT, "*", unused).ok()) return finish(3);
        }
        const bool wanted = number == model;
        if (wanted && std::size_t(fibres) > room) return finish(4);
        for (std::size_t j = 0; j < std::size_t(fibres); ++j) {
            int32_t fibre = 0, code = 0;
            std::array<float, 12> x{};   // x[1..11]; x[4], x[5] the position
            if (!recio::try_read(UNIT, "*", fibre, code, x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11]).ok())
                return finish(3);
            std::array<float, 10> e{};
            // Sections that are not wanted need this count too, because skipping a line of extra
            // values would put the following reads out of step. The values start at e[1], which
            // leaves places for nine.
            const int extra = casehub::FIBRE_EXTRA_VALUES(code, h[7], x[11]);
            std::span<float> extra_values(e.data() + 1, std::size_t(extra));
            if (extra > 0 && !recio::try_read(UNIT, "*", extra_values).ok()) return finish(3);
            // Only a section that is not wanted can have more fibres than room; its lines are read
            // but not stored.
            if (j >= room) continue;
            float y = x[4], z = x[5];
            if (wanted && (position_mode == 1 || position_mode == 2) && j < indices.size()) {
                // Mode 1 rounds x3 to the nearest index, 2.6 to 3 for example, and hands it back
                // through indices; mode 2 uses the index the caller put there.
                if (position_mode == 1) indices[j] = int32_t(x[3] + 0.5f);
                const int32_t k = indices[j];
                // An index outside the table keeps the position read from the file.
                if (k >= 0 && k < int32_t(POSITION_TABLE.size())) {
                    y = POSITION_TABLE[std::size_t(k)][0];
                    z = POSITION_TABLE[std::size_t(k)][1];
                }
            }
            positions[2 * j] = y;
            positions[2 * j + 1] = z;
            const auto lim = limits_of(code, x, e);
            limits[2 * j] = std::abs(lim[0]);
            limits[2 * j + 1] = std::abs(lim[1]);
        }
        if (wanted) {
            std::copy_n(h.begin(), std::min<std::size_t>(20, header.size()), header.begin());
            return finish(0);
        }
    }
    finish(2);
}

}  // namespace dyn
