// presenter/graphs/graph_export.h, namespace dynview
// The graph windows' curves written as text: CSV tables the spreadsheet
// opens and fixed-column ".out" listings, one writer per window kind.
//
// Every writer takes the chosen path in its 550-byte field with the number
// of bytes used, writes one formatted file on unit 20 and sets `error`: 0
// written, 1 not (the path does not fit the field or is empty, the file
// cannot be opened, or a write failed). A file is replaced only when it
// was written whole; on error 1 an earlier file of that name is as it was.
// Reals go out in E16.8 (1.5 as "  0.15000000E+01"), E16.6 or E18.8, a
// value too wide for its field as asterisks; "," is a field of its own, so
// a line has no blanks around its separators other than a number's own.
// A time column holds each row's time as one product, its step number
// times the decimal step (row 30 of 0.01 s reads 0.3, row 500 5.0), never
// a running sum that drifts from the clock. The titles
// and column headers are written in the language the window layer asks
// for (its user interface's), Japanese unless said; the numbers are the
// same in both.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

namespace dynview {

inline constexpr int EXPORT_UNIT = 20;
inline constexpr std::size_t EXPORT_PATH_WIDTH = 550;

enum class TableLanguage { japanese, english };

// The frequency response: abscissa, |H| and phase at indices 0..n
// (n < 0: the two text lines only).
void WRITE_HW_CSV(const std::string& path, const int& length, std::span<const double> amplitude,
                  std::span<const double> phase, std::span<const double> abscissa, const int& n, int& error,
                  TableLanguage language = TableLanguage::japanese);
void WRITE_HW_OUT(const std::string& path, const int& length, std::span<const double> amplitude,
                  std::span<const double> phase, std::span<const double> abscissa, const int& n, int& error,
                  TableLanguage language = TableLanguage::japanese);

// A fibre's stress and strain, one row per stored step, row i (from 1) at
// (first_step + i - 1) dt (a run's stored steps start one interval after
// time 0: first_step = 1).
void WRITE_STRESS_STRAIN_CSV(const std::string& path, const int& length, const float& dt, const int& steps,
                             std::span<const float> stress, std::span<const float> strain, int& error,
                             const int& first_step = 0, TableLanguage language = TableLanguage::japanese);
void WRITE_STRESS_STRAIN_OUT(const std::string& path, const int& length, const float& dt, const int& steps,
                             std::span<const float> stress, std::span<const float> strain, int& error,
                             const int& first_step = 0, TableLanguage language = TableLanguage::japanese);

// A wave window's series (series k, row i at (k - 1) n + i - 1) by content
// code 0..10: 0, 1 the wave of one series scaled to `scale` at its largest
// magnitude (a wave of zeros stays zeros); 2..10 the member, spring and
// device histories. Another code writes nothing and gives error 1. Row i
// (from 1) is at (first_step + i - 1) dt: first_step 1 for an input wave,
// whose sample k belongs to k dt after the wave's start, and for a run's
// stored steps; 0 for load steps.
// quantity  what the series of codes 0 and 1 holds, so that the title and
//           the value column name it with its unit: code 0 (an input wave)
//           0 its accelerations (gal), 5 the ground displacement (cm); code
//           1 (a node) 0 displacement (cm), 1 velocity (cm/sec), 2 relative
//           and 3 absolute acceleration (gal), 4 a mode's magnification.
//           Displacements (and the default, 5, for either code) keep the
//           displacement wave's title and heading.
void WRITE_WAVE_CSV(const int& code, const std::string& path, const int& length, const float& dt, const int& n,
                    std::span<const float> series, int& error, const float& scale, const int& first_step = 0,
                    TableLanguage language = TableLanguage::japanese, const int& quantity = 5);
void WRITE_WAVE_OUT(const int& code, const std::string& path, const int& length, const float& dt, const int& n,
                    std::span<const float> series, int& error, const float& scale, const int& first_step = 0,
                    TableLanguage language = TableLanguage::japanese, const int& quantity = 5);

// The story shear window: `curves` blocks of `steps` (drift, shear) pairs,
// the story number of each block; the CSV names the drift column a drift
// angle when drift_angle is 1.
void WRITE_STORY_SHEAR_OUT(const std::string& path, const int& length, const float& dt, const int& curves,
                           const int& steps, std::span<const float> pairs, int& error,
                           std::span<const int> stories, TableLanguage language = TableLanguage::japanese);
void WRITE_STORY_SHEAR_CSV(const std::string& path, const int& length, const float& dt, const int& curves,
                           const int& steps, std::span<const float> pairs, int& error,
                           std::span<const int> stories, const int& drift_angle,
                           TableLanguage language = TableLanguage::japanese);

// The energy window's six series of n values; the first row at time dt.
void WRITE_ENERGY_CSV(const std::string& path, const int& length, const float& dt, const int& n,
                      std::span<const float> series, int& error, TableLanguage language = TableLanguage::japanese);

// The Fourier window: N raw then N windowed amplitudes, `rows` rows from
// frequency 0 in steps of df = 1 / (N dt); on the period axis (axis != 1)
// the first column is 1 / f, and 2 / df at f = 0.
void WRITE_POWER_SPECTRUM_CSV(const std::string& path, const int& length, const float& dt, const int& rows,
                              const int& n_fft, const int& axis, std::span<const float> spectrum, int& error,
                              TableLanguage language = TableLanguage::japanese);

}  // namespace dynview

namespace dynview {

// The member and node information dialogs' tables: a snapshot of what the
// dialog shows, not a history. Numbers as `text` writes them, the dialog's
// own form (4.27567e-08 stays that, not 0.000000), or in F18.6 without it
// (the member number, code and node in I6, the time in F12.4), "," items
// between them. Triples are left, centre, right (member) or x, y, z (node).
using RealText = std::function<std::string(float)>;
struct MemberCsvValues {
    int member = 0, code = 0;
    float time = 0.0f;
    // Rows axial force, y, z, plastic function.
    std::array<std::array<float, 3>, 4> current{}, maximum{};
};
void WRITE_MEMBER_CSV(const std::string& path, const int& length, int& error, const MemberCsvValues& v,
                      TableLanguage language = TableLanguage::japanese, const RealText& text = {});

struct NodeCsvValues {
    int node = 0;
    float time = 0.0f;
    std::array<float, 3> displacement{}, relative_acceleration{}, absolute_acceleration{}, velocity{};
    std::array<float, 3> negative{}, positive{}, max_relative_acceleration{}, max_absolute_acceleration{},
        max_velocity{};
};
void WRITE_NODE_CSV(const std::string& path, const int& length, int& error, const NodeCsvValues& v,
                    TableLanguage language = TableLanguage::japanese, const RealText& text = {});

}  // namespace dynview
