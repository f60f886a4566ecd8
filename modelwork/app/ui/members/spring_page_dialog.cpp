// modelwork/app/ui/members/spring_page_dialog.cpp, namespace mw::members_ui
// CO_Spring, the spring page of the element-page sheet (element_sheet.h).
#include <algorithm>
#include <cstdio>

#include <QComboBox>
#include <QTableWidget>

#include "modelwork/app/ui/members/element_sheet.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {


// Symbols, descriptions and parameter headers (columns 2..12, "|" between)
// of each rule position; headers empty keep the plain ones.
struct RuleTexts {
    // One symbol per line. show_rule counts the line breaks to build the colon column beside them,
    // so a blank line, as in entry 8, gets a colon too.
    const char* symbols;
    const char* notes;
    // Columns 2 to 12 are eleven names, so a full text holds ten bars; trailing bars stand for
    // columns with a blank heading.
    const char* header;
};
// Indexed directly by the 1-based rule position. Entry 0 only fills the unused slot, and show_rule
// turns away positions outside 1..16, so a new rule needs an entry here and a wider check there.
// Entries 1 to 7 use the plain header, 8 to 16 bring their own.
const RuleTexts kRuleTexts[17] = {
    {"", "", ""},
    {"E_1\nE_2\nE_3\nE_4\nQ_1", "第一剛性(kN/cm)\n第二剛性(kN/cm)\nスリップ剛性(kN/cm)\n除荷剛性(kN/cm)\n第一折れ点(kN)", ""},
    {"E_1\nE_2\nE_3\nE_4\nE_5\nQ_1\nQ_2",
     "第一剛性(kN/cm)\n第二剛性(kN/cm)\n第三剛性(kN/cm)\nスリップ剛性(kN/cm)\n除荷剛性(kN/cm)\n第一折れ点(kN)\n第二折れ点(kN)", ""},
    {"E_1\nE_2\nQ_1", "第一剛性(kN/cm)\n第二剛性(kN/cm)\n第一折れ点(kN)", ""},
    {"E_1\nE_2\nE_3\nQ_1\nQ_2", "第一剛性(kN/cm)\n第二剛性(kN/cm)\n第三剛性(kN/cm)\n第一折れ点(kN)\n第二折れ点(kN)", ""},
    {"E_1\nE_2\nE_3\nE_4\nQ_1\nQ_2\nQ_3\n SP",
     "第一剛性(kN/cm)\n第二剛性(kN/cm)\n除荷剛性(kN/cm)\n最高点指向剛性(kN/cm)\n第一折れ点(kN)\n第二折れ点(kN)\n除荷時折れ点(kN)\nスリップ剛性パラメータ",
     ""},
    {"E_1\nE_2\nE_3\nE_4\nE_5\nQ_1",
     "引張側第一剛性(kN/cm)\n引張側第二剛性(kN/cm)\nスリップ剛性(kN/cm)\n圧縮側剛性(kN/cm)\n除荷剛性(kN/cm)\n引張側第一折れ点(kN)", ""},
    {"E_1\nE_2\nE_3\nE_4\nE_5\nQ_1\nQ_2\nE_6",
     "引張側第一剛性(kN/cm)\n引張側第二剛性(kN/cm)\n引張側第三剛性(kN/cm)\nスリップ剛性(kN/cm)\n除荷剛性(kN/cm)\n引張側第一折れ点(kN)\n引張側第二折れ点(kN)\n圧縮側剛性(kN/cm)",
     ""},
    {"K_1\nK_2\nK_3\nQc\nQy\nQu\n\nQc'\nQy'\nQu'",
     "第一剛性(kN/cm)\n第二剛性(kN/cm)\n第三剛性(kN/cm)\n第一折れ点(kN)\n第二折れ点(kN)\n第三折れ点(kN)\n\n第一折れ点(kN)\n第二折れ点(kN)\n第三折れ点(kN)",
     "K_1|K_2|K_3|Qc|Qy|Qu||Qc'|Qy'|Qu'|"},
    {"K_1\nK_2\nK_3\nMc\nMy",
     "第一剛性(初期剛性)(kNcm)\n第二剛性(曲げひび割れ後剛性)(kNcm)\n第三剛性(曲げ降伏後剛性)(kNcm)\n第一折れ点(ひび割れモーメント)(kNcm)\n第二折れ点(降伏モーメント)(kNcm)",
     "K_1|K_2|K_3|Mc|My||||||"},
    {"Kt_1\nKt_2\nQt_1\nQc_1\nKc_1\nKc_2",
     "引張第一剛性(kN/cm)\n引張第二剛性(kN/cm)\n引張第一折れ点(kN)\n圧縮第一折れ点(kN)\n圧縮第一剛性(kN/cm)\n圧縮第二剛性(kN/cm)",
     "Kt_1|Kt_2|Qt_1|Qc_1|Kc_1|Kc_2|||||"},
    {"K_1\nK_2\nK_3\nMc_u\nMy_u\nMc_d\nMy_d",
     "第一剛性(初期剛性)(kNcm)\n第二剛性(曲げひび割れ後剛性)(kNcm)\n第三剛性(曲げ降伏後剛性)(kNcm)\n上側第一折れ点(ひび割れモーメント)(kNcm)\n上側第二折れ点(降伏モーメント)(kNcm)\n下側第一折れ点(ひび割れモーメント)(kNcm)\n下側第二折れ点(降伏モーメント)(kNcm)",
     "K_1|K_2|K_3|Mc_u|My_u|Mc_d|My_d||||"},
    {"K_1\nK_2\nK_3\nUslip\nNy",
     "第一剛性(スリップ時の剛性)(kN/cm)\n第二剛性(含む除荷剛性)(kN/cm)\n第三剛性(kN/cm)\n圧縮側第一折れ点変位(最大クリアランス)(cm)\n圧縮側第二折れ点(降伏応力)(kN)",
     "K_1|K_2|K_3|Uslip|Ny||||||"},
    {"K_1\nK_2\nK_3\nNy\nNslip",
     "第一剛性(含む除荷剛性)(kN/cm)\n第二剛性(kN/cm)\n第三剛性(スリップ時の剛性)(kN/cm)\n圧縮側第一折れ点(降伏応力)(kN)\n引張側スリップ応力(kN)",
     "K_1|K_2|K_3|Ny|Nslip||||||"},
    {"K_1\nK_2\nQy", "第一剛性(kN/cm)\n第二剛性(kN/cm)\n第一折れ点(降伏せん断力)(kN)", "K_1|K_2|Qy||||||||"},
    {"K_1\nK_2\nQy\nh", "第一剛性(kN/cm)\n第二剛性(kN/cm)\n第一折れ点(降伏せん断力)(kN)\n免震装置全長(cm)\n免震装置直径(cm)",
     "K_1|K_2|Qy|h|D||||||"},
    {"K_1\nK_2\nQy\nh", "第一剛性(kN/cm)\n第二剛性(kN/cm)\n第一折れ点(降伏せん断力)(kN)\n免震装置全長(cm)\n免震装置直径(cm)",
     "K_1|K_2|Qy|h|D||||||"},
};
// Indexed by grid column, with loops running to kSpringColumns, so it must hold at least that many
// entries. Columns 0 and 1 keep these texts under each rule; show_rule replaces headings from
// column 2 on.
const char* const kPlainHeader[13] = {"使用バネ", "バネモデル", "E_1", "E_2", "E_3", "E_4", "E_5",
                                      "Q_1",     "Q_2",       "Q_3", "SP",  "E_6", "E_7"};

