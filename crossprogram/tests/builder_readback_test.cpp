// The model builder's files read by the solvers: a case of hand-written
// files (a fibre member, a damper, springs and an arbitrary member model)
// is loaded into the builder's store and written back by it, and the
// static solver's readers (structure, member models, sections) and the
// dynamic solver's section reader read the builder's files into the same
// counts and records as the hand-written ones. The builder keeps reals in
// single precision, so reals agree to that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "modelwork/sections/special_sections.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/model_load.h"
#include "modelwork/store/model_tables.h"
#include "modelwork/store/section_files.h"
#include "modelwork/store/structure_data.h"
#include "crossprogram/tests/static_read.h"
#include "modelwork/store/tests/store_fixture.h"
#include "structure/casefiles/static_case_files.h"
#include "statsolve/core/model/fibre_input.h"
#include "statsolve/core/model/structure_input.h"
#include "structure/tests/control/stat_fixture.h"
#include "structure/model/scom_model.h"
#include "structure/tests/model/solver_model.h"

namespace {

namespace fs = std::filesystem;

// The case's files, listed for reading and writing by both programs.
fs::path case_folder()
{
    const fs::path dir = testkit::scratch() / "case1";
    fs::create_directories(dir);
    fs::copy(fs::path(VARDO_STRUCTURE_TEST_DATA) / "model" / "case1", dir, fs::copy_options::recursive);
    return dir;
}

mw::ModelCase listed_case(const fs::path& dir)
{
    return storefix::write_case(dir, {{"struct", "struct.dat"}, {"fiberm", "fiberm.dat"}, {"Scom_M", "Scom_M.dat"},
                                      {"romodl", "romodl.dat"}, {"mensin", "mensin.dat"}, {"mass", "mass.dat"}});
}

// The builder loads the case and writes the structure, the sections and the
// member models over the hand-written files.
void rewrite_with_builder(const fs::path& dir)
{
    mw::ModelCase c = listed_case(dir);
    mw::ModelStore s;
    mw::LoadReport load;
    mw::load_case_model(c, s, load);
    ASSERT_TRUE(load.ok()) << load.structure.message << load.sections.message;
    mw::AnyModelTable models;
    int fibres = 0;
    mw::ReadReport read;
    mw::READ_SCOM_M_MW(c, s.counts, models, fibres, read);
    ASSERT_EQ(read.status, 0) << read.message;

    c.output_flags.fill(0);
    c.output_flag(mw::KIND_STRUCT) = 1;
    c.output_flag(mw::KIND_FIBERM) = 1;
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
    ASSERT_EQ(report.written, (std::vector<int>{mw::KIND_STRUCT, mw::KIND_FIBERM}));
    int status = -1;
    std::string message;
    mw::WRITE_SCOM_M(c, s.counts, models, status, message);
    ASSERT_EQ(status, 0) << message;
}

bool near(double a, double b) { return a == b || std::abs(a - b) <= 2e-7 * std::max(std::abs(a), std::abs(b)); }

void expect_near_all(const std::vector<double>& a, const std::vector<double>& b, const char* what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_PRED2(near, a[k], b[k]) << what << " " << k;
}

template <class Records, class Check> void expect_each(const Records& a, const Records& b, Check check)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 1; k <= a.size(); ++k) {
        SCOPED_TRACE(k);
        check(a(k), b(k));
    }
}

