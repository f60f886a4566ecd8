// A one-storey braced portal through the driver: two columns and a beam
// (elastic beams) and a diagonal hinge buckling brace (type 19) with its
// hinge in the section file, or a fibre buckling brace (type 18) on a
// fibre section, under a sine ground motion strong enough to
// yield the brace in tension and buckle it in compression, run to the end
// with the energy balance closing and the elements never giving back more
// than they took, without and with geometric terms; and the set-up's
// refusal of a brace
// whose section the file does not hold or whose chain cannot be condensed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

using DriverHingeBrace = DriverTest;

// Portal in the X-Z plane: bases 1 (0, 0) and 2 (400, 0) fixed, top nodes 3
// (0, 300) and 4 (400, 300) of 490 kN each; the brace from node 1 to node 4
// (length 500) of element 3: model 33 (the hinge buckling member), A = 20,
// I = 50 (slenderness 316), section 1 of the section file.
// model: 33, or 13 for the fibre buckling member (type 18) on the same
// section number.
Frame braced_portal(int model = 33)
{
    std::ostringstream s;
    s << "1\nbraced portal\n";
    s << "4 3 4 2 0 0\n";
    s << "1 0 0 0 0\n2 400 0 0 0\n3 0 0 300 0\n4 400 0 300 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n";
    s << "1 20500 7880 120 30000 20000 20000 0 0 0 0 5000 30000 30000 0\n";   // columns
    s << "1 20500 7880 80 20000 40000 15000 0 0 0 0 4000 40000 40000 0\n";    // beam
    s << model << " 20500 7880 20 0 50 50 0 0 0 0 200 50 50 1\n";              // brace
    s << "1 1 3 1 0 0 0 0 0 0 0 0 0\n2 2 4 1 0 0 0 0 0 0 0 0 0\n";
    s << "3 3 4 2 0 0 0 0 0 0 0 0 0\n4 1 4 3 0 0 0 0 0 0 0 0 0\n";
    return {s.str(), "2\n3 490 490\n4 490 490\n"};
}

// One section line: number, component count, section kind 1, 19 zeros.
std::string section_header(int number, int n)
{
    std::string s = std::to_string(number) + " " + std::to_string(n) + " 1";
    for (int k = 2; k <= 20; ++k) s += " 0";
    return s + "\n";
}

// The brace's hinge: components N, My, Mz of yield function 11 with their
// elastic stiffness, tangent lower limit and full-plastic strength (Np =
// 200 kN, Mp = 50 kN cm). Stiff while elastic against the brace (EA/L 820,
// 3EI/(L/2) 1.2e4), and no stiffer: the plastic spring keeps 1e-5 of it.
std::string hinge_section(int number)
{
    return section_header(number, 3) + "1 11 1e6 1e-3 0 200 0 0 0 0 0\n" +
           "1 11 1e7 1e-2 0 50 0 0 0 0 0\n" + "1 11 1e7 1e-2 0 50 0 0 0 0 0\n";
}

void write_sine_wave(const fs::path& dir, float dt, int period)
{
    std::ostringstream wave;
    wave.precision(17);
    wave << "sine ground motion\n4000 " << dt << "\n";
    for (int k = 1; k <= 4000; ++k)
        wave << std::sin(2.0 * std::numbers::pi * k / period) << (k % 10 == 0 ? "\n" : " ");
    write_file(dir / "xeathf.dat", wave.str());
}

// The fibre brace's section: four bilinear fibres of 5 cm² at (±a, ±a),
// a² = 50 / 20, so that A = 20 and I = 50 about both axes as the element
// record says; yield stress 10 kN/cm² (Np = 200 kN as the hinge's).
std::string fibre_brace_section(int number)
{
    std::ostringstream s;
    s.precision(17);
    const double a = std::sqrt(50.0 / 20.0);
    s << section_header(number, 4);
    int n = 0;
    for (const double y : {-a, a})
        for (const double z : {-a, a})
            s << ++n << " 1 5 " << y << " " << z << " 20500 205 10 7880 0 0\n";
    return s.str();
}

// The case with the section file added to its control file.
CaseFolder write_brace_case(const fs::path& dir, const Controls& c, const std::string& sections, int model = 33)
{
    fs::create_directories(dir);
    const CaseFolder f = write_case(dir, braced_portal(model), c);
    write_sine_wave(dir, c.dt, 96);
    write_file(dir / "fiberm.dat", sections);
    std::string ctl = read_file(f.ctl);
    const std::size_t first = ctl.find('\n') + 1;
    const std::size_t records = std::stoul(ctl.substr(0, first)) + 1;
    std::ostringstream head;
    head.width(8);
    head << records;
    ctl = head.str() + "\n" + ctl.substr(first) + ctl_record("fiberm", "fiberm.dat", true, false);
    write_file(f.ctl, ctl);
    return f;
}

