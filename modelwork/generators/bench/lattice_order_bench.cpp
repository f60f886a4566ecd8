// The order of the unknowns on the lattice shells the model builder's
// generators make, numbered as the generators number them (ring by ring,
// row by row), at about 20,000 and 40,000 unknowns: the parallel lamella
// dome, the lamella dome, the single-layer barrel vault and the hyperbolic
// paraboloid shell, every member a rigid steel tube, every node six
// unknowns unless the generator restrains them. Each row gives the profile
// as numbered, in reverse Cuthill-McKee's and Sloan's order and in the
// order the solvers take, the factorisation and solution in each, and the
// peer at its best on the same matrix in the same run (CHOLMOD on the
// members' and the nonzero pattern, AMD and METIS;
// numeric/bench/profile_bench.h says what each counter is). One core:
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 OMP_THREAD_LIMIT=1 build/bench/modelwork_lattice_order_bench
//     --benchmark_filter='-Team'
// The rows ...Team set two threads against one on the 40k shells, the
// kernel's and the peer's (pbench::measure_team), on two cores:
//   OPENBLAS_NUM_THREADS=2 OMP_NUM_THREADS=2 OMP_THREAD_LIMIT=2 taskset -c 12,13
//     build/bench/modelwork_lattice_order_bench --benchmark_filter=Team
// (the row ...TeamBusy with a busy loop on one of the two cores).
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "modelwork/generators/dome_generators.h"
#include "modelwork/generators/roof_generators.h"
#include "modelwork/store/model_store.h"
#include "numeric/bench/profile_bench.h"

namespace {

// The generator's model as nodes, restraints and members.
pbench::Structure structure_of(const char* name, const std::function<mw::GeneratorResult(mw::ModelStore&)>& make)
{
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    if (!make(s).ok) throw std::runtime_error(std::string("the generator refused ") + name);
    pbench::Structure out;
    out.name = name;
    for (int k = 1; k <= s.counts.n_node; ++k) {
        const mw::NodeRecord& n = s.node(k);
        out.xyz.push_back({n.x, n.y, n.z});
        std::array<bool, 6> f{};
        for (int d = 0; d < 6; ++d) f[static_cast<std::size_t>(d)] = n.fixity[d] != 0;
        out.fixed.push_back(f);
    }
    for (int m = 1; m <= s.counts.n_member; ++m)
        out.members.push_back({s.member(m).i_node - 1, s.member(m).j_node - 1});
    return out;
}

mw::DomeInput dome(int pattern, int ndiv, int n)
{
    mw::DomeInput in;
    in.pattern = pattern;
    in.ndiv = ndiv;
    in.n = n;
    in.H = 1500;
    in.D = 6000;
    return in;
}

void parallel_lamella(benchmark::State& state, int ndiv)
{
    pbench::measure(state, structure_of("parallel lamella dome", [&](mw::ModelStore& s) {
                        return mw::generate_dome(s, dome(mw::DOME_PARALLEL_LAMELLA, ndiv, 0));
                    }));
}

void lamella(benchmark::State& state, int ndiv, int n)
{
    pbench::measure(state, structure_of("lamella dome", [&](mw::ModelStore& s) {
                        return mw::generate_dome(s, dome(mw::DOME_LAMELLA, ndiv, n));
                    }));
}

void vault(benchmark::State& state, int nx, int ny)
{
    pbench::measure(state, structure_of("barrel vault", [&](mw::ModelStore& s) {
                        mw::VaultInput in;
                        in.nx = nx;
                        in.ny = ny;
                        in.H = 800;
                        in.Lx = 3000;
                        in.Ly = 4000;
                        return mw::generate_single_vault(s, in, 0);
                    }));
}

// The hyperbolic shell: the sides' height S above the centre's C.
void hyperbolic_paraboloid(benchmark::State& state, int nx, int ny)
{
    pbench::measure(state, structure_of("hyperbolic paraboloid", [&](mw::ModelStore& s) {
                        return mw::generate_paraboloid(s, {0, nx, ny, 300, 900, 4000, 4000});
                    }));
}

// The 40k shells on two threads against one (pbench::measure_team).
void BM_ParallelLamellaDome94Team(benchmark::State& state)
{
    pbench::measure_team(state, structure_of("parallel lamella dome", [&](mw::ModelStore& s) {
                             return mw::generate_dome(s, dome(mw::DOME_PARALLEL_LAMELLA, 94, 0));
                         }), "BM_ParallelLamellaDome94Team");
}
void BM_LamellaDome84x168Team(benchmark::State& state)
{
    pbench::measure_team(state, structure_of("lamella dome", [&](mw::ModelStore& s) {
                             return mw::generate_dome(s, dome(mw::DOME_LAMELLA, 84, 168));
                         }), "BM_LamellaDome84x168Team");
}
// The same with a busy loop on one of the two cores (pbench::measure_team's
// busy rows).
void BM_LamellaDome84x168TeamBusy(benchmark::State& state)
{
    pbench::measure_team(state, structure_of("lamella dome", [&](mw::ModelStore& s) {
                             return mw::generate_dome(s, dome(mw::DOME_LAMELLA, 84, 168));
                         }), "BM_LamellaDome84x168TeamBusy", 5, true);
}
void BM_BarrelVault84x78Team(benchmark::State& state)
{
    pbench::measure_team(state, structure_of("barrel vault", [&](mw::ModelStore& s) {
                             mw::VaultInput in;
                             in.nx = 84;
                             in.ny = 78;
                             in.H = 800;
                             in.Lx = 3000;
                             in.Ly = 4000;
                             return mw::generate_single_vault(s, in, 0);
                         }), "BM_BarrelVault84x78Team");
}
void BM_HyperbolicParaboloid80x80Team(benchmark::State& state)
{
    pbench::measure_team(state, structure_of("hyperbolic paraboloid", [&](mw::ModelStore& s) {
                             return mw::generate_paraboloid(s, {0, 80, 80, 300, 900, 4000, 4000});
                         }), "BM_HyperbolicParaboloid80x80Team");
}

void BM_ParallelLamellaDome66(benchmark::State& s) { parallel_lamella(s, 66); }
void BM_ParallelLamellaDome94(benchmark::State& s) { parallel_lamella(s, 94); }
void BM_LamellaDome60x120(benchmark::State& s) { lamella(s, 60, 120); }
void BM_LamellaDome84x168(benchmark::State& s) { lamella(s, 84, 168); }
void BM_BarrelVault60x54(benchmark::State& s) { vault(s, 60, 54); }
void BM_BarrelVault84x78(benchmark::State& s) { vault(s, 84, 78); }
void BM_HyperbolicParaboloid56x56(benchmark::State& s) { hyperbolic_paraboloid(s, 56, 56); }
void BM_HyperbolicParaboloid80x80(benchmark::State& s) { hyperbolic_paraboloid(s, 80, 80); }

#define ROW(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
ROW(BM_ParallelLamellaDome66);
ROW(BM_ParallelLamellaDome94);
ROW(BM_LamellaDome60x120);
ROW(BM_LamellaDome84x168);
ROW(BM_BarrelVault60x54);
ROW(BM_BarrelVault84x78);
ROW(BM_HyperbolicParaboloid56x56);
ROW(BM_HyperbolicParaboloid80x80);
ROW(BM_ParallelLamellaDome94Team);
ROW(BM_LamellaDome84x168Team);
ROW(BM_BarrelVault84x78Team);
ROW(BM_HyperbolicParaboloid80x80Team);
ROW(BM_LamellaDome84x168TeamBusy);
#undef ROW

}  // namespace

BENCHMARK_MAIN();
