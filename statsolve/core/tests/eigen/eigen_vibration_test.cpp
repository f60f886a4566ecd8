// Vibration modes during a static run: a shear building whose storeys are
// hand-assembled springs k between floors of mass m, against the closed
// form ω_j = 2 √(k/m) sin((2j − 1) π / (2 (2N + 1))); with every mode kept
// the effective masses β² m* add up to the total mass; and the run's result
// codes, each leaving the static run's log open.
#include "statsolve/core/eigen/vibration_eigen.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

namespace {

constexpr double k = 100.0, W = 980.0;   // kN/cm; kN, so m = W / 980 = 1
constexpr int T_EIGN_UNIT = 23;

// The static run's arrays of an N-storey shear building: node 1 the ground,
// node s + 1 floor s with one unknown (x, number s); member s the storey
// spring between nodes s and s + 1, already in global axes.
struct ShearBuilding {
    int N = 0;
    statsolve::ParameterRecord parameter;
    Array1<dyn::NodeData> nodes;
    Array1<dyn::MemberData> members;
    Array1<dyn::MemberMatrix> matrices;
    std::vector<std::int32_t> maxa;
    std::vector<std::int32_t> opened = std::vector<std::int32_t>(16, 0), kinds = opened, units = opened;

    explicit ShearBuilding(int storeys) : N(storeys)
    {
        parameter.node = N + 1;
        parameter.memb = N;
        parameter.n_unknown = N;
        parameter.n_skyline = 2 * N - 1;
        nodes.assign(std::size_t(N + 1));
        members.assign(std::size_t(N));
        matrices.assign(std::size_t(N));
        maxa.assign(std::size_t(N + 2), 0);
        for (int j = 1; j <= N; ++j) maxa[std::size_t(j)] = 2 * j - 1;
        for (int s = 1; s <= N; ++s) {
            nodes(s + 1).dof(1) = s;
            nodes(s + 1).z = 300.0 * s;
            dyn::MemberData& md = members(s);
            md.element_type = 1;
            md.node_i = s;
            md.node_j = s + 1;
            md.end_unknown(1) = s - 1;
            md.end_unknown(7) = s;
            dyn::MemberMatrix& K = matrices(s);
            K(1, 1) = K(7, 7) = k;
            K(1, 7) = K(7, 1) = -k;
        }
    }
};

struct Table {
    std::vector<double> omega, beta_x, effective_mass;
};

// The mode lines and mode shapes of T_Eign: ω and β_x of each mode, and
// m* = Σ m φ² of its shape as written (largest entry ±1).
Table table_of(const std::string& text, double m)
{
    Table t;
    for (const std::string& line : lines_of(text)) {
        if (line.size() == 10 + 3 * 18 + 3 * 17 && std::isdigit(static_cast<unsigned char>(line[9]))) {
            t.omega.push_back(std::stod(line.substr(10, 18)));
            t.beta_x.push_back(std::stod(line.substr(64, 17)));
        } else if (line.find("固有ベクトル") != std::string::npos) {
            t.effective_mass.push_back(0.0);
        } else if (line.size() == 6 + 6 * 14 && !t.effective_mass.empty()) {
            const double u = std::stod(line.substr(6, 14));
            t.effective_mass.back() += m * u * u;
        }
    }
    return t;
}

struct Outcome {
    std::int32_t finished = 0, result = -1;
    std::string t_eign, log;
};

Outcome run(ShearBuilding& b, const fs::path& dir)
{
    Outcome r;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::open(T_EIGN_UNIT, (dir / "T_Eign.dat").string(), o);
    b.opened[12] = 1;
    b.units[12] = T_EIGN_UNIT;
    b.kinds[12] = 70;
    LogCapture log(dir);
    const std::int32_t type = 1, mode = 98, step = 7;
    statsolve::ControlRecord control;
    statsolve::VIBRATION_EIGEN_STATIC(type, r.finished, mode, r.result, b.parameter, control, b.nodes, b.members,
                                      b.maxa, b.matrices, Vec1<const double>(), Vec1<const std::int32_t>(b.opened),
                                      Vec1<const std::int32_t>(b.kinds), Vec1<const std::int32_t>(b.units), step);
    EXPECT_TRUE(recio::opened(76));   // the static run's log stays open
    EXPECT_FALSE(recio::opened(5));
    recio::close(T_EIGN_UNIT);
    r.log = log.text();
    r.t_eign = read_file(dir / "T_Eign.dat");
    return r;
}

// The case: masses W on every floor, deigen as given (none when empty).
void write_case(const fs::path& dir, int N, const std::vector<std::int32_t>& deigen, float factor, bool masses = true)
{
    std::ostringstream mass;
    mass << N << "\n";
    for (int s = 1; s <= N; ++s) mass << s + 1 << " " << W << " " << W << "\n";
    if (masses) write_file(dir / "mass.dat", mass.str());
    if (!deigen.empty()) write_control_data(dir / "deigen.dat", deigen, {1.0e-10f, factor});
    ASSERT_EQ(load_case(write_case_control(dir, {{"mass", "mass.dat"}, {"deigen", "deigen.dat"}})), 0);
}

struct VibrationEigen : StatTest {};

TEST_F(VibrationEigen, ShearBuildingMatchesTheClosedFormAndItsEffectiveMasses)
{
    struct Row { const char* what; int N, nmode, method; float factor; bool all_modes; };
    const Row rows[] = {
        {"block iteration", 8, 3, 0, 0.0f, false},
        {"Lanczos, every mode", 4, 4, 1, 1.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        reset_all();
        const fs::path dir = scratch();
        write_case(dir, row.N, {row.nmode, 300, row.method, 0, 0, 1}, row.factor);
        ShearBuilding b(row.N);
        const Outcome r = run(b, dir);
        ASSERT_EQ(r.result, statsolve::VEIGEN_OK) << r.log;
        EXPECT_EQ(r.finished, 1);
        const double m = W / 980.0;
        const Table t = table_of(r.t_eign, m);
        ASSERT_EQ(t.omega.size(), std::size_t(row.nmode)) << r.t_eign;
        ASSERT_EQ(t.effective_mass.size(), std::size_t(row.nmode));
        double sum = 0.0;
        for (int j = 1; j <= row.nmode; ++j) {
            const double omega = 2.0 * std::sqrt(k / m) * std::sin((2 * j - 1) * std::numbers::pi / (2 * (2 * row.N + 1)));
            EXPECT_NEAR(t.omega[std::size_t(j - 1)], omega, 2e-3) << j;
            sum += t.beta_x[std::size_t(j - 1)] * t.beta_x[std::size_t(j - 1)] * t.effective_mass[std::size_t(j - 1)];
        }
        if (row.all_modes) {
            EXPECT_NEAR(sum, row.N * m, 1e-3 * row.N * m);
        }
    }
}

TEST_F(VibrationEigen, ResultCodes)
{
    struct Row { const char* what; std::vector<std::int32_t> deigen; bool masses; std::int32_t code; };
    const Row rows[] = {
        {"no deigen", {}, true, statsolve::VEIGEN_DEIGEN},
        {"complex problem", {2, 300, 0, 0, 1, 1}, true, statsolve::VEIGEN_COMPLEX},
        {"no masses", {2, 300, 0, 0, 0, 1}, false, statsolve::VEIGEN_MASS},
        {"no modes", {0, 300, 0, 0, 0, 1}, true, statsolve::VEIGEN_NO_MODES},
        {"more vectors than masses", {3, 300, 0, 0, 0, 1}, true, statsolve::VEIGEN_SOLVER},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        reset_all();
        const fs::path dir = scratch();
        write_case(dir, 4, row.deigen, 0.0f, row.masses);
        ShearBuilding b(4);
        const Outcome r = run(b, dir);
        EXPECT_EQ(r.result, row.code);
        EXPECT_EQ(r.finished, 0);
        EXPECT_TRUE(r.t_eign.empty());
    }
}

}  // namespace
