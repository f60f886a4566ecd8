// Static runs for the driver's tests: over the case folders of
// structure/tests/control/stat_fixture.h, a window-layer stand-in that calls
// SUBMAIN_STATIC_PA mode 0, then mode 1 chunk by chunk, as the window layer
// does.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/tests/control/stat_fixture.h"
#include "statsolve/core/driver/load_stages.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/driver/static_state.h"

namespace drvfix {

using namespace statfix;

// The window layer's side of a static run.
struct Window {
    std::int32_t analysis = 1, finished = 0, error = -1, counter = 0, chunk = 0, threads = 1;
    Fixed1<std::int32_t, 2> start;
    double max_disp = -1.0;
    std::int32_t max_node = -1;
    std::vector<float> disp;
    statsolve::StaticDisplays displays;
    // Per run call: the load factors and the driver's own total displacements.
    std::vector<double> s1, s2;
    std::vector<std::vector<double>> totals;

    explicit Window(std::int32_t type, std::int32_t thread_count = 1) : analysis(type), threads(thread_count) {}

    void setup(int nodes = 0)
    {
        disp.assign(3 * std::size_t(nodes), 0.0f);
        displays.disp_on = nodes > 0 ? 1 : 0;
        displays.disp = Vec1<float>(disp.data(), disp.size());
        std::int32_t mode = 0;
        error = -1;
        statsolve::SUBMAIN_STATIC_PA(analysis, finished, mode, error, counter, chunk, start, max_disp, max_node,
                                     displays, threads);
    }
    // Run calls of `per_call` steps until the run finishes, fails or
    // `calls` calls have been made.
    void run(std::int32_t per_call, int calls = 100000)
    {
        for (int c = 0; c < calls && finished == 0; ++c) {
            error = 0;
            std::int32_t mode = 1;
            statsolve::SUBMAIN_STATIC_PA(analysis, finished, mode, error, counter, per_call, start, max_disp,
                                         max_node, displays, threads);
            // A finished run has released its state: its last factors are
            // those of the display.
            const bool open = finished == 0;
            s1.push_back(open ? statsolve::Static_run.carry.S1 : displays.load_factor(1));
            s2.push_back(open ? statsolve::Static_run.carry.S2 : displays.load_factor(2));
            if (open) totals.push_back(statsolve::Static_run.total_disp);
            if (error != 0) return;
        }
    }
    // One call in any mode with the window's own arguments.
    void call(std::int32_t mode)
    {
        statsolve::SUBMAIN_STATIC_PA(analysis, finished, mode, error, counter, chunk, start, max_disp, max_node,
                                     displays, threads);
    }
    void finish() { call(99); }
};

// An elastic beam element entry (type 1): E, G = E / 2.6, A, J = 2 I, Iy = Iz = I.
inline std::string beam_line(double e, double area, double inertia)
{
    std::ostringstream s;
    s.precision(17);
    s << "1 " << e << " " << e / 2.6 << " " << area << " " << 2 * inertia << " " << inertia << " " << inertia
      << " 0 0 0 0 0 0 0 0\n";
    return s.str();
}

// Equation of freedom f of node n after the set-up, 0 when restrained.
inline int equation(int node, int f)
{
    return statsolve::Static_run.nodes(std::size_t(node)).dof(std::size_t(f));
}

// pd_s: S1 of every written step.
inline std::vector<double> written_s1(const fs::path& pd_s)
{
    std::vector<double> out;
    for (const std::string& line : lines_of(read_file(pd_s)))
        if (line.size() >= 56) out.push_back(std::stod(line.substr(28, 14)));
    return out;
}

// One spring from the fixed node 1 to node 2 (100 cm along x), node 2 free
// in its one direction of the spring's law: x for a type-8 spring (its
// axial component), y for a type-2 spring (its y shear spring). The
// element's places 1 to 10 at places[1] .. places[10].
inline std::string spring_structure(int type, int code, const std::array<double, 11>& places)
{
    std::ostringstream s;
    s.precision(17);
    const bool shear = type == 2;
    s << "1\none spring\n2 1 1 2 0 0\n1 0 0 0 0\n2 100 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 "
      << (shear ? "-1 0" : "0 -1") << " -1 -1 -1 -1\n" << type;
    for (std::size_t k = 1; k <= 10; ++k) s << " " << places[k];
    s << " 0 0 0 " << code << "\n1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// The section file of a brace's one section (number 1): four fibres of
// code 1 of area A / 4 at (±a, ±a), a² = I / A (so the section has A and I
// about both axes), modulus E, E / 100 after fy, shear modulus G.
inline std::string brace_section_file(double E, double G, double A, double I, double fy)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 4 1";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n";
    const double a = std::sqrt(I / A);
    int n = 0;
    for (const double y : {-a, a})
        for (const double z : {-a, a})
            s << ++n << " 1 " << A / 4 << " " << y << " " << z << " " << E << " " << E / 100 << " " << fy << " " << G
              << " 0 0\n";
    return s.str();
}

// One brace (read type 13, the fibre buckling member of section 1; model
// 33, the hinge buckling member of hinge section 1) along x of length L
// from the fixed node 1 to node 2, which moves in x only.
inline std::string brace_structure(double E, double G, double A, double I, double L, int model = 13)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nbrace\n2 1 1 2 0 0\n1 0 0 0 0\n2 " << L << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n"
      << model << " " << E << " " << G << " " << A << " 0 " << I << " " << I << " 0 0 0 0 200 50 50 1\n"
      << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

using fixture::hinge_section_file;

// A portal in the x-z plane whose columns 1-3 and 2-4 are plastic-hinge
// members (read type 31, element type 16, section 1 at both ends) and
// whose beam 3-4 is elastic (10 I); bases fixed. stress_output: the
// members' stress-output switch (0: their stresses are recorded).
inline std::string hinge_portal_structure(double E, double A, double I, double H, double W, int stress_output)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nhinge portal\n4 2 3 2 0 0\n1 0 0 0 0\n2 " << W << " 0 0 0\n3 0 0 " << H << " 0\n4 " << W << " 0 "
      << H << " 0\n1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n"
      << beam_line(E, A, 10.0 * I) << "31 " << E << " " << E / 2.6 << " " << A << " " << 2 * I << " " << I << " "
      << I << " 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n";
    const int members[3][3] = {{1, 3, 2}, {2, 4, 2}, {3, 4, 1}};
    for (int m = 0; m < 3; ++m)
        s << m + 1 << " " << members[m][0] << " " << members[m][1] << " " << members[m][2] << " 0 0 0 "
          << stress_output << " 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// The reals of an unformatted result file, record after record.
inline std::vector<float> float_records(const fs::path& p)
{
    const std::string bytes = read_file(p);
    std::vector<float> out;
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + at, 4);
        for (std::size_t k = 0; k < length / 4; ++k) {
            float f = 0.0f;
            std::memcpy(&f, bytes.data() + at + 4 + 4 * k, 4);
            out.push_back(f);
        }
        at += length + 8;
    }
    return out;
}