// A kind not listed gives an empty text, so on_init leaves the kind box blank rather than showing
// a number.
const char* kind_name(int kind)
{
    switch (kind) {
    case 5: return "木造用バネ";
    case 6: return "RC用バネ";
    case 8: return "免震用せん断バネ";
    case 9: return "免震マクロモデル";
    default: return "";
    }
}

// The texts for the rule column's drop-down list, in the order offered_spring_rules gives them.
// count_typed asks for the list used once the user has set the number of springs by hand.
std::vector<std::string> rule_texts(int member_kind, int mate, bool count_typed = false)
{
    std::vector<std::string> out;
    // Positions count from 1 and kSpringRules from 0: position 8 reads kSpringRules[7].
    for (int position : offered_spring_rules(member_kind, mate, count_typed))
        out.emplace_back(kSpringRules[position - 1].text);
    return out;
}

// Used by the RC handlers when the inputs carry no function for their dialog. It returns void so
// that a handler can return it directly.
void say_unavailable() { ui::asker().message("!! 現在この機能は使用できません", "VARDO", ui::MB_OK); }

// qobject_cast gives null when the control is not a combo box, so on_init tests the pointer before
// filling it.
QComboBox* combo_box(const ui::Dialog& d, int id) { return qobject_cast<QComboBox*>(d.control(id)); }

}  // namespace

