// structure/arbitrary/arbitrary_isolator.h, namespace dyn
// The isolator springs inside arbitrary members (types 51 to 70): the
// isolator shear spring (INTERNAL_ELEMENT_KIND 8, no length of its own) and
// the isolator macro element (kind 9, a bearing of length ℓ whose shear
// springs act at its mid-height). Both carry the multi-spring shear model of
// the type-5 bearing (isolator_element.h): the same spring directions, the
// same laws and the same per-spring loop records, so that a member made of
// one such element answers as the bearing does.
//
// Records of one element:
//   section  the first FIBRE_RECORD of its section (slot 0 the law code:
//            41 bilinear, 42 modified bilinear, 43 Kikuchi model, any other
//            value bilinear; slot 1 K1, 2 K2, 3 the device number, 4 QY,
//            6 D, 7 Kd, 8 Qd, 9 K1/K2, 10 the total rubber thickness in the
//            isolation file's unit (divided by its header integer).
//   element  the member's element values: E, G, A, J (place 4, RIX) and
//            I (place 6, RIZ) of the elastic terms.
//   record   an IsolatorSubelement of the run's ArbitraryIsolators, found by
//            the element's INTERNAL_ELEMENT_STATE record number.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "structure/elements/isolator_element.h"
#include "structure/model/isolation_file.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// The state of one isolator element of an arbitrary member.
struct IsolatorSubelement {
    IsolatorState springs;        // properties, state words and loops
    int32_t law = 0;              // 1 bilinear, 2 modified bilinear, 3 Kikuchi
    double K1 = 0.0;              // the bearing's first shear stiffness
    double acc_axial = 0.0;       // accumulated deformations of the
    double acc_y = 0.0;           // converged steps: axial, shear y and z
    double acc_z = 0.0;
    double Fy = 0.0, Fz = 0.0;    // the bearing's shear forces
    // The bearing's law values from its section record.
    double Hr = 0.0, D = 0.0, Kd = 0.0, Qd = 0.0, ratio = 0.0;
    int device = 0;
};

// IsolatorSpringLaw  Every spring of one isolator element through a
// converged step: the shear increments (dy, dz) from the accumulated shears
// (y, z) at the step's start, by the element's law; each spring's force and
// tangent are left in its loop record.
using IsolatorSpringLaw = void (*)(IsolatorSubelement& record, const MultiSpringDirections& directions,
                                   const IsolationRecord& devices, const double& dy, const double& dz,
                                   const double& y, const double& z);

// ArbitraryIsolators: the isolator elements of the run's arbitrary members,
// keyed by INTERNAL_ELEMENT_STATE record number (member.n_model_type + k -
// 1), with the spring directions and the device tables they share. The
// element set-up (serial) creates and restarts the records and lays the
// directions out for spring_count springs (0: the count of the dynamic
// model-type table, Model_type_table); the iteration only reads them; the
// state pass advances each member's own. A run with its own model-type
// table and isolation record (the static run) sets spring_count and
// devices to its own before the set-up, and with them its own spring form,
// spring_law (null: ISOLATOR_SPRING_STATES). In every run a member's end
// forces follow its isolator springs' forces after each step, as the
// bearing's do, not its tangent times the step (a spring that yields inside
// a step would otherwise carry the force of the tangent it started with).
struct ArbitraryIsolators {
    std::unordered_map<int64_t, IsolatorSubelement> records;
    MultiSpringDirections directions;
    int32_t spring_count = 0;
    const IsolationRecord* devices = &Isolation_data;
    IsolatorSpringLaw spring_law = nullptr;
    void reset() { *this = ArbitraryIsolators{}; }
};
extern ArbitraryIsolators Arbitrary_isolators;   // defined in arbitrary_isolator.cpp

// isolator_record  The record of INTERNAL_ELEMENT_STATE record `number`,
// null when there is no table or the set-up made none.
IsolatorSubelement* isolator_record(ArbitraryIsolators* isolators, const int64_t& number);

// Status of MSS_MODEL_INIT.
inline constexpr int ISOLATOR_OK = 0;
inline constexpr int ISOLATOR_NO_SPRINGS = 1;    // no spring directions, or K1 <= 0
inline constexpr int ISOLATOR_NO_DEVICE = 2;     // law 42 or 43 on a device the tables lack

// isolator_law  The law of a section code: 42 modified bilinear (2), 43
// Kikuchi model (3), any other bilinear (1).
int32_t isolator_law(const int32_t& code);

