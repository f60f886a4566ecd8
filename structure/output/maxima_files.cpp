#include "structure/output/maxima_files.h"

#include <array>

#include "platform/recio/recio.h"

namespace dyn {

namespace {

constexpr const char* HEADING = "(5X,A)";

void write_node_block(Vec1<const double> maxima, int32_t node, int unit, const char* heading,
                      int first)
{
    recio::write(unit, HEADING, heading);
    for (int32_t i = 1; i <= node; ++i) {
        std::array<double, 6> v{};
        for (int k = 0; k < 6; ++k) v[k] = maxima(24 * (i - 1) + first + k);
        recio::write(unit, "('NODE:',I3,6E12.4)", i, v);
    }
}

}  // namespace

void WRITE_MAX_D(Vec1<const double> node_maxima, const int32_t& node, const int32_t& opened,
                 const int32_t& unit)
{
    if (opened != 1) return;
    write_node_block(node_maxima, node, unit, "***** MAXIMUM RELATION ACCELERATION *****", 13);
    write_node_block(node_maxima, node, unit, "***** MAXIMUM ABSOLUTE ACCELERATION *****", 19);
    write_node_block(node_maxima, node, unit, "***** MAXIMUM VELOCITY *****", 7);
    write_node_block(node_maxima, node, unit, "***** MAXIMUM DISPLACEMENT *****", 1);
}

void WRITE_BETA_D(Vec1<const double> member_maxima, const int32_t& memb, const int32_t& opened,
                  const int32_t& unit)
{
    if (opened != 1) return;
    auto at = [&](int32_t m, int k) { return member_maxima(36 * (m - 1) + k); };

    recio::write(unit, HEADING, "***** MAXIMUM fay *****");
    const std::array<double, 5> zeros{};
    for (int32_t m = 1; m <= memb; ++m) recio::write(unit, "(I5,5E12.4)", m, zeros);

    recio::write(unit, HEADING, "***** MAXIMUM AXIAL FORCE *****");
    for (int32_t m = 1; m <= memb; ++m) recio::write(unit, "(I5,2E12.4)", m, at(m, 1), at(m, 19));

    recio::write(unit, HEADING, "***** MAXIMUM BENDING MOMENT *****");
    static constexpr int moments[10] = {5, 6, 11, 12, 17, 18, 17, 18, 17, 18};
    for (int32_t m = 1; m <= memb; ++m) {
        std::array<double, 10> big{}, small{};
        for (int k = 0; k < 10; ++k) {
            big[k] = at(m, moments[k]);
            small[k] = at(m, 18 + moments[k]);
        }
        recio::write(unit, "(I5,10E12.4)", m, big);
        recio::write(unit, "(I5,10E12.4)", m, small);
    }
}

}  // namespace dyn
