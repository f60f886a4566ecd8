// reportgen/app/ui/report_dialogs.cpp
#include "reportgen/app/ui/report_dialogs.h"

#include <algorithm>
#include <array>

#include "platform/ui/asker.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/app/ui/report_pages.h"
#include "reportgen/app/ui/frame_figures.h"
#include "reportgen/app/ui/listing_dialog.h"
#include "reportgen/app/ui/plan_dialog.h"
#include "reportgen/app/ui/plasticity_dialog.h"
#include "reportgen/app/ui/qdelta_dialog.h"
#include "reportgen/app/ui/story_dialogs.h"
#include "reportgen/app/ui/table_output.h"
#include "reportgen/app/ui/wave_dialog.h"
#include "reportgen/core/modes.h"

namespace rg::app {

// The handlers of the two file buttons capture c by reference and read its mode arrays when they
// are clicked, so the case has to outlive the dialog. report_page_ is bound to the menu's own
// member, which is how the choice made here reaches the menu.
EigenTableDialog::EigenTableDialog(const ReportCase& c, int& report_page)
    : ui::Dialog(131, "固有値解析結果表"), report_page_(report_page)
{
    m_nModeCount = c.n_mode;
    // The field opens on at most ten modes: a case of 25 modes starts with 10, one of 4 modes with
    // 4. Field 1002 shows the full number beside it, so the engineer can see how far the figure
    // may be raised.
    m_nShownModes = std::min(c.n_mode, 10);
    begin_group("固有値表示の設定");
    edit(1001, "表示次数", 8);
    next_row();
    edit(1002, "最大次数", 8, true);
    end_group();
    next_row();
    button(1003, "印刷");
    button(1004, "ファイル出力");
    button(1180, "EXCELファイル");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    on_button(1003, [this] {
        if (!update_data(true)) return;
        // The page number is set before the dialog ends, because OK makes the menu end as well and
        // report_page is then what tells the page to print.
        report_page_ = PAGE_EIGEN_TABLE;
        end(ui::IDOK);
    });
    // The file buttons end with cancel: the menu stays open.
    for (const bool csv : {false, true})
        on_button(csv ? 1180 : 1004, [this, &c, csv] {
            if (!update_data(true)) return;
            report_page_ = PAGE_EIGEN_TABLE;
            save_report_table(csv, [&c, this, csv](const std::string& path) {
                // The field accepts numbers up to 10000, so the rows are limited again to what the
                // mode arrays hold: 25 typed for a case of 12 modes writes 12 rows. Without this
                // the writers would be told of rows past the end of the vectors.
                const int rows = std::min(m_nShownModes, c.n_mode);
                int status = 1;
                if (csv)
                    rg::WRITE_KOYU_HYO_CSV(path, int(path.size()), Vec1<const int32_t>(c.mode_no),
                                           Vec1<const float>(c.mode_period), Vec1<const float>(c.mode_beta_x),
                                           Vec1<const float>(c.mode_beta_y), Vec1<const float>(c.mode_beta_z), rows,
                                           status);
                else
                    rg::WRITE_KOYU_HYO_OUT(path, int(path.size()), Vec1<const int32_t>(c.mode_no),
                                           Vec1<const float>(c.mode_period), Vec1<const float>(c.mode_beta_x),
                                           Vec1<const float>(c.mode_beta_y), Vec1<const float>(c.mode_beta_z), rows,
                                           status);
                return status;
            });
            end(ui::IDCANCEL);
        });
}

void EigenTableDialog::exchange(ui::DataExchange& dx)
{
    // The range check follows the transfer of the field it belongs to. When update_data fails, the
    // button handlers return without ending, so the dialog stays open on the wrong entry.
    ui::ddx_int(dx, 1001, m_nShownModes);
    ui::ddv_range(dx, m_nShownModes, 1, 10000);
    ui::ddx_int(dx, 1002, m_nModeCount);
}

ModeFigureDialog::ModeFigureDialog(const ReportCase& c, int& report_page)
    : ui::Dialog(135, "モード図（せん断型モデル）"), case_(c), report_page_(report_page)
{
    begin_group("表示モード次数の設定");
    edit(1031, "次数", 8);
    end_group();
    next_row();
    button(1003, "印刷");
    button(1004, "ファイル出力");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    on_button(1003, [this] {
        if (compute()) end(ui::IDOK);
    });
    on_button(1004, [this] {
        if (!compute()) return;
        save_report_table(false, [this](const std::string& path) {
            int status = 1;
            rg::WRITE_MODE_ZU_OUT(path, int(path.size()), page_.D_mode, int(page_.story_height.size()), m_nMode,
                                  status);
            return status;
        });
        end(ui::IDCANCEL);
    });
}

const char* ModeFigureDialog::refusal() const
{
    // The model kind is tested first, so a frame model gets its own message whatever its grid
    // lines are. A shear-type model passes with no line or one line in a direction and is refused
    // from two lines on.
    if (case_.model_kind != 1) return "フレームモデルは表示できません";
    if (case_.info.n_xline > 1 || case_.info.n_yline > 1) return "複数本のせん断モデルは表示できません";
    return nullptr;
}

bool ModeFigureDialog::on_init()
{
    // The mode number lives on between openings and is brought down to the case's number of modes
    // before the base class sets up the dialog: 5 kept for a case of 3 modes opens as 3.
    m_nMode = std::min(m_nMode, case_.n_mode);
    return ui::Dialog::on_init();
}

void ModeFigureDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1031, m_nMode);
}

