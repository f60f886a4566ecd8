// reportgen/core/data_listing.cpp, namespace rg
#include "reportgen/core/data_listing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/recio/recio.h"
#include "structure/model/structure_file.h"

namespace rg {

void OPEN_DATA_LIST(const std::string& name, const int& length, const int& mode, int& status)
{
    status = 0;
    if (mode == 1) {
        recio::try_close(LISTING_UNIT);
        return;
    }
    if (mode != 0) return;
    const std::size_t n = std::min<std::size_t>(std::size_t(std::max(length, 0)), name.size());
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Formatted;
    o.access = recio::Access::Write;
    if (n == 0 || !recio::try_open(LISTING_UNIT, std::string_view(name.data(), n), o).ok()) status = 1;
}

void READ_COMMENT_COUNT(int& value, const int& unit, int& status)
{
    int32_t count = 0;
    if (recio::opened(unit) && recio::try_read(unit, "*", count).ok() && count >= 0) {
        value = count;
        status = 0;
        return;
    }
    recio::try_close(unit);
    status = 1;
}

namespace {

// One element entry with its continuation.
bool skip_element(int unit)
{
    int32_t m_type = 0, closing = 0;
    std::array<float, 13> r{};
    if (!recio::try_read(unit, "*", m_type, r, closing).ok()) return false;
    std::array<float, 4> extra{};
    switch (dyn::element_continuation(m_type)) {
    case dyn::ElementContinuation::none: return true;
    case dyn::ElementContinuation::spring: {
        int32_t code = 0;
        return recio::try_read(unit, "*", code, extra).ok();
    }
    case dyn::ElementContinuation::two_sections: {
        std::array<int32_t, 2> sections{};
        return recio::try_read(unit, "*", extra, sections).ok();
    }
    case dyn::ElementContinuation::three_sections: {
        std::array<int32_t, 3> sections{};
        return recio::try_read(unit, "*", extra, sections).ok();
    }
    case dyn::ElementContinuation::list: {
        // The count and its numbers are one entry, which may run over lines:
        // the count first, then the entry again whole.
        int32_t n = 0;
        if (!recio::try_read(unit, "*", n).ok() || n < 0) return false;
        recio::backspace(unit);
        std::vector<int32_t> list(std::size_t(n) + 1);
        return recio::try_read(unit, "*", list).ok();
    }
    }
    return false;
}

bool skip_one(int unit, int mode)
{
    switch (mode) {
    case 1: {
        std::string line(80, ' ');
        return recio::try_read(unit, "(A80)", line).ok();
    }
    case 3: {
        int32_t n = 0, k = 0;
        std::array<float, 3> x{};
        return recio::try_read(unit, "*", n, x, k).ok();
    }
    case 4: {
        int32_t n = 0;
        std::array<float, 3> angles{};
        return recio::try_read(unit, "*", n, angles).ok();
    }
    case 5: {
        std::array<int32_t, 7> restraint{};
        return recio::try_read(unit, "*", restraint).ok();
    }
    case 6: return skip_element(unit);
    case 7: {
        int32_t m = 0;
        std::array<int32_t, 8> ints{};
        std::array<float, 4> reals{};
        return recio::try_read(unit, "*", m, ints, reals).ok();
    }
    case 8: {
        int32_t m = 0;
        float angle = 0.0f;
        return recio::try_read(unit, "*", m, angle).ok();
    }
    }
    return true;
}

}  // namespace

void SKIP_STRUCT_RECORDS(const int& count, const int& unit, const int& mode, int& status)
{
    status = 0;
    if (mode < 0 || mode > 8) return;
    if (!recio::opened(unit)) {
        status = 1;
        return;
    }
    try {
        if (mode == 0) {
            int32_t comments = 0;
            if (!recio::try_read(unit, "*", comments).ok()) status = 1;
            return;
        }
        if (mode == 2) {
            std::string line(200, ' ');
            std::array<int32_t, 6> counts{};
            if (!recio::try_read(unit, "(A200)", line).ok() || !recio::try_read_string(line, "*", counts).ok())
                status = 1;
            return;
        }
        for (int k = 1; k <= count; ++k)
            if (!skip_one(unit, mode)) {
                status = 1;
                return;
            }
    } catch (const recio::Error&) {
        status = 1;
    }
}

}  // namespace rg
