// reportgen/core/dampers.cpp, namespace rg
#include "reportgen/core/dampers.h"

#include <algorithm>
#include <cmath>

#include "platform/recio/recio.h"
#include "reportgen/core/story.h"
#include "reportgen/core/story_steps.h"
#include "reportgen/core/table_file.h"

namespace rg {

void CAL_DAMPER_MAX(Vec1<float> vmax_vd, Vec1<float> dmax_vd, const int& S_d, const int& n_memb, const int& D,
                    std::span<const float> F_n_spring, std::span<const float> F_fay, Vec1<const int32_t> m_nn_mem_vd1,
                    Vec1<const int32_t> m_nn_mem_vd2, std::span<const int32_t> m_shear_mem, const int& L,
                    Vec1<int32_t> vmax_vd_s, Vec1<int32_t> dmax_vd_S, int& status)
{
    status = 1;
    const int ordinals = std::max(0, std::min<int>(D, int(std::min({vmax_vd.size(), dmax_vd.size(), vmax_vd_s.size(),
                                                                     dmax_vd_S.size()}))));
    for (int o = 1; o <= ordinals; ++o) {
        vmax_vd(std::size_t(o)) = dmax_vd(std::size_t(o)) = 0.0f;
        vmax_vd_s(std::size_t(o)) = dmax_vd_S(std::size_t(o)) = 0;
    }
    const std::size_t forces = std::size_t(std::max(S_d, 0)) * std::size_t(std::max(n_memb, 0)) * 5;
    if (D < 0 || ordinals < D || S_d < 0 || n_memb < 0 || L < 0 || m_nn_mem_vd1.size() < std::size_t(L) ||
        m_nn_mem_vd2.size() < std::size_t(L) || F_n_spring.size() < forces || F_fay.size() < forces)
        return;
    // Checked whole before anything is summed.
    int previous = 0;
    for (int l = 1; l <= L; ++l) {
        const int o = m_nn_mem_vd2(std::size_t(l));
        if (o == 0) continue;
        const int end = m_nn_mem_vd1(std::size_t(l));
        if (o < 1 || o > D || end < previous || std::size_t(end) > m_shear_mem.size()) return;
        for (int p = previous + 1; p <= end; ++p) {
            const int m = std::abs(m_shear_mem[std::size_t(p - 1)]);
            if (m < 1 || m > n_memb) return;
        }
        previous = end;
    }
    int p = 1;
    for (int l = 1; l <= L; ++l) {
        const int o = m_nn_mem_vd2(std::size_t(l));
        if (o == 0) continue;
        float v = 0.0f, d = 0.0f;
        const int end = m_nn_mem_vd1(std::size_t(l));
        for (; p <= end; ++p) {
            const int m = std::abs(m_shear_mem[std::size_t(p - 1)]);
            for (int k = 1; k <= S_d; ++k) {
                const std::size_t at = (std::size_t(k - 1) * std::size_t(n_memb) + std::size_t(m - 1)) * 5 + 1;
                const float a = std::abs(F_fay[at]), b = std::abs(F_n_spring[at]);
                if (a > v) {
                    v = a;
                    vmax_vd_s(std::size_t(o)) = k;
                }
                if (b > d) {
                    d = b;
                    dmax_vd_S(std::size_t(o)) = k;
                }
            }
        }
        vmax_vd(std::size_t(o)) = v * 1000.0f;
        dmax_vd(std::size_t(o)) = d * 100000.0f;
    }
    status = 0;
}

void CAL_DAMPER_REPORT(const dyn::ResultCase& c, const int& L, const int& S_d, const int& member_count,
                       std::span<const int32_t> codes, Vec1<const int32_t> point_kind,
                       Vec1<const int32_t> member_element, Vec1<const int32_t> m_type, DamperMaxima& out,
                       int& status, const char** failed_array)
{
    if (L < 1 || L > STORY_ROOM + 1 || member_count < 0 || codes.size() < std::size_t(member_count)) {
        status = 4;
        return;
    }
    DamperMaxima r;
    int total = 0;
    for (int l = 1; l <= L; ++l) {
        int count = 0;
        SELECT_STORY_MEMBERS(count, member_count, codes, {}, 0, 0, 1, 0, 0, 0, l);
        total += count;
    }
    if (total == 0) {
        status = 1;
        return;
    }
    StorySteps steps;
    int read = 0, missing = 0;
    read_spring_steps(c, S_d, member_count, point_kind, member_element, m_type, steps, read, missing);
    if (read != 0) {
        status = read == 1 ? 2 : read == 2 ? 3 : 5;
        if (read == 3 && failed_array) *failed_array = steps.failed_array;
        return;
    }
    r.m_shear_mem.assign(std::size_t(total) + 10, 0);
    r.m_nn_mem_vd1.assign(std::size_t(L), 0);
    r.m_nn_mem_vd2.assign(std::size_t(L), 0);
    int filled = 0;
    for (int l = 1; l <= L; ++l) {
        int count = 1;
        SELECT_STORY_MEMBERS(count, member_count, codes, std::span<int32_t>(r.m_shear_mem).subspan(std::size_t(filled)),
                             0, 0, 1, 0, 0, 0, l);
        filled += count;
        if (count > 0) {
            r.m_nn_mem_vd1[std::size_t(l - 1)] = filled;
            r.m_nn_mem_vd2[std::size_t(l - 1)] = ++r.D;
        }
    }
    r.vmax_vd.assign(std::size_t(r.D), 0.0f);
    r.dmax_vd.assign(std::size_t(r.D), 0.0f);
    r.vmax_vd_s.assign(std::size_t(r.D), 0);
    r.dmax_vd_S.assign(std::size_t(r.D), 0);
    int computed = 0;
    CAL_DAMPER_MAX(Vec1<float>(r.vmax_vd), Vec1<float>(r.dmax_vd), S_d, member_count, r.D, steps.F_n_spring,
                   steps.F_fay, Vec1<const int32_t>(r.m_nn_mem_vd1), Vec1<const int32_t>(r.m_nn_mem_vd2),
                   r.m_shear_mem, L, Vec1<int32_t>(r.vmax_vd_s), Vec1<int32_t>(r.dmax_vd_S), computed);
    if (computed != 0) {
        status = 4;
        return;
    }
    out = std::move(r);
    status = 0;
}

namespace {

bool damper_arrays_hold(int n_story, Vec1<const float> v, Vec1<const float> d, Vec1<const int32_t> ordinal,
                        Vec1<const int32_t> vs, Vec1<const int32_t> ds)
{
    if (n_story < 0 || ordinal.size() < std::size_t(n_story) + 1) return false;
    for (int l = 1; l <= n_story + 1; ++l) {
        const int o = ordinal(std::size_t(l));
        if (o < 0 || (o > 0 && (std::size_t(o) > v.size() || std::size_t(o) > d.size() || std::size_t(o) > vs.size() ||
                                std::size_t(o) > ds.size())))
            return false;
    }
    return true;
}

}  // namespace

void WRITE_VD_OUT(const std::string& path, const int& length, Vec1<const float> vmax_vd, Vec1<const float> dmax_vd,
                  const int& n_story, Vec1<const int32_t> m_nn_mem_vd2, int& status, const double& N0,
                  const double& dt, const double& t0, Vec1<const int32_t> vmax_vd_s, Vec1<const int32_t> dmax_vd_S)
{
    status = 1;
    if (!damper_arrays_hold(n_story, vmax_vd, dmax_vd, m_nn_mem_vd2, vmax_vd_s, dmax_vd_S)) return;
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(A,6X,A,7X,A,8X,A,7X,A)", "Floor", "kine", "sec", "cm", "sec");
        for (int l = n_story + 1; l >= 1; --l) {
            const std::size_t o = std::size_t(m_nn_mem_vd2(std::size_t(l)));
            const bool roof = l == n_story + 1;
            if (o == 0) {
                if (roof) recio::write(u, "(2X,A,5X,A,9X,A,9X,A,9X,A)", "RFL", "-", "-", "-", "-");
                else recio::write(u, "(I3,A,5X,A,9X,A,9X,A,9X,A)", l, "FL", "-", "-", "-", "-");
                continue;
            }
            const double tv = occurrence(vmax_vd_s(o), N0, dt, t0), td = occurrence(dmax_vd_S(o), N0, dt, t0);
            if (roof) recio::write(u, "(2X,A,F10.2,F10.3,F10.2,F10.3)", "RFL", vmax_vd(o), tv, dmax_vd(o), td);
            else recio::write(u, "(I3,A,F10.2,F10.3,F10.2,F10.3)", l, "FL", vmax_vd(o), tv, dmax_vd(o), td);
        }
    });
    if (ok) status = 0;
}

