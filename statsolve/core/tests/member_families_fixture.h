// One member of a static member family with the run tables its routines
// read (MemberFamilyTables), for the member-family tests: a fibre or
// multi-spring chain member (types 11 to 14) on the shared chain fixture's
// rectangular sections, and an arbitrary member (51) of internal elements;
// with the two references that owe nothing to the chains: the
// Euler-Bernoulli beam in closed form and the rigid-zone offset kinematics.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "structure/elements/chain_member.h"
#include "structure/elements/fibre_member.h"
#include "structure/elements/multispring_member.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/tests/elements/elements_chain_fixture.h"
#include "statsolve/core/members/static_member_families.h"

namespace famfix {

using Mat12 = std::array<double, 144>;
using Vec12 = std::array<double, 12>;

inline Mat1<double> m12(Mat12& a) { return Mat1<double>(a.data(), 12, 12); }
inline double at(const Mat12& a, int r, int c) { return a[static_cast<std::size_t>((r - 1) + 12 * (c - 1))]; }
inline Vec1<double> v12(Vec12& a) { return Vec1<double>(a.data(), 12); }
inline Vec1<const double> c12(const Vec12& a) { return Vec1<const double>(a.data(), 12); }

inline Vec12 times(const Mat12& K, const Vec12& d)
{
    Vec12 f{};
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) f[static_cast<std::size_t>(i - 1)] += at(K, i, j) * d[static_cast<std::size_t>(j - 1)];
    return f;
}

inline double largest(const Mat12& K) { return chain_fixture::largest(K); }

// Rigid zones a (end i) and b (end j) as offset kinematics: the flexible
// ends move by v + a θz, w - a θy (end i) and v - b θz, w + b θy (end j) of
// the nodes, so the nodes see Tᵀ K T.
inline Mat12 through_rigid_zones(const Mat12& K, double a, double b)
{
    Mat12 T{};
    for (int k = 1; k <= 12; ++k) T[static_cast<std::size_t>((k - 1) * 13)] = 1.0;
    auto set = [&](int r, int c, double v) { T[static_cast<std::size_t>((r - 1) + 12 * (c - 1))] = v; };
    set(2, 6, a); set(3, 5, -a); set(8, 12, -b); set(9, 11, b);
    Mat12 out{};
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            double s = 0.0;
            for (int p = 1; p <= 12; ++p)
                for (int q = 1; q <= 12; ++q) s += at(T, p, i) * at(K, p, q) * at(T, q, j);
            out[static_cast<std::size_t>((i - 1) + 12 * (j - 1))] = s;
        }
    return out;
}

// The increments of the tests: every freedom moved, small enough to stay
// elastic on the chain fixture's sections.
inline Vec12 small_increment(double scale)
{
    Vec12 d{};
    for (int k = 0; k < 12; ++k) d[static_cast<std::size_t>(k)] = scale * (0.3 + 0.1 * k) * (k % 2 == 0 ? 1.0 : -1.0);
    return d;
}

// A chain member (types 11 to 14) set up through the dynamic set-up, its
// records held in run tables as the static driver holds them.
struct ChainFamily {
    chain_fixture::ChainMember c;
    dyn::ChainMemberTables chains;
    statsolve::MemberFamilyTables tables;
    statsolve::ControlRecord control;

