// Case folders written by the tests themselves: an elastic frame in kN and
// cm with its control data, masses, frequency table and a ground-motion wave,
// and the hand-off file in a temporary folder of its own. The dynamic and
// static solvers' tests run them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "casehub/control_data.h"
#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"
#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "structure/casefiles/output_codes.h"
#include "structure/model/model_records.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

namespace drv {

namespace fs = std::filesystem;

using fixture::write_control_data;
using testkit::read_file;
using testkit::scratch;
using testkit::write_file;

// One record of the case control file: || flag || kind || name || out flag, description.
inline std::string ctl_record(const std::string& kind, const std::string& name, bool in = true,
                              bool out = true)
{
    std::string r = "||";
    r += in ? ' ' : '*';
    r += "||" + text::fixed(kind, 6) + "||" + text::fixed(name, 50) + "||";
    r += out ? ' ' : '*';
    r += text::fixed("result", 20);
    return text::fixed(r, 120) + "\n";
}

// The elastic frame of a case, written as its structure file.
struct Frame {
    std::string structure;   // contents of struct.dat
    std::string mass;        // contents of mass.dat
};

// A vertical column of length L fixed at its base (node 1); its top
// (node 2, weight W) moves in X only: one unknown, lateral stiffness
// 12 E I / L³. `singular` adds a node that no member reaches and no mass
// holds, free in X: a freedom with nothing at all on its diagonal.
inline Frame column(double E, double I, double L, double W, bool singular = false)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nSDOF column\n";
    s << (singular ? "3 1 1 3 0 0\n" : "2 1 1 2 0 0\n");
    s << "1 0 0 0 0\n2 0 0 " << L << " 0\n";
    if (singular) s << "3 200 0 0 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n";
    s << "2 0 -1 -1 -1 -1 -1\n";
    if (singular) s << "3 0 -1 -1 -1 -1 -1\n";
    s << "1 " << E << " " << E / 2.6 << " 100 0 " << I << " " << I << " 0 0 0 0 0 0 0 0\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    std::ostringstream m;
    m << "1\n2 " << W << " " << W << "\n";
    return {s.str(), m.str()};
}

// A two-storey, one-bay plane frame in the X-Z plane with space freedoms:
// bases 1, 2 fixed, floors at 300 and 600 cm, span 400 cm, 490 kN at each
// upper node, and the given distributed mass per cm on every member. 24
// unknowns. `turned_node` gives node 5 a local coordinate system,
// `rigid_roof` puts nodes 5 and 6 on one rigid floor.
inline Frame portal(double distributed_mass = 0.0, bool turned_node = false, bool rigid_roof = false)
{
    std::ostringstream s;
    s << "1\nportal frame\n";
    s << (turned_node ? "6 2 6 2 1 0\n" : "6 2 6 2 0 0\n");
    const int roof = rigid_roof ? 1 : 0;
    s << "1 0 0 0 0\n2 400 0 0 0\n3 0 0 300 0\n4 400 0 300 0\n5 0 0 600 " << roof << "\n6 400 0 600 " << roof << "\n";
    if (turned_node) s << "5 30 20 10\n";   // node 5 in axes of its own
    s << "1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n";
    const double am = distributed_mass;
    s << "1 20500 7880 120 30000 20000 20000 0 0 " << am << " " << am << " 5000 30000 30000 0\n";   // columns
    s << "1 20500 7880 80 20000 40000 15000 0 0 " << am << " " << am << " 4000 40000 40000 0\n";    // beams
    s << "1 1 3 1 0 0 0 0 0 0 0 0 0\n2 2 4 1 0 0 0 0 0 0 0 0 0\n";
    s << "3 3 5 1 0 0 0 0 0 0 0 0 0\n4 4 6 1 0 0 0 0 0 0 0 0 0\n";
    s << "5 3 4 2 0 0 0 0 0 0 0 0 0\n6 5 6 2 0 0 0 0 0 0 0 0 0\n";
    return {s.str(), "4\n3 490 490\n4 490 490\n5 490 490\n6 490 490\n"};
}

