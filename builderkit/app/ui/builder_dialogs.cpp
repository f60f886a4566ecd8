/*
 * Builds four dialogs in code and runs two of the kit's on the builders' settings. Control numbers
 * tie the steps together: a constructor creates the fields, exchange moves values between those
 * numbers and a struct, and button handlers fetch with update_data(true), change the struct and
 * show it with update_data(false). Dialogs 237 and 170 edit a working copy that OK writes back,
 * while 167 and 238 work on the caller's struct directly. Labels draw their numbers from one
 * counter shared by the dialogs built here.
 */
#include "builderkit/app/ui/builder_dialogs.h"

#include <cctype>

#include <QLabel>
#include <QString>

#include "appkit/ui/dialogs/comment_dialog.h"
#include "appkit/ui/dialogs/magnification_dialog.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"

namespace sm::app {

namespace {
constexpr int NOTE = 20000;   // static texts: beyond every control number
// Runs on from dialog to dialog and is never reset. Right after a label is made it still holds
// that label's number.
int note_id = NOTE;
}  // namespace

void note(ui::Dialog& d, std::string_view text) { d.label(text, ++note_id); }

// A static text of a formula whose exponents stand raised: each "^" is
// followed by its exponent (digits, a sign and a point), written above the
// line after the term it belongs to, as the formulas read on paper.
void formula(ui::Dialog& d, std::string_view text)
{
    const int id = ++note_id;
    // The text is built twice: "γ^3)×10^-2" gives the plain "γ3)×10-2" and a rich version with 3
    // and -2 raised.
    std::string plain;
    QString rich;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t caret = text.find('^', at);
        const std::string_view run = text.substr(at, caret == std::string_view::npos ? std::string_view::npos : caret - at);
        plain += run;
        // Escaped piece by piece, so that a less-than sign or ampersand in the text is not read as
        // markup.
        rich += ui::to_q(run).toHtmlEscaped();
        if (caret == std::string_view::npos) break;
        std::size_t end = caret + 1;
        // In "γ^2－" the full-width minus is a multi-byte character, not the ASCII one, so the
        // exponent is just 2. The cast is needed because isdigit is undefined for negative char
        // values.
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-' || text[end] == '.'))
            ++end;
        const std::string_view exponent = text.substr(caret + 1, end - caret - 1);
        plain += exponent;
        rich += "<sup>" + ui::to_q(exponent).toHtmlEscaped() + "</sup>";
        at = end;
    }
    d.label(plain, id);
    if (auto* l = qobject_cast<QLabel*>(d.control(id))) {
        l->setTextFormat(Qt::RichText);
        l->setText(rich);
    }
}

// ---- 167 -----------------------------------------------------------------
int BasicInformationDialog::story_name_id(int k)
{
    // No single formula covers the numbers, so constructor, exchange and on_init all ask here: k =
    // 2 gives 1084, k = 3 gives 1093, k = 11 gives 1111.
    if (k == 1) return 1275;
    if (k == 2) return 1084;
    if (k <= 10) return 1090 + k;        // 1093..1100
    if (k <= 39) return 1100 + k;        // 1111..1139
    return 40;
}
int BasicInformationDialog::level_name_id(int k) { return 1140 + k; }
// Two runs with the heights between them: k = 10 gives 1201 and k = 11 gives 1242, while height_id
// fills 1202 to 1241. A changed offset can make two fields share a number.
int BasicInformationDialog::frame_name_id(int k) { return k <= 10 ? 1191 + k : 1231 + k; }
int BasicInformationDialog::height_id(int k) { return 1201 + k; }

