#include "consolesolvers/common/member_matrices.h"

#include "consolesolvers/common/log.h"
#include "consolesolvers/common/skyline.h"

namespace con {

namespace {
void clear(Mat1<double> K)
{
    std::fill(K.data(), K.data() + K.size(), 0.0);
}
void mirror_upper(Mat1<double> K)
{
    for (std::size_t k = 1; k <= 12; ++k)
        for (std::size_t j = 1; j < k; ++j) K(k, j) = K(j, k);
}
}  // namespace

void BEAM_STIFFNESS_CON(const MemberData& member, const ElementData& el, Mat1<double> K)
{
    clear(K);
    const double L = member.length;
    const double E = el.E, G = el.G;
    const double phi_z = el.ASY != 0.0 ? 12.0 * E * el.RIZ / (G * el.ASY * L * L) : 0.0;
    const double phi_y = el.ASZ != 0.0 ? 12.0 * E * el.RIY / (G * el.ASZ * L * L) : 0.0;

    const double ea = E * el.A / L;
    K(1, 1) = K(7, 7) = ea;
    K(1, 7) = -ea;
    const double gj = G * el.RIX / L;
    K(4, 4) = K(10, 10) = gj;
    K(4, 10) = -gj;

    // x-y plane: translation 2, rotation 6.
    const double z1 = 1.0 + phi_z;
    K(2, 2) = K(8, 8) = 12.0 * E * el.RIZ / (L * L * L * z1);
    K(2, 8) = -K(2, 2);
    K(2, 6) = K(2, 12) = 6.0 * E * el.RIZ / (L * L * z1);
    K(6, 8) = K(8, 12) = -K(2, 6);
    K(6, 6) = K(12, 12) = E * el.RIZ * (4.0 + phi_z) / (L * z1);
    K(6, 12) = E * el.RIZ * (2.0 - phi_z) / (L * z1);

    // x-z plane: translation 3, rotation 5.
    const double y1 = 1.0 + phi_y;
    K(3, 3) = K(9, 9) = 12.0 * E * el.RIY / (L * L * L * y1);
    K(3, 9) = -K(3, 3);
    K(5, 9) = K(9, 11) = 6.0 * E * el.RIY / (L * L * y1);
    K(3, 5) = K(3, 11) = -K(5, 9);
    K(5, 5) = K(11, 11) = E * el.RIY * (4.0 + phi_y) / (L * y1);
    K(5, 11) = E * el.RIY * (2.0 - phi_y) / (L * y1);

    mirror_upper(K);
}

void SHEAR_SPRING_STIFFNESS_CON(MemberData& member, const ElementData& el, Mat1<double> K)
{
    clear(K);
    const double a = el.RIZ;   // value 6 of the element record: axial spring AKU
    double k = el.E;           // value 1: shear stiffness AK_1
    if (el.NM_TYPE == 11) k *= member.length;
    else if (el.NM_TYPE == 12) k /= member.length;
    K(1, 1) = K(7, 7) = a;
    K(1, 7) = K(7, 1) = -a;
    K(2, 2) = K(8, 8) = K(3, 3) = K(9, 9) = k;
    K(2, 8) = K(8, 2) = K(3, 9) = K(9, 3) = -k;
    member.shear_stiffness = {k, k};
    member.end_flag_i = 0;
    member.end_flag_j = 0;
}

void MEMBER_MASS_MATRIX_CON(const double& mu, const MemberData& member, const ElementData& el,
                            Mat1<double> M, const int& rotary)
{
    clear(M);
    const double L = member.length;
    const double m = mu * L;
    const double Jx = rotary == 1 ? el.RIX : 0.0;
    const double Jy = rotary == 1 ? el.RIY : 0.0;
    const double Jz = rotary == 1 ? el.RIZ : 0.0;
    const double A = el.A;
    // Single-precision fractions, widened: the values the system uses.
    const double c1 = static_cast<double>(13.0f / 35.0f);
    const double c2 = static_cast<double>(9.0f / 70.0f);
    const double c3 = static_cast<double>(11.0f / 210.0f);
    const double c4 = static_cast<double>(13.0f / 420.0f);
    // Rotary parts: the squared radius of gyration J / A; 0 without rotary
    // inertia or without an area to divide by.
    auto r = [&](double J, double factor) { return J != 0.0 && A != 0.0 ? factor * J / A : 0.0; };

    M(1, 1) = M(7, 7) = m / 3.0;
    M(1, 7) = m / 6.0;
    M(4, 4) = M(10, 10) = m * r(Jx, 1.0 / 3.0);
    M(4, 10) = m * r(Jx, 1.0 / 6.0);

    M(2, 2) = M(8, 8) = m * (c1 + r(Jz, 6.0 / 5.0) / (L * L));
    M(2, 8) = m * (c2 - r(Jz, 6.0 / 5.0) / (L * L));
    M(2, 6) = m * (c3 * L + r(Jz, 1.0 / 10.0) / L);
    M(8, 12) = -M(2, 6);
    M(2, 12) = m * (r(Jz, 1.0 / 10.0) / L - c4 * L);
    M(6, 8) = m * (c4 * L - r(Jz, 1.0 / 10.0) / L);
    M(6, 6) = M(12, 12) = m * (L * L / 105.0 + r(Jz, 2.0 / 15.0));
    M(6, 12) = m * (-L * L / 140.0 - r(Jz, 1.0 / 30.0));

    M(3, 3) = M(9, 9) = m * (c1 + r(Jy, 6.0 / 5.0) / (L * L));
    M(3, 9) = m * (c2 - r(Jy, 6.0 / 5.0) / (L * L));
    M(3, 5) = -m * (c3 * L + r(Jy, 1.0 / 10.0) / L);
    M(9, 11) = m * (c3 * L + r(Jy, 1.0 / 10.0) / L);
    M(3, 11) = m * (c4 * L - r(Jy, 1.0 / 10.0) / L);
    M(5, 9) = m * (r(Jy, 1.0 / 10.0) / L - c4 * L);
    M(5, 5) = M(11, 11) = m * (L * L / 105.0 + r(Jy, 2.0 / 15.0));
    M(5, 11) = m * (-L * L / 140.0 - r(Jy, 1.0 / 30.0));

    mirror_upper(M);
}

void TRANSFORM_MEMBER_MATRIX_CON(Mat1<const double> K, Mat1<const double> Ti,
                                 Mat1<const double> Tj, Mat1<double> R)
{
    auto T = [&](int a) { return a <= 2 ? Ti : Tj; };
    for (int a = 1; a <= 4; ++a) {
        for (int b = a; b <= 4; ++b) {
            const int ra = 3 * (a - 1), cb = 3 * (b - 1);
            const auto Ta = T(a), Tb = T(b);
            double kt[3][3];   // K_ab T_b
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j) {
                    double s = 0.0;
                    for (int k = 1; k <= 3; ++k) s += K(ra + i, cb + k) * Tb(k, j);
                    kt[i - 1][j - 1] = s;
                }
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j) {
                    double s = 0.0;
                    for (int k = 1; k <= 3; ++k) s += Ta(k, i) * kt[k - 1][j - 1];
                    R(ra + i, cb + j) = s;
                }
        }
    }
    for (int k = 1; k <= 12; ++k)
        for (int j = 1; j < k; ++j) R(k, j) = R(j, k);
}

