/*
 * Builds small space frames and computes reference answers for the solver tests. A model is filled
 * with nodes, elements and members and then run once through the con:: preparation routines, which
 * leave unknown numbers, skyline addresses and member stiffness matrices in it. The other helpers
 * read that prepared model: they copy it for time stepping, or assemble its stiffness and mass in
 * skyline, diagonal or dense form. The dense forms feed LAPACK's generalized eigenvalue routines,
 * whose results can be set against those of the block iteration run on the skyline form.
 */
#include "test_support.h"

#include <algorithm>

#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/common/structure.h"
#include "consolesolvers/modesolve/block_iteration.h"
#include "consolesolvers/modesolve/eigen_assembly.h"
#include "platform/recio/recio.h"

extern "C" {
void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
            const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
            int* info);
void dsygvx_(const int* itype, const char* jobz, const char* range, const char* uplo, const int* n,
             double* a, const int* lda, double* b, const int* ldb, const double* vl,
             const double* vu, const int* il, const int* iu, const double* abstol, int* m,
             double* w, double* z, const int* ldz, double* work, const int* lwork, int* iwork,
             int* ifail, int* info);
}

namespace contest {

// Callers set the counts, nodes, elements and members first; everything derived from them is made
// here. The order matters, because each step reads what earlier ones stored: end axes need the
// node axes, and the sizes of D and the skyline need the numbered unknowns.
void finish(Model& m)
{
    auto& p = m.parameter;
    std::vector<double> axes;
    con::MEMBER_LENGTHS_CON(m.members, m.nodes, p);
    con::MEMBER_AXES_CON(axes, p, m.nodes, m.members);
    con::NODE_LOCAL_AXES_CON(m.local_systems, p, m.nodes);
    for (int k = 1; k <= p.n_member; ++k) {
        // Each member end takes the axes number of its node before the end axes are combined; 0
        // stands for a node without axes of its own.
        m.members(k).local_coord_i = m.nodes(m.members(k).node_i).local_coord;
        m.members(k).local_coord_j = m.nodes(m.members(k).node_j).local_coord;
    }
    con::COMBINE_END_AXES_CON(m.end_axes, axes, m.local_systems, p, m.members);
    con::NUMBER_UNKNOWNS_CON(p, m.nodes);
    con::MEMBER_UNKNOWN_TABLE_CON(p, m.members, m.nodes);
    // D is sized only now that n_unknown is known. Entry 0 stays in front of the first column, so
    // a column's height can be read as D[j] - D[j - 1] even for j = 1.
    m.D.assign(static_cast<std::size_t>(p.n_unknown) + 2, 0);
    con::SKYLINE_HEIGHTS_CON(m.D, p, m.members);
    m.stiffness.assign(static_cast<std::size_t>(p.n_member) * 144, 0.0);
    con::MEMBER_STIFFNESS_MATRICES_CON(m.elements, m.members, p, m.stiffness);
    con::MEMBER_MATRICES_TO_GLOBAL_CON(p, m.stiffness, m.end_axes);
}

// Nodes are numbered along x, then y, then upwards, from 1. With one bay each way and two storeys
// there are 2 * 2 * 3 = 12 nodes and 4 * 2 + 2 * (2 + 2) = 16 members.
Model frame(int bays_x, int bays_y, int storeys, double floor_mass, bool fix_rotations, int local_systems)
{
    Model m;
    const int nx = bays_x + 1, ny = bays_y + 1, nz = storeys + 1;
    auto id = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
    auto& p = m.parameter;
    p.n_point = nx * ny * nz;
    p.n_element = 2;
    p.n_member = nx * ny * storeys + storeys * (bays_x * ny + bays_y * nx);
    m.nodes.assign(static_cast<std::size_t>(p.n_point));
    m.elements.assign(2);
    m.members.assign(static_cast<std::size_t>(p.n_member));
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                con::NodeData& nd = m.nodes(id(i, j, k));
                nd.x = 600.0 * i + 37.0 * j;   // a slight skew keeps the frequencies apart
                nd.y = 500.0 * j;
                nd.z = 350.0 * k;
                // A dof of -1 is restrained and 0 is left to be numbered, so the ground nodes are
                // fully fixed. Nodes above get two masses, one for each pass, and only the first
                // varies with i.
                if (k == 0) nd.dof = {-1, -1, -1, -1, -1, -1};
                else nd.node_mass = {floor_mass * (1.0 + 0.1 * i), floor_mass * 1.2};
                if (k > 0 && fix_rotations) nd.dof = {0, 0, 0, -1, -1, -1};
            }
    con::ElementData column;
    column.M_TYPE = 1;
    column.E = 20500.0; column.G = 7900.0; column.A = 150.0;
    column.RIX = 40000.0; column.RIY = 30000.0; column.RIZ = 24000.0;
    column.ASY = 60.0; column.ASZ = 50.0;
    column.AM1 = 150.0 * 7.85e-3 / 100.0 / 980.0 * 10.0;
    column.AM2 = column.AM1;
    // The beam keeps the column's E, G, AM1 and AM2; only the section values set below differ.
    con::ElementData beam = column;
    beam.A = 90.0; beam.RIX = 3000.0; beam.RIY = 40000.0; beam.RIZ = 3000.0;
    beam.ASY = 30.0; beam.ASZ = 40.0;
    m.elements(1) = column;
    m.elements(2) = beam;
    int member = 0;
    auto add = [&](int a, int b, int el) {
        con::MemberData& mb = m.members(++member);
        mb.node_i = a;
        mb.node_j = b;
        mb.element = el;
        mb.M_TYPE = 1;
    };
    // Within a storey the columns come first, then the beams along x, then those along y. Tests
    // count on this order, for example on members 1 and 2 being columns.
    for (int k = 1; k < nz; ++k) {
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) add(id(i, j, k - 1), id(i, j, k), 1);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < bays_x; ++i) add(id(i, j, k), id(i + 1, j, k), 2);
        for (int j = 0; j < bays_y; ++j)
            for (int i = 0; i < nx; ++i) add(id(i, j, k), id(i, j + 1, k), 2);
    }
    p.n_local_coord = local_systems;
    for (int k = 1; k <= local_systems; ++k) {
        // Every second node from the first floor up: with 2 * 2 nodes per level, k = 1, 2, 3 gives
        // nodes 5, 7 and 9. The last of them must not pass n_point, and the angles must be set
        // before finish turns them into axes.
        con::NodeData& nd = m.nodes(nx * ny + 2 * k - 1);   // free nodes of the floors
        nd.local_coord = k;
        nd.local_angles = {17.0 * k, -23.0 + 5.0 * k, 41.0 - 3.0 * k};
    }
    finish(m);
    return m;
}