// A lead-rubber bearing: first shear stiffness GK1, second GK2, yield
// force QY (yield deformation 1.5 cm), axial E A over its height L; its
// device data: Hr, D, Kd, Qd and device 1 of the isolation file.
namespace bearing {
constexpr double GK1 = 20.0, GK2 = 2.0, QY = 30.0, E = 400.0, A = 1000.0, L = 20.0;
constexpr double Hr = 2.0, D = 50.0, Kd = 8.0, Qd = 20.0;

// Node 1 fixed, node 2 at height L free in x only; member 1 between them
// is the type-5 bearing of `law` (2 modified bilinear, 3 Kikuchi), member 2
// beside it an arbitrary member (model 51) of one isolator shear spring.
inline std::string structure(int law)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\ntwo bearings side by side\n2 2 2 2 0 0\n1 0 0 0 0\n2 0 0 " << L << " 0\n"
      << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n"
      << "5 " << E << " " << GK1 << " " << A << " " << GK2 << " " << QY << " 1 " << Hr << " " << D << " " << Kd
      << " " << Qd << " 0 0 0 " << law << "\n"
      << "51 " << E << " " << GK1 << " " << A << " 100 100 100 0 0 0 0 0 0 0 0\n1 1\n"
      << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 1 2 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// The bearing of the bilinear law (1) alone between nodes 1 and 2.
inline std::string alone()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nbearing\n2 1 1 2 0 0\n1 0 0 0 0\n2 0 0 " << L << " 0\n"
      << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n"
      << "5 " << E << " " << GK1 << " " << A << " " << GK2 << " " << QY << " 0 0 0 0 0 0 0 0 1\n"
      << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// Model 51: one isolator shear spring (kind 8, no length) between the
// member's ends.
inline constexpr const char* kModel =
    "1\nisolator shear spring\n1 51\nbearing\n51 1\n8\n0.0\n"
    "-1 -2 -3 -4 -5 -6\n-7 -8 -9 -10 -11 -12\n1\n0 0 0 0 0 0\n";

// Section 9 carries the rubber thickness Hr (header code 99) for the
// isolator springs read after it; section 1 is the bearing's spring of law
// code 42 or 43: K1, K2, QY, device 1, D, Kd, Qd.
inline std::string sections(int code)
{
    std::ostringstream s;
    s.precision(17);
    s << "2\n9 0 99 " << Hr;
    for (int k = 3; k <= 20; ++k) s << " 0";
    s << "\n1 1 0";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n1 " << code << " 0 " << GK1 << " " << GK2 << " " << QY << " 1 0 " << D << " " << Kd << " " << Qd
      << "\n";
    return s.str();
}

// The isolation file: device 1, a lead plug (category 21), with the
// strain limits and the factors Ck = 1 + γ, Cq = 1 its laws rebuild from.
inline std::string devices()
{
    std::string s = recio::format("(2I10,F10.5,I10)", 1, 0, 0.0f, 0) + "\n" + text::fixed("lead plug", 50) + "\n";
    s += recio::format("(2I10)", 2, 21) + "\n" + text::fixed("LRB", 30) + "\n";
    s += recio::format("(I4,10E14.6)", 1, 10.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0) + "\n";
    s += recio::format("(I4,10E14.6)", 1, 10.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0) + "\n";
    return s;
}

// The two-bearing case of `code` (42 modified bilinear, 43 Kikuchi) in
// `dir`: node 2 driven in x by displacement to +4 cm, to -4 cm and back to
// +4 cm (2.7 times the yield deformation), 0.25 cm a step, the run's load
// factor the multiple of a unit load at node 2.
inline void write_two_bearing_case(const fs::path& dir, int code)
{
    write_file(dir / "scom.dat", kModel);
    write_file(dir / "fiberm.dat", sections(code));
    write_file(dir / "mensin.dat", devices());
    StaticCase c;
    c.structure = structure(code - 40);
    c.sload1 = point_load(2, 1, 1.0);
    c.disps = {{16, 2, 1, 0.25}, {32, 2, 1, -0.25}, {32, 2, 1, 0.25}};
    c.extra = {{"Scom_M", "scom.dat"}, {"fiberm", "fiberm.dat"}, {"mensin", "mensin.dat"}};
    write_static_case(dir, c, 3);
}

}  // namespace bearing

