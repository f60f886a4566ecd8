// The Struct_Data CSV exchange: a model exported, imported and joined onto
// another with a translation; the refusals of the reader; the proposal and
// the mapping of the join; the reference point.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelwork/store/struct_csv.h"
#include "modelwork/store/tests/store_fixture.h"
#include "structure/model/member_code.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::scratch;
using testkit::write_file;

// The join's proposal (mode 99) and its mapping (mode 0) with the main
// connection number the proposal gave; the mode after the mapping.
int propose_and_map(mw::ExternalStructure& x, const mw::ModelStore& s, int& main, int& merged)
{
    int mode = 99;
    mw::MAP_EXTERNAL_NODES(x, mode, s, main, merged);
    // The call reports its outcome through mode, so the request has to be set again before the
    // mapping; main carries the proposal from the first call into the second.
    mode = 0;
    mw::MAP_EXTERNAL_NODES(x, mode, s, main, merged);
    return mode;
}

// Compares the whole file as text, so column widths, decimals and column order are all fixed by
// this test.
TEST(StructCsv, ExportWritesTheFixedLayout)
{
    const fs::path dir = scratch();
    mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {600, 0, 350.5f}});
    s.node(2).storey = 2;
    s.node(2).y_line = 1;
    s.node(2).x_line = 3;
    s.counts.n_member = 1;
    // The store was set up for no members, so the count is raised by hand and the record cleared,
    // which leaves the fields not set below at their defaults.
    s.member(1) = {};
    s.member(1).i_node = 1;
    s.member(1).j_node = 2;
    s.member(1).element = 4;
    s.member(1).group = 5;
    s.member(1).code = 1234;           // a plain number: parts 0
    s.member(1).rotation = 90.0f;
    // Starting from -1 makes sure that the 0 checked below was set by the call.
    int status = -1;
    mw::WRITE_STRUCT_CSV((dir / "out.csv").string(), status, s);
    ASSERT_EQ(status, 0);
    // A node line ends with the connection number, 0 on export, then storey, Y line and X line:
    // node 2 gives 0, 2, 1, 3. The member's code 1234 does not appear in its line; four zeros
    // stand for its parts.
    EXPECT_EQ(read_file(dir / "out.csv"),
              "         2,         1\n"
              "       1,            0.0000,            0.0000,            0.0000,       0,       0,       0,       0\n"
              "       2,          600.0000,            0.0000,          350.5000,       0,       2,       1,       3\n"
              "       1,       1,       2,       4,       5,       0,       0,       0,       0,      -1,     90.000000\n");
}

