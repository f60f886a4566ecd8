// platform/recio/edit.cpp
// One field at a time: integers, reals and texts written into fixed widths
// and read back from the text of a field. Reals go through std::to_chars
// and std::from_chars, which are exact and free of the locale; __float128
// goes through libquadmath.
#include "platform/recio/recio_internal.h"

#include "platform/text/text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <quadmath.h>

namespace recio::detail {

// Callers pass what was expected rather than what went wrong ("G w.d with d > 0"). It throws, so
// no code after a call to it runs.
void fail(std::string what)
{
    throw Fail{IoStat::Error, std::move(what)};
}

void end_of_file()
{
    throw Fail{IoStat::End, "more records (end of file)"};
}

const char* kind_name(Kind k)
{
    switch (k) {
    case Kind::I32:
    case Kind::I64: return "an integer";
    case Kind::F32:
    case Kind::F64:
    case Kind::F128: return "a real";
    case Kind::Text: return "a text";
    case Kind::Bool: return "a logical";
    }
    return "an item";
}

// An item holding a view is a single text, so k is not looked at; otherwise data points to an
// array of std::string and k picks the element.
std::string_view text_of(const Item& it, std::size_t k)
{
    if (it.text_view) return it.view;
    return static_cast<const std::string*>(it.data)[k];
}

namespace {

void stars(std::string& out, int w)
{
    out.append(static_cast<std::size_t>(w), '*');
}

// The last step of most real fields. A width of 0 or less means "as wide as the text"; a text
// longer than w is replaced by w stars, never cut, so a reader cannot take a shortened number for
// a real one.
void right(std::string& out, std::string_view s, int w)
{
    if (w <= 0) {
        out += s;
    } else if (static_cast<int>(s.size()) > w) {
        stars(out, w);
    } else {
        out.append(static_cast<std::size_t>(w) - s.size(), ' ');
        out += s;
    }
}

// A short text built on the stack: the fields of one real.
struct Chars {
    // There is no terminating zero, so the contents must be taken through view(). Characters
    // beyond 256 are dropped silently; the longest field put_e builds, about 100 digits with sign,
    // point and exponent, stays well below that.
    char b[256];
    std::size_t n = 0;
    void operator+=(char c) { if (n < sizeof b) b[n++] = c; }
    void append(const char* p, std::size_t k)
    {
        if (k > sizeof b - n) k = sizeof b - n;
        std::memcpy(b + n, p, k);
        n += k;
    }
    std::string_view view() const { return {b, n}; }
};

// A real element seen through the three precisions the layer carries.
struct Real {
    // v is filled for each kind, f and q only for their own. The tests below ask q for Kind::F128
    // because narrowing can change the answer: 1e4000 becomes infinite as a double and 1e-4000
    // becomes zero.
    Kind kind;
    float f = 0;
    double v = 0;
    __float128 q = 0;

    Real(const Item& it, std::size_t k) : kind(it.kind)
    {
        // Any kind other than F32 and F64 is read as __float128, so only items of a real kind may
        // come here.
        if (kind == Kind::F32) { f = static_cast<const float*>(it.data)[k]; v = f; }
        else if (kind == Kind::F64) { v = static_cast<const double*>(it.data)[k]; }
        else { q = static_cast<const __float128*>(it.data)[k]; v = static_cast<double>(q); }
    }
    // The sign bit is tested instead of value < 0, so negative zero keeps its minus sign in the
    // output.
    bool neg() const { return kind == Kind::F128 ? signbitq(q) != 0 : std::signbit(v); }
    bool nan() const { return kind == Kind::F128 ? isnanq(q) != 0 : std::isnan(v); }
    bool inf() const { return kind == Kind::F128 ? isinfq(q) != 0 : std::isinf(v); }
    bool zero() const { return kind == Kind::F128 ? q == 0 : v == 0; }