// Hands over what spring_apply wrote into header_ and parts_. The parts are copied only after an
// apply has succeeded; until then has_records is false and params stays empty.
PageRecords CO_Spring::records() const
{
    PageRecords r;
    r.has_records = applied_ != 0;
    r.header = header_;
    if (r.has_records) r.params.assign(parts_.begin(), parts_.end());
    return r;
}

// Lays out the controls, then builds the wood dialogs, then sets visibility and handlers. The
// member kind is worked out once here from the staged label; it and mate decide which buttons and
// rule lists the page offers, so a later change of label does not reach them.
CO_Spring::CO_Spring(ElementSheetShared& shared, int mate, const ElementPageInputs& inputs)
    : ElementPage(241, "バネ設定", shared), inputs_(inputs), mate_(mate),
      member_kind_(spring_member_kind(shared.element.label))
{
    edit(IDC_SPRING_SECTION, "使用断面番号", 6, true);
    edit(IDC_SPRING_KIND, "任意モデル要素名称", 16, true);
    next_row();
    // The entries run from 1 without gaps because the code converts by position: count is index
    // plus one, both ways.
    combo(IDC_SPRING_COUNT, "使用バネ個数", {"1", "2", "3", "4", "5", "6"});
    button(IDC_SPRING_RESET, "再設定");
    next_row();
    span_next(0);
    // Starts with the header row alone; set_rows adds the spring rows once their number is known.
    ui::Grid g = grid(IDC_SPRING_GRID, 1, kSpringColumns, 1, 0);
    g.set_col_width(0, 150);
    g.set_col_width(1, 230);
    for (int c = 2; c < kSpringColumns; ++c) g.set_col_width(c, 60);
    for (int c = 0; c < kSpringColumns; ++c) g.set_text(0, c, kPlainHeader[c]);
    g.widget()->setMinimumSize(900, 240);   // six springs and most parameter columns in sight
    next_row();
    label("", IDC_SPRING_SYMBOLS);
    label("", IDC_SPRING_COLONS);
    label("", IDC_SPRING_NOTES);
    next_row();
    label("せん断MSSモデル\n　　　2方向共同一の履歴モデルを選択すること\n  1:バイリニア\n 2:修正バイリニア\n  3:菊池モデル",
          IDC_SPRING_ISOLATOR_HINT);
    label("修正バイリニア・菊池モデルにおける解析番号の選択", IDC_SPRING_SETS_LABEL);
    combo(IDC_SPRING_SETS, "", {});
    next_row();
    button(IDC_SPRING_PIN, "ドリフトピン\n設定");
    button(IDC_SPRING_NAILING, "鋼板添板\n釘打ち設定");
    button(IDC_SPRING_HOLD_DOWN, "引き寄せ\n金物設定");
    button(IDC_SPRING_RC_SHEAR, "柱はりのせん\n断耐力算定");
    button(IDC_SPRING_WALL_AXIAL, "軸ばね\n設定");
    button(IDC_SPRING_WALL_BENDING, "曲げばね\n設定");
    button(IDC_SPRING_WALL_SHEAR, "せん断ばね\n設定");
    button(IDC_SPRING_BEAM_BENDING, "はり曲げばね\n設定");
    next_row();
    span_next(0);
    label("引き寄せ金物設定：\n（軸剛性）  　　　　　　 圧縮側弾性スリップバイリニア", IDC_SPRING_HOLD_HINT);
    next_row();
    span_next(0);
    label("鋼板添板釘打ち設定：\n（軸、せん断剛性）    圧縮側弾性スリップバイリニア\n（軸、せん断剛性）    圧縮側弾性スリップトリリニア",
          IDC_SPRING_NAILING_HINT);
    next_row();
    span_next(0);
    label("ドリフトピン設定：\n（軸剛性）               S字型スリップバイリニアorボックス型スリップ\n"
          "（せん断剛性）         S字型スリップバイリニア\n（曲げ剛性）            S字型スリップトリリニア",
          IDC_SPRING_PIN_HINT);
    next_row();
    span_next(0);
    label("", IDC_SPRING_JOINT_NOTE);
    next_row();
    button(IDC_SPRING_APPLY, "適用");
    label("", IDC_PAGE_STATUS);
    // The page owns these dialogs and the handlers run the same three objects each time, not a
    // fresh one per click.
    pin_ = std::make_unique<CO_Wood_Pin>(shared_.element);
    soe_ = std::make_unique<CWood_Soe>(shared_.element, inputs_.wood_joints);
    hold_ = std::make_unique<CWood_Hikiyose>(shared_.element, inputs_.wood_joints);
    // The wood-joint dialogs serve wood members only.
    const bool wood = member_kind_ != 3 && mate_ == 5;
    for (int id : {IDC_SPRING_PIN, IDC_SPRING_NAILING, IDC_SPRING_HOLD_DOWN}) show_control(id, wood);
    // The hints start hidden whatever the member; each appears when its dialog has been closed
    // with OK.
    for (int id : {IDC_SPRING_HOLD_HINT, IDC_SPRING_NAILING_HINT, IDC_SPRING_PIN_HINT}) show_control(id, false);
    // A joint whose reference tables hold no values cannot be computed:
    // its button stays disabled and the page says what to type instead.
    std::string note;
    for (const auto& [id, why] : {std::pair{IDC_SPRING_NAILING, side_plate_unavailable(inputs_.wood_joints)},
                                  std::pair{IDC_SPRING_HOLD_DOWN, hold_down_unavailable(inputs_.wood_joints)}}) {
        enable(id, why.empty());
        // Puts each reason on its own line, with no break before the first.
        if (!why.empty()) note += (note.empty() ? "" : "\n") + why;
    }
    set_text(IDC_SPRING_JOINT_NOTE, note);
    show_control(IDC_SPRING_JOINT_NOTE, wood && !note.empty());
    on_button(IDC_SPRING_PIN, [this] { OnPin(); });
    on_button(IDC_SPRING_NAILING, [this] { OnNailing(); });
    on_button(IDC_SPRING_HOLD_DOWN, [this] { OnHoldDown(); });
    // The RC springs' dialogs serve RC members by their kind: a wall its
    // three springs, a column its shear, a beam its shear and bending.
    const bool rc = member_kind_ != 3 && mate_ == 2;
    show_control(IDC_SPRING_WALL_AXIAL, rc && member_kind_ == 2);
    show_control(IDC_SPRING_WALL_BENDING, rc && member_kind_ == 2);
    show_control(IDC_SPRING_WALL_SHEAR, rc && member_kind_ == 2);
    show_control(IDC_SPRING_RC_SHEAR, rc && (member_kind_ == 0 || member_kind_ == 1));
    show_control(IDC_SPRING_BEAM_BENDING, rc && member_kind_ == 0);
    on_button(IDC_SPRING_WALL_AXIAL, [this] { OnWallSpring(0); });
    on_button(IDC_SPRING_WALL_BENDING, [this] { OnWallSpring(1); });
    on_button(IDC_SPRING_WALL_SHEAR, [this] { OnWallSpring(2); });
    on_button(IDC_SPRING_RC_SHEAR, [this] { OnRcShear(); });
    on_button(IDC_SPRING_BEAM_BENDING, [this] { OnBeamBending(); });
    // Kind 3 is the isolator. Its page shows the analysis set choice, and both the wood and the RC
    // buttons above exclude it.
    const bool isolator = member_kind_ == 3;
    for (int id : {IDC_SPRING_ISOLATOR_HINT, IDC_SPRING_SETS_LABEL, IDC_SPRING_SETS}) show_control(id, isolator);
    // Column 0 chooses a direction and column 1 a rule; a choice in either comes to OnCellChosen.
    lists_.attach(g,
                  {{0, std::vector<std::string>(std::begin(kSpringDirectionTexts), std::end(kSpringDirectionTexts))},
                   {1, rule_texts(member_kind_, mate_)}},
                  [this](int row, int col) { OnCellChosen(row, col); });
    on_button(IDC_SPRING_RESET, [this] {
        // Puts back the usual rule list, which OnCountCloseUp may have swapped for the typed-count
        // one. The springs must be listed again before the grid is filled, since fill_grid works
        // from count_ and directions_.
        lists_.set_list(1, rule_texts(member_kind_, mate_));
        list_springs();
        fill_grid();
    });
    on_button(IDC_SPRING_APPLY, [this] { OnApply(); });
    on_change(IDC_SPRING_COUNT, [this] { OnCountCloseUp(); });
}