// Lays out 40 stories and 20 frames per direction whatever the counts are; on_init disables the
// unused fields. A negative nFramesY leaves out the Y rows altogether.
BasicInformationDialog::BasicInformationDialog(BasicInformation& values, int nStories, int nFrames, int nFramesY)
    : ui::Dialog(167, "基本情報"), v_(values), stories_(nStories), frames_(nFrames), framesY_(nFramesY)
{
    begin_group("せん断系の基本情報の入力");
    for (int b = 0; b < 4; ++b) {
        note(*this, "階名");
        for (int k = 10 * b + 1; k <= 10 * b + 10; ++k) edit(story_name_id(k), {}, 4);
        next_row();
        note(*this, "層名");
        for (int k = 10 * b + 1; k <= 10 * b + 10; ++k) edit(level_name_id(k), {}, 4);
        next_row();
        note(*this, "階高(cm)");
        for (int k = 10 * b + 1; k <= 10 * b + 10; ++k) edit(height_id(k), {}, 5);
        next_row();
    }
    // Forty stories have 41 levels, so the last level name falls outside the blocks of ten.
    note(*this, "層名");
    edit(level_name_id(41), {}, 4);
    next_row();
    for (int b = 0; b < 2; ++b) {
        note(*this, framesY_ < 0 ? "通り名" : "Ｘ方向通り名");
        for (int k = 10 * b + 1; k <= 10 * b + 10; ++k) edit(frame_name_id(k), {}, 4);
        next_row();
    }
    if (framesY_ >= 0)
        for (int b = 0; b < 2; ++b) {
            note(*this, "Ｙ方向通り名");
            for (int k = 10 * b + 1; k <= 10 * b + 10; ++k) edit(frame_name_y_id(k), {}, 4);
            next_row();
        }
    note(*this, "標準階高");
    edit(1252, {}, 5);
    button(1420, "ｾｯﾄ");
    check(1421, "F付加");
    check(1422, "FL付加");
    end_group();
    next_row();
    ok_cancel();
    on_button(1420, [this] { set_heights(); });
    on_button(1421, [this] { toggle(true); });
    on_button(1422, [this] { toggle(false); });
}

void BasicInformationDialog::exchange(ui::DataExchange& dx)
{
    for (int k = 1; k <= 40; ++k) {
        ui::ddx_text(dx, story_name_id(k), v_.storyNames[k - 1]);
        ui::ddv_max_chars(dx, v_.storyNames[k - 1], 4);
    }
    for (int k = 1; k <= 41; ++k) {
        ui::ddx_text(dx, level_name_id(k), v_.levelNames[k - 1]);
        ui::ddv_max_chars(dx, v_.levelNames[k - 1], 4);
    }
    for (int k = 1; k <= 20; ++k) {
        ui::ddx_text(dx, frame_name_id(k), v_.frameNames[k - 1]);
        ui::ddv_max_chars(dx, v_.frameNames[k - 1], 4);
    }
    // The Y fields exist only in the two-column form.
    if (framesY_ >= 0)
        for (int k = 1; k <= 20; ++k) {
            ui::ddx_text(dx, frame_name_y_id(k), v_.frameNamesY[k - 1]);
            ui::ddv_max_chars(dx, v_.frameNamesY[k - 1], 4);
        }
    for (int k = 1; k <= 40; ++k) {
        ui::ddx_real(dx, height_id(k), v_.storyHeights[k - 1]);
        ui::ddv_range(dx, v_.storyHeights[k - 1], 0.0f, 1e8f);
    }
    ui::ddx_real(dx, 1252, v_.standardHeight);
    ui::ddv_range(dx, v_.standardHeight, 0.0f, 1e8f);
    ui::ddx_check(dx, 1421, v_.storySuffix);
    ui::ddx_check(dx, 1422, v_.levelSuffix);
}

