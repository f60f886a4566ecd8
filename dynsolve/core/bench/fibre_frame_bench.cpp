// A generated 10-storey frame of fibre members (element type 11: columns
// and beams alike, two fibre sections of 4 x 4 steel fibres each) under a
// sine ground motion, stepped by Newmark's average acceleration with one
// tangent solution per step: the element work (state updates after each
// step, iteration matrices for the next) against the skyline work
// (assembly, factorisation, solution). The counters give both per step and
// their ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "dynsolve/core/bench/bench_case.h"
#include "structure/elements/chain_member.h"
#include "structure/members/elastic_beam.h"
#include "structure/iteration/element_loops.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/section_fibre.h"
#include "structure/model/model_records.h"
#include "structure/setup/element_setup.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"
#include "structure/skyline/skyline.h"

namespace {

using bench_case::now;

// 10 storeys of 350 cm on an n x n grid of 600 cm bays (n = 8: 2,250
// members, 4,860 unknowns); 1 t (980 kN) at every floor node.
struct FibreFrame {
    dyn::ParameterC P;
    dyn::ModelTypeTable types;
    Array1<dyn::NodeData> nodes;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::MemberMatrix> K, tangent;
    std::vector<double> axes, end_axes, node_axes;
    std::vector<int32_t> diag;
    dyn::ChainMemberTables chains;
    dyn::ControlRecord control;

    // One section of 4 x 4 fibres over b x h into the fibre table.
    void section(double b, double h)
    {
        auto& F = chains.sections.FIBRE_TABLE;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                F.resize(F.size() + dyn::FIBRE_RECORD_WORDS, 0.0);
                const int f = static_cast<int>(F.size() / dyn::FIBRE_RECORD_WORDS);
                Vec1<double> t(F);
                dyn::set_word_int(dyn::fibre_slot(t, f, 0), 1);
                dyn::fibre_slot(t, f, 1) = 2.05e4;        // E  [kN/cm²]
                dyn::fibre_slot(t, f, 2) = 2.05e2;        // E2
                dyn::fibre_slot(t, f, 4) = 23.5;          // fy
                dyn::fibre_slot(t, f, 11) = 7.9e3;        // G
                dyn::fibre_slot(t, f, 12) = b * h / 16;   // A
                dyn::fibre_slot(t, f, 15) = -h / 2 + (i + 0.5) * h / 4;
                dyn::fibre_slot(t, f, 16) = -b / 2 + (j + 0.5) * b / 4;
            }
    }

