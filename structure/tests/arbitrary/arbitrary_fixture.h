// An arbitrary member (type 51) built in memory with its section records:
// a model definition of the given kinds, fractions and freedom rows, and
// for each sectioned internal element its component records (FIBRE_RECORD,
// SPRING_STATE_RECORD with a long history record of its own each), its
// section block and the tables the element routines take.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/arbitrary/arbitrary_isolator.h"
#include "structure/arbitrary/arbitrary_member.h"
#include "structure/arbitrary/arbitrary_wood.h"
#include "structure/model/fibre_sections.h"
#include "structure/tests/members/members_fixture.h"

namespace arbitrary_fixture {

using Row = std::array<int32_t, 6>;
inline const Row END_I{-1, -2, -3, -4, -5, -6}, END_J{-7, -8, -9, -10, -11, -12}, NEW{1, 1, 1, 1, 1, 1};

struct SectionedMember {
    int n = 0;
    std::vector<dyn::SCompModel> models = std::vector<dyn::SCompModel>(1);
    std::vector<double> internal;
    std::vector<dyn::NewElementEntry> entries;
    std::vector<int32_t> ranges;
    std::vector<double> blocks, fibres, states, longh;
    std::array<int32_t, 5> words{};
    dyn::ControlRecord control;
    dyn::ArbitraryIsolators isolators;
    dyn::ArbitraryModels tables;
    dyn::MemberData member;
    dyn::ElementData element;

    // rows: n + 1 freedom rows of the chain nodes.
    SectionedMember(std::vector<int32_t> kinds, std::vector<double> fractions, std::vector<Row> rows, double length)
        : n(static_cast<int>(kinds.size())), internal(std::size_t(14 * n), 0.0), entries(std::size_t(n))
    {
        dyn::SCompModel& s = models[0];
        s.n_internal = n;
        for (int k = 1; k <= n; ++k) {
            s.internal_kind(k) = kinds[std::size_t(k - 1)];
            s.fraction(k) = fractions[std::size_t(k - 1)];
        }
        for (int j = 0; j <= n; ++j)
            for (int f = 1; f <= 6; ++f) s.dof_map(f, j) = rows[std::size_t(j)][std::size_t(f - 1)];
        member.length = length;
        member.preset_word(1) = member.preset_word(2) = 1;
        member.element_type = 51;
        member.n_model_type = 1;
        element.new_element_start() = 1;
        element.new_element_count() = n;
    }

    // Gives internal element k a section of `count` components; returns the
    // number of its first component (1-based, also its first state record).
    int section(int k, int count)
    {
        const int first = static_cast<int>(fibres.size() / 24) + 1;
        const int q = static_cast<int>(blocks.size() / 24) + 1;
        fibres.resize(fibres.size() + std::size_t(24 * count), 0.0);
        states.resize(states.size() + std::size_t(14 * count), 0.0);
        longh.resize(longh.size() + std::size_t(16 * count), 0.0);
        for (int j = first; j < first + count; ++j) dyn::set_word_int(states[std::size_t(14 * (j - 1))], j);
        blocks.resize(blocks.size() + 24, 0.0);
        dyn::set_word_pair(blocks[std::size_t(24 * (q - 1))], first, 0);
        ranges.push_back(first);
        ranges.push_back(count);
        entries[std::size_t(k - 1)] = {q, static_cast<int32_t>(ranges.size() / 2)};
        dyn::set_word_int(internal[std::size_t(14 * (k - 1))], q);
        return first;
    }
    double& slot(int component, int s) { return fibres[std::size_t(24 * (component - 1) + s)]; }
    double& state(int component, int w) { return states[std::size_t(14 * (component - 1) + w)]; }
    void code(int component, int32_t c) { dyn::set_word_int(slot(component, 0), c); }

    // The views; call once every section is added.
    void finish()
    {
        tables.models = Vec1<dyn::SCompModel>(models);
        tables.internal_states = Vec1<double>(internal);
        dyn::ArbitrarySections& t = tables.sections;
        t.new_elements = Vec1<const dyn::NewElementEntry>(entries.data(), entries.size());
        t.ranges = Vec1<const int32_t>(ranges.data(), ranges.size());
        t.records = Vec1<double>(blocks);
        t.fibres = Vec1<double>(fibres);
        t.states = Vec1<double>(states);
        t.histories.LONG = Vec1<double>(longh);
        t.control = &control;
        t.isolators = &isolators;
    }
    Vec1<double> own() { return dyn::member_internal_states(member, n, Vec1<double>(internal)); }

