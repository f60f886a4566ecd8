// reportgen/core/dampers.h, namespace rg
// The damper report: per floor level the largest relative velocity [kine]
// and relative displacement [cm] its damper members reach in a dynamic run,
// each with the first stored step at which it occurs, from the second
// stress record of every damper member in stsp_d; and its two tables.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/num/array.h"
#include "structure/casefiles/result_case.h"

namespace rg {

// CAL_DAMPER_MAX  Per ordinal o = 1..D of the levels with dampers: the
// largest |velocity| (point 2 of F_fay, × 1000) and |displacement| (point 2
// of F_n_spring, × 100000) over the level's members and the S_d steps, and
// the first step reaching each (0 when nothing rose above 0).
// m_nn_mem_vd1  per level 1..L: end position of its members in m_shear_mem.
// m_nn_mem_vd2  per level 1..L: its ordinal, 0 for a level without dampers.
// status  out  0 computed; 1 refused (arrays left 0): an ordinal outside
//              1..D, a member outside 1..n_memb, a position past m_shear_mem
//              or step arrays shorter than S_d steps of n_memb members.
void CAL_DAMPER_MAX(Vec1<float> vmax_vd, Vec1<float> dmax_vd, const int& S_d, const int& n_memb, const int& D,
                    std::span<const float> F_n_spring, std::span<const float> F_fay, Vec1<const int32_t> m_nn_mem_vd1,
                    Vec1<const int32_t> m_nn_mem_vd2, std::span<const int32_t> m_shear_mem, const int& L,
                    Vec1<int32_t> vmax_vd_s, Vec1<int32_t> dmax_vd_S, int& status);

// The results of the last successful damper computation.
struct DamperMaxima {
    std::vector<int32_t> m_shear_mem, m_nn_mem_vd1, m_nn_mem_vd2;
    std::vector<float> vmax_vd, dmax_vd;
    std::vector<int32_t> vmax_vd_s, dmax_vd_S;
    int D = 0;
};

// CAL_DAMPER_REPORT  The whole computation: the damper members (kind 10)
// of every level l = 1..L as the members of story l, stsp_d read over S_d
// steps, then CAL_DAMPER_MAX.
// point_kind, m_type  per element record; member_element per member (the
// stsp_d reader's arrays).
// status  out  0 computed into `out`; otherwise `out` keeps the earlier
//              results: 1 no damper member ("選択された制振装置に関する部材は
//              存在しません"); 2 stsp_d not available; 3 it ended before step
//              S_d; 4 L outside 1..101 or the model arrays do not cover it;
//              5 a step array could not be had (`failed_array`, when
//              given, names it).
void CAL_DAMPER_REPORT(const dyn::ResultCase& c, const int& L, const int& S_d, const int& member_count,
                       std::span<const int32_t> codes, Vec1<const int32_t> point_kind,
                       Vec1<const int32_t> member_element, Vec1<const int32_t> m_type, DamperMaxima& out,
                       int& status, const char** failed_array = nullptr);

// WRITE_VD_OUT, WRITE_VD_CSV  The damper table from the roof (level
// n_story + 1) down to level 1; a level without dampers shows dashes (zeros
// in the CSV). The time of step k is |(k − N0)·Δt + t0|.
// status  out  0 written; 1 the file could not be written (or the arrays
//              do not cover the levels and ordinals).
void WRITE_VD_OUT(const std::string& path, const int& length, Vec1<const float> vmax_vd, Vec1<const float> dmax_vd,
                  const int& n_story, Vec1<const int32_t> m_nn_mem_vd2, int& status, const double& N0,
                  const double& dt, const double& t0, Vec1<const int32_t> vmax_vd_s, Vec1<const int32_t> dmax_vd_S);
void WRITE_VD_CSV(const std::string& path, const int& length, Vec1<const float> vmax_vd, Vec1<const float> dmax_vd,
                  const int& n_story, Vec1<const int32_t> m_nn_mem_vd2, int& status, const double& N0,
                  const double& dt, const double& t0, Vec1<const int32_t> vmax_vd_s, Vec1<const int32_t> dmax_vd_S);

}  // namespace rg