void MEMBER_STIFFNESS_MATRICES_CON(const Array1<ElementData>& elements, Array1<MemberData>& members,
                                   const ParameterRecord& parameter, std::vector<double>& stiffness)
{
    for (int k = 1; k <= parameter.n_member; ++k) {
        MemberData& mb = members(k);
        const ElementData& el = elements(mb.element);
        if (mb.M_TYPE == 2) SHEAR_SPRING_STIFFNESS_CON(mb, el, mat12(stiffness, k));
        else BEAM_STIFFNESS_CON(mb, el, mat12(stiffness, k));
    }
}

void MEMBER_MATRICES_TO_GLOBAL_CON(const ParameterRecord& parameter, std::vector<double>& stiffness,
                                   const std::vector<double>& end_axes)
{
    std::vector<double> local(144);
    for (int k = 1; k <= parameter.n_member; ++k) {
        auto K = mat12(stiffness, k);
        std::copy(K.data(), K.data() + 144, local.begin());
        TRANSFORM_MEMBER_MATRIX_CON(Mat1<const double>(local.data(), 12, 12),
                                    con::end_axes(end_axes, k, 1), con::end_axes(end_axes, k, 2), K);
    }
}

void MEMBER_MASS_CON(const int& pass, const Array1<ElementData>& elements,
                     const Array1<MemberData>& members, const ParameterRecord& parameter,
                     std::vector<double>& mass, const int& load_memb_mass)
{
    log("(A,I4)", " load_mass", load_memb_mass);
    if (load_memb_mass == 0) return;
    log("(A,I4)", " n_member", parameter.n_member);
    for (int k = 1; k <= parameter.n_member; ++k) {
        const MemberData& mb = members(k);
        auto M = mat12(mass, k);
        clear(M);
        const ElementData& el = elements(mb.element);
        const double mu = element_mass(el, pass);
        if (mu == 0.0) continue;
        log("(A,3I4)", " Mem ", k, mb.element, mb.M_TYPE);
        if (mb.arbitrary == 0 && (mb.M_TYPE == 1 || (mb.M_TYPE >= 11 && mb.M_TYPE <= 20)))
            MEMBER_MASS_MATRIX_CON(mu, mb, el, M, load_memb_mass);
    }
}

