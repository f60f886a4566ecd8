// structure/elements/spring_family.h, namespace dyn
// The element types of the spring family in the set-up and the element
// loops: 2 shear spring, 3 truss, 4 cable (spring_elements.h), 5 multi-
// spring isolator (isolator_element.h), 7 graded spring and 9 coupling
// spring (coupling_elements.h). One entry per loop, so that the loops
// dispatch the whole family in one place.
//
// Energy: after a converged step each member's end forces go from their
// value at the step start to the value its rule left, and the work of the
// step is the trapezoid of the two over the step's end increments
// (ADD_ELEMENT_ENERGY with the actual change). A rule that ends a branch
// inside the step, or sets its forces itself (slip-type springs, the cable,
// the bilinear truss, the isolator springs), is counted with the forces it
// reached, so that the hysteretic energy closes the balance. Type 7 adds
// its own work (ELEM_FORCE_T7): its forces follow its fixed matrix.
#pragma once

#include <cstdint>

#include "structure/dampers/link_springs.h"
#include "structure/elements/isolator_element.h"
#include "structure/elements/spring_elements.h"
#include "structure/model/isolation_file.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// The states of the family's members. The time-history set-up sizes and
// fills them (SETUP_SPRING_FAMILY); the element loops advance them.
struct SpringFamilyStates {
    Array1<SpringElementState> member;   // types 2, 3, 4, by member number
    Array1<LinkSpringState> link;        // type 7, by member number
    Array1<IsolatorState> isolator;      // type 5, by n_model_type
    MultiSpringDirections directions;    // the spring directions of every isolator
    // The spring models of the decade-1 shear springs: 27 reals per model,
    // model ro_index of the element record (Run.RO_MODEL_TABLE).
    Vec1<const double> ro_models;
    // The device tables of the rubber laws (the isolation file); null: none.
    const IsolationRecord* devices = nullptr;
    void reset() { *this = SpringFamilyStates{}; }
};
// The states of the time-history run: sized by its set-up, released with
// its run arrays. Only driver-level code names it.
extern SpringFamilyStates Spring_family_states;   // defined in spring_family.cpp

// True for the element types of this family.
bool spring_family(int32_t element_type);

// INIT_SPRING_ELEMENT  The member-axes initial matrix of a family member
// (the INIT_ELEMENT_Tnn of its type), the element state kept nowhere; the
// set-up dispatch of INIT_ELEMENTS. Type 9 writes its log line here.
void INIT_SPRING_ELEMENT(const MemberData& member, const ElementData& element,
                         const ModelTypeTable& Model_type_table, MemberMatrix& matrix);

// SETUP_SPRING_FAMILY  Checks the family's members and sets their states
// up as their set-up routines leave them (the matrices are INIT_ELEMENTS'
// work). Sizes states.member and states.link to memb and states.isolator to
// the type-5 member count; the directions from the model's spring count
// (Cal_MSS_dat, which also fills the table's mss_directions). ro_models and
// devices are the caller's to set before.
// status  out  0 ready; CODE_SPRING_ELEMENT with one log line naming the
//              member when a member's data cannot be used: a truss or cable
//              without a positive clear length or stiffness, a type-2
//              spring of a decade-1 code without its spring model, an
//              isolator without springs or with a law whose device the
//              isolation file does not hold; CODE_SPRING_PARAMETERS when a
//              shear spring's rule parameters are refused
//              (CHECK_SPRING_PARAMETERS).
void SETUP_SPRING_FAMILY(const Array1<ElementData>& Element_data, const Array1<MemberData>& Member_data,
                         const ParameterC& Parameter_C, ModelTypeTable& Model_type_table,
                         SpringFamilyStates& states, int32_t& status);

// SPRING_FAMILY_STIFFNESS  The member's iteration matrix in member axes
// (table A of the loops): type 2, 4, 5 from code 9 on, type 3 with its
// geometric terms under 8 and 10 (D the member-axes total displacements,
// N = state_block 1) and its axial stiffness under 9. Returns false, with
// the matrix untouched, where the type keeps its matrix. m: member number.
bool SPRING_FAMILY_STIFFNESS(const MemberData& member, const int32_t& m, const ElementData& element,
                             const SpringFamilyStates& states, const int32_t& IANAL,
                             Vec1<const double> D, MemberMatrix& matrix);

// SPRING_FAMILY_STEP  End forces and state update of one member after a
// converged step (tables B and C), its work added to energy.
// m         in      member number.
// Kg        in      its Member_tangent entry (global axes).
// G         in      12 raw global end increments (before the rigid-floor step).
// L, U      in      12 member-axes end increments and displacements at the
//                   step start.
// Li, Lj    in      its end axes.
void SPRING_FAMILY_STEP(MemberData& member, const int32_t& m, const ElementData& element,
                        SpringFamilyStates& states, const MemberMatrix& Kg, Vec1<const double> G,
                        Vec1<const double> L, Vec1<const double> U, Mat1<const double> Li,
                        Mat1<const double> Lj, const Array1<NodeData>& nodes, const int32_t& IANAL,
                        double& energy);

// spring_family_end_forces  R, the member's end forces as element end
// forces in member axes (table C): -F at 1-3, the j-end forces at 7-9.
void spring_family_end_forces(const MemberData& member, Vec1<double> R);

}  // namespace dyn
