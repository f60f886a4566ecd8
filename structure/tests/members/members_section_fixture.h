// A model's section records for the section tests: fibre table, state
// table and the three history arrays, sized for the fibres added, with each
// fibre's history index pointing at a record of its own kind.
#pragma once

#include <cstdint>
#include <vector>

#include "structure/hysteresis/fibre_records.h"
#include "structure/members/hinge_yield.h"
#include "structure/model/fibre_sections.h"
#include "structure/model/model_records.h"

namespace section_fixture {

struct Sections {
    std::vector<double> fibres, states, short_h, medium_h, long_h;
    int n_short = 0, n_medium = 0, n_long = 0;

    // Adds a fibre (its state record has the same number); returns it. Its
    // history record is of the kind of its code unless `kind` is given
    // (the springs of arbitrary members keep theirs in the long array).
    int add(int32_t code, double E, double A, double y, double z, double G = 0.0, int history_kind = 0)
    {
        const int f = static_cast<int>(fibres.size() / 24) + 1;
        fibres.resize(fibres.size() + 24, 0.0);
        states.resize(states.size() + 14, 0.0);
        Vec1<double> t(fibres);
        dyn::set_word_int(dyn::fibre_slot(t, f, 0), code);
        dyn::fibre_slot(t, f, 1) = E;
        dyn::fibre_slot(t, f, 11) = G;
        dyn::fibre_slot(t, f, 12) = A;
        dyn::fibre_slot(t, f, 15) = y;
        dyn::fibre_slot(t, f, 16) = z;
        int index = 0;
        switch (history_kind != 0 ? dyn::FibreHistoryKind(history_kind) : dyn::FIBRE_HISTORY_KIND(code)) {
        case dyn::FibreHistoryKind::SHORT:
            index = ++n_short;
            short_h.resize(short_h.size() + dyn::FIBRE_HISTORY_SHORT_WORDS, 0.0);
            break;
        case dyn::FibreHistoryKind::MEDIUM:
            index = ++n_medium;
            medium_h.resize(medium_h.size() + dyn::FIBRE_HISTORY_MEDIUM_WORDS, 0.0);
            break;
        case dyn::FibreHistoryKind::LONG:
            index = ++n_long;
            long_h.resize(long_h.size() + dyn::FIBRE_HISTORY_LONG_WORDS, 0.0);
            break;
        }
        // A stale second integer, strain, stress and tangents, which the
        // set-up must clear.
        Vec1<double> s(states);
        dyn::set_word_pair(dyn::state_word(s, f, 0), index, 99);
        dyn::state_word(s, f, 1) = 0.5;
        dyn::state_word(s, f, 4) = 7.0;
        dyn::state_word(s, f, 7) = -3.0;
        dyn::state_word(s, f, 12) = -3.0;
        return f;
    }
    dyn::FibreHistories histories()
    {
        return {Vec1<double>(short_h), Vec1<double>(medium_h), Vec1<double>(long_h)};
    }
    Vec1<double> F() { return Vec1<double>(fibres); }
    Vec1<double> S() { return Vec1<double>(states); }
    double state(int s, int w) { return dyn::state_word(S(), s, w); }

    // A rectangle b x h (y across h, z across b) in ny x nz fibres.
    int rectangle(int32_t code, double E, double G, double b, double h, int ny, int nz, double y0 = 0.0)
    {
        int first = 0;
        const double dy = h / ny, dz = b / nz;
        for (int i = 0; i < ny; ++i)
            for (int j = 0; j < nz; ++j) {
                const int f = add(code, E, dy * dz, y0 - h / 2 + (i + 0.5) * dy, -b / 2 + (j + 0.5) * dz, G);
                if (first == 0) first = f;
            }
        return first;
    }
};

// State word 1 of a slot holds the first state index.
inline void set_slot_index(Vec1<double> slot, int32_t S) { dyn::set_word_pair(slot(1), S, 0); }

}  // namespace section_fixture