void expect_same_records(const mfix::SolverModel& a, const mfix::SolverModel& b)
{
    EXPECT_EQ(a.p, b.p);
    EXPECT_EQ(a.t, b.t);
    expect_each(a.nodes, b.nodes, [](const dyn::NodeData& x, const dyn::NodeData& y) {
        EXPECT_PRED2(near, x.x, y.x);
        EXPECT_PRED2(near, x.y, y.y);
        EXPECT_PRED2(near, x.z, y.z);
        EXPECT_EQ(x.dof, y.dof);
        EXPECT_EQ(x.floor_group, y.floor_group);
        for (int k = 1; k <= 3; ++k) EXPECT_PRED2(near, x.local_angle(k), y.local_angle(k));
    });
    expect_each(a.elements, b.elements, [](const dyn::ElementData& x, const dyn::ElementData& y) {
        EXPECT_EQ(x.M_TYPE, y.M_TYPE);
        EXPECT_EQ(x.NM_TYPE, y.NM_TYPE);
        EXPECT_EQ(x.N_SECTION, y.N_SECTION);
        for (double dyn::ElementData::*f : {&dyn::ElementData::E, &dyn::ElementData::G, &dyn::ElementData::A,
                                            &dyn::ElementData::RIX, &dyn::ElementData::RIY, &dyn::ElementData::RIZ,
                                            &dyn::ElementData::ASY, &dyn::ElementData::ASZ, &dyn::ElementData::AM1,
                                            &dyn::ElementData::AM2})
            EXPECT_PRED2(near, x.*f, y.*f);
    });
    expect_each(a.members, b.members, [](const dyn::MemberData& x, const dyn::MemberData& y) {
        EXPECT_EQ(x.node_i, y.node_i);
        EXPECT_EQ(x.node_j, y.node_j);
        EXPECT_EQ(x.nm_element, y.nm_element);
        EXPECT_EQ(x.element_type, y.element_type);
        EXPECT_EQ(x.n_model_type, y.n_model_type);
        EXPECT_EQ(x.member_code, y.member_code);
        EXPECT_PRED2(near, x.rotation, y.rotation);
        EXPECT_PRED2(near, x.rigid_i, y.rigid_i);
    });
    EXPECT_EQ(a.news, b.news);
    expect_each(a.models, b.models, [](const dyn::SCompModel& x, const dyn::SCompModel& y) {
        EXPECT_EQ(x.n_internal, y.n_internal);
        EXPECT_EQ(x.internal_kind, y.internal_kind);
        EXPECT_EQ(x.kind_count, y.kind_count);
        EXPECT_EQ(x.dof_map_words, y.dof_map_words);
        for (int k = 1; k <= x.n_internal; ++k) EXPECT_PRED2(near, x.fraction(k), y.fraction(k));
    });
}

void expect_same_sections(const dyn::FibreSectionTables& a, const dyn::FibreSectionTables& b)
{
    EXPECT_EQ(a.ranges, b.ranges);
    EXPECT_EQ(a.ARB_SECTION_RANGES, b.ARB_SECTION_RANGES);
    EXPECT_EQ(a.SECTION_OUTPUT_TABLE, b.SECTION_OUTPUT_TABLE);
    expect_near_all(a.FIBRE_TABLE, b.FIBRE_TABLE, "fibre table");
    expect_near_all(a.FIBRE_STATE_TABLE, b.FIBRE_STATE_TABLE, "fibre state table");
    expect_near_all(a.INTERNAL_ELEMENT_RECORD, b.INTERNAL_ELEMENT_RECORD, "internal element records");
    expect_near_all(a.ARB_SECTION_RECORD, b.ARB_SECTION_RECORD, "arbitrary section records");
    for (std::size_t k = 0; k < a.work.size(); ++k) expect_near_all(a.work[k], b.work[k], "work");
}

// The dynamic solver's: counts, member models, structure, sections.
struct DynamicRead : mfix::SolverModel {
    void run(const fs::path& dir)
    {
        recio::close_all();
        dyn::CaseFileTable.reset();
        ASSERT_EQ(fixture::load_case(dir, "case.ctl"), 0);
        fixture::LogCapture log(testkit::scratch());
        auto open = [](int kind) {
            int e = 0;
            dyn::OPEN_KIND_FILE(kind, 5, e);
            return e;
        };
        ASSERT_EQ(open(dyn::KIND_STRUCT), 0);
        prescan();
        recio::close(5);
        ASSERT_EQ(pre_error, 0);
        int max_index = 0, e = -1;
        dyn::READ_SCOM_M(1, max_index, models.view(), t, e);
        ASSERT_EQ(e, 0);
        models.assign(static_cast<std::size_t>(max_index));
        dyn::READ_SCOM_M(2, max_index, models.view(), t, e);
        ASSERT_EQ(e, 0) << log.text();
        ASSERT_EQ(open(dyn::KIND_STRUCT), 0);
        read();
        recio::close(5);
        ASSERT_EQ(error, 0) << log.text();
        fibre.allocate_index(t, p);
        ASSERT_EQ(open(dyn::KIND_FIBERM), 0);
        ASSERT_EQ(section_pass(0), 0) << log.text();
        recio::close(5);
        fibre.allocate_tables(t, n_sections);
        ASSERT_EQ(open(dyn::KIND_FIBERM), 0);
        ASSERT_EQ(section_pass(1), 0) << log.text();
        recio::close(5);
    }
};

