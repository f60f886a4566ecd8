// reportgen/core/plasticity_history.h, namespace rg
// How the plasticity ratio of one member developed in time: per recorded
// step its ratio, the cumulative ratio so far and the normalised components
// behind them, read from the member-section strain file (dibm_d) for one
// section position of a frame member or for a shear-type member in one
// direction; as text and CSV.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "structure/casefiles/result_case.h"

namespace rg {

// SOSEI_HISTORY_ROW  Five reals per step: ratio, cumulative ratio, then
// x = εx/εy, y = Φy/Φyp, z = Φz/Φzp (shear-type: Uy/Uyp, Uz/Uzp, unused).
inline constexpr int SOSEI_HISTORY_ROW = 5;

// SOSEI_HISTORY_STEP  Ratio B of one step by the evaluation function
// (index 0..6) and the cumulative ratio C: a rise from E to B adds B − E
// when both lie above 1, B − 1 when only B does. Fills the row, then E = B.
void SOSEI_HISTORY_STEP(const int& function_index, const std::array<float, 3>& raw,
                        const std::array<double, 3>& reciprocals, std::span<float> row, float& E, float& C);
// SOSEI_HISTORY_STEP_S  The shear-type form: B = |component × reciprocal|,
// component 2 (Uy) or 3 (Uz).
void SOSEI_HISTORY_STEP_S(const int& component, const std::array<float, 3>& raw,
                          const std::array<double, 3>& reciprocals, std::span<float> row, float& E, float& C);

// WRITE_SOSEI_HIST_OUT, WRITE_SOSEI_HIST_CSV  The history of position p of
// member m; WRITE_SOSEI_HIST_S_OUT, WRITE_SOSEI_HIST_S_CSV that of member m
// in direction d (1 y, 2 z), the last record of each step standing. All
// read the N member headers into counts (section counts) and reciprocals,
// then the S steps into rows (S rows, cleared first); write_flag 1 writes.
// status  out  0 filled (and written);
//              1 the strain file does not open; p above the member's section
//                count; the output file could not be written; for the CSV
//                writers also a write_flag other than 1;
//              2 m outside 1..N, the file ends inside the member headers, or
//                the arrays are shorter than N members or S steps;
//              3 the file ends inside the steps: the rows read stand, the
//                later ones are 0, and the table is written with all S rows.
void WRITE_SOSEI_HIST_OUT(const int& write_flag, const std::string& path, const int& length, const int& m,
                          const int& p, int& status, const dyn::ResultCase& c, const int& file_kind,
                          const int& function_index, const int& N, std::span<float> rows, std::span<int32_t> counts,
                          std::span<std::array<double, 3>> reciprocals, const int& S, const float& dt);
void WRITE_SOSEI_HIST_CSV(const int& write_flag, const std::string& path, const int& length, const int& m,
                          const int& p, int& status, const dyn::ResultCase& c, const int& file_kind,
                          const int& function_index, const int& N, std::span<float> rows, std::span<int32_t> counts,
                          std::span<std::array<double, 3>> reciprocals, const int& S, const float& dt);
void WRITE_SOSEI_HIST_S_OUT(const int& write_flag, const std::string& path, const int& length, const int& m,
                            int& status, const dyn::ResultCase& c, const int& file_kind, const int& d, const int& N,
                            std::span<float> rows, std::span<int32_t> counts,
                            std::span<std::array<double, 3>> reciprocals, const int& S, const float& dt);
void WRITE_SOSEI_HIST_S_CSV(const int& write_flag, const std::string& path, const int& length, const int& m,
                            int& status, const dyn::ResultCase& c, const int& file_kind, const int& d, const int& N,
                            std::span<float> rows, std::span<int32_t> counts,
                            std::span<std::array<double, 3>> reciprocals, const int& S, const float& dt);

}  // namespace rg
