// modelwork/members/element_staging.h, namespace mw
// ElementStaging: the element the registration dialog is assembling, as
// the member model dialogs fill it: the thirteen element values e01..e13,
// the hysteresis code ntype, kei, the label 符号 (8 bytes at most) and
// the description 名称. The
// dialogs write it only when they end with OK; the registration copies it
// into the element record it adds.
#pragma once

#include <array>
#include <string>

namespace mw {

struct ElementStaging {
    std::array<float, 13> e{};   // e01..e13
    int ntype = 0;
    int kei = 0;
    std::string label;           // 符号
    std::string description;     // 名称, 26 bytes at most (set by the pages that name the element)
};

}  // namespace mw
