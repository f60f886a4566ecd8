// One chain member of types 11 to 14 with its section records, for the
// member tests: sections of ny x nz fibres over a b x h rectangle, the
// element record carrying the same A, Iy and Iz as the fibres, and the
// Euler-Bernoulli beam matrix in closed form as the reference.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "structure/elements/chain_member.h"
#include "structure/members/member_words.h"
#include "structure/members/section_fibre.h"
#include "structure/model/model_records.h"
#include "structure/tests/members/members_fixture.h"
#include "structure/tests/members/members_section_fixture.h"

namespace chain_fixture {

using members_fixture::Mat12;

// The fibre (spring) law of every fibre: code 1 bilinear, E1, E2, fy.
struct Law {
    double E1 = 2.0e5, E2 = 2.0e3, fy = 1.0e9;
};

struct ChainMember {
    section_fixture::Sections s;
    std::vector<int32_t> entries;
    std::vector<double> record;
    dyn::MemberData member = members_fixture::rigid_member(4.0);
    dyn::ElementData element;
    dyn::ModelTypeTable types;
    dyn::MemberModelWords words;
    double A = 0.0, Iy = 0.0, Iz = 0.0;

    // b across z, h across y; every section alike.
    ChainMember(int type, Law law = {}, double b = 0.2, double h = 0.3, int ny = 6, int nz = 4)
    {
        const int sections = type == 11 || type == 13 ? 2 : 3;
        const double G = 8.0e4;
        record.assign(type == 11 || type == 13 ? 96 : 120, 0.0);
        for (int e = 1; e <= sections; ++e) {
            const int first = s.rectangle(1, law.E1, G, b, h, ny, nz);
            const int n = ny * nz;
            for (int f = first; f < first + n; ++f) {
                dyn::fibre_slot(s.F(), f, 2) = law.E2;
                dyn::fibre_slot(s.F(), f, 4) = law.fy;
            }
            entries.push_back(first);
            entries.push_back(n);
            section_fixture::set_slot_index(dyn::section_slot(Vec1<double>(record), e), first);
        }
        for (int f = 1; f <= ny * nz; ++f) {
            const double a = dyn::fibre_slot(s.F(), f, 12), y = dyn::fibre_slot(s.F(), f, 15),
                         z = dyn::fibre_slot(s.F(), f, 16);
            A += a;
            Iy += a * z * z;
            Iz += a * y * y;
        }
        member.element_type = type;
        element.E = law.E1;
        element.G = G;
        element.A = A;
        element.RIX = 0.001;
        element.RIY = Iy;
        element.RIZ = Iz;
        types.segment_count(type) = type == 11 || type == 13 ? 6 : 7;
    }
    dyn::ChainSections sections()
    {
        return {Vec1<const int32_t>(entries), s.F(), Vec1<double>(record), s.S(), s.histories()};
    }
    Vec1<double> residual(int count)
    {
        return Vec1<double>(record.data() + record.size() - static_cast<std::size_t>(count), static_cast<std::size_t>(count));
    }
};

// The 12 x 12 Euler-Bernoulli beam of length L in member axes.
inline Mat12 beam(double L, double EA, double GJ, double EIy, double EIz)
{
    Mat12 K{};
    auto set = [&](int r, int c, double v) {
        K[static_cast<std::size_t>((r - 1) + 12 * (c - 1))] = v;
        K[static_cast<std::size_t>((c - 1) + 12 * (r - 1))] = v;
    };
    const double L2 = L * L, L3 = L2 * L;
    set(1, 1, EA / L); set(7, 7, EA / L); set(1, 7, -EA / L);
    set(4, 4, GJ / L); set(10, 10, GJ / L); set(4, 10, -GJ / L);
    // x-y plane: v, rz.
    set(2, 2, 12 * EIz / L3); set(8, 8, 12 * EIz / L3); set(2, 8, -12 * EIz / L3);
    set(2, 6, 6 * EIz / L2); set(2, 12, 6 * EIz / L2); set(6, 8, -6 * EIz / L2); set(8, 12, -6 * EIz / L2);
    set(6, 6, 4 * EIz / L); set(12, 12, 4 * EIz / L); set(6, 12, 2 * EIz / L);
    // x-z plane: w, ry.
    set(3, 3, 12 * EIy / L3); set(9, 9, 12 * EIy / L3); set(3, 9, -12 * EIy / L3);
    set(3, 5, -6 * EIy / L2); set(3, 11, -6 * EIy / L2); set(5, 9, 6 * EIy / L2); set(9, 11, 6 * EIy / L2);
    set(5, 5, 4 * EIy / L); set(11, 11, 4 * EIy / L); set(5, 11, 2 * EIy / L);
    return K;
}

inline double largest(const Mat12& K)
{
    double m = 0.0;
    for (double v : K) m = std::max(m, std::abs(v));
    return m;
}

}  // namespace chain_fixture
