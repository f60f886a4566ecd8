// A whole case: every model file kind of the solver's input read in the
// order of the time-history set-up into the records, with their values and
// the log checked; then each file of the case damaged or removed in turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "structure/casefiles/case_files.h"
#include "structure/control/newmark_record.h"
#include "structure/model/dynamic_loads.h"
#include "structure/model/fibre_sections.h"
#include "structure/model/imperfections.h"
#include "structure/model/isolation_file.h"
#include "structure/model/mass_damping.h"
#include "structure/model/model_records.h"
#include "structure/model/ro_models.h"
#include "structure/model/scom_model.h"
#include "structure/model/structure_file.h"
#include "structure/vibration/iir_filter.h"
#include "structure/tests/model/model_fixture.h"
#include "structure/tests/model/solver_model.h"

namespace {

using namespace mfix;

// Runs the model readers in sequence through CaseRun::run(), which passes the records filled by
// one step on to the next and stops at the first failure with a numeric code. Both tests take a
// fresh copy of the case, load its file table and call run() on a new CaseRun. The steps share the
// tables p and t, the node, element and member arrays and input unit 5, so their order matters:
// later steps size their arrays or decide whether to run from what earlier ones stored. One test
// compares the records and log of an intact run, the other the code returned for each spoiled
// file.
fs::path case_copy() { return fixture::case_copy("case1", "model"); }

// The table is global to the process, so it is reset before each load and no entry of an earlier
// case remains. ASSERT_EQ leaves only this helper when it fails; the calling test goes on to
// run().
void load_case(const fs::path& dir)
{
    dyn::CaseFileTable.reset();
    ASSERT_EQ(fixture::load_case(dir), 0);
}

// The input steps of the time-history set-up, each ending in the output
// code it reports (0 when it passes).
struct CaseRun : SolverModel {
    dyn::NewmarkRecord nm;
    dyn::DynamicLoadRecord loads;
    Matrix1<double> wave, history;
    dyn::LoadPointTable points;
    Array1<dyn::RoModel> ro;
    dyn::IsolationRecord iso;
    // Keeps the name of the last step begun, so a failed comparison can print where run() stopped.
    // This helps where several readers share one step, as codes 21, 22 and 23 do under "loads".
    const char* step = "";

    // Every kind opened here goes to unit 5, so the previous file has to be closed first. The
    // error is returned rather than asserted, which leaves run() to choose the code for the step.
    int open(int kind)
    {
        int e = 0;
        dyn::OPEN_KIND_FILE(kind, 5, e);
        return e;
    }