TEST(BuilderReadBack, TheStaticSolverReadsTheBuildersFilesAsTheHandWrittenOnes)
{
    const fs::path hand = case_folder(), built = case_folder();
    listed_case(hand);
    ASSERT_NO_FATAL_FAILURE(rewrite_with_builder(built));
    ASSERT_NE(testkit::read_file(hand / "struct.dat"), testkit::read_file(built / "struct.dat"));

    crossfix::StaticRead a, b;
    ASSERT_NO_FATAL_FAILURE(a.run(hand));
    ASSERT_NO_FATAL_FAILURE(b.run(built));
    // What the hand-written case holds, as its own test reads it.
    EXPECT_EQ(a.p.node, 6);
    EXPECT_EQ(a.p.nE_New_Element, 3);
    EXPECT_EQ(a.models(1).n_internal, 3);
    EXPECT_EQ(a.sections_read, 2);
    expect_same_records(a, b);
    EXPECT_EQ(a.sections_read, b.sections_read);
    expect_same_sections(a.fibre, b.fibre);
}

TEST(BuilderReadBack, TheDynamicSolverReadsTheBuildersSectionsAsTheHandWrittenOnes)
{
    const fs::path hand = case_folder(), built = case_folder();
    listed_case(hand);
    ASSERT_NO_FATAL_FAILURE(rewrite_with_builder(built));

    DynamicRead a, b;
    ASSERT_NO_FATAL_FAILURE(a.run(hand));
    ASSERT_NO_FATAL_FAILURE(b.run(built));
    EXPECT_EQ(a.n_sections, 2);
    EXPECT_EQ(a.elements(2).section_fibre_count(1), 2);
    EXPECT_EQ(a.elements(2).section_fibre_count(2), 3);
    expect_same_records(a, b);
    EXPECT_EQ(a.n_sections, b.n_sections);
    expect_same_sections(a.fibre, b.fibre);
}

// A section the builder generates (a pipe of two fibres in place of the
// case's first section) is read by both solvers as the ring it is: the
// fibres' areas add up to pi (ro^2 - ri^2), they sit on the mid radius
// either side of the axis, with no first moment, as steel (code 1).
TEST(BuilderReadBack, BothSolversReadAGeneratedSectionAsItsRing)
{
    const fs::path dir = case_folder();
    {
        mw::ModelCase c = listed_case(dir);
        mw::ModelStore s;
        mw::LoadReport load;
        mw::load_case_model(c, s, load);
        ASSERT_TRUE(load.ok()) << load.sections.message;
        ASSERT_EQ(s.fiber_section_array[0].values[0], 2.0f);
        s.section_param_array.resize(std::max<std::size_t>(s.section_param_array.size(), 1));
        s.counts.n_section_param = std::max(s.counts.n_section_param, 1);
        s.section_param_array[0].values[2] = 1;   // steel
        s.section_param_array[0].values[11] = 2.05e4f;
        s.section_param_array[0].values[17] = 23.5f;   // its yield stress
        mw::FiberSectionRecord& pipe = s.fiber_section_array[0];
        pipe.values[1] = 1;
        pipe.values[3] = 20;   // D
        pipe.values[4] = 2;    // t
        pipe.values[18] = 1;
        pipe.values[20] = 1;
        std::vector<std::string> names;
        const auto refused = mw::GENERATE_SPECIAL_SECTIONS(1, {1}, s.counts, s.fiber_section_array, s.fiber_part_array,
                                                           s.section_param_array, s.arb_section_array, names,
                                                           s.arb_section_params);
        ASSERT_TRUE(refused.empty());
        c.output_flags.fill(0);
        c.output_flag(mw::KIND_FIBERM) = 1;
        mw::WriteReport report;
        mw::WRITE_MODEL_FILES(c, s, report);
        ASSERT_EQ(report.result, 0) << report.message;
    }
    crossfix::StaticRead a;
    DynamicRead b;
    ASSERT_NO_FATAL_FAILURE(a.run(dir));
    ASSERT_NO_FATAL_FAILURE(b.run(dir));
    for (dyn::FibreSectionTables* t : {&a.fibre, &b.fibre}) {
        Vec1<double> table(t->FIBRE_TABLE);
        double area = 0, moment = 0;
        for (int f = 1; f <= 2; ++f) {
            EXPECT_EQ(dyn::fibre_code(table, f), 1);
            area += dyn::fibre_slot(table, f, 12);
            moment += dyn::fibre_slot(table, f, 12) * dyn::fibre_slot(table, f, 15);
            EXPECT_NEAR(std::abs(dyn::fibre_slot(table, f, 15)), 9.0, 1e-5);
            EXPECT_NEAR(dyn::fibre_slot(table, f, 16), 0.0, 1e-5);
        }
        EXPECT_NEAR(area, 3.14159265 * (10.0 * 10 - 8.0 * 8), 1e-4);
        EXPECT_NEAR(moment, 0.0, 1e-3);
    }
}

