// statview/shell/tables.h, namespace statview
// The data tables of Statview: CSV tables for the spreadsheet program and
// fixed-column ".out" listings. CSV tables are Shift-JIS text, one record a
// line, the commas literal texts between fixed-width fields so that every
// number keeps its leading blanks; a title line and a header line (its
// texts joined by single commas) come first. ".out" tables hold the same
// numbers in fixed columns without commas, titles or headers.
//
// Every writer takes the chosen path (at most 550 bytes) and sets status:
// 0 the table was written; 1 not (an empty or too long path, a file that
// cannot be opened, a write that failed, or nothing to write for the
// window's mode). A file is replaced only when it was written whole: on
// status 1 an earlier file of that name is as it was and no new one stays.
// Numbers: In an integer right-aligned in n columns, F18.6 fixed point,
// E16.8 and E18.8 the exponent form 0.ddddddddE+xx right-aligned.
// Row i of a table of load steps is stored step i, numbered by the
// solver's load step i x output_interval (SolverLoadStep), as the windows
// name it.
#pragma once

#include <array>
#include <span>
#include <string>

namespace statview {

inline constexpr int TABLE_UNIT = 20;
inline constexpr std::size_t TABLE_PATH_WIDTH = 550;

// The text shown when a table cannot be written.
inline constexpr const char* TABLE_OUTPUT_ERROR = "Error! The system can not output this file.";

// The member information dialog's table: rows axial force, y, z (bending
// moments for M_TYPE 1 and above 10, shear forces for the spring and
// device types), plastic function; columns left end, centre, right end.
struct MemberTable {
    int member = 0, m_type = 0, step = 0;
    std::array<std::array<float, 3>, 4> current{}, maximum{};
};
void WRITE_MEMBER_CSV_STATIC(const std::string& path, int& status, const MemberTable& t);

// The node information dialog's table: x, y, z.
struct NodeTable {
    int node = 0, step = 0;
    std::array<float, 3> displacement{}, negative{}, positive{};
};
void WRITE_NODE_CSV_STATIC(const std::string& path, int& status, const NodeTable& t);

// A fibre's stress and strain per load step, N rows from step 1.
void WRITE_STRESS_STRAIN_CSV_STATIC(const std::string& path, const int& N, std::span<const float> stress,
                                    std::span<const float> strain, int& status, const int& output_interval);
void WRITE_STRESS_STRAIN_OUT_STATIC(const std::string& path, const int& N, std::span<const float> stress,
                                    std::span<const float> strain, int& status, const int& output_interval);

// The history graph's data by its display mode: 0 (or below) the load-
// displacement relation (H the displacement over dmax, L the two load
// factors over lmax), 1 the displacement history, 2 and 3 the plastic
// function with Np, Mpy, Mpz (four blocks of N), 4 the axial force, 5 and 6
// the shear force (three blocks: unused, force, displacement). A mode above
// 6 writes nothing (status 1). step_scale gives the real step column
// s(i) = (solver's load step of row i) x step_scale, the abscissa the
// graph draws the row at. The load-displacement table writes the loads
// the window shows: L times lmax, the graph's largest load.
void WRITE_HISTORY_CSV_STATIC(const int& mode, const std::string& path, const float& step_scale, const int& N,
                              std::span<const float> H, std::span<const float> L, int& status, const float& dmax,
                              const float& lmax, const int& output_interval);
void WRITE_HISTORY_OUT_STATIC(const int& mode, const std::string& path, const float& step_scale, const int& N,
                              std::span<const float> H, std::span<const float> L, int& status, const float& dmax,
                              const float& lmax, const int& output_interval);

// The energy graph's three blocks of M points: strain energy, work of
// static load 1, work of static load 2.
void WRITE_ENERGY_CSV_STATIC(const std::string& path, const int& M, std::span<const float> energy, int& status,
                             const int& output_interval);

// The story-shear window: G stories of N steps, per story and step the pair
// (Q, dv); the tables write dv before Q. drift_angle 1 names the drift
// column a drift angle.
void WRITE_STORY_SHEAR_CSV_STATIC(const std::string& path, const int& G, const int& N, std::span<const float> pairs,
                                  int& status, std::span<const int> stories, const int& drift_angle,
                                  const int& output_interval);
void WRITE_STORY_SHEAR_OUT_STATIC(const std::string& path, const int& G, const int& N, std::span<const float> pairs,
                                  int& status, std::span<const int> stories, const int& output_interval);

}  // namespace statview