    explicit FibreFrame(int n)
    {
        const int storeys = 10, grid = n + 1;
        auto id = [&](int i, int j, int k) { return 1 + i + grid * (j + grid * k); };
        for (int k = 0; k <= storeys; ++k)
            for (int j = 0; j < grid; ++j)
                for (int i = 0; i < grid; ++i) {
                    dyn::NodeData nd;
                    nd.x = 600.0 * i; nd.y = 600.0 * j; nd.z = 350.0 * k;
                    for (int d = 1; d <= 6; ++d) nd.dof(d) = k == 0 ? -1 : 0;
                    nodes.vector().push_back(nd);
                }
        // Element 1: 40 x 40 cm columns; 2: 30 x 60 cm beams. The element
        // values are the sections' own (A, J, I), for the elastic segments.
        elements.assign(2);
        const double dims[2][2] = {{40.0, 40.0}, {30.0, 60.0}};
        for (int e = 1; e <= 2; ++e) {
            dyn::ElementData& d = elements(e);
            const double b = dims[e - 1][0], h = dims[e - 1][1];
            d.M_TYPE = 11;
            d.model_ordinal = e;
            d.E = 2.05e4; d.G = 7.9e3; d.A = b * h;
            d.RIX = b * h * (b * b + h * h) / 12;
            d.RIY = h * b * b * b / 12 * 15.0 / 16.0;   // Σ A z² of 4 x 4 fibres
            d.RIZ = b * h * h * h / 12 * 15.0 / 16.0;
            section(b, h);
        }
        int ordinal = 0;
        auto add = [&](int a, int b, int e) {
            dyn::MemberData m;
            m.node_i = a; m.node_j = b; m.nm_element = e; m.element_type = 11;
            m.n_model_type = ++ordinal;
            m.preset_word(1) = m.preset_word(2) = 1;
            members.vector().push_back(m);
        };
        for (int k = 1; k <= storeys; ++k)
            for (int j = 0; j < grid; ++j)
                for (int i = 0; i < grid; ++i) {
                    add(id(i, j, k - 1), id(i, j, k), 1);
                    if (i + 1 < grid) add(id(i, j, k), id(i + 1, j, k), 2);
                    if (j + 1 < grid) add(id(i, j, k), id(i, j + 1, k), 2);
                }
        P.node = static_cast<int32_t>(nodes.size());
        P.memb = static_cast<int32_t>(members.size());
        P.nelem = 2;
        types.segment_count(11) = 6;
        // Section tables: element ranges (both ends on the element's
        // section), per member two blocks of 16 state records, each with a
        // history record of its own.
        chains.sections.ranges[0] = {1, 16, 1, 16, 17, 16, 17, 16};
        chains.sections.work[0].assign(96 * static_cast<std::size_t>(P.memb), 0.0);
        chains.sections.FIBRE_STATE_TABLE.assign(32 * 14 * static_cast<std::size_t>(P.memb), 0.0);
        Vec1<double> st(chains.sections.FIBRE_STATE_TABLE);
        for (int m = 1; m <= P.memb; ++m) {
            Vec1<double> record(chains.sections.work[0].data() + 96 * static_cast<std::size_t>(m - 1), 96);
            for (int e = 1; e <= 2; ++e)
                dyn::set_word_pair(dyn::section_slot(record, e)(1), 32 * (m - 1) + 16 * (e - 1) + 1, 16);
        }
        for (int s = 1; s <= 32 * P.memb; ++s) dyn::set_word_int(dyn::state_word(st, s, 0), s);
        types.n_hysteresis_1 = 32 * P.memb;
        chains.allocate(types, P.memb);

        dyn::MEMBER_LENGTHS(members, nodes, P);
        axes.assign(9 * static_cast<std::size_t>(P.memb), 0.0);
        end_axes.assign(18 * static_cast<std::size_t>(P.memb), 0.0);
        node_axes.assign(9, 0.0);
        dyn::SET_MEMBER_AXES(axes, P, nodes, members);
        dyn::COMBINE_NODE_LOCAL_AXES(end_axes, axes, node_axes, P, members);
        dyn::NUMBER_NODE_UNKNOWNS(P, nodes, 0);
        diag.assign(static_cast<std::size_t>(P.n_unknown) + 2, 0);
        dyn::SET_MEMBER_CONSTRAINTS(P, members, nodes);
        dyn::SKYLINE_STATISTICS(diag, P, members);
        K.assign(static_cast<std::size_t>(P.memb));
        int status = 0;
        dyn::INIT_ELEMENTS(control, types, elements, members, P, K, status, &chains);
        dyn::INITIAL_STIFFNESS(P, K, end_axes, nodes, members);
        tangent = K;
        ok = status == 0;
    }
    bool ok = false;
};

