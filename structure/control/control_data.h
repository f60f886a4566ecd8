// structure/control/control_data.h, namespace dyn
// The control-data files of a dynamic case (dcontl, dcalcl, doutcl, damp,
// deigen): the switches and numbers of an analysis, as the case manager
// keeps them. One general reader hands back the raw values of any kind; five
// bound readers check and default the values of their kind and hand them to
// the driver, which stores them into Control, Newmark_P, Dynamic_load, ...
//
// File layout: line 1 NI and NR (2I10); NI integers ten to a line (10I8);
// NR reals five to a line (5E16.6); no line for a count of 0.
// A file that ends early or holds a malformed field is refused like an
// unreadable one (status -1, " エラー：" line and the reason in the log); the
// reader then leaves its image and the caller's values unchanged and unit 7
// closed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "casehub/dcalcl.h"
#include "platform/num/array.h"

namespace dyn {

// Control-data image: slot 0 holds NI (integers) and NR + 0.5 (reals);
// slots 1..NI and 1..NR the values in file order. Reals stay 32-bit and are
// widened when handed out.
inline constexpr int IMAGE_SLOTS = 100;   // slots 0..99: at most 99 values of each type
struct ControlDataImage {
    std::array<std::int32_t, IMAGE_SLOTS> i{};
    std::array<float, IMAGE_SLOTS> r{};
    std::int32_t I(int k) const { return i[static_cast<std::size_t>(k)]; }
    double R(int k) const { return static_cast<double>(r[static_cast<std::size_t>(k)]); }
    bool operator==(const ControlDataImage&) const = default;
};

// The images of the five bound readers. A reader does not clear its image
// before reading (except what READ_DCALCL and READ_DOUTCL clear), so a slot
// the file does not reach keeps the value of an earlier read in the process.
struct ControlDataImages {
    ControlDataImage dcontl, dcalcl, doutcl, damp, deigen;
    void reset() { *this = ControlDataImages{}; }
    bool operator==(const ControlDataImages&) const = default;
};
extern ControlDataImages Control_data_images;

// Sizes of the hand-out arrays.
inline constexpr int BREAKPOINTS = 30;        // 3 directions x 10, direction-major
inline constexpr int SELECTED_LIST = 12;      // count, then up to 11 numbers
inline constexpr int DAMP_COEFFICIENTS = casehub::DAMP_RATIOS;   // type 4 reaches R(1..5) and R(6..10)

// CTL_DATA_FILE_IO  Reads the control-data file of a kind into the caller's
// arrays in the image layout.
// result      in/out  the caller sets 0. Out: 0 read; -1 the kind is not in
//                     the FileKindTable, the open failed, or the file holds
//                     more values than the arrays take; -2 the kind has no
//                     file name or no record; -3 it is not permitted for input.
// kind_name   in      six bytes, e.g. "dcontl".
// ints, reals out     slot 0 and 1..NI / 1..NR (0-based spans; sizes bound NI, NR).
void CTL_DATA_FILE_IO(int& result, const std::string& kind_name, std::span<std::int32_t> ints,
                      std::span<float> reals);

// The bound readers: error out, 0 read, 1 failed (logged; nothing handed out).
// control_file_refused: whether the last failed bound read (or
// CTL_DATA_FILE_IO) found its file but refused what it holds, so that the
// caller's headline does not call a file missing that is there.
bool control_file_refused();
// control_failure_text: for the kind `kind_name` (e.g. "scontl"), the file
// of its last failed read and what kept it from being taken (a file the
// case does not name or give to read, one that does not open, the record at
// fault), for the line under the caller's headline; "" when its last read
// succeeded or it was not read.
std::string control_failure_text(const std::string& kind_name);
// A reader that refuses the values of a file it has read notes why: its
// kind (six bytes, e.g. "scontl") and what is wrong; the file's path is put
// before it.
void note_control_refusal(const std::string& kind_name, const std::string& why);

// READ_DCONTL  dcontl (kind 11): imperfection switch and amplitude, the
// static loading stage t1 and its three breakpoint tables.
// I1 NINDIT; R1 GINDIS; R2 t1 [s];
// times, values (30 doubles), shape_codes (30): direction d at 10(d-1)+1..10d;
//   breakpoints later than t1 are logged (" static load errer ") and zeroed;
// static_switches (3): load_s, 0 for every direction when t1 is 0, else 1
//   when any of the direction's codes (before the zeroing) is nonzero;
// I32 JIKUZERO; R63 G_JIKUZERO_ALPH.
void READ_DCONTL(int& error, int& I1, double& R1, double& R2, Vec1<double> times, Vec1<double> values,
                 Vec1<std::int32_t> shape_codes, Vec1<std::int32_t> static_switches, int& I32, double& R63);

// READ_DCALCL  dcalcl (kind 12): the dynamic stage and the integration.
// casehub::dcalcl_items in double precision:
// n_steps   t2 / dt truncated;  t2 R(1) [s];  dt R(2), casehub::DEFAULT_TIME_STEP
//   when not positive;
// ground_switches (3): I(1..3), each 0 unless xeathf/yeathf/zeathf (57..59)
//   is permitted for input; method I(4); beta from it (1: 0, 2: 1/4, 3: 1/6,
//   4: 0.3025); R6 gumma; ground_factors (3) R(3..5); I5 iroop; R7 eps_v;
// I6 load_mass; filter (4) R(8..11); I7 IT_ANALYS; R12 AN_KAKUDO (0 when the
// file holds 11 reals).
// Refused (error 1, logged): a method code outside 1..4, a t2 that is negative
// or gives more steps than a 32-bit count holds, a dt that gives the whole
// run (t1 of the dcontl read before it, plus t2) more than
// casehub::MAX_TIME_STEPS steps. Nothing is sized before this read.
void READ_DCALCL(int& error, int& n_steps, double& t2, double& dt, Vec1<std::int32_t> ground_switches,
                 int& method, double& beta, double& R6, Vec1<double> ground_factors, int& I5, double& R7,
                 int& I6, Vec1<double> filter, int& I7, double& R12);

// READ_DOUTCL  doutcl (kind 15): output interval and switches.
// I1 IWSTP, at least 1 (a smaller interval is refused, error 1, logged);
// R1 SOUTSC; R2 collapse_maxdisp, above 0 (0 or less is refused, error 1,
// logged: it would end every run at its first moving step);
// selected (12): count of the nonzero values among I(2..12), then those values;
// I13 IRC_NANKA; I14 IRC_SENDAN; I15, I16 for the section reader;
// I17 IRC_CONC_OUT_ST; strain_switch always 0; I19 IRC_BANE_OUT;
// I20 IRC_RCC_OUT; I21 IRC_RCW_OUT; I22 IRC_NANKA_CL; I18 IRC_SHEAR_BANE.
void READ_DOUTCL(int& error, int& I1, double& R1, double& R2, Vec1<std::int32_t> selected, int& I13,
                 int& I14, int& I15, int& I16, int& I17, int& strain_switch, int& I19, int& I20, int& I21,
                 int& I22, int& I18);

// READ_DAMP  damp (kind 13): damping type, modes and ratios.
// eigen_switch  1 when mode_d (42) and omeg_d (43) are both permitted for input;
// damp_type I(2); mode1 I(4), at least 1; mode2 I(5), 2 when below 1;
// count, first, second: type 1 or 2: (R(1), 0), (R(6), 0), count 1; type 3:
//   (R(1), R(2)), (R(6), R(7)), count 2; type 4: count I(3) (2 when below 1),
//   first(j) = R(j), second(j) = R(j + 5); other types leave them untouched.
// first, second  at least 2 entries (5 for type 4).
// Refused (error 1, logged): a type-4 count above 5 or above the arrays.
void READ_DAMP(int& error, int& eigen_switch, int& damp_type, int& mode1, int& mode2, int& count,
               Vec1<double> first, Vec1<double> second);

// READ_DEIGEN  deigen (kind 14), for the eigenvalue drivers.
// I1 NMODE; I2 ITER; R1 EPSJ; I3 method (1 inverse power); I4 second
// isolator stiffness; I6 NTYPE; I5 complex switch; R2, 8 when 0.
void READ_DEIGEN(int& error, int& I1, int& I2, double& R1, int& I3, int& I4, int& I6, int& I5,
                 double& R2);

}  // namespace dyn
