// statsolve/core/members/static_member_families.h, namespace statsolve
// The static solver's member families: the fibre and multi-spring members
// (element types 11 to 14), the fibre finite-element, plastic-hinge and
// buckling members (15 to 19) and the arbitrary members (51 to 70). Their
// chains, sections, hinges and condensation are the dynamic solver's
// (elements/chain_member.h, elements/hinge_dispatch.h,
// members/arbitrary_element.h), but for the half-member chains of types 18
// and 19, which are the static program's own (static_half_chain.h); these
// are the static program's entries:
// its analysis codes, its axial-stiffness floor, its end-force increment
// of an iteration, and a failure that stops the load step instead of
// leaving an undefined matrix or force behind.
//
// Member vectors and matrices are in member axes (u, v, w, θx, θy, θz at
// end i, then end j; matrices column by column), at the end nodes: the
// rigid zones are inside.
//
// Every routine reads the member's committed state; only the state update
// moves it forward, once per converged increment.
#pragma once

#include <cstdint>

#include "structure/control/control_record.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "structure/model/static_records.h"

namespace dyn {
struct ChainMemberTables;
struct HingeSectionTables;
struct ArbitraryModels;
}  // namespace dyn

namespace statsolve {

// Output codes of the member families' passes. The loops hand them on as
// their status (or keep them in MemberFamilyTables::step_error where a
// loop has no status); the driver ends the load step on any of them.
inline constexpr int CODE_MEMBER_FAMILY_SINGULAR = 2;   // a chain's internal matrix cannot be
                                                        // factored: no tangent, force or state
inline constexpr int CODE_MEMBER_FAMILY_RECORDS = 3;    // the tables hold no records for the member
inline constexpr int CODE_MEMBER_FAMILY_WORK_AREA = 4;  // a work area could not be obtained
// Set-up code of a section file that does not fit the members (the static
// driver's code 25, "ファイバーデータにエラーがある。").
inline constexpr int SETUP_CODE_FIBRE_DATA = 25;

// The tables of a static run that the member families reach, filled by
// the driver's set-up (the section file, the arbitrary-model file) before
// the first load step; null where the model has no member of the family.
// The loops read them through Member_families. The hinge tables name the
// static half chains of types 18 and 19 (half_chain_form_static) from the
// set-up of these members on, so that the set-up and the steps run one
// chain.
struct MemberFamilyTables {
    dyn::ChainMemberTables* chains = nullptr;      // types 11 to 14
    dyn::HingeSectionTables* hinge = nullptr;      // types 15 to 19
    dyn::ArbitraryModels* arbitrary = nullptr;     // types 51 to 70
    const dyn::ModelTypeTable* model_types = nullptr;  // null: Model_type_table
    // The first output code of a pass that could not form a member (0 while
    // none); the driver clears it before a load step and stops on it.
    std::int32_t step_error = 0;
    std::int32_t failed_member = 0;
    void reset() { *this = MemberFamilyTables{}; }
};
extern MemberFamilyTables Member_families;

// True for the element types of the member families (11 to 19, 51 to 70).
bool member_family_type(std::int32_t element_type);

// The dynamic solver's control values the family routines read, from the
// static Control: the analysis code (linear buckling, 5, takes the
// geometric terms as 8 does), the axial-stiffness floor on the section's
// initial axial stiffness, the section switches, and final_step as the
// segment flag on which the RC springs re-set their strengths.
dyn::ControlRecord family_control_static(const ControlRecord& control);

// AXIAL_STIFF_FLOOR_STATIC  jikuzero 0: EA unchanged. Otherwise the floor is
// the section's initial axial stiffness a·b (times jikuzero_alph unless
// jikuzero is 1); |EA| below it becomes the floor with EA's sign, and the
// log gets " 軸力剛性" with the old EA, the floor and jikuzero_alph (three
// 16-character fields, three decimals).
void AXIAL_STIFF_FLOOR_STATIC(const ControlRecord& control, double& EA, const double& a, const double& b);

// Shared arguments of the member routines:
//   control, type_analysis  the static Control and its analysis code (5, 7 to 10).
//   m                       the member number (log lines, per-member words).
//   member, element         its records.
//   tables                  the run's tables (Member_families in a run).
//   status  out  0; CODE_MEMBER_FAMILY_SINGULAR, CODE_MEMBER_FAMILY_RECORDS
//                or CODE_MEMBER_FAMILY_WORK_AREA, each with one log line
//                naming the member; then nothing of the member is changed
//                and the outputs are zero.

// ELEMENT_STIFFNESS_FAMILY_STATIC  The member's condensed tangent K for its
// committed state. selector 0: the sections' stored stiffness sums; 1 (the
// changed-members pass): summed afresh from the fibres with the floor
// (types 11, 12 and the fibre elements of 51 to 70; the others ignore it).
// Geometric terms at analysis codes 5, 8 and 10.
void ELEMENT_STIFFNESS_FAMILY_STATIC(const int& selector, const ControlRecord& control,
                                     const std::int32_t& type_analysis, const int& m,
                                     const dyn::MemberData& member, const dyn::ElementData& element, Mat1<double> K,
                                     MemberFamilyTables& tables, int& status);

// ELEMENT_FORCE_FAMILY_STATIC  The end-force increment of an iteration:
// dF = K dU with K the selector-0 tangent of the committed state, which is
// what the chain's recovery and condensation give for the increment. dU is
// the increment of the load step so far, U the end displacements at the
// last converged increment. The half-member chains (18, 19) are axial
// springs: their elongation is dU(7) - dU(1), at analysis codes 8 and 10
// plus [(dU(8) - dU(2))(U(8) - U(2)) + (dU(9) - dU(3))(U(9) - U(3))] / Lc
// (Lc the clear length; the term is left out when Lc is not positive).
void ELEMENT_FORCE_FAMILY_STATIC(const ControlRecord& control, const std::int32_t& type_analysis, const int& m,
                                 const dyn::MemberData& member, const dyn::ElementData& element,
                                 Vec1<const double> dU, Vec1<const double> U, Vec1<double> dF,
                                 MemberFamilyTables& tables, int& status);

// UPDATE_STATE_FAMILY_STATIC  The member after a converged increment dU
// (U: its end displacements before it): sections, springs, hinges and the
// chain's axial forces and chords advance once.
// dU       in/out  out: at the faces of the rigid zones.
// F        out     types other than 15: the end-force increment, which the
//                  loop adds to the committed end forces (replace false);
//                  15: the end forces from its section forces (-block 1,
//                  block 2), which replace them (replace true). Types 51
//                  to 70: F holds the force defect of their spring
//                  elements (what the springs' rules carry beyond the
//                  step's tangent times the increment), and the member's
//                  section forces, which the forces pass advanced by its
//                  matrix, take it too.
// defect_work out  when given: the work of that defect over the step (½ of
//                  it times the end increments), 0 for every other type.
// changed  out     the change flag: with control.tangent_update 1, types
//                  11, 12 and 51 to 70 report a fibre rule that left its
//                  stiffness branch; type 15 is tangent_update itself;
//                  0 in every other case.
void UPDATE_STATE_FAMILY_STATIC(const ControlRecord& control, const std::int32_t& type_analysis, const int& m,
                                dyn::MemberData& member, const dyn::ElementData& element, Vec1<double> dU,
                                Vec1<const double> U, Vec1<double> F, bool& replace, int& changed,
                                MemberFamilyTables& tables, int& status, double* defect_work = nullptr);

// FIBRE_PAIRING_CHECK_T15_STATIC  The set-up check of every active type-15
// member: its state update pairs the fibres of its two sections by order,
// so both sections must hold the same number of fibres. The first member
// whose sections differ (or whose records the tables do not hold) is named
// on the log (" エラー：材端断面のファイバー数が異なる部材：" with the
// member and both counts) and code is SETUP_CODE_FIBRE_DATA; else 0.
void FIBRE_PAIRING_CHECK_T15_STATIC(dyn::HingeSectionTables& tables, const Array1<dyn::MemberData>& members,
                                    const int& count, const Array1<dyn::ElementData>& elements, int& code);

}  // namespace statsolve