// The run's control data.
struct Controls {
    int analysis = 7;          // 7 linear, 9 elasto-plastic (iterative method)
    float dt = 0.0078125f;     // 2^-7 s: the step counts come out exact
    int steps = 25;            // the run's steps: t2 = steps x dt
    float ground = 100.0f;     // constant ground acceleration in X [cm/s²]
    int IWSTP = 1;
    float collapse = 1.0e6f;
    int iroop = 10;
    float eps_v = 1.0e-7f;
    int load_mass = 0;         // 1: consistent member masses
    int damp_type = 0;         // 0: undamped, 1 mass-, 2 stiffness-proportional, 3 Rayleigh
    float damp_ratio = 0.0f;   // type 1: h of mode 1
    float omega = 6.0f;        // circular frequency in the frequency table
    // deigen, written when given: NMODE, ITER, method, isolator switch,
    // complex switch, NTYPE; EPSJ and the Lanczos vector factor.
    std::vector<int32_t> deigen_ints;
    std::vector<float> deigen_reals;
};

struct CaseFolder {
    fs::path dir, ctl;
};

// Writes a complete case folder and the hand-off file; sets TMP to it.
// fiberm: the section file's contents, written and named when not empty.
inline CaseFolder write_case(const fs::path& dir, const Frame& frame, const Controls& c,
                             bool with_active_control = false, const std::string& fiberm = {})
{
    CaseFolder f{dir, dir / "case.ctl"};
    write_file(dir / "struct.dat", frame.structure);
    write_file(dir / "mass.dat", frame.mass);
    write_control_data(dir / "dcontl.dat", std::vector<int32_t>(32, 0), std::vector<float>(63, 0.0f));
    // dcalcl: ground X on, method 2 (beta 1/4), iroop, load_mass 0, 3-D.
    write_control_data(dir / "dcalcl.dat", {1, 0, 0, 2, c.iroop, c.load_mass, 0},
                 {float(c.steps * double(c.dt)), c.dt, c.ground, 0, 0, 1.0f, c.eps_v, 0, 0, 0, 0, 0});
    std::vector<int32_t> out(22, 0);
    out[0] = c.IWSTP;
    write_control_data(dir / "doutcl.dat", out, {0.0f, c.collapse});
    write_control_data(dir / "damp.dat", {0, c.damp_type, 0, 1, 2},
                 {c.damp_ratio, c.damp_ratio, 0, 0, 0, c.damp_ratio, c.damp_ratio, 0, 0, 0});
    std::ostringstream om;
    for (int table = 0; table < 2; ++table)
        om << "     2\n mode table\n1 " << c.omega << " 0 0 0 0 0\n2 " << 3 * c.omega << " 0 0 0 0 0\n";
    write_file(dir / "omeg_d.dat", om.str());
    std::ostringstream wave;
    wave << "constant ground motion\n4000 " << c.dt << "\n";
    for (int k = 0; k < 4000; ++k) wave << (k % 10 == 9 ? "1\n" : "1 ");
    write_file(dir / "xeathf.dat", wave.str());
    // A controller file whose counts ask for 101 actuators a controller,
    // more than the control holds: the set-up refuses it.
    if (with_active_control) write_file(dir / "Act_in.dat", "1\n1 1 101 0 1\n");
    if (!c.deigen_ints.empty()) write_control_data(dir / "deigen.dat", c.deigen_ints, c.deigen_reals);
    if (!fiberm.empty()) write_file(dir / "fiberm.dat", fiberm);

    std::string ctl = text::fixed("||T||      ||driver test case", 120) + "\n";
    for (const char* k : {"struct", "mass", "dcontl", "dcalcl", "damp", "doutcl", "omeg_d", "xeathf"})
        ctl += ctl_record(k, std::string(k) + ".dat", true, false);
    if (with_active_control) ctl += ctl_record("Act_in", "Act_in.dat", true, false);
    if (!c.deigen_ints.empty()) ctl += ctl_record("deigen", "deigen.dat", true, false);
    if (!fiberm.empty()) ctl += ctl_record("fiberm", "fiberm.dat", true, false);
    for (const char* k : {"nofc_d", "hing_d", "disp_d", "dibm_d", "stsp_d", "stbm_d", "shar_d", "acc_d",
                          "vel_d", "max_d", "absa_d", "engy_d", "ave_d", "beta_d", "Stra_D", "T_Eign"})
        ctl += ctl_record(k, std::string(k) + ".dat", false, true);
    const std::size_t records = std::size_t(std::count(ctl.begin(), ctl.end(), '\n'));
    std::ostringstream head;
    head.width(8);
    head << records;
    write_file(f.ctl, head.str() + "\n" + ctl);

    setenv("TMP", dir.string().c_str(), 1);
    std::ostringstream handoff;
    handoff << "       " << c.analysis << "\n" << f.ctl.string() << "\n";
    write_file(dir / "vardosys.xxx", handoff.str());
    return f;
}