    int run()
    {
        int e = 0;
        step = "structure pre-scan";
        if (open(dyn::KIND_STRUCT) != 0) return 10;
        prescan();
        // The unit is closed before the error is looked at, here and after the other readers on
        // unit 5. An early return therefore leaves nothing open, which both tests check with
        // recio::opened(5).
        recio::close(5);
        if (pre_error != 0) return 11;
        if (p.n_S_comp_model != 0) {
            step = "static-condensation models";
            int max_index = 0;
            // Two passes: the first gets the still empty array and yields the largest model index,
            // the second fills the array sized from it. No open() precedes them, and a missing
            // file and a bad one both end in CODE_SCOM_M.
            dyn::READ_SCOM_M(1, max_index, models.view(), t, e);
            if (e != 0) return dyn::CODE_SCOM_M;
            p.n_S_comp_model = max_index;
            // The floor of 0 matters because a negative index cast to std::size_t would turn into
            // an enormous size.
            models.assign(static_cast<std::size_t>(std::max(max_index, 0)));
            dyn::READ_SCOM_M(2, max_index, models.view(), t, e);
            if (e != 0) return dyn::CODE_SCOM_M;
        }
        step = "structure";
        // The pre-scan has already read through this file, so it is opened again to start from the
        // first record.
        if (open(dyn::KIND_STRUCT) != 0) return 10;
        read();
        recio::close(5);
        // The reader's error may carry either sign; the tests compare positive codes only.
        if (error != 0) return std::abs(error);

        step = "masses";
        if (open(dyn::KIND_MASS) != 0) return 28;
        dyn::Get_mass(e, nodes.view(), p);
        recio::close(5);
        if (e != 0) return 29;

        step = "damping";
        nm.n_damp_type = 3;
        nm.n_damp_1 = 1;
        nm.n_damp_2 = 2;
        // These four fields change meaning in the call below: they go in as damping ratios and
        // come back as the Rayleigh coefficients, two for each segment.
        nm.alf1_1 = nm.alf1_2 = nm.alf2_1 = nm.alf2_2 = 0.02;
        nm.dt = 0.01;
        nm.t1 = 0.1;
        // With dt 0.01 the time t1 = 0.1 takes 10 steps, so step 11 is the first one after it.
        nm.first_dynamic_step = 11;
        if (open(dyn::KIND_OMEG_D) != 0) return 30;
        dyn::SET_RAYLEIGH_DAMPING(nm, e);
        recio::close(5);
        if (e != 0) return 32;

        step = "damper filter";
        // Needs the member counts from the structure step and nm.dt from the damping step, so it
        // cannot move ahead of either.
        if (t.member_count(6) != 0) {
            const double spec[4] = {5.0, 2.0, 1.0, 40.0};
            dyn::DESIGN_DAMPER_FILTER(Vec1<const double>(spec, 4), nm.dt, t, e);
            if (e != 0) return 20;
        }

        step = "loads";
        const std::vector<int32_t> load_s{1, 0, 1}, load_d{1, 1, 0};
        const std::vector<double> amp{400.0, 100.0, 0.0};
        dyn::ECHO_DYNAMIC_LOAD(loads, Vec1<const int32_t>(load_s), Vec1<const int32_t>(load_d),
                               Vec1<const double>(amp), 0);
        // Called with an empty matrix for the counting pass, which sets n_load_dynamic. The nodal
        // history is counted in the same way below, and only then can wave and history get their
        // column counts.
        dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), loads, e);
        if (e != 0) return 21;
        // Three groups of ten entries, one per direction. Only the first entry of group 1 (index
        // 0) and of group 3 (index 20) is set: value 1.0 and value 2.0, both at time 0.1.
        std::vector<double> times(30, 0.0), values(30, 0.0);
        std::vector<int32_t> codes(30, 1);
        times[0] = 0.1;
        values[0] = 1.0;
        times[20] = 0.1;
        values[20] = 2.0;
        dyn::READ_NODAL_LOAD_HISTORY(1, Mat1<double>(), loads, e, nm, Vec1<const double>(times),
                                     Vec1<const double>(values), Vec1<const int32_t>(codes));
        if (e != 0) return 22;
        wave.assign(3, static_cast<std::size_t>(loads.n_load_dynamic));
        history.assign(3, static_cast<std::size_t>(loads.n_load_point));
        dyn::READ_EARTHQUAKE_WAVES(2, wave.view(), loads, e);
        if (e != 0) return 21;
        // READ_LOAD_POINTS takes a view it may write to, so load_s is passed as a copy and written
        // back afterwards. The second history pass then works with the updated flags.
        std::vector<int32_t> s(loads.load_s.data(), loads.load_s.data() + 3);
        dyn::READ_LOAD_POINTS(points, p, Vec1<int32_t>(s), e);
        for (int i = 1; i <= 3; ++i) loads.load_s(i) = s[static_cast<std::size_t>(i - 1)];
        if (e != 0) return 22;
        dyn::READ_NODAL_LOAD_HISTORY(2, history.view(), loads, e, nm, Vec1<const double>(times),
                                     Vec1<const double>(values), Vec1<const int32_t>(codes));
        if (e != 0) return 23;

        step = "imperfections";
        if (open(dyn::KIND_INIDIS) != 0) return 24;
        dyn::READ_INIDIS(0.05, nodes.view(), p, e);
        recio::close(5);
        if (e != 0) return 24;

