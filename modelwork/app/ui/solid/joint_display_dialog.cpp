// modelwork/app/ui/solid/joint_display_dialog.cpp, namespace mw
#include "modelwork/app/ui/solid/joint_display_dialog.h"

#include <QLabel>

#include "modelwork/solid/model_kernels.h"
#include "platform/ui/asker.h"

namespace mw {

// Offers three radios whose click handlers record the choice as 0 to 2 and note that a click took
// place. Each opening clears that note and the radios, and the command passes the choice to
// SET_JOINT_DISPLAY only after OK with a click.
JointDisplayDialog::JointDisplayDialog() : ui::Dialog(507, "ソリッド表示の際の接合部の表示する設定ダイアログ")
{
    label("構造物のソリッド表示を行う際、接合部を表示する。ただし、この設定で、各種の解析に影響を与えることはない。"
          "ここでは、構造物全体の設定を行う。個々節点における設定は、ツールバー右横のチップを利用されたい。"
          "また、表示の確認は、骨組透視図のプロパティで設定されたい。");
    next_row();
    begin_group({});
    radio(2231, "全節点の接合部表示を削除", true);
    next_row();
    radio(2232, "全節点を接合部表示に設定");
    next_row();
    radio(2233, "通り心交点を接合部表示に設定");
    end_group();
    next_row();
    label("注意：接合部のソリッドはプレゼンターでの表示される。ソリッドの表示位置は、モデラーの当該ダイアログでで指定する。"
          "指定した場合は、必ず情報ファイルに出力されたい\n表示される接合部のソリッドは球のみである");
    next_row();
    button(ui::IDOK, "OK");
    button(ui::IDCANCEL, "キャンセル");
    // The two notes are long sentences: they wrap to the width of the
    // choices rather than stretch the dialog past the screen.
    for (QLabel* l : findChildren<QLabel*>()) l->setWordWrap(true);
    for (int id : {ui::IDOK, ui::IDCANCEL}) control(id)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The choice is the offset from 2231, so 2233 gives 2; the three numbers must stay consecutive
    // and in this order.
    for (int k = 0; k < 3; ++k)
        on_button(2231 + k, [this, k] {
            choice_ = k;
            chosen_ = true;
        });
}

bool JointDisplayDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // choice_ keeps its value from the previous opening; chosen_ alone tells whether it belongs to
    // this one.
    chosen_ = false;
    for (int id : {2231, 2232, 2233}) set_check(id, 0);
    return ok;
}

int on_joint_display_all(ModelStore& s, JointDisplayDialog& d, const std::function<void()>& invalidate_all)
{
    const int answer = ui::asker().dialog(d);
    // OK without a click still returns IDOK, so the answer alone does not tell a caller that nodes
    // were changed.
    if (answer != ui::IDOK || !d.chosen()) return answer;
    int status = 0;
    SET_JOINT_DISPLAY(d.choice(), status, s.counts.n_node, s.counts.grid_node_state, s.node_array, s.grid_nodes);
    // Any status but 0 ends the command with a message and without asking for a repaint.
    if (status != 0) {
        ui::message_box("処理を中止しました", ui::MB_OK, "VARDO");
        return answer;
    }
    if (invalidate_all) invalidate_all();
    ui::message_box("接合部表示設定処理を正常終了しました。確認は、骨組透視図を利用してください", ui::MB_OK, "VARDO");
    return answer;
}

}  // namespace mw
