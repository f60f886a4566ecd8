// Modesolve's natural modes of the example frame made into the modal
// reduced-order model by Modelwork's active-control design: the design-data
// file's state-equation terms are -ω² and -2hω of the frequency table, and
// its sensor values are the mode shapes of mode_d normalised here with the
// weights of the mass file (Σ m φ² = 1 over the nodes), times the mass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "crossprogram/tests/example_modes.h"
#include "modelwork/control/control_design.h"
#include "modelwork/store/model_load.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::vector<double> numbers_of(const std::string& line)
{
    std::vector<double> v;
    std::string cur;
    for (char ch : line + ",") {
        if (ch == ',') {
            if (cur.find_first_not_of(' ') != std::string::npos) v.push_back(std::stod(cur));
            cur.clear();
        } else {
            cur += ch;
        }
    }
    return v;
}

TEST(ModesolveReducedOrder, TheExampleFramesModesMakeTheModel)
{
    int solved = -1;
    const fs::path dir = xmodes::frame3_with_modes(solved);
    const std::string ctl = (dir / "frame3.ctl").string();
    ASSERT_EQ(solved, 0) << read_file(dir / "EOUTPUT");

    mw::ModelCase c;
    ASSERT_TRUE(mw::load_model_case(ctl, c).ok());
    c.name(mw::KIND_A_RDIM) = "RdimMd.act";
    mw::ModelStore s;
    mw::LoadReport report;
    mw::load_case_model(c, s, report);
    ASSERT_GT(s.counts.n_node, 0);

    // The reference weights (second stage) by node, from the mass file.
    std::map<int, double> mass;
    const std::vector<std::string> mass_lines = lines_of(read_file(dir / "mass.dat"));
    for (std::size_t i = 1; i < mass_lines.size(); ++i) {
        std::istringstream in(mass_lines[i]);
        int node = 0;
        double w1 = 0, w2 = 0;
        if (in >> node >> w1 >> w2) mass[node] = w2 / 980.0;
    }
    ASSERT_GE(mass.size(), 2u);
    const int p1 = mass.begin()->first, p2 = mass.rbegin()->first;

    // Sensors at two massive nodes (x displacement, y velocity); member 1
    // an AMD along its own axis.
    s.node_array[std::size_t(p1 - 1)].sensor[0] = 1;
    s.node_array[std::size_t(p2 - 1)].sensor[1] = 2;
    mw::MemberRecord& m = s.member_array[0];
    m.element = 0;
    m.group = 99;
    m.stress_output = 1;
    m.word7 = 1;
    mw::ControlPoints points;
    int status = -1;
    mw::BUILD_CONTROLLER_LISTS(s, points, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(points.sensors.size(), 2u);
    ASSERT_EQ(points.controllers.size(), 1u);

    mw::ReducedOrderRequest r;
    r.code = 11;
    r.c = 2;
    r.s = 2;
    r.m = 1;
    r.q = r.n = r.fifth = 4;
    r.name = "frame3";
    r.modes = {1, 2};
    // The dialog opens the log as it checks the eigen files.
    int result = -1, in_file = 0, nodes = 0;
    mw::CHECK_EIGEN_FILE(c, 43, result, in_file, nodes);
    ASSERT_EQ(result, 0);
    std::string why;
    mw::WRITE_REDUCED_ORDER_MODEL(c, s, r, points, result, why);
    ASSERT_EQ(result, mw::ROM_WRITTEN) << why;
    const std::vector<std::string> file = lines_of(read_file(dir / "RdimMd.act"));

    // ω and h of modes 1 and 2 from the last table of omeg_d.
    const std::vector<std::string> omeg = lines_of(read_file(dir / "omeg_d.out"));
    std::size_t last = 0;
    for (std::size_t i = 0; i + 1 < omeg.size(); ++i)
        if (omeg[i].size() >= 12 && omeg[i].find('.') == std::string::npos && omeg[i].find_first_not_of(" 0123456789") == std::string::npos)
            last = i;
    double omega[2] = {}, h[2] = {};
    for (int k = 0; k < 2; ++k) {
        std::istringstream in(omeg[last + 2 + std::size_t(k)]);
        int mode = 0;
        double T = 0;
        in >> mode >> omega[k] >> T >> h[k];
        ASSERT_EQ(mode, k + 1);
    }
    // Blocks 6 and 7 start at records 13 and 16 with c = 2 and q = n = 4.
    ASSERT_EQ(file[13], "d1:Kc(cxc),    2");
    for (int k = 0; k < 2; ++k) {
        const std::vector<double> kc = numbers_of(file[14 + std::size_t(k)]);
        const std::vector<double> cc = numbers_of(file[17 + std::size_t(k)]);
        EXPECT_NEAR(kc[std::size_t(k)], -omega[k] * omega[k], 1e-5 * omega[k] * omega[k] + 1e-6);
        EXPECT_NEAR(cc[std::size_t(k)], -2 * h[k] * omega[k], 2e-6 + 1e-6 * omega[k]);
        EXPECT_EQ(kc[std::size_t(1 - k)], 0.0);
    }

    // The shapes of modes 1 and 2 from mode_d, normalised here.
    const std::vector<std::string> mode_lines = lines_of(read_file(dir / "mode_d.out"));
    std::vector<std::map<int, std::array<double, 3>>> shapes;
    for (const std::string& l : mode_lines) {
        if (l.find("MODE") != std::string::npos) {
            shapes.emplace_back();
            continue;
        }
        int node = 0;
        std::array<double, 3> u{};
        if (!shapes.empty() && std::sscanf(l.c_str(), "%5d%10lf%10lf%10lf", &node, &u[0], &u[1], &u[2]) == 4)
            shapes.back()[node] = u;
    }
    ASSERT_GE(shapes.size(), 2u);
    ASSERT_EQ(file[19], "a:Phi_s(cxs),   2   2");
    for (int k = 0; k < 2; ++k) {
        double S = 0;
        for (const auto& [node, u] : shapes[std::size_t(k)])
            if (mass.count(node)) S += mass[node] * (u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        ASSERT_GT(S, 0);
        const std::vector<double> row = numbers_of(file[20 + std::size_t(k)]);
        const double want1 = shapes[std::size_t(k)][p1][0] / std::sqrt(S) * mass[p1];
        const double want2 = shapes[std::size_t(k)][p2][1] / std::sqrt(S) * mass[p2];
        EXPECT_NEAR(row[0], want1, 1e-5 * std::abs(want1) + 1e-7);
        EXPECT_NEAR(row[1], want2, 1e-5 * std::abs(want2) + 1e-7);
    }

    // The log: λ = ω² of each adopted mode, and each normalised mode a line
    // a node (its number, X, Y, Z and mass, 4F12.5) that matches mode_d
    // scaled here, the masses the mass file's weights, Σ m φ² = 1.
    const std::vector<std::string> log = lines_of(read_file(dir / "ACTOUTPUT"));
    for (int k = 0; k < 2; ++k) {
        const std::string mode_line = "モード番号：" + recio::format("(I4)", k + 1) + "  減衰定数：";
        std::size_t at = 0;
        while (at < log.size() && log[at].rfind(mode_line, 0) != 0) ++at;
        ASSERT_LT(at + 1, log.size()) << k;
        EXPECT_NEAR(std::stod(log[at].substr(mode_line.size())), h[k], 5e-5);
        const std::string lambda = "λ：";
        ASSERT_EQ(log[at + 1].rfind(lambda, 0), 0u);
        EXPECT_NEAR(std::stod(log[at + 1].substr(lambda.size(), 12)), omega[k] * omega[k],
                    5e-5 + 1e-6 * omega[k] * omega[k]);

        const std::string heading = "振動モードの正規化" + recio::format("(I4)", k + 1);
        at = 0;
        while (at < log.size() && log[at] != heading) ++at;
        ASSERT_LT(at, log.size()) << heading;
        double S = 0, sum = 0;
        for (const auto& [node, u] : shapes[std::size_t(k)])
            if (mass.count(node)) S += mass[node] * (u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        for (int n = 1; n <= nodes; ++n) {
            ASSERT_LT(at + std::size_t(n), log.size());
            int node = 0;
            double x = 0, y = 0, z = 0, w = 0;
            ASSERT_EQ(std::sscanf(log[at + std::size_t(n)].c_str(), "%4d%12lf%12lf%12lf%12lf", &node, &x, &y, &z, &w), 5);
            ASSERT_EQ(node, n);
            EXPECT_NEAR(w, mass.count(n) ? mass[n] : 0.0, 6e-6) << n;
            const std::array<double, 3> u = shapes[std::size_t(k)][n];
            EXPECT_NEAR(x, u[0] / std::sqrt(S), 6e-6) << n;
            EXPECT_NEAR(y, u[1] / std::sqrt(S), 6e-6) << n;
            EXPECT_NEAR(z, u[2] / std::sqrt(S), 6e-6) << n;
            sum += w * (x * x + y * y + z * z);
        }
        EXPECT_NEAR(sum, 1.0, 1e-3) << k;
    }
    recio::try_close(mw::ACTIVE_LOG_UNIT);
}

}  // namespace