// The energy file's lines: time, kinetic, damping, elements, ground input,
// load input, input less damping.
std::vector<std::array<double, 7>> energy_lines(const fs::path& file)
{
    std::istringstream in(read_file(file));
    std::vector<std::array<double, 7>> lines;
    for (std::string l; std::getline(in, l);) {
        std::array<double, 7> v{};
        for (std::size_t k = 0; k < 7; ++k) v[k] = std::stod(l.substr(16 * k, 16));
        lines.push_back(v);
    }
    return lines;
}

TEST_F(DriverHingeBrace, BracedPortalRunsToTheEndWithTheEnergyBalanceClosing)
{
    // floor: the least element energy, balance: the largest gap of the
    // balance, kept: the least element energy at the end of a yielding
    // brace, all parts of the largest input.
    struct Case {
        const char* what;
        int analysis;
        float ground;
        bool yields;
        int model = 33;
        double floor = 1e-3, balance = 0.02, kept = 0.2;
    };
    const Case cases[] = {
        // Without geometric terms the brace yields in tension and in
        // compression alike and dissipates.
        {"elasto-plastic, 500 gal", 9, 500.0f, true},
        // With geometric terms, a motion that keeps the brace straight
        // (below its Euler load of 40 kN) and elastic.
        {"geometric and elasto-plastic, 20 gal", 10, 20.0f, false},
        // The fibre buckling brace (type 18) on a fibre section of the same
        // strength: it yields and buckles and dissipates as well.
        {"fibre brace, elasto-plastic, 500 gal", 9, 500.0f, true, 13},
        // With geometric terms the braces buckle at their Euler load and
        // yield: the frame never gains energy the motion did not give.
        {"fibre brace, geometric and elasto-plastic, 500 gal", 10, 500.0f, true, 13},
        // The hinge's rule lets it give back a little of what it
        // dissipated in the steps after a reversal (its plastic tangent
        // holds for the step), and the forces of a strut that buckles or
        // yields within a step reach the frame a step late: a few parts in
        // a hundred of the input, where a chain that drifted off its
        // equilibrium gave back four times the input. Buckled at 40 kN in
        // compression, it dissipates less than without geometric terms.
        {"hinge brace, geometric and elasto-plastic, 500 gal", 10, 500.0f, true, 33, 3e-2, 4e-2, 0.04},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        reset_all();
        Controls c;
        c.analysis = cs.analysis;
        c.steps = 384;   // 3 s: four cycles of the ground motion
        c.ground = cs.ground;
        const fs::path dir = scratch() / (std::to_string(cs.analysis) + "-" + std::to_string(cs.model) + "-" +
                                          std::to_string(static_cast<int>(cs.ground)));
        const CaseFolder f = write_brace_case(
            dir, c, "1\n" + (cs.model == 13 ? fibre_brace_section(1) : hinge_section(1)), cs.model);
        Window w;
        w.setup(f, c.analysis);
        ASSERT_EQ(w.error, 0);
        w.run(64);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(w.finished, 1);
        const std::string log = read_file(dir / "DOUTPUT");
        // The hinge brace logs its yielding; the fibre brace's shows in
        // the energy it keeps (below).
        if (cs.model == 33) {
            EXPECT_EQ(log.find("塑性発生") != std::string::npos || log.find("reset v") != std::string::npos,
                      cs.yields);
        }

        // Input (less damping) = kinetic + elements at every step, within a
        // small part of the largest input; the elements never give back
        // more than they took.
        const auto lines = energy_lines(dir / "engy_d.dat");
        ASSERT_EQ(lines.size(), std::size_t(c.steps));
        double largest_input = 0.0;
        for (const auto& v : lines) largest_input = std::max(largest_input, std::abs(v[4]));
        ASSERT_GT(largest_input, 0.0);
        for (const auto& v : lines) {
            EXPECT_NEAR(v[6], v[1] + v[3], cs.balance * largest_input) << v[0];
            EXPECT_GT(v[3], -cs.floor * largest_input) << v[0];
        }
        // A yielding brace keeps what it dissipated: at the end the
        // elements hold a good part of the largest input.
        if (cs.yields) {
            EXPECT_GT(lines.back()[3], cs.kept * largest_input);
        }
    }
}

