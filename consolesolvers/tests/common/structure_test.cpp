// The structure reader and the unknown numbering on small hand-written files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "consolesolvers/common/structure.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace fs = std::filesystem;

namespace {

// Four nodes (given out of order), one local system, ties, an element with
// a continuation record, a member real of -1, one rotation record.
const char* const GOOD =
    "1\n"
    "A small structure\n"
    "4 3 2 3 1 1\n"
    "3 0.0 0.0 300.0 0\n"
    "1, 0.0, 0.0, 0.0, 0\n"
    "2 400.0 0.0 0.0 0\n"
    "4 400.0 0.0 300.0 0\n"
    "4 10.0 20.0 30.0\n"
    "1 -1 -1 -1 -1 -1 -1\n"
    "2 -1 -1 -1 -1 -1 -1\n"
    "4 -33 0 0 -44 -13 0\n"
    "1 20500. 7900. 100. 1000. 20000. 8000. 50. 60. 0.98 1.96 0. 0. 0. 0\n"
    "15 20500. 7900. 100. 1000. 20000. 8000. 50. 60. 0.98 1.96 0. 0. 0. 0\n"
    "5. 6. 7. 8. 2 3\n"
    "5 1. 2. 3. 4. 5. 6. 7. 8. 9.8 19.6 0. 0. 0. 0\n"
    "2 2 4 2 1 0 0 1 1 -1. 0. 3.5 -1.\n"
    "1 1 3 1 1 0 0 1 1 0. 0. 0. 0.\n"
    "2 30.0\n";

struct Read {
    con::ParameterRecord p;
    Array1<con::NodeData> nodes;
    Array1<con::ElementData> elements;
    Array1<con::MemberData> members;
    int error = -1;
};

Read read_structure(const std::string& text)
{
    const fs::path file = testkit::scratch() / "structure.dat";
    testkit::write_file(file, text);
    const recio::OpenOptions o{recio::Status::Old, recio::Form::Formatted, recio::Access::Read, false};
    Read r;
    recio::open(5, file.string(), o);
    con::READ_PARAMETER_CON(r.p, r.error);
    recio::close(5);
    if (r.error != 0) return r;
    r.nodes.assign(static_cast<std::size_t>(r.p.n_point));
    r.elements.assign(static_cast<std::size_t>(r.p.n_element));
    r.members.assign(static_cast<std::size_t>(r.p.n_member));
    recio::open(5, file.string(), o);
    con::READ_STRUCTURE_CON(r.nodes, r.members, r.elements, r.p, r.error);
    recio::close(5);
    return r;
}

}  // namespace

TEST(ReadStructure, StoresRecordsByNumberAndNumbersTheUnknowns)
{
    Read r = read_structure(GOOD);
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(r.nodes(3).z, 300.0);
    EXPECT_EQ(r.nodes(4).local_coord, 1);
    EXPECT_EQ(r.nodes(4).local_angles[2], 30.0);
    EXPECT_EQ(r.members(1).node_j, 3);
    EXPECT_EQ(r.members(1).local_coord_j, 0);
    EXPECT_EQ(r.members(2).local_coord_j, 1);
    // Member reals: -1 takes the element's continuation value, 0 stays.
    EXPECT_EQ(r.members(2).member_values, (std::array<double, 4>{5.0, 0.0, 3.5, 8.0}));
    EXPECT_EQ(r.members(2).rotation, 30.0);
    EXPECT_EQ(r.members(2).M_TYPE, 15);
    EXPECT_DOUBLE_EQ(r.elements(1).AM1, 0.001);   // weight per length / 980
    EXPECT_DOUBLE_EQ(r.elements(2).AM2, 0.002);
    EXPECT_EQ(r.elements(3).AM1, 9.8);            // M_TYPE 5 keeps its value
    EXPECT_EQ(r.elements(2).N_SECTION, (std::array<int32_t, 3>{2, 3, 0}));

    con::NUMBER_UNKNOWNS_CON(r.p, r.nodes);
    // Node 3 free: 1..6. Node 4: x tied to z of node 3 (3), y, z free (7, 8),
    // theta_x tied to its own theta_x, a master that is itself tied: 0;
    // theta_y tied to z of node 1, which is restrained: 0; theta_z free: 9.
    EXPECT_EQ(r.p.n_unknown, 9);
    EXPECT_EQ(r.nodes(3).dof, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r.nodes(4).dof, (std::array<int32_t, 6>{3, 7, 8, 0, 0, 9}));
}

