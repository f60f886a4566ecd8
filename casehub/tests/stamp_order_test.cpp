// The moments of the stamps of both forms the suite writes, and their order.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "casehub/stamp_order.h"

TEST(StampMoment, BothFormsReadAsTheirDateAndTime)
{
    struct Row { const char* description; std::optional<long long> moment; };
    const Row rows[] = {
        {"20270102 /14:05:09  ", 20270102140509LL},   // a window program's stamp
        {"02-JAN-27/14:05:09  ", 20270102140509LL},   // the console solvers' of the same second
        {"31-DEC-26/23:59:59", 20261231235959LL},      // 18 bytes, as the case control file keeps it
        {"01-AUG-99/00:00:00", 20990801000000LL},
        {" Structure data     ", std::nullopt},        // a note
        {"                    ", std::nullopt},
        {"", std::nullopt},
        {"02-JAX-27/14:05:09  ", std::nullopt},        // no month
        {"20271302 /14:05:09  ", std::nullopt},        // month 13
        {"20270102 /24:05:09  ", std::nullopt},        // hour 24
        {"20270102 /14-05-09  ", std::nullopt},
        {"2027O102 /14:05:09  ", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.description);
        EXPECT_EQ(casehub::STAMP_MOMENT(r.description), r.moment);
    }
}

TEST(StampMoment, EarlierIsTheEarlierSecondOfTwoStamps)
{
    struct Row { const char *earlier, *later; bool before; };
    const Row rows[] = {
        {"31-DEC-26/23:59:59  ", "20270101 /00:00:00  ", true},   // across the year, either form
        {"20270101 /00:00:00  ", "31-DEC-26/23:59:59  ", false},
        {"02-JAN-27/14:05:09  ", "20270102 /14:05:09  ", false},  // one second: not told apart
        {"02-JAN-27/14:05:08  ", "20270102 /14:05:09  ", true},
        {"09-FEB-27/10:00:00  ", "10-JAN-27/10:00:00  ", false},  // months, not their names, order
        {" Structure data     ", "20270102 /14:05:09  ", false},  // no stamp: no order
        {"20270102 /14:05:09  ", "                    ", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.earlier) + " | " + r.later);
        EXPECT_EQ(casehub::STAMPED_BEFORE(r.earlier, r.later), r.before);
    }
}
