// modelwork/app/ui/sections/material_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/material_dialog.h"

#include <QComboBox>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/registration_fields.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::secdlg {

using namespace registration_fields;


// Builds the material choice dialog and hands back an edited copy of the caller's MaterialChoice.
// The constructor lays out the controls, seeds the lists from the copy and registers handlers that
// keep kind_index_ and choice_.wall_use in step with the radios. From those two values
// material_rule and bar_labels decide what is enabled, shown and how the bar lists are named,
// while species_chosen rebuilds the wood grades. on_ok reads the controls through the exchange,
// refuses combinations that do not fit, then fills the derived fields and closes. The catalogue is
// held by reference, so it must outlive the dialog.
CDlgMate::CDlgMate(const MaterialCatalogue& catalogue, const MaterialChoice& choice, int any_model_count)
    : ui::Dialog(189, "使用材料の設定"), catalogue_(catalogue), choice_(choice), any_model_count_(any_model_count)
{
    // Stored kinds are negative and radio rows start at 0: kind -3 gives 3 - 1 = 2, the third
    // radio. A kind of 0 gives -1 and is clamped to row 0.
    kind_index_ = std::clamp(-choice_.material_kind - 1, 0, 4);
    // A wall use passed in is dropped, so the dialog opens on "はり、柱", the radio drawn as checked
    // below.
    choice_.wall_use = 0;
    begin_group("材料");
    const char* const kinds[5] = {"鉄骨", "鉄筋ｺﾝｸﾘｰﾄ", "鉄骨鉄筋ｺﾝｸﾘｰﾄ", "アルミニウム", "木材"};
    for (int k = 0; k < 5; ++k) radio(1035 + k, kinds[k], k == 0);
    end_group();
    next_row();
    auto names = [](const auto& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.name);
        return out;
    };
    label("鉄骨", 1080);
    combo(1003, "", names(catalogue_.steel));
    next_row();
    combo(1075, "コンクリート", names(catalogue_.concrete));
    next_row();
    const char* const bars[3] = {"鉄筋(主筋)", "鉄筋(副筋)", "鉄筋(せん断補強筋)"};
    const int label_ids[3] = {1082, 1085, 1086};
    for (int k = 0; k < 3; ++k) {
        label(bars[k], label_ids[k]);
        // The three lists get 1076, 1083 and 1084; 1082 itself is taken by the first label.
        combo(k == 0 ? 1076 : 1082 + k, "", names(catalogue_.rebar));
        next_row();
    }
    label("使用部材", 1655);
    radio(1664, "はり、柱", true);
    radio(1665, "壁");
    next_row();
    {
        std::vector<std::string> species;
        for (const WoodSpecies& w : catalogue_.wood) species.push_back(w.name);
        combo(1078, "木種", species);
        combo(1343, "等級", {});
        next_row();
    }
    combo(1079, "モデル", names(catalogue_.models));
    next_row();
    button(1261, "次へ");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    enable(1038, false);
    on_button(1261, [this] { on_ok(); });
    for (int k = 0; k < 5; ++k)
        on_button(1035 + k, [this, k] {
            kind_index_ = k;
            material_rule();
        });
    for (int k = 0; k < 2; ++k)
        on_button(1664 + k, [this, k] {
            choice_.wall_use = k;
            bar_labels();
        });
    on_change(1078, [this] { species_chosen(); });
    // The order matters: species_chosen builds the grade list from the species row and selects its
    // first grade, so a stored grade set before that call would be lost.
    set_combo_index(1078, choice_.wood_species);
    species_chosen();
    set_combo_index(1343, choice_.wood_grade);
    // The model list opens on its first row when nothing was chosen yet.
    if (choice_.model_kind_choice < 0) choice_.model_kind_choice = 0;
    material_rule();
    // The members are bound here once; on_ok's update_data(true) runs this to bring the controls
    // into choice_.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1035, kind_index_);
        ui::ddx_combo_index(dx, 1003, choice_.steel_grade);
        ui::ddx_combo_index(dx, 1075, choice_.concrete_grade);
        ui::ddx_combo_index(dx, 1076, choice_.rebar_grade[0]);
        ui::ddx_combo_index(dx, 1083, choice_.rebar_grade[1]);
        ui::ddx_combo_index(dx, 1084, choice_.rebar_grade[2]);
        ui::ddx_radio(dx, 1664, choice_.wall_use);
        ui::ddx_combo_index(dx, 1078, choice_.wood_species);
        ui::ddx_combo_index(dx, 1343, choice_.wood_grade);
        ui::ddx_combo_index(dx, 1079, choice_.model_kind_choice);
    });
}

