// structure/arbitrary/arbitrary_fibre.cpp
#include "structure/arbitrary/arbitrary_fibre.h"

#include "structure/arbitrary/arbitrary_member.h"
#include "structure/members/section_fibre.h"
#include "structure/members/section_state.h"
#include "structure/members/subelement_matrices.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {

// The fibres follow their yielding rules only when both conditions hold: IANAL 9 or more and a
// fifth member code other than -1. Under IANAL 8 the section therefore stays elastic, although
// FIBRE_STATE_T51_70 still adds the chord strain.
bool plastic_run(int32_t IANAL, const MemberData& member) { return IANAL > 8 && member.member_code(5) != -1; }

// Runs before grow, so a curvature outside the member's plane reaches neither the running sums nor
// the fibres. A plane_axis other than 1 or 2 keeps both curvatures.
void drop_plane(const MemberData& member, SectionStep& st)
{
    if (member.plane_axis == 1) st.curvature_z = 0.0;
    if (member.plane_axis == 2) st.curvature_y = 0.0;
}

// The units of words 10 to 12 follow the caller: strain and curvatures for a fibre element, plain
// end differences for a multi-spring element, which has no length to divide by.
void grow(Vec1<double> slot, const SectionStep& st)
{
    slot(10) += st.axial;
    slot(11) += st.curvature_y;
    slot(12) += st.curvature_z;
}

void report(const int32_t word, Vec1<int32_t> state_words, const SectionStep& st, const int n)
{
    // The sign is tested before the cast, since a negative word would turn into a huge index. An
    // empty view fails the size test, so nothing is recorded.
    if (word < 1 || word > 5 || static_cast<std::size_t>(word) > state_words.size()) return;
    classify_fibre_section(state_words(static_cast<std::size_t>(word)), st, n);
}

// The sums are the leading words of the section record and share its storage, so what is written
// through the slot is what MULTI_SPRING_MATRIX later reads from the block.
Vec1<double> slot_of(Vec1<double> block) { return block.sub(1, SECTION_SUMS_WORDS); }

}  // namespace

bool sectioned_kind(const int32_t& kind)
{
    return kind == INTERNAL_FIBRE || kind == INTERNAL_MULTI_SPRING || kind == INTERNAL_ANALOGY_HINGE ||
           kind == INTERNAL_WOOD_SPRING || kind == INTERNAL_RC_SPRING || kind == INTERNAL_ISOLATOR_SHEAR ||
           kind == INTERNAL_ISOLATOR_MACRO;
}

// Resolves the member's k-th internal element (k from 1) to its fibre range and section record,
// checking each index against its table before using it. On false, out may already be partly
// filled and must not be used.
bool internal_section(const ArbitrarySections& t, const ElementData& element, Vec1<const double> member_states,
                      const int& k, InternalSection& out)
{
    if (k < 1 || static_cast<std::size_t>(k) * INTERNAL_ELEMENT_RECORD_WORDS > member_states.size()) return false;
    const int64_t e = int64_t(element.new_element_start()) + k - 1;
    if (e < 1 || static_cast<std::size_t>(e) > t.new_elements.size()) return false;
    const NewElementEntry& ne = t.new_elements(static_cast<std::size_t>(e));
    const int64_t r = ne.arb_index;
    // Ranges are stored as pairs, so index r takes words 2r - 1 and 2r: r = 3 reads words 5 and 6.
    if (ne.section == 0 || r < 1 || static_cast<std::size_t>(2 * r) > t.ranges.size()) return false;
    // Word 1 of the element's own state record holds the section record's number as an integer,
    // not as a double value.
    const int64_t q = word_int(member_states(static_cast<std::size_t>(k - 1) * INTERNAL_ELEMENT_RECORD_WORDS + 1));
    if (q < 1 || static_cast<std::size_t>(q) * ARB_SECTION_RECORD_WORDS > t.records.size()) return false;
    out.range = t.ranges.sub(static_cast<std::size_t>(2 * r - 1), 2);
    out.block = t.records.sub(static_cast<std::size_t>(q - 1) * ARB_SECTION_RECORD_WORDS + 1, ARB_SECTION_RECORD_WORDS);
    const int64_t F = out.range(1), n = out.range(2), S = slot_state_index(slot_of(out.block));
    if (n < 0) return false;
    // An empty section is accepted before F and S are tested, so callers must not rely on either
    // when n is 0.
    if (n == 0) return true;
    // The last record used is F + n - 1: with F = 5 and n = 3 the fibre table must hold at least 7
    // records. The state table is tested the same way from S.
    return F >= 1 && S >= 1 && static_cast<std::size_t>(F + n - 1) * FIBRE_RECORD_WORDS <= t.fibres.size() &&
           static_cast<std::size_t>(S + n - 1) * SPRING_STATE_RECORD_WORDS <= t.states.size();
}

