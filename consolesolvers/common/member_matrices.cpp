/*
 * Builds each member's 12 x 12 stiffness and mass matrix, turns it into the axes of its end nodes
 * and adds it to a skyline matrix. The stages share one store per quantity: formation fills a
 * member's block, the transform replaces it in place, and assembly only reads it. They must run in
 * that order, with one transform per formation, since a second call would turn the blocks again.
 * The three mass stages need the same pass, as it decides which members they skip.
 */
#include "consolesolvers/common/member_matrices.h"

#include "consolesolvers/common/log.h"
#include "consolesolvers/common/skyline.h"
#include "numeric/beam.h"
#include "numeric/transforms.h"

namespace con {

namespace {
void clear(Mat1<double> K)
{
    std::fill(K.data(), K.data() + K.size(), 0.0);
}
}  // namespace

// The initializer is positional, so the order here must match the member order of
// numeric::BeamSection.
static numeric::BeamSection beam_section(const ElementData& el)
{
    return {el.E, el.G, el.A, el.RIX, el.RIY, el.RIZ, el.ASY, el.ASZ};
}

void BEAM_STIFFNESS_CON(const MemberData& member, const ElementData& el, Mat1<double> K)
{
    numeric::beam_stiffness(beam_section(el), member.length, K);
}

void SHEAR_SPRING_STIFFNESS_CON(MemberData& member, const ElementData& el, Mat1<double> K)
{
    // Just translation terms are set below, so the clearing leaves rows and columns 4 to 6 and 10
    // to 12 at zero: the spring resists no rotation.
    clear(K);
    const double a = el.RIZ;   // value 6 of the element record: axial spring AKU
    double k = el.E;           // value 1: shear stiffness AK_1
    // With AK_1 = 50 and a length of 200, NM_TYPE 11 gives k = 10000, 12 gives 0.25, and other
    // types keep 50.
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
    // Single-precision fractions, widened: the values this program uses.
    static constexpr numeric::MassFractions single{13.0f / 35.0f, 9.0f / 70.0f, 11.0f / 210.0f,
                                                   13.0f / 420.0f};
    const bool r = rotary == 1;
    numeric::consistent_mass(mu, member.length, el.A, r ? el.RIX : 0.0, r ? el.RIY : 0.0,
                             r ? el.RIZ : 0.0, single, M);
}

void TRANSFORM_MEMBER_MATRIX_CON(Mat1<const double> K, Mat1<const double> Ti,
                                 Mat1<const double> Tj, Mat1<double> R)
{
    numeric::congruence_3x3(K, Ti, Tj, R);
}

void MEMBER_STIFFNESS_MATRICES_CON(const Array1<ElementData>& elements, Array1<MemberData>& members,
                                   const ParameterRecord& parameter, std::vector<double>& stiffness)
{
    for (int k = 1; k <= parameter.n_member; ++k) {
        MemberData& mb = members(k);
        const ElementData& el = elements(mb.element);
        // The member's own M_TYPE makes the choice, not the element's; members is not const
        // because the spring branch writes its shear stiffness and end flags back.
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
        // Source and destination are the same block, so the transform reads a copy while it writes
        // over the original.
        std::copy(K.data(), K.data() + 144, local.begin());
        // Member 3 takes blocks 5 and 6 of end_axes as Ti and Tj.
        TRANSFORM_MEMBER_MATRIX_CON(Mat1<const double>(local.data(), 12, 12),
                                    con::end_axes(end_axes, k, 1), con::end_axes(end_axes, k, 2), K);
    }
}

void MEMBER_MASS_CON(const int& pass, const Array1<ElementData>& elements,
                     const Array1<MemberData>& members, const ParameterRecord& parameter,
                     std::vector<double>& mass, const int& load_memb_mass)
{
    // The flag is logged before the early return, so a run without member mass still shows it.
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
        // A member of another type, such as a spring with M_TYPE 2, is still logged but keeps its
        // zeros, so assembly adds nothing for it. load_memb_mass doubles as the rotary argument: 1
        // includes rotary inertia, 2 builds the matrix without it.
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
        // Such a block holds only the zeros MEMBER_MASS_CON left, which no rotation would change.
        if (element_mass(elements(members(k).element), pass) == 0.0) continue;
        auto M = mat12(mass, k);
        std::copy(M.data(), M.data() + 144, local.begin());
        TRANSFORM_MEMBER_MATRIX_CON(Mat1<const double>(local.data(), 12, 12),
                                    con::end_axes(end_axes, k, 1), con::end_axes(end_axes, k, 2), M);
    }
}

void ADD_MEMBER_SKYLINE_CON(Vec1<double> s, const std::array<int32_t, 12>& unknowns,
                            const SkylineLayout& D, Mat1<const double> G)
{
    ADD_MEMBER_SKYLINE_SCALED_CON(s, unknowns, D, 1.0, G);
}

void ASSEMBLE_MEMBER_MASS_SKYLINE_CON(const int& pass, Vec1<double> s,
                                      const Array1<MemberData>& members, const int& n_member,
                                      const std::vector<double>& mass, const SkylineLayout& D,
                                      const Array1<ElementData>& elements)
{
    // Nothing clears s here, so its earlier content, such as another pass's mass, stays in the
    // sum.
    for (int k = 1; k <= n_member; ++k) {
        if (element_mass(elements(members(k).element), pass) == 0.0) continue;
        ADD_MEMBER_SKYLINE_CON(s, members(k).end_unknowns, D, mat12(mass, k));
    }
}

void ASSEMBLE_MEMBER_STIFFNESS_CON(Vec1<double> s, const Array1<MemberData>& members,
                                   const int& n_member, const std::vector<double>& stiffness,
                                   const SkylineLayout& D)
{
    for (int k = 1; k <= n_member; ++k)
        ADD_MEMBER_SKYLINE_CON(s, members(k).end_unknowns, D, mat12(stiffness, k));
}

void ASSEMBLE_MEMBER_STIFFNESS_SCALED_CON(const int& period, Vec1<double> s,
                                          const Array1<MemberData>& members, const int& n_member,
                                          const std::vector<double>& stiffness,
                                          const NewmarkRecord& p, const SkylineLayout& D)
{
    const double a1 = period == 1 ? p.bet1_2 : p.bet2_2;
    // With beta_dt2 = 2, delta_dt = 0.5, bet1_2 = 4 and bet2_2 = 6, c is 4 in period 1 and 5
    // otherwise.
    const double c = p.beta_dt2 + p.delta_dt * a1;
    for (int k = 1; k <= n_member; ++k)
        ADD_MEMBER_SKYLINE_SCALED_CON(s, members(k).end_unknowns, D, c, mat12(stiffness, k));
}

}  // namespace con