        step = "sections";
        // The index tables are sized from the counts in t and p, so the structure must have been
        // read. The counting pass fills them and finds n_sections, from which allocate_tables()
        // sizes the rest; the file is then opened afresh for the data pass.
        fibre.allocate_index(t, p);
        if (open(dyn::KIND_FIBERM) != 0) return 25;
        e = section_pass(0);
        recio::close(5);
        if (e != 0) return 26;
        fibre.allocate_tables(t, n_sections);
        if (open(dyn::KIND_FIBERM) != 0) return 25;
        e = section_pass(1);
        recio::close(5);
        if (e != 0) return 26;

        step = "spring models";
        if (t.n_ro_spring != 0) {
            ro.assign(static_cast<std::size_t>(t.n_ro_spring));
            if (open(dyn::KIND_ROMODL) != 0) return 35;
            dyn::READ_ROMODL(0, ro.view(), elements.view(), p.nelem, e);
            recio::close(5);
            if (e != 0) return 36;
        }

        step = "isolation devices";
        // The flag is set while the sections are read, when a component code calls for isolation
        // data, so this test is only meaningful after the sections step.
        if (p.isolation_data_flag == 1) {
            int status = 0;
            dyn::READ_MENSIN(iso, status);
            if (status != 0) return 27;
        }
        step = "done";
        return 0;
    }
};

