// modelwork/app/ui/members/isolator_dialog.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/isolator_dialog.h"

#include <algorithm>
#include <cstdio>

#include <QComboBox>

#include "modelwork/members/isolator_sets.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

constexpr const char* kCaption = "VARDO";
void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

const char* const kRowLabels[8] = {"適用分割個数", "せん断ひずみγの適用範囲", "a0", "a1", "a2", "a3", "a4", "a5"};

}  // namespace

Dig_menshin_set::Dig_menshin_set(IsolationTable& t, IsolatorCommon& common)
    : ui::Dialog(502, "免震・修正バイリニアデータ設定"), table_(t), common_(common)
{
    edit(IDC_ISO_COUNT, "要素個数", 4, true);
    edit(IDC_ISO_TITLE, "全体タイトル", 40);
    next_row();
    edit(IDC_ISO_MSS, "mss：\nスプリング数", 4);
    edit(IDC_ISO_STRAIN, "第２剛性の評価せん断ひずみ", 8);
    edit(IDC_ISO_LAYERS, "免震層分割数", 4);
    next_row();
    combo(IDC_ISO_LIST, "変更要素選択", {});
    button(IDC_ISO_NEW, "新規作成");
    next_row();
    label("サブタイトル", IDC_ISO_SUBTITLE_LABEL);
    edit(IDC_ISO_SUBTITLE, {}, 30);
    label("要素内\nデータ数", IDC_ISO_DATA_COUNT_LABEL);
    edit(IDC_ISO_DATA_COUNT, {}, 4);
    label("解析型\n番号", IDC_ISO_TYPE_LABEL);
    edit(IDC_ISO_TYPE, {}, 4);
    next_row();
    span_next(0);
    label({}, IDC_ISO_INFORMATION);
    next_row();
    begin_group("せん断ひずみγの範囲毎の修正係数（γの5乗まで。a0が0の時、a1が係数、a2が指数）");
    for (int k = 0; k < 8; ++k) label(kRowLabels[k]);
    next_row();
    for (int r = 0; r < 15; ++r) {
        for (int k = 0; k < 8; ++k) edit(iso_row_field(r, k), {}, 7);
        next_row();
    }
    end_group();
    next_row();
    button(IDC_ISO_APPLY, "下のデータ適用");
    button(ui::IDOK, "ファイルへ出力して終了");
    button(ui::IDCANCEL, "キャンセル");
    on_button(IDC_ISO_NEW, [this] { OnNewElement(); });
    on_button(IDC_ISO_APPLY, [this] { OnApply(); });
    on_change(IDC_ISO_LIST, [this] {
        if (!filling_list_) OnSelectElement();
    });
    on_change(IDC_ISO_DATA_COUNT, [this] { OnDataCountChange(); });
    on_focus_out(control(IDC_ISO_TYPE), [this] { OnAnalysisTypeKillFocus(); });
    on_focus_out(control(IDC_ISO_MSS), [this] { OnSpringCountKillFocus(); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_ISO_COUNT, count_);
        ui::ddx_text(dx, IDC_ISO_TITLE, title_);
        ui::ddx_int(dx, IDC_ISO_MSS, common_.mss_springs);
        ui::ddx_real(dx, IDC_ISO_STRAIN, common_.strain);
        ui::ddx_int(dx, IDC_ISO_LAYERS, common_.divisions);
        ui::ddx_text(dx, IDC_ISO_SUBTITLE, subtitle_);
        ui::ddx_int(dx, IDC_ISO_DATA_COUNT, data_count_);
        ui::ddx_int(dx, IDC_ISO_TYPE, type_);
        ui::ddx_text(dx, IDC_ISO_INFORMATION, information_);
        // Saving reads the rows in use only; the others keep their values.
        const int rows = dx.save() ? std::clamp(data_count_, 0, 15) : 15;
        for (int r = 0; r < rows; ++r) {
            IsolationRow& row = rows_[std::size_t(r)];
            ui::ddx_int(dx, iso_row_field(r, 0), row.divisions);
            for (int k = 0; k < 7; ++k) ui::ddx_real(dx, iso_row_field(r, k + 1), row.values[k]);
        }
    });
}

