// Modesolve's block iteration on the parallel lamella dome that Modelwork's
// generator makes, against LAPACK on the dynamic solver's reading of the
// same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "structure/eigen/dense_path.h"
#include "structure/model/model_records.h"

#include "crossprogram/tests/modesolve_run.h"
#include "modelwork/generators/dome_generators.h"
#include "modelwork/generators/tests/generated_models.h"
#include "modelwork/generators/tests/lattice_checks.h"
#include "modelwork/store/model_case.h"
#include "modelwork/store/model_files.h"
#include "platform/testkit/testkit.h"

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
                       int* info);

namespace {

namespace fs = std::filesystem;


// The example's case folder with the dome's structure and mass files in
// place of the frame's, and its deigen asking for `nmode` modes by the
// block iteration within `iterations` passes at tolerance epsj.
fs::path dome_case(int ndiv, int nmode, int iterations, float epsj)
{
    const fs::path dir = testkit::scratch() / ("dome" + std::to_string(ndiv) + "_" + std::to_string(nmode) + "_" +
                                              std::to_string(iterations) + "_" + std::to_string(epsj));
    fs::create_directories(dir);
    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
    for (const auto& f : fs::directory_iterator(example))
        fs::copy_file(f.path(), dir / f.path().filename(), fs::copy_options::overwrite_existing);
    const std::string ctl = (dir / "frame3.ctl").string();
    mw::ModelCase c;
    EXPECT_TRUE(mw::load_model_case(ctl, c).ok());
    c.output_flags.fill(0);
    c.output_flag(1) = 1;
    c.output_flag(2) = 1;
    mw::ModelStore s = genfix::fresh_store();
    mw::DomeInput in;
    in.pattern = mw::DOME_PARALLEL_LAMELLA;
    in.ndiv = ndiv;
    in.H = 1500;
    in.D = 6000;
    in.w[0] = in.w[1] = in.w[2] = 10;
    EXPECT_TRUE(mw::generate_dome(s, in).ok);
    genfix::register_elements(s);
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    EXPECT_EQ(report.result, 0) << report.message;
    char deigen[200];
    std::snprintf(deigen, sizeof deigen, "         6         2\n%8d%8d       0       0       0       0\n%16.6E    0.000000E+00\n",
                  nmode, iterations, static_cast<double>(epsj));
    testkit::write_file(dir / "deigen.dat", deigen);
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 6, ctl.c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
    return dir;
}

// ω of the mode records of an omeg_d file, table after table.
std::vector<double> omegas_of(const fs::path& omeg)
{
    std::vector<double> out;
    for (const std::string& line : testkit::lines_of(testkit::read_file(omeg)))
        if (line.size() == 5 + 6 * 16) out.push_back(std::stod(line.substr(5, 16)));
    return out;
}

// The dome's lowest ω from the dynamic solver's own reading of the same
// files (its time-history set-up's matrices) by LAPACK dsygv: a second
// reader and a dense solution, beside Modesolve's reader and iteration.
// The set-up reads the case's omeg_d for its Rayleigh damping: `dir` holds
// a run's.
std::vector<double> dense_omegas(const fs::path& dir, int count)
{
    drv::reset_all();
    testkit::EnvGuard env({"TMP", "TEMP"});
    testkit::EnvGuard::set("TMP", dir.string());
    drv::Window w;
    w.setup(drv::CaseFolder{dir, dir / "frame3.ctl"}, 7);
    EXPECT_EQ(w.error, 0);
    const dyn::ParameterC& p = dyn::Parameter_C;

    const int n = p.n_unknown;
    const auto nn = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    std::vector<double> K(nn, 0.0), M(static_cast<std::size_t>(n), 0.0), Md(nn, 0.0), mu(static_cast<std::size_t>(n));
    dyn::ASSEMBLE_DENSE_STIFFNESS(Mat1<double>(K, n, n), n, dyn::Member_data, p.memb, dyn::Run.Member_tangent);
    dyn::ADD_NODE_MASS_VECTOR(2, M, dyn::Node_data, p.node, dyn::Run.NODE_MASS_COPY);
    for (int i = 0; i < n; ++i) Md[static_cast<std::size_t>(i) * n + i] = M[static_cast<std::size_t>(i)];
    // M φ = μ K φ, K definite and M singular on the rotations: the largest
    // μ = 1/ω² first.
    const int itype = 1, lwork = 64 * n;
    std::vector<double> work(static_cast<std::size_t>(lwork));
    int info = 0;
    dsygv_(&itype, "N", "U", &n, Md.data(), &n, K.data(), &n, mu.data(), work.data(), &lwork, &info);
    EXPECT_EQ(info, 0);
    std::vector<double> out;
    for (int i = n - 1; i >= 0 && static_cast<int>(out.size()) < count; --i)
        out.push_back(1.0 / std::sqrt(mu[static_cast<std::size_t>(i)]));
    w.call(99);
    drv::reset_all();
    return out;
}

// The advised iteration count of the log: "… deigen の反復回数を N 以上に…".
int advised_iterations(const std::string& log)
{
    const std::string head = "deigen の反復回数を";
    const std::size_t at = log.find(head);
    if (at == std::string::npos) return 0;
    return std::stoi(log.substr(at + head.size(), 8));
}

// A dome of 654 unknowns, six rings of equal members on a sphere: its
// frequencies come in groups of equal and close ones, and the block of
// twelve vectors for six modes takes each wanted change down slowly. The
// case's deigen (six modes, 50 passes, 1e-6) stops without convergence
// (998), and the log says which mode lags, how many passes the rate of
// the last ones would take, and what else to change; at that count, and
// with a larger block (ten modes asked: eighteen vectors), the same
// iteration converges, to the dense frequencies.
TEST(ModesolveDome, TheLogNamesTheSettingAtWhichTheDomeConverges)
{
    const int ndiv = 12;
    const fs::path failed = dome_case(ndiv, 6, 50, 1e-6f);
    EXPECT_EQ(crossfix::run_modesolve(failed), 1);
    const std::string log = testkit::read_file(failed / "EOUTPUT");
    EXPECT_NE(log.find(" ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED"), std::string::npos);
    EXPECT_NE(log.find(" 固有値の変化が最も大きいモード："), std::string::npos);
    EXPECT_NE(log.find("Dynsolve のランチョス法（deigen の解法 1）"), std::string::npos);
    const int advised = advised_iterations(log);
    ASSERT_GT(advised, 50);
    EXPECT_LT(advised, 1000);

    // tol: of ω relative; a relative change of λ below 1e-6 in a pass
    // leaves ω within some 1e-5 while the iteration converges slowly.
    struct Setting { const char* what; int nmode, iterations; float epsj; double tol; };
    const Setting settings[] = {
        {"the advised passes", 6, advised, 1e-6f, 1e-5},
        {"many passes and a tight tolerance", 6, 2000, 1e-12f, 1e-8},
        {"a larger block", 10, 200, 1e-6f, 1e-5},
    };
    for (const Setting& st : settings) {
        SCOPED_TRACE(st.what);
        const fs::path dir = dome_case(ndiv, st.nmode, st.iterations, st.epsj);
        ASSERT_EQ(crossfix::run_modesolve(dir), 0) << testkit::read_file(dir / "EOUTPUT").size();
        // The time-history set-up forms the case's Rayleigh damping from
        // the frequencies of omeg_d: the reference reads a converged run's.
        static const std::vector<double> ref = dense_omegas(dir, 10);
        ASSERT_EQ(ref.size(), 10u);
        const std::vector<double> w = omegas_of(dir / "omeg_d.out");
        ASSERT_EQ(w.size(), static_cast<std::size_t>(2 * st.nmode));   // both mass passes
        for (std::size_t k = 0; k < w.size(); ++k) {
            const double r = ref[k % static_cast<std::size_t>(st.nmode)];
            // omeg_d gives ω to six decimals.
            EXPECT_NEAR(w[k], r, std::max(st.tol * r, 5e-7)) << "mode " << k % static_cast<std::size_t>(st.nmode) + 1;
        }
    }
}

}  // namespace