// A reinforced concrete rectangle the builder generates in place of the
// case's first section (30 x 40, one core fibre, covers 5, a corner bar of
// 5.07 in each corner) is read by both solvers as its concrete and bars:
// nine concrete fibres filling B x D and four steel bars at (+-10, +-15),
// without first moment; the section word that announces the concrete's
// extra values agrees between the writer and the readers.
TEST(BuilderReadBack, BothSolversReadAGeneratedReinforcedConcreteRectangle)
{
    const fs::path dir = case_folder();
    {
        mw::ModelCase c = listed_case(dir);
        mw::ModelStore s;
        mw::LoadReport load;
        mw::load_case_model(c, s, load);
        ASSERT_TRUE(load.ok()) << load.sections.message;
        // Eleven more parts for section 1; section 2's follow them.
        const int more = 11;
        s.fiber_part_array.insert(s.fiber_part_array.begin() + 2, std::size_t(more), mw::FiberPartRecord{});
        s.counts.n_fiber_part += more;
        s.fiber_section_array[1].values[19] += float(more);
        s.section_param_array.resize(std::max<std::size_t>(s.section_param_array.size(), 4));
        s.counts.n_section_param = std::max(s.counts.n_section_param, 4);
        float* r0 = s.section_param_array[0].values;
        float* r1 = s.section_param_array[1].values;
        float* r2 = s.section_param_array[2].values;
        float* r3 = s.section_param_array[3].values;
        r0[2] = 3;   // cover concrete; its rule and the core's all set
        for (int w = 11; w <= 23; ++w) {
            r0[w] = 0.5f + 0.1f * float(w);
            r3[w] = 0.6f + 0.1f * float(w);
        }
        r1[2] = 1;   // steel bars
        r1[11] = 2.05e4f;
        r1[12] = 34.5f;
        r1[17] = 34.5f;   // the bars' yield stress
        for (int f = 0; f < 4; ++f) r1[3 + f] = 2;
        for (int w = 4; w <= 7; ++w) r2[w] = 5;
        r2[22] = 5.07f;
        mw::FiberSectionRecord& rc = s.fiber_section_array[0];
        std::fill(rc.values, rc.values + 21, 0.0f);
        rc.values[0] = 13;
        rc.values[1] = 4;
        rc.values[3] = 1;
        rc.values[4] = 1;
        rc.values[6] = 30;
        rc.values[7] = 40;
        rc.values[18] = 1;
        rc.values[20] = 5;
        std::vector<std::string> names;
        const auto refused = mw::GENERATE_SPECIAL_SECTIONS(1, {1}, s.counts, s.fiber_section_array, s.fiber_part_array,
                                                           s.section_param_array, s.arb_section_array, names,
                                                           s.arb_section_params);
        ASSERT_TRUE(refused.empty()) << refused[0].reason;
        c.output_flags.fill(0);
        c.output_flag(mw::KIND_FIBERM) = 1;
        mw::WriteReport report;
        mw::WRITE_MODEL_FILES(c, s, report);
        ASSERT_EQ(report.result, 0) << report.message;
    }
    crossfix::StaticRead a;
    DynamicRead b;
    ASSERT_NO_FATAL_FAILURE(a.run(dir));
    ASSERT_NO_FATAL_FAILURE(b.run(dir));
    for (dyn::FibreSectionTables* t : {&a.fibre, &b.fibre}) {
        Vec1<double> table(t->FIBRE_TABLE);
        double concrete = 0, steel = 0, ay = 0, az = 0;
        int bars = 0;
        for (int f = 1; f <= 13; ++f) {
            const double area = dyn::fibre_slot(table, f, 12), y = dyn::fibre_slot(table, f, 15),
                         z = dyn::fibre_slot(table, f, 16);
            ay += area * y;
            az += area * z;
            if (dyn::fibre_code(table, f) == 3) {
                concrete += area;
            } else {
                EXPECT_EQ(dyn::fibre_code(table, f), 1) << f;
                EXPECT_NEAR(std::abs(y), 10.0, 1e-5);
                EXPECT_NEAR(std::abs(z), 15.0, 1e-5);
                steel += area;
                ++bars;
            }
        }
        EXPECT_EQ(bars, 4);
        EXPECT_NEAR(concrete, 30.0 * 40, 1e-3);
        EXPECT_NEAR(steel, 4 * 5.07, 1e-4);
        EXPECT_NEAR(ay, 0.0, 1e-3);
        EXPECT_NEAR(az, 0.0, 1e-3);
    }
}

}  // namespace