// Both buttons go through here. The page is built in a local and taken over at the end, so a
// refused entry or an unreadable mode file leaves page_ and report_page_ as they were. The file
// button also sets report_page_, which has no effect there because that button ends with cancel.
bool ModeFigureDialog::compute()
{
    if (!update_data(true)) return false;
    const rg::ReportModel& m = case_.model;
    ModeFigurePage t;
    t.mode = m_nMode;
    t.floor_names = case_.info.floor_name;
    t.story_height = case_.info.story_height;
    // One value is kept for each floor level, one more than the stories: 5 stories need at least
    // 6. The larger of the two counts is taken so that both the floor names and the story levels
    // find their value.
    const int levels = std::max(case_.info.n_floor, case_.info.n_story + 1);
    t.D_mode.assign(std::size_t(std::max(levels, 0)), 0.0f);
    // The direction code as the case's frame lines give it.
    const int direction = (case_.info.n_xline == 1 ? 1 : 0) + (case_.info.n_yline == 1 ? 2 : 0);
    int status = 0;
    // D_mode must have its full length before this call, since the routine is given the vector
    // together with levels and fills it in place. A status of 1 is reported as a mode file that
    // cannot be read.
    rg::PREPARE_MODE_ZU(case_.results, m.node_count(), m.member_count(), t.D_mode, levels, direction, m.coords(),
                        m.ends(), m.memb_kind, m.memb_story, status, m_nMode);
    if (status == 1) {
        ui::message_box("mode_dファイルが読み込める状態か確認してください");
        return false;
    }
    page_ = std::move(t);
    report_page_ = PAGE_SHEAR_MODE;
    return true;
}

namespace {

struct MenuButton {
    int id;
    const char* caption;
};
// Row by row, left column then right; 0 leaves the cell empty.
constexpr std::array<std::array<MenuButton, 2>, 9> MENU_ROWS = {{
    {{{1000, "固有周期・刺激係数（表）"}, {1004, "モード図（せん断型モデル）"}}},
    {{{1001, "動的応答最大加速度\n・速度・変位（表）"}, {1007, "動的応答最大加速度\n・速度・変位（図）"}}},
    {{{1002, "動的応答最大層せん断力及び\n層せん断力係数（表）"},
      {1005, "動的応答最大層間変形角のグラフ\n\n応答最大加速度のグラフ\n\n応答最大転倒モーメントのグラフ\n\n"
             "応答最大せん断力のグラフ"}}},
    {{{1003, "動的応答最大層間変形角及び\n層間変位（表）"}, {1009, "動的解析波形とスペクトル"}}},
    {{{1008, "制振装置\n動的応答最大相対速度・変位(表)"}, {1006, "Ｑ－δ図（静的）"}}},
    {{{1010, "モード図（骨組モデル）"}, {1011, "入力データファイル出力"}}},
    {{{1012, "伏図・軸組図"}, {0, nullptr}}},
    {{{1167, "部材の最大塑性率・累積塑性率\n(動的解析結果)"}, {1168, "せん断型部材の\n最大塑性率・累積塑性率(静的)"}}},
    {{{0, nullptr}, {ui::IDCANCEL, "終了"}}},
}};

}  // namespace

// Reduces the case to the few facts the enabling rules ask for. Damper members are counted by
// member kind 10, so a model without such members gives 0.
MenuCase menu_case(const ReportCase& c)
{
    MenuCase m;
    m.kind_flag = c.case_kind_flag;
    m.model_kind = c.model_kind;
    for (int kind : c.model.memb_kind)
        if (kind == 10) ++m.damper_members;
    return m;
}

