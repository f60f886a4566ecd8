// reportgen/core/table_file.cpp, namespace rg
#include "reportgen/core/table_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/recio/recio.h"

namespace rg {

namespace {

// Opens a file, lets the caller's function write to it, and reports success only if opening,
// writing and closing all succeed; also converts steps to times. The unit number is shared, so
// body must not call write_table.
constexpr int TABLE_UNIT = 80;

}  // namespace

bool write_table(const std::string& path, const int& length, const std::function<void(int)>& body)
{
    if (length < 1) return false;
    const std::string_view name(path.data(), std::min<std::size_t>(std::size_t(length), path.size()));
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Formatted;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(TABLE_UNIT, name, o).ok()) return false;
    try {
        body(TABLE_UNIT);
    } catch (const recio::Error&) {
        // Discards the partly written output.
        recio::try_close(TABLE_UNIT, recio::Dispose::Delete);
        return false;
    }
    return recio::try_close(TABLE_UNIT).ok();
}

// Step 150 with N0 50, dt 0.02, t0 0 gives 2 s.
double occurrence(double step, double N0, double dt, double t0) { return std::abs((step - N0) * dt + t0); }

}  // namespace rg
