// statview/shell/text_files.h, namespace statview
// The text result files a window reads whole when it opens: the load
// factors of "pd_s" (kind 31), one buckling mode of "mode_s" (kind 27) and
// the member maxima of "beta_d" (kind 51).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "presenter/shell/case_access.h"
#include "statview/shell/result_store.h"

namespace statview {

inline constexpr int PD_UNIT = 7;
inline constexpr int MODE_UNIT = 20;
inline constexpr int KIND_BETA_D = 51;
inline constexpr int BETA_UNIT = 35;

// READ_PD_S  The load factors S1 (row 0) and S2 (row 1) of N load steps,
// both divided by their common peak.
// pd_curve  out  2 x N values; steps the file does not hold read 0.
// status    out  0 read; 1 the case does not list the file, it does not
//                open, or a line is damaged or holds a factor that is not
//                finite (then nothing is changed, so no curve is drawn
//                from half a file).
// pd_stats  out  smallest and largest value after the division, the peak
//                |value| before it, the divisor (left as it was when the
//                peak is 0).
// why       out  when given and status is 1: the file and the line at
//                fault, as kind_file_fault says them.
void READ_PD_S(const dynview::DynCase& c, const int& N, std::vector<float>& pd_curve, int& status,
               std::array<float, 4>& pd_stats, std::string* why = nullptr);

// Reads "pd_s" into the store unless it is loaded; the flag is set only by
// a read that succeeded, so that a failed one is tried again next time.
// Returns READ_PD_S's status (0 when it was loaded already), and why it
// failed when `why` is given.
int load_pd_curve(const dynview::DynCase& c, int n_result_steps, StaticResultStore& store,
                  std::string* why = nullptr);

// The load steps a run's step files hold, up to `planned`: the lines of
// "pd_s" or, when the case does not list it readable, of "engy_s" (a
// damaged line ends the count); -1 when neither is listed readable or
// opens. A run that stopped early holds fewer steps than its plan.
int WrittenStepCount(const dynview::DynCase& c, int planned);

// The message that a run stopped early after `written` of its `planned`
// stored load steps: the solver's load steps they stand for (each stored
// step `output_interval` of them) with the stored steps beside them where
// the two differ, e.g. "The analysis stopped at load step 5600 of 6020
// (stored step 560 of 602): the windows show the 560 steps written.";
// before its first stored step "The analysis stopped before its first
// load step (of 6020) was written.".
std::string StaticStoppedRunText(int written, int planned, int output_interval);

// READ_MODE_S  Mode g of "mode_s": per mode a line of its number and load
// factor, then one line per node of the node number (5 columns) and u, v,
// w (10 columns, 5 decimals each) followed by the rotations.
// mode_shape  out  [n_point][3]; nodes read before a failure keep their values.
// scale       out  the display scale 0.1 (g >= 1).
// status      out  0 read; 1 g < 1, the file is not listed or does not
//                  open, or it ends or is damaged before mode g is whole.
// load_factor out  the critical load factor of mode g, when status is 0
//                  (the windows and pages of the mode show it).
// why         out  when given and status is 1 for g >= 1: the file and the
//                  line at fault, or how many modes the file holds.
void READ_MODE_S(const dynview::DynCase& c, std::vector<float>& mode_shape, const int& n_point, float& scale,
                 const int& g, int& status, double& load_factor, std::string* why = nullptr);

// READ_BETA_D_STATIC  The member extremes of "beta_d" (kind 51), a file of
// the dynamic analysis, by its own reader: table A [n][5] the plastic
// functions, B [n][2] the axial forces, C [n][20] the bending moments (per
// group of four: slots 1, 2 from a member's first line, 3, 4 from its
// second). Each line fills the row of the member it names.
// status  out  0 read; 1 the case does not list the file, it does not open,
//              or it is damaged or names a member outside 1..n.
// why     out  when given and status is 1: the file and what is wrong
//              with it, for the window's message.
void READ_BETA_D_STATIC(const dynview::DynCase& c, std::vector<float>& A, std::vector<float>& B,
                        std::vector<float>& C, int& status, const int& n, std::string* why = nullptr);

// Reads "beta_d" into the store's member maxima unless they are loaded;
// the flag is set only by a read that succeeded, so that a failed one is
// tried again next time. Returns READ_BETA_D_STATIC's status (0 when they
// were loaded already) or 2 when the tables could not be had (no memory),
// and why the read failed when `why` is given.
int load_member_maxima(const dynview::DynCase& c, int n_member, StaticResultStore& store, std::string* why = nullptr);

}  // namespace statview
