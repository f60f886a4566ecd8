// presenter/graphs/response_estimate.cpp, namespace dynview
#include "presenter/graphs/response_estimate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/display_case.h"
#include "platform/recio/recio.h"

namespace dynview {
namespace {

// Reads modal data, combines it with spectrum values into estimated maxima or static loads, and
// writes those loads to a file. READ_MODAL_PROPERTIES supplies the participation factors and the
// mode count, READ_MODE_SHAPES fills the buffer and the row-to-slot map, and both calculations
// need all of these. SPECTRUM_STATIC_LOADS puts its result behind the shapes in the same buffer,
// where WRITE_DLOAD3 picks it up. File access goes through this one unit, which stays open between
// the two calls of WRITE_DLOAD3, so neither reader should run between them.
constexpr int RESPONSE_UNIT = 20;

// Leaves the shared unit open on success; the caller must close it. Only an existing file is
// accepted, and a failed open comes back as false, not as an exception.
bool open_kind(const dyn::disp::DisplayCase& c, int kind)
{
    if (c.input_flag(kind) != 1) return false;
    const std::string path = c.path(kind);
    if (path.empty()) return false;
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    return recio::try_open(RESPONSE_UNIT, path, o).ok();
}

// A count line: the count in the first six columns.
bool read_count(int& count)
{
    std::string line;
    if (!recio::try_read_line(RESPONSE_UNIT, line).ok()) return false;
    int32_t n = 0;
    // The length is limited to what the line holds, so a count line shorter than six characters is
    // still parsed.
    if (!recio::try_read_string(line.substr(0, std::min<std::size_t>(6, line.size())), "(I6)", n).ok()) return false;
    count = n;
    return true;
}

// A count of zero or less reads nothing and succeeds; running out of lines fails.
bool skip_lines(long long n)
{
    std::string line;
    for (long long k = 0; k < n; ++k)
        if (!recio::try_read_line(RESPONSE_UNIT, line).ok()) return false;
    return true;
}

// Slot, node and d count from 1. A place beyond the buffer reads as 0, so such a shape adds
// nothing to a sum.
float at(std::span<const float> buffer, int node_count, int slot, int node, int d)
{
    // With 4 nodes, slot 2, node 3, d = 1 gives (1 * 4 + 2) * 3 + 0 = 18.
    const std::size_t k = (static_cast<std::size_t>(slot - 1) * node_count + static_cast<std::size_t>(node - 1)) * 3 +
                          static_cast<std::size_t>(d - 1);
    return k < buffer.size() ? buffer[k] : 0.0f;
}

}  // namespace

void READ_MODAL_PROPERTIES(const dyn::disp::DisplayCase& c, ModalProperties& properties, int& modes_in_file,
                           const RowInts& requested, const int& direction, int& status)
{
    status = -1;
    if (!open_kind(c, OMEG_D_KIND)) return;
    int first = 0;
    // The order of the terms is the order of the file, and the first failure stops the chain. The
    // skip of 1 + first passes one heading line and the rows of the first table; the last skip
    // passes the heading of the second.
    bool ok = read_count(first) && first >= 0 && skip_lines(1LL + first) && read_count(modes_in_file) &&
              modes_in_file >= 0 && skip_lines(1);
    // An out-of-range direction is pulled to the nearest valid one, which keeps the index into v
    // between 4 and 6.
    const int beta_column = std::clamp(direction, 1, 3) - 1;
    for (int row = 0; ok && row < modes_in_file; ++row) {
        std::array<float, 7> v{};
        std::string line;
        ok = recio::try_read_line(RESPONSE_UNIT, line).ok() && recio::try_read_string(line, "*", v).ok();
        if (!ok) break;
        const int mode = static_cast<int>(v[0]);
        for (int r = 0; r < RESPONSE_ROWS; ++r) {
            // Mode 0 marks an empty row, so a file row numbered 0 must not match it. Rows that
            // match nothing keep the values the caller passed in.
            if (requested[r] != mode || mode == 0) continue;
            properties[r] = {v[3] * 100.0f, v[2], std::fabs(v[4 + beta_column])};
            break;
        }
    }
    (void)recio::try_close(RESPONSE_UNIT);
    if (ok) status = 0;
}

void READ_MODE_SHAPES(const dyn::disp::DisplayCase& c, std::span<float> buffer, const int& node_count,
                      const int& modes_in_file, const RowInts& requested, int& status, RowInts& slots)
{
    status = 1;
    if (!open_kind(c, MODE_D_KIND)) return;
    // Cleared only after the open succeeded; with a file that does not open, the caller's slots
    // stay as they were.
    slots.fill(0);
    std::array<bool, RESPONSE_ROWS> pending{};
    for (int r = 0; r < RESPONSE_ROWS; ++r) pending[r] = requested[r] != 0;
    int found = 0;
    bool ok = true;
    const std::size_t per_slot = static_cast<std::size_t>(std::max(node_count, 0)) * 3;
    for (int b = 1; ok && b <= modes_in_file; ++b) {
        // Once no row is waiting, the rest of the file is not read, so errors further down go
        // unnoticed.
        if (std::none_of(pending.begin(), pending.end(), [](bool p) { return p; })) break;
        ok = skip_lines(1);
        int row = -1;
        // The lowest waiting row wins. A second row with the same mode stays pending and keeps
        // slot 0, and the reading then goes on to the last block.
        for (int r = 0; r < RESPONSE_ROWS && row < 0; ++r)
            if (pending[r] && requested[r] == b) row = r;
        if (row >= 0) {
            ++found;
            slots[row] = found;
            pending[row] = false;
        }
        for (int k = 0; ok && k < node_count; ++k) {
            std::string line;
            int32_t node = 0;
            std::array<float, 3> x{};
            ok = recio::try_read_line(RESPONSE_UNIT, line).ok();
            // Lines of an unwanted block are read only to get past them; their contents are not
            // parsed.
            if (!ok || row < 0) continue;
            ok = recio::try_read_string(line, "(I5,3F10.5)", node, x).ok();
            // Slots follow the order in the file: if rows ask for modes 5 and 2, mode 2 goes to
            // slot 1 and mode 5 to slot 2.
            const std::size_t at0 = static_cast<std::size_t>(found - 1) * per_slot;
            // The node number in the line decides the place, so nodes may come in any order; a
            // number out of range is passed over without failing the read.
            if (ok && node >= 1 && node <= node_count && at0 + per_slot <= buffer.size())
                std::copy(x.begin(), x.end(), buffer.begin() + static_cast<std::ptrdiff_t>(at0 + 3 * (node - 1)));
        }
    }
    (void)recio::try_close(RESPONSE_UNIT);
    if (ok) status = 0;
}

void ESTIMATE_MAX_RESPONSE(std::span<const float> buffer, const int& node_count, const ModalProperties& properties,
                           const ResponsePoints& points, const RowInts& slots, const RowReals& spectrum,
                           RowReals& magnitudes)
{
    for (int p = 0; p < RESPONSE_ROWS; ++p) {
        magnitudes[p] = 0.0f;
        const int n = points[p][0];
        // A direction left at 0 counts as 3, the vertical one.
        const int d = points[p][1] == 0 ? 3 : points[p][1];
        if (n < 1 || n > node_count || d < 1 || d > 3) continue;
        float sum = 0.0f;
        for (int r = 0; r < RESPONSE_ROWS; ++r) {
            if (slots[r] == 0) continue;
            // Terms of 60 and 80 combine to sqrt(3600 + 6400) = 100, so signs cancel nothing here,
            // unlike in the static loads.
            const float term = properties[r][2] * spectrum[r] * at(buffer, node_count, slots[r], n, d);
            sum += term * term;
        }
        magnitudes[p] = std::sqrt(sum);
    }
}

void SPECTRUM_STATIC_LOADS(std::span<float> buffer, const int& node_count, const ModalProperties& properties,
                           const RowInts& slots, const RowReals& spectrum, const RowInts& signs,
                           const int& requested, const float& coefficient, std::span<const float> masses)
{
    if (requested < 1 || node_count < 1) return;
    const std::size_t per_slot = static_cast<std::size_t>(node_count) * 3;
    // Slots 1 to requested lie in front, so this zero-based offset is the start of slot requested
    // + 1.
    const std::size_t load = static_cast<std::size_t>(requested) * per_slot;
    if (load + per_slot > buffer.size()) return;
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(load),
              buffer.begin() + static_cast<std::ptrdiff_t>(load + per_slot), 0.0f);
    for (int n = 1; n <= node_count; ++n) {
        // A node beyond the end of the masses gets mass 0 and therefore no load.
        const float m = static_cast<std::size_t>(n) <= masses.size() ? masses[n - 1] : 0.0f;
        for (int c = 1; c <= 3; ++c) {
            double sum = 0.0;
            for (int r = 0; r < RESPONSE_ROWS; ++r) {
                if (slots[r] == 0 || signs[r] == 0) continue;
                const float sigma = signs[r] == 2 ? -1.0f : 1.0f;
                const float term = spectrum[r] * properties[r][2] * at(buffer, node_count, slots[r], n, c);
                sum += sigma * term;
            }
            const float mc = m * coefficient;
            buffer[load + 3 * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(c - 1)] =
                static_cast<float>(mc * sum);
        }
    }
}

