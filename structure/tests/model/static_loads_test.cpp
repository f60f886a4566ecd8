/*
 * Runs the static solver's load reader over pairs of small load files named in a case control file
 * and checks the code it returns, the load flags it leaves and the table it fills. A missing first
 * file does not stop the second from being read.
 */
#include "structure/model/static_loads.h"

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

struct StaticLoads : StatTest {};

TEST_F(StaticLoads, LoadFilesFirstFailureStandsAndNodesAreChecked)
{
    struct Row { const char* what; bool has1; std::string s1; bool has2; std::string s2; int code; int lp1, lp2; };
    const std::string good2 = "1\n2 0 5.0 0 0 0 0\n";
    // With two nodes, node 3 is out of range; the short file announces two records and holds one.
    // A missing file gives code 2 and clears its flag, while bad content gives 3 and leaves the
    // flag at 1.
    const Row rows[] = {
        {"both read", true, "2\n1 1.0 0 0 0 0 0\n1 4.0 0 0 0 0 0\n", true, good2, 0, 1, 1},
        {"first missing, second read", false, "", true, good2, 2, 0, 1},
        {"node out of range", true, "1\n3 1.0 0 0 0 0 0\n", true, good2, 3, 1, 1},
        {"short file", true, "2\n1 1.0 0 0 0 0 0\n", true, good2, 3, 1, 1},
        {"load not a number", true, "1\n1 NaN 0 0 0 0 0\n", true, good2, 3, 1, 1},
        {"infinite moment", true, "1\n1 1.0 0 0 0 0 -inf\n", true, good2, 3, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        statfix::reset_all();
        const fs::path dir = scratch();
        if (r.has1) write_file(dir / "s1.dat", r.s1);
        if (r.has2) write_file(dir / "s2.dat", r.s2);
        ASSERT_EQ(load_case(write_case_control(dir, {{"sload1", "s1.dat"}, {"sload2", "s2.dat"}})), 0);
        statsolve::ParameterRecord p;
        p.node = 2;
        statsolve::ControlRecord c;
        c.load_point(1) = 1;
        c.load_point(2) = 1;
        dyn::LoadPointTable table;
        int code = -1;
        LogCapture log(scratch());
        statsolve::READ_LOAD_POINTS_STATIC(table, p, c, code);
        EXPECT_EQ(code, r.code);
        EXPECT_EQ(c.load_point(1), r.lp1);
        EXPECT_EQ(c.load_point(2), r.lp2);
        // Unit 5 must be closed again after failures too.
        EXPECT_FALSE(recio::opened(5));
        if (r.code == 0) {
            EXPECT_EQ(table(1, 1, 1), 4.0);   // a node named twice keeps its last record
            EXPECT_EQ(table(2, 2, 2), 5.0);
        }
    }
}