// The order matters: the set-up prepares the spring states that the sums read, and the sums must
// be stored before the matrix is formed from them.
void MULTI_SPRING_INIT(Mat1<double> K, const double& L, const MemberData& member, const ElementData& element,
                       Vec1<const int32_t> range, Vec1<double> springs, Vec1<double> block, Vec1<double> states,
                       const FibreHistories& histories)
{
    const Vec1<double> slot = slot_of(block);
    const int F = range(1), n = range(2), S = slot_state_index(slot);
    FIBRE_SECTION_SETUP(springs, F, n, states, S, histories);
    SectionValues v;
    int area = 0;
    FIBRE_SECTION_SUMS(springs, F, n, states, S, 7, v, area);
    store_section(slot, v, false);
    slot(9) = slot(10) = slot(11) = slot(12) = 0.0;
    MULTI_SPRING_MATRIX(K, L, member, element, range, springs, block, states);
}

// Uses only the stored stiffness sums, so MULTI_SPRING_INIT or MULTI_SPRING_STATE must have stored
// them first.
void MULTI_SPRING_MATRIX(Mat1<double> K, const double& L, const MemberData&, const ElementData&,
                         Vec1<const int32_t>, Vec1<const double>, Vec1<double> block, Vec1<const double>)
{
    SECTION_STIFF_MATRIX(K, L, block(3), block(4), block(5), block(6), block(7), block(8));
}

void FIBRE_STATE_T51_70(const ControlRecord& control, const int32_t& IANAL, const double& L,
                        const MemberData& member, const ElementData&, Vec1<const int32_t> range,
                        Vec1<const double> fibres, Vec1<double> block, Vec1<double> states,
                        const FibreHistories& histories, Vec1<const double> d, const double& chord_dv,
                        const double& chord_dw, const int32_t& word, Vec1<int32_t> state_words,
                        int32_t& changed, SectionForces* defect)
{
    const Vec1<double> slot = slot_of(block);
    const int F = range(1), n = range(2), S = slot_state_index(slot);
    SectionStep st;
    // L must not be zero. With L = 200, d(1) = 0.1 and d(7) = 0.3 the axial strain increment is
    // 0.001.
    st.axial = (d(7) - d(1)) / L;
    if (IANAL == 8 || IANAL == 10) st.axial += CHORD_AXIAL_STRAIN(chord_dv, chord_dw, d, L);
    st.curvature_y = (d(11) - d(5)) / L;
    st.curvature_z = (d(12) - d(6)) / L;
    drop_plane(member, st);
    // The totals advance before the fibres do, so the slot handed to the fibre law already
    // includes this step.
    grow(slot, st);
    const bool recomputed = true;
    ADVANCE_SECTION_FIBRES_ON_LAW(control, fibres, F, n, states, S, slot, recomputed, histories,
                                  plastic_run(IANAL, member), control.IRC_NANKA_CL, st, FIBRE_CALLER_ELEMENT, defect);
    if (st.switched) changed = 1;
    report(word, state_words, st, n);
    SectionValues v;
    int area = 0;
    // Summed again after the advance, so the next matrix sees the fibres' new states; the floor on
    // EA has to come before the store to take effect.
    FIBRE_SECTION_SUMS(fibres, F, n, states, S, 7, v, area);
    SECTION_AXIAL_FLOOR(control, v.EA, fibres, F, n);
    store_section(slot, v, true);
}

void MULTI_SPRING_STATE(const int32_t& IANAL, const MemberData& member, const ElementData&,
                        Vec1<const int32_t> range, Vec1<const double> springs, Vec1<double> block,
                        Vec1<double> states, const FibreHistories& histories, Vec1<const double> d,
                        const int32_t& word, Vec1<int32_t> state_words, const int& IRC_NANKA_CL,
                        SectionForces* defect)
{
    const Vec1<double> slot = slot_of(block);
    const int F = range(1), n = range(2), S = slot_state_index(slot);
    SectionStep st;
    // End differences are used undivided, as the springs work on relative displacement and
    // rotation.
    st.axial = d(7) - d(1);
    st.curvature_y = d(11) - d(5);
    st.curvature_z = d(12) - d(6);
    drop_plane(member, st);
    grow(slot, st);
    const bool recomputed = false;
    const ControlRecord no_control;   // the stored sums take no floor
    ADVANCE_SECTION_FIBRES_ON_LAW(no_control, springs, F, n, states, S, slot, recomputed, histories,
                                  plastic_run(IANAL, member), IRC_NANKA_CL, st, FIBRE_CALLER_SECTION, defect);
    report(word, state_words, st, n);
    SectionValues v;
    int area = 0;
    FIBRE_SECTION_SUMS(springs, F, n, states, S, 7, v, area);
    store_section(slot, v, false);
}

}  // namespace dyn