// Starts the page afresh for a section: earlier results of the joint and RC dialogs are dropped,
// then the isolator sets are loaded and the grid is filled from the model's springs.
bool CO_Spring::on_init()
{
    details_ = SpringDetails{};
    filling_ = true;
    set_text(IDC_SPRING_SECTION, std::to_string(section_no));
    set_text(IDC_SPRING_KIND, kind_name(section_kind));
    if (QComboBox* sets = combo_box(*this, IDC_SPRING_SETS)) {
        sets->clear();
        const auto& names = inputs_.isolator_set_names;
        for (std::size_t k = 0; k < names.size(); ++k) {
            char head[16];
            // Numbers the sets from 1 in two places, so the first name is headed " 1: ".
            std::snprintf(head, sizeof head, "%2d: ", int(k) + 1);
            sets->addItem(ui::to_q(head + names[k]));
        }
        // A selection published by the isolator page wins over the one in the inputs. An index
        // outside the list leaves the box unchosen; with three names, 3 becomes -1.
        const int chosen = shared_.isolator.published ? shared_.isolator.selection : inputs_.spring.analysis_selection;
        sets->setCurrentIndex(chosen >= 0 && chosen < int(names.size()) ? chosen : -1);
    }
    filling_ = false;
    list_springs();
    fill_grid();
    return true;
}