void WRITE_DLOAD3(const int& mode, const int& node_count, std::span<const float> buffer, int& status,
                  const int& requested, const std::string& path, const int& output_flag)
{
    if (mode == 0) {
        // Stands until the open succeeds, so each early return reports failure.
        status = -1;
        if (output_flag != 1 || path.empty()) return;
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.access = recio::Access::Write;
        // The loads go to a new file that replaces the old one only when it
        // is whole: a write that fails leaves the previous loads in place.
        o.atomic = true;
        if (recio::try_open(RESPONSE_UNIT, path, o).ok()) status = 0;
        return;
    }
    // Guards against a write call without a successful open before it.
    if (!recio::opened(RESPONSE_UNIT)) {
        status = -1;
        return;
    }
    const std::size_t per_slot = static_cast<std::size_t>(std::max(node_count, 0)) * 3;
    const std::size_t load = static_cast<std::size_t>(std::max(requested, 0)) * per_slot;
    auto force = [&](int n, int c) {
        const std::size_t k = load + 3 * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(c);
        return k < buffer.size() ? buffer[k] : 0.0f;
    };
    // Negating the equality tests makes a NaN force count as loaded.
    auto loaded = [&](int n) { return !(force(n, 0) == 0.0f && force(n, 1) == 0.0f && force(n, 2) == 0.0f); };
    // The count heads the file, so it needs its own pass, using the same test as the writing loop
    // to keep the two in step.
    int32_t count = 0;
    for (int n = 1; n <= node_count; ++n)
        if (loaded(n)) ++count;
    try {
        recio::write(RESPONSE_UNIT, "(I6)", count);
        for (int32_t n = 1; n <= node_count; ++n) {
            if (!loaded(n)) continue;
            const std::array<float, 6> f{force(n, 0), force(n, 1), force(n, 2), 0.0f, 0.0f, 0.0f};
            recio::write(RESPONSE_UNIT, "(I6,6F12.3)", n, f);
        }
        // Closing belongs inside the try block: status becomes 0 only after it, and an error
        // raised here is handled like a failed write.
        recio::close(RESPONSE_UNIT);
        status = 0;
    } catch (const recio::Error&) {
        (void)recio::try_close(RESPONSE_UNIT, recio::Dispose::Delete);
        status = -1;
    }
}

const char* dload3_failure_text()
{
    return "Error! The file can not open.";
}

}  // namespace dynview