    explicit ChainFamily(int type, chain_fixture::Law law = {}, double rigid_i = 0.0, double rigid_j = 0.0)
        : c(type, law)
    {
        std::size_t idx = 0;
        while (dyn::FIBRE_TYPES[idx].slot != type) ++idx;
        chains.sections.ranges[idx] = c.entries;
        chains.sections.work[idx] = c.record;
        chains.sections.FIBRE_TABLE = c.s.fibres;
        chains.sections.FIBRE_STATE_TABLE = c.s.states;
        chains.history_short = c.s.short_h;
        chains.history_medium = c.s.medium_h;
        chains.history_long = c.s.long_h;
        chains.words.assign(1);
        c.element.model_ordinal = 1;
        c.member.n_model_type = 1;
        c.member.rigid_i = rigid_i;
        c.member.rigid_j = rigid_j;
        c.member.length = 4.0 + rigid_i + rigid_j;
        tables.chains = &chains;
        tables.model_types = &c.types;
        control.type_analysis = 9;
        dyn::ChainSections sec;
        EXPECT_TRUE(chains.member_sections(c.member, c.element, sec));
        Mat12 K{};
        int status = -1;
        const dyn::ControlRecord dc;
        dyn::MemberModelWords& w = chains.words(1);
        switch (type) {
        case 11: dyn::INIT_ELEMENT_T11(dc, c.types, c.member, c.element, m12(K), sec, w, status); break;
        case 12: dyn::INIT_ELEMENT_T12(dc, c.types, c.member, c.element, m12(K), sec, w, status); break;
        case 13: dyn::INIT_ELEMENT_T13(c.types, c.member, c.element, m12(K), sec, w, status); break;
        default: dyn::INIT_ELEMENT_T14(c.types, c.member, c.element, m12(K), sec, w, status); break;
        }
        EXPECT_EQ(status, 0);
    }
    Mat12 tangent(int selector, std::int32_t type_analysis, int& status)
    {
        Mat12 K{};
        statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(selector, control, type_analysis, 1, c.member, c.element, m12(K),
                                                   tables, status);
        return K;
    }
    Vec12 commit(std::int32_t type_analysis, Vec12 dU, int& status, int* changed = nullptr)
    {
        Vec12 U{}, F{};
        bool replace = true;
        int flag = -1;
        statsolve::UPDATE_STATE_FAMILY_STATIC(control, type_analysis, 1, c.member, c.element, v12(dU), c12(U),
                                              v12(F), replace, flag, tables, status);
        EXPECT_FALSE(replace);
        if (changed) *changed = flag;
        return F;
    }
};

// An arbitrary member (type 51) of one definition: internal elements of
// the given kinds and fractions, the freedom pattern rows 0..n.
using Row = std::array<std::int32_t, 6>;
inline const Row END_I{-1, -2, -3, -4, -5, -6}, END_J{-7, -8, -9, -10, -11, -12}, NEW{1, 1, 1, 1, 1, 1};

struct ArbitraryFamily {
    std::vector<dyn::SCompModel> models{1};
    std::vector<double> states;
    dyn::ElementData element;
    dyn::MemberData member;
    dyn::ArbitraryModels arbitrary;
    statsolve::MemberFamilyTables tables;
    statsolve::ControlRecord control;

    ArbitraryFamily(const std::vector<Row>& rows, const std::vector<std::int32_t>& kinds,
                    const std::vector<double>& fractions, double length, double rigid_i, double rigid_j)
    {
        dyn::SCompModel& s = models[0];
        s.n_internal = static_cast<std::int32_t>(kinds.size());
        for (int k = 1; k <= s.n_internal; ++k) {
            s.internal_kind(k) = kinds[static_cast<std::size_t>(k - 1)];
            s.fraction(k) = fractions[static_cast<std::size_t>(k - 1)];
        }
        for (int j = 0; j <= s.n_internal; ++j)
            for (int f = 1; f <= 6; ++f)
                s.dof_map(f, j) = rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(f - 1)];
        element.E = 2.0e4; element.G = 8.0e3; element.A = 7.0;
        element.RIX = 11.0; element.RIY = 13.0; element.RIZ = 17.0;
        element.new_element_count() = s.n_internal;
        member.length = length;
        member.preset_word(1) = member.preset_word(2) = 1;
        member.element_type = 51;
        member.n_model_type = 1;
        member.rigid_i = rigid_i;
        member.rigid_j = rigid_j;
        states.assign(std::size_t(14) * static_cast<std::size_t>(s.n_internal), 0.0);
        arbitrary.models = Vec1<dyn::SCompModel>(models);
        arbitrary.internal_states = Vec1<double>(states);
        tables.arbitrary = &arbitrary;
        control.type_analysis = 9;
        dyn::MemberMatrix K;
        int status = -1;
        dyn::INIT_ELEMENT_T51_70(1, member, element, arbitrary, K, status);
        EXPECT_EQ(status, 0);
    }
};

}  // namespace famfix