bool Dig_menshin_set::on_init()
{
    count_ = table_.n;
    title_ = std::string(text::rtrim(table_.title));
    new_element_ = 0;
    element_ = 0;
    type_ = 0;
    applied_ = 0;
    show_element_fields(false);
    show_rows(0);
    FillElementList();
    return true;
}

void Dig_menshin_set::show_element_fields(bool on)
{
    for (int id : {IDC_ISO_SUBTITLE, IDC_ISO_DATA_COUNT, IDC_ISO_TYPE, IDC_ISO_SUBTITLE_LABEL,
                   IDC_ISO_DATA_COUNT_LABEL, IDC_ISO_TYPE_LABEL})
        show_control(id, on);
}

void Dig_menshin_set::show_rows(int count)
{
    for (int r = 0; r < 15; ++r)
        for (int k = 0; k < 8; ++k) show_control(iso_row_field(r, k), r < count);
}

void Dig_menshin_set::FillElementList()
{
    auto* box = qobject_cast<QComboBox*>(control(IDC_ISO_LIST));
    filling_list_ = true;
    box->clear();
    if (count_ > 0) {
        char entry[64];
        for (int e = 0; e < count_; ++e) {
            std::snprintf(entry, sizeof entry, "%2d: %s", e + 1,
                          std::string(text::rtrim(table_.element[std::size_t(e)].subtitle)).c_str());
            box->addItem(ui::to_q(entry));
        }
        box->setCurrentIndex(0);
    } else {
        box->addItem(ui::to_q("変更要素なし　"));
        box->setCurrentIndex(0);
    }
    filling_list_ = false;
    update_data(false);
}

void Dig_menshin_set::OnNewElement()
{
    if (count_ >= 20) {
        say(" 免震要素数が制限を超えています。");
        return;
    }
    update_data(true);
    new_element_ = 1;
    applied_ = 0;
    data_count_ = 0;
    type_ = 0;
    subtitle_.clear();
    information_.clear();
    show_element_fields(true);
    rows_ = {};
    update_data(false);
    OnDataCountChange();
}

void Dig_menshin_set::OnSelectElement()
{
    const int chosen = combo_index(IDC_ISO_LIST);
    if (chosen < 0 || chosen >= count_) return;   // "変更要素なし"
    new_element_ = 0;
    applied_ = 0;
    update_data(true);
    element_ = chosen;
    const IsolationElement& e = table_.element[std::size_t(element_)];
    subtitle_ = std::string(text::rtrim(e.subtitle));
    data_count_ = e.rows;
    type_ = e.type;
    show_element_fields(true);
    rows_ = {};
    for (int r = 0; r < std::clamp(e.rows, 0, 15); ++r) rows_[std::size_t(r)] = e.row[std::size_t(r)];
    update_data(false);
    OnDataCountChange();
    OnAnalysisTypeKillFocus();
}

void Dig_menshin_set::OnDataCountChange()
{
    // The count as typed; a field half typed shows no rows.
    const auto v = ui::parse_integer(text(IDC_ISO_DATA_COUNT));
    const long long n = v.value_or(0);
    if (n > 15 || n < 0) {
        say(" 入力データが制限を超えています。変更してください。");
        return;
    }
    show_rows(static_cast<int>(n));
}