    // |value| rounded to nd significant digits: the digits and the decimal
    // exponent of the first one (value = d.ddd x 10^x).
    int sci(int nd, char* digits, int& x) const
    {
        char buf[160];
        int n = 0;
        // digits needs room for 100 characters and gets no terminating zero; the count is the
        // return value. A caller asking for more than 100 digits gets 100.
        if (nd < 1) nd = 1;
        if (nd > 100) nd = 100;
        if (kind == Kind::F128) {
            n = quadmath_snprintf(buf, sizeof buf, "%.*Qe", nd - 1, fabsq(q));
        } else {
            std::to_chars_result r = kind == Kind::F32
                ? std::to_chars(buf, buf + sizeof buf, std::fabs(f), std::chars_format::scientific, nd - 1)
                : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, nd - 1);
            n = static_cast<int>(r.ptr - buf);
        }
        int i = 0, m = 0;
        // Takes the text apart at the 'e': 1234.5 with nd = 3 prints as "1.23e+03" and gives the
        // digits 123 and x = 3. A carry is already in the text: 999.6 prints as "1.00e+03", so x
        // is 3, not 2.
        for (; i < n && buf[i] != 'e'; ++i)
            if (buf[i] != '.') digits[m++] = buf[i];
        x = 0;
        if (i < n) {
            bool neg = buf[++i] == '-';
            if (buf[i] == '-' || buf[i] == '+') ++i;
            for (; i < n; ++i) x = x * 10 + (buf[i] - '0');
            if (neg) x = -x;
        }
        return m;
    }
    // |value| with d digits after the point ("123.456", "0.500", "12").
    bool fixed(int d, std::string& s) const
    {
        if (kind == Kind::F128) {
            char buf[128];
            int n = quadmath_snprintf(buf, sizeof buf, "%.*Qf", d, fabsq(q));
            // The return value is the full length even when the text was cut, so a result of 128
            // or more means a second pass into a buffer of n + 1 bytes, the extra one for the
            // terminating zero.
            if (n >= static_cast<int>(sizeof buf)) {
                std::string big(static_cast<std::size_t>(n) + 1, '\0');
                quadmath_snprintf(big.data(), big.size(), "%.*Qf", d, fabsq(q));
                big.resize(static_cast<std::size_t>(n));
                s = big;
            } else {
                s.assign(buf, static_cast<std::size_t>(n));
            }
            return true;
        }
        char buf[400];
        std::to_chars_result r = kind == Kind::F32
            ? std::to_chars(buf, buf + sizeof buf, std::fabs(f), std::chars_format::fixed, d)
            : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, d);
        // to_chars reports an error when the digits do not fit buf. s is then left alone, and
        // put_f turns the false into a field of stars.
        if (r.ec != std::errc()) return false;
        s.assign(buf, r.ptr);
        return true;
    }
};

// [E]±digits of an exponent, zero-padded to `digits`.
template <class S> void put_exponent(S& s, bool letter, int x, int digits)
{
    if (letter) s += 'E';
    s += x < 0 ? '-' : '+';
    char buf[16];
    char* end = std::to_chars(buf, buf + sizeof buf, x < 0 ? -x : x).ptr;
    const int n = static_cast<int>(end - buf);
    // digits is a minimum: a longer exponent is written whole, so the caller has to check
    // beforehand that it fits.
    for (int i = n; i < digits; ++i) s += '0';
    s.append(buf, static_cast<std::size_t>(n));
}

// NaN carries no sign. An infinity is spelled out when the field has 8 places, or 9 with a minus,
// or is of minimal width; otherwise it is "Inf". For example -infinity in 8 places becomes "-Inf"
// after four blanks.
void put_special(std::string& out, const Real& r, int w)
{
    std::string s;
    if (r.nan()) {
        s = "NaN";
    } else {
        const bool neg = r.neg();
        const int need_long = 8 + (neg ? 1 : 0);
        s = (w == 0 || w >= need_long) ? "Infinity" : "Inf";
        if (neg) s.insert(0, 1, '-');
    }
    right(out, s, w);
}

