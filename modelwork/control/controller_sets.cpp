/*
 * Holds the constant table of the four control devices and builds an element name from one entry's
 * prefix and a code. The entries run in order of element class (16 to 19) and model type (150 to
 * 153), not of resource number.
 */
#include "modelwork/control/controller_sets.h"

#include <cstring>

namespace mw {

const std::array<ControllerSet, 4> CONTROLLER_SETS = {{
    {516, "(AMD)アクティブマスダンパーの設計", 16, 2318, 2319, "符号 AT", "AT", "符号は必ず入力して下さい。", 150,
     " AMD制振"},
    {517, "セミアクティブ免振", 17, 2329, 2330, "符号 AM", "AM", "符号は必ず入力して下さい。", 151,
     "セミアクティブ免振モデル"},
    {519, "アクティブブレースモデル", 18, 2320, 2321, "符号 AB", "AB", "符号は必ず入力してください。", 152,
     "アクティブブレース"},
    {518, "アクティブ連結制振", 19, 2327, 2328, "符号 AR", "AR", "符号は必ず入力してください", 153,
     "アクティブ連結制振モデル"},
}};

void CONTROLLER_ELEMENT_NAME(const ControllerSet& set, const std::string& code, std::string& name, int& status)
{
    name.clear();
    if (code.empty()) {
        status = 1;
        return;
    }
    // A two-letter prefix such as AT leaves six characters: a six-character code passes, a seventh
    // makes 9 > 8 and gives status 2.
    if (std::strlen(set.prefix) + code.size() > ELEMENT_NAME_CHARS) {
        status = 2;
        return;
    }
    name = set.prefix + code;
    status = 0;
}

}  // namespace mw
