// structure/elements/hinge_dispatch.cpp
#include "structure/elements/hinge_dispatch.h"

#include "structure/elements/buckling_elements.h"
#include "structure/elements/hinge_chain.h"
#include "structure/elements/hinge_elements.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/division.h"

namespace dyn {

namespace {

// The member's words; false (CODE_FIBERM_DATA, logged) when the run's
// tables were not sized for it.
MemberModelWords* words_of(HingeSectionTables& tables, const int& m, int& status)
{
    // Member numbers count from 1. The first test is needed because m = 0 would pass the size test
    // by itself and index before the first entry.
    if (m < 1 || static_cast<std::size_t>(m) > tables.words.size()) {
        log_format("(A,I8)", " エラー：断面データが読まれていない部材：", m);
        status = CODE_FIBERM_DATA;
        return nullptr;
    }
    return &tables.words(static_cast<std::size_t>(m));
}

// The member's words and records; false with status set when the tables
// do not hold them.
bool select_member(HingeSectionTables& tables, const MemberData& member, const ElementData& element,
                   const int& m, MemberModelWords*& words, HingeMemberRecords& r, int& status)
{
    words = words_of(tables, m, status);
    if (!words) return false;
    // The records routine reports only through status, and nothing in this helper clears it. Each
    // caller therefore sets status to 0 first; a code left from an earlier member could make a
    // good one look failed.
    hinge_member_records(tables, member, element, m, r, status);
    return status == 0;
}

}  // namespace

// The geometry is checked before the tables are consulted, so a member that fails both ways
// reports CODE_MEMBER_CHAIN. Every refusal here returns before an element routine runs, leaving K
// as the caller passed it.
void set_up_hinge_family(const ControlRecord& control, const ModelTypeTable& model_types,
                         const ElementData& element, const MemberData& member, const int& m, Mat1<double> K,
                         HingeSectionTables& tables, int& status)
{
    status = 0;
    const int32_t t = member.element_type;
    if (t == 15) {
        // Written as a negated comparison so that a NaN length is refused along with zero and
        // negative ones.
        if (!(member.length > 0.0)) {
            log_format("(A,I8,A,1PE13.5)", " エラー：部材長さが正ではありません。部材:", m, "  長さ:", member.length);
            status = CODE_MEMBER_CHAIN;
            return;
        }
    } else {
        // A run's own half chain (types 18, 19) is checked against the
        // count its division takes; the others against the shared tables.
        const bool own = tables.half_chains && (t == 18 || t == 19);
        const int nmax = model_types.segment_count(static_cast<std::size_t>(t));
        // With 6 segments both in the half-chain form and in the type's table, the check gets
        // chain_length_of_type(t); if the table says 5, it gets 5.
        const int tabled = own && nmax == tables.half_chains->segments ? chain_length_of_type(t) : nmax;
        int chain = 0;
        check_chain_member(m, member, element, tabled, chain);
        if (chain != CHAIN_OK) {
            status = CODE_MEMBER_CHAIN;
            return;
        }
    }
    MemberModelWords* words = nullptr;
    HingeMemberRecords r;
    if (!select_member(tables, member, element, m, words, r, status)) return;
    // The state update pairs the fibres of the two sections by order: a
    // member whose sections differ in fibre count would read past the
    // shorter one.
    if (t == 15 && (r.entries.size() < 4 || r.entries(2) != r.entries(4))) {
        // This branch is also reached when entries is too short to compare, so each count is
        // guarded: with three entries the log shows the first section's count and 0 for the
        // second.
        log_format("(A,I8,2I8)", " エラー：材端断面のファイバー数が異なる部材：", m,
                   r.entries.size() >= 2 ? r.entries(2) : 0, r.entries.size() >= 4 ? r.entries(4) : 0);
        status = CODE_FIBERM_DATA;
        return;
    }
    // The default case takes type 19 and any other number, so the caller must send only types 15
    // to 19.
    switch (t) {
    case 15: INIT_ELEMENT_T15(control, member, *words, element, K, r, status); break;
    case 16: INIT_ELEMENT_T16(model_types, member, *words, element, K, r, status); break;
    case 17: INIT_ELEMENT_T17(model_types, member, *words, element, K, r, status); break;
    case 18: INIT_ELEMENT_T18(control, model_types, member, *words, element, K, r, status, tables.half_chains); break;
    default: INIT_ELEMENT_T19(model_types, member, *words, element, K, r, status, tables.half_chains); break;
    }
}

void hinge_family_stiffness(const ControlRecord& control, const int& IANAL, const ModelTypeTable& model_types,
                            const ElementData& element, const MemberData& member, const int& m, Mat1<double> K,
                            HingeSectionTables& tables, int& status)
{
    status = 0;
    MemberModelWords* words = nullptr;
    HingeMemberRecords r;
    // A failed lookup returns before K is cleared or filled, so K is meaningful only when status
    // is 0.
    if (!select_member(tables, member, element, m, words, r, status)) return;
    switch (member.element_type) {
    case 15: ELEMENT_STIFFNESS_T15(control, IANAL, member, *words, element, K, r); break;
    case 16: ELEMENT_STIFFNESS_T16(IANAL, model_types, member, *words, element, K, status, r); break;
    case 17: ELEMENT_STIFFNESS_T17(IANAL, model_types, member, *words, element, K, status, r); break;
    case 18:
        ELEMENT_STIFFNESS_T18(IANAL, model_types, member, *words, element, K, status, r, tables.half_chains);
        break;
    default:
        // The type-19 chain is rebuilt on each call from half_chains and the plane stored in words
        // at set-up. The same form must stay in force between calls, since the stored chain
        // displacements are indexed by that chain's freedoms.
        ELEMENT_STIFFNESS_T19(IANAL, model_types, member, *words, element, K, status, r, tables.half_chains);
        break;
    }
}

void hinge_family_state(const ControlRecord& control, const int& IANAL, const ModelTypeTable& model_types,
                        const ElementData& element, MemberData& member, const int& m, Vec1<double> du,
                        Vec1<const double> ut, Vec1<double> R, bool& replace, int& changed,
                        HingeSectionTables& tables, int& status)
{
    status = 0;
    changed = 0;
    // A type-15 member off its law gives its whole end forces.
    replace = member.element_type == 15 && !FIBRE_ELEMENT_ON_LAW(member, IANAL);
    // Cleared ahead of the lookup so that an early return hands back zeros, not the previous
    // member's forces.
    for (std::size_t i = 1; i <= 12; ++i) R(i) = 0.0;
    MemberModelWords* words = nullptr;
    HingeMemberRecords r;
    if (!select_member(tables, member, element, m, words, r, status)) return;
    switch (member.element_type) {
    case 15:
        UPDATE_STATE_T15(control, IANAL, m, member, *words, element, r, du, R, changed);
        // Only the i end turns: R(1) = -50 becomes 50, while R(7) to R(12) stay as they are.
        if (replace)
            for (std::size_t i = 1; i <= 6; ++i) R(i) = -R(i);
        break;
    // Types 16 and 17 ignore ut. They return du as increments at the faces of the rigid zones, so
    // the caller cannot reuse it as the member's end increments.
    case 16: UPDATE_STATE_T16(IANAL, m, model_types, member, *words, element, r, du, ut, R, status); break;
    case 17: UPDATE_STATE_T17(IANAL, m, model_types, member, *words, element, r, du, ut, R, status); break;
    case 18:
        UPDATE_STATE_T18(control, IANAL, m, model_types, member, *words, element, r, du, ut, R, status,
                         tables.half_chains);
        break;
    default:
        // The half chain is loaded by the elongation alone. Under IANAL 9, du(1) = 0.001 and du(7)
        // = 0.005 give 0.004, applied as -0.002 at the i end; ut matters for the chord terms of 8
        // and 10.
        UPDATE_STATE_T19(IANAL, m, model_types, member, *words, element, r, du, ut, R, status, tables.half_chains);
        break;
    }
    // After a failed update the block keeps the values of the last good step.
    if (status == 0 && (member.element_type == 18 || member.element_type == 19)) {
        // The centre forces start at 13, so entry 4 is 13 + 3 = 16. The word is already a running
        // total, hence assigned, not added.
        member.state_block(16) = words->elongation;
        member.state_block(17) = words->row_moment(1);
        member.state_block(18) = words->row_moment(2);
    }
}

}  // namespace dyn