// Ew.d[Ee] with scale factor k: 0.ddddE+xx for k = 0.
void put_e(std::string& out, const Real& r, int w, int d, int e, int k)
{
    // These bounds keep the digit count at 1 or more and k within the digits, which the copying
    // from ds + k below relies on. With d = 0 only k = 1 passes.
    if (k <= -d || k > d + 1) fail("a scale factor between " + std::to_string(1 - d) + " and " + std::to_string(d + 1) + " for E editing");
    // For 123.456 and d = 3: k = 0 takes 3 digits and gives 0.123E+03; k = 1 takes 4 digits and
    // gives 1.235E+02; k = -1 takes 2 digits and gives 0.012E+04.
    const int nd = k > 0 ? d + 1 : d + k;
    char ds[128];
    int x = 0;
    int m = nd;
    if (r.zero()) std::memset(ds, '0', static_cast<std::size_t>(nd));
    else m = r.sci(nd, ds, x);
    // Zero has no first significant digit to count from, so its exponent is 0 whatever the scale
    // factor is.
    const int expo = r.zero() ? 0 : x + 1 - k;
    Chars s;
    if (r.neg()) s += '-';
    bool optional_zero = false;
    if (k <= 0) {
        optional_zero = true;
        s.append("0.", 2);
        for (int i = 0; i < -k; ++i) s += '0';
        s.append(ds, static_cast<std::size_t>(m));
    } else {
        s.append(ds, static_cast<std::size_t>(k));
        s += '.';
        s.append(ds + k, static_cast<std::size_t>(m - k));
    }
    const int ax = expo < 0 ? -expo : expo;
    if (e > 0) {
        long limit = 1;
        for (int i = 0; i < e; ++i) limit *= 10;
        // With an explicit exponent width there is no fallback: an exponent of 100 under e = 2
        // fills the field with stars.
        if (ax >= limit) { stars(out, w); return; }
        put_exponent(s, true, expo, e);
    } else if (ax <= 99) {
        put_exponent(s, true, expo, 2);
    } else if (ax <= 999) {
        // Three digits take the place of the letter, so the exponent part stays four characters
        // wide: 1e100 with d = 3 is written 0.100+101.
        put_exponent(s, false, expo, 3);
    } else {
        stars(out, w);
        return;
    }
    std::string_view sv = s.view();
    // Only a field one character too wide is helped by this: 0.123E+03 fits 8 places as .123E+03.
    // sv looks into s.b, so the sign written there shows through it. What is still too wide
    // becomes stars in right().
    if (w > 0 && static_cast<int>(sv.size()) > w && optional_zero) {
        // Drop the optional leading zero: shift the sign over it.
        if (r.neg()) s.b[1] = '-';
        sv.remove_prefix(1);
    }
    right(out, sv, w);
}