void BM_FibreFrameSteps(benchmark::State& state)
{
    const int steps = static_cast<int>(state.range(0));
    double element_s = 0.0, skyline_s = 0.0;
    int64_t unknowns = 0, members = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FibreFrame f(8);
        if (!f.ok) {
            state.SkipWithError("set-up failed");
            return;
        }
        state.ResumeTiming();
        const int n = f.P.n_unknown;
        unknowns = n;
        members = f.P.memb;
        const double dt = 0.01, beta = 0.25, gamma = 0.5, mass = 1.0;   // 980 kN per node, each direction
        std::vector<double> u(n, 0.0), v(n, 0.0), a(n, 0.0), du(n, 0.0), rhs(n, 0.0);
        std::vector<double> sky, rpiv(n), work(n);
        std::vector<int32_t> first(n);
        std::vector<double> lumped(n, 0.0);
        for (int k = 1; k <= f.P.node; ++k)
            for (int d = 1; d <= 3; ++d)
                if (f.nodes(k).dof(d) > 0) lumped[f.nodes(k).dof(d) - 1] = mass;
        auto ground = [](double t) { return 300.0 * std::sin(2.0 * std::numbers::pi * 1.5 * t); };   // cm/s²
        const dyn::ControlRecord control;
        for (int s = 1; s <= steps; ++s) {
            const double t0 = now();
            sky.assign(static_cast<std::size_t>(f.P.n_skyline), 0.0);
            for (int m = 1; m <= f.P.memb; ++m)
                dyn::ASSEMBLE_SKYLINE(sky, f.members(m).end_unknown, f.diag, 1.0, f.tangent(m));
            for (int r = 1; r <= n; ++r)
                sky[static_cast<std::size_t>(f.diag[r] - 1)] += lumped[r - 1] / (beta * dt * dt);
            int ierr = 0;
            dyn::Decomp_sky(f.P.n_skyline, n, n, f.diag, Vec1<double>(sky), Vec1<double>(rpiv),
                            Vec1<int32_t>(first), Vec1<double>(work), ierr);
            const double dag = ground(s * dt) - ground((s - 1) * dt);
            for (int k = 1; k <= f.P.node; ++k) {
                const int q = f.nodes(k).dof(1);
                if (q > 0) rhs[q - 1] = -mass * dag;
            }
            for (int r = 0; r < n; ++r)
                rhs[r] += lumped[r] * (v[r] / (beta * dt) + a[r] / (2 * beta));
            dyn::solve_sky(f.P.n_skyline, n, n, f.diag, Vec1<const double>(sky), Vec1<const double>(rpiv),
                           Vec1<const int32_t>(first), Vec1<double>(work), Vec1<double>(rhs), Vec1<double>(du));
            for (int r = 0; r < n; ++r) {
                const double dv = gamma / (beta * dt) * du[r] - gamma / beta * v[r] + dt * (1 - gamma / (2 * beta)) * a[r];
                const double da = du[r] / (beta * dt * dt) - v[r] / (beta * dt) - a[r] / (2 * beta);
                u[r] += du[r];
                v[r] += dv;
                a[r] += da;
                rhs[r] = 0.0;
            }
            const double t1 = now();
            dyn::SpringFamilyStates no_springs;
            int status = 0;
            dyn::UPDATE_ELEMENT_STATES(control, 9, f.nodes, f.tangent, f.members, f.P.memb, f.types, f.elements, u, du,
                                       f.end_axes, no_springs, &f.chains, &status);
            dyn::ELEMENT_STIFFNESS_ALL(control, 9, f.nodes, f.P, f.tangent, f.members, f.P.memb, f.types, f.elements,
                                       u, f.end_axes, no_springs, &f.chains, &status);
            const double t2 = now();
            skyline_s += t1 - t0;
            element_s += t2 - t1;
            if (status != 0 || ierr != 0) {
                state.SkipWithError("step failed");
                return;
            }
        }
        benchmark::DoNotOptimize(u.data());
    }
    const double runs = static_cast<double>(state.iterations()) * steps;
    state.counters["unknowns"] = static_cast<double>(unknowns);
    state.counters["members"] = static_cast<double>(members);
    state.counters["element_ms_per_step"] = 1e3 * element_s / runs;
    state.counters["skyline_ms_per_step"] = 1e3 * skyline_s / runs;
    state.counters["element_to_skyline"] = element_s / skyline_s;
}
// 2,000 steps take far too long for a benchmark run on a shared machine;
// 20 steps give the same split per step (every step does the same work).
BENCHMARK(BM_FibreFrameSteps)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
