// The readers of max_d and beta_d (maxima_files.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "structure/output/maxima_files.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

bool fits(std::span<float> a, std::size_t n) { return a.size() >= n; }

}  // namespace

void READ_MAX_RESPONSE(const ResultCase& c, std::span<float> relative_acc, std::span<float> absolute_acc,
                       std::span<float> velocity, std::span<float> displacement, int& status,
                       const int& node_count, std::span<float> extremes)
{
    constexpr int unit = STEP_READ_UNIT;
    const std::size_t n = std::size_t(std::max(node_count, 0));
    if (!open_result_file(c, RESULT_MAX_D, unit, false)) {
        status = 1;
        return;
    }
    status = 1;
    const std::array<std::span<float>, 4> in_file_order{relative_acc, absolute_acc, velocity, displacement};
    for (const auto& a : in_file_order)
        if (!fits(a, 6 * n)) return void(recio::try_close(unit));
    if (!fits(extremes, 8)) return void(recio::try_close(unit));
    for (const auto& a : in_file_order) {
        std::string heading;
        if (!recio::try_read_line(unit, heading).ok()) return void(recio::try_close(unit));
        for (std::size_t i = 0; i < n; ++i) {
            int32_t node = 0;
            std::array<float, 6> v{};
            if (!recio::try_read(unit, "(5X,I3,6E12.4)", node, v).ok() || node < 1 || std::size_t(node) > n)
                return void(recio::try_close(unit));
            for (std::size_t k = 0; k < 3; ++k) {
                a[(std::size_t(node) - 1) * 3 + k] = v[k];
                a[3 * n + (std::size_t(node) - 1) * 3 + k] = v[3 + k];
            }
        }
    }
    recio::try_close(unit);
    status = 0;
    const std::array<std::span<float>, 4> by_quantity{displacement, velocity, relative_acc, absolute_acc};
    std::fill_n(extremes.begin(), 8, 0.0f);
    for (std::size_t h = 0; h < 2; ++h)
        for (std::size_t i = 0; i < 3 * n; ++i)
            for (std::size_t q = 0; q < 4; ++q) {
                const float v = by_quantity[q][h * 3 * n + i];
                float& e = extremes[q + 4 * h];
                if (std::abs(v) >= std::abs(e)) e = v;
            }
}

void READ_MAX_SPRING_STRESS(const ResultCase& c, std::span<float> plastic, std::span<float> axial,
                            std::span<float> bending, int& status, const int& member_count,
                            std::span<float> extremes, std::string* fault)
{
    constexpr int unit = BETA_READ_UNIT;
    const std::size_t m = std::size_t(std::max(member_count, 0));
    status = 1;
    if (!open_result_file(c, RESULT_BETA_D, unit, false)) return;
    if (!fits(plastic, 5 * m) || !fits(axial, 2 * m) || !fits(bending, 20 * m) || !fits(extremes, 10))
        return void(recio::try_close(unit));
    // A record that stops the reading: the file, the record and what it was
    // to hold, for the caller's message.
    long record = 0;
    const auto stop = [&](const std::string& expected) {
        if (fault) *fault = c.path(RESULT_BETA_D) + ": record " + std::to_string(record) + ": expected " + expected;
        recio::try_close(unit);
    };
    auto line = [&](const char* format, std::span<float> v, std::size_t& member) {
        int32_t number = 0;
        ++record;
        if (!recio::try_read(unit, format, number, v).ok() || number < 1 || std::size_t(number) > m) return false;
        member = std::size_t(number) - 1;
        return true;
    };
    const auto head = [&](std::string& heading) {
        ++record;
        return recio::try_read_line(unit, heading).ok();
    };
    const std::string member_line = "a member number from 1 to " + std::to_string(m) + " and ";
    std::string heading;
    std::size_t at = 0;
    std::array<float, 10> v{};
    if (!head(heading)) return stop("the heading of the plastic functions");
    for (std::size_t i = 0; i < m; ++i) {
        if (!line("(I5,5E12.4)", std::span<float>(v.data(), 5), at))
            return stop(member_line + "its five plastic functions (I5,5E12.4)");
        std::copy_n(v.begin(), 5, plastic.begin() + std::ptrdiff_t(5 * at));
    }
    if (!head(heading)) return stop("the heading of the axial forces");
    for (std::size_t i = 0; i < m; ++i) {
        if (!line("(I5,2E12.4)", std::span<float>(v.data(), 2), at))
            return stop(member_line + "its two axial forces (I5,2E12.4)");
        std::copy_n(v.begin(), 2, axial.begin() + std::ptrdiff_t(2 * at));
    }
    if (!head(heading)) return stop("the heading of the bending moments");
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t half = 0; half < 2; ++half) {
            if (!line("(I5,10E12.4)", std::span<float>(v.data(), 10), at))
                return stop(member_line + "ten bending moments (I5,10E12.4)");
            for (std::size_t g = 0; g < 5; ++g)
                for (std::size_t s = 0; s < 2; ++s) bending[20 * at + 4 * g + 2 * half + s] = v[2 * g + s];
        }
    recio::try_close(unit);
    status = 0;
    std::fill_n(extremes.begin(), 10, 0.0f);
    auto raise = [&](int k, float value) { extremes[std::size_t(k - 1)] = std::max(extremes[std::size_t(k - 1)], std::abs(value)); };
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t k = 0; k < 5; ++k) {
            raise(1, plastic[5 * i + k]);
            raise(5, plastic[5 * i + k]);
        }
        raise(2, axial[2 * i]);
        raise(6, axial[2 * i + 1]);
        for (std::size_t g = 0; g < 5; ++g) {
            const float* s = bending.data() + 20 * i + 4 * g;
            if (g < 3) raise(3, s[0]);
            raise(7, s[1]);
            raise(4, s[2]);
            raise(8, s[3]);
        }
    }
}

}  // namespace dyn