// Fw.d with scale factor k (the value is written times 10^k).
void put_f(std::string& out, const Real& r, int w, int d, int k)
{
    std::string s;
    bool ok = true;
    if (k == 0) {
        ok = r.fixed(d, s);
    } else if (d + k >= 0) {
        std::string t;
        ok = r.fixed(d + k, t);
        // Move the point k places to the right.
        std::size_t dot = t.find('.');
        std::string digits = t;
        int intlen = static_cast<int>(dot == std::string::npos ? t.size() : dot);
        if (dot != std::string::npos) digits.erase(dot, 1);
        intlen += k;
        // A negative k can move the point past the first digit. For 0.5 with d = 3 and k = -2 the
        // text is "0.5", the digits are 05 and intlen is -1; one more zero makes 005, and the
        // result is 0.005.
        if (intlen < 0) { digits.insert(0, static_cast<std::size_t>(-intlen), '0'); intlen = 0; }
        std::string ip = digits.substr(0, static_cast<std::size_t>(intlen));
        std::size_t nz = ip.find_first_not_of('0');
        ip = nz == std::string::npos ? "0" : ip.substr(nz);
        s = ip;
        if (d > 0) { s += '.'; s += digits.substr(static_cast<std::size_t>(intlen)); }
    } else {
        // Here d + k is negative, so there is no such number of decimals to ask for, and the value
        // itself is scaled. All three members are set because fixed() picks one by the kind.
        Real scaled = r;
        scaled.v = r.v * std::pow(10.0, k);
        scaled.f = static_cast<float>(scaled.v);
        scaled.q = r.q * powq(10, k);
        ok = scaled.fixed(d, s);
    }
    if (!ok) { stars(out, w); return; }
    // The conversions leave out the point when no decimals are asked for, but an F field has one:
    // 12 with d = 0 is "12.".
    if (d == 0) s += '.';
    if (r.neg()) s.insert(0, 1, '-');
    // The leading zero is optional: minimal width (F0.d) and tight fields drop it.
    if (w == 0 || static_cast<int>(s.size()) > w) {
        std::size_t z = r.neg() ? 1 : 0;
        if (s.size() > z + 1 && s[z] == '0' && s[z + 1] == '.') s.erase(z, 1);
    }
    right(out, s, w);
}

// 10^k in the precision of T, built as the Fortran run time builds it, so
// that the bounds of G editing fall on the same side of a value.
template <class T> T power_of_ten(int k)
{
    // volatile makes each product get stored, and so rounded, in T. Extra precision kept in a
    // register could move a bound by its last bit and change the form chosen for a value lying on
    // it.
    volatile T p = 1;
    for (int i = 0; i < (k >= 0 ? k : -k); ++i) p = p * 10;
    if (k < 0) p = static_cast<T>(1.0 / p);
    return p;
}

// Digits before the point of a G field for |value| m > 0, or e_form.
// The bounds are computed and compared in the value's own precision.
template <class T> int g_magnitude(T m, int d, bool& e_form)
{
    const T r = 0.5;
    const volatile T exp_d = power_of_ten<T>(d);
    // Lowers each bound by half a unit of the last digit, so that a value that would round up to
    // the next power of ten is counted as that power. For d = 3 the factor is 0.9995.
    const volatile T r_sc = 1 - r / exp_d;
    const volatile T tenth = static_cast<T>(0.1 * r_sc);
    const volatile T gap = exp_d - m;
    // For d = 3 the fixed form covers 0.09995 up to, but not including, 999.5. A value of 999.6
    // would round to 1000, which needs four digits, and goes to the E form.
    if (m < tenth || r >= gap) {
        e_form = true;
        return 0;
    }
    int low = 0, high = d + 1, lbound = 0, ubound = d + 1, mid = 0;
    // Bisects for the s with 10^(s-1) * r_sc <= m < 10^s * r_sc. For 12.5 and d = 3: mid = 2 has
    // the bound 9.995, so lbound is 2; mid = 3 has 99.95, so ubound is 3 and the result is 2. The
    // branches that raise mid make up for the 1 subtracted at the end.
    while (low <= high) {
        mid = (low + high) / 2;
        const volatile T bound = power_of_ten<T>(mid - 1) * r_sc;
        if (m < bound) {
            ubound = mid;
            if (ubound == lbound + 1) break;
            high = mid - 1;
        } else if (m > bound) {
            lbound = mid;
            if (ubound == lbound + 1) {
                ++mid;
                break;
            }
            low = mid + 1;
        } else {
            ++mid;
            break;
        }
    }
    return mid - 1;
}

// Digits before the point of the fixed form of G editing with d digits,
// or e_form; zero takes the fixed form with one digit before the point.
int g_form(const Real& r, int d, bool& e_form)
{
    // Expects a finite value: both callers deal with NaN and infinity before they come here. The
    // result lies between 0 and d, so d minus it is usable as a number of decimals.
    e_form = false;
    if (r.zero()) return 1;
    if (r.kind == Kind::F32) return g_magnitude<float>(r.f < 0 ? -r.f : r.f, d, e_form);
    if (r.kind == Kind::F64) return g_magnitude<double>(std::fabs(r.v), d, e_form);
    return g_magnitude<__float128>(fabsq(r.q), d, e_form);
}

}  // namespace

