// The buckling mode a structure window shows: the mode asked for, and a
// mode that cannot be read whole reported as a failure with the shape held
// before left as it was.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "statview/graphs/mode_shape.h"

namespace {

using namespace datafix;
using statview::CDynviewmode;

// Modes 1..count of three nodes as the buckling output writes them: u of
// node n in mode g is 0.1 g n; `cut` drops the last node line of the last
// mode.
std::string modes(int count, bool cut)
{
    std::string out;
    for (int g = 1; g <= count; ++g) {
        char line[96];
        std::snprintf(line, sizeof line, "%8d%16.8f\n", g, 10.0 * g);
        out += line;
        for (int n = 1; n <= 3; ++n) {
            if (cut && g == count && n == 3) break;
            std::snprintf(line, sizeof line, "%5d%10.5f%10.5f%10.5f%10.5f%10.5f%10.5f\n", n, 0.1 * g * n, -0.5 * g,
                          0.0, 0.0, 0.0, 0.0);
            out += line;
        }
    }
    return out;
}

struct BucklingMode : DataCase {
    statview::StatStartup with(const std::string& text)
    {
        write_file(dir / "mode.dat", text);
        c.outputs = {};
        c.extra = {{"mode_s", "mode.dat"}};
        write();
        return load();
    }
};

TEST_F(BucklingMode, ModeOfItsNumberFailuresKeepTheShape)
{
    const statview::StatStartup s = with(modes(3, false));
    ASSERT_EQ(s.status, 0);
    CDynviewmode m;
    ASSERT_EQ(m.LoadBucklingMode(s.c, 9, 2), statview::MODE_READ);
    ASSERT_EQ(m.modeValues.size(), 9u);
    EXPECT_FLOAT_EQ(m.modeValues[6], 0.6f);    // u of node 3, mode 2
    EXPECT_FLOAT_EQ(m.modeValues[1], -1.0f);   // v of node 1
    EXPECT_EQ(m.modeNumber, 2);
    EXPECT_FLOAT_EQ(m.modeAmplitude, 0.1f);

    struct Row {
        int mode;
    };
    for (const Row r : {Row{0}, Row{-1}, Row{4}}) {
        SCOPED_TRACE(r.mode);
        EXPECT_EQ(m.LoadBucklingMode(s.c, 9, r.mode), statview::MODE_NOT_READ);
        EXPECT_FLOAT_EQ(m.modeValues[6], 0.6f);
        EXPECT_EQ(m.modeNumber, 2);
    }
}

TEST_F(BucklingMode, CutModeIsAFailureNotHalfAShape)
{
    const statview::StatStartup s = with(modes(2, true));
    CDynviewmode m;
    ASSERT_EQ(m.LoadBucklingMode(s.c, 9, 1), statview::MODE_READ);
    // Mode 2 ends before its third node: refused, mode 1 still whole.
    EXPECT_EQ(m.LoadBucklingMode(s.c, 9, 2), statview::MODE_NOT_READ);
    EXPECT_FLOAT_EQ(m.modeValues[0], 0.1f);
    EXPECT_FLOAT_EQ(m.modeValues[3], 0.2f);   // node 2 of mode 1, not of mode 2
    EXPECT_EQ(m.modeNumber, 1);
}

}  // namespace