// Works out directions_ and count_ for this element. Without a model table, or with a slot outside
// it, the list stays empty and count_ is 0, which fill_grid takes as nothing to show.
void CO_Spring::list_springs()
{
    current_rule_ = -1;
    directions_.clear();
    const bool isolator = member_kind_ == 3;
    const AnyModelTable* t = inputs_.models;
    const int slot = shared_.any_model_slot;
    // Isolators do not need the model table: they pass an empty slot and let the last argument
    // select their directions.
    if (isolator)
        directions_ = list_spring_directions(AnyModelSlot{}, 0, true);
    else if (t && slot >= 0 && slot < int(t->models.size()))
        directions_ = list_spring_directions(t->models[std::size_t(slot)], element_index, false);
    count_ = int(directions_.size());
}

// Resizes to one header row plus count rows, so four springs make five rows, and blanks each
// spring row. Whatever the user had in the cells is lost.
void CO_Spring::set_rows(int count)
{
    ui::Grid g = grid_view(IDC_SPRING_GRID);
    Muted quiet(lists_);
    g.set_size(count + 1, kSpringColumns, 1, 0);
    // The header may still carry the names of the rule shown last, so it goes back to the plain
    // ones along with the rows.
    for (int c = 0; c < kSpringColumns; ++c) g.set_text(0, c, kPlainHeader[c]);
    for (int r = 1; r <= count; ++r)
        for (int c = 0; c < kSpringColumns; ++c) g.set_text(r, c, "");
}