bool BasicInformationDialog::on_init()
{
    ui::Dialog::on_init();
    // Starting at 2 leaves the first story enabled whatever the count. Levels run one ahead: 3
    // stories enable story names and heights 1 to 3 and level names 1 to 4.
    for (int k = 2; k <= 40; ++k) {
        const bool used = k <= stories_;
        enable(story_name_id(k), used);
        enable(level_name_id(k + 1), used);
        enable(height_id(k), used);
    }
    if (framesY_ < 0) {
        for (int k = 2; k <= 20; ++k) enable(frame_name_id(k), k <= frames_);
        return true;
    }
    // The two-column form: the names past each count are disabled, all of
    // them for a count of 0.
    for (int k = 1; k <= 20; ++k) {
        enable(frame_name_id(k), k <= frames_);
        enable(frame_name_y_id(k), k <= framesY_);
    }
    return true;
}

// Fetches before testing, so that the check sees the heights last typed. A refusal returns without
// the base on_ok, which leaves the dialog open for a correction.
void BasicInformationDialog::on_ok()
{
    update_data(true);
    if (first_bad_height(v_, stories_) >= 0) {
        ui::message_box(MSG_BAD_HEIGHT);
        return;
    }
    ui::Dialog::on_ok();
}

// The fetch brings in the standard height just typed and saves the other edits from being
// overwritten by the refresh. All 40 heights are set, those of disabled stories included.
void BasicInformationDialog::set_heights()
{
    update_data(true);
    v_.storyHeights.fill(v_.standardHeight);
    update_data(false);
}

// The fetch comes first because it brings the new state of the check box, which is handed on as
// the flag, along with any names just typed.
void BasicInformationDialog::toggle(bool stories)
{
    update_data(true);
    if (stories)
        for (std::string& n : v_.storyNames) n = ToggleNameSuffix(v_.storySuffix == 1, "F", n);
    else
        for (int k = 0; k < 40; ++k) v_.levelNames[k] = ToggleNameSuffix(v_.levelSuffix == 1, "FL", v_.levelNames[k]);
    update_data(false);
}

// ---- 237 -----------------------------------------------------------------
namespace {
// Control of each term of dialog 237 in the order of BilinearTerms.
constexpr std::array<int, 13> BILINEAR_IDS = {1429, 1430, 1092, 1431, 1435, 1094, 1432,
                                              1436, 1099, 1433, 1437, 1104, 1434};
// The read-only copies: γ1, γ2 (twice), γ3 (twice), γ4.
constexpr std::array<int, 6> COPY_IDS = {1439, 1440, 1438, 1098, 1102, 1103};
// Term repeated by each entry of COPY_IDS: 1439 shows term 2 (field 1092), 1440 and 1438 term 5
// (1094), 1098 and 1102 term 8 (1099), 1103 term 11 (1104). Both tables must keep the same order.
constexpr std::array<int, 6> COPY_OF = {2, 5, 5, 8, 8, 11};
constexpr std::array<int, 9> RAMBERG_IDS = {1429, 1425, 1426, 1085, 1086, 1431, 1435, 1089, 1090};
}  // namespace

