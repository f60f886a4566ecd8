// The batch control of fibre-stress output over six members of known
// classes, storeys and lines: every mode, line selection and storey range
// against the flags worked out by hand from the rules.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "modelwork/editing/stress_output.h"
#include "structure/model/member_code.h"

namespace {

using namespace mw;

MemberRecord member(int kind, int storey, int x_line, int y_line, int flag)
{
    MemberRecord m;
    dyn::ENCODE_MEMBER_CODE(m.code, y_line, x_line, 1, storey, kind);
    m.stress_output = flag;
    return m;
}

TEST(SetStressOutputFlags, ModesLinesAndStoreysAgainstHandValues)
{
    // column storey 1 on Y line 1, column storey 2 on Y line 2, X beam storey
    // 1, Y beam storey 2 on X line 2, brace storey 1, a plain-numbered member.
    const std::vector<int> initial{0, 1, 0, 1, 0, 1};
    auto model = [&] {
        std::vector<MemberRecord> m{member(1, 1, 1, 1, 0), member(1, 2, 1, 2, 1), member(2, 1, 1, 1, 0),
                                    member(3, 2, 2, 1, 1), member(4, 1, 1, 1, 0), MemberRecord{}};
        m[5].code = 5, m[5].stress_output = 1;
        return m;
    };
    using Ranges = std::array<std::array<int, 2>, 4>;
    const Ranges all{{{0, 9}, {0, 9}, {0, 9}, {0, 9}}};
    struct Case {
        const char* what;
        int mode, selection;
        std::array<int, 4> clear, set;
        std::array<int, 2> lines;
        Ranges storeys;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"all set, nothing chosen", 1, 0, {}, {}, {0, 0}, all, {0, 0, 0, 0, 0, 0}},
        {"all cleared, nothing chosen", 2, 0, {}, {}, {0, 0}, all, {1, 1, 1, 1, 1, 1}},
        {"columns cleared and set: setting wins", 0, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0}, all,
         {0, 0, 0, 1, 0, 1}},
        {"X lines leave Y beams alone", 1, 1, {}, {}, {0, 0}, all, {0, 0, 0, 1, 0, 0}},
        {"Y lines leave X beams alone", 2, 2, {}, {}, {0, 0}, all, {1, 1, 0, 1, 1, 1}},
        {"upper storey below the lower: the lower alone", 2, 0, {}, {1, 0, 0, 0}, {0, 0},
         {{{1, 0}, {0, 9}, {0, 9}, {0, 9}}}, {1, 0, 1, 1, 1, 1}},
        {"single-set mode 1 reads no setting box", 1, 0, {}, {0, 0, 0, 1}, {0, 0}, {{{0, 9}, {0, 9}, {0, 9}, {-1, -1}}},
         {0, 0, 0, 0, 0, 0}},
        {"others cleared on storey -1 only", 1, 0, {0, 0, 0, 1}, {}, {0, 0}, {{{0, 9}, {0, 9}, {0, 9}, {-1, -1}}},
         {0, 0, 0, 0, 0, 1}},
        {"X line range: Y part 0 only", 1, 3, {}, {}, {0, 0}, all, {0, 1, 0, 1, 0, 1}},
        {"Y line range: X part 1 only", 1, 4, {}, {}, {1, 1}, all, {0, 1, 0, 0, 0, 1}},
        {"line range upside down", 1, 4, {}, {}, {1, 0}, all, {0, 1, 0, 0, 0, 1}},
        {"unknown mode", 7, 0, {1, 1, 1, 1}, {}, {0, 0}, all, initial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MemberRecord> m = model();
        std::array<int, 2> lines = c.lines;
        Ranges storeys = c.storeys;
        SET_STRESS_OUTPUT_FLAGS(int(m.size()), m, c.mode, c.selection, c.clear, c.set, lines, storeys);
        std::vector<int> got;
        for (const MemberRecord& r : m) got.push_back(r.stress_output);
        EXPECT_EQ(got, c.expected);
        EXPECT_GE(lines[1], lines[0]);
        for (const auto& r : storeys) EXPECT_GE(r[1], r[0]);
    }
    // A count past the array reads nothing beyond it.
    std::vector<MemberRecord> m = model();
    std::array<int, 2> lines{0, 0};
    Ranges storeys = all;
    SET_STRESS_OUTPUT_FLAGS(99, m, 1, 0, {}, {}, lines, storeys);
    EXPECT_EQ(m[5].stress_output, 0);
}

}  // namespace
