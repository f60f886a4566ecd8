// structure/control/static_control_readers.h, namespace statsolve
// The static control data of a case: "scontl" (load and displacement
// stages, iteration), "soutcl" (output), "seigen" (buckling) and "deigen"
// (vibration eigenvalues), all control-data files of the common layout read
// by kind name through the case registry. Each reader keeps its own image
// (item k of the file in slot k; slot 0 the counts) and hands the values on;
// a failed read leaves the reader's outputs untouched and sets err 1.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "structure/control/control_data.h"
#include "platform/num/array.h"

namespace statsolve {

inline constexpr int MAX_LOAD_STAGES = 12;
inline constexpr int MAX_DISP_STAGES = 10;
inline constexpr int OUTPUT_MEMBER_LIST = 10;   // "soutcl" items 6..15

// The readers' images. READ_SCONTL writes its cut-down stage steps back
// into its image; READ_SOUTCL clears its integer slots 1..29 before a read.
struct StaticControlImages {
    dyn::ControlDataImage scontl, soutcl, seigen, deigen;
    void reset() { *this = StaticControlImages{}; }
};
extern StaticControlImages Static_control_images;

// CTL_DATA_FILE_IO_STATIC  Reads the control-data file of a kind name.
// result      in/out  0 in. Out: 0 read; -1 the kind is not in the kind
//                     table, the file cannot be opened or its contents are
//                     short or malformed (nothing is taken from it); -2 the
//                     kind has no record or a blank name; -3 input is not
//                     permitted. Every failure has its line on the log.
// kind_name   in      six bytes, e.g. "scontl".
// ints, reals out     slot 0 the counts (NI; NR + 0.5), slots 1.. the items.
void CTL_DATA_FILE_IO_STATIC(int& result, const std::string& kind_name, std::span<std::int32_t> ints,
                             std::span<float> reals);

// READ_SCONTL  Load and displacement stages of "scontl".
// err            out  0 read; 1 the file could not be read, or it was read
//                     but is refused (a line " エラー：" on the log): more than
//                     12 load stages or 10 displacement stages, stages
//                     while the step interval is below 1, or a stage in use
//                     whose load increment (its factor on S1 or S2) is
//                     beyond casehub::kMaxLoadFactor or whose displacement
//                     increment is beyond casehub::kMaxCoordinate cm (the
//                     refusal names the file, the record and the value).
// analysis_type  in   5 (linear buckling): nm_load := 0, no stage is filled.
// load_amps      out  (12, 2): load_amps(i, 1) real 1 + i, (i, 2) real 13 + i.
// load_steps     out  12: step of stage i cut down to a multiple of the interval.
// disp_stages    out  (10, 3): cut-down step, nm_point, nm_free of stage i.
// disp_amps      out  10: amp_disp of stage i.
// step_interval  in   the output step interval of READ_SOUTCL.
// The other outputs are the single items named by their arguments.
void READ_SCONTL(int& err, const int& analysis_type, int& init_imperfection, double& amp_imperfection,
                 int& integer28, int& nm_load, Mat1<double> load_amps, Vec1<std::int32_t> load_steps,
                 int& nm_disp, Mat1<std::int32_t> disp_stages, Vec1<double> disp_amps, int& integer30,
                 int& IT_ANALYS, double& r_eps, int& n_roop, int& method, double& beta, int& jikuzero,
                 double& jikuzero_alph, int& integer53, const int& step_interval);

// READ_SOUTCL  Output control of "soutcl".
// err            out  0 read; 1 not read, or refused: a step interval below
//                     1 (every load step is a multiple of it).
// load_node, displacement_node        out  items 2, 3; below 1 become 1.
// load_direction, displacement_direction out items 4, 5; outside 1..6 become 3.
// list           out  11 entries: list(1) the count, list(2..) the non-zero
//                     items 6..15 in order, zeros after them. (The list is
//                     passed 1-based: list(1) is the count element 0.)
// zero           out  always 0.
// The rest are items 1, 16..27 and reals 1, 2 as their names say.
void READ_SOUTCL(int& err, int& step_interval, int& load_node, int& load_direction, int& displacement_node,
                 int& displacement_direction, double& real1, Vec1<std::int32_t> list, int& integer16,
                 int& integer17, int& integer18, int& integer19, double& real2, int& integer20,
                 int& integer21, int& integer22, int& integer23, int& zero, int& integer25,
                 int& integer26, int& integer27, int& integer24);

// Get_static_loadf  1 when flag A of "sload1" (kind 3), "sload2" (kind 4)
// is 1, else 0. Reads no file.
void Get_static_loadf(int& has_sload1, int& has_sload2);

// READ_SEIGEN  "seigen": modes, iteration limit, tolerance.
void READ_SEIGEN(int& err, int& nmode, int& iter, double& epsj);

// READ_DEIGEN_STATIC  "deigen" for the vibration eigenvalue run inside a
// static run; real 2 is 8.0 when it is exactly 0.
void READ_DEIGEN_STATIC(int& err, int& integer1, int& integer2, double& real1, int& integer3,
                        int& integer4, int& integer6, int& integer5, double& real2);

}  // namespace statsolve