void Dig_menshin_set::OnApply()
{
    applied_ = 1;
    if (!update_data(true)) return;
    if (subtitle_.empty()) {
        say("要素タイトルが設定されていません。設定してください。");
        return;
    }
    if (data_count_ == 0) {
        say(" 要素個数が設定されていません。設定してください。");
        return;
    }
    // A count past the 15 rows of an element has no rows to go to.
    if (data_count_ < 0 || data_count_ > 15) {
        say(" 入力データが制限を超えています。変更してください。");
        return;
    }
    if (type_ == 0) {
        say(" 解析用の型番号が設定されていません。設定してください。");
        return;
    }
    if (new_element_ == 1) {
        if (count_ >= 20) {
            say(" 免震要素数が制限を超えています。");
            return;
        }
        element_ = count_;
        count_ += 1;
        table_.n = count_;
        new_element_ = 0;
    }
    IsolationElement& e = table_.element[std::size_t(element_)];
    e = IsolationElement{};
    e.subtitle = subtitle_.substr(0, text::cut_length(subtitle_, 29));
    e.rows = data_count_;
    e.type = type_;
    for (int r = 0; r < data_count_; ++r) e.row[std::size_t(r)] = rows_[std::size_t(r)];
    data_count_ = 0;
    show_rows(0);
    show_element_fields(false);
    information_.clear();
    FillElementList();
}

void Dig_menshin_set::OnAnalysisTypeKillFocus()
{
    const auto v = ui::parse_integer(text(IDC_ISO_TYPE));
    type_ = v && *v > -1000000 && *v < 1000000 ? static_cast<int>(*v) : -1;
    information_.clear();
    set_text(IDC_ISO_INFORMATION, "");
    if (type_ == 0) {
        say(" 解析型番号が設定されていません。設定してください。");
        return;
    }
    const char* info = isolator_type_information(type_);
    if (!info) {
        say(" 許可されていない解析型番号が設定されました。変更してください。");
        return;
    }
    information_ = info;
    set_text(IDC_ISO_INFORMATION, information_);
}

void Dig_menshin_set::OnSpringCountKillFocus()
{
    const int before = common_.mss_springs;
    const auto v = ui::parse_integer(text(IDC_ISO_MSS));
    if (!v || !mss_spring_count_allowed(static_cast<int>(std::clamp<long long>(*v, -1, 33)))) {
        say("!! 不適切な個数です。注意を良く読んで再設定してください。");
        common_.mss_springs = before;
    } else {
        common_.mss_springs = static_cast<int>(*v);
    }
    set_text(IDC_ISO_MSS, std::to_string(common_.mss_springs));
}

void Dig_menshin_set::on_ok()
{
    if (applied_ == 0) {
        say(" 最後の操作で適用ボタンが押されていません。\nこれで良い場合は再度ファイル出力ボタンを押してください");
        applied_ = 1;
        return;
    }
    if (!update_data(true)) return;
    table_.n = count_;
    table_.mss_springs = common_.mss_springs;
    table_.strain = common_.strain;
    table_.divisions = common_.divisions;
    table_.title = title_.substr(0, text::cut_length(title_, 49));
    end(ui::IDOK);
}

void run_isolator_data(ui::Asker& asker, ModelCase& c, IsolationTable& t, IsolatorCommon& common)
{
    IsolationTable read;
    ReadReport report;
    READ_MENSIN_MW(c, read, report);
    if (report.status == 0) {
        t = std::move(read);
        common.mss_springs = t.mss_springs;
        common.strain = t.strain;
        common.divisions = t.divisions;
    } else {
        t.n = 0;
        t.title.clear();
    }
    Dig_menshin_set d(t, common);
    if (asker.dialog(d) != ui::IDOK) return;
    int status = -1;
    std::string message;
    WRITE_MENSIN(c, t, status, message);
    if (status == 0)
        asker.message("免震・修正バイリニア用のパラメータを出力しました。\n一度、モデラーを閉じて下さい。", kCaption, ui::MB_OK);
    else
        asker.message("免震・修正バイリニア用ファイルが書き込み可能になっていません。処理を中止します。\n"
                      "一旦モデラーを閉じ、同ファイルを書き込み可能にした後、再度処理を実施してください",
                      kCaption, ui::MB_OK);
}

}  // namespace mw::members_ui
