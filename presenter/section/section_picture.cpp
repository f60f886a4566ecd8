/*
 * Keeps a list of picked fibres and turns section coordinates into pixels for drawing them. The
 * list is one shared static object whose count marks the live entries, so adding, removing and
 * dropping codes changes what the marker drawing shows next. The fit supplies the scale and origin
 * that the point conversion takes, and the markers expect points already converted.
 */
#include "presenter/section/section_picture.h"

#include <algorithm>

#include "platform/num/convert.h"

namespace dynview {

FibreMemory& fibre_memory()
{
    static FibreMemory memory;
    return memory;
}

std::int32_t MemorizeFibre(FibreMemory& m, std::int32_t mode, std::int32_t code)
{
    const auto begin = m.codes.begin(), end = m.codes.begin() + m.count;
    if (mode == 1) {
        // Fullness is tested before duplicates, so with 50 codes held even a remembered one
        // returns 2.
        if (m.count >= FibreMemory::CAPACITY) return 2;
        if (std::find(begin, end, code) != end) return 1;
        m.codes[static_cast<std::size_t>(m.count++)] = code;
        return 0;
    }
    if (m.count == 0) return 1;
    // The remaining codes move forward in their order, so the last live entry is still the newest;
    // slots beyond the reduced count hold leftovers that nothing reads.
    const auto kept = std::remove(begin, end, code);
    const std::int32_t removed = static_cast<std::int32_t>(end - kept);
    m.count -= removed;
    return removed == 0 ? 1 : 0;
}

std::int32_t GetLastFibreInMemory(const FibreMemory& m)
{
    return m.count == 0 ? 10001 : m.codes[static_cast<std::size_t>(m.count - 1)];
}

void DropLastFibre(FibreMemory& m)
{
    if (m.count > 0) --m.count;
}

WindowPoint section_window_point(const SectionPoint& p, float scale, float origin_x, float origin_y)
{
    return {num::pixel_int32(p.h * scale + origin_x), num::pixel_int32(origin_y - p.v * scale)};
}

void mark_memorized_fibres(appkit::Canvas& c, const FibreMemory& memory, std::int32_t member,
                           std::span<const WindowPoint> fibres)
{
    if (memory.count == 0) return;
    c.pen(ui::rgb(255, 255, 0), 2);
    for (std::int32_t k = 0; k < memory.count; ++k) {
        const std::int32_t code = memory.codes[static_cast<std::size_t>(k)];
        const std::int32_t fibre = code % 10000;
        // Code 30012 is fibre 12 of member 3; a code ending in 0000 gives fibre 0 and is skipped,
        // as no point precedes index 0.
        if (code / 10000 != member || fibre < 1 || static_cast<std::size_t>(fibre) > fibres.size()) continue;
        const WindowPoint p = fibres[static_cast<std::size_t>(fibre - 1)];
        c.ellipse(p.x - 5, p.y - 5, p.x + 5, p.y + 5);
    }
}

std::vector<std::int32_t> ring_cell_outline(std::int32_t i, std::int32_t fibres, std::int32_t c)
{
    std::vector<std::int32_t> out;
    if (fibres < 1 || c < 1 || i < 0 || i >= fibres) return out;
    // The last fibre closes the ring: with 4 fibres and c = 2, i = 3 gives 0, 7, 6, 14, 15, 8.
    const bool last = i == fibres - 1;
    out.push_back(last ? 0 : (i + 1) * c);
    for (std::int32_t k = (i + 1) * c - 1; k >= i * c; --k) out.push_back(k);
    for (std::int32_t k = (fibres + i) * c; k < (fibres + i) * c + c; ++k) out.push_back(k);
    out.push_back(last ? fibres * c : (fibres + i + 1) * c);
    return out;
}

PictureFit fit_section_picture(int left, int top, int right, int bottom, float width, float depth)
{
    PictureFit f;
    f.half_width = (right - left - 50) / 2;
    f.half_height = (bottom - top - 40) / 2;
    // The negated comparisons also reject NaN sizes.
    if (f.half_width <= 0 || f.half_height <= 0 || !(width > 0.0f) || !(depth > 0.0f)) return f;
    f.origin_x = static_cast<float>(left + 25 + f.half_width);
    f.origin_y = static_cast<float>(top + 20 + f.half_height);
    // A 450 x 340 window has halves 200 and 150; a 20 x 30 section gets min(300 / 30, 400 / 20) =
    // 10.
    f.scale = std::min(2.0f * static_cast<float>(f.half_height) / depth, 2.0f * static_cast<float>(f.half_width) / width);
    f.shown = true;
    return f;
}

}  // namespace dynview