void CO_Spring::fill_grid()
{
    if (count_ == 0) return;   // the grid and the count keep what they show
    // Setting the count box can raise its change handler. Without the flag OnCountCloseUp would
    // take this for a count set by hand and swap the rule list.
    filling_ = true;
    set_combo_index(IDC_SPRING_COUNT, count_ - 1);
    filling_ = false;
    set_rows(count_);
    ui::Grid g = grid_view(IDC_SPRING_GRID);
    Muted quiet(lists_);
    // directions_ holds indexes into kSpringDirectionTexts. Only the direction is filled in; rule
    // and parameters wait for the user's choice.
    for (int r = 0; r < count_; ++r) g.set_text(r + 1, 0, kSpringDirectionTexts[directions_[std::size_t(r)]]);
}

// A count set by hand replaces the one found in the model. The rows come back empty, directions
// included, because directions_ describes the model's springs and not these.
void CO_Spring::OnCountCloseUp()
{
    if (filling_) return;
    const int index = combo_index(IDC_SPRING_COUNT);
    if (index < 0) return;
    count_ = index + 1;
    set_rows(count_);
    // The rows' rules after a count typed by hand.
    lists_.set_list(1, rule_texts(member_kind_, mate_, true));
}

// Keeps the joint's stiffnesses in details_ without touching the grid. They reach a row when a
// rule is next chosen in it, through spring_cells_for_choice. Leaving the dialog without OK
// changes nothing.
void CO_Spring::OnPin()
{
    if (ui::asker().dialog(*pin_) != ui::IDOK) return;
    const DriftPinResult& j = pin_->joint();
    for (int k = 0; k < 5; ++k) {
        details_.pin_axial[std::size_t(k)] = j.axial_spring[k];
        details_.pin_shear[std::size_t(k)] = j.shear_spring[k];
        details_.pin_bending[std::size_t(k)] = j.bending_spring[k];
    }
    // Bending carries two more values than axial and shear: the yield moment and twice that
    // moment. A yield moment of 120 gives 120 in slot 5 and 240 in slot 6.
    details_.pin_bending[5] = pin_->yield_moment();
    details_.pin_bending[6] = 2 * pin_->yield_moment();
    details_.pin = true;
    show_control(IDC_SPRING_PIN_HINT, true);
}

// Nailing and hold-down exclude each other: the one accepted last sets its flag and clears the
// other's, and the hints follow. Drift pin results are left as they are.
void CO_Spring::OnNailing()
{
    if (ui::asker().dialog(*soe_) != ui::IDOK) return;
    details_.nail = soe_->joint_springs();
    details_.nailing = true;
    details_.hold_down = false;
    show_control(IDC_SPRING_NAILING_HINT, true);
    show_control(IDC_SPRING_HOLD_HINT, false);
}

// The mirror of OnNailing; the two flags must be switched together, or both joints would claim the
// same rows.
void CO_Spring::OnHoldDown()
{
    if (ui::asker().dialog(*hold_) != ui::IDOK) return;
    details_.hold = hold_->values();
    details_.hold_down = true;
    details_.nailing = false;
    show_control(IDC_SPRING_HOLD_HINT, true);
    show_control(IDC_SPRING_NAILING_HINT, false);
}

