// reportgen/core/modes.h, namespace rg
// The eigenvalue reports: the eigen table (mode, natural period and the
// participation factors) as text and CSV, and the mode figure of a
// shear-type model, the chosen mode's displacement per floor level from the
// eigenvalue run's own mode-shape reader.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/num/array.h"
#include "structure/casefiles/result_case.h"

namespace rg {

// READ_OMEG_D  The eigen table of the case's omeg_d as the eigenvalue
// run's reader reads it (the last of its tables): mode numbers 1..n, the
// natural periods [s] and the participation factors with their signs, n the
// mode count of the file's first line; each array sized n.
// status  out  0 read; 1 the file is not in the case, does not read or
//              lists fewer rows than its count (the arrays untouched).
void READ_OMEG_D(const dyn::ResultCase& c, std::vector<int32_t>& mode_no, std::vector<float>& mode_period,
                 std::vector<float>& mode_beta_x, std::vector<float>& mode_beta_y, std::vector<float>& mode_beta_z,
                 int& status);

// WRITE_KOYU_HYO_OUT, WRITE_KOYU_HYO_CSV  Rows 1..n of the mode table (the
// arrays from index 1).
// status  out  0 written; 1 the file could not be written, or n lies
//              outside 0..the arrays' length (nothing written).
void WRITE_KOYU_HYO_OUT(const std::string& path, const int& length, Vec1<const int32_t> mode_no,
                        Vec1<const float> mode_period, Vec1<const float> mode_beta_x, Vec1<const float> mode_beta_y,
                        Vec1<const float> mode_beta_z, const int& n, int& status);
void WRITE_KOYU_HYO_CSV(const std::string& path, const int& length, Vec1<const int32_t> mode_no,
                        Vec1<const float> mode_period, Vec1<const float> mode_beta_x, Vec1<const float> mode_beta_y,
                        Vec1<const float> mode_beta_z, const int& n, int& status);

// PREPARE_MODE_ZU  D_mode (0-based, n_floor entries; entry k the level
// k + 1) from mode m of the case's mode files: for every story shear member
// (kind 6) in member order, entry s − 1 the direction component (1..3) of
// its lower end's shape and entry s that of its upper end (the higher z;
// equal heights make the first end the lower), s its story number. A later
// member of a story overwrites an earlier one; levels no such member reaches
// are 0; m = 0 gives all zeros.
// node_xyz 3 per node, memb_node 2 per member, memb_kind and memb_story per
// member (layouts of story.h).
// status  out  0 prepared; 1 mode m is not in the files (or they are not
//              available); 2 a direction outside 1..3, a story whose levels
//              lie outside D_mode, or model arrays that do not cover the
//              members and nodes. D_mode is all zeros after any failure,
//              so that no figure shows another mode's shape.
void PREPARE_MODE_ZU(const dyn::ResultCase& c, const int& n_node, const int& n_memb, std::span<float> D_mode,
                     const int& n_floor, const int& direction, std::span<const float> node_xyz,
                     std::span<const int32_t> memb_node, std::span<const int32_t> memb_kind,
                     std::span<const int32_t> memb_story, int& status, const int& m);

// WRITE_MODE_ZU_OUT  The mode figure's text: mode m, then the levels from
// the roof (entry n_story) down to level 1 (entry 0).
// status  out  0 written; 1 the file could not be written or D_mode holds
//              fewer than n_story + 1 entries.
void WRITE_MODE_ZU_OUT(const std::string& path, const int& length, std::span<const float> D_mode,
                       const int& n_story, const int& m, int& status);

}  // namespace rg
