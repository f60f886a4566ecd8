#include "dynsolve/core/driver/energy.h"

#include <algorithm>
#include <array>

#include "platform/recio/recio.h"

namespace dyn {

namespace {
constexpr int ENGY_SLOT = 14;

void fill_zero(Vec1<double> v, std::size_t count)
{
    std::fill_n(v.data(), std::min(count, v.size()), 0.0);
}
}  // namespace

void COPY_MEMBER_MATRICES(Vec1<const double> source, Vec1<double> destination,
                          const int32_t& count)
{
    if (count <= 0) return;
    const std::size_t n = std::size_t(count) * 144;
    std::copy_n(source.data(), std::min({n, source.size(), destination.size()}), destination.data());
}

void CLEAR_STEP_VECTORS(Vec1<double> disp_n, Vec1<double> vel_n, Vec1<double> acc_n,
                        Vec1<double> dacc, const int32_t& n_unknown)
{
    if (n_unknown <= 0) return;
    for (Vec1<double> v : {disp_n, vel_n, acc_n, dacc}) fill_zero(v, std::size_t(n_unknown));
}

void CLEAR_NODE_MAXIMA(Vec1<double> node_maxima, const int32_t& node)
{
    if (node > 0) fill_zero(node_maxima, 24 * std::size_t(node));
}

void CLEAR_MEMBER_MAXIMA(Vec1<double> member_maxima, const int32_t& memb)
{
    if (memb > 0) fill_zero(member_maxima, 36 * std::size_t(memb));
}

void CLEAR_NODE_FORCE_SUM(Vec1<double> node_force_sum, const int32_t& node)
{
    if (node > 0) fill_zero(node_force_sum, 3 * std::size_t(node));
}

void CLEAR_ENERGY_RECORD(EnergyRecord& record) { record.reset(); }

double ADD_ELEMENT_ENERGY(double& sum, Vec1<const double> F, Vec1<const double> dF,
                          Vec1<const double> du)
{
    double work = 0.0, h = 0.0;
    for (int i = 1; i <= 12; ++i) {
        work += F(i) * du(i);
        h += dF(i) * du(i);
    }
    h *= 0.5;
    sum += work + h;
    return h;
}

void INTEGRATE_ENERGY(const double& t, const double& dt, Vec1<const int32_t> flags,
                      Vec1<const int32_t> units, const int32_t& skip, EnergyRecord& e)
{
    if (flags(ENGY_SLOT) == 0) return;
    const double c = 0.5 * dt;
    e.total(3) += e.cur(3);
    e.prev(3) = e.cur(3);
    e.total(4) = e.total(4) - (e.prev(4) + e.cur(4)) * c;
    e.total(2) = e.total(2) + (e.prev(2) + e.cur(2)) * c;
    e.total(1) = e.prev(1) = e.cur(1);
    e.total(5) = e.total(5) + (e.prev(5) + e.cur(5)) * c;
    e.total(6) = e.total(4) + e.total(5) - e.total(2);
    for (int k : {2, 4, 5, 6, 7, 8, 9, 10}) e.prev(k) = e.cur(k);
    for (int k = 1; k <= 10; ++k) e.cur(k) = 0.0;
    if (skip != 0) return;
    const std::array<double, 7> line{t, e.total(1), e.total(2), e.total(3),
                                     e.total(4), e.total(5), e.total(6)};
    recio::write(units(ENGY_SLOT), "(11E16.8)", line);
}

}  // namespace dyn