    int init(dyn::MemberMatrix& K)
    {
        int status = -1;
        dyn::INIT_ELEMENT_T51_70(1, member, element, tables, K, status);
        return status;
    }
    std::array<double, 144> stiffness(int32_t IANAL)
    {
        std::array<double, 144> K{};
        int status = -1;
        dyn::ELEMENT_STIFFNESS_T51_70(IANAL, member, element, models[0], own(), Mat1<double>(K.data(), 12, 12),
                                      status, 0, &tables.sections);
        EXPECT_EQ(status, 0);
        return K;
    }
    // One converged step with end increments u; returns the end force
    // increments.
    std::array<double, 12> step(int32_t IANAL, std::array<double, 12> u)
    {
        std::array<double, 12> F{};
        int32_t changed = 0;
        int status = -1;
        dyn::UPDATE_STATE_T51_70(IANAL, member, element, models[0], own(), Vec1<double>(u.data(), 12),
                                 Vec1<double>(F.data(), 12), changed, status, &tables.sections,
                                 Vec1<int32_t>(words.data(), 5));
        EXPECT_EQ(status, 0);
        return F;
    }
};

// A member of one wood spring element between its ends: hysteresis number
// h on the member's direction `direction` (1 to 6), the rule's values K1,
// E2, E3, Q1, Q2 in slots 1 to 5.
inline SectionedMember wood_spring_member(int32_t h, int direction, const std::array<double, 5>& values)
{
    SectionedMember a({dyn::INTERNAL_WOOD_SPRING}, {0.0}, {END_I, END_J}, 3.0);
    const int c = a.section(1, 1);
    a.code(c, h);
    for (int q = 1; q <= 5; ++q) a.slot(c, q) = values[std::size_t(q - 1)];
    a.slot(c, 11) = direction;
    a.finish();
    return a;
}

// A member of a zero-length analogy hinge of yield function `code` at the
// i end (axial stiffness kN, no least stiffness, full-plastic force Np;
// its moments' stiffness 1e6 and capacities 1e9, far from their share of
// the surface), an internal node whose shear and torsion are the i end's,
// and an elastic segment of the worked example's section over the length
// L to the j end. The hinge's components are records 1 to 3.
inline SectionedMember hinge_bar_member(int32_t code, double L, double kN, double Np)
{
    SectionedMember a({dyn::INTERNAL_ANALOGY_HINGE, dyn::INTERNAL_ELASTIC}, {0.0, 1.0}, {END_I, {1, 2, 3, 4, 1, 1}, END_J},
                      L);
    a.element = members_fixture::example_section();
    a.element.new_element_start() = 1;
    a.element.new_element_count() = 2;
    a.models[0].internal_number(1) = 1;
    const int f = a.section(1, 3);
    const double k[3] = {kN, 1e6, 1e6}, P[3] = {Np, 1e9, 1e9};
    for (int c = 0; c < 3; ++c) {
        a.slot(f + c, 1) = k[c];
        a.slot(f + c, 4) = P[c];
    }
    a.code(f, code);
    a.finish();
    return a;
}

// A copy of a one-spring wood member's records as they stand, driven by
// the wood spring routine alone: the spring run on its own.
struct WoodSpringAlone {
    std::vector<double> springs, states, longh, block;
    std::array<int32_t, 2> range{};
    explicit WoodSpringAlone(const SectionedMember& a)
        : springs(a.fibres), states(a.states), longh(a.longh), block(a.blocks.begin(), a.blocks.begin() + 24),
          range{a.ranges[0], a.ranges[1]}
    {
    }
    double force() const { return states[4]; }
    // One step of the relative increment dx in direction d; the force after it.
    double step(int32_t IANAL, const dyn::MemberData& member, int d, double dx)
    {
        std::array<double, 12> u{};
        u[static_cast<std::size_t>(d + 5)] = dx;
        std::array<double, 6> r{};
        dyn::WOOD_SPRING_STATE(IANAL, member, dyn::ElementData{}, Vec1<const int32_t>(range.data(), 2),
                               Vec1<const double>(springs.data(), springs.size()), Vec1<double>(block),
                               Vec1<double>(states), Vec1<double>(longh), Vec1<const double>(u.data(), 12),
                               Vec1<double>(r.data(), 6));
        return force();
    }
};

}  // namespace arbitrary_fixture