// Takes a finished model and copies its tables, so stepping the result leaves the model as it was.
// Both masses of a node lie side by side in node_mass_seg, node 2's at indices 2 and 3. Member
// masses and load patterns start at zero for the caller to fill.
con::DynamicModel dynamic_model(const Model& m)
{
    const auto& p = m.parameter;
    con::DynamicModel d;
    d.nodes = m.nodes;
    d.elements = m.elements;
    d.members = m.members;
    d.end_axes = m.end_axes;
    d.local_systems = m.local_systems;
    d.stiffness = m.stiffness;
    d.member_mass.assign(144 * static_cast<std::size_t>(p.n_member), 0.0);
    d.D = m.D;
    d.order = m.order;
    for (int node = 1; node <= p.n_point; ++node)
        for (double mass : m.nodes(node).node_mass) d.node_mass_seg.push_back(mass);
    d.load_pattern.assign(3 * static_cast<std::size_t>(p.n_unknown), 0.0);
    return d;
}

std::vector<double> skyline_stiffness(const Model& m)
{
    std::vector<double> s(static_cast<std::size_t>(m.parameter.n_skyline), 0.0);
    con::ASSEMBLE_MEMBER_STIFFNESS_CON(s, m.members, m.parameter.n_member, m.stiffness, m.layout());
    return s;
}

