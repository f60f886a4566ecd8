// modelwork/app/ui/members/isolator_dialog.h, namespace mw::members_ui
// The isolator modified-bilinear data dialog (502 "免震・修正バイリニアデータ
// 設定") over the isolation table of the store, and command 32970 that
// reads the case's "mensin" into it, runs the dialog and writes the file
// after OK. Elements are added or chosen, edited below and applied one at a
// time; OK takes the four common values and the title.
#pragma once

#include <array>
#include <string>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/store/model_case.h"
#include "modelwork/store/model_tables.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::members_ui {

enum : int {
    IDC_ISO_COUNT = 2097, IDC_ISO_TITLE = 1477, IDC_ISO_MSS = 2185, IDC_ISO_STRAIN = 2226, IDC_ISO_LAYERS = 2227,
    IDC_ISO_LIST = 2098, IDC_ISO_SUBTITLE = 2099, IDC_ISO_DATA_COUNT = 2100, IDC_ISO_TYPE = 1001,
    IDC_ISO_INFORMATION = 2184, IDC_ISO_NEW = 2092, IDC_ISO_APPLY = 2183,
    // The captions of the element fields, hidden with them.
    IDC_ISO_SUBTITLE_LABEL = 2990, IDC_ISO_DATA_COUNT_LABEL = 2991, IDC_ISO_TYPE_LABEL = 2992,
    // Row r (0..14), field k (0 division count, 1 strain bound, 2..7 a0..a5).
    IDC_ISO_ROW_FIRST = 3000,
};
inline int iso_row_field(int r, int k) { return IDC_ISO_ROW_FIRST + 8 * r + k; }

// The common values the dialog keeps when the file cannot be read.
struct IsolatorCommon {
    int mss_springs = 0;
    float strain = 0.12f;
    int divisions = 1;
};

class Dig_menshin_set : public ui::Dialog {
public:
    Dig_menshin_set(IsolationTable& t, IsolatorCommon& common);
    bool on_init() override;
    void on_ok() override;

    void OnAnalysisTypeKillFocus();
    void OnSpringCountKillFocus();

private:
    void FillElementList();
    void OnNewElement();
    void OnSelectElement();
    void OnDataCountChange();
    void OnApply();
    void show_element_fields(bool on);
    void show_rows(int count);

    IsolationTable& table_;
    IsolatorCommon& common_;
    int count_ = 0;
    std::string title_, subtitle_, information_;
    int data_count_ = 0, type_ = 0;
    std::array<IsolationRow, 15> rows_{};
    int element_ = 0, new_element_ = 0, applied_ = 0;
    bool filling_list_ = false;
};

// Command 32970 "免震・修正バイリニア用データ設定".
void run_isolator_data(ui::Asker& asker, ModelCase& c, IsolationTable& t, IsolatorCommon& common);

}  // namespace mw::members_ui