// Each bound is typed once, where its range begins. It is repeated read-only where the range
// before ends and, in the middle damping rows, as the value subtracted from γ.
BilinearDialog::BilinearDialog(BilinearTerms& terms) : ui::Dialog(237, "修正Bilinearデータ"), t_(terms), work_(terms)
{
    copy_bounds();
    begin_group("等価せん断弾性率");
    note(*this, "ｋeq(γ)＝");
    edit(1429, {}, 7);
    formula(*this, "γ^-0.3  (0＜γ≦");
    edit(1439, {}, 7, true);
    note(*this, ")");
    next_row();
    note(*this, "＝");
    edit(1430, {}, 7);
    formula(*this, "γ^-0.53  (");
    edit(1092, {}, 7);
    note(*this, "＜γ)");
    end_group();
    next_row();
    begin_group("等価減衰定数");
    note(*this, "ｈeq(γ)＝");
    edit(1431, {}, 7);
    note(*this, "＋");
    edit(1435, {}, 7);
    note(*this, "γ  (0＜γ≦");
    edit(1440, {}, 7, true);
    note(*this, ")");
    next_row();
    note(*this, "＝");
    edit(1432, {}, 7);
    note(*this, "＋");
    edit(1436, {}, 7);
    note(*this, "(γ－");
    edit(1438, {}, 7, true);
    note(*this, ")  (");
    edit(1094, {}, 7);
    note(*this, "＜γ≦");
    edit(1098, {}, 7, true);
    note(*this, ")");
    next_row();
    note(*this, "＝");
    edit(1433, {}, 7);
    note(*this, "－");
    edit(1437, {}, 7);
    note(*this, "(γ－");
    edit(1102, {}, 7, true);
    note(*this, ")  (");
    edit(1099, {}, 7);
    note(*this, "＜γ≦");
    edit(1103, {}, 7, true);
    note(*this, ")");
    next_row();
    note(*this, "＝");
    edit(1434, {}, 7);
    formula(*this, "γ^-0.53  (");
    edit(1104, {}, 7);
    note(*this, "＜γ)");
    end_group();
    next_row();
    button(1423, "初期値");
    ok_cancel();
    // The fetch also reads the shown copies back into copies_, so copy_bounds must follow it; the
    // refresh then shows the new bound everywhere it is repeated.
    for (int id : {1092, 1094, 1099, 1104})
        on_change(id, [this] {
            update_data(true);
            copy_bounds();
            update_data(false);
        });
    on_button(1423, [this] {
        work_ = bilinear_initial();
        copy_bounds();
        update_data(false);
    });
}

// A failed fetch leaves the dialog open and the caller's terms unchanged.
void BilinearDialog::on_ok()
{
    if (!update_data(true)) return;
    t_ = work_;
    end(ui::IDOK);
}

void BilinearDialog::copy_bounds()
{
    for (std::size_t k = 0; k < copies_.size(); ++k) copies_[k] = work_[static_cast<std::size_t>(COPY_OF[k])];
}

void BilinearDialog::exchange(ui::DataExchange& dx)
{
    for (std::size_t k = 0; k < BILINEAR_IDS.size(); ++k) ui::ddx_real(dx, BILINEAR_IDS[k], work_[k]);
    for (std::size_t k = 0; k < COPY_IDS.size(); ++k) ui::ddx_real(dx, COPY_IDS[k], copies_[k]);
}

// ---- 170 -----------------------------------------------------------------
RambergDialog::RambergDialog(RambergTerms& terms, float& area)
    : ui::Dialog(170, "修正R-Oデータ"), t_(terms), area_(area), work_(terms), work_area_(area)
{
    begin_group("等価せん断弾性率");
    note(*this, "Ｇ0(γ)＝");
    edit(1429, {}, 6);
    note(*this, "－");
    edit(1425, {}, 6);
    note(*this, "γ＋");
    edit(1426, {}, 6);
    formula(*this, "γ^2－");
    edit(1085, {}, 6);
    formula(*this, "γ^3＋");
    edit(1086, {}, 6);
    formula(*this, "γ^4");
    next_row();
    span_next(0);
    note(*this, "(0.1≦γ≦2.0)");
    end_group();
    next_row();
    begin_group("等価減衰定数");
    note(*this, "ｈeq(γ)＝(");
    edit(1431, {}, 6);
    note(*this, "－");
    edit(1435, {}, 6);
    note(*this, "γ＋");
    edit(1089, {}, 6);
    formula(*this, "γ^2－");
    edit(1090, {}, 6);
    formula(*this, "γ^3)×10^-2");
    next_row();
    span_next(0);
    note(*this, "(0.1≦γ≦2.0)");
    end_group();
    next_row();
    note(*this, "積層ｺﾞﾑの断面積");
    edit(1432, {}, 8);
    note(*this, "(cm2)");
    next_row();
    button(1423, "初期値");
    ok_cancel();
    // Fetches first, unlike the Bilinear dialog: the initial values replace the nine terms but not
    // the rubber area, whose typed value the refresh would otherwise undo.
    on_button(1423, [this] {
        update_data(true);
        work_ = ramberg_initial();
        update_data(false);
    });
}

