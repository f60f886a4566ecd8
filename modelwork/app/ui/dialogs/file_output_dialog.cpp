// modelwork/app/ui/dialogs/file_output_dialog.cpp, namespace mw::dialogs
#include "modelwork/app/ui/dialogs/file_output_dialog.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "modelwork/store/arb_sections.h"
#include "modelwork/store/info_file.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/section_files.h"
#include "modelwork/store/structure_data.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"

namespace mw::dialogs {

namespace {
// The model settings file ("Scom_M"), whose header cannot come after Qt's:
// the dialog only records its name.
constexpr int KIND_MODEL_SETTINGS = 65;
}  // namespace

const std::array<OfferedKind, OFFERED_KIND_COUNT> OFFERED_KINDS = {{
    {1012, "構造ファイル", KIND_STRUCT, 1034},
    {1013, "質量ファイル", KIND_MASS, 1033},
    {1014, "初期変位ファイル", KIND_INIDIS, 1043},
    {1015, "初期応力ファイル", KIND_INISTR, 1042},
    {1016, "特殊断面ファイル", KIND_FIBERM, 1041},
    {1017, "ＲＯモデルファイル", KIND_ROMODL, 1040},
    {1018, "静的荷重ファイル_1", 3, 1039},
    {1019, "静的荷重ファイル_2", 4, 1038},
    {1020, "動的荷重ファイル_１", 5, 1037},
    {1021, "動的荷重ファイル_２", 6, 1036},
    {1022, "動的荷重ファイル_３", 7, 1035},
    {1023, "モデル設定用ファイル", KIND_MODEL_SETTINGS, 1025},
    {1024, "情報ファイル", KIND_INFO, 1026},
    {1027, "任意型特殊断面ファイル", KIND_TOKU_D, 1028},
}};

namespace {

constexpr std::size_t STRUCTURE = 0, SECTIONS = 4, INFORMATION = 12, ARBITRARY = 13;
constexpr std::size_t NAME_WIDTH = 60;
const char* const CAPTION = "VARDO";
const char* const NOTHING_TICKED = "!! 出力するファイルが選ばれていません。出力するファイルにチェックを付けて下さい。";

}  // namespace

Dig_file_out::Dig_file_out(ModelCase& c) : ui::Dialog(218, "ファイルの出力"), case_(c)
{
    for (std::size_t k = 0; k < OFFERED_KINDS.size(); ++k) {
        check(OFFERED_KINDS[k].check, OFFERED_KINDS[k].caption);
        edit(OFFERED_KINDS[k].name_edit, {}, 30);
        next_row();
        on_button(OFFERED_KINDS[k].check, [this, k] { OnKindCheck(k); });
    }
    button(IDC_CHECK_ALL, "すべてにチェック");
    next_row();
    label("注意");
    multiline_edit(IDC_NOTICE, 40, 3);
    next_row();
    ok_cancel();
    on_button(IDC_CHECK_ALL, [this] { OnCheckAll(); });
    set_exchange([this](ui::DataExchange& dx) {
        for (std::size_t k = 0; k < OFFERED_KINDS.size(); ++k) {
            ui::ddx_check(dx, OFFERED_KINDS[k].check, checks_[k]);
            ui::ddx_text(dx, OFFERED_KINDS[k].name_edit, names_[k]);
        }
        ui::ddx_text(dx, IDC_NOTICE, notice_);
    });
}

void Dig_file_out::LoadKindNames()
{
    for (std::size_t k = 0; k < OFFERED_KINDS.size(); ++k) {
        names_[k] = case_.name(OFFERED_KINDS[k].kind);
        checks_[k] = 0;
        case_.output_flag(OFFERED_KINDS[k].kind) = 0;
    }
}

void Dig_file_out::SetNotice(int deleted_elements)
{
    deleted_elements_ = deleted_elements;
    if (deleted_elements == 0) {
        notice_ = "構造データと情報データは常に同時出力してください。構造データの節点番号などが変更になった場合、"
                  "質量、荷重データも同時出力してください。";
        return;
    }
    char text[160];
    std::snprintf(text, sizeof text, "削除要素数は[%d]です。構造データと特殊断面データを必ず同時に出力してください。",
                  deleted_elements);
    notice_ = text;
}

void Dig_file_out::StoreKindNames()
{
    for (std::size_t k = 0; k < OFFERED_KINDS.size(); ++k) {
        if (case_.output_flag(OFFERED_KINDS[k].kind) != 1) continue;
        const std::string typed = names_[k].substr(0, text::cut_length(names_[k], NAME_WIDTH));
        case_.name(OFFERED_KINDS[k].kind) = std::string(text::trim(typed));
    }
}

bool Dig_file_out::on_init()
{
    const bool ok = ui::Dialog::on_init();
    apply_enables();
    return ok;
}

void Dig_file_out::on_ok()
{
    if (!update_data(true)) return;
    // Nothing ticked would write nothing: the dialog says so and stays.
    if (std::none_of(checks_.begin(), checks_.end(), [](int c) { return c == 1; })) {
        ui::asker().message(NOTHING_TICKED, CAPTION, ui::MB_OK);
        return;
    }
    for (std::size_t k = 0; k < OFFERED_KINDS.size(); ++k) {
        // The model settings kind writes nothing here: its name is only kept.
        if (checks_[k] != 1 || OFFERED_KINDS[k].kind == KIND_MODEL_SETTINGS || !text::trim(names_[k]).empty()) continue;
        ui::asker().message(std::string("!! ") + OFFERED_KINDS[k].caption +
                                "のファイル名がありません。ファイル名を入力するか、チェックを外して下さい。",
                            CAPTION, ui::MB_OK);
        if (QWidget* w = control(OFFERED_KINDS[k].name_edit)) w->setFocus();
        return;
    }
    end(ui::IDOK);
}

void Dig_file_out::apply_enables()
{
    for (std::size_t k = 0; k < OFFERED_KINDS.size(); ++k) enable(OFFERED_KINDS[k].name_edit, checks_[k] == 1);
    // The boxes that go with the structure box stay ticked while it is: a
    // click on one could only untick what the structure file needs.
    // An information kind the case gives no name can still be unticked, so
    // that the structure file alone is written.
    const bool structure = checks_[STRUCTURE] == 1;
    enable(OFFERED_KINDS[INFORMATION].check, !structure || text::trim(names_[INFORMATION]).empty());
    enable(OFFERED_KINDS[SECTIONS].check, !(structure && deleted_elements_ != 0));
}

// A box and the kind behind it take one state: the name box is open while
// the kind is to be written.
void Dig_file_out::follow(std::size_t k, int state)
{
    checks_[k] = state;
    case_.output_flag(OFFERED_KINDS[k].kind) = state == 1 ? 1 : 0;
}

void Dig_file_out::OnKindCheck(std::size_t k)
{
    update_data(true);
    follow(k, checks_[k]);
    // The information file always goes with the structure file, and after
    // deletions the special sections too, whose numbers the structure
    // output compacts.
    if (k == STRUCTURE) {
        follow(INFORMATION, checks_[k]);
        if (deleted_elements_ != 0) follow(SECTIONS, checks_[k]);
    }
    update_data(false);
    apply_enables();
}

void Dig_file_out::OnCheckAll()
{
    check_all_ = check_all_ == 0 ? 1 : 0;
    for (std::size_t k = 0; k < OFFERED_KINDS.size(); ++k)
        if (k != ARBITRARY) checks_[k] = check_all_;
    update_data(false);
    for (std::size_t k = 0; k < OFFERED_KINDS.size(); ++k)
        if (k != ARBITRARY) OnKindCheck(k);
    update_data(false);
}

int deleted_element_count(const ModelStore& s)
{
    int count = 0;
    const int n = std::min<int>(s.counts.n_element, static_cast<int>(s.element_array.size()));
    for (int e = 1; e <= n; ++e)
        if (s.element(e).state == -1) ++count;
    return count;
}

std::string output_defects_warning(const OutputDefects& d)
{
    if (d.empty()) return {};
    constexpr std::size_t NAMED = 20;
    auto listed = [](const char* what, const std::vector<int>& numbers) {
        std::string line = what + std::string("（") + std::to_string(numbers.size()) + "）：";
        for (std::size_t k = 0; k < numbers.size() && k < NAMED; ++k)
            line += (k == 0 ? "" : ", ") + std::to_string(numbers[k]);
        if (numbers.size() > NAMED) line += " ほか" + std::to_string(numbers.size() - NAMED);
        return line + "\n";
    };
    std::string text = " !! 構造データに解析できない部材・節点があります。\n";
    if (!d.members_without_element.empty()) text += listed("要素が設定されていない部材", d.members_without_element);
    if (!d.unconnected_nodes.empty()) text += listed("部材が接続されていない節点", d.unconnected_nodes);
    return text + "このままファイル出力しますか？";
}

WriteReport run_file_output(ui::Asker& asker, ModelCase& c, ModelStore& s)
{
    // The kinds the case lists a file for: the next start reads only those.
    std::array<bool, casehub::KIND_COUNT> listed{};
    for (int k = 1; k <= casehub::KIND_COUNT; ++k) listed[std::size_t(k - 1)] = !text::trim(c.name(k)).empty();
    Dig_file_out d(c);
    d.LoadKindNames();
    d.SetNotice(deleted_element_count(s));
    WriteReport report;
    if (asker.dialog(d) != ui::IDOK) {
        asker.message(" ファイル出力をキャンセルしました。", CAPTION, ui::MB_OK);
        report.result = -1;
        return report;
    }
    d.StoreKindNames();
    if (c.output_flag(KIND_STRUCT) == 1) {
        const std::string warning = output_defects_warning(output_defects(s));
        if (!warning.empty() && asker.message(warning, "警告", ui::MB_YESNO | ui::MB_ICONEXCLAMATION) != ui::IDYES) {
            asker.message(" ファイル出力をキャンセルしました。", CAPTION, ui::MB_OK);
            report.result = -1;
            return report;
        }
    }
    WRITE_MODEL_FILES(c, s, report);
    if (report.result == 0) {
        std::string text = " 正常にファイル出力しました。";
        // A file the case does not list is written, but nothing reads it.
        for (int kind : report.written)
            for (const OfferedKind& o : OFFERED_KINDS)
                if (o.kind == kind && !listed[std::size_t(kind - 1)])
                    text += std::string("\n") + o.caption + "（" + std::string(text::trim(c.name(kind))) +
                            "）は解析ケースに登録されていないため、次の起動では読み込まれません。";
        asker.message(text, CAPTION, ui::MB_OK);
    } else {
        std::string text = " !! ファイルは正常に出力できませんでした。";
        if (!report.message.empty()) text += "\n" + report.message;
        // Which of the files to be written cannot be saved and how to make
        // them savable: the kinds ticked, taken as marked for writing.
        ModelCase ticked = c;
        std::vector<int> kinds;
        for (int k = 1; k <= casehub::KIND_COUNT; ++k)
            if (c.output_flag(k) == 1 && model_file_writable_kind(k)) {
                ticked.flag_b[std::size_t(k - 1)] = 1;
                kinds.push_back(k);
            }
        const std::string access = write_access_report(ticked, kinds.data(), kinds.size());
        if (!access.empty()) text += "\n\n" + access;
        asker.message(text, CAPTION, ui::MB_OK);
    }
    return report;
}

}  // namespace mw::dialogs
