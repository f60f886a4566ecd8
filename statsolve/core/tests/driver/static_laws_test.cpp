// Yielding members of a static run against references that owe nothing to
// the solver: a fibre bar (element type 11), a link spring (type 8) and a
// fibre element (type 15) pushed to and fro along their axis, each a
// kinematic bilinear spring in its parallel form (law_fixture.h), step by
// step through the driver. The
// load factor is the member's axial force (a unit load at the pushed node),
// its recorded forces are those of its law, and the strain energy of
// engy_s closes on the area of the hysteresis loop, worked in closed form.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "structure/tests/control/stat_fixture.h"
#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/tests/law_fixture.h"
#include "statsolve/core/tests/statdrv_fixture.h"

using namespace statfix;

namespace {

struct StaticLaws : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

// A bar along x of length L from the fixed node 1 to node 2, which moves
// in x only; the member line `element` (its element line and, for a
// fibre member, its section line).
std::string bar_structure(double L, const std::string& element)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nbar\n2 1 1 2 0 0\n1 0 0 0 0\n2 " << L << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n"
      << element << "1 1 2 1 0 0 0 0 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// The fibre bar: 500 cm of four code-1 fibres of 0.25 cm² at (±1, ±1) (E
// 20000, E2 = E / 100, fy 50). Axial, it is its two end sections of 0.03
// of its length (the division's single-precision fractions) in series
// with the elastic segments between them of the element's E A: bilinear,
// E A / L up to A fy, then 1 / (Le / (E A) + Ls / (E2 A)).
constexpr double E = 20000.0, A = 1.0, L = 500.0, FY = 50.0;
const double LS = 2.0 * double(0.03f) * L, LE = 2.0 * double(0.47f) * L;
const double KA = 1.0 / (LE / (E * A) + LS / (E * A)), KB = 1.0 / (LE / (E * A) + LS / (E / 100 * A));

std::string fibre_bar_sections()
{
    return fixture::four_fibre_section_file(E, FY);
}

std::string fibre_bar_element()
{
    std::ostringstream s;
    s.precision(17);
    s << "11 " << E << " " << E / 2.6 << " " << A << " 1 1 1 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n";
    return s.str();
}

// The fibre element (type 15) of the same fibres at both ends over the
// same 500 cm: axial, both ends take the one strain of the bar, so it is
// bilinear, E A / L up to A fy, then E2 A / L.
std::string fibre_element()
{
    std::ostringstream s;
    s.precision(17);
    s << "15 " << E << " " << E / 2.6 << " " << A << " 1 1 1 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n";
    return s.str();
}

// The link spring: decade 0, axial (digit 0), k1 40 up to 50 kN, then 4.
constexpr double LINK_K1 = 40.0, LINK_K2 = 4.0, LINK_QY = 50.0;

std::string link_element()
{
    std::ostringstream s;
    s.precision(17);
    s << "8 " << LINK_K1 << " " << LINK_K2 << " 0 " << LINK_QY << " 0 0 0 0 0 0 0 0 0 0\n";
    return s.str();
}

struct Bar {
    const char* name;
    std::string element, sections;
    double k1, k2, Qy;
};

// The pushes: +3 cm, back to -3 cm and out to +3 cm, in steps of `step`.
std::vector<drvfix::DispStage> pushes(double step)
{
    const int out = int(std::lround(3.0 / step));
    return {{out, 2, 1, step}, {2 * out, 2, 1, -step}, {2 * out, 2, 1, step}};
}

struct History {
    std::vector<double> lambda, N, energy;
    std::string log;
};

History run_bar(const fs::path& dir, const Bar& bar, double step, int analysis = 3)
{
    drvfix::StaticCase c;
    c.structure = bar_structure(L, bar.element);
    c.sload1 = drvfix::point_load(2, 1, 1.0);
    c.disps = pushes(step);
    if (!bar.sections.empty()) {
        write_file(dir / "fiberm.dat", bar.sections);
        c.extra = {{"fiberm", "fiberm.dat"}};
    }
    drvfix::write_static_case(dir, c, analysis);
    drvfix::Window w(analysis);
    w.setup();
    EXPECT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    History r;
    for (int k = 0; w.finished == 0 && k < 1000; ++k) {
        w.run(1, 1);
        EXPECT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        if (w.error != 0) break;
        r.lambda.push_back(w.s1.back());
        // The axial force as the member's record holds it.
        if (w.finished == 0) r.N.push_back(statsolve::Static_run.members(1).state_block(1));
    }
    w.finish();
    for (const std::string& line : lines_of(read_file(dir / "engy_s.dat")))
        r.energy.push_back(std::stod(line.substr(48, 16)));
    r.log = read_file(dir / "SOUTPUT");
    return r;
}

const std::vector<Bar>& bars()
{
    static const std::vector<Bar> all = {
        {"fibre bar", fibre_bar_element(), fibre_bar_sections(), KA, KB, A * FY},
        {"link spring", link_element(), "", LINK_K1, LINK_K2, LINK_QY},
        {"fibre element", fibre_element(), fibre_bar_sections(), E * A / L, E / 100 * A / L, A * FY},
    };
    return all;
}

// Every step's load factor and recorded axial force against the bar's law
// pushed by pushes(step), within tol; the largest load factor error.
double expect_on_law(const History& r, const Bar& bar, double step, double tol)
{
    lawfix::IwanSpring ref(bar.k1, bar.k2, bar.k2, bar.Qy, bar.Qy);
    double u = 0.0, worst = 0.0;
    std::size_t k = 0;
    for (const drvfix::DispStage& st : pushes(step))
        for (int i = 0; i < st.steps && k < r.lambda.size(); ++i, ++k) {
            u += st.amp;
            const double N = ref.force(u);
            ref.commit(u);
            SCOPED_TRACE(testing::Message() << "step " << k + 1 << " at " << u << " cm");
            // The run's last load factor is the one its result file kept, a
            // 4-byte real.
            const double lambda = k + 1 == r.lambda.size() ? double(float(N)) : N;
            worst = std::max(worst, std::abs(r.lambda[k] - lambda));
            EXPECT_NEAR(r.lambda[k], lambda, tol);
            if (k < r.N.size()) {
                EXPECT_NEAR(r.N[k], N, tol);
            }
        }
    return worst;
}

// In steps of 0.1 cm, which pass the yield points inside a step, the load
// factor and the member's recorded axial force are the law's at every
// step, to the iterations' tolerance (r_eps 1e-6 of the displacements):
// within 1e-5 of the yield force.
TEST_F(StaticLaws, BarsFollowTheirLawsStepByStep)
{
    for (const Bar& bar : bars()) {
        SCOPED_TRACE(bar.name);
        reset_all();
        const double step = 0.1;
        const History r = run_bar(scratch(), bar, step);
        ASSERT_EQ(r.lambda.size(), 150u);
        const double worst = expect_on_law(r, bar, step, 1e-5 * bar.Qy);
        RecordProperty(std::string(bar.name) + " worst load factor error", std::to_string(worst));
        EXPECT_EQ(r.log.find(" 収束しないステップ："), std::string::npos);
    }
}

// The fibre element in steps of 0.75 cm, which pass its yield point
// (1.25 cm) and the far end of its elastic band after each reversal (2.5
// cm back) inside a step, under the elasto-plastic analysis with and
// without geometric terms (the bar stays straight, so they add nothing):
// at every step the load factor and the recorded axial force are those of
// the fibres' bilinear law, to 1e-9 of the yield force.
TEST_F(StaticLaws, FibreElementFollowsItsFibresInCoarseSteps)
{
    const Bar& bar = bars()[2];
    const double step = 0.75;
    for (const int analysis : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        reset_all();
        const History r = run_bar(scratch(), bar, step, analysis);
        ASSERT_EQ(r.lambda.size(), 20u);
        expect_on_law(r, bar, step, 1e-9 * bar.Qy);
    }
}

// The fibre element of the same fibres, 40 cm long, its i end fixed, its
// j end free to move across (z) and to turn about y, turned back and
// forth: free to move across, it carries no shear, so its moment is one
// along it and both ends' sections bend alike, κ = θ / L, and each fibre
// at z = ±1 strains by ±κ: M = Σ A σ z = σ(θ / L), the fibres' bilinear
// law in θ, E / L up to fy, then E2 / L (yield at 0.1 rad). In steps of
// 0.075 rad out to 0.3 rad, back to -0.3 and out again, which pass the
// yield and the far end of each reversal's elastic band inside a step, the
// load factor (the j-end moment of a unit moment load) and the recorded
// j-end moment are the law's at every step, to 1e-9 of the yield moment.
TEST_F(StaticLaws, BentFibreElementFollowsItsFibresInCoarseSteps)
{
    const double Lb = 40.0, step = 0.075;
    std::ostringstream st;
    st.precision(17);
    st << "1\nbent fibre element\n2 1 1 2 0 0\n1 0 0 0 0\n2 " << Lb << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n"
       << "2 -1 -1 0 -1 0 -1\n" << fibre_element() << "1 1 2 1 0 0 0 0 1 0.0 0.0 0.0 0.0\n";
    const std::vector<drvfix::DispStage> turns = {{4, 2, 5, step}, {8, 2, 5, -step}, {8, 2, 5, step}};
    drvfix::StaticCase c;
    c.structure = st.str();
    c.sload1 = drvfix::point_load(2, 5, 1.0);
    c.disps = turns;
    const fs::path dir = scratch();
    write_file(dir / "fiberm.dat", fibre_bar_sections());
    c.extra = {{"fiberm", "fiberm.dat"}};
    drvfix::write_static_case(dir, c, 3);
    drvfix::Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    lawfix::IwanSpring ref(E / Lb, E / 100 / Lb, E / 100 / Lb, FY, FY);
    double theta = 0.0;
    int k = 0;
    for (const drvfix::DispStage& t : turns)
        for (int i = 0; i < t.steps; ++i, ++k) {
            // The case files hold the turn's step as a 4-byte real.
            theta += double(float(t.amp));
            const double M = ref.force(theta);
            ref.commit(theta);
            SCOPED_TRACE(testing::Message() << "step " << k + 1 << " at " << theta << " rad");
            w.run(1, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            // The run's last load factor is the one its result file kept, a
            // 4-byte real.
            EXPECT_NEAR(w.s1.back(), w.finished != 0 ? double(float(M)) : M, 1e-9 * FY);
            if (w.finished == 0) {
                EXPECT_NEAR(statsolve::Static_run.members(1).state_block(11), M, 1e-9 * FY);
            }
        }
    EXPECT_EQ(k, 20);
    w.finish();
}

// In steps of 0.25 cm, on which every corner of the loop falls (the yield
// points at ±Qy / k1, the band's far ends 2 Qy / k1 short of ±3 cm), the
// strain energy at the first +3 cm is the area under the skeleton, and the
// cycle to -3 cm and back adds the loop's area 4 (Qy - k2 dy)(X - dy), dy =
// Qy / k1, X = 3: the work of the laws' forces, which the trapezoid of each
// step's first and last force gives exactly on a straight branch.
TEST_F(StaticLaws, StrainEnergyClosesOnTheHysteresisLoop)
{
    for (const Bar& bar : bars()) {
        SCOPED_TRACE(bar.name);
        reset_all();
        const double step = 0.25, X = 3.0, dy = bar.Qy / bar.k1;
        const History r = run_bar(scratch(), bar, step);
        ASSERT_EQ(r.energy.size(), 60u);
        const double F_X = bar.Qy + bar.k2 * (X - dy);
        const double skeleton = 0.5 * bar.Qy * dy + 0.5 * (bar.Qy + F_X) * (X - dy);
        const double loop = 4.0 * (bar.Qy - bar.k2 * dy) * (X - dy);
        EXPECT_NEAR(r.energy[11], skeleton, 1e-5 * skeleton);
        EXPECT_NEAR(r.energy[59] - r.energy[11], loop, 1e-5 * loop);
    }
}

}  // namespace
