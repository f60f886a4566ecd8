// Helpers of the store tests: a case folder with its case control file, and
// a small model built in the store the way the editing commands leave it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "casehub/case_records.h"
#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"
#include "platform/testkit/testkit.h"
#include "structure/model/member_code.h"

namespace storefix {

namespace fs = std::filesystem;

struct KindEntry {
    const char* kind;
    const char* name;
    int flag_a = 1;
    int flag_b = 1;
};

// Writes `dir/case.ctl` with a title record and one record per entry, the
// description "------------------" as a new case has it, and loads it.
inline mw::ModelCase write_case(const fs::path& dir, std::initializer_list<KindEntry> kinds)
{
    std::vector<std::string> records{casehub::make_title_record()};
    casehub::set_record_title(records[0], "Store test case");
    for (const KindEntry& k : kinds) {
        std::string r = casehub::make_kind_record(k.kind, k.name);
        casehub::set_record_entry(r, k.name, k.flag_a, k.flag_b, "");
        records.push_back(r);
    }
    const std::string path = (dir / "case.ctl").string();
    EXPECT_TRUE(casehub::write_case_control_file(path, records).ok());
    mw::ModelCase c;
    EXPECT_TRUE(mw::load_model_case(path, c).ok());
    return c;
}

// The kinds of a full model file set, each readable and to be written.
inline mw::ModelCase full_case(const fs::path& dir)
{
    return write_case(dir, {{"struct", "struct.dat"}, {"mass", "mass.dat"}, {"sload1", "sload1.dat"},
                            {"sload2", "sload2.dat"}, {"dload1", "dload1.dat"}, {"dload2", "dload2.dat"},
                            {"dload3", "dload3.dat"}, {"inidis", "inidis.dat"}, {"inistr", "inistr.dat"},
                            {"A_sens", "Actsen.dat"}, {"A_actu", "Actuat.dat"}});
}

// A store allocated for nodes at `xyz` and `members` members (cleared).
inline mw::ModelStore with_nodes(const std::vector<std::array<float, 3>>& xyz, int members = 0)
{
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    s.counts.n_node = static_cast<int>(xyz.size());
    s.counts.n_member = members;
    mw::alloc_model_arrays(s, 0);
    for (std::size_t k = 0; k < xyz.size(); ++k) {
        s.node_array[k].x = xyz[k][0];
        s.node_array[k].y = xyz[k][1];
        s.node_array[k].z = xyz[k][2];
    }
    return s;
}

// A one-bay portal on four nodes with a brace, a fibre column and an
// actuator member standing between two ordinary ones: two columns (one
// rotated), a beam, a brace of an arbitrary element, and the actuator.
// Node 3 carries a sensor, node 2 a local system, nodes 1 and 4 are fixed.
inline void sample_model(mw::ModelStore& s)
{
    mw::alloc_model_arrays(s, -1);
    mw::init_growth_steps(s.counts);
    mw::ModelCounts& c = s.counts;
    c.n_node = 4;
    c.n_element = 3;
    c.n_member = 5;
    c.n_element_ref = 4;
    ASSERT_EQ(mw::alloc_model_arrays(s, 0), 0);
    s.structure_title = {std::string("構造ファイル 試験用の門形骨組"), "second title line"};
    for (std::string& t : s.structure_title) t.resize(mw::TITLE_WIDTH, ' ');
    const float xyz[4][3] = {{0, 0, 0}, {0, 0, 350}, {600, 0, 350}, {600, 0, 0}};
    for (int n = 1; n <= 4; ++n) {
        s.node(n).x = xyz[n - 1][0];
        s.node(n).y = xyz[n - 1][1];
        s.node(n).z = xyz[n - 1][2];
    }
    s.node(2).rigid_group = 1;
    s.node(3).rigid_group = 1;
    s.node(2).local_axis[2] = 30.0f;
    for (int n : {1, 4}) {
        for (int d = 0; d < 3; ++d) s.node(n).fixity[d] = 1;
        s.node(n).boundary_flag = 1;
    }
    s.node(3).sensor[0] = 1;
    s.node(3).sensor[2] = 3;
    s.node(2).mass[0] = 200.0f;
    s.node(2).mass[1] = 240.0f;
    s.node(3).mass[0] = 200.0f;
    s.node(3).mass[1] = 240.0f;
    s.node(3).load[2][0] = 10.0f;        // dload1 Px
    s.node(2).load[0][2] = -10.0f;       // sload1 Pz
    s.node(3).initial_disp[2] = 0.5f;

    mw::ElementRecord& e1 = s.element(1);
    e1.m_type = 1;
    const float steel[13] = {20500, 7900, 218.7f, 400, 66600, 22400, 60, 130, 0.0171f, 0.0171f, 0, 0, 0};
    std::copy(std::begin(steel), std::end(steel), e1.section);
    mw::ElementRecord& e2 = s.element(2);
    e2.m_type = 11;
    std::copy(std::begin(steel), std::end(steel), e2.section);
    e2.nm_type = 2;
    e2.end_values[0] = 10.0f;
    e2.end_values[1] = 20.0f;
    e2.refs[0] = 1;
    e2.refs[1] = 2;
    e2.refs[2] = 9;                       // a stale third number the type does not use
    mw::ElementRecord& e3 = s.element(3);
    e3.m_type = 55;
    e3.section[0] = 1.5f;
    e3.refs[0] = 1;
    e3.refs[1] = 4;
    const std::int32_t refs[4] = {3, 0, 1, 2};
    std::copy(std::begin(refs), std::end(refs), s.element_ref_array.begin());

    auto member = [&](int m, int i, int j, int element, int group, std::int32_t code) {
        mw::MemberRecord& r = s.member(m);
        r.i_node = i;
        r.j_node = j;
        r.element = element;
        r.group = group;
        r.code = code;
    };
    std::int32_t column = 0, column2 = 0, beam = 0, brace = 0;
    dyn::ENCODE_MEMBER_CODE(column, 1, 1, 1, 1, 1);
    dyn::ENCODE_MEMBER_CODE(column2, 1, 2, 1, 1, 1);
    dyn::ENCODE_MEMBER_CODE(beam, 1, 1, 0, 2, 2);
    dyn::ENCODE_MEMBER_CODE(brace, 1, 1, 0, 1, 4);
    member(1, 1, 2, 1, 1, column);
    member(2, 1, 3, 0, 99, 501);          // the actuator, between ordinary members
    member(3, 4, 3, 2, 1, column2);
    member(4, 2, 3, 1, 2, beam);
    member(5, 1, 3, 3, 3, brace);
    s.member(2).stress_output = 1;        // AMD controller
    s.member(2).word7 = 1;                // along u
    s.member(2).rotation = 12.5f;         // the actuator's value, where loading keeps it
    s.member(3).rotation = 90.0f;
    s.member(4).rigid_zone[0] = 25.0f;
    s.member(4).rigid_zone[1] = 25.0f;
    s.member(4).initial_stress = 100.0f;
    mw::SET_MEMBER_KINDS(c.n_member, s.member_array);
}

}  // namespace storefix
