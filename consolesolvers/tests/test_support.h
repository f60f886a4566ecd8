// Model builders and dense references for the console solver tests and the
// benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "consolesolvers/common/model.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/stepsolve/dynamic_model.h"

namespace contest {

// One 120-byte record of a case control file: flag A, the kind, the file
// name (50 bytes), flag B and the description (20 bytes, a stamp or a note).
inline std::string case_record(char flag_a, const std::string& kind, const std::string& name, char flag_b,
                               const std::string& description = "")
{
    std::string r = "||";
    r += flag_a;
    r += "||" + (kind + "      ").substr(0, 6) + "||" + (name + std::string(50, ' ')).substr(0, 50) + "||";
    r += flag_b;
    r += (description + std::string(20, ' ')).substr(0, 20);
    r.resize(120, ' ');
    return r;
}

// A model held in the records the solvers use, with its member stiffness
// matrices in global axes (end axes identity or from the member direction).
struct Model {
    con::ParameterRecord parameter;
    Array1<con::NodeData> nodes;
    Array1<con::ElementData> elements;
    Array1<con::MemberData> members;
    std::vector<double> stiffness;   // 144 per member, global
    std::vector<double> end_axes;    // 2 x 9 per member
    std::vector<double> local_systems;
    std::vector<int32_t> D;          // skyline table
    con::SkylineOrder order;         // the kernel's order D is in (numbered unless a test orders it)
    con::SkylineLayout layout() const { return con::SkylineLayout(D, order); }
};

// A bays_x x bays_y x storeys frame of steel-like columns and beams (kN, cm),
// base fixed, a mass at every floor node (weight 980 * mass). Unknowns are
// numbered, members set up and the skyline sized.
// fix_rotations restrains the rotations of every node (a shear building:
// every unknown carries a mass).
// local_systems gives that many free nodes a local coordinate system of
// their own (skew angles), which must not change any eigenvalue.
Model frame(int bays_x, int bays_y, int storeys, double floor_mass = 1.0, bool fix_rotations = false,
            int local_systems = 0);

// Finishes a model whose nodes, elements and members are filled (dof holds
// restraint codes): lengths, axes, numbering, skyline sizing, stiffness.
void finish(Model& m);

// The model as Stepsolve holds it for time stepping: records, member
// stiffness and end axes, the skyline table, the node masses of both
// periods; member masses and the load pattern zero.
con::DynamicModel dynamic_model(const Model& m);

// Assembled matrices of a model.
std::vector<double> skyline_stiffness(const Model& m);
std::vector<double> dense_from_skyline(const std::vector<double>& s, const std::vector<int32_t>& D, int n);
std::vector<double> diagonal_mass(const Model& m, int pass);
// The mass store of a pass as Modesolve assembles it: the diagonal of the
// node masses, or with load_memb_mass the skyline with member masses.
std::vector<double> mass_store(const Model& m, int pass, int load_memb_mass);

// Generalized symmetric-definite eigenproblem A x = λ B x by LAPACK dsygv:
// all eigenvalues ascending, eigenvectors (B-orthonormal) column by column.
// A and B are n x n dense, column by column.
bool lapack_dsygv(int n, std::vector<double> A, std::vector<double> B, std::vector<double>& w,
                  std::vector<double>& Z);
// Eigenvalues il..iu (1-based) by dsygvx.
bool lapack_dsygvx(int n, std::vector<double> A, std::vector<double> B, int il, int iu,
                   std::vector<double>& w, std::vector<double>& Z);

// The mass store as a dense n x n matrix (the diagonal, or the skyline with
// load_memb_mass).
std::vector<double> dense_mass(const Model& m, const std::vector<double>& M, int load_memb_mass);

// BLOCK_ITERATION_CON on the model's stiffness with mass store M: status,
// eigenvalues and the n x nc modes.
struct BlockResult {
    int status = -1;
    std::vector<double> lambda;
    std::vector<double> modes;   // n x nc
    std::vector<double> error_norms;   // nroot: ‖K φ − λ M φ‖ / ‖K φ‖ as the solver reports them
};
BlockResult block_iteration(const Model& m, const std::vector<double>& M, int nroot, int load_memb_mass,
                            double epsj = 1e-10, int limit = 200);

// xᵀ B y with B n x n dense, column by column.
double m_inner(const std::vector<double>& B, int n, const double* x, const double* y);

}  // namespace contest
