// statview/ui/dialogs/member_draw_dialog.cpp, namespace statview
#include "statview/ui/dialogs/member_draw_dialog.h"

namespace statview {

// Fills the form that Dig_member_draw_gl hands to the kit's dialog. Control numbers and captions
// are two lists of eighteen in one order, 1039 with 鋼管 and 1198 with 壁開口部, so an insertion must go
// into both.
appkit::MemberDrawForm static_member_draw_form()
{
    appkit::MemberDrawForm f;
    f.kinds = {1039, 1146, 1147, 1148, 1182, 1183, 1185, 1186, 1187,
               1149, 1179, 1180, 1181, 1193, 1195, 1196, 1197, 1198};
    f.kind_texts = {"鋼管", "角型鋼管", "H型鋼", "矩形", "丸柱", "T型はり", "床", "壁", "任意型特殊断面", "その他",
                    "接合部", "部材塑性化", "塑性ヒンヂ部分", "鉄筋", "鉄筋降伏", "コンクリート圧壊",
                    "鉄筋降伏＋コンクリート圧壊経験", "壁開口部"};
    f.stress_colour = 1194;
    f.drawing_label = 1184;
    f.section_scale = {1188, 1145, 1189};
    f.rebar_scale = {1190, 1191, 1192};
    return f;
}

}  // namespace statview
