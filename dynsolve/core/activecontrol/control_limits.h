// dynsolve/core/activecontrol/control_limits.h, namespace dyn
// The two small files the user may change between analyses: the
// limit-condition file (kind "Act_lm": delay of each controller, its
// power-loss time, the limit force of each actuator) and the semi-active
// isolation file (kind "Act_mn": MR damper and control-type settings per
// controller). Read once per preliminary calculation on unit 20; a missing
// file means built-in values, and the driver then writes the file so that
// the next run finds it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/control_tables.h"

namespace dyn {

inline constexpr int ACT_FILE_UNIT = 20;

// READ_CONTROL_LIMITS
// n        in/out  NC and nact in; continuous_delay and max_delay_steps out
//                  (untouched when the file is missing or refused).
// t        in/out  delay steps and type of every controller, PowerLossTime,
//                  ForceLimit: zero first (the values of a missing file),
//                  then the file's.
// dt_file  out     the time increment of record 1 (informative only).
// status   out     0 read; 1 the file is missing; 2 refused: record 1 names
//                  another number of controllers, a delay step count is
//                  negative, or a record cannot be read (the log names it;
//                  every value is left at zero and the file untouched).
void READ_CONTROL_LIMITS(ActiveControlCounts& n, ActiveControlTables& t, double& dt_file, int32_t& status);

// WRITE_CONTROL_LIMITS  Writes the limit-condition file from the tables
// (records laid out 100 values a line). status 1 when the file cannot be
// written (logged), else 0.
void WRITE_CONTROL_LIMITS(const ActiveControlCounts& n, const ActiveControlTables& t, const double& dt,
                          int32_t& status);

// READ_SEMIACT_SETTINGS
// status   out     0 the file's values were read into SemiActiveSetting,
//                  SemiActiveType and SemiActiveParams; 1 the file is
//                  missing or its record 1 is 0 (no data): the built-in
//                  values of each controller's kind and law were set and the
//                  caller writes them; 2 refused: record 1 names another
//                  number of controllers, a record cannot be read, or the
//                  MR damper of a semi-active controller has a1 = a2 = 0
//                  with a0 or C0 set (logged; built-in values set, the file
//                  left as it is).
void READ_SEMIACT_SETTINGS(const ActiveControlCounts& n, ActiveControlTables& t, int32_t& status);

// WRITE_SEMIACT_SETTINGS  status 1 when the file cannot be written, else 0.
void WRITE_SEMIACT_SETTINGS(const ActiveControlCounts& n, const ActiveControlTables& t, int32_t& status);

// Built-in semi-active values of default row r (1..5; 1 for controllers
// other than kind 2, law + 1 for kind 2): control type number T, the MR
// damper's C0, a0, a1, a2 and the law parameters p2, p3, p4, as the
// single-precision constants widened.
struct SemiActiveDefaults {
    int32_t T = 0;
    double mr[4]{};
    double p[3]{};
};
SemiActiveDefaults semiactive_defaults(int32_t r);

// The two files as their records hold them, for both families of readers
// and writers (the solver's on its double-precision tables, the window
// layer's on single-precision copies).
struct LimitFile {
    int32_t NC = 0;
    double dt = 0.0;                       // informative
    std::vector<int32_t> counts, steps, types;
    std::vector<double> loss;
    std::vector<std::vector<double>> limits;   // per controller
};
// read_limit_file  status 0 read; 1 missing; 2 refused (record 1 is not
// expected_nc, a negative delay, a record unreadable; why says what).
// limit_counts: the limit values of each controller, or nullptr to take
// record 2's counts. f is complete only on 0.
int32_t read_limit_file(int32_t expected_nc, const std::vector<int32_t>* limit_counts, LimitFile& f,
                        std::string& why);
// write_limit_file  0 written; 1 the file cannot be written (the old stays).
int32_t write_limit_file(const LimitFile& f);

struct SemiActiveFile {
    int32_t NC = 0;
    std::vector<std::array<int32_t, 5>> ints;   // kind, law, mode, evaluation, T
    std::vector<std::array<double, 8>> rows;    // row 1 then row 2
};
// read_semiactive_file  0 read; 1 missing or record 1 is 0; 2 refused
// (another number of controllers, a record unreadable, a = a2 = 0 damper).
int32_t read_semiactive_file(int32_t expected_nc, SemiActiveFile& f, std::string& why);
int32_t write_semiactive_file(const SemiActiveFile& f);

// ---- the window layer's family (single precision) --------------------------
// READ_ACT_LIMIT_FILE  Limit records (actuator count, delay steps, delay
// type) per controller, power-loss times, and the limit forces of all
// actuators one after another in the 200-slot list. Set first to
// (actuator_counts(c), 0, 0), zeros and zeros. result 0 read; 1 missing;
// 2 refused (another number of controllers, a negative delay, a record
// unreadable, more than 200 limits): the values set first stay.
void READ_ACT_LIMIT_FILE(const int32_t& NC, Vec1<const int32_t> actuator_counts, Table2<int32_t>& records,
                         Vec1<float> loss, Vec1<float> limit_list, int32_t& result);
// WRITE_ACT_LIMIT_FILE  result 1 when the file cannot be written or the
// list does not hold the limits of every controller.
void WRITE_ACT_LIMIT_FILE(const int32_t& NC, Vec1<const float> limit_list, Vec1<const float> loss,
                          const Table2<int32_t>& records, const double& dt, int32_t& result);
// READ_SEMIACT_ISO_FILE  settings (4, NC) replaced by the file's, with the
// control type numbers and parameters (2, 4, NC). result 0 read; 1 the
// built-in values were set (missing file or record 1 = 0; the fourth
// integer keeps the caller's); 2 refused (built-in values set).
void READ_SEMIACT_ISO_FILE(const int32_t& NC, Table2<int32_t>& settings, Vec1<int32_t> types,
                           Table3<float>& params, int32_t& result);
// WRITE_SEMIACT_ISO_FILE  result 1 when NC is 0 or the file cannot be written.
void WRITE_SEMIACT_ISO_FILE(const int32_t& NC, const Table2<int32_t>& settings, Vec1<const int32_t> types,
                            const Table3<float>& params, int32_t& result);
// ERASE_ANALYSIS_INFO_FILE  choice 1 the limit-condition file, any other the
// semi-active isolation file. result 1 when it does not exist, else 0 after
// deleting it.
void ERASE_ANALYSIS_INFO_FILE(const int32_t& choice, int32_t& result);
// The dialog's reset values for the shown control type k (0..4; others 0).
void MR_DAMPER_DEFAULTS(const int32_t& k, float& C0, float& a0, float& a1, float& a2);
void CONTROL_TYPE_DEFAULTS(const int32_t& k, float& p2, float& p3, float& p4);

}  // namespace dyn