// A one-storey frame of two bays, B wide and h high: steel columns at
// x = 0 and 2B, a wall panel at x = B, stiff beams along the top (nodes 4,
// 5, 6). The bases are clamped; the top nodes move in x only, so every
// column is clamped at both ends. The wall (member 2, nodes 2 to 5) is an
// arbitrary member of model 51: an elastic element of its height and, at
// its top, a zero-length RC spring element with stiff elastic springs
// (code 21) on the axial and torsion freedoms, rotational springs kr on the
// bending freedoms and wall springs with openings (code 31, opening ratios
// a and c in the member's record) on both shear freedoms, their strengths
// far above the loads.
namespace wall_frame {
constexpr double B = 400.0, h = 300.0, E = 20500.0, Ic = 20000.0, Ac = 100.0;
constexpr double Ew = 2100.0, Gw = Ew / 2.3, tw = 15.0, bw = 300.0;   // concrete; thickness and width of the panel
constexpr double Aw = tw * bw, Iw = tw * bw * bw * bw / 12.0;
constexpr double K0 = 30000.0;   // the shear springs' initial stiffness [kN/cm]
constexpr double a = 0.5, c = 0.2;
constexpr double P = 100.0;

// The stiffness factor of a wall with openings: D = 1 - 1.25 c.
constexpr double opening_stiffness_factor() { return 1.0 - 1.25 * c; }

// The wall's lateral stiffness with its shear spring k: the elastic element
// clamped at the base, its top rotation held by kr (the top node's
// rotation is fixed), 12 EI/h³ - (6 EI/h²)² / (4 EI/h + kr), in series
// with k.
inline double wall_bending(double kr)
{
    const double EI = Ew * Iw;
    return 12.0 * EI / (h * h * h) - std::pow(6.0 * EI / (h * h), 2) / (4.0 * EI / h + kr);
}
inline double wall_stiffness(double k, double kr) { return 1.0 / (1.0 / wall_bending(kr) + 1.0 / k); }

// The frame with the wall's element line `wall` (element 3).
inline std::string structure(const std::string& wall)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nframe with a wall\n6 3 5 6 0 0\n"
      << "1 0 0 0 0\n2 " << B << " 0 0 0\n3 " << 2 * B << " 0 0 0\n"
      << "4 0 0 " << h << " 0\n5 " << B << " 0 " << h << " 0\n6 " << 2 * B << " 0 " << h << " 0\n";
    for (int n = 1; n <= 3; ++n) s << n << " -1 -1 -1 -1 -1 -1\n";
    for (int n = 4; n <= 6; ++n) s << n << " 0 -1 -1 -1 -1 -1\n";
    s << beam_line(E, Ac, Ic)                   // 1 columns
      << beam_line(E, 1.0e4 * Ac, 1.0e4 * Ic)   // 2 beams, stiff
      << wall                                   // 3 the wall
      << "1 1 4 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n"
      << "2 2 5 3 0 0 0 1 1 0.0 0.0 " << a << " " << c << "\n"
      << "3 3 6 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n"
      << "4 4 5 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n5 5 6 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// Element 3 as the arbitrary member: type 51, its chain's sections 0 (the
// elastic element) and 1 (the spring element).
inline std::string arbitrary_wall()
{
    std::ostringstream s;
    s.precision(17);
    s << "51 " << Ew << " " << Gw << " " << Aw << " " << 2 * Iw << " " << Iw << " " << Iw
      << " 0 0 0 0 0 0 0 0\n2 0 1\n";
    return s.str();
}

// Element 3 as a plain beam of the wall's section whose shear deformation
// stands for the shear spring K0: G As / h = K0.
inline std::string plain_wall()
{
    std::ostringstream s;
    s.precision(17);
    const double As = K0 * h / Gw;
    s << "1 " << Ew << " " << Gw << " " << Aw << " " << 2 * Iw << " " << Iw << " " << Iw << " " << As << " " << As
      << " 0 0 0 0 0 0\n";
    return s.str();
}

inline constexpr const char* kModel =
    "1\nwall panel: elastic element and RC springs\n1 51\nwall\n51 2\n1 6\n1.0 0.0\n"
    "-1 -2 -3 -4 -5 -6\n1 1 1 1 1 1\n-7 -8 -9 -10 -11 -12\n1 2\n0 0 0 0 0 0\n";

// Section 1: the spring element's six springs.
inline std::string sections(double kr)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 6 6";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n";
    for (int d : {1, 4}) s << d << " 21 0 " << d << " 1e15 0 0 0 0 0 0\n";
    for (int d : {5, 6}) s << d << " 21 0 " << d << " " << kr << " 0 0 0 0 0 0\n";
    for (int d : {2, 3}) s << d << " 31 " << d << " " << K0 << " " << 0.1 * K0 << " " << 0.01 * K0 << " 1e6 2e6 3e6 0 0\n";
    return s.str();
}

// The case in `dir` for `analysis`: with the arbitrary wall (its model and
// section files beside it) or the plain one; P at node 4 in two steps of
// P / 2 and a third that keeps the run open, or, with `drive` > 0, node 5
// driven in x by `drive` a step for two steps under a unit load there.
inline void write_case(const fs::path& dir, int analysis, double kr, bool plain, double drive = 0.0)
{
    StaticCase sc;
    sc.structure = structure(plain ? plain_wall() : arbitrary_wall());
    if (drive > 0.0) {
        sc.sload1 = point_load(5, 1, 1.0);
        sc.disps = {{2, 5, 1, drive}};
    } else {
        sc.sload1 = point_load(4, 1, P);
        sc.loads = {{3, 0.5}};
    }
    if (!plain) {
        write_file(dir / "scom.dat", kModel);
        write_file(dir / "fiberm.dat", sections(kr));
        sc.extra = {{"Scom_M", "scom.dat"}, {"fiberm", "fiberm.dat"}};
    }
    write_static_case(dir, sc, analysis);
}
}  // namespace wall_frame

}  // namespace drvfix
