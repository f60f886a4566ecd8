// The eigen-only run of the static program end to end, on case folders the
// tests write: Euler columns approached from above as the members are
// refined, a column whose lower half is in tension against LAPACK on the
// hand-assembled pair, and the run's result codes with every file closed.
#include "statsolve/core/eigen/eigen_run.h"

#include <dlfcn.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

#include "structure/tests/model/case_writer.h"
#include "eigen_fixture.h"
#include "structure/tests/control/stat_fixture.h"
#include "statsolve/core/case/case_access.h"

using namespace statfix;

namespace {

// A fault after a given file has been put in place: once a rename has
// replaced a file of the name `fail_after`, every later rename of the
// process fails, as a run killed at that moment leaves its case (the files
// replaced so far in place, nothing after them). The case control file is
// rewritten by a rename too.
std::string fail_after;
bool renames_fail = false;

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    using Rename = int (*)(const char*, const char*);
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (renames_fail) {
        errno = EIO;
        return -1;
    }
    const int rc = real(from, to);
    if (rc == 0 && !fail_after.empty() && fs::path(to).filename() == fail_after) renames_fail = true;
    return rc;
}

namespace {

constexpr double E = 20500.0, L = 400.0, I = 2000.0, P = 10.0;   // kN, cm

// A vertical column of ne equal beams along z, node 1 at the base, I about
// one axis and 2 I about the other (the weak plane buckles first), torsion
// and axial freedoms stiff enough to stay out of the lowest modes. Pinned:
// both ends held in x and y, the top free to move down; cantilever: the
// base fixed. P downwards at the top; pull_mid adds 2 P upwards at
// mid-height, so that the lower half is in tension.
struct Column {
    stateig::Support support = stateig::Support::pinned_pinned;
    int ne = 4;
    bool pull_mid = false;
    bool fibre = false;   // type-11 fibre members on the square section, I = Ifib about both axes
    bool arbitrary = false;   // members of arbitrary model 51 (three internal elements)
    // When not empty: the element record (its two lines) instead of the
    // one the choices above give, and the arbitrary model and section file
    // the case gets with it.
    std::string element = {}, model = {}, sections = {};
};

// The 10 x 10 cm section of 4 x 4 elastic fibres and their modulus.
const double Efib = drv::fibre_square::Ecol, Ifib = drv::fibre_square::Icol;

std::string structure(const Column& c)
{
    const bool pinned = c.support == stateig::Support::pinned_pinned;
    std::ostringstream s;
    s.precision(17);
    s << "1\ncolumn\n" << c.ne + 1 << " 1 " << c.ne << " " << (pinned ? 2 : 1) << " 0 0\n";
    for (int k = 1; k <= c.ne + 1; ++k) s << k << " 0 0 " << L * (k - 1) / c.ne << " 0\n";
    if (pinned) s << "1 -1 -1 -1 0 0 -1\n" << c.ne + 1 << " -1 -1 0 0 0 -1\n";
    else s << "1 -1 -1 -1 -1 -1 -1\n";
    if (!c.element.empty())
        s << c.element;
    else if (c.fibre)
        s << "11 " << Efib << " " << Efib / 2.6 << " 100 " << 4 * Ifib << " " << Ifib << " " << Ifib
          << " 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n";
    else if (c.arbitrary)
        s << "51 " << E << " " << E / 2.6 << " 100 " << 4 * I << " " << I << " " << 2 * I
          << " 0 0 0 0 0 0 0 0\n3 0 0 0\n";
    else
        s << "1 " << E << " " << E / 2.6 << " 100 " << 4 * I << " " << I << " " << 2 * I << " 0 0 0 0 0 0 0 0\n";
    for (int m = 1; m <= c.ne; ++m) s << m << " " << m << " " << m + 1 << " 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

std::string loads(const Column& c)
{
    std::ostringstream s;
    s << (c.pull_mid ? 2 : 1) << "\n" << c.ne + 1 << " 0 0 " << -P << " 0 0 0\n";
    if (c.pull_mid) s << c.ne / 2 + 1 << " 0 0 " << 2 * P << " 0 0 0\n";
    return s.str();
}

struct Case {
    fs::path dir, ctl;
};

// The whole case folder and the hand-off file; seigen asks for nmode modes.
Case write_buckling_case(const fs::path& dir, const Column& c, int nmode, bool mode_s = true, int handoff_type = 5)
{
    write_file(dir / "struct.dat", structure(c));
    write_file(dir / "sload1.dat", loads(c));
    if (c.fibre) write_file(dir / "fiberm.dat", drv::fibre_square::square_section(1.0e6));
    write_control_data(dir / "scontl.dat", std::vector<std::int32_t>(53, 0), std::vector<float>(38, 0.0f));
    std::vector<std::int32_t> out(27, 0);
    out[0] = 1;   // every step an output step
    write_control_data(dir / "soutcl.dat", out, {1.0e6f, 0.0f});
    write_control_data(dir / "seigen.dat", {nmode, 200}, {1.0e-10f});
    std::vector<Entry> entries = {{"struct", "struct.dat"}, {"sload1", "sload1.dat"}, {"scontl", "scontl.dat"},
                                  {"soutcl", "soutcl.dat"}, {"seigen", "seigen.dat"},
                                  {"mode_s", "mode_s.dat", false, mode_s}};
    if (c.fibre) entries.push_back({"fiberm", "fiberm.dat"});
    if (!c.model.empty()) {
        write_file(dir / "scom.dat", c.model);
        entries.push_back({"Scom_M", "scom.dat"});
    }
    if (!c.sections.empty()) {
        write_file(dir / "fiberm.dat", c.sections);
        entries.push_back({"fiberm", "fiberm.dat"});
    }
    const fs::path ctl = write_case_control(dir, entries);
    setenv("TMP", dir.string().c_str(), 1);
    std::ostringstream handoff;
    handoff.width(8);
    handoff << handoff_type;
    write_file(dir / "vardosys.xxx", handoff.str() + "\n" + ctl.string() + "\n");
    statsolve::SET_PROJECT_FOLDER_STATIC(field(ctl));
    return {dir, ctl};
}

std::int32_t run(std::int32_t type = 5)
{
    std::int32_t finished = 0, mode = 2, result = -1;
    statsolve::SUBMAIN_EIGEN_STATIC(type, finished, mode, result);
    EXPECT_EQ(finished, result == 0 ? 1 : 0);
    EXPECT_FALSE(recio::opened(76));
    EXPECT_FALSE(recio::opened(5));
    EXPECT_FALSE(recio::opened(17));
    return result;
}

// The load factors of mode_s: the "(I8,F16.8)" head record of each mode.
std::vector<double> factors_of(const fs::path& mode_s)
{
    std::vector<double> out;
    for (const std::string& line : lines_of(read_file(mode_s)))
        if (line.size() == 24) out.push_back(std::stod(line.substr(8)));
    return out;
}

struct EigenRun : StatTest {};

TEST_F(EigenRun, EulerColumnsAreApproachedFromAbove)
{
    struct Row { stateig::Support support; double euler; };
    const double pi2 = std::numbers::pi * std::numbers::pi;
    const Row rows[] = {
        {stateig::Support::pinned_pinned, pi2 * E * I / (L * L) / P},
        {stateig::Support::cantilever, pi2 * E * I / (4 * L * L) / P},
    };
    for (const Row& r : rows) {
        double previous = 0.0;
        for (int ne : {1, 2, 4, 8}) {
            SCOPED_TRACE(testing::Message() << (r.support == stateig::Support::cantilever ? "cantilever" : "pinned")
                                            << " ne=" << ne);
            reset_all();
            const fs::path dir = scratch();
            write_buckling_case(dir, {r.support, ne, false}, 2);
            ASSERT_EQ(run(), 0) << read_file(dir / "SEOUTPUT");
            const std::vector<double> f = factors_of(dir / "mode_s.dat");
            ASSERT_EQ(f.size(), 2u);
            EXPECT_GT(f[0], r.euler);
            if (previous > 0.0) {
                EXPECT_LT(f[0], previous);
            }
            previous = f[0];
            if (ne == 8) {
                EXPECT_NEAR(f[0], r.euler, 1e-4 * r.euler);
            }
        }
    }
}

// A column of type-11 fibre members set up by the shared element set-up
// from the section file: its elastic fibres give E I of the section, and the
// factor approaches Euler's as the beam column's does.
TEST_F(EigenRun, FibreColumnBucklesAtEulersLoad)
{
    const double euler = std::numbers::pi * std::numbers::pi * Efib * Ifib / (L * L) / P;
    const fs::path dir = scratch();
    write_buckling_case(dir, {stateig::Support::pinned_pinned, 8, false, true}, 1);
    ASSERT_EQ(run(), 0) << read_file(dir / "SEOUTPUT");
    const std::vector<double> f = factors_of(dir / "mode_s.dat");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_GT(f[0], euler);
    EXPECT_NEAR(f[0], euler, 1e-4 * euler);
}

// A column of arbitrary members whose internal elements are elastic beams
// (model 51 of the driver tests) buckles at the factor of the beam column.
TEST_F(EigenRun, ArbitraryColumnBucklesAsTheBeamColumn)
{
    double factors[2] = {0.0, 0.0};
    for (int arbitrary : {0, 1}) {
        SCOPED_TRACE(arbitrary);
        reset_all();
        const fs::path dir = scratch();
        Column c;
        c.ne = 4;
        c.arbitrary = arbitrary == 1;
        write_buckling_case(dir, c, 1);
        if (c.arbitrary) {
            write_file(dir / "scom.dat", drv::kElasticModel);
            std::vector<Entry> entries = {{"struct", "struct.dat"}, {"sload1", "sload1.dat"},
                                          {"scontl", "scontl.dat"}, {"soutcl", "soutcl.dat"},
                                          {"seigen", "seigen.dat"}, {"mode_s", "mode_s.dat", false, true},
                                          {"Scom_M", "scom.dat"}};
            statsolve::SET_PROJECT_FOLDER_STATIC(field(write_case_control(dir, entries)));
        }
        ASSERT_EQ(run(), 0) << read_file(dir / "SEOUTPUT");
        const std::vector<double> f = factors_of(dir / "mode_s.dat");
        ASSERT_EQ(f.size(), 1u);
        factors[arbitrary] = f[0];
    }
    EXPECT_NEAR(factors[1], factors[0], 1e-6 * factors[0]);
}

// The column of arbitrary members whose ends are fibre elements (sections
// from the section file, their four elastic fibres giving the column's A,
// Iy and Iz) buckles at the factor of the column whose internal elements
// are all elastic beams.
TEST_F(EigenRun, FibreEndedArbitraryColumnBucklesAsTheElasticOne)
{
    const std::string props = "20500 7880 120 30000 20000 20000 0 0 0 0 0 0 0 0\n";
    double factors[2] = {0.0, 0.0};
    for (int fibre : {0, 1}) {
        SCOPED_TRACE(fibre);
        reset_all();
        const fs::path dir = scratch();
        Column c;
        c.ne = 4;
        c.element = "51 " + props + (fibre ? "3 1 0 1\n" : "3 0 0 0\n");
        c.model = fibre ? drv::kFibreModel : drv::kElasticModel;
        if (fibre) c.sections = drv::fibre_section(1.0e6);
        write_buckling_case(dir, c, 1);
        ASSERT_EQ(run(), 0) << read_file(dir / "SEOUTPUT");
        const std::vector<double> f = factors_of(dir / "mode_s.dat");
        ASSERT_EQ(f.size(), 1u);
        factors[fibre] = f[0];
    }
    EXPECT_NEAR(factors[1], factors[0], 1e-5 * factors[0]);
}

// Lower half in tension, upper half in compression: B is indefinite and the
// run still finds the positive factor, that of LAPACK on the one-plane
// column with the same axial forces.
TEST_F(EigenRun, ColumnWithATensionHalfBuckles)
{
    const int ne = 8;
    std::vector<double> compression(ne);
    for (int e = 0; e < ne; ++e) compression[e] = e < ne / 2 ? -P : P;
    const std::vector<double> ref =
        stateig::positive_load_factors(stateig::column(stateig::Support::pinned_pinned, L, E * I, compression));
    ASSERT_FALSE(ref.empty());
    const fs::path dir = scratch();
    write_buckling_case(dir, {stateig::Support::pinned_pinned, ne, true}, 1);
    ASSERT_EQ(run(), 0) << read_file(dir / "SEOUTPUT");
    const std::vector<double> f = factors_of(dir / "mode_s.dat");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NEAR(f[0], ref[0], 1e-7 * ref[0]);
}

TEST_F(EigenRun, ResultCodesCloseEveryFile)
{
    struct Row {
        const char* what; int nmode; std::int32_t type; bool mode_s; const char* remove; std::int32_t code;
        Column column = {};
    };
    Column arbitrary;
    arbitrary.arbitrary = true;
    const Row rows[] = {
        {"arbitrary members without their model file", 1, 5, true, "", statsolve::SEIGEN_SCOM, arbitrary},
        {"analysis type", 1, 3, true, "", statsolve::SEIGEN_ANALYSIS_TYPE},
        {"no seigen", 1, 5, true, "seigen.dat", statsolve::SEIGEN_SEIGEN},
        {"no structure", 1, 5, true, "struct.dat", statsolve::SEIGEN_STRUCT},
        {"no loads", 1, 5, true, "sload1.dat", statsolve::SEIGEN_LOAD_POINTS},
        {"no modes", 0, 5, true, "", statsolve::SEIGEN_NO_MODES},
        {"mode_s off", 2, 5, false, "", statsolve::SEIGEN_OK},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_all();
        const fs::path dir = scratch();
        const Case c = write_buckling_case(dir, r.column, r.nmode, r.mode_s);
        if (*r.remove) fs::remove(dir / r.remove);
        const std::string ctl_before = read_file(c.ctl);
        EXPECT_EQ(run(r.type), r.code);
        const std::string log = read_file(dir / "SEOUTPUT");
        if (r.code != statsolve::SEIGEN_OK) {
            EXPECT_EQ(read_file(c.ctl), ctl_before);
        }
        // Without mode_s the factors still reach the log.
        if (!r.mode_s) {
            EXPECT_NE(log.find("   Pcr. = "), std::string::npos);
            EXPECT_FALSE(fs::exists(dir / "mode_s.dat"));
        }
    }
}

// The description of a kind's record in the case control file (its last
// field), blanks cut; "" when the kind has no record.
std::string description_of(const fs::path& ctl, const std::string& kind)
{
    for (const std::string& line : lines_of(read_file(ctl)))
        if (line.find("||" + kind + "||") != std::string::npos) {
            const std::string d = line.substr(line.rfind("||") + 2);
            return d.substr(0, d.find_last_not_of(' ') + 1);
        }
    return "";
}

// A run killed after its new modes replaced the old ones and before their
// stamp: the stamp of the run before is gone, so that the new modes stand
// unstamped, not under the old run's stamp.
TEST_F(EigenRun, ARunThatDiesBetweenItsFilesAndTheirStampLeavesNoOldStamp)
{
    const fs::path dir = scratch();
    const Case c = write_buckling_case(dir, Column{}, 1);
    ASSERT_EQ(run(), statsolve::SEIGEN_OK);
    const std::string stamp = description_of(c.ctl, "mode_s");
    ASSERT_FALSE(stamp.empty());
    const std::vector<double> first = factors_of(dir / "mode_s.dat");
    ASSERT_EQ(first.size(), 1u);

    // Twice the load: half the load factor.
    std::ostringstream doubled;
    doubled << "1\n5 0 0 " << -2 * P << " 0 0 0\n";
    write_file(dir / "sload1.dat", doubled.str());
    reset_all();
    statsolve::SET_PROJECT_FOLDER_STATIC(field(c.ctl));
    fail_after = "mode_s.dat";
    const std::int32_t code = run();
    fail_after.clear();
    renames_fail = false;

    const std::vector<double> second = factors_of(dir / "mode_s.dat");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0], 0.5 * first[0], 1e-6 * first[0]);   // the new modes are in place
    EXPECT_EQ(description_of(c.ctl, "mode_s"), "");             // and vouched for by no stamp
    EXPECT_EQ(code, statsolve::SEIGEN_CASE_CONTROL);
}

}  // namespace
