// reportgen/core/story_tables.h, namespace rg
// The text (.out) and CSV files of the story and floor reports, which the
// user names and a spreadsheet opens: the response-maxima graphs' numbers,
// the floor response table, the story drift table and the story shear table.
// Nothing reads them back. Each writes CP932 lines, one record per line, to
// the whole path it is given (the first `length` bytes of `path`), written
// whole or not at all: a file that cannot be opened or written keeps its
// earlier content.
//
// N is the story count; per-story arrays hold stories 1..N, floor arrays
// floors 1..N + 1 (floor N + 1 the roof, "RFL"). The time of a maximum at
// step t is |(t − N0)·Δt + t0| [s]. A drift angle is 1 / drift_ratio_r, 0
// for a story whose ratio is 0 (no drift).
// direction  0 X, 1 Y (2 Z for the floor table); per_line 1 heads the file
// with the grid line `line`; another direction writes no heading.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/num/array.h"

namespace rg {

// WRITE_GRAPH_OUT, WRITE_GRAPH_CSV  The response-maxima graphs' numbers:
// floor accelerations, overturning moments, drift angles and shears.
// status  out  1 the file could not be written, 0 written.
void WRITE_GRAPH_OUT(const std::string& path, const int& length, Vec1<const float> drift_ratio_r,
                     Vec1<const float> acc_floor_max, Vec1<const float> m_overturn, Vec1<const float> q_story_max,
                     const int& N, int& status, const int& direction, const int& per_line, const int& line);
void WRITE_GRAPH_CSV(const std::string& path, const int& length, Vec1<const float> drift_ratio_r,
                     Vec1<const float> acc_floor_max, Vec1<const float> m_overturn, Vec1<const float> q_story_max,
                     const int& N, int& status);

// WRITE_KASOKU_HYO_OUT, WRITE_KASOKU_HYO_CSV  The floor response table:
// per floor the largest acceleration, velocity and displacement with their
// times. status  out  −1 the file could not be written, 0 written.
void WRITE_KASOKU_HYO_OUT(const std::string& path, const int& length, Vec1<const float> acc_floor_max,
                          Vec1<const float> vel_floor_max, Vec1<const float> disp_floor_max, const int& direction,
                          const int& N, int& status, const double& N0, const double& dt, const double& t0,
                          Vec1<const int32_t> acc_floor_step, Vec1<const int32_t> vel_floor_step,
                          Vec1<const int32_t> disp_floor_step);
void WRITE_KASOKU_HYO_CSV(const std::string& path, const int& length, Vec1<const float> acc_floor_max,
                          Vec1<const float> vel_floor_max, Vec1<const float> disp_floor_max, const int& direction,
                          const int& N, int& status, const double& N0, const double& dt, const double& t0,
                          Vec1<const int32_t> acc_floor_step, Vec1<const int32_t> vel_floor_step,
                          Vec1<const int32_t> disp_floor_step);

// WRITE_SOUHEN_HYO_OUT, WRITE_SOUHEN_HYO_CSV  The story drift table.
// WRITE_SOUSEN_HYO_OUT, WRITE_SOUSEN_HYO_CSV  The story shear table.
// error  out  1 the file could not be written, 0 written.
void WRITE_SOUHEN_HYO_OUT(const std::string& path, const int& length, Vec1<const float> drift_ratio_r,
                          Vec1<const float> d_story_max, Vec1<const float> d_story_step, const int& direction,
                          const int& N, const double& N0, const double& dt, const double& t0, const int& per_line,
                          const int& line, int& error);
void WRITE_SOUHEN_HYO_CSV(const std::string& path, const int& length, Vec1<const float> drift_ratio_r,
                          Vec1<const float> d_story_max, Vec1<const float> d_story_step, const int& direction,
                          const int& N, const double& N0, const double& dt, const double& t0, const int& per_line,
                          const int& line, int& error);
void WRITE_SOUSEN_HYO_OUT(const std::string& path, const int& length, Vec1<const float> q_story_max,
                          Vec1<const float> q_story_coef, const float& w_total_above_1f,
                          Vec1<const float> q_story_step, const int& direction, const int& N, const double& N0,
                          const double& dt, const double& t0, const int& per_line, const int& line, int& error);
void WRITE_SOUSEN_HYO_CSV(const std::string& path, const int& length, Vec1<const float> q_story_max,
                          Vec1<const float> q_story_coef, const float& w_total_above_1f,
                          Vec1<const float> q_story_step, const int& direction, const int& N, const double& N0,
                          const double& dt, const double& t0, const int& per_line, const int& line, int& error);

// WRITE_QD_OUT, WRITE_QD_CSV  The static Q-δ curves: m_shear holds n rows
// of N (Q, δ) pairs (row r the story stories[r − 1]); each file lists δ
// before Q. status  out  0 written, 1 the file could not be written.
void WRITE_QD_OUT(const std::string& path, const int& length, std::span<const float> m_shear, const int& N,
                  const int& n, std::span<const int32_t> stories, const int& direction, int& status,
                  const int& per_line, const int& line);
void WRITE_QD_CSV(const std::string& path, const int& length, std::span<const float> m_shear, const int& N,
                  const int& n, std::span<const int32_t> stories, const int& direction, int& status,
                  const int& per_line, const int& line);

}  // namespace rg