// D[j] is the 1-based place of column j's diagonal in s, with the terms above it stored just
// before. For D = {0, 1, 3}, column 2 has height 2: s[1] is term (1, 2) and s[2] is term (2, 2).
// Terms outside the skyline stay zero, and each stored one is written to both triangles.
std::vector<double> dense_from_skyline(const std::vector<double>& s, const std::vector<int32_t>& D, int n)
{
    std::vector<double> A(static_cast<std::size_t>(n) * n, 0.0);
    for (int j = 1; j <= n; ++j) {
        const int h = D[j] - D[j - 1];
        for (int i = j - h + 1; i <= j; ++i) {
            const double v = s[static_cast<std::size_t>(D[j] - (j - i) - 1)];
            A[static_cast<std::size_t>(j - 1) * n + (i - 1)] = v;
            A[static_cast<std::size_t>(i - 1) * n + (j - 1)] = v;
        }
    }
    return A;
}

// The flag decides the storage as well as the content: zero gives one diagonal value per unknown,
// anything else a full skyline with the member masses added to the node masses. Later calls that
// take this vector need the same flag.
std::vector<double> mass_store(const Model& m, int pass, int load_memb_mass)
{
    const auto& p = m.parameter;
    std::vector<double> node_masses(2 * static_cast<std::size_t>(p.n_point));
    Mat1<double> nm(node_masses, 2, static_cast<std::size_t>(p.n_point));
    con::COPY_NODE_MASSES_CON(m.nodes, p.n_point, nm);
    std::vector<double> M(static_cast<std::size_t>(load_memb_mass ? p.n_skyline : p.n_unknown), 0.0);
    con::ADD_NODE_MASS_CON(pass, M, m.nodes, p.n_point, nm, m.layout(), load_memb_mass);
    if (load_memb_mass) {
        std::vector<double> member_mass(static_cast<std::size_t>(p.n_member) * 144);
        con::MEMBER_MASS_CON(pass, m.elements, m.members, p, member_mass, load_memb_mass);
        con::MEMBER_MASS_MATRICES_CON(pass, m.elements, m.members, p.n_member, member_mass, m.end_axes, load_memb_mass);
        con::ASSEMBLE_MEMBER_MASS_SKYLINE_CON(pass, M, m.members, p.n_member, member_mass, m.layout(), m.elements);
    }
    return M;
}

// Adds up the node masses directly from the node table, on the three translations only. Restrained
// directions have no positive unknown number and are skipped; pass is 1 or 2.
std::vector<double> diagonal_mass(const Model& m, int pass)
{
    std::vector<double> M(static_cast<std::size_t>(m.parameter.n_unknown), 0.0);
    for (int i = 1; i <= m.parameter.n_point; ++i)
        for (int d = 0; d < 3; ++d) {
            const int u = m.nodes(i).dof[d];
            if (u > 0) M[static_cast<std::size_t>(u - 1)] += m.nodes(i).node_mass[static_cast<std::size_t>(pass - 1)];
        }
    return M;
}

// Solves A z = lambda B z for all eigenvalues, in ascending order. LAPACK overwrites both
// matrices, hence the copies by value, and leaves the eigenvectors in A. B must be positive
// definite: an unknown without mass in a diagonal B makes the result false, and w and Z are then
// not to be used.
bool lapack_dsygv(int n, std::vector<double> A, std::vector<double> B, std::vector<double>& w,
                  std::vector<double>& Z)
{
    const int itype = 1;
    int info = 0, lwork = -1;
    double query = 0.0;
    w.assign(static_cast<std::size_t>(n), 0.0);
    // With lwork = -1 LAPACK only reports the best workspace size, in query, and leaves the
    // matrices alone for the real call.
    dsygv_(&itype, "V", "U", &n, A.data(), &n, B.data(), &n, w.data(), &query, &lwork, &info);
    lwork = static_cast<int>(query);
    std::vector<double> work(static_cast<std::size_t>(lwork));
    dsygv_(&itype, "V", "U", &n, A.data(), &n, B.data(), &n, w.data(), work.data(), &lwork, &info);
    Z = std::move(A);
    return info == 0;
}

