// structure/iteration/member_trial.cpp
#include "structure/iteration/member_trial.h"

#include <algorithm>
#include <cassert>

namespace dyn {

namespace {

bool spring_state_type(int32_t t) { return t >= 2 && t <= 4; }
// The arbitrary members count here too because their section tables are kept in the chain tables;
// capturing one of them therefore takes both families.
bool chain_or_arbitrary(int32_t t) { return (t >= 11 && t <= 14) || (t >= 51 && t <= 70); }
bool hinge_type(int32_t t) { return t >= 15 && t <= 19; }
bool arbitrary_member(int32_t t) { return t >= 51 && t <= 70; }

// Copies src into dst's own storage: dst keeps its buffer, so that the
// views the loops hold into it stay valid.
template <class T> void copy_into(std::vector<T>& dst, const std::vector<T>& src)
{
    // The copy does not resize dst, so a longer src would write past its end and a shorter one
    // would leave old values in the tail.
    assert(dst.size() == src.size());
    std::copy(src.begin(), src.end(), dst.begin());
}

}  // namespace

bool LAW_MEMBER_TYPE(const int32_t& t, const int32_t& IANAL)
{
    // Type 19 depends on the code: it passes under 9 and fails under 10. Types 15 to 18 pass
    // whatever IANAL is, because the test for 9 or 10 is made in LAW_MEMBER.
    return (t >= 2 && t <= 5) || t == 8 || (t >= 11 && t <= 18) || (t == 19 && IANAL == 9) || arbitrary_member(t);
}

bool LAW_MEMBER(const MemberData& md, const int32_t& IANAL)
{
    if (md.inactive != 0 || (IANAL != 9 && IANAL != 10)) return false;
    return LAW_MEMBER_TYPE(md.element_type, IANAL);
}

void LAW_MEMBERS(const Array1<MemberData>& members, const int32_t& memb, const int32_t& IANAL,
                 std::vector<int32_t>& list)
{
    list.clear();
    for (int32_t m = 1; m <= memb; ++m)
        if (LAW_MEMBER(members(static_cast<std::size_t>(m)), IANAL)) list.push_back(m);
}

void MemberCheckpoint::Sections::take(const FibreSectionTables& t, const std::vector<double>& hs,
                                      const std::vector<double>& hm, const std::vector<double>& hl,
                                      const Array1<MemberModelWords>& w)
{
    // Plain assignment is enough in this direction: the checkpoint's own buffers may be
    // reallocated, since only the live tables have views held into them.
    held = true;
    for (std::size_t i = 0; i < work.size(); ++i) work[i] = t.work[i];
    internal = t.INTERNAL_ELEMENT_RECORD;
    arb_records = t.ARB_SECTION_RECORD;
    states = t.FIBRE_STATE_TABLE;
    history_short = hs;
    history_medium = hm;
    history_long = hl;
    words = w.vector();
}

void MemberCheckpoint::Sections::put(FibreSectionTables& t, std::vector<double>& hs, std::vector<double>& hm,
                                     std::vector<double>& hl, Array1<MemberModelWords>& w) const
{
    // The buffers can still hold tables from an earlier capture, as capture resets only the flag;
    // without this test they would overwrite live states that the latest list does not cover.
    if (!held) return;
    for (std::size_t i = 0; i < work.size(); ++i) copy_into(t.work[i], work[i]);
    copy_into(t.INTERNAL_ELEMENT_RECORD, internal);
    copy_into(t.ARB_SECTION_RECORD, arb_records);
    copy_into(t.FIBRE_STATE_TABLE, states);
    copy_into(hs, history_short);
    copy_into(hm, history_medium);
    copy_into(hl, history_long);
    copy_into(w.vector(), words);
}

void MemberCheckpoint::capture(const MemberStates& s, const std::vector<int32_t>& list)
{
    list_ = list;
    members_.clear();
    spring_members_.clear();
    isolators_.clear();
    links_.clear();
    chains_.held = hinges_.held = false;
    isolators_held_ = false;
    // An empty arbitrary_ is what tells restore that there is nothing to put back for this family,
    // so it must not keep records of an earlier capture.
    arbitrary_.clear();
    bool chains = false, hinges = false, arbitrary = false;
    for (const int32_t m : list_) {
        const MemberData& md = s.members(static_cast<std::size_t>(m));
        members_.push_back(md);
        const int32_t t = md.element_type;
        // Each family gets a compact list in the order of list_, with no member number stored
        // beside the entries. For types 3, 8, 2 the springs hold two entries and the links one.
        if (spring_state_type(t)) spring_members_.push_back(s.springs.member(static_cast<std::size_t>(m)));
        else if (t == 5) isolators_.push_back(s.springs.isolator(static_cast<std::size_t>(md.n_model_type)));
        else if (t == 8) links_.push_back(s.links(static_cast<std::size_t>(md.n_model_type)));
        chains = chains || chain_or_arbitrary(t);
        hinges = hinges || hinge_type(t);
        arbitrary = arbitrary || arbitrary_member(t);
    }
    if (chains)
        chains_.take(s.chains.sections, s.chains.history_short, s.chains.history_medium, s.chains.history_long,
                     s.chains.words);
    if (hinges) {
        hinges_.take(s.hinges.fibre, s.hinges.history_short, s.hinges.history_medium, s.hinges.history_long,
                     s.hinges.words);
        hinge_step_error_ = s.hinges.step_error;
    }
    if (arbitrary) {
        arbitrary_.assign(s.arbitrary.begin(), s.arbitrary.end());
        isolator_records_ = s.isolators.records;
        isolators_held_ = true;
    }
}

void MemberCheckpoint::restore(MemberStates& s) const
{
    // One cursor per family retraces the order of capture: for types 3, 8, 2 the reads are spring
    // 0, link 0, spring 1.
    std::size_t spring = 0, isolator = 0, link = 0;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        MemberData& md = s.members(static_cast<std::size_t>(list_[i]));
        // The member record goes back first, so the type and n_model_type used below are the
        // captured ones. They select the same branch and table entry as in capture, which keeps
        // the cursors in step.
        md = members_[i];
        const int32_t t = md.element_type;
        if (spring_state_type(t)) s.springs.member(static_cast<std::size_t>(list_[i])) = spring_members_[spring++];
        else if (t == 5) s.springs.isolator(static_cast<std::size_t>(md.n_model_type)) = isolators_[isolator++];
        else if (t == 8) s.links(static_cast<std::size_t>(md.n_model_type)) = links_[link++];
    }
    chains_.put(s.chains.sections, s.chains.history_short, s.chains.history_medium, s.chains.history_long,
                s.chains.words);
    // The flag is tested here as well as inside put, because the step error would otherwise be
    // overwritten with a value that no current capture took.
    if (hinges_.held) {
        hinges_.put(s.hinges.fibre, s.hinges.history_short, s.hinges.history_medium, s.hinges.history_long,
                    s.hinges.words);
        s.hinges.step_error = hinge_step_error_;
    }
    if (!arbitrary_.empty()) {
        // The live records are a view of fixed extent, so they are overwritten element by element
        // and their number must be the one captured.
        assert(s.arbitrary.size() == arbitrary_.size());
        std::copy(arbitrary_.begin(), arbitrary_.end(), s.arbitrary.begin());
    }
    // The isolator records are found by number, not through views.
    if (isolators_held_) s.isolators.records = isolator_records_;
}

}  // namespace dyn
