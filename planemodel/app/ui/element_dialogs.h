// planemodel/app/ui/element_dialogs.h, namespace pm::app
// The element dialogs of the editor, one class per member model type: 240
// elastic, 242 shear spring, 247 MSS isolator, 241 Maxwell, 243 fibre
// ("要素情報", "Fiber"), each over one element of the model's table and
// its plain record (logic/element_values.h). OK writes the element and
// says so; "ｷｬﾝｾﾙ" writes nothing.
#pragma once

#include <vector>

#include "planemodel/app/logic/element_values.h"
#include "platform/ui/dialog.h"

namespace pm::app {

class ElementDialog : public ui::Dialog {
public:
    // Element `index` (0-based; the element count when adding) in the
    // dialog of `form`; `member_type` (11, 12 or 15) is the fibre dialog's:
    // its centre section shows for type 12 only.
    ElementDialog(PlaneModel& model, ElementForm form, int index, bool adding, int member_type = 11);
    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;
    void on_ok() override;
    const ElementValues& values() const { return v_; }

private:
    void shear_rule();
    // Rules 11 and 12: the record the hysteresis characteristic number
    // selects, and "詳細" opening its detail dialog (237 or 170) on it.
    void select_typed_spring();
    void spring_detail();
    // "詳細" under section number k (0 i end, 1 j end, 2 centre): the
    // fibre division dialog of that section's shape.
    void fibre_division(int k);
    PlaneModel& pm_;
    ElementForm form_;
    int index_;
    bool adding_;
    int memberType_;
    ElementValues v_;
};

// The fibre division dialogs of a fibre section, by its shape code (word
// 1 of its head, truncated): 245 the pipe (1), 244 the box tube (2), 172
// the H-shape (3), 246 the rectangle (4). They are shown for information
// and input only: nothing fills them and nothing they hold is stored, so
// OK and "ｷｬﾝｾﾙ" just close them.
class FibreDivisionDialog : public ui::Dialog {
public:
    explicit FibreDivisionDialog(int shape);
    void exchange(ui::DataExchange& dx) override;

private:
    std::vector<int> ids_;
    std::vector<float> values_;
};

// The dialog of a shape code; false for a code that has none.
bool has_fibre_division_dialog(int shape);

}  // namespace pm::app