// The translation example: a two-storey column line exported from one model
// and joined onto another whose node 5 stands where its foot must go.
TEST(StructCsv, ExportImportJoinMovesTheStructureOntoTheMainNode)
{
    const fs::path dir = scratch();
    mw::ModelStore part = storefix::with_nodes({{1, 1, 0}, {1, 1, 300}, {1, 1, 600}});
    part.counts.n_member = 2;
    for (int m = 1; m <= 2; ++m) {
        part.member(m).i_node = m;
        part.member(m).j_node = m + 1;
        part.member(m).element = 1;
        part.member(m).group = 4;
        dyn::ENCODE_MEMBER_CODE(part.member(m).code, 1, 2, 1, m, 1);
        part.node(m + 1).storey = m + 1;
    }
    // Storey 1 also helps the text replacement below to find the foot: only its line has z 0.0000
    // followed by connection 0 and storey 1, since the other nodes stand at 300 and 600.
    part.node(1).storey = 1;
    int status = -1;
    const std::string file = (dir / "part.csv").string();
    mw::WRITE_STRUCT_CSV(file, status, part);
    ASSERT_EQ(status, 0);
    // The foot becomes the main connection node on model node 5.
    testkit::replace_in(dir / "part.csv", "            0.0000,       0,       1,",
                        "            0.0000,       5,       1,");

    mw::ExternalStructure x;
    // The scan delivers just the two counts. The read takes them from x, so it has to come second.
    mw::SCAN_STRUCT_CSV(file, x.n_ext_node, x.n_ext_member, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(x.n_ext_node, 3);
    mw::READ_STRUCT_CSV(file, x, status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(x.loaded);
    // The two 1s raise the storeys of the nodes and the storey part of the member codes, the zeros
    // leave the X and Y lines as they are, and 10 turns group 4 into 14.
    x.offsets = {1, 0, 0, 1, 0, 0, 10};

    std::vector<std::array<float, 3>> xyz(6, {0, 0, 0});
    // Index 4 is node 5. The foot stands at (1, 1, 0), so the translation is (11, 21, 3) less
    // that, which is (10, 20, 3), and it applies to the whole part.
    xyz[4] = {11, 21, 3};
    mw::ModelStore model = storefix::with_nodes(xyz);
    int main = -1, merged = -1;
    ASSERT_EQ(propose_and_map(x, model, main, merged), 0);
    EXPECT_EQ(main, 5);
    EXPECT_EQ(merged, 0);
    mw::JOIN_EXTERNAL_STRUCTURE(x, model, status);
    ASSERT_EQ(status, 0);
    // Six model nodes and three external ones give 8, not 9, because the main node takes over the
    // number of the model node it lands on.
    ASSERT_EQ(model.counts.n_node, 8);      // the foot lands on node 5
    ASSERT_EQ(model.counts.n_member, 2);
    // Moved by (10, 20, 3).
    EXPECT_EQ(model.node(7).x, 11.0f);
    EXPECT_EQ(model.node(7).y, 21.0f);
    EXPECT_EQ(model.node(7).z, 303.0f);
    EXPECT_EQ(model.node(8).z, 603.0f);
    EXPECT_EQ(model.node(7).storey, 3);     // storey 2 + 1
    // Member ends follow the mapping of their nodes: external 1, 2 and 3 become 5, 7 and 8.
    EXPECT_EQ(model.member(1).i_node, 5);
    EXPECT_EQ(model.member(1).j_node, 7);
    EXPECT_EQ(model.member(2).i_node, 7);
    EXPECT_EQ(model.member(2).group, 14);
    const dyn::MemberCodeParts p = dyn::decode_member_code(model.member(2).code);
    EXPECT_EQ(p.kind, 1);
    EXPECT_EQ(p.storey, 3);                 // storey part 2 + 1
    EXPECT_EQ(p.x_line, 2);
    EXPECT_EQ(p.y_line, 1);
    // The length is taken between the moved ends, from z 3 to z 303.
    EXPECT_FLOAT_EQ(model.member(1).clear_length[0], 300.0f);
    EXPECT_FLOAT_EQ(model.member(1).direction[6], 1.0f);   // local x along +z
}

// Each row spoils one thing in a file of three nodes and one member, and expects the status number
// that belongs to that fault.
TEST(StructCsv, ReaderRefusals)
{
    const std::string head = "3,1\n";
    const std::string nodes = "1,0,0,0,0,1,1,1\n2,0,0,1,0,1,1,1\n3,0,0,2,0,1,1,1\n";
    struct Case { const char* what; std::string file; int status; };
    // The reader trusts the counts and not the shape of a line: with a node line short, the member
    // line is taken as the third node, and its leading 1 repeats node 1, hence status 4. A missing
    // member line gives 6, the same status as a member number out of range.
    const Case cases[] = {
        {"good", head + nodes + "1,1,2,1,1,0,0,0,0,1,0.\n", 0},
        {"node number 0", head + "0,0,0,0,0,1,1,1\n2,0,0,1,0,1,1,1\n3,0,0,2,0,1,1,1\n1,1,2,1,1,0,0,0,0,1,0.\n", 3},
        {"node twice", head + "1,0,0,0,0,1,1,1\n1,0,0,1,0,1,1,1\n3,0,0,2,0,1,1,1\n1,1,2,1,1,0,0,0,0,1,0.\n", 4},
        {"a node line short: the member line read as a node", "3,1\n1,0,0,0,0,1,1,1\n2,0,0,1,0,1,1,1\n1,1,2,1,1,0,0,0,0,1,0.\n", 4},
        {"two main nodes", head + "1,0,0,0,4,1,1,1\n2,0,0,1,5,1,1,1\n3,0,0,2,0,1,1,1\n1,1,2,1,1,0,0,0,0,1,0.\n", 13},
        {"member number outside", head + nodes + "2,1,2,1,1,0,0,0,0,1,0.\n", 6},
        {"member end outside", head + nodes + "1,1,4,1,1,0,0,0,0,1,0.\n", 9},
        {"element 0", head + nodes + "1,1,2,0,1,0,0,0,0,1,0.\n", 10},
        {"group 0", head + nodes + "1,1,2,1,0,0,0,0,0,1,0.\n", 11},
        {"unreadable", head + nodes + "1,1,x,1,1,0,0,0,0,1,0.\n", 2},
        {"members missing", head + nodes, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const fs::path dir = scratch();
        write_file(dir / "in.csv", k.file);
        mw::ExternalStructure x;
        int status = -1;
        mw::SCAN_STRUCT_CSV((dir / "in.csv").string(), x.n_ext_node, x.n_ext_member, status);
        // The scan accepts the faulty rows too, so the refusal checked below comes from the full
        // read.
        ASSERT_EQ(status, 0);
        mw::READ_STRUCT_CSV((dir / "in.csv").string(), x, status);
        EXPECT_EQ(status, k.status);
        EXPECT_EQ(x.loaded, k.status == 0);
        // The unit has to be closed after a refusal as well as after a good read, as the next row
        // reads through it again.
        EXPECT_FALSE(recio::opened(mw::CSV_UNIT));
        if (k.status != 0) {
            EXPECT_STRNE(mw::struct_csv_message(k.status), "");
        }
    }
    const fs::path dir = scratch();
    write_file(dir / "zero.csv", "0,4\n");
    int n = -1, m = -1, status = -1;
    // A node count of 0 is refused by the scan itself with status 2; a file that does not exist
    // gives 1.
    mw::SCAN_STRUCT_CSV((dir / "zero.csv").string(), n, m, status);
    EXPECT_EQ(status, 2);
    mw::SCAN_STRUCT_CSV((dir / "none.csv").string(), n, m, status);
    EXPECT_EQ(status, 1);
}

// Reads an external structure from text without the scan, so n and m must match the node and
// member lines passed in, nodes first.
mw::ExternalStructure held(const std::string& nodes_and_members, int n, int m)
{
    const fs::path dir = scratch();
    write_file(dir / "in.csv", std::to_string(n) + "," + std::to_string(m) + "\n" + nodes_and_members);
    mw::ExternalStructure x;
    int status = -1;
    x.n_ext_node = n;
    x.n_ext_member = m;
    mw::READ_STRUCT_CSV((dir / "in.csv").string(), x, status);
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a structure.
    EXPECT_EQ(status, 0);
    return x;
}

TEST(StructCsv, MergedNodesAndNewNumbers)
{
    // Codes 0, -1, 0: new node, merged onto the nearest (a tie keeps the
    // lower number), new node.
    mw::ExternalStructure x = held("1,0,0,0,0,1,1,1\n2,5,0,0,-1,1,1,1\n3,9,9,9,0,1,1,1\n"
                                   "1,1,2,1,1,0,0,0,0,1,0.\n2,2,3,1,1,0,0,0,0,-1,0.\n", 3, 2);
    // The other model nodes stand far off at 1000, so nodes 3 and 7 alone compete for external
    // node 2 at (5, 0, 0).
    std::vector<std::array<float, 3>> xyz(100, {1000, 1000, 1000});
    xyz[2] = {4, 0, 0};     // node 3, distance 1
    xyz[6] = {6, 0, 0};     // node 7, distance 1
    mw::ModelStore s = storefix::with_nodes(xyz);
    int main = -1, merged = -1;
    ASSERT_EQ(propose_and_map(x, s, main, merged), 0);
    EXPECT_EQ(main, 0);
    EXPECT_EQ(merged, 1);
    // New numbers run on from the 100 model nodes. The merged node uses none up, so external node
    // 3 gets 102 and not 103.
    EXPECT_EQ(x.nodes[0].mapped, 101);
    EXPECT_EQ(x.nodes[1].mapped, 3);
    EXPECT_EQ(x.nodes[2].mapped, 102);
    int status = -1;
    mw::JOIN_EXTERNAL_STRUCTURE(x, s, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(s.counts.n_node, 102);
    EXPECT_EQ(s.member(2).code, 2);          // a plain number stays plain
    EXPECT_EQ(s.member(2).kind, -1);
}

TEST(StructCsv, JoinsThatCannotBeMadeAreRefused)
{
    const std::string file = "1,0,0,0,4,1,1,1\n2,0,0,9,0,1,1,1\n1,1,2,1,1,0,0,0,0,1,0.\n";
    mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    struct Case { const char* what; int main; int mode; };
    // The file proposes model node 4, the last of four. Each row replaces that proposal with a
    // number that is no model node, and the mapping answers with mode 1.
    const Case cases[] = {{"above the nodes", 5, 1}, {"negative", -3, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        mw::ExternalStructure x = held(file, 2, 1);
        int mode = 99, main = -1, merged = -1;
        mw::MAP_EXTERNAL_NODES(x, mode, s, main, merged);
        mode = 0;
        main = k.main;
        mw::MAP_EXTERNAL_NODES(x, mode, s, main, merged);
        EXPECT_EQ(mode, k.mode);
    }
    // The main node left unmapped (number 0): its member would have no node.
    mw::ExternalStructure x = held(file, 2, 1);
    int mode = 99, main = -1, merged = -1;
    mw::MAP_EXTERNAL_NODES(x, mode, s, main, merged);
    mode = 0;
    main = 0;
    mw::MAP_EXTERNAL_NODES(x, mode, s, main, merged);
    // The mapping accepts 0 as the main node; it is the join that refuses, and it must leave the
    // node and member counts of the store as they were.
    ASSERT_EQ(mode, 0);
    int status = -1;
    mw::JOIN_EXTERNAL_STRUCTURE(x, s, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(s.counts.n_node, 4);
    EXPECT_EQ(s.counts.n_member, 0);
    // Past the capacity the arrays grow: 400 new nodes into a store of 200.
    std::string many;
    // External node n stands at x = n with connection 0. Nodes 1 to 3 thus coincide with model
    // nodes 2 to 4, yet they are still added as new ones, because only -1 asks for a merge.
    for (int n = 1; n <= 400; ++n) many += std::to_string(n) + "," + std::to_string(n) + ",0,0,0,1,1,1\n";
    for (int m = 1; m <= 399; ++m) many += std::to_string(m) + "," + std::to_string(m) + "," + std::to_string(m + 1) + ",1,1,0,0,0,0,1,0.\n";
    mw::ExternalStructure big = held(many, 400, 399);
    propose_and_map(big, s, main, merged);
    mw::JOIN_EXTERNAL_STRUCTURE(big, s, status);
    ASSERT_EQ(status, 0);
    // 4 + 400 nodes, and with no main node nothing is moved: external node 400 becomes 404 and
    // keeps x 400.
    EXPECT_EQ(s.counts.n_node, 404);
    EXPECT_GE(s.counts.capacity[mw::SLOT_NODE], 404);
    EXPECT_EQ(s.node(404).x, 400.0f);
}

// Mode 0 reports the present reference and mode 1 sets a new one; in both cases mode comes back as
// the outcome, 0 for success.
TEST(StructCsv, ReferencePoint)
{
    mw::ExternalStructure x = held("1,0,0,0,0,1,1,1\n2,0,0,9,3,1,1,1\n1,1,2,1,1,0,0,0,0,1,0.\n", 2, 1);
    int mode = 0, count = -1, cur_model = -1, cur_ext = -1, new_model = -1, new_ext = -1;
    mw::SET_JOIN_REFERENCE(mode, x, count, cur_model, cur_ext, new_model, new_ext, 4);
    EXPECT_EQ(mode, 0);
    // External node 2 has the one positive connection number, 3, so it is the reference and stands
    // on model node 3.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(cur_ext, 2);
    EXPECT_EQ(cur_model, 3);
    // Move the reference to external node 1 on model node 4; the old one merges.
    mode = 1;
    cur_model = -1;
    new_ext = 1;
    new_model = 4;
    mw::SET_JOIN_REFERENCE(mode, x, count, cur_model, cur_ext, new_model, new_ext, 4);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(x.nodes[1].code, -1);
    EXPECT_EQ(x.nodes[0].code, 4);
    // The last call left mode at 0, so the request is made again. Model node 5 lies above the 4
    // passed as the last argument, which gives mode 2.
    mode = 1;
    new_model = 5;
    mw::SET_JOIN_REFERENCE(mode, x, count, cur_model, cur_ext, new_model, new_ext, 4);
    EXPECT_EQ(mode, 2);
}

}  // namespace
