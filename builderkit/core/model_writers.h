// builderkit/core/model_writers.h, namespace sm
// The solver input files Save writes from the builder's model: the
// information file, the structure file, the spring model file, the mass
// file and the three load files, each one kind of the case. The solvers
// read every numeric record list-directed; the widths below keep a blank
// before every value.
//
// Every writer checks, in this order: its nothing-to-write test (status -1),
// the kind's write flag (1), the open (3). The file is written whole or not
// at all: records go to a file beside the old one, which takes its place
// only when every record went out; a failed write (a full disk) gives 4 and
// leaves the old file as it was.
#pragma once

#include <functional>
#include <string>

#include "casehub/session.h"
#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"

namespace sm {

// FileWriteStatus.
inline constexpr int WRITE_NOTHING = -1;       // nothing to write; file untouched
inline constexpr int WRITE_DONE = 0;           // written and closed
inline constexpr int WRITE_NOT_PERMITTED = 1;  // the kind's write flag is not 1
inline constexpr int WRITE_READ_ONLY = 2;      // the kind's read flag is not 1 (access probe)
inline constexpr int WRITE_OPEN_FAILED = 3;    // blank name or the open failed
inline constexpr int WRITE_FAILED = 4;         // a record could not be written; old file kept

// The write flag, the open and the records of one kind's file on
// WRITE_UNIT: 1 the write flag is not 1, 3 no name or the open failed, 4 a
// record could not be written (the old file kept), 0 written.
int write_kind_file(const casehub::Session& session, int kind, const std::function<void(int unit)>& records);

// The structure file after its title block, on an open unit: the counts,
// nodes, local axes, restraints, elements (a second record for M_TYPE 11,
// 15 and 21 and for 12 and 22), members and rotations.
void WRITE_STRUCT_RECORDS(int unit, const BuilderModel& m);

// The status text of a Save step's message: 0 "書き込み完了", 1 "書き込み禁止",
// 2 "読み取り専用", 3 "ファイル名エラー", 4 "書き込みエラー".
const char* write_status_text(int status);

// WRITE_INFO_FILE  Counts, story and level names, frame names (" dmx1" /
// " dmy1" when a direction has none) and story heights. An empty name slot
// is written as one blank.
void WRITE_INFO_FILE(const casehub::Session& session, const ShearModelInput& in, int& status);

// WRITE_STRUCT_FILE with WRITE_STRUCT_RECORDS  The title block (caseTitle,
// titleLines, 50 bytes each), the six counts, then nodes, local axes,
// restraints, elements (three lines each, a fourth for M_TYPE 11/21/12/22),
// members and rotations.
void WRITE_STRUCT_FILE(const casehub::Session& session, const BuilderModel& m, const ShearModelInput& in,
                       int& status);

// WRITE_ROMODL_FILE  The spring models of the M_TYPE 2 elements of rule 11
// or 12, in element order (element k uses springModels record k - 1);
// -1 when there is none.
void WRITE_ROMODL_FILE(const casehub::Session& session, const BuilderModel& m, int& status);

// WRITE_MASS_FILE  The nodes with a mass (either value not 0.0, so a NaN
// counts), their count first; with no mass the count 0.
void WRITE_MASS_FILE(const casehub::Session& session, const BuilderModel& m, int& status);

// WRITE_LOAD_FILE  The loaded nodes (any of six values not 0.0) of load
// code 1 (kind 3, nodeLoads[0]), 2 (kind 4, [1]) or 11 (kind 5, [2]); any
// other code -1. With no loaded node the file is written with the count 0
// when the kind may be written, so that no load of an earlier Save reaches
// the solver; when it may not or has no name, -1.
void WRITE_LOAD_FILE(const casehub::Session& session, const BuilderModel& m, int load_code, int& status);

// WRITE_FIBERM_FILE  The fibre sections of a converted frame (modelKind 2):
// the section count; per section its number, fibre count and head words
// 1..20; per fibre its number in the section, material code and words
// 1..9, then, on a line of their own, the words from 10 on that the
// readers take for its code (casehub::FIBRE_EXTRA_VALUES: five for the
// concrete of these sections). Reals are written with eight significant
// digits, so that a strain or a small area reads back as it was. -1 when
// there is no section.
void WRITE_FIBERM_FILE(const casehub::Session& session, const BuilderModel& m, int& status);

// STAMP_WRITTEN_KIND  The date-time stamp into the kind's description when
// its write flag is 1.
void STAMP_WRITTEN_KIND(casehub::Session& session, int kind);

// The eigenvalue control data ("deigen", kind 14) that a lumped-mass model
// can run. The dynamic solver's block iteration needs more unknowns than
// its vectors, min(2 p, p + 8) for p modes, which a shear model of a few
// storeys never has: its eigen run would refuse the case's defaults (five
// modes by the subspace method). The solution method becomes the third,
// the generalized Jacobi method (the QZ method of the complex problem),
// which the eigenvalue dialog names for shear models, and the number of
// modes at most the model's mass degrees of freedom; every other value
// stays as the file holds it.
// status out: -1 the case names no deigen file, its file cannot be read, or
// it asks nothing the model cannot run (file untouched); 1 its write flag
// is off; 3 it cannot be written (the old file kept); 0 written.
inline constexpr int KIND_DEIGEN = 14;
inline constexpr int32_t DEIGEN_METHOD_JACOBI = 2;   // slot 3: "一般化ヤコビ法" / "QZ法"
void FIT_EIGEN_CONTROL(const casehub::Session& session, const BuilderModel& m, int& status);

// The mass degrees of freedom of the model: its nodes' non-zero masses in
// X and Y along a freedom that is not restrained.
int mass_freedoms(const BuilderModel& m);

// The largest mode count the frame solver's block iteration can give a
// frame model (casehub::modes_the_masses_allow): its unknowns numbered as
// the solver numbers them (a tied freedom is its master's), each stage's
// weights on the free translations of their node, the stage with fewer
// unknowns carrying a mass deciding; 0 when not one mode fits.
int frame_mode_limit(const BuilderModel& m);

// FIT_EIGEN_MODE_COUNT  The eigenvalue control data of a frame model: its
// number of modes brought down to frame_mode_limit where it asks more; the
// solution method and every other value stay as the file holds them (the
// generalized Jacobi method is for shear models). Status as
// FIT_EIGEN_CONTROL's.
void FIT_EIGEN_MODE_COUNT(const casehub::Session& session, const BuilderModel& m, int& status);

}  // namespace sm
