// The readers of C_Eign (complex_mode_tables.h).
#include <algorithm>
#include <array>
#include <string>

#include "structure/eigen/complex_mode_tables.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

constexpr int UNIT = STEP_READ_UNIT;

// Passes over one record whose content is not needed; a failed read gives false, which the callers
// turn into status 1.
bool skip_line()
{
    std::string line;
    return recio::try_read_line(UNIT, line).ok();
}

}  // namespace

void READ_COMPLEX_MODE(const ResultCase& c, int& status, const int& q, float& omega, float& damping,
                       std::span<float> re, std::span<float> im)
{
    // Status stays 1 until the last wanted record has been read, so each early return reports
    // failure by itself. omega, damping and part of re and im may be written by then and count
    // only with status 0.
    status = 1;
    if (!open_result_file(c, RESULT_C_EIGN, UNIT, false)) return;
    auto fail = [&] { recio::try_close(UNIT); };
    int32_t NM = 0, NN = 0;
    if (!recio::try_read(UNIT, "*", NM, NN).ok() || NN < 0 || q < 1 || q > NM) return fail();
    if (re.size() < 3 * std::size_t(NN) || im.size() < 3 * std::size_t(NN) || !skip_line()) return fail();
    // The loop runs on after mode q is met, because the shapes start behind the last mode line.
    for (int i = 1; i <= NM; ++i) {
        int32_t number = 0;
        std::array<float, 8> v{};
        if (!recio::try_read(UNIT, "*", number, v).ok()) return fail();
        if (i == q) {
            omega = v[2];
            damping = v[5];
        }
    }
    // This passes the title of mode 1; each turn of the loop below passes one mode's NN node lines
    // and the title after them. For q = 3 and NN = 10 that makes 1 + 2 · 11 = 23 records, and the
    // next is node 1 of mode 3.
    if (!skip_line()) return fail();
    for (int i = 1; i < q; ++i) {
        for (int j = 0; j < NN; ++j)
            if (!skip_line()) return fail();
        if (!skip_line()) return fail();
    }
    for (int j = 0; j < NN; ++j) {
        int32_t node = 0;
        std::array<float, 12> v{};
        if (!recio::try_read(UNIT, "*", node, v).ok()) return fail();
        std::copy_n(v.begin(), 3, re.begin() + std::ptrdiff_t(3 * j));
        std::copy_n(v.begin() + 6, 3, im.begin() + std::ptrdiff_t(3 * j));
    }
    recio::try_close(UNIT);
    status = 0;
}

void READ_COMPLEX_EIGEN(const ResultCase& c, const int& detail, int& M, int& N, int& status,
                        std::span<double> lr, std::span<double> li, std::span<double> shape_re,
                        std::span<double> shape_im, std::span<double> d_re, std::span<double> d_im)
{
    if (c.flag(RESULT_C_EIGN) != 1) {
        status = -1;
        return;
    }
    status = 1;
    if (!open_result_file(c, RESULT_C_EIGN, UNIT, false)) return;
    // Both readers use the same unit, so a failure after the open must close it as well.
    auto fail = [&] { recio::try_close(UNIT); };
    int32_t modes = 0, nodes = 0;
    if (!recio::try_read(UNIT, "*", modes, nodes).ok() || modes < 0 || nodes < 0) return fail();
    N = modes;
    M = nodes;
    if (detail == 1) {
        const std::size_t n = std::size_t(modes), m = std::size_t(nodes);
        // Sizes are checked before the first store, so an array that is too short ends in status 1
        // rather than a write past its end.
        if (lr.size() < n || li.size() < n || d_re.size() < n || d_im.size() < n || shape_re.size() < n * m * 6 ||
            shape_im.size() < n * m * 6 || !skip_line())
            return fail();
        for (std::size_t i = 0; i < n; ++i) {
            int32_t number = 0;
            std::array<double, 8> v{};
            if (!recio::try_read(UNIT, "*", number, v).ok()) return fail();
            lr[i] = v[0];
            li[i] = v[1];
            d_re[i] = v[6];
            d_im[i] = v[7];
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!skip_line()) return fail();
            for (std::size_t j = 0; j < m; ++j) {
                int32_t node = 0;
                std::array<double, 12> v{};
                if (!recio::try_read(UNIT, "*", node, v).ok()) return fail();
                // The order is mode, node, component: with m = 10, i = 2 and j = 3 the node starts
                // at (2 · 10 + 3) · 6 = 138.
                std::copy_n(v.begin(), 6, shape_re.begin() + std::ptrdiff_t((i * m + j) * 6));
                std::copy_n(v.begin() + 6, 6, shape_im.begin() + std::ptrdiff_t((i * m + j) * 6));
            }
        }
    }
    recio::try_close(UNIT);
    status = 0;
}

}  // namespace dyn
