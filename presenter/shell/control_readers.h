// presenter/shell/control_readers.h, namespace dynview
// The control data the presenter reads at start-up: the dynamic control
// data "dcontl", the calculation parameters "dcalcl", the output control
// "doutcl" and the perspective control data "perscl". A control-data file is
// a counts record (NI, NR), NI integers ten to a record and NR reals five
// to a record; in memory slot 0 holds the count (NR + 0.5 for the reals)
// and slots 1.. the values. A reader that cannot read its file reports it
// and leaves its outputs as they were; none shows a message.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "presenter/shell/case_access.h"
#include "presenter/shell/result_store.h"

namespace dynview {

// Room of the readers' value arrays (slots 1..CONTROL_CAPACITY); a file
// announcing more is refused, never read past the arrays.
inline constexpr std::size_t CONTROL_CAPACITY = 100;
using ControlIntegers = std::array<std::int32_t, CONTROL_CAPACITY + 1>;
using ControlReals = std::array<float, CONTROL_CAPACITY + 1>;

// READ_KIND_LIST_FILE  Reads the control-data file of a six-byte kind text.
// status  in 0; out 0 read; -1 the kind is not among kinds 1..60 of the
//         kind table, or the file does not open or is not a control-data
//         file of these arrays; -2 the case has no file of the kind (or its
//         name is blank); -3 the file is switched off (flag A 0).
// Arrays are untouched unless the status is 0.
void READ_KIND_LIST_FILE(const DynCase& c, int& status, std::string_view kind, ControlIntegers& integers,
                         ControlReals& reals);

// READ_DCONTL_VIEW  From "dcontl": I(1) the initial-displacement switch,
// R(1) its maximum value, R(2) the calculation time of the first step [s],
// and the time functions of the dynamic basic loads D1..D3 (rows: reals
// 3-12, 23-32, 43-52; reals 13-22, 33-42, 53-62; integers 2-11, 12-21,
// 22-31). status 0 read, 1 not read (outputs untouched).
void READ_DCONTL_VIEW(const DynCase& c, int& status, std::int32_t& initial_switch, float& initial_max,
                      float& first_step_time, LoadTimeFunctions& loads);

// READ_DCALCL_VIEW  From "dcalcl": dt = R(2), DEFAULT_TIME_STEP when not
// positive; the second step's count trunc(R(1) / dt) and its duration R(1)
// [s]; the wave use switches
// I(1..3), each 0 unless its wave kind (57..59) is listed for input; the
// maximum accelerations R(3..5) [gal]; the incidence angle R(12) [degrees]
// with its cosine and sine (of the angle in radians). status 0 read; 1 not
// read or refused as every program refuses the file (a negative duration,
// more steps than a run may take, an integration method without a beta):
// outputs untouched.
void READ_DCALCL_VIEW(const DynCase& c, int& status, std::int32_t& step_count, float& duration, float& dt,
                      std::array<std::int32_t, 3>& wave_use, std::array<float, 3>& wave_max,
                      float& angle, float& angle_cos, float& angle_sin);

// READ_DOUTCL_VIEW  From "doutcl": the output step interval I(1), 1 when
// not positive; the stress output switches I(17), I(18) and I(19), 0 for
// values beyond NI. status 0 read, 1 not read (outputs untouched).
void READ_DOUTCL_VIEW(const DynCase& c, int& status, std::int32_t& interval, std::int32_t& switch17,
                      std::int32_t& switch18, std::int32_t& switch19);

// READ_PERSCL  From "perscl": the axis-centring flags I(1..3), the two view
// points R(1..3) and R(4..6), the picture scale R(7) (60 when 0), the
// display factors R(8..11) and R(12..17). Outputs untouched when the file
// cannot be read.
void READ_PERSCL(const DynCase& c, std::array<std::int32_t, 3>& axis_flags, std::array<float, 3>& point1,
                 std::array<float, 3>& point2, float& scale, std::array<float, 4>& factors1,
                 std::array<float, 6>& factors2);

// The input files the structure-shape drawing lists: the dynamic load
// files D1..D3 (kinds 5..7), the structure file (1) and the X, Y and
// up-down waves (57..59).
struct DcalclDetails {
    // 60-byte names, in the order D1, D2, D3, structure, X, Y, up-down;
    // blank for a kind that is not present.
    std::array<std::string, 7> names;
    // 1 present (flag A 1), else 0, in the order D1, D2, D3, X, Y, up-down,
    // structure.
    std::array<std::int32_t, 7> present{};
    // [0..2] 0; [3..5] the maximum accelerations R(3..5) of the waves that
    // are present (left as they were for the others).
    std::array<float, 6> values{};
    DcalclDetails() { names.fill(std::string(60, ' ')); }
};

// READ_DCALCL_DETAILS  Fills `d` from the case's table and "dcalcl" (a file
// that cannot be read gives 0 accelerations for the present waves).
void READ_DCALCL_DETAILS(const DynCase& c, DcalclDetails& d);

// MODE_FILE_NAMES  The 60-byte names of "mode_d" (kind 42) and "omeg_d"
// (kind 43) where present (flag A 1, present 1), blank with present 0
// otherwise.
void MODE_FILE_NAMES(const DynCase& c, std::string& mode_name, std::string& omega_name,
                     std::array<std::int32_t, 2>& present);

// READ_MASS_POSITIONS  flags(j) = 1 where the mass file gives node j a
// non-zero first value, flags(N + j) = 1 for a non-zero second ([2][N]).
// status 0 read, -1 no mass file or it does not open (flags untouched).
// Records of nodes outside 1..N are read and skipped.
void READ_MASS_POSITIONS(const DynCase& c, const int& node_count, Vec1<std::int32_t> flags, int& status);

// READ_MASS_VALUES  values(j) = the second value of node j's mass record,
// 0 for nodes without one. status as READ_MASS_POSITIONS; a record that
// breaks off ends the read there.
void READ_MASS_VALUES(const DynCase& c, const int& node_count, Vec1<float> values, int& status);

// READ_DYNAMIC_LOAD_CASE  The three forces of each node of dynamic load
// case `load` (1..3, kinds "dload1".."dload3") into forces (3, N), and the
// largest absolute force (1 when all are 0). status 0 read; -1 a load case
// outside 1..3, no such file or it does not open (outputs untouched).
// Records of nodes outside 1..N are read and skipped; a record that breaks
// off ends the read there.
void READ_DYNAMIC_LOAD_CASE(const DynCase& c, const int& load, const int& node_count, Mat1<float> forces,
                            int& status, float& largest);

// COORDINATE_MIDRANGE  (max + min) / 2 of coordinate `component` (1..3)
// over nodes 1..N; 0 without nodes.
void COORDINATE_MIDRANGE(const int& component, float& result, const int& node_count, Mat1<const float> node_coords);

}  // namespace dynview