// Replaces the case's ground wave by a sine of amplitude a [cm/s²] and
// period T [s], as many values as write_case writes.
inline void sine_ground_wave(const CaseFolder& f, const Controls& c, double a, double T)
{
    std::ostringstream wave;
    wave.precision(9);
    wave << "sine ground motion\n4000 " << c.dt << "\n";
    for (int k = 0; k < 4000; ++k)
        wave << a * std::sin(2.0 * std::numbers::pi * k * double(c.dt) / T) << (k % 8 == 7 ? "\n" : " ");
    write_file(f.dir / "xeathf.dat", wave.str());
}

// A one-storey spring model and its constants.
namespace spring_storey {

// The storey: m = 1 (980 kN), k1 = 4π² (T = 1 s elastic), yield at 1 cm,
// post-yield stiffness 10 % of k1; the spring member stands vertical under
// the mass, which moves in X only.
inline constexpr double W = 980.0, H = 300.0;
inline const double k1 = 4.0 * std::numbers::pi * std::numbers::pi, k3 = 0.1 * k1, Qy = k1 * 1.0;

// The model: element type 2 (M_TYPE 2) with rule code 4, bilinear on both
// shear springs (places 1 k1, 3 k3, 4 Qy; place 6 the axial spring); or
// element type 5, a bearing of 16 springs with the bilinear law (places 1
// E, 2 GK1, 3 A, 4 GK2, 5 QY).
inline Frame storey(int type)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nbilinear storey\n2 1 1 2 0 0\n1 0 0 0 0\n2 0 0 " << H << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n";
    if (type == 2) s << "2 " << k1 << " 0 " << k3 << " " << Qy << " 0 1000 0 0 0 0 0 0 0 4\n";
    else s << "5 1000 " << k1 << " 100 " << k3 << " " << Qy << " 0 0 0 0 0 0 0 0 1\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    return {s.str(), "1\n2 980 980\n"};
}

}  // namespace spring_storey

// A fibre cantilever column and its section.
namespace fibre_square {

// A 10 x 10 cm square of 4 x 4 fibres: A = 100, Iy = Iz = 781.25 cm⁴.
inline constexpr double Ecol = 20000.0, Lcol = 100.0, Wcol = 980.0, Icol = 781.25;

// The section file: one section of 16 code-1 fibres (E, E2 = E / 100, fy).
inline std::string square_section(double fy)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 16 1";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n";
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            s << "1 1 6.25 " << -3.75 + 2.5 * i << " " << -3.75 + 2.5 * j << " " << Ecol << " " << Ecol / 100
              << " " << fy << " " << Ecol / 2.6 << " 0 0\n";
    return s.str();
}

// The one-member column of drv::column with the member of element type
// `type` (1 elastic beam; 11, 12 fibre members on section 1).
inline Frame fibre_column(int type)
{
    Frame f = column(Ecol, Icol, Lcol, Wcol);
    if (type == 1) return f;
    std::ostringstream line;
    line.precision(17);
    line << "1 " << Ecol << " " << Ecol / 2.6 << " 100 0 " << Icol << " " << Icol << " 0 0 0 0 0 0 0 0\n";
    std::ostringstream fibre;
    fibre.precision(17);
    fibre << type << " " << Ecol << " " << Ecol / 2.6 << " 100 0 " << Icol << " " << Icol << " 0 0 0 0 0 0 0 0\n"
          << (type == 11 ? "0 0 0 0 1 1\n" : "0 0 0 0 1 1 1\n");
    const std::size_t at = f.structure.find(line.str());
    EXPECT_NE(at, std::string::npos);
    f.structure.replace(at, line.str().size(), fibre.str());
    return f;
}

}  // namespace fibre_square

