// The showability rule of the loaded steps: folded into the reads, it says
// of each value what the rule says (display/result_values.h), so that a
// load skips the scan only where the scan would find nothing; the scan
// itself leaves out every unshowable value and names the first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "presenter/shell/result_values.h"

namespace {

// Every float at the edge of the rule, alone among showable values in a
// run of three-real records: at the first, a middle and the last value of
// a run long enough to be stored past the cache (2,003 records) and of a
// short one, into a 16-byte aligned target and one a real off it. shown()
// agrees with the rule applied value by value, and with the scan.
TEST(ShowableReads, TheReadsKeepTheRuleOfEveryFloat)
{
    const float limit = 1.0e20f;   // the float nearest 1e20, above it
    const float cases[] = {
        0.0f, -0.0f, std::nextafter(limit, 0.0f), -std::nextafter(limit, 0.0f), limit, -limit,
        std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
    };
    const std::string path = (testkit::scratch() / "showable_reads.bin").string();
    recio::OpenOptions write, read;
    write.status = recio::Status::Replace;
    write.form = recio::Form::Unformatted;
    write.access = recio::Access::Write;
    read.status = recio::Status::Old;
    read.form = recio::Form::Unformatted;
    read.access = recio::Access::Read;
    for (const float v : cases)
        for (const std::size_t records : {std::size_t(5), std::size_t(2003)})
            for (const std::size_t at : {std::size_t(0), records * 3 / 2 + 1, records * 3 - 1})
                for (const std::size_t offset : {std::size_t(0), std::size_t(1)}) {
                    SCOPED_TRACE(testing::Message() << v << " at " << at << " of " << records << " records, offset "
                                                    << offset);
                    std::vector<float> values(records * 3, -2.5e19f);
                    values[at] = v;
                    recio::open(40, path, write);
                    for (std::size_t r = 0; r < records; ++r)
                        recio::write_record(40, std::vector<float>(values.begin() + std::ptrdiff_t(3 * r),
                                                                   values.begin() + std::ptrdiff_t(3 * r + 3)));
                    recio::close(40);
                    struct alignas(16) Four {
                        float f[4];
                    };
                    std::vector<Four> block(records + 1);
                    float* const first = reinterpret_cast<float*>(block.data()) + offset;
                    const std::span<float> loaded(first, records * 3);
                    recio::open(40, path, read);
                    std::size_t got = 0;
                    const dynview::ShowableReads reads;
                    ASSERT_TRUE(recio::try_read_record_run(40, loaded, 3, got).ok());
                    recio::close(40);
                    const bool shown = dynview::showable(double(v));
                    EXPECT_EQ(reads.shown(records * 3), shown);
                    EXPECT_FALSE(reads.shown(records * 3 - 1));
                    // Where the reads say no, the scan finds the value, leaves it
                    // out and names it.
                    const std::optional<dynview::LeftOut> out = dynview::leave_out_unshowable(loaded);
                    ASSERT_EQ(out.has_value(), !shown);
                    if (out) {
                        EXPECT_EQ(out->index, at);
                        EXPECT_EQ(loaded[at], 0.0f);
                    }
                }
}

}  // namespace
