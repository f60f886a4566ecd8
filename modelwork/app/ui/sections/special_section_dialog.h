// modelwork/app/ui/sections/special_section_dialog.h, namespace mw::secdlg
// The special-section creation of the element registration: dialog 156
// (`CDlgDataSpec`, "特殊断面作成") lists the special sections the adds have
// staged, lets the user change their hysteresis number and divisions (the
// fibre count follows), and "作成開始" registers them with their parameter
// records and has their fibres generated. Everything happens on the
// registration's working copy of the section arrays, which reaches the
// store only at the registration's OK: a Cancel there, even after
// "作成開始", leaves no section behind.
#pragma once

#include <string>
#include <vector>

#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// The section arrays of one registration as they will be written at its
// OK. The model's sections come first (counts.n_fiber_section of them);
// a staged section n (1-based, beyond them) is sections[n - 1], its
// parameter records params[c - 1 ...] from its word 18 = c.
struct SectionWork {
    ModelCounts counts;
    std::vector<FiberSectionRecord> sections;
    std::vector<FiberPartRecord> parts;
    std::vector<SectionParamRecord> params;
    std::vector<ArbSectionRecord> arb_sections;
    std::vector<std::string> arb_names;
    std::vector<ArbSectionParamRecord> arb_params;
    int fiber_part_count = 0;   // the parts registered so far
};

// CDlgDataSpec (156): grid 1085, two header rows, one row per pending
// section (its number, fibre count, shape, hysteresis, divisions,
// dimensions, first record or type code); only the hysteresis (column 3)
// and the divisions (4, and 5 unless the shape is 1) can be edited.
// "作成開始" (IDOK) works on a copy and keeps it only when every section's
// fibres could be generated; else it names the section refused and stays
// open with nothing changed. Cancel changes nothing.
class CDlgDataSpec : public ui::Dialog {
public:
    CDlgDataSpec(ui::Asker& asker, const SectionWork& work, const std::vector<int>& pending, int material_code);
    void on_ok() override;
    const SectionWork& work() const { return work_; }

private:
    void fill_row(int row, const FiberSectionRecord& h);
    void cell_edited(int row, int col);
    bool editable(int row, int col) const;
    float cell(int row, int col) const;

    ui::Asker& asker_;
    SectionWork work_;
    std::vector<int> pending_;
    std::vector<FiberSectionRecord> headers_;   // the rows' sections as edited
    std::vector<std::vector<std::string>> shown_;
    int material_code_ = 0;
    bool filling_ = false;
};

}  // namespace mw::secdlg
