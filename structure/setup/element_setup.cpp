// structure/setup/element_setup.cpp
#include "structure/setup/element_setup.h"

#include <algorithm>

#include "structure/members/elastic_beam.h"
#include "structure/elements/fibre_member.h"
#include "structure/elements/hinge_dispatch.h"
#include "structure/beams/member_transforms.h"
#include "structure/elements/spring_family.h"
#include "structure/casefiles/message_log.h"
#include "structure/elements/multispring_member.h"
#include "structure/members/division.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"

namespace dyn {

namespace {

// Link: the damper and link-spring types, whose matrices INIT_LINK_ELEMENTS
// (setup/damper_setup.h) builds with their per-member states.
enum class SetUp { Built, Link, None, Missing };

// What INIT_ELEMENTS does with a type: build it, nothing (no set-up exists
// for the type), or refuse it (a set-up exists but not in this build).
SetUp set_up_of(int type)
{
    // The order of the tests decides overlapping ranges: type 12 also lies in the range tested for
    // Missing below, but it returns Built here and never gets that far.
    if (type == 1 || spring_family(type) || (type >= 11 && type <= 14) || hinge_family_type(type) ||
        (type >= 51 && type <= 70))
        return SetUp::Built;
    if (type == 6 || type == 8) return SetUp::Link;
    // Reached only by types that the tests above let through, so a type taken out of the Built
    // test would be refused here instead of passing silently with a zero matrix. Types 10 and 20
    // lie outside both ranges and end as None.
    if ((type >= 2 && type <= 9) || (type >= 11 && type <= 19)) return SetUp::Missing;
    return SetUp::None;
}

}  // namespace

void CLEAR_MEMBER_RESPONSE(Array1<MemberData>& Member_data, const int& memb)
{
    for (int m = 1; m <= memb; ++m) {
        Member_data(m).end_values.fill(0.0);
        Member_data(m).state_block.fill(0.0);
    }
}

// end_values stay as they are, unlike in CLEAR_MEMBER_RESPONSE, which clears both blocks.
void CLEAR_MEMBER_STATE(Array1<MemberData>& Member_data, const int& memb)
{
    for (int m = 1; m <= memb; ++m) Member_data(m).state_block.fill(0.0);
}

// Link types count as built although INIT_ELEMENTS skips them, so a caller using this as its
// filter also takes in the matrices that INIT_LINK_ELEMENTS makes. Any nonzero inactive value
// excludes the member, whatever its type.
bool member_matrix_built(const MemberData& member)
{
    const SetUp s = set_up_of(member.element_type);
    return member.inactive == 0 && (s == SetUp::Built || s == SetUp::Link);
}

namespace {

// The set-up of a fibre or multi-spring member m; its output code, 0 when
// set up.
int chain_member_setup(const ControlRecord& control, const ModelTypeTable& types, const ElementData& ed,
                       const int& m, MemberData& mb, MemberMatrix& K, ChainMemberTables* chains)
{
    ChainSections sec;
    // The tests run left to right: the null test guards the two calls after it, and
    // member_sections fills sec as it succeeds. The word table is indexed from 1, so member 5
    // needs at least five entries even if members 1 to 4 are of other types.
    if (chains == nullptr || !chains->member_sections(mb, ed, sec) || chains->words.size() < std::size_t(m)) {
        log_format("(A,I8)", " エラー：部材の断面データがありません。部材：", m);
        return CODE_FIBERM_DATA;
    }
    int chain = 0;
    // The chain is checked before a builder runs. Whatever value the check gives, the caller sees
    // the single code CODE_MEMBER_CHAIN.
    check_chain_member(m, mb, ed, types.segment_count(mb.element_type), chain);
    if (chain != CHAIN_OK) return CODE_MEMBER_CHAIN;
    // A reference into the caller's table, not a copy: what the builder stores in these words
    // stays with the model after the set-up.
    MemberModelWords& words = chains->words(std::size_t(m));
    int status = 0;
    // INIT_ELEMENTS sends only types 11 to 14 here, so default means type 14. A new chain type
    // needs its own case, or it would be built as type 14.
    switch (mb.element_type) {
    case 11: INIT_ELEMENT_T11(control, types, mb, ed, mat12(K), sec, words, status); break;
    case 12: INIT_ELEMENT_T12(control, types, mb, ed, mat12(K), sec, words, status); break;
    case 13: INIT_ELEMENT_T13(types, mb, ed, mat12(K), sec, words, status); break;
    default: INIT_ELEMENT_T14(types, mb, ed, mat12(K), sec, words, status); break;
    }
    // Only the singular case is logged at this point; any other nonzero code from a builder is
    // handed back without a line from this function.
    if (status == CODE_MEMBER_SINGULAR) log_format("(A,I8)", " エラー：部材の内部剛性が特異です。部材：", m);
    return status;
}

}  // namespace

void INIT_ELEMENTS(const ControlRecord& control, const ModelTypeTable& model_types,
                   const Array1<ElementData>& Element_data, Array1<MemberData>& Member_data,
                   const ParameterC& Parameter_C, Array1<MemberMatrix>& Member_matrix, int& status,
                   ChainMemberTables* chains, ArbitraryModels* arbitrary, HingeSectionTables* hinge)
{
    // A caller that passes no hinge tables works on the shared HINGE_SECTIONS, so a run that must
    // leave the time history untouched has to pass its own.
    HingeSectionTables& hinge_tables = hinge != nullptr ? *hinge : HINGE_SECTIONS;
    ArbitraryModels none;
    status = 0;
    for (int m = 1; m <= Parameter_C.memb; ++m) {
        MemberData& mb = Member_data(m);
        MemberMatrix& K = Member_matrix(m);
        // Tested before the reset below, so a matrix already made by INIT_LINK_ELEMENTS is not
        // zeroed here. This holds for inactive link members too.
        if (set_up_of(mb.element_type) == SetUp::Link) continue;
        if (!member_matrix_built(mb)) {
            // Inactive members and types without a set-up both arrive here and are zeroed, but
            // only an active member of a Missing type sets the status.
            K.reset();
            if (mb.inactive == 0 && set_up_of(mb.element_type) == SetUp::Missing) {
                status = CODE_ELEMENT_TYPE_NOT_BUILT;
                log_format("(A,I6,A,I4)", " エラー：この版では設定できない要素タイプの部材：", m,
                           "　要素タイプ：", mb.element_type);
            }
            continue;
        }
        if (mb.element_type >= 51 && mb.element_type <= 70) {
            // Each routine reports into a local status, copied out only when nonzero. If member 3
            // fails and member 4 succeeds, the failure of member 3 is kept; passing status itself
            // could let a later success wipe it out.
            int member_status = 0;
            INIT_ELEMENT_T51_70(m, mb, Element_data(mb.nm_element), arbitrary ? *arbitrary : none, K,
                                member_status);
            if (member_status != 0) status = member_status;
            continue;
        }
        if (spring_family(mb.element_type)) {
            // This call returns no status, so a spring member cannot make INIT_ELEMENTS report a
            // failure.
            INIT_SPRING_ELEMENT(mb, Element_data(mb.nm_element), model_types, K);
            continue;
        }
        if (hinge_family_type(mb.element_type)) {
            // The plastic-hinge and buckling members read the run's section
            // tables; a member refused here stops the set-up with a zero
            // matrix, as every refused member has.
            K.reset();
            int member_status = 0;
            set_up_hinge_family(control, model_types, Element_data(mb.nm_element), mb, m, mat12(K),
                                hinge_tables, member_status);
            if (member_status != 0) status = member_status;
            continue;
        }
        // The branches above have taken types 51 to 70, the springs and the hinge family, so
        // anything other than type 1 is now a chain member of types 11 to 14. The reset comes
        // first because chain_member_setup can return before any builder has written to K.
        if (mb.element_type != 1) {
            K.reset();
            const int code = chain_member_setup(control, model_types, Element_data(mb.nm_element), m, mb, K, chains);
            if (code != 0) status = code;
            continue;
        }
        INIT_ELEMENT_T01(mb, Element_data(mb.nm_element), K);
        // One nonzero length is enough: rigid_i = 0.5 with rigid_j = 0 still applies the zones. It
        // must follow INIT_ELEMENT_T01, whose matrix it modifies.
        if (!(mb.rigid_i == 0.0 && mb.rigid_j == 0.0)) RIGID_ZONE_MATRIX(mat12(K), mb.rigid_i, mb.rigid_j);
    }
}

// Works in place and keeps no mark that it has run, so it must be called once per freshly built
// matrix; a second call would transform the result again.
void to_node_freedoms(MemberMatrix& matrix, const MemberData& member, const int& m,
                      Vec1<const double> MEMBER_END_AXES, const Array1<NodeData>& Node_data,
                      const ParameterC& Parameter_C)
{
    // The transformation reads from this copy while it writes to matrix, so no entry is
    // overwritten before it has been used.
    const MemberMatrix local = matrix;
    // data() counts from 0, unlike the 1-based sub() used elsewhere. For member 3 the i-end matrix
    // starts at offset 36 and the j-end matrix at 45.
    const Mat1<const double> Li(MEMBER_END_AXES.data() + 18 * (m - 1), 3, 3);
    const Mat1<const double> Lj(MEMBER_END_AXES.data() + 18 * (m - 1) + 9, 3, 3);
    TRANSFORM_MEMBER_MATRIX(mat12(local), Li, Lj, mat12(matrix));
    if (Parameter_C.rigid_floor_flag == 0) return;
    const NodeData& ni = Node_data(member.node_i);
    const NodeData& nj = Node_data(member.node_j);
    if (ni.floor_group == 0 && nj.floor_group == 0) return;
    // An end outside any floor gets zero offsets, and its stored floor_offset is not read. This
    // matters when only one end belongs to a floor.
    const double ai = ni.floor_group != 0 ? ni.floor_offset(1) : 0.0;
    const double bi = ni.floor_group != 0 ? ni.floor_offset(2) : 0.0;
    const double aj = nj.floor_group != 0 ? nj.floor_offset(1) : 0.0;
    const double bj = nj.floor_group != 0 ? nj.floor_offset(2) : 0.0;
    RIGID_FLOOR_MATRIX(mat12(matrix), ai, bi, aj, bj);
}

void INITIAL_STIFFNESS(const ParameterC& Parameter_C, Array1<MemberMatrix>& Member_matrix,
                       Vec1<const double> MEMBER_END_AXES, const Array1<NodeData>& Node_data,
                       const Array1<MemberData>& Member_data)
{
    for (int m = 1; m <= Parameter_C.memb; ++m) {
        const MemberData& mb = Member_data(m);
        // Link members pass this test, so INIT_LINK_ELEMENTS must have filled their matrices
        // before this loop turns them.
        if (!member_matrix_built(mb)) continue;
        to_node_freedoms(Member_matrix(m), mb, m, MEMBER_END_AXES, Node_data, Parameter_C);
    }
}

void COUPLED_MATRICES_TO_GLOBAL(const int& memb, Array1<MemberMatrix>& damper_matrix,
                                Array1<MemberMatrix>& damper_matrix_assembled,
                                Vec1<const double> MEMBER_END_AXES,
                                const Array1<MemberData>& Member_data,
                                const Array1<NodeData>& Node_data, const ParameterC& Parameter_C)
{
    for (int m = 1; m <= memb; ++m) {
        const int e = Member_data(m).nm_damp;
        if (e == 0) continue;
        // The matrix is indexed by damper number e but turned with the axes and nodes of member m.
        // Since the turn is in place, each e must belong to one member only.
        to_node_freedoms(damper_matrix(e), Member_data(m), m, MEMBER_END_AXES, Node_data, Parameter_C);
        // Copied after the turn, so both tables hold the same matrix in node freedoms.
        damper_matrix_assembled(e) = damper_matrix(e);
    }
}

void COUPLED_MATRICES_TO_GLOBAL_SINGLE(const int& memb, Array1<MemberMatrix>& damper_matrix,
                                       Vec1<const double> MEMBER_END_AXES,
                                       const Array1<MemberData>& Member_data,
                                       const Array1<NodeData>& Node_data,
                                       const ParameterC& Parameter_C)
{
    for (int m = 1; m <= memb; ++m) {
        const int e = Member_data(m).nm_damp;
        if (e == 0) continue;
        to_node_freedoms(damper_matrix(e), Member_data(m), m, MEMBER_END_AXES, Node_data, Parameter_C);
    }
}

void COPY_NODE_MASS(const Array1<NodeData>& Node_data, const ParameterC& Parameter_C,
                    Vec1<double> NODE_MASS_COPY)
{
    for (int k = 1; k <= Parameter_C.node; ++k) {
        // Node 3 fills entries 5 and 6, so the target needs 2 * node reals.
        NODE_MASS_COPY(2 * k - 1) = Node_data(k).node_mass(1);
        NODE_MASS_COPY(2 * k) = Node_data(k).node_mass(2);
    }
}

void PSEUDO_STATIC_LOAD(const LoadPointTable& P, const ParameterC& Parameter_C,
                        const Fixed1<int32_t, 3>& load_s, const Array1<NodeData>& Node_data,
                        Vec1<double> load_pattern, Vec1<const double> NODE_AXES)
{
    const int n = Parameter_C.n_unknown;
    // With no unknowns nothing is cleared or added, and the routine goes straight on to log the
    // switches.
    if (n >= 1) std::fill_n(load_pattern.data(), 3 * n, 0.0);
    auto add = [&](int d, int unknown, double v) {
        // Freedoms without a positive unknown number drop out. Loads are summed because several
        // nodes can share an unknown, as floor slaves do with their master. Direction 2 of unknown
        // 4 goes to entry 2 + 3 * 3 = 11.
        if (unknown > 0) load_pattern(d + 3 * (unknown - 1)) += v;
    };
    for (int d = 1; d <= 3; ++d) {
        // A direction that is switched off keeps the zeros written above.
        if (load_s(d) == 0 || n < 1) continue;
        for (int k = 1; k <= Parameter_C.node; ++k) {
            const NodeData& nd = Node_data(k);
            double f[6];
            for (int c = 1; c <= 6; ++c) f[c - 1] = P(d, c, k);
            // Local axes take precedence: the continue at the end of this branch means the floor
            // step below is not applied to such a node. Forces and moments are turned separately,
            // into g rather than back into f, because VEC3_BY_TRANSPOSE cannot work in place.
            if (nd.local_system != 0) {
                const Vec1<const double> Q = NODE_AXES.sub(9 * (nd.local_system - 1) + 1, 9);
                double g[6];
                VEC3_BY_TRANSPOSE(Vec1<const double>(f, 3), Vec1<double>(g, 3), Q);
                VEC3_BY_TRANSPOSE(Vec1<const double>(f + 3, 3), Vec1<double>(g + 3, 3), Q);
                for (int c = 1; c <= 6; ++c) add(d, nd.dof(c), g[c - 1]);
                continue;
            }
            // Changes the local copy f, not the load table, and must come before the components
            // are added to the master's unknowns.
            if (nd.floor_group != 0) RIGID_FLOOR_FORCE(2, Vec1<double>(f, 6), nd.floor_offset(1), nd.floor_offset(2));
            for (int c = 1; c <= 6; ++c) add(d, nd.dof(c), f[c - 1]);
        }
    }
    log_section(" 擬似的静的荷重: ");
    log_list("load_point(1)", load_s(1));
    log_list("load_point(2)", load_s(2));
    log_list("load_point(3)", load_s(3));
}

}  // namespace dyn