void WRITE_VD_CSV(const std::string& path, const int& length, Vec1<const float> vmax_vd, Vec1<const float> dmax_vd,
                  const int& n_story, Vec1<const int32_t> m_nn_mem_vd2, int& status, const double& N0,
                  const double& dt, const double& t0, Vec1<const int32_t> vmax_vd_s, Vec1<const int32_t> dmax_vd_S)
{
    status = 1;
    if (!damper_arrays_hold(n_story, vmax_vd, dmax_vd, m_nn_mem_vd2, vmax_vd_s, dmax_vd_S)) return;
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(A)", " 制振装置応答最大相対速度・変位");
        recio::write(u, "(/,A,A)", "Floor,最大速度(kine),,生起時刻(sec),", "最大変位(cm),,生起時刻(sec)");
        for (int l = n_story + 1; l >= 1; --l) {
            const std::size_t o = std::size_t(m_nn_mem_vd2(std::size_t(l)));
            const bool roof = l == n_story + 1;
            if (o == 0) {
                if (roof) recio::write(u, "(A,I5,A,I5,A)", "RFL,0,", l, ",0,0,", l, ",0");
                else recio::write(u, "(I3,A,I5,A,I5,A)", l, "FL,0,", l, ",0,0,", l, ",0");
                continue;
            }
            const double tv = occurrence(vmax_vd_s(o), N0, dt, t0), td = occurrence(dmax_vd_S(o), N0, dt, t0);
            if (roof)
                recio::write(u, "(A,I5,A,F10.2,A,F10.3,A,F10.2,A,F10.3)", "RFL,", l, ",", vmax_vd(o), ",", tv, ",",
                             dmax_vd(o), ",", td);
            else
                recio::write(u, "(I3,A,2(A,F10.2,A,I5,A,F10.3))", l, "FL", ",", vmax_vd(o), ",", l, ",", tv, ",",
                             dmax_vd(o), ",", l, ",", td);
        }
    });
    if (ok) status = 0;
}

}  // namespace rg
