// modelwork/app/ui/editing/wall_opening_dialog.h, namespace mw::app
// 388 "開口部の設定": the openings of one shear wall over the editing
// core's opening form. "計算" (1771) checks the openings against the wall
// and computes the ratio; OK closes only on a form the core accepts, the
// refusal said in a message box either way.
#pragma once

#include "modelwork/editing/wall_openings.h"
#include "platform/ui/dialog.h"

namespace mw::app {

class WallOpeningDialog : public ui::Dialog {
public:
    WallOpeningDialog(const ModelStore& s, WallOpeningForm& form);
    // The edits of opening k (0..3), value v (0 x, 1 z, 2 l, 3 h).
    static int control(int k, int v) { return 1755 + 4 * k + v; }

private:
    bool on_init() override;
    void on_ok() override;
    void calculate();
    void rows_enabled();

    const ModelStore& s_;
    WallOpeningForm& f_;
};

}  // namespace mw::app