// The steel grade belongs to steel and SRC, the concrete and bar grades
// to RC and SRC.
void CDlgMate::material_rule()
{
    const int kind = -(kind_index_ + 1);
    for (int id : {1003, 1080}) {
        // For aluminium and wood the steel list stays visible but greyed.
        enable(id, kind == STEEL || kind == SRC);
        // An RC member has no steel: its grade list is not shown at all.
        show_control(id, kind != RC);
    }
    for (int id : {1075, 1076, 1083, 1084}) enable(id, kind == RC || kind == SRC);
    for (int id : {1078, 1343}) enable(id, kind == WOOD);
    // Walls are an RC member's use only.
    for (int id : {1655, 1664, 1665}) show_control(id, kind == RC);
    // The bar names depend on the kind as well as on the wall radio, so a change of kind has to
    // refresh them.
    bar_labels();
}

// The bars of a wall are its vertical and horizontal bars and the main
// bars of its boundary columns.
void CDlgMate::bar_labels()
{
    // wall_use keeps its value when the kind changes, so the kind is tested too: a wall picked
    // under RC followed by a switch to SRC shows the beam names.
    const bool wall = -(kind_index_ + 1) == RC && choice_.wall_use == 1;
    const char* const beam[3] = {"鉄筋(主筋)", "鉄筋(副筋)", "鉄筋(せん断補強筋)"};
    const char* const walls[3] = {"鉄筋(縦筋)", "鉄筋(横筋)", "鉄筋(付帯柱主筋)"};
    const int ids[3] = {1082, 1085, 1086};
    for (int k = 0; k < 3; ++k) set_text(ids[k], wall ? walls[k] : beam[k]);
}

// The grades of the species chosen: the first 19 species have "特級".
void CDlgMate::species_chosen()
{
    auto* box = qobject_cast<QComboBox*>(control(1343));
    if (!box) return;
    const int row = combo_index(1078);
    box->clear();
    // A grade row has no fixed meaning: row 0 is "特級" for species row 18 but "1級" for species row
    // 19. No species (-1) gets the two-grade list.
    for (const char* g : row >= 0 && row < 19 ? std::vector<const char*>{"特級", "1級", "2級"} : std::vector<const char*>{"1級", "2級"})
        box->addItem(ui::to_q(g));
    box->setCurrentIndex(0);
}

void CDlgMate::on_ok()
{
    if (!update_data(true)) return;
    // This also guards the unchecked index into models further down. With an empty list even row 0
    // fails here.
    if (choice_.model_kind_choice < 0 || std::size_t(choice_.model_kind_choice) >= catalogue_.models.size()) {
        focus(*this, 1079);
        return;
    }
    if (choice_.model_kind_choice == 9 && any_model_count_ < 0) {
        ui::asker().message(" !!　静的縮合モデル設定ファイルが存在しません。他のモデルを選択して下さい。", "VARDO", ui::MB_OK);
        return;
    }
    if (choice_.model_kind_choice == 2 && kind_index_ != 0) {
        ui::asker().message(" !!　トラス部材モデルを選択した場合は、使用材料は鉄骨を選択して下さい。", "VARDO", ui::MB_OK);
        return;
    }
    // The kind is part of the test because the wall radios are hidden, not reset, for the other
    // materials.
    if (choice_.model_kind_choice != 9 && kind_index_ == 1 && choice_.wall_use == 1) {
        ui::asker().message(" !!　特殊モデル以外では壁は選択できません。", "VARDO", ui::MB_OK);
        return;
    }
    // Set only after the checks have passed, so material_kind and model_code agree with the other
    // choices once the dialog ends with IDOK.
    choice_.material_kind = -(kind_index_ + 1);
    choice_.model_code = catalogue_.models[std::size_t(choice_.model_kind_choice)].code;
    auto text_of = [](const std::vector<MaterialGrade>& rows, int i) {
        return i >= 0 && std::size_t(i) < rows.size() ? rows[std::size_t(i)].name : std::string();
    };
    if (choice_.material_kind == STEEL) choice_.material_text = text_of(catalogue_.steel, choice_.steel_grade);
    // SRC is described by its concrete grade, not its steel grade. Aluminium matches none of these
    // cases and keeps the text it came with.
    if (choice_.material_kind == RC || choice_.material_kind == SRC)
        choice_.material_text = text_of(catalogue_.concrete, choice_.concrete_grade);
    if (choice_.material_kind == WOOD && choice_.wood_species >= 0 &&
        std::size_t(choice_.wood_species) < catalogue_.wood.size())
        choice_.material_text = catalogue_.wood[std::size_t(choice_.wood_species)].name;
    end(ui::IDOK);
}

}  // namespace mw::secdlg