void put_int(std::string& out, std::int64_t v, int w, int m)
{
    char buf[32];
    const bool neg = v < 0;
    // Negating in unsigned arithmetic also works for the smallest 64-bit integer, whose magnitude
    // has no signed counterpart.
    std::uint64_t u = neg ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char* end = std::to_chars(buf, buf + sizeof buf, u).ptr;
    std::string_view digits(buf, static_cast<std::size_t>(end - buf));
    // A minimum of 0 digits turns the value 0 into an all-blank field. A negative m sets no
    // minimum, and 0 is then written as "0".
    if (m == 0 && v == 0) digits = {};
    // Zeros fill up to m digits and the sign comes on top: -7 with w = 6 and m = 3 has nd = 3 and
    // len = 4 and is written as two blanks and "-007".
    const std::size_t nd = m > 0 && static_cast<std::size_t>(m) > digits.size() ? static_cast<std::size_t>(m) : digits.size();
    const std::size_t len = nd + (neg ? 1 : 0);
    if (w == 0) w = static_cast<int>(len);
    if (len > static_cast<std::size_t>(w)) { stars(out, w); return; }
    out.append(static_cast<std::size_t>(w) - len, ' ');
    if (neg) out += '-';
    out.append(nd - digits.size(), '0');
    out += digits;
}

void put_real(std::string& out, const Item& it, std::size_t k, Op op, int w, int d, int e, int scale)
{
    const Real r(it, k);
    // Comes first because the digit extraction and the search for the G form expect finite
    // numbers.
    if (r.nan() || r.inf()) { put_special(out, r, w); return; }
    if (op == Op::F) { put_f(out, r, w, d, scale); return; }
    if (op == Op::E) { put_e(out, r, w, d, e, scale); return; }
    // G: fixed form with d - s decimals when 10^(s-1) <= |value| < 10^s,
    // the bounds lowered by half a unit in the d-th digit, followed by the
    // blanks the exponent would take; E form below 0.1 or from 10^d on.
    if (d < 1) fail("G w.d with d > 0");
    // The place an exponent would take: four characters for E+xx, or e + 2. For 12.5 under G10.3,
    // n is 4 and s is 2, so the number goes into 6 places with one decimal and four blanks follow.
    int n = e > 0 ? e + 2 : 4;
    if (n >= w) n = w - 1;
    bool e_form = false;
    const int s = g_form(r, d, e_form);
    // The scale factor acts on the E form only; the fixed form below is called with 0, so the
    // value is printed unscaled.
    if (e_form) { put_e(out, r, w, d, e, scale); return; }
    std::string f;
    put_f(f, r, w - n, d - s, 0);
    // put_f stars only its narrower part. Building it in f first lets the overflow fill all w
    // places instead of leaving stars followed by blanks.
    if (!f.empty() && f[0] == '*') { stars(out, w); return; }
    out += f;
    out.append(static_cast<std::size_t>(n), ' ');
}

