// structure/output/result_slots.h, namespace dyn
// Slot numbers of the time-history result files in the RESULT_SLOT tables
// (opened flag, kind and unit per slot). The writers test the opened flag of
// their slot and write on its unit; the slot of a file never changes.
#pragma once

namespace dyn {

inline constexpr int SLOT_NOFC = 1;     // nofc_d, node force sums
inline constexpr int SLOT_HING = 2;     // hing_d, unbalanced node forces
inline constexpr int SLOT_DISP = 3;     // disp_d
inline constexpr int SLOT_DIBM = 4;     // dibm_d, member deformations
inline constexpr int SLOT_STSP = 5;     // stsp_d, member section forces
inline constexpr int SLOT_STBM = 6;     // stbm_d, fibre stresses of listed members
inline constexpr int SLOT_SHAR = 9;     // shar_d, member end displacements
inline constexpr int SLOT_ACC = 10;     // acc_d, relative acceleration
inline constexpr int SLOT_VEL = 11;     // vel_d
inline constexpr int SLOT_MAX = 12;     // max_d, node extremes (text)
inline constexpr int SLOT_ABSA = 13;    // absa_d, absolute acceleration
inline constexpr int SLOT_ENGY = 14;    // engy_d, energy balance (text)
inline constexpr int SLOT_AVE = 15;     // ave_d, fibre stresses
inline constexpr int SLOT_BETA = 16;    // beta_d, member extremes (text)
inline constexpr int SLOT_STRA = 17;    // Stra_D, fibre strains
inline constexpr int SLOT_T_EIGN = 19;  // T_Eign, mid-course eigenvalue results
inline constexpr int SLOT_A_OUT1 = 20;  // A_out1, actuator forces
inline constexpr int SLOT_A_OUT2 = 21;  // A_out2, actuator elongations
// The time-history run uses slots 1 to 22; the tables have 29 entries.
inline constexpr int RUN_SLOTS = 22;

}  // namespace dyn
