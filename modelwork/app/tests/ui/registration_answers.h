// modelwork/app/tests/ui/registration_answers.h
// The scripted answers the element registration tests give its dialogs as a
// user fills them: the registration dialog (185) adding elements, the
// material dialog (189) choosing steel.
#pragma once

#include <functional>

#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"

namespace mw::app::test {

// 185 "要素データ登録": "追加" (1051) `adds` times, then OK.
inline std::function<int(ui::Dialog&)> registration_adds(int adds)
{
    return [adds](ui::Dialog& d) {
        for (int k = 0; k < adds; ++k) d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    };
}

// 189 "使用材料の設定": steel (1035), steel grade row `grade` (the shipped
// catalogue's first row is SS400), model row `model`, "次へ" (1261).
inline std::function<int(ui::Dialog&)> steel_material(int grade = 0, int model = 0)
{
    return [grade, model](ui::Dialog& d) {
        d.press(1035);
        d.set_combo_index(1003, grade);
        d.set_combo_index(1079, model);
        d.press(1261);
        return int(ui::IDOK);
    };
}

}  // namespace mw::app::test
