/*
 * Dialog 235 is laid out once in the constructor, and `exchange` then ties its controls to the
 * caller's `BuildLinkValues`, held by reference as `v_`. There is no working copy, so a transfer
 * from the controls writes straight into the caller's values. The two browse buttons share
 * `browse`, which runs a full transfer in each direction around the new file name.
 */
#include "shearmodel/app/ui/build_link_dialog.h"

#include <filesystem>

#include "platform/text/text.h"
#include "platform/ui/asker.h"

namespace sm::app {

// `v_` is bound to the caller's object, which therefore has to outlive the dialog.
CMkP01::CMkP01(BuildLinkValues& values) : ui::Dialog(235, "Buildリンク設定"), v_(values)
{
    begin_group("Buildデータ");
    edit(1272, "Build.LP データファイル名", 40);
    button(1271, "参照");
    next_row();
    edit(1273, "Build.一貫 データファイル名", 40);
    button(1274, "参照");
    end_group();
    next_row();

    begin_group("基本");
    label("解析方向");
    // The `true` marks the first button of a radio group. `exchange` names a group by that button
    // alone, here 1259, so the two must stay in step.
    radio(1259, "Ｘ", true);
    radio(1260, "Ｙ");
    radio(1261, "立体");
    next_row();
    label("解析フレーム");
    edit(1035, {}, 4);
    label(">1:は1ﾌﾚｰﾑ\n=0:全ﾌﾚｰﾑ");
    next_row();
    label("梁分割");
    edit(1107, "Ｘ方向", 4);
    edit(1036, "Ｙ方向", 4);
    next_row();
    begin_group("部材モデル");
    // Each row's buttons in the order of their codes: 0 elastic, 1 fibre, 2 MS.
    const struct { const char* row; int elastic, fibre, ms; } models[] = {
        {"Ｘ方向", 1262, 1264, 1263}, {"Ｙ方向", 1265, 1267, 1266}, {"柱", 1276, 1278, 1277}, {"ﾌﾞﾚｰｽ", 1279, 1281, 1280}};
    for (const auto& m : models) {
        label(m.row);
        radio(m.elastic, "弾性", true);
        radio(m.fibre, "Fiber");
        radio(m.ms, "MS");
        // MS keeps its place as the third button, code 2, but is disabled, leaving elastic and
        // fibre to click.
        enable(m.ms, false);
        next_row();
    }
    end_group();
    begin_group("解析モデル");
    label("地下階");
    radio(1268, "無視", true);
    radio(1269, "考慮");
    next_row();
    label("ＰＨ");
    radio(1270, "無視", true);
    radio(1275, "考慮");
    end_group();
    end_group();
    next_row();

    begin_group("Fiber分割数");
    label("鋼管");
    edit(1037, {}, 4);
    next_row();
    label("角型鋼管");
    edit(1109, "Ｘ方向", 4);
    edit(1110, "Ｙ方向", 4);
    next_row();
    begin_group("Ｈ型鋼");
    label("");
    label("Ｘ方向梁");
    label("Ｙ方向梁");
    label("柱");
    next_row();
    label("フランジ");
    for (int id : {1111, 1117, 1121}) edit(id, {}, 4);
    next_row();
    label("ウェブ");
    for (int id : {1112, 1118, 1122}) edit(id, {}, 4);
    end_group();
    begin_group("矩形");
    label("");
    label("Ｘ方向梁");
    label("Ｙ方向梁");
    label("柱");
    next_row();
    label("成(X)方向");
    for (int id : {1113, 1119, 1123}) edit(id, {}, 4);
    next_row();
    label("幅(Y)方向");
    for (int id : {1114, 1120, 1124}) edit(id, {}, 4);
    end_group();
    end_group();
    next_row();
    ok_cancel();

    on_button(1271, [this] { OnBrowseLpFile(); });
    on_button(1274, [this] { OnBrowseIkdFile(); });
}

void CMkP01::exchange(ui::DataExchange& dx)
{
    ui::ddx_text(dx, 1272, v_.m_lpFileName);
    ui::ddx_text(dx, 1273, v_.m_ikdFileName);
    ui::ddx_int(dx, 1035, v_.m_frameNo);
    ui::ddx_int(dx, 1107, v_.m_beamDivX);
    ui::ddx_int(dx, 1036, v_.m_beamDivY);
    ui::ddx_int(dx, 1037, v_.m_divPipe);
    ui::ddx_int(dx, 1109, v_.m_divBoxX);
    ui::ddx_int(dx, 1110, v_.m_divBoxY);
    const int flange[] = {1111, 1117, 1121}, web[] = {1112, 1118, 1122}, depth[] = {1113, 1119, 1123},
              width[] = {1114, 1120, 1124};
    // Index `k` follows the column headings of the two tables: 0 is the X girder, 1 the Y girder,
    // 2 the column. For k = 1 the flange control is 1117 and the web control 1118.
    for (std::size_t k = 0; k < 3; ++k) {
        ui::ddx_int(dx, flange[k], v_.m_divHFlange[k]);
        ui::ddx_int(dx, web[k], v_.m_divHWeb[k]);
        ui::ddx_int(dx, depth[k], v_.m_divRectDepth[k]);
        ui::ddx_int(dx, width[k], v_.m_divRectWidth[k]);
    }
    ui::ddx_radio(dx, 1259, v_.m_direction);
    ui::ddx_radio(dx, 1262, v_.m_modelGirderX);
    ui::ddx_radio(dx, 1265, v_.m_modelGirderY);
    ui::ddx_radio(dx, 1276, v_.m_modelColumn);
    ui::ddx_radio(dx, 1279, v_.m_modelBrace);
    ui::ddx_radio(dx, 1268, v_.m_basement);
    ui::ddx_radio(dx, 1270, v_.m_penthouse);
}

void CMkP01::OnBrowseLpFile() { browse(&BuildLinkValues::m_lpFileName, "inp"); }

void CMkP01::OnBrowseIkdFile() { browse(&BuildLinkValues::m_ikdFileName, "ikd"); }

void CMkP01::browse(std::string BuildLinkValues::*name, const char* ext)
{
    ui::FileRequest request;
    request.folder = v_.m_baseFolder;
    request.name = std::string("*.") + ext;
    // For "inp" this gives "Control files (*.inp)|*.inp||": description, pattern, then the closing
    // double bar.
    request.filter = std::string("Control files (*.") + ext + ")|*." + ext + "||";
    request.default_ext = ext;
    const std::optional<std::string> path = ui::asker().file(request);
    if (!path || path->empty()) return;
    // What is already typed has to reach `v_` first, because the transfer back below rewrites
    // every exchanged control from it. If this one fails, the picked name is dropped.
    if (!update_data(true)) return;
    v_.*name = MakeRelativePath(v_.m_baseFolder, *path);
    update_data(false);
    if (!v_.m_baseFolder.empty()) {
        // With an error code, `current_path` reports a folder it cannot enter without throwing,
        // and the chosen name stays in place.
        std::error_code ec;
        std::filesystem::current_path(text::os_path(v_.m_baseFolder), ec);
    }
}

}  // namespace sm::app