// Each report dialog receives a reference to the menu's report_page, and the two frame figure
// dialogs share *figures_. Members are initialised in the order of their declaration, so figures_
// has to stay declared ahead of zu_ and mode_zu2_, which dereference it here.
ReportMenu::ReportMenu(const ReportCase& c)
    : ui::Dialog(130, "印刷　（このメニューを表示したいときは、マウス右ボタンをクリックする）"), case_(c),
      figures_(std::make_unique<FrameFigureState>()), eigen_(std::make_unique<EigenTableDialog>(c, report_page)),
      mode_(std::make_unique<ModeFigureDialog>(c, report_page)), drift_(make_drift_dialog(c, report_page)),
      shear_(make_shear_dialog(c, report_page)), graphs_(make_graph_dialog(c, report_page)),
      floor_(std::make_unique<FloorTableDialog>(c, report_page)),
      damper_(std::make_unique<DamperTableDialog>(c, report_page)),
      plasticity_(std::make_unique<PlasticityDialog>(c, report_page)),
      shear_plasticity_(std::make_unique<ShearPlasticityDialog>(c, report_page)),
      listing_(std::make_unique<ListingDialog>(c)), plan_(std::make_unique<PlanElevationDialog>(c, report_page)),
      waves_(std::make_unique<WaveSpectrumDialog>(c, report_page)),
      zu_(std::make_unique<ResponseFigureDialog>(*figures_, report_page)),
      mode_zu2_(std::make_unique<FrameModeDialog>(c, *figures_, report_page)),
      qdelta_(std::make_unique<QDeltaDialog>(c, report_page))
{
    figures_->view = make_figure_view(c.persp_screen, c.persp_viewpoint, c.persp_scale);
    for (const auto& row : MENU_ROWS) {
        for (const MenuButton& b : row) {
            // An empty cell still takes a label, so that the button beside it stays in its own
            // column of the two.
            if (b.id == 0) label("");
            else button(b.id, b.caption);
        }
        next_row();
    }
    for (int id : REPORT_BUTTONS) {
        on_button(id, [this, id] {
            // The mode figure of a model that has none says why and opens nothing.
            if (id == BUTTON_SHEAR_MODE && mode_->refusal()) {
                ui::message_box(mode_->refusal());
                return;
            }
            // Only OK from the report dialog closes the menu. The file buttons of the eigen table
            // and mode figure end with cancel, so the menu stays open for the next report.
            ui::Dialog* d = report_dialog(id);
            if (d && d->do_modal() == ui::IDOK) end(ui::IDOK);
        });
    }
}

// The destructor is defined here and not in the header because the header only forward-declares
// most dialog types, and unique_ptr needs the complete type to delete its object.
ReportMenu::~ReportMenu() = default;

// Maps a menu button to the dialog the menu owns; the pointer is borrowed and stays valid as long
// as the menu. A new report button needs a case here, otherwise on_init leaves it disabled and a
// click would do nothing.
ui::Dialog* ReportMenu::report_dialog(int button)
{
    switch (button) {
    case BUTTON_EIGEN_TABLE: return eigen_.get();
    case BUTTON_SHEAR_MODE: return mode_.get();
    case BUTTON_DRIFT_TABLE: return drift_.get();
    case BUTTON_SHEAR_TABLE: return shear_.get();
    case BUTTON_GRAPHS: return graphs_.get();
    case BUTTON_RESPONSE_TABLE: return floor_.get();
    case BUTTON_DAMPER_TABLE: return damper_.get();
    case BUTTON_PLASTICITY: return plasticity_.get();
    case BUTTON_SHEAR_PLASTICITY: return shear_plasticity_.get();
    case BUTTON_INPUT_LISTING: return listing_.get();
    case BUTTON_PLAN_ELEVATION: return plan_.get();
    case BUTTON_SPECTRA: return waves_.get();
    case BUTTON_RESPONSE_FIGURE: return zu_.get();
    case BUTTON_FRAME_MODE: return mode_zu2_.get();
    case BUTTON_QDELTA: return qdelta_.get();
    default: return nullptr;
    }
}

bool ReportMenu::on_init()
{
    const bool r = ui::Dialog::on_init();
    const MenuCase m = menu_case(case_);
    // A button needs both a dialog and the consent of the rules for this case; the dialog is asked
    // for first, so a button without one stays grey whatever files the case has.
    for (int id : REPORT_BUTTONS) enable(id, report_dialog(id) != nullptr && report_enabled(id, m));
    return r;
}

}  // namespace rg::app
