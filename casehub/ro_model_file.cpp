// casehub/ro_model_file.cpp, namespace casehub
#include "casehub/ro_model_file.h"

#include "casehub/input_values.h"
#include "platform/recio/recio.h"

namespace casehub {

namespace {

// Reads and writes the spring model file through recio; both readers turn a recio result into
// their status here, with end of file (2) kept apart from other failures (1), and hand a value
// over only on status 0.
int status_of(const recio::Result& r)
{
    if (r.ok()) return 0;
    return r.end() ? 2 : 1;
}

}  // namespace

void READ_RO_MODEL_COUNT(const int& unit, std::int32_t& count, int& status)
{
    std::int32_t n = 0;
    status = status_of(recio::try_read(unit, "*", n));
    if (status == 0) count = n;
}

void READ_RO_MODEL(const int& unit, RoModelValues& values, int& status)
{
    RoModelValues v{};
    status = status_of(recio::try_read(unit, "*", v));
    if (status != 0) return;
    if (!finite_item(v)) {
        status = 3;
        return;
    }
    values = v;
}

void WRITE_RO_MODEL_COUNT(const int& unit, const std::int32_t& count)
{
    recio::write(unit, "(I8)", count);
}

void WRITE_RO_MODEL(const int& unit, std::span<const float, RO_MODEL_VALUES> values)
{
    // One model fills the format exactly: 3 + 4 x 6 = 27 values.
    recio::write(unit, "(3F15.5,4(/,6F15.5))", values);
}

}  // namespace casehub