// The fibre brace (type 18), elastic (yield stress far above its forces),
// on the stress-output list, under geometric terms: its bow bends it. Its
// section in stbm_d holds, at every stored step, stresses that sum to the
// brace's axial force in stsp_d (a state word, then N first), each fibre
// E (ε0 + φy z - φz y) of the section's own deformation values, the
// strain ε0 = N / EA; dibm_d holds the same three values.
TEST_F(DriverHingeBrace, FibreBraceSectionHoldsItsAxialForce)
{
    reset_all();
    Controls c;
    c.analysis = 10;
    c.steps = 96;   // one cycle of the ground motion
    c.ground = 20.0f;
    c.IWSTP = 4;
    constexpr int STORED = 24;
    const fs::path dir = scratch() / "fibre-brace";
    std::string sections = "1\n" + fibre_brace_section(1);
    const std::string weak = " 20500 205 10 7880 ";
    for (std::size_t at = sections.find(weak); at != std::string::npos; at = sections.find(weak, at))
        sections.replace(at, weak.size(), " 20500 205 1e6 7880 ");
    const CaseFolder f = write_brace_case(dir, c, sections, 13);
    std::vector<int32_t> out(22, 0);
    out[0] = c.IWSTP;
    out[1] = 4;   // stress-output list: the brace
    write_control_data(dir / "doutcl.dat", out, {0.0f, c.collapse});
    Window w;
    w.setup(f, c.analysis);
    ASSERT_EQ(w.error, 0);
    w.run(32);
    ASSERT_EQ(w.error, 0);

    const auto stsp = records_of(dir / "stsp_d.dat");
    constexpr int STSP_PER_STEP = 3 * 2 + 3;   // the brace writes a third record
    ASSERT_EQ(stsp.size(), std::size_t(STORED * STSP_PER_STEP));
    const auto stbm = records_of(dir / "stbm_d.dat");
    ASSERT_EQ(stbm.size(), std::size_t(6 + 2 * STORED));
    const auto dibm = records_of(dir / "dibm_d.dat");
    ASSERT_EQ(dibm.size(), std::size_t(4 + STORED));
    EXPECT_FLOAT_EQ(floats_of(dibm[3])[0], 1.1f);
    const double a = std::sqrt(50.0 / 20.0), E = 20500.0, A = 20.0;
    double largest = 0.0, bending = 0.0;
    for (int s = 0; s < STORED; ++s) {
        SCOPED_TRACE(testing::Message() << "stored step " << s);
        int32_t state = -1;
        std::memcpy(&state, stsp[std::size_t(s * STSP_PER_STEP + 6)].data(), 4);
        const double N = floats_of(stsp[std::size_t(s * STSP_PER_STEP + 6)])[1];
        const std::vector<float> sigma = floats_of(stbm[std::size_t(6 + 2 * s)]);
        const std::vector<float> b = floats_of(stbm[std::size_t(6 + 2 * s + 1)]);
        const std::vector<float> d = floats_of(dibm[std::size_t(4 + s)]);
        ASSERT_EQ(sigma.size(), 4u);
        ASSERT_EQ(b.size(), 7u);
        ASSERT_EQ(d.size(), 3u);
        double sum = 0.0;
        int n = 0;
        for (const double y : {-a, a})
            for (const double z : {-a, a}) {
                const double expected = E * (b[0] + b[1] * z - b[2] * y);
                EXPECT_NEAR(sigma[std::size_t(n)], expected, 1e-5 * std::abs(N) / A + 1e-6) << n;
                EXPECT_NEAR(b[std::size_t(3 + n)], sigma[std::size_t(n)] / E, 1e-5 * std::abs(N) / (A * E) + 1e-12);
                sum += 5.0 * sigma[std::size_t(n)];
                bending = std::max(bending, std::abs(E * (b[1] * z - b[2] * y)));
                ++n;
            }
        EXPECT_NEAR(sum, N, 1e-4 * std::abs(N) + 1e-4);
        EXPECT_NEAR(b[0], N / (E * A), 1e-4 * std::abs(N) / (E * A) + 1e-12);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(d[std::size_t(k)], b[std::size_t(k)]) << k;
        largest = std::max(largest, std::abs(N));
    }
    EXPECT_GT(largest, 1.0);     // the brace works
    EXPECT_GT(bending, 1e-6);    // and bends on its bow
}

TEST_F(DriverHingeBrace, BracesTheSetUpRefuses)
{
    struct Case { const char* what; std::string sections; const char* from, *to; int32_t code; };
    const Case cases[] = {
        // The file holds section 2 only; the brace names section 1.
        {"section missing", "1\n" + hinge_section(2), "", "", dyn::CODE_FIBERM_DATA},
        // No bending stiffness: the pinned end's rotations have nothing to
        // hold them, the chain cannot be condensed.
        {"no second moments", "1\n" + hinge_section(1), "33 20500 7880 20 0 50 50 ", "33 20500 7880 20 0 0 0 ",
         dyn::CODE_MEMBER_SINGULAR},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        reset_all();
        Controls c;
        c.analysis = 10;
        const fs::path dir = scratch() / "refused";
        fs::remove_all(dir);
        const CaseFolder f = write_brace_case(dir, c, cs.sections);
        if (*cs.from) {
            std::string text = read_file(dir / "struct.dat");
            const std::size_t at = text.find(cs.from);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, std::string(cs.from).size(), cs.to);
            write_file(dir / "struct.dat", text);
        }
        Window w;
        w.setup(f, c.analysis);
        EXPECT_EQ(w.error, cs.code);
        w.call(99);
    }
}

}  // namespace
