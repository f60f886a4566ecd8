// modelwork/app/ui/sections/element_change_dialog.h, namespace mw::secdlg
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// CDlgDataChg (226 "要素データ変更"): the elements twice, on the tabs "要素データ"
// (grid 1034: status, label, model, e01..e13) and "材端データ" (grid 1035:
// status, name, rigid zones, section numbers or, above model 50, up to 10
// element references). Column 1 of either grid takes "有効", "断面変更" or
// "削除". OK writes the rows back into the copies it was given (element
// references only inside the array); Cancel leaves them as they were.
// "断面変更" (3), enabled once set_section_change has given the dialog its
// section definition: the first row marked "断面変更" of a model with
// special sections has one of its registered sections replaced by a new
// one (the choice 273 picks which and whether the row takes the new
// values), and the pair is recorded in changes().
class CDlgDataChg : public ui::Dialog {
public:
    CDlgDataChg(const std::vector<ElementRecord>& elements, const std::vector<std::int32_t>& refs, int ref_count);
    // What "断面変更" needs: the asker, the model's registered sections, the
    // changes recorded so far, and `define`, which runs the section dialog
    // of a section kind for the element of a row (its model, label and
    // values in `e`) and stages the new section: it returns the section's
    // number N > 0 and fills e's label, name and e03..e13; 0 when the
    // dialog was cancelled or the kind has none.
    using DefineSection = std::function<int(int kind, ElementRecord& e)>;
    void set_section_change(ui::Asker& asker, const std::vector<FiberSectionRecord>& sections, int model_sections,
                            const SectionChangeTable& changes, DefineSection define);
    void OnSectionChange();
    const SectionChangeTable& changes() const { return changes_; }
    void on_ok() override;
    const std::vector<ElementRecord>& elements() const { return elements_; }
    const std::vector<std::int32_t>& refs() const { return refs_; }
    // The status of row r (1-based): 0 kept, 1 marked for a section change, -1 deleted.
    int row_status(int r) const { return status_[std::size_t(r - 1)]; }
    // Copies the status text of row r of one grid into the other.
    void status_edited(int grid, int row);

private:
    // The element-reference positions (0-based) row r shows, inside the array.
    int ref_range(const ElementRecord& e, int& start) const;

    std::vector<ElementRecord> elements_;
    std::vector<std::int32_t> refs_;
    int ref_count_ = 0;
    std::vector<int> status_;
    bool syncing_ = false;
    void close_row_change(int row, int old_number, int new_number);
    ui::Asker* asker_ = nullptr;
    const std::vector<FiberSectionRecord>* sections_ = nullptr;
    int model_sections_ = 0;
    SectionChangeTable changes_;
    DefineSection define_;
    // The status column of each grid edits through its list.
    members_ui::CellLists element_lists_, end_lists_;
};

}  // namespace mw::secdlg
