// structure/hysteresis/fibre_records.cpp
#include "structure/hysteresis/fibre_records.h"

#include "structure/hysteresis/fibre_bilinear.h"
#include "structure/hysteresis/fibre_concrete.h"
#include "structure/hysteresis/fibre_fracture.h"
#include "structure/hysteresis/fibre_peak.h"
#include "structure/hysteresis/fibre_rule19.h"
#include "structure/model/model_records.h"

namespace dyn {

FibreHistoryKind FIBRE_HISTORY_KIND(int32_t code)
{
    switch (code) {
    case 3:
    case 4:
        return FibreHistoryKind::MEDIUM;
    case 2:
    case 6:
    case 8:
    case 9:
    case 10:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
        return FibreHistoryKind::LONG;
    default:
        return FibreHistoryKind::SHORT;
    }
}

int FIBRE_HISTORY_WORDS(FibreHistoryKind kind)
{
    switch (kind) {
    case FibreHistoryKind::MEDIUM: return FIBRE_HISTORY_MEDIUM_WORDS;
    case FibreHistoryKind::LONG: return FIBRE_HISTORY_LONG_WORDS;
    default: return FIBRE_HISTORY_SHORT_WORDS;
    }
}

void FIBRE_RULE_BY_CODE(const int& caller, Vec1<const double> fibre, Vec1<double> state_record,
                        const FibreHistories& histories, double& g, const int& IRC_NANKA_CL,
                        int& stiffness_switch, double& switched_stiffness, int32_t& rule_state, int& status)
{
    stiffness_switch = 0;
    switched_stiffness = 0.0;
    rule_state = 0;
    const int32_t code = word_int(fibre(1));
    const bool no_rule = code == 9 || code == 10 || code == 18 || code == 20 ||
                         (code == 19 && caller != FIBRE_CALLER_ELEMENT);
    if (no_rule) {
        status = 1;
        return;
    }
    const FibreHistoryKind kind = FIBRE_HISTORY_KIND(code);
    const int words = FIBRE_HISTORY_WORDS(kind);
    const Vec1<double> array = kind == FibreHistoryKind::SHORT    ? histories.SHORT
                               : kind == FibreHistoryKind::MEDIUM ? histories.MEDIUM
                                                                  : histories.LONG;
    const int32_t index = word_int(state_record(1));
    if (index < 1 || static_cast<std::size_t>(index) > array.size() / static_cast<std::size_t>(words)) {
        status = 2;
        return;
    }
    status = 0;
    const Vec1<double> rec = array.sub(static_cast<std::size_t>(index - 1) * words + 1, words);
    auto p = [&](int slot) -> const double& { return fibre(slot + 1); };
    auto st = [&](int slot) -> double& { return state_record(slot + 1); };
    auto h = [&](int k) -> double& { return rec(k + 1); };
    double &eps0 = st(1), &stress = st(4), &Et = st(7);

    int32_t state = word_int(rec(1));
    int32_t upper = 0, word1 = 0;
    if (kind == FibreHistoryKind::MEDIUM) {
        get_word_pair(rec(1), state, upper);
        word1 = word_int(rec(2));
    }

    switch (code) {
    case 2:
        FIBRE_RULE_02(Et, state, p(1), p(2), p(3), p(4), p(5), g, stress, h(1), h(2), h(3), h(4), h(5), h(6));
        break;
    case 3:
        FIBRE_RULE_03(Et, state, p(1), p(2), p(3), p(8), h(8), h(7), p(4), p(5), p(6), p(7), p(10), g, stress,
                      h(2), h(3), upper, word1, h(4), h(5), h(6), eps0, IRC_NANKA_CL, stiffness_switch,
                      switched_stiffness);
        break;
    case 4:
        FIBRE_RULE_04(Et, state, p(1), p(3), p(4), p(5), g, stress, h(2), h(3), upper, word1, h(4), h(5), h(6),
                      p(6), h(7), p(7));
        break;
    case 5:
        FIBRE_RULE_05(Et, state, p(1), p(2), p(4), g, stress, h(1), h(2), h(3), eps0, st(9), st(8));
        break;
    case 6:
        FIBRE_RULE_06(Et, state, p(1), p(2), p(3), p(4), p(5), g, stress, h(1), h(2), h(3), h(4), h(5), h(6),
                      h(7), eps0, st(9), st(8));
        break;
    case 7:
        FIBRE_RULE_07(Et, state, p(1), p(2), p(3), p(4), p(6), p(7), p(8), p(9), g, stress, h(1), h(2), h(3),
                      eps0, st(9), st(8), st(10), st(11));
        break;
    case 8:
        FIBRE_RULE_08(Et, state, p(1), p(2), p(3), p(22), p(4), p(5), p(6), p(7), p(8), p(23), p(9), p(10), g,
                      stress, h(1), h(2), h(3), h(4), h(5), h(6), h(7), eps0, st(9), st(8), st(10), st(11));
        break;
    case 15:
        FIBRE_RULE_15(Et, state, p(1), p(2), p(4), g, stress, h(1), h(2), h(3), h(4), h(5), h(6), h(7), h(8),
                      eps0, st(9), st(8), st(10), st(11));
        break;
    case 16:
        FIBRE_RULE_16(Et, state, p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9), p(10), g, stress, h(1),
                      h(2), h(3), eps0, st(9), st(8), p(22), h(4), h(5), h(6));
        break;
    case 17:
        FIBRE_RULE_17(Et, state, p(1), p(2), p(4), g, stress, eps0, st(9), st(8), h(1), h(2), h(3), h(4), h(5),
                      h(6), h(7), h(8), h(9), h(10), h(11), h(12), h(13), h(14));
        break;
    case 19:
        FIBRE_RULE_19(fibre, Et, state, p(1), p(2), p(3), p(4), p(7), p(6), g, stress, eps0, h(1), h(2), h(3),
                      h(4), h(5), h(6), h(7));
        break;
    default:   // 1, 11 to 14, 0 and below, 21 and above
        FIBRE_RULE_BILINEAR(Et, state, p(1), p(2), p(4), g, stress, h(1));
        break;
    }

    if (kind == FibreHistoryKind::MEDIUM) {
        set_word_pair(rec(1), state, upper);
        set_word_int(rec(2), word1);
    } else {
        set_word_int(rec(1), state);
    }
    rule_state = state;
}

}  // namespace dyn