void MEMBER_MASS_MATRICES_CON(const int& pass, const Array1<ElementData>& elements,
                              const Array1<MemberData>& members, const int& n_member,
                              std::vector<double>& mass, const std::vector<double>& end_axes,
                              const int& load_memb_mass)
{
    if (load_memb_mass == 0) return;
    std::vector<double> local(144);
    for (int k = 1; k <= n_member; ++k) {
        if (element_mass(elements(members(k).element), pass) == 0.0) continue;
        auto M = mat12(mass, k);
        std::copy(M.data(), M.data() + 144, local.begin());
        TRANSFORM_MEMBER_MATRIX_CON(Mat1<const double>(local.data(), 12, 12),
                                    con::end_axes(end_axes, k, 1), con::end_axes(end_axes, k, 2), M);
    }
}

void ADD_MEMBER_SKYLINE_CON(Vec1<double> s, const std::array<int32_t, 12>& unknowns,
                            std::span<const int32_t> D, Mat1<const double> G)
{
    ADD_MEMBER_SKYLINE_SCALED_CON(s, unknowns, D, 1.0, G);
}

void ASSEMBLE_MEMBER_MASS_SKYLINE_CON(const int& pass, Vec1<double> s,
                                      const Array1<MemberData>& members, const int& n_member,
                                      const std::vector<double>& mass, std::span<const int32_t> D,
                                      const Array1<ElementData>& elements)
{
    for (int k = 1; k <= n_member; ++k) {
        if (element_mass(elements(members(k).element), pass) == 0.0) continue;
        ADD_MEMBER_SKYLINE_CON(s, members(k).end_unknowns, D, mat12(mass, k));
    }
}

void ASSEMBLE_MEMBER_STIFFNESS_CON(Vec1<double> s, const Array1<MemberData>& members,
                                   const int& n_member, const std::vector<double>& stiffness,
                                   std::span<const int32_t> D)
{
    for (int k = 1; k <= n_member; ++k)
        ADD_MEMBER_SKYLINE_CON(s, members(k).end_unknowns, D, mat12(stiffness, k));
}

void ASSEMBLE_MEMBER_STIFFNESS_SCALED_CON(const int& period, Vec1<double> s,
                                          const Array1<MemberData>& members, const int& n_member,
                                          const std::vector<double>& stiffness,
                                          const NewmarkRecord& p, std::span<const int32_t> D)
{
    const double a1 = period == 1 ? p.bet1_2 : p.bet2_2;
    const double c = p.beta_dt2 + p.delta_dt * a1;
    for (int k = 1; k <= n_member; ++k)
        ADD_MEMBER_SKYLINE_SCALED_CON(s, members(k).end_unknowns, D, c, mat12(stiffness, k));
}

}  // namespace con