void put_list_real(std::string& out, const Item& it, std::size_t k)
{
    const Real r(it, k);
    // 9, 17 and 36 significant digits are enough to read the same binary value back.
    const int sig = it.kind == Kind::F32 ? 9 : it.kind == Kind::F64 ? 17 : 36;
    // Each width is one more than the longest E form, so even a negative number starts with a
    // blank. For F32: sign, digit, point, 8 digits and E+xx make 15 of 16 places.
    const int w = it.kind == Kind::F32 ? 16 : it.kind == Kind::F64 ? 25 : 45;
    const int e = it.kind == Kind::F32 ? 2 : it.kind == Kind::F64 ? 3 : 4;
    if (r.nan() || r.inf()) { put_special(out, r, w); return; }
    // The form is chosen as G editing chooses it, with `sig` digits.
    bool e_form = false;
    const int s = g_form(r, sig, e_form);
    if (!e_form) {
        put_f(out, r, w - (e + 2), sig - s, 0);
        out.append(static_cast<std::size_t>(e + 2), ' ');
        return;
    }
    // Unlike put_e without a scale factor, one digit stands before the point, so x is the exponent
    // as it is: 1e10 as F32 is 1.00000000E+10.
    char ds[128];
    int x = 0;
    const int nd = r.sci(sig, ds, x);
    Chars m;
    if (r.neg()) m += '-';
    m += ds[0];
    m += '.';
    m.append(ds + 1, static_cast<std::size_t>(nd - 1));
    put_exponent(m, true, x, e);
    right(out, m.view(), w);
}

void put_text(std::string& out, std::string_view s, int w)
{
    // A negative width, which an A descriptor without a number carries, writes the text at its own
    // length.
    if (w < 0 || static_cast<std::size_t>(w) == s.size()) { out += s; return; }
    if (static_cast<std::size_t>(w) > s.size()) {
        out.append(static_cast<std::size_t>(w) - s.size(), ' ');
        out += s;
        return;
    }
    // Cut to w bytes; a double-byte character split by the cut becomes a blank.
    out += text::fixed(s, static_cast<std::size_t>(w));
}

void store_text(const Item& it, std::size_t k, std::string_view s)
{
    // The string's present size is the length of the variable and is kept, so it has to be set
    // before reading; an empty string takes in nothing.
    std::string& dst = static_cast<std::string*>(it.data)[k];
    dst = text::fixed(s, dst.size());
}

// The whole text must be one number: blanks, an empty text or a lone sign are refused, and v is
// then left as it was.
bool parse_int(std::string_view s, std::int64_t& v)
{
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) { neg = s[i] == '-'; ++i; }
    if (i == s.size()) return false;
    std::uint64_t u = 0;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), u);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    // The negative range reaches one further, so 9223372036854775808 is accepted only with a minus
    // sign.
    const std::uint64_t lim = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (neg ? 1u : 0u);
    if (u > lim) return false;
    v = neg ? static_cast<std::int64_t>(0 - u) : static_cast<std::int64_t>(u);
    return true;
}

bool store_int(const Item& it, std::size_t k, std::int64_t v)
{
    if (it.kind == Kind::I32) {
        // Out of range is refused before anything is stored, so the element keeps its value. Any
        // kind other than I32 is written as 64 bits.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
        static_cast<std::int32_t*>(it.data)[k] = static_cast<std::int32_t>(v);
    } else {
        static_cast<std::int64_t*>(it.data)[k] = v;
    }
    return true;
}

bool parse_bool(std::string_view s, bool& v)
{
    std::size_t i = 0;
    if (i < s.size() && s[i] == '.') ++i;
    if (i >= s.size()) return false;
    // Only the first letter after an optional point decides, so "T", ".TRUE." and "true" all read
    // as true. Leading blanks are not skipped.
    const char c = s[i];
    if (c == 'T' || c == 't') { v = true; return true; }
    if (c == 'F' || c == 'f') { v = false; return true; }
    return false;
}

namespace {

// Only a is folded to lower case, so b has to be given in lower case letters.
bool iequal(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != b[i]) return false;
    return true;
}

template <class T> bool put_parsed(const Item& it, std::size_t k, const char* b, const char* e)
{
    T x{};
    auto r = std::from_chars(b, e, x);
    if (r.ptr != e) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero; too large is an error.
        const std::string z(b, e);
        // from_chars gives the same error for too small and too large and leaves x alone, so the
        // size is judged in long double: for a double, 1e-400 is stored as zero with its sign and
        // 1e400 is refused. The copy z supplies the terminating zero strtold needs.
        const long double v = std::strtold(z.c_str(), nullptr);
        if (std::fabs(v) > 1) return false;
        x = *b == '-' ? -T(0) : T(0);
    } else if (r.ec != std::errc()) {
        return false;
    }
    static_cast<T*>(it.data)[k] = x;
    return true;
}

