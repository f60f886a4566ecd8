// modelwork/app/ui/members/optional_section_dialog.h, namespace mw::members_ui
// COptionalSection (203 "任意型部材モデル作成　Step1/2"): step 1 of an
// element whose model is one of the arbitrary-type models 51..70. The
// engineer picks the model, the use part and the label, and gives every
// inner element its section number; "次へ" checks them and runs the
// element-page sheet (CO_Set); a sheet that ends with OK and every page
// applied ends this dialog with IDOK, the sections numbered and the pages'
// records ready for the store. The checks and the numbering are the member
// models' own (modelwork/members/optional_section.h).
#pragma once

#include <memory>
#include <string>

#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/members/optional_section.h"
#include "modelwork/store/model_tables.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::members_ui {

enum : int {
    IDC_OPT_NUMBER = 1251, IDC_OPT_LABEL = 1252, IDC_OPT_PREFIX_G = 1253, IDC_OPT_PREFIX_C = 1254,
    IDC_OPT_PREFIX_W = 1258, IDC_OPT_PREFIX_M = 1259, IDC_OPT_LABEL_REQUIRED = 1125, IDC_OPT_BEAM = 1255,
    IDC_OPT_COLUMN = 1256, IDC_OPT_WALL = 1508, IDC_OPT_ISOLATOR = 1509, IDC_OPT_MODEL = 1240,
    IDC_OPT_SET_TITLE = 1241, IDC_OPT_MODEL_TITLE = 1242, IDC_OPT_GRID = 1237,
};

class COptionalSection : public ui::Dialog {
public:
    // `models` the arbitrary-type models; mate the element's material kind
    // (1 steel, 2 RC, 3 SRC, 5 wood); rc_wall_chosen 1 when the material
    // dialog chose the wall part for RC; n_element the elements before.
    // `inputs` (the spring page's values) must outlive the dialog; its
    // models pointer is set to `models` here.
    COptionalSection(const AnyModelTable& models, int mate, int rc_wall_chosen, int n_element,
                     ElementPageInputs& inputs);
    ~COptionalSection() override;
    bool on_init() override;
    void on_ok() override;

    // After IDOK: the model number, use part, 符号, the sections and the
    // element the pages staged (the isolator page writes into it).
    int model_number() const { return model_index_ < 0 ? 0 : 51 + model_index_; }
    int part() const { return part_; }
    const std::string& name() const { return name_; }
    const SectionAssignment& sections() const { return sections_; }
    const ElementStaging& element() const { return shared_.element; }
    CO_Set* sheet() const { return sheet_.get(); }
    // The pages' records by section, for the store.
    std::vector<PageRecords> page_records() const;

private:
    void OnModelCloseUp();
    void set_part(int part);
    std::vector<int> model_kinds(int index) const;

    const AnyModelTable& models_;
    ElementPageInputs& inputs_;
    int mate_ = 0, rc_wall_ = 0, n_element_ = 0;
    int model_index_ = -1, part_ = 0, radio_part_ = 0;
    std::vector<int> listed_;       // the slots behind the list's entries
    std::string label_, name_;
    SectionAssignment sections_;
    ElementSheetShared shared_;
    std::unique_ptr<CO_Set> sheet_;
};

// Runs step 1 and the sheet and, on IDOK, adds the element with its
// references and the pages' records to the store. `material_text` is the
// element's 種別. Returns the dialog's end code; IDOK only when the store
// took the element (a refusal is shown with caption "VARDO").
int run_optional_section(ui::Asker& asker, ModelStore& s, const AnyModelTable& models, int mate, int rc_wall_chosen,
                         const std::string& material_text, ElementPageInputs& inputs);

}  // namespace mw::members_ui