// which is 0 for axial, 1 for bending and anything else for shear, as wired in the constructor.
// The results land in local variables first, so a false return leaves the earlier details_ in
// place.
void CO_Spring::OnWallSpring(int which)
{
    if (!inputs_.wall_spring) return say_unavailable();
    std::array<double, 8> v{};
    bool solver_axial = false;
    if (!inputs_.wall_spring(which, shared_.wall, shared_.wall_springs, v, solver_axial)) return;
    switch (which) {
    case 0:
        // The axial spring uses the first six of the eight values; bending and shear keep all
        // eight.
        std::copy(v.begin(), v.begin() + 6, details_.wall_axial.begin());
        details_.axial = true;
        return;
    case 1:
        details_.wall_bending = v;
        details_.bending = true;
        // This flag and shear_solver also decide which texts show_rule puts up for rules 9 and 8.
        details_.bending_solver = solver_axial;
        return;
    default:
        details_.wall_shear = v;
        details_.shear = true;
        details_.shear_solver = solver_axial;
        return;
    }
}

// The first argument is 1 for a column and 0 for a beam. Both directions are stored together, and
// the rc_shear flag later makes OnApply set the axial force option.
void CO_Spring::OnRcShear()
{
    if (!inputs_.rc_shear) return say_unavailable();
    std::array<double, 11> y{}, z{};
    if (!inputs_.rc_shear(member_kind_ == 1 ? 1 : 0, shared_.rc, y, z)) return;
    details_.rc_shear_y = y;
    details_.rc_shear_z = z;
    details_.rc_shear = true;
}

void CO_Spring::OnBeamBending()
{
    if (!inputs_.beam_bending) return say_unavailable();
    std::array<double, 7> v{};
    // The dialog edits a copy, so a cancelled edit is forgotten while an accepted one is where the
    // next opening starts.
    BeamBendingSpring kept = beam_spring_;
    if (!inputs_.beam_bending(shared_.rc, kept, v)) return;
    beam_spring_ = kept;
    details_.beam_bending = v;
    details_.beam = true;
}