bool put_parsed_any(const Item& it, std::size_t k, const char* b, const char* e)
{
    if (it.kind == Kind::F64) return put_parsed<double>(it, k, b, e);
    if (it.kind == Kind::F32) return put_parsed<float>(it, k, b, e);
    std::string z(b, e);
    char* end = nullptr;
    __float128 q = strtoflt128(z.c_str(), &end);
    // strtoflt128 stops quietly at the first character it cannot use, so the end is compared to
    // refuse trailing characters.
    if (end != z.c_str() + z.size()) return false;
    static_cast<__float128*>(it.data)[k] = q;
    return true;
}

}  // namespace

bool store_real(const Item& it, std::size_t k, std::string_view s, int implied, int scale)
{
    // The common list-directed case: a plain number without '+' or 'D'.
    if (implied == 0 && scale == 0 && !s.empty() && s[0] != '+' && it.kind != Kind::F128) {
        if (put_parsed_any(it, k, s.data(), s.data() + s.size())) {
            // from_chars also takes words such as "inf", which do not end in a digit or point.
            // Those go on to the full reading below although the element has been written already.
            const char c = s.back();
            if (c >= '0' && c <= '9') return true;
            if (c == '.') return true;
        }
    }
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) { neg = s[i] == '-'; ++i; }
    {
        // Has to come before the digit scan, which would find no digits in these words. A plus
        // sign is left out of the rebuilt text because from_chars does not accept one.
        std::string_view rest = s.substr(i);
        if (iequal(rest, "inf") || iequal(rest, "infinity") || iequal(rest, "nan")) {
            std::string z(neg ? "-" : "");
            z += rest;
            return put_parsed_any(it, k, z.data(), z.data() + z.size());
        }
    }
    // Digits are gathered without the point, and frac remembers how many stood behind it. "12.5D3"
    // gives the digits 125, frac = 1 and the exponent 3 - 1 = 2, which is parsed as "125e2".
    std::string digits;
    digits.reserve(s.size() + 8);
    int frac = 0;
    bool point = false, any = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
            if (point) ++frac;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) {
        // A field of only a sign or a point reads as zero, as blanks do.
        if (i != s.size()) return false;
        const char* z = neg ? "-0" : "0";
        return put_parsed_any(it, k, z, z + std::strlen(z));
    }
    long expo = 0;
    bool has_exp = false;
    if (i < s.size()) {
        char c = s[i];
        // The letter may be missing when a sign follows, as in the 0.100+101 that put_e writes for
        // large exponents.
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') {
            ++i;
            c = i < s.size() ? s[i] : '\0';
        } else if (c != '+' && c != '-') {
            return false;
        }
        bool eneg = false;
        if (c == '+' || c == '-') { eneg = c == '-'; ++i; }
        if (i == s.size()) return false;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            // Stops growing after six digits, so a long row of digits cannot overflow expo.
            if (expo < 100000) expo = expo * 10 + (s[i] - '0');
        }
        if (eneg) expo = -expo;
        has_exp = true;
    }
    // Implied decimals count only when the field has no point of its own: "1234" with implied = 2
    // reads as 12.34. Likewise the scale factor divides only a number without an exponent: "5"
    // with scale = 1 reads as 0.5.
    expo -= point ? frac : implied;
    if (!has_exp) expo -= scale;
    std::string z;
    // The number is put together as text and converted once, so it is rounded once; scaling a
    // converted value would round again.
    z.reserve(digits.size() + 16);
    if (neg) z += '-';
    z += digits;
    z += 'e';
    z += std::to_string(expo);
    return put_parsed_any(it, k, z.data(), z.data() + z.size());
}

}  // namespace recio::detail
