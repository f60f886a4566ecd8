// platform/num/quad.h
// Quadruple precision for the band solution of member condensation and the
// Krylov eigen solvers: GCC's __float128 (113-bit mantissa, about 34
// significant decimal digits), software arithmetic from libquadmath.
//
// Arithmetic and comparisons are native; a double converts to quad exactly
// and implicitly, the way back is explicit (to_double).
//
// sqrt, fabs and abs of a quad are found at global scope on purpose: an
// unqualified sqrt(q) or abs(q) must pick them, not sqrt(double) or the C
// library's abs(int), which would silently round or truncate q. abs is the
// standard library's own __float128 overload (a GNU extension, like quad
// itself), made visible here. std::sqrt(q) and std::fabs(q) do not compile.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using quad = __float128;

quad sqrt(quad x);
inline quad fabs(quad x) { return __builtin_fabsq(x); }
using std::abs;

namespace num {

inline double to_double(quad x) { return static_cast<double>(x); }
inline quad to_quad(double x) { return x; }

// x in exponent form with `decimals` digits after the point, for log
// output: to_string(1/3, 5) is "3.33333e-01". The default shows every
// digit a quad holds. Non-finite values give "inf", "-inf", "nan".
std::string to_string(quad x, int decimals = 33);
// The quad written in s (decimal or hexadecimal floating notation, blanks
// around allowed); nullopt when s is not wholly a number.
std::optional<quad> from_string(std::string_view s);

// The largest finite quad and the machine epsilon (2^-112).
quad max_quad();
quad epsilon_quad();

}  // namespace num
