// planemodel/app/ui/plane_dialogs.h, namespace pm::app
// The editor's node information dialog 238 "節点情報" and member
// information dialog 169 "部材情報" for an existing node or member: OK
// ("変更") writes the values back, "削除" deletes after a confirmation,
// Cancel changes nothing.
#pragma once

#include "planemodel/app/logic/basic_data.h"
#include "planemodel/app/logic/horizontal_loads.h"
#include "planemodel/app/logic/plane_editing.h"
#include "planemodel/core/model_lookups.h"
#include "platform/ui/dialog.h"

namespace pm::app {

inline constexpr const char* MSG_NODE_CHANGED = "節点を変更しました。";
inline constexpr const char* MSG_MEMBER_CHANGED = "部材を変更しました。";
inline constexpr const char* ASK_DELETE_NODE = " この節点を削除していいですか";
inline constexpr const char* ASK_DELETE_MEMBER = " この部材を削除していいですか";
inline constexpr const char* MSG_NODE_ADDED = "節点を追加しました。";
inline constexpr const char* MSG_MEMBER_ADDED = "部材を追加しました。";
inline constexpr int END_RESULT = 9999;

// CDIG_YESNO, dialog 158 "確認ﾀﾞｲｱﾛｸﾞ" (" Are you OK?" in English): the
// question in the static 1148 over the buttons "OK" (1) and "ｷｬﾝｾﾙ"
// ("NO", 2). The deletes of the node and member dialogs ask through it.
class YesNoDialog : public ui::Dialog {
public:
    explicit YesNoDialog(std::string_view text);
};

// CMkS_0, dialog 234 "モデル基本データ": stories (1106), frames in X (1443)
// and Y (1036), the model kind (radios 1043 "せん断型", 1003 "フレーム") and
// the direction (radios 1444 "Ｘ方向", 1445 "Ｙ方向", 1002 "立体"). The
// count of a direction not analysed is disabled; "立体" only for a frame
// model. OK needs the frames of the direction.
class PlaneBasicDataDialog : public ui::Dialog {
public:
    explicit PlaneBasicDataDialog(PlaneBasicData& values);
    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;
    void on_ok() override;

private:
    void direction_rule();
    PlaneBasicData& v_;
};

// Dig_load, dialog 248 "静的水平荷重": the static horizontal loads of the
// rows (edits 1082..1121, labels 1441..1480, four columns of ten), the
// direction shown (1482) and chosen (radios 1043 X, 1044 Y). "データ設定"
// (1418) stores the rows as the chosen direction's loads, "データ表示変更"
// (1419) shows the chosen direction's stored loads, "処理終了" (1) closes
// without storing what was typed since.
class HorizontalLoadDialog : public ui::Dialog {
public:
    HorizontalLoadDialog(HorizontalLoads& loads, PlaneModel& model);
    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;

private:
    HorizontalLoads& h_;
    PlaneModel& pm_;
};

// The view's yes/no question: the dialog's result, 1 for "OK", 2 for the
// second button (and for a dialog closed otherwise).
int AskYesNo(std::string_view text);

class NodeDialog : public ui::Dialog {
public:
    // node 0: adding nodes one after another until "終了".
    NodeDialog(PlaneModel& model, int node);
    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;
    void on_ok() override;

private:
    void state_rule(int d);
    PlaneModel& pm_;
    bool adding_;
    NodeValues v_;
};

// Dialog 175 "部材検索": the criteria of the member search.
class MemberSearchDialog : public ui::Dialog {
public:
    explicit MemberSearchDialog(MemberSearch& criteria);
    void exchange(ui::DataExchange& dx) override;

private:
    MemberSearch& c_;
    int kindPosition_ = -1;
};

class MemberDialog : public ui::Dialog {
public:
    // member 0: adding members one after another until Cancel.
    MemberDialog(PlaneModel& model, int member);
    void exchange(ui::DataExchange& dx) override;
    void on_ok() override;

private:
    // "要素情報" (1446): the element dialog of the member's element, or of
    // a new element when its number lies past the elements; its end code.
    int element_dialog();
    PlaneModel& pm_;
    bool adding_;
    MemberValues v_;
};

}  // namespace pm::app