// MSS_MODEL_INIT  Set-up of a kind-8 element (axial_length 0) or a kind-9
// element (axial_length = its own length ℓ > 0): the record restarted from
// the section (k1 = K1/Σcos²θ, k2 = K2/Σcos²θ, Qy = QY/Σ|cos θ| per spring,
// every spring's state word -1, accumulators and forces 0), then K =
// MSS_STIFFNESS_SUMS with every spring at k1.
// section  in   the element's first FIBRE_RECORD, 24 slots (slot s at s + 1).
// status   out  ISOLATOR_OK; otherwise K and the record are left zero.
void MSS_MODEL_INIT(Mat1<double> K, const MemberData& member, const ElementData& element,
                    const MultiSpringDirections& directions, Vec1<const double> section,
                    const IsolationRecord& devices, const double& axial_length, IsolatorSubelement& record,
                    int& status);

// MSS_STIFFNESS_SUMS  The element's matrix from its springs' tangents
// (k1 while a spring has not yet stepped). With Lr = L/1000 (L the member
// length): axial E A/Lr (kind 8; kind 9 E A/ℓ with axial_length = ℓ),
// torsion G J/Lr, bending E I/Lr about y and z without coupling to the
// translations, and the shear block Σ k_i (c_i, s_i)ᵀ(c_i, s_i) on freedoms
// 2, 3 and 8, 9. K is overwritten.
void MSS_STIFFNESS_SUMS(Mat1<double> K, const MemberData& member, const ElementData& element,
                        const MultiSpringDirections& directions, const IsolatorSubelement& record,
                        const double& axial_length);

// ISO_STIFF_OFFSET_TRANSFORM  K := Tᵀ K T, T carrying each end's motion to
// where the shear springs act: across the member by half the accumulated
// shear deformations (p_y, p_z) and, for kind 9, along it by h = half the
// member length; then the axial force N (compression positive) couples the
// shear to the rotations: K(2,6), K(6,2), K(9,11), K(11,9) -= N and K(3,5),
// K(5,3), K(8,12), K(12,8) += N. h = 0 is the kind-8 form.
void ISO_STIFF_OFFSET_TRANSFORM(Mat1<double> K, const double& h, const double& p_y, const double& p_z,
                                const double& N);

// ISOLATOR_SUBELEMENT_STATE  One converged step of an isolator element from
// its 12 end increments w (member axes). Axial Δ = w7 - w1, rotations Δθ =
// w10..12 - w4..6, shear Δy = (w8 - w2) - Δθz ℓ/2, Δz = (w9 - w3) - Δθy ℓ/2
// (ℓ = 0: the plain differences). out receives Δ, Δy, Δz, Δθx, Δθy, Δθz;
// the accumulators add Δ, Δy, Δz. Under IANAL 9 and 10 every spring follows
// its law from du = Δy c_i + Δz s_i, starting at the accumulated deformation
// before the step, and Fy = Σ F_i c_i, Fz = Σ F_i s_i; under any other code
// the springs keep their start and Fy, Fz = K1 times the accumulated
// shears. law: the springs' step in place of ISOLATOR_SPRING_STATES (null:
// that one).
void ISOLATOR_SUBELEMENT_STATE(const int32_t& IANAL, const MultiSpringDirections& directions,
                               const double& length, IsolatorSubelement& record, Vec1<const double> w,
                               Vec1<double> out, const IsolationRecord& devices,
                               IsolatorSpringLaw law = nullptr);

// ISOLATOR_SUBELEMENT_STATE_PLAIN  The same step for the isolator shear
// spring, which has no length of its own: the shear increments are the
// plain end differences Δy = w8 - w2, Δz = w9 - w3, free of the rotations.
void ISOLATOR_SUBELEMENT_STATE_PLAIN(const int32_t& IANAL, const MultiSpringDirections& directions,
                                     IsolatorSubelement& record, Vec1<const double> w, Vec1<double> out,
                                     const IsolationRecord& devices, IsolatorSpringLaw law = nullptr);

// isolator_shear_tangents  The element's shear block Σ k_i (c_i, s_i)ᵀ
// (c_i, s_i) from its springs' current tangents: yy, yz, zz.
void isolator_shear_tangents(const MultiSpringDirections& directions, const IsolatorSubelement& record,
                             double& yy, double& yz, double& zz);

}  // namespace dyn
