/*
 * Reads a direction's wave file in two ways: the head alone, or the values scaled for drawing.
 * Both routines open the file on the same fixed unit and close it before returning, so a read must
 * not start while that unit is in use.
 */
#include "display/wave_input.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace dyn::disp {

// Does no range check: the normalised read relies on this to take any other direction as up-down,
// while the header read refuses it beforehand.
int wave_kind(int direction)
{
    return direction == 1 ? KIND_XEATHF : (direction == 2 ? KIND_YEATHF : KIND_ZEATHF);
}

void READ_WAVE_HEADER(const DisplayCase& c, const int& direction, int& n, float& dt,
                      const std::array<std::int32_t, 3>& direction_flags, int& status, std::string& title)
{
    n = 0;
    status = 1;
    // The range test must come first, since direction 0 would index the flags at -1.
    if (direction < 1 || direction > 3 || direction_flags[static_cast<std::size_t>(direction - 1)] != 1) return;
    int error = 0;
    OPEN_KIND_FILE(c, wave_kind(direction), WAVE_UNIT, error);
    if (error != 0) return;
    std::string line(80, ' ');
    std::int32_t count = 0;
    float step = 0.0f;
    const bool ok = recio::try_read(WAVE_UNIT, "(A80)", line).ok() && recio::try_read(WAVE_UNIT, "*", count, step).ok();
    (void)recio::try_close(WAVE_UNIT);
    if (!ok) return;
    // Outputs are set only after both reads succeeded, so a broken head leaves title and dt
    // untouched.
    title = text::fixed(line, WAVE_TITLE_WIDTH);
    n = count;
    dt = step;
    status = 0;
}

void READ_WAVE_NORMALISED(const DisplayCase& c, int& status, const int& direction, Vec1<float> buffer,
                          const int& capacity, const int& k, float& dt, int& open_error)
{
    status = 1;
    dt = 0.0f;
    // Negative sizes are raised to 0 before the cast, which would otherwise make them huge.
    // Capping lead at room keeps room - lead from wrapping below zero.
    const std::size_t room = std::min(static_cast<std::size_t>(std::max(capacity, 0)), buffer.size());
    const std::size_t lead = std::min(static_cast<std::size_t>(std::max(k, 0)), room);
    for (std::size_t i = 1; i <= lead; ++i) buffer(i) = 0.0f;
    OPEN_KIND_FILE(c, wave_kind(direction), WAVE_UNIT, open_error);
    if (open_error != 0) return;
    std::string line(80, ' ');
    std::int32_t count = 0;
    float step = 0.0f;
    bool ok = recio::try_read(WAVE_UNIT, "(A80)", line).ok() && recio::try_read(WAVE_UNIT, "*", count, step).ok();
    if (ok) dt = step;
    std::size_t stored = 0;
    if (ok && count > 0) {
        // Values beyond the buffer would be read and dropped; nothing after
        // them is read either, so the read stops where the buffer is full.
        std::vector<float> values(std::min(static_cast<std::size_t>(count), room - lead), 0.0f);
        ok = recio::try_read(WAVE_UNIT, "*", values).ok();
        stored = std::min(values.size(), room - lead);
        // Copied even when the read failed; the status test comes afterwards, so such values stay
        // unscaled.
        for (std::size_t i = 0; i < stored; ++i) buffer(lead + 1 + i) = values[i];
    }
    (void)recio::try_close(WAVE_UNIT);
    if (!ok) return;
    float peak = 0.0f;
    // Only stored values count: if just the 4 of 4, -8, 2 fits, the peak is 4 and it becomes 1.
    for (std::size_t i = 1; i <= stored; ++i) peak = std::max(peak, std::fabs(buffer(lead + i)));
    // A division, not a product with 1/peak: the peak itself then comes out
    // as exactly +-1, which the graph's full scale relies on.
    if (peak != 0.0f)
        for (std::size_t i = 1; i <= stored; ++i) buffer(lead + i) /= peak;
    status = 0;
}

}  // namespace dyn::disp