// Model 51: three internal elements from end i to end j, 0.4, 0 and 0.6 of
// the flexible length; the middle one is empty (kind 10) and its far node
// tied to its near one, so the chain is one column cut in two.
inline constexpr const char* kElasticModel =
    "1\n"
    "elastic column in two pieces\n"
    "1 51\n"
    "column\n"
    "51 3\n"
    "1 10 1\n"
    "0.4 0.0 0.6\n"
    "-1 -2 -3 -4 -5 -6\n"
    "1 1 1 1 1 1\n"
    "21 22 23 24 25 26\n"
    "-7 -8 -9 -10 -11 -12\n"
    "1 2 3\n"
    "0 0 0 0 0 0\n";

// The portal with its ground-storey columns (members 1 and 2) made of
// model 51 with the column section. sections: the element's line of
// internal-element section numbers.
inline Frame arbitrary_portal(const Frame& plain, const std::string& sections = "3 0 0 0")
{
    Frame f = plain;
    std::string& s = f.structure;
    // Three element records instead of two.
    const std::size_t counts = s.find("6 2 6 2 ");
    s.replace(counts, 8, "6 3 6 2 ");
    const std::size_t beams = s.find("1 20500 7880 80 ");
    const std::size_t after = s.find('\n', beams) + 1;
    s.insert(after, "51 20500 7880 120 30000 20000 20000 0 0 0 0 5000 30000 30000 0\n" + sections + "\n");
    s.replace(s.find("1 1 3 1 0"), 9, "1 1 3 3 0");
    s.replace(s.find("2 2 4 1 0"), 9, "2 2 4 3 0");
    return f;
}

// Model 51 as a column with fibre elements over its end tenths (display
// positions 1 and 2) and an elastic element between.
inline constexpr const char* kFibreModel =
    "1\n"
    "column with fibre ends\n"
    "1 51\n"
    "column\n"
    "51 3\n"
    "2 1 2\n"
    "0.1 0.8 0.1\n"
    "-1 -2 -3 -4 -5 -6\n"
    "1 1 1 1 1 1\n"
    "1 1 1 1 1 1\n"
    "-7 -8 -9 -10 -11 -12\n"
    "1 0 2\n"
    "0 0 0 0 0 0\n";

// Section 1: four bilinear fibres of 30 cm² at (±a, ±a), a = sqrt(20000 /
// 120), so that A, Iy and Iz are the column's 120, 20000 and 20000; E and
// G the column's, second modulus E / 100, yield stress fy.
inline std::string fibre_section(double fy)
{
    const double a = std::sqrt(20000.0 / 120.0);
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 4 1";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n";
    int n = 0;
    for (const double y : {-a, a})
        for (const double z : {-a, a})
            s << ++n << " 1 30 " << y << " " << z << " 20500 205 " << fy << " 7880 0 0\n";
    return s.str();
}

// Adds a model file of a kind to a written case: the file and its record
// in the case control file.
inline void add_case_file(const CaseFolder& f, const std::string& kind, const std::string& name,
                          const std::string& contents)
{
    write_file(f.dir / name, contents);
    std::string ctl = read_file(f.ctl);
    const std::size_t eol = ctl.find('\n');
    const int records = std::stoi(ctl.substr(0, eol)) + 1;
    std::ostringstream head;
    head.width(8);
    head << records;
    write_file(f.ctl, head.str() + ctl.substr(eol) + ctl_record(kind, name, true, false));
}

// Adds the arbitrary members' model file to a written case.
inline void add_model_file(const CaseFolder& f, const std::string& model)
{
    add_case_file(f, "Scom_M", "scom.dat", model);
}

}  // namespace drv