TEST(ModelCase, EveryFileKindReadIntoTheRecords)
{
    const fs::path dir = case_copy();
    LogCapture log(dir);
    load_case(dir);
    CaseRun r;
    // A fatal assertion, since the records compared below are only complete when all steps have
    // passed.
    ASSERT_EQ(r.run(), 0) << r.step;
    EXPECT_FALSE(recio::opened(5));

    // Counts and model types.
    EXPECT_EQ(r.p.node, 6);
    EXPECT_EQ(r.p.nE_New_Element, 3);
    EXPECT_EQ(r.p.n_S_comp_model, 1);
    EXPECT_EQ(r.p.n_internal_total, 3);
    EXPECT_EQ(r.p.n_coupled_damp, 1);
    EXPECT_EQ(r.t.element_count(2), 2);
    EXPECT_EQ(r.t.member_count(51), 1);
    EXPECT_EQ(r.t.n_ro_spring, 2);
    EXPECT_EQ(r.t.n_internal_element_inelastic, 2);
    EXPECT_EQ(r.t.n_internal_member_inelastic, 2);
    EXPECT_EQ(r.t.segment_count(51), 3);
    EXPECT_EQ(r.t.filter_ready, 1);

    // Nodes: coordinates with the imperfection, boundary codes, masses.
    EXPECT_NEAR(r.nodes(4).z, 300.05, 1e-12);
    // The 0.05 handed to READ_INIDIS shows up both in the stored imperfection and in the
    // coordinate, 300 + 0.05 = 300.05. Node 2 stays at 300.
    EXPECT_NEAR(r.nodes(4).imperfection(3), 0.05, 1e-15);
    EXPECT_EQ(r.nodes(2).z, 300.0);
    EXPECT_EQ(r.nodes(5).dof(4), -1);
    EXPECT_EQ(r.nodes(6).dof(1), 0);
    EXPECT_DOUBLE_EQ(r.nodes(4).node_mass(1), 2.0);
    EXPECT_DOUBLE_EQ(r.nodes(6).node_mass(2), 0.5);

    // Elements and members.
    EXPECT_NEAR(r.elements(1).AM1, 0.002, 1e-15);
    EXPECT_EQ(r.elements(5).M_TYPE, 51);
    EXPECT_EQ(r.elements(5).new_element_start(), 1);
    EXPECT_EQ(r.elements(5).new_element_count(), 3);
    EXPECT_EQ(r.news(3).section, 2);
    EXPECT_NEAR(r.elements(4).E, 700.0001774, 1e-6);   // rule 11, model 1
    EXPECT_DOUBLE_EQ(r.elements(6).E, 6.0);              // rule 12: 2.0 x 3.0
    EXPECT_EQ(r.elements(2).section_fibre_count(1), 2);
    EXPECT_EQ(r.elements(2).section_fibre_count(2), 3);
    EXPECT_DOUBLE_EQ(r.members(2).rigid_i, 25.0);
    EXPECT_EQ(r.members(2).member_code(8), 0);
    EXPECT_EQ(r.members(3).nm_damp, 1);
    EXPECT_EQ(r.members(4).n_model_type, 1);
    EXPECT_EQ(r.members(6).n_model_type, 2);   // second member of slot 2
    EXPECT_EQ(r.models(1).kind_count(8), 1);

    // Damping: the ratio 0.02 at both modes of each segment.
    auto ratio = [](double a, double b, double w) { return a / (2 * w) + b * w / 2; };
    // Solving a/(2w) + b w/2 = 0.02 at w = 12.5 and 40 gives a = 0.04 x 500 / 52.5 = 0.38095 and b
    // = 0.04 / 52.5 = 0.00076190. At 12.5 the two terms are 0.015238 and 0.004762, together 0.02.
    EXPECT_NEAR(ratio(r.nm.alf1_1, r.nm.alf1_2, 12.5), 0.02, 1e-14);
    EXPECT_NEAR(ratio(r.nm.alf1_1, r.nm.alf1_2, 40.0), 0.02, 1e-14);
    EXPECT_NEAR(ratio(r.nm.alf2_1, r.nm.alf2_2, 11.0), 0.02, 1e-14);
    EXPECT_NEAR(ratio(r.nm.alf2_1, r.nm.alf2_2, 35.0), 0.02, 1e-14);

    // Loads.
    EXPECT_EQ(r.loads.n_load_dynamic, 5);
    // The extremes have the size of the amplitudes set in run(), 400 and 100, with the sign
    // reversed.
    EXPECT_DOUBLE_EQ(r.wave(1, 3), -400.0);
    EXPECT_DOUBLE_EQ(r.wave(2, 2), -100.0);
    EXPECT_EQ(r.wave(2, 4), 0.0);
    EXPECT_DOUBLE_EQ(r.points(1, 1, 2), 10.0);
    EXPECT_DOUBLE_EQ(r.points(3, 3, 4), -5.0);
    EXPECT_EQ(r.loads.n_load_point, 11);
    // The history rises in a straight line to the given value at time 0.1. Direction 1 reaches 1.0
    // at step 10; direction 3 heads for 2.0 and is at 2.0 x 0.05 / 0.1 = 1.0 at step 5.
    EXPECT_NEAR(r.history(1, 10), 1.0, 1e-12);
    EXPECT_NEAR(r.history(3, 5), 1.0, 1e-12);

    // Sections and isolation.
    EXPECT_EQ(r.n_sections, 2);
    EXPECT_EQ(r.t.n_fibre, 5);
    // The three counts 6, 3 and 1 below add up to these 10 states. The isolator spring is counted
    // apart but is one of the ten, not an eleventh.
    EXPECT_EQ(r.t.n_fibre_state, 10);
    // Codes 1 and 5 of the fibre member's sections, and its 11 and 42,
    // which run code 1's bilinear rule.
    EXPECT_EQ(r.t.n_hysteresis_1, 6);
    EXPECT_EQ(r.t.n_hysteresis_2, 3);
    EXPECT_EQ(r.t.n_analogy, 1);
    EXPECT_EQ(r.t.n_isolator_spring, 1);
    EXPECT_EQ(dyn::fibre_slot(Vec1<double>(r.fibre.FIBRE_TABLE), 5, 10), 0.5);   // kind-99 value
    EXPECT_EQ(r.iso.device_count, 1);
    EXPECT_EQ(r.iso.active_count(1), 2);
    EXPECT_DOUBLE_EQ(r.iso.entry_value(7, 1, 2), 17.0);

    // The log holds every step, in the order of the set-up.
    const std::string text = log.text();
    const char* order[] = {
        " 構造体：Parameter_C",
        " 静的縮合モデルの定義ファイル ",
        "     ----------- Title of dynamic analysis -----------",
        "          Model input test case: frame with a fibre member, a damper,",
        " element:   6   2",
        " Total no. damp :   1",
        " 質量節点数：    3",
        "レーリー減衰   3",
        "***** IIR デジタルフィルタの設計*****",
        " フィルター設計終了",
        " 構造体：Dynamic_load",
        " 節点荷重数：   1",
        " Number of sections:   2",
        " 履歴NO.1:       6",
        " 免震要素数   1   0",
    };
    // Each search starts at the previous hit, so a line that appears only earlier counts as
    // missing. After a miss the position stays put and the remaining lines are still checked. The
    // leading newline ties each match to the start of a line.
    std::size_t at = 0;
    for (const char* line : order) {
        const std::size_t found = text.find(std::string("\n") + line, at);
        EXPECT_NE(found, std::string::npos) << "missing or out of order: " << line;
        if (found != std::string::npos) at = found;
    }
    EXPECT_TRUE(contains(text, "struct.dat"));
    EXPECT_TRUE(contains(text, "--  Now this file was opened."));
}