// Finds only eigenvalues il to iu, counted from 1 with both ends included, so 1 to 3 gives Z three
// columns. Range "I" makes vl and vu unused.
bool lapack_dsygvx(int n, std::vector<double> A, std::vector<double> B, int il, int iu,
                   std::vector<double>& w, std::vector<double>& Z)
{
    const int itype = 1;
    int info = 0, lwork = -1, found = 0;
    const double vl = 0.0, vu = 0.0, abstol = 0.0;
    double query = 0.0;
    w.assign(static_cast<std::size_t>(n), 0.0);
    Z.assign(static_cast<std::size_t>(n) * (iu - il + 1), 0.0);
    std::vector<int> iwork(static_cast<std::size_t>(5 * n)), ifail(static_cast<std::size_t>(n));
    dsygvx_(&itype, "V", "I", "U", &n, A.data(), &n, B.data(), &n, &vl, &vu, &il, &iu, &abstol, &found,
            w.data(), Z.data(), &n, &query, &lwork, iwork.data(), ifail.data(), &info);
    lwork = static_cast<int>(query);
    std::vector<double> work(static_cast<std::size_t>(lwork));
    dsygvx_(&itype, "V", "I", "U", &n, A.data(), &n, B.data(), &n, &vl, &vu, &il, &iu, &abstol, &found,
            w.data(), Z.data(), &n, work.data(), &lwork, iwork.data(), ifail.data(), &info);
    // LAPACK needs w at full length n even for a few roots; only the first found entries hold
    // eigenvalues.
    w.resize(static_cast<std::size_t>(found));
    return info == 0;
}

std::vector<double> dense_mass(const Model& m, const std::vector<double>& M, int load_memb_mass)
{
    const int n = m.parameter.n_unknown;
    if (load_memb_mass) return dense_from_skyline(M, m.D, n);
    std::vector<double> B(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) B[static_cast<std::size_t>(i) * n + i] = M[static_cast<std::size_t>(i)];
    return B;
}

// M and load_memb_mass must match, as its length is passed on as the size of the mass storage.
BlockResult block_iteration(const Model& m, const std::vector<double>& M, int nroot, int load_memb_mass,
                            double epsj, int limit)
{
    const int n = m.parameter.n_unknown;
    // The block carries more vectors than the roots asked for: nroot = 4 gives nc = 8, nroot = 10
    // gives 18. AR and BR hold one triangle of an nc by nc matrix, 36 terms for nc = 8.
    const int nc = std::min(2 * nroot, nroot + 8), nnc = nc * (nc + 1) / 2;
    std::vector<double> K = skyline_stiffness(m);
    BlockResult r;
    r.lambda.assign(nc, 0.0);
    r.modes.assign(static_cast<std::size_t>(n) * nc, 0.0);
    std::vector<double> t(n), rr(n), AR(nnc), BR(nnc), Q(nc * nc), Dv(nc), rho(nc), rw(nc), inv(n), work(n), b(n);
    std::vector<double> X(static_cast<std::size_t>(n) * nc);
    std::vector<int32_t> mtop(n);
    int unit = 0;
    con::BLOCK_ITERATION_CON(K, M, m.layout(), r.lambda, Mat1<double>(r.modes, n, nc), t, rr, AR, BR,
                             Mat1<double>(Q, nc, nc), Dv, rho, rw, n, m.parameter.n_skyline,
                             static_cast<int>(M.size()), nroot, epsj, nc, nnc, limit, 1, r.status,
                             load_memb_mass, unit, inv, mtop, work, b, Mat1<double>(X, n, nc));
    recio::close(unit, recio::Dispose::Delete);
    r.error_norms.assign(Dv.begin(), Dv.begin() + nroot);
    return r;
}

// Forms x' B y with a full dense B of order n, such as dense_mass returns; modes normalized to the
// mass give 1 with themselves and 0 with each other.
double m_inner(const std::vector<double>& B, int n, const double* x, const double* y)
{
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) s += x[i] * B[static_cast<std::size_t>(j) * n + i] * y[j];
    return s;
}

}  // namespace contest