// The floors and zones the console solvers leave out, counted from the
// records as read: a floor is a group that ties two nodes or more (its
// centre named by a negative number or not), a zone a member end with a
// rigid length above 0 (given, or the element's continuation value).
TEST(LeftOutParts, CountFloorsThatTieNodesAndMemberEndsWithRigidLength)
{
    struct Case { const char* name; std::vector<std::pair<std::string, std::string>> edits; con::LeftOutParts parts; };
    const Case cases[] = {
        {"none", {}, {0, 1}},   // member 2 takes RDI 5 of its element
        {"a floor of two nodes, centre named",
         {{"3 0.0 0.0 300.0 0", "3 0.0 0.0 300.0 -1"}, {"4 400.0 0.0 300.0 0", "4 400.0 0.0 300.0 1"}}, {1, 1}},
        {"two floors, one of a single node",
         {{"3 0.0 0.0 300.0 0", "3 0.0 0.0 300.0 1"}, {"4 400.0 0.0 300.0 0", "4 400.0 0.0 300.0 1"},
          {"2 400.0 0.0 0.0 0", "2 400.0 0.0 0.0 2"}}, {1, 1}},
        {"zones at both ends of member 1, none on member 2",
         {{"1 1 3 1 1 0 0 1 1 0. 0. 0. 0.", "1 1 3 1 1 0 0 1 1 15. 20. 0. 0."},
          {"2 2 4 2 1 0 0 1 1 -1. 0. 3.5 -1.", "2 2 4 2 1 0 0 1 1 0. 0. 3.5 -1."}}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = GOOD;
        for (const auto& [from, to] : c.edits) {
            const auto at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        Read r = read_structure(text);
        ASSERT_EQ(r.error, 0);
        EXPECT_EQ(con::count_left_out_parts(r.nodes, r.members, r.p), c.parts);
    }
    EXPECT_EQ(con::left_out_notice({0, 0}, true), "");
    EXPECT_EQ(con::left_out_notice({0, 0}, false), "");
    // The notice in the environment's language, the counts in six columns.
    EXPECT_EQ(con::left_out_notice({1, 2}, false),
              " Note: this solver leaves out     1 rigid floors and     2 rigid zones of member ends (the floors' "
              "nodes are not tied, the zones' lengths are 0); Dynsolve takes them.");
    EXPECT_EQ(con::left_out_notice({1, 2}, true),
              " 注意：このソルバーは剛床     1 組と部材端の剛域     2 箇所を考慮しない（剛床の節点は拘束せず、剛域長は 0 とする）。"
              "Dynsolve はこれらを考慮する。");
}

TEST(ReadStructure, RefusesBadRecordsWithTheSectionCode)
{
    struct Case { const char* name; std::string from, to; int error; };
    const Case cases[] = {
        {"node number above the count", "4 400.0 0.0 300.0 0", "5 400.0 0.0 300.0 0", 12},
        {"malformed coordinate", "2 400.0 0.0 0.0 0", "2 4OO.0 0.0 0.0 0", 12},
        {"tie to a node above the count", "4 -33 0 0", "4 -93 0 0", 12},
        {"tie to degree of freedom 7", "4 -33 0 0", "4 -37 0 0", 12},
        {"malformed element", "5 1. 2. 3.", "5 1. x. 3.", 13},
        {"element above the count", "2 2 4 2 1", "2 2 4 4 1", 15},
        {"member end node above the count", "1 1 3 1 1", "1 1 9 1 1", 15},
        {"rotation of a member above the count", "2 30.0\n", "3 30.0\n", 17},
        {"file ends early", "2 30.0\n", "", 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = GOOD;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        EXPECT_EQ(read_structure(text).error, c.error);
    }
}

// Members the matrices would divide by zero are refused; a shear spring
// joining two nodes at one place is not one of them.
TEST(CheckMembers, ZeroLengthIsRefusedOnlyWhereTheMatrixDividesByIt)
{
    struct Case { const char* name; int m_type, nm_type; double length, G, ASY; int error; };
    const Case cases[] = {
        {"beam of zero length", 1, 0, 0.0, 7900.0, 0.0, 15},
        {"shear spring of zero length", 2, 0, 0.0, 0.0, 0.0, 0},
        {"shear spring per length, zero length", 2, 12, 0.0, 0.0, 0.0, 15},
        {"beam with a shear area and G = 0", 1, 0, 300.0, 0.0, 50.0, 15},
        {"beam", 1, 0, 300.0, 7900.0, 50.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        con::ParameterRecord p;
        p.n_member = 1;
        p.n_element = 1;
        Array1<con::ElementData> elements(1);
        Array1<con::MemberData> members(1);
        elements(1).M_TYPE = c.m_type;
        elements(1).NM_TYPE = c.nm_type;
        elements(1).G = c.G;
        elements(1).ASY = c.ASY;
        members(1).element = 1;
        members(1).M_TYPE = c.m_type;
        members(1).length = c.length;
        int error = -1;
        con::CHECK_MEMBERS_CON(members, elements, p, error);
        EXPECT_EQ(error, c.error);
    }
}
