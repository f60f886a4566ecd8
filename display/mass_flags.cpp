/*
 * Marks the nodes that carry mass from the case's mass file, and finds the middle of the node
 * coordinates along one axis. The reader takes a count, then that many records of a node number
 * and two values, and closes the unit after the loop whether or not a record failed.
 */
#include "display/mass_flags.h"

#include <algorithm>

#include "display/display_log.h"
#include "platform/recio/recio.h"

namespace dyn::disp {

void READ_MASS_NODE_FLAGS(const DisplayCase& c, const int& n, Vec1<std::int32_t> flags, int& status)
{
    status = -1;
    if (c.input_flag(KIND_MASS) != 1) return;
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    const std::string path = c.path(KIND_MASS);
    if (path.empty() || !recio::try_open(MASS_UNIT, path, o).ok()) return;
    status = 0;
    const std::size_t nodes = static_cast<std::size_t>(std::max(n, 0));
    // A buffer shorter than 2 n is filled only as far as it reaches; the size tests below keep to
    // the same limit.
    const std::size_t size = std::min(flags.size(), 2 * nodes);
    for (std::size_t k = 1; k <= size; ++k) flags(k) = 0;
    std::int32_t count = 0;
    recio::Result r = recio::try_read(MASS_UNIT, "*", count);
    for (std::int32_t i = 1; r.ok() && i <= count; ++i) {
        std::int32_t j = 0;
        float w1 = 0.0f, w2 = 0.0f;
        r = recio::try_read(MASS_UNIT, "*", j, w1, w2);
        if (!r.ok() || j < 1 || static_cast<std::size_t>(j) > nodes) continue;
        const std::size_t node = static_cast<std::size_t>(j);
        if (w1 != 0.0f && node <= size) flags(node) = 1;
        // With n = 3, a second mass on node 2 sets flags(5).
        if (w2 != 0.0f && nodes + node <= size) flags(nodes + node) = 1;
    }
    if (!r.ok()) log_line(" エラー：質量データが不足しているか間違っている。");
    (void)recio::try_close(MASS_UNIT);
}

void NODE_COORD_CENTRE(const int& k, float& centre, const int& n, Mat1<const float> xyz)
{
    // The opposite seeds cancel, so an axis outside 1..3 also gives 0.
    float lo = 1000000.0f, hi = -1000000.0f;
    const std::size_t nodes = std::min(static_cast<std::size_t>(std::max(n, 0)), xyz.cols());
    if (k >= 1 && k <= 3)
        for (std::size_t j = 1; j <= nodes; ++j) {
            lo = std::min(lo, xyz(static_cast<std::size_t>(k), j));
            hi = std::max(hi, xyz(static_cast<std::size_t>(k), j));
        }
    centre = (lo + hi) * 0.5f;
}

}  // namespace dyn::disp
