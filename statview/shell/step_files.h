// statview/shell/step_files.h, namespace statview
// The step readers of the static result files: one call opens a file, one
// call per load step reads that step's group into the result store's
// arrays, one call closes. The records are read by the static core's
// readers beside their writers (structure/output/result_layout.h), so
// that the presenter reads exactly what the solver wrote. A kind is read
// only when the case lists it for input.
//
// State protocol of the node and member readers (an int the caller owns):
// 0 asks to open, -1 asks to close, any other value asks to read the load
// step `step` (0-based). Each reader says below what it leaves in it.
//
// Arrays are the caller's, sized from the counts before the loading; a
// reader that finds an array too small for the step asked reads nothing,
// closes its unit and ends the loading (state -1), so that nothing is
// written past an array.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "display/static_display_model.h"
#include "presenter/shell/case_access.h"
#include "structure/output/result_layout.h"

namespace statview {

inline constexpr int STEP_UNIT = 20;
inline constexpr std::size_t SECTION_POINTS_PER_MEMBER = 5;   // slots of a member per step

// File kinds of the result files read here.
inline constexpr int KIND_NOFC_S = 21, KIND_DISP_S = 22, KIND_DISP_L = 23, KIND_STSP_S = 25,
                     KIND_STBM_S = 26, KIND_MODE_S = 27, KIND_ENGY_S = 28, KIND_SHAR_S = 29,
                     KIND_LINR_S = 30, KIND_PD_S = 31, KIND_SRY_S = 32, KIND_DISP_D = 38, KIND_ACC_D = 45,
                     KIND_VEL_D = 46, KIND_ABSA_D = 48;

// Opens the file of a kind on `unit` for reading, status old; false when
// the case does not list the kind for input, it has no name or the open
// fails.
bool open_kind_file(const dynview::DynCase& c, int kind, int unit, bool unformatted);

// Why the file of a kind could not be read, for the window's message: the
// kind not listed for input, the file (by its path) that does not open, or
// for record > 0 that record of it, which is not what the reader expected.
std::string kind_file_fault(const dynview::DynCase& c, int kind, long record, std::string_view expected);

// READ_STEP_RECORD_STATIC  Node translations, 3 R4 per node.
// selector      in      2 "vel_d", 3 "acc_d", 4 "absa_d", any other "disp_s".
// array         in/out  [step][n_point][3].
// state         in/out  open: 0 open, 1 nothing to read (kind not listed,
//                       open failed). Read: unchanged, or -1 when the file
//                       ended (mid-step: the nodes read so far stay) or the
//                       array has no room for the step; unit closed.
// steps_loaded  out     on -1: `step`, the complete steps before it.
void READ_STEP_RECORD_STATIC(const dynview::DynCase& c, const int& selector, std::span<float> array,
                             int& state, const int& step, const int& n_point, std::int32_t& steps_loaded);

// Why the last read of READ_STEP_RECORD_STATIC, READ_STEP_RECORD2_STATIC or
// READ_SHAR_S stopped before the end of its file: the file, the record and
// what is wrong with it (dynview::RecordFramingFault); "" when it stopped at
// the end of the file, or the file has been opened again since.
const std::string& step_file_fault();

// READ_STEP_RECORD2_STATIC  Nodal forces (selector 5 "nofc_s"), unbalanced
// forces (6 "disp_l") or dynamic displacements (any other, "disp_d"), as
// READ_STEP_RECORD_STATIC; peak rises to the largest |component| read. At
// the end of the file state -1 only.
void READ_STEP_RECORD2_STATIC(const dynview::DynCase& c, const int& selector, std::vector<float>& array,
                              int& state, const int& step, const int& n_point, float& peak);

// READ_SHAR_S  Member end displacements, 12 R4 per member ("shar_s").
// open: state 0 and the whole array [0..steps-1][n_member][12] cleared; 1
// nothing to read. Read: as READ_STEP_RECORD_STATIC, `steps` := step on -1.
void READ_SHAR_S(const dynview::DynCase& c, std::vector<float>& array, int& state, const int& step,
                 const int& n_member, std::int32_t& steps);

// The section-force arrays of the store: [step][n_member][5] each.
struct SpringArrays {
    std::vector<std::int32_t>& code;
    std::array<std::vector<float>, 7>& values;
};

// READ_SPRING_STRESS_STATIC  Section forces ("stsp_s"), the records of
// every member as the solver wrote them for its element type, with the
// state values the solver scaled down restored. Slots along the member:
// the i-end in slot 0, the j-end in the last slot of the member's section
// points, the inner sections between in file order. An arbitrary member
// has as many records as its model has sections (model.arbitrary_sections,
// as the solver writes them); those of inner sections beyond the slots of
// its pattern are read past. A spring (types 3 to 6)
// shows its first record's item 2 in slots 0 and 1 and its state value in
// slot 2; a buckling member (types 13, 33) its restored state value in slot
// 2 of item 2 and the item 5 of its ends in slots 1 and 2 of item 5.
// open: state 0 when the file is open, -1 nothing to read. Read: state
// unchanged also at the end of the file (the slots not read keep their
// values; every later call finds the end again); -1 when the arrays have no
// room for the step or the file is damaged (unit closed).
void READ_SPRING_STRESS_STATIC(const dynview::DynCase& c, int& state, const int& step, const int& n_member,
                               const dyn::disp::StaticDisplayModel& model, SpringArrays arrays);

// The section records one load step of "stsp_s" holds for members
// 1..n_member of the model, as READ_SPRING_STRESS_STATIC reads them; 0 when
// the model has no such members.
long long STSP_S_STEP_RECORDS(const dyn::disp::StaticDisplayModel& model, int n_member);

// Element type code of the solver (the slot of the model type table) of a
// structure-file M_TYPE; 51..70 stand for themselves; 0 for no such type.
int element_type_of(int m_type);

// READ_LINR_S / READ_SRY_S  Fibre stresses ("linr_s", kind 30) and strains
// ("sry_s", kind 32) on unit 5, one value per record after a one-integer
// header. state on entry: 0 open (0 open, -1 not listed or failed); 1 read
// values first .. first + count (1-based) into values[first-1 ..] (0 read;
// -1 at the end of the file, values from the one that met it up to `last`
// set to 0); 2 read the header (the value read; -1 at the end of the file,
// unit closed); any other value closes (0). Values beyond the array are
// not read (state -1).
inline constexpr int FIBRE_VALUES_UNIT = 5;
void READ_LINR_S(const dynview::DynCase& c, int& state, std::vector<float>& values, const int& last,
                 const int& first, const int& count);
void READ_SRY_S(const dynview::DynCase& c, int& state, std::vector<float>& values, const int& last,
                const int& first, const int& count);

}  // namespace statview
