// casehub/input_values.h, namespace casehub
// What every reader of model data refuses in the numbers it reads, whichever
// program it serves: a real that is not finite (NaN or an infinity typed or
// read from an overflowing exponent), and magnitudes no structure has.
#pragma once

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace casehub {

// A node coordinate beyond 10 000 km [cm], and a stiffness, modulus or
// strength of an element beyond 1e20 in the file's units: values past them
// are typing slips that would swamp the matrices.
inline constexpr double kMaxCoordinate = 1e9;
inline constexpr double kMaxElementValue = 1e20;

// A force, a weight or a plastic capacity (a force or a moment) that is not
// 0 lies between these in the file's units (kN, tf or N; cm): below 1e-9 it
// is a slip for 0 (a steel wire of a tenth of a millimetre yields at some
// 2e-3 kN and bends plastically at some 4e-6 kN cm), and its quotients
// would pass every range a result file holds; beyond 1e15 it is none a
// structure carries (the heaviest building weighs some 1e7 kN, 1e10 N).
// A capacity of 0 takes no part in the ratios, a load of 0 acts nowhere.
inline constexpr double kMinForce = 1e-9;
inline constexpr double kMaxForce = 1e15;
// The peak ground acceleration a wave is scaled to [cm/s², gal]: the
// largest ever recorded is some 4,000 gal; beyond 1e5 (a hundred times
// gravity) the value is a slip (a unit lost, digits repeated).
inline constexpr double kMaxGroundPeak = 1e5;

// A step's load factor on the static loads S1, S2 (a pure number): the
// loads it scales are the case's own forces or a unit pattern of them, so
// beyond 1e9 a single step would put more than 1e9 times those loads on the
// structure (1e6 kN a step on a pattern of 1 N), past every limit at once.
inline constexpr double kMaxLoadFactor = 1e9;

// A modulus or strength of a fibre material [force/cm², the file's force
// unit kN, tf or N]: beyond 1e9 (in N/cm², 10,000 GPa, eight times the
// modulus of diamond) none a material has. A yield stress lies above 1e-6
// (in kN/cm², 10 Pa, a thousandth of the yield stress of soft lead): 0 or
// below makes the fibre yield at once and a tiny one is a slip for a
// missing value.
inline constexpr double kMaxMaterialStress = 1e9;
inline constexpr double kMinYieldStress = 1e-6;

// A spring or hinge stiffness [force/cm or force cm/rad] lies at 1e-9 or
// above: below it the spring holds nothing (a thousandth of a millinewton
// per metre) and its quotients run past every range of a result file.
inline constexpr double kMinStiffness = 1e-9;

// The rule code of a two-node hysteretic spring (element model type 8) is
// 10 x family + direction digit: families 2 to 6 the slip rules, every
// other family the trilinear rule; digits 0 axial, 1 y, 2 z, 3 y and z. A
// code below 0, or one whose digit is 4 to 9, names no rule and no
// direction: taken as an axial spring it would leave the shear it was
// typed for to nothing, and the run would end on a zero pivot.
inline constexpr int kLastSpringDirectionDigit = 3;

// The refusal of an element record of model type m_type, values r (place k
// at r[k - 1]) and closing integer `code`, "" when a structure can have it:
// for a type-8 spring, a rule code no rule has (below 0, or a direction
// digit beyond kLastSpringDirectionDigit), a spring stiffness (place
// 1) not positive or below kMinStiffness, an axial stiffness (place 6,
// direction digits 1 to 3) below 0 or, not 0, below kMinStiffness. The text
// names the element and the value, for the line "<file>, record <n>: ...".
std::string element_record_refusal(int element, int m_type, const double* r, int code);

// The refusal of a fibre line of the section file ("" when taken): its
// material code and its nine values x1..x9 (the line's values 3 to 11).
// Codes 10 and below (0 and below read as 1): moduli and strengths x4..x6
// beyond kMaxMaterialStress; codes 1 (and below), 2, 5, 6: a yield or first
// break stress x6 below kMinYieldStress. Hinge components, codes 11 to 13:
// a stiffness x1 below kMinStiffness or beyond kMaxElementValue, a least
// tangent x2 below 0 or beyond kMaxElementValue, a full-plastic capacity x4
// below 0 or outside force_in_bounds (0 is a component with no share of
// the yield function). The text names section, fibre and value.
std::string fibre_line_refusal(int section, int fibre, int code, const double* x);

// Whether a load, weight or capacity lies in those bounds (0 does).
inline bool force_in_bounds(double v)
{
    return v == 0.0 || (std::abs(v) >= kMinForce && std::abs(v) <= kMaxForce);
}

// True when every real of the item (a value, or an array or container of
// values) is finite; integers and text are always.
template <class T> bool finite_item(const T& v)
{
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(v);
    } else if constexpr (requires { std::begin(v); std::end(v); }) {
        for (const auto& x : v)
            if (!finite_item(x)) return false;
        return true;
    } else {
        return true;
    }
}

template <class... T> bool all_finite(const T&... items)
{
    return (finite_item(items) && ...);
}

// Logs that the last record read on `unit` holds a real that is not finite,
// naming the file and the record: " エラー：有限でない実数：<file> レコード：<n>".
void log_non_finite(int unit);

// Logs that the last record read on `unit` holds a value outside the
// bounds of its kind, naming the file, the record and the value:
// " エラー：<what>：<file> レコード：<n> 値：<value>".
void log_out_of_bounds(int unit, const std::string& what, double value);

// The text of log_out_of_bounds for a force, weight or capacity of `v`:
// below kMinForce or beyond kMaxForce.
const char* force_bound_text(double v);

// Whether a result fits the 4-byte reals of the result files, where a
// larger one would be stored as an infinity (a NaN fits none).
inline bool recordable_real(double v)
{
    return std::abs(v) <= double(std::numeric_limits<float>::max());
}

// Logs that a step's response holds a value beyond the largest 4-byte real
// of the result file it goes to, the step the run stops on: " エラー：<file>
// に書けない値（4 バイト実数を超える）：ステップ <step> 未知数 <unknown>
// 値：<value>".
void log_unrecordable_response(std::string_view file, int step, int unknown, double value);

// Logs that a step's member records hold a plasticity ratio beyond the
// largest 4-byte real of their result file, the value no real structure
// gives and the run stops on: " エラー：<file> に書けない値（4 バイト実数を
// 超える）：ステップ <step> 部材 <member> 塑性比：<ratio>".
void log_unrecordable_ratio(std::string_view file, int step, int member, double ratio);

// Back to the end of record `record` of `unit` (rewound and read again),
// after a pass that counted the records or values beyond it before
// anything was sized for a count. Throws recio::Error naming the file when
// the records read before are no longer there.
void back_to_record(int unit, long record);

}  // namespace casehub
