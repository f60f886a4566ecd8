// presenter/ui/dialogs/member_divisions_dialog.cpp, namespace dynview
#include "presenter/ui/dialogs/member_divisions_dialog.h"

#include "platform/ui/asker.h"

namespace dynview {

Dig_zukei_mx::Dig_zukei_mx(int resource, int divisions)
    : ui::Dialog(resource, "高精度ソリッド描画の部材分割設定"), value(divisions)
{
    edit(IDC_MEMBER_DIVISIONS, "部材分割数", 6);
    next_row();
    ok_cancel();
    // The edit is bound to `value`, which already holds the preset; the caller reads the result
    // from there.
    set_exchange([this](ui::DataExchange& dx) { ui::ddx_int(dx, IDC_MEMBER_DIVISIONS, value); });
}

bool ask_member_divisions(int resource, int& divisions, StationTables& tables)
{
    Dig_zukei_mx dlg(resource, divisions);
    ui::asker().dialog(dlg);
    const int n = dlg.value;
    // The dialog's result code is not asked; the value alone decides. Both limits are allowed: 4
    // and 30 pass, 3 and 31 are refused.
    if (n < MEMBER_DIVISIONS_MIN || n > MEMBER_DIVISIONS_MAX) {
        ui::message_box("設定した値が制限内ではありません。設定を無視します。");
        return false;
    }
    divisions = n;
    // Emptied first, so that no entry of a larger count remains, as when 10 divisions become 4.
    tables = {};
    HERMITE_TABLE(n, tables);
    return true;
}

}  // namespace dynview