TEST(ModelCase, EachDamagedFileStopsTheSetUpWithItsCode)
{
    struct Case { const char* name; std::function<void(const fs::path&)> damage; int code; };
    auto put = [](const char* file, std::string text) {
        return [file, text](const fs::path& dir) { write_file(dir / file, text); };
    };
    auto remove = [](const char* file) { return [file](const fs::path& dir) { fs::remove(dir / file); }; };
    // Keeps the first bytes of the file, so the numbers in the table below depend on the exact
    // text of the case files. A length beyond the end would leave the file whole.
    auto cut = [](const char* file, std::size_t keep) {
        return [file, keep](const fs::path& dir) {
            const std::string t = read_file(dir / file);
            write_file(dir / file, t.substr(0, keep));
        };
    };
    // The codes are those returned by run(). Some cover both a missing and a bad file, such as 24
    // and 27, while masses, sections and spring models have one code for each.
    const Case cases[] = {
        {"structure missing", remove("struct.dat"), 10},
        {"structure counts malformed", put("struct.dat", "0\n6 x 6 3 0 0\n"), 11},
        // Fewer member entries than the counts say: refused by the counting
        // pass, before the arrays are reserved from the counts.
        {"structure ends inside the members", cut("struct.dat", 820), 11},
        {"structure counts far beyond the file", put("struct.dat", "0\n99999999 2 99999999 3 0 0\n1 0 0 0\n"), 11},
        {"static-condensation models missing", remove("Scom_M.dat"), dyn::CODE_SCOM_M},
        {"static-condensation model above 70", put("Scom_M.dat", "0\n1 75\n"), dyn::CODE_SCOM_M},
        {"masses missing", remove("mass.dat"), 28},
        {"mass node beyond the nodes", put("mass.dat", "1\n7 980.0 980.0\n"), 29},
        {"mass file short", put("mass.dat", "3\n2 980.0 1960.0\n"), 29},
        {"frequency table missing", remove("omeg_d.dat"), 30},
        {"frequency table malformed", put("omeg_d.dat", "     2\nheading\n 1 1x.5 0 0 0 0 0\n"), 32},
        {"X wave missing", remove("xeathf.dat"), 21},
        {"Y wave short", put("yeathf.dat", "Y\n3 0.02\n10.0\n"), 21},
        {"load distribution missing", remove("dload1.dat"), 22},
        {"imperfections missing", remove("inidis.dat"), 24},
        {"imperfection node beyond the nodes", put("inidis.dat", "1\n9 0 0 1\n"), 24},
        {"sections missing", remove("fiberm.dat"), 25},
        {"sections short", cut("fiberm.dat", 200), 26},
        {"spring models missing", remove("romodl.dat"), 35},
        {"one spring model for two springs", cut("romodl.dat", 120), 36},
        {"isolation file missing", remove("mensin.dat"), 27},
        {"isolation file with 25 devices", put("mensin.dat", "        25         0   0.00000         0\n"), 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy per case keeps the damage of one from reaching the next. The damage is done
        // before the table is loaded, and loading must still succeed with a file missing, so that
        // run() is what reports it.
        const fs::path dir = case_copy();
        LogCapture log(dir);
        c.damage(dir);
        load_case(dir);
        CaseRun r;
        EXPECT_EQ(r.run(), c.code) << r.step;
        EXPECT_FALSE(recio::opened(5));
    }
}

}  // namespace