void RambergDialog::exchange(ui::DataExchange& dx)
{
    for (std::size_t k = 0; k < RAMBERG_IDS.size(); ++k) ui::ddx_real(dx, RAMBERG_IDS[k], work_[k]);
    ui::ddx_real(dx, 1432, work_area_);
    ui::ddv_range(dx, work_area_, 0.0f, 1e8f);
}

void RambergDialog::on_ok()
{
    if (!update_data(true)) return;
    t_ = work_;
    area_ = work_area_;
    end(ui::IDOK);
}

// ---- 238 -----------------------------------------------------------------
RenameDialog::RenameDialog(RenameNames& names) : ui::Dialog(238, "ﾌｧｲﾙ名の変更"), v_(names)
{
    begin_group("注意");
    span_next(0);
    note(*this, "このﾌｧｲﾙは書き込み不可能です。\nﾌｧｲﾙ名をつけなおすのであれば、新しいﾌｧｲﾙ名を入力して、OKボタンを押してください。");
    // note_id still names the label made just above, so no other label may be created in between.
    if (auto* l = qobject_cast<QLabel*>(control(note_id))) l->setWordWrap(true);
    end_group();
    next_row();
    begin_group("ﾌｧｲﾙ名");
    edit(1253, "旧ﾌｧｲﾙ名", 30, true);
    next_row();
    edit(1254, "新ﾌｧｲﾙ名", 30);
    end_group();
    next_row();
    ok_cancel();
}

void RenameDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_text(dx, 1253, v_.old_name);
    ui::ddx_text(dx, 1254, v_.new_name);
    ui::ddv_max_chars(dx, v_.new_name, 50);
}

// The kit's dialog edits a value struct of its own, so the fields are copied in and, after OK
// only, copied back. A new field needs a line in both lists.
bool edit_magnifications(Magnifications& m)
{
    appkit::MagnificationValues v;
    v.acceleration = m.acceleration;
    v.velocity = m.velocity;
    v.displacement = m.displacement;
    v.mode = m.mode;
    v.redraw_interval_ms = m.redrawIntervalMs;
    v.circle = m.circle;
    v.arrow = m.arrow;
    v.moment = m.moment;
    v.shear = m.shear;
    v.strain = m.strain;
    v.stress = m.stress;
    appkit::MagnificationDialog dialog(v);
    if (dialog.do_modal() != ui::IDOK) return false;
    const appkit::MagnificationValues& r = dialog.values();
    m.acceleration = r.acceleration;
    m.velocity = r.velocity;
    m.displacement = r.displacement;
    m.mode = r.mode;
    m.redrawIntervalMs = r.redraw_interval_ms;
    m.circle = r.circle;
    m.arrow = r.arrow;
    m.moment = r.moment;
    m.shear = r.shear;
    // The dialog opens with the general strain and stress, so section values that differed are
    // replaced on OK. SectionPane::show takes them up at its next successful load.
    m.strain = m.sectionStrain = r.strain;
    m.stress = m.sectionStress = r.stress;
    return true;
}

bool edit_comments(PrintSettings& print)
{
    appkit::CDIG_coment dialog;
    // Filled by position, so the order must match the fields read back below. The fixed 0 is the
    // colour choice: the current colourMode is not shown, and OK replaces it.
    dialog.fields = {print.comment, 0, print.memberLineWidth, print.graphLineWidth, print.frameFill};
    if (dialog.do_modal() != ui::IDOK) return false;
    print.comment = dialog.fields.comment;
    print.colourMode = dialog.fields.colour_printing;
    print.memberLineWidth = dialog.fields.members_line_width;
    print.graphLineWidth = dialog.fields.other_line_width;
    print.frameFill = dialog.fields.background;
    return true;
}

}  // namespace sm::app
