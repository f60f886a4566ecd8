// builderkit/core/fibre_file.cpp, namespace sm
#include "builderkit/core/fibre_file.h"

#include <algorithm>
#include <span>

#include "casehub/fibre_section_file.h"
#include "platform/recio/recio.h"

namespace sm {

namespace {

void check_count(int unit, int count)
{
    if (count < 0 || count > FIBRE_COUNT_LIMIT)
        throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit), "a count the file can hold");
}

}  // namespace

int READ_FIBRE_COUNT(int unit)
{
    int sections = 0;
    recio::read(unit, "*", sections);
    check_count(unit, sections);
    return sections;
}

void READ_FIBRE_SECTION_RECORDS(int unit, FibreSectionRecords& s)
{
    int count = 0;
    std::array<float, 20> values{};
    recio::read(unit, "*", s.number, count, values);
    check_count(unit, count);
    s.head = FibreHead{};
    s.head[0] = static_cast<float>(count);
    std::copy(values.begin(), values.end(), s.head.begin() + 1);
    s.rows.assign(static_cast<std::size_t>(count), FibreRow{});
    for (FibreRow& r : s.rows) {
        int fibre = 0, code = 0;
        std::array<float, 9> v{};
        recio::read(unit, "*", fibre, code, v);
        r[0] = static_cast<float>(code);
        std::copy(v.begin(), v.end(), r.begin() + 1);
        if (code == 2) {
            std::array<float, 7> more{};
            recio::read(unit, "*", more);
            std::copy(more.begin(), more.end(), r.begin() + 10);
        } else if (code == 3) {
            std::array<float, 5> more{};
            recio::read(unit, "*", more);
            std::copy(more.begin(), more.end(), r.begin() + 10);
        } else if (const int extra = casehub::FIBRE_EXTRA_VALUES(code, s.head[8], r[9]); extra > 0) {
            // A code the builders do not make (the other builder's fibres):
            // its extra record as long as the solvers read it, so that the
            // next fibre is read where it begins.
            std::span<float> more(r.data() + 10, std::size_t(extra));
            recio::read(unit, "*", more);
        }
    }
}

}  // namespace sm
