// structure/iteration/member_trial.h, namespace dyn
// What an equilibrium iteration needs to take the members' forces from
// their laws at its trial displacement without committing them: the list
// of the members whose forces follow a law of their own, and a checkpoint
// of every state the element loops advance for them, taken at the step's
// start. A trial runs the members' own force and state routines (the same
// ones a converged step runs) on the trial increment and reads their end
// forces; the checkpoint then puts every state back, so that only the
// accepted step commits.
#pragma once

#include <cstdint>
#include <vector>

#include "structure/arbitrary/arbitrary_isolator.h"
#include "structure/dampers/link_springs.h"
#include "structure/elements/chain_member.h"
#include "structure/elements/hinge_tables.h"
#include "structure/elements/spring_family.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// The live states of the run that the element loops advance.
//   members     Member_data (end forces, section forces, change flags).
//   springs     the spring family's states (types 2 to 5).
//   links       Link_spring_state (type 8, by n_model_type).
//   chains      the chain members' tables (types 11 to 14) and the
//               arbitrary members' section tables.
//   hinges      the tables of types 15 to 19.
//   arbitrary   the arbitrary members' internal records (14 words each);
//               empty when there are none.
//   isolators   the arbitrary members' isolator records.
struct MemberStates {
    Array1<MemberData>& members;
    SpringFamilyStates& springs;
    Array1<LinkSpringState>& links;
    ChainMemberTables& chains;
    HingeSectionTables& hinges;
    Vec1<double> arbitrary;
    ArbitraryIsolators& isolators;
};

// LAW_MEMBER_TYPE  True when the members of element type t follow a law of
// their own in a step of the elasto-plastic code IANAL (9 or 10), so that
// their forces may leave the line of the tangent the step started with: the
// rules of the spring family (types 2 to 5), the link springs (8), the
// chain and fibre members (11 to 15), the plastic-hinge members (16, 17),
// whose steps end with each hinge on its law, the fibre buckling brace (18)
// and the arbitrary members (51 to 70), under 9 and 10, and the hinge
// buckling member (19) under 9, where its steps end with its hinge on its
// law. Elastic beams, dampers and the springs of a fixed matrix (types 1,
// 6, 7, 9) move on their tangents. Under 10 the hinge buckling member moves
// on its tangent too: its hinge keeps its elasto-plastic tangent through a
// step in which its yield check finds it unloading, and an iteration on
// that rule would let it give back what it dissipated. The one rule of
// both solvers' iterations on the laws.
bool LAW_MEMBER_TYPE(const int32_t& t, const int32_t& IANAL);

// LAW_MEMBER  LAW_MEMBER_TYPE of an active member under the codes 9 and 10;
// every member under 7 and 8 moves on its tangent, and an inactive member
// does not move.
bool LAW_MEMBER(const MemberData& member, const int32_t& IANAL);

// LAW_MEMBERS  The members 1..memb for which LAW_MEMBER holds, ascending,
// into list (cleared first).
void LAW_MEMBERS(const Array1<MemberData>& members, const int32_t& memb, const int32_t& IANAL,
                 std::vector<int32_t>& list);

// MemberCheckpoint  The states of a list of members, taken at once and
// put back as often as needed. The records of a member of the list (its
// member record and its entry in the spring, isolator or link tables) are
// kept member by member; the section tables, histories and model words of
// the chain, hinge and arbitrary families whole, as a member's section
// records are spread over them. Putting back copies into the live storage
// in place, so that views into it stay valid.
class MemberCheckpoint {
public:
    // capture  Takes the states of the listed members (each within 1..the
    // size of states.members).
    void capture(const MemberStates& states, const std::vector<int32_t>& list);
    // restore  Puts every state capture took back into states (the same
    // run, unchanged in size since).
    void restore(MemberStates& states) const;
    // The number and the member record as captured of the i-th listed
    // member (i 1-based).
    int32_t number(std::size_t i) const { return list_[i - 1]; }
    const MemberData& member(std::size_t i) const { return members_[i - 1]; }
    std::size_t size() const { return list_.size(); }

private:
    // The section tables of one family as the steps change them.
    struct Sections {
        bool held = false;
        std::array<std::vector<double>, 9> work;
        std::vector<double> internal, arb_records, states;
        std::vector<double> history_short, history_medium, history_long;
        std::vector<MemberModelWords> words;
        void take(const FibreSectionTables& t, const std::vector<double>& hs, const std::vector<double>& hm,
                  const std::vector<double>& hl, const Array1<MemberModelWords>& w);
        void put(FibreSectionTables& t, std::vector<double>& hs, std::vector<double>& hm, std::vector<double>& hl,
                 Array1<MemberModelWords>& w) const;
    };

    std::vector<int32_t> list_;
    std::vector<MemberData> members_;
    std::vector<SpringElementState> spring_members_;   // types 2 to 4, in list order
    std::vector<IsolatorState> isolators_;             // type 5
    std::vector<LinkSpringState> links_;               // type 8
    Sections chains_, hinges_;
    int32_t hinge_step_error_ = 0;
    std::vector<double> arbitrary_;
    bool isolators_held_ = false;
    decltype(ArbitraryIsolators::records) isolator_records_;
};

}  // namespace dyn