// Shows the symbols, colons and notes of one rule and renames the parameter columns to match. The
// grid has a single header row, so it describes the rule shown last and not each row's own. A
// position outside 1..16 leaves the former texts standing.
void CO_Spring::show_rule(int position)
{
    if (position < 1 || position > 16) return;
    current_rule_ = position;
    // The solver takes the axial force: rule 8 shows its Qn terms, rule 9 its My''.
    static const RuleTexts kSolverShear = {
        "K_1\nK_2\nK_3\nQc\nQy\nQu\nQn\nQc'\nQy'\nQu'\nQn'",
        "第一剛性(kN/cm)\n第二剛性(kN/cm)\n第三剛性(kN/cm)\n第一折れ点(kN)\n第二折れ点(kN)\n第三折れ点(kN)\n軸力ソルバー考慮\n"
        "第一折れ点(kN)\n第二折れ点(kN)\n第三折れ点(kN)\n軸力ソルバー考慮",
        "K_1|K_2|K_3|Qc|Qy|Qu|Qn|Qc'|Qy'|Qu'|Qn'"};
    static const RuleTexts kSolverBending = {"K_1\nK_2\nK_3\nMc\nMy\nMc'\nMy'\nMy''", kRuleTexts[9].notes,
                                             "K_1|K_2|K_3|Mc|My|Mc'|My'|My''|||"};
    const RuleTexts& t = position == 8 && details_.shear_solver    ? kSolverShear
                         : position == 9 && details_.bending_solver ? kSolverBending
                                                                    : kRuleTexts[position];
    set_text(IDC_SPRING_SYMBOLS, t.symbols);
    std::string colons;
    // One colon per symbol line: "E_1\nE_2\nQ_1" has two breaks, which give two colons here, and
    // the one added below makes three.
    for (const char* p = t.symbols; *p; ++p)
        if (*p == '\n') colons += ":\n";
    set_text(IDC_SPRING_COLONS, colons + ":");
    set_text(IDC_SPRING_NOTES, t.notes);
    ui::Grid g = grid_view(IDC_SPRING_GRID);
    Muted quiet(lists_);
    if (!*t.header) {
        for (int c = 2; c < kSpringColumns; ++c) g.set_text(0, c, kPlainHeader[c]);
        return;
    }
    std::string header = t.header;
    std::size_t from = 0;
    // Cuts the header at the bars. For "K_1|K_2|Qy||||||||" the pieces are K_1, K_2 and Qy for
    // columns 2, 3 and 4, then empty texts up to column 12.
    for (int c = 2; c < kSpringColumns; ++c) {
        const std::size_t bar = header.find('|', from);
        g.set_text(0, c, header.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        // After the last piece from rests at header.size(). substr accepts that position and
        // returns an empty text, but would throw for one beyond it.
        from = bar == std::string::npos ? header.size() : bar + 1;
    }
}

void CO_Spring::OnCellChosen(int row, int col)
{
    if (row < 1) return;
    ui::Grid g = grid_view(IDC_SPRING_GRID);
    const int position = spring_rule_position(g.text(row, 1));
    // Runs for either list column, so choosing a direction also brings up the texts of the rule
    // already in that row.
    show_rule(position);
    // Parameters are filled in only when the rule itself was chosen and is a known one; a new
    // direction alone does not overwrite typed values.
    if (col != 1 || position == 0) return;
    // The whole row goes in and the parameter columns come back, so a cell that
    // spring_cells_for_choice leaves alone is rewritten with its own text.
    SpringRow cells;
    for (int c = 0; c < kSpringColumns; ++c) cells[std::size_t(c)] = g.text(row, c);
    spring_cells_for_choice(position, spring_direction_code(cells[0]), shared_.element, details_, cells);
    Muted quiet(lists_);
    for (int c = 2; c < kSpringColumns; ++c) g.set_text(row, c, cells[std::size_t(c)]);
}

// Collects the grid and the values other pages have published, then lets spring_apply check them
// and write header_ and parts_. A message from it means refusal, and the applied state is not set.
void CO_Spring::OnApply()
{
    // With nothing chosen the index is -1 and n becomes 0; spring_apply receives that together
    // with all the rows.
    const int n = combo_index(IDC_SPRING_COUNT) + 1;
    ui::Grid g = grid_view(IDC_SPRING_GRID);
    std::vector<SpringRow> rows;
    for (int r = 1; r < g.rows(); ++r) {
        SpringRow cells;
        for (int c = 0; c < kSpringColumns; ++c) cells[std::size_t(c)] = g.text(r, c);
        rows.push_back(cells);
    }
    // A copy, so published values replace the inputs for this apply only and inputs_ stays as
    // given.
    SpringPageContext ctx = inputs_.spring;
    if (shared_.isolator.published) {
        ctx.rubber_total = shared_.isolator.rubber_total;
        ctx.lead_plug[0] = shared_.isolator.lead_plug[0];
        ctx.lead_plug[1] = shared_.isolator.lead_plug[1];
    }
    // The RC page's section as last applied, and the shear strength
    // dialog's result, which stores the origin-oriented rule as 34.
    if (shared_.rc.published) {
        ctx.beam_width = shared_.rc.result.beam_width;
        ctx.beam_depth = shared_.rc.result.beam_depth;
    }
    if (details_.rc_shear) ctx.rc_axial_force = true;
    // Only an isolator page shows the set list, so other members keep the selection from the
    // inputs.
    ctx.analysis_selection = member_kind_ == 3 ? combo_index(IDC_SPRING_SETS) : ctx.analysis_selection;
    const std::string message = spring_apply(rows, n, ctx, header_, parts_);
    if (!message.empty()) {
        apply_refused(message);
        return;
    }
    applied_ = 1;
    set_text(IDC_PAGE_STATUS, kPageAppliedText);
}

}  // namespace mw::members_ui
