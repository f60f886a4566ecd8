// modelwork/editing/edit_state.cpp, namespace mw
#include "modelwork/editing/edit_state.h"

#include <algorithm>

namespace mw {

namespace {

// Turns mouse presses, moves and releases in a model window into decisions for the view, and
// supplies the Japanese labels and messages of the editing modes. Arming a mode fills the
// EditState. A press then ends the mode, asks for an undo or a single pick, starts a rubber band,
// or falls through to navigation. Moves and the release depend on the drag_state and capture_on
// that the press left behind, so the three routers must share one EditState and run in the order
// press, move, release. No model data is touched here; picks and group operations are only named
// in the returned route.
struct ModeLabels { int mode; const char* reg; const char* del; };
// Searched from the top by mode number, so gaps are allowed and the first match wins.
const ModeLabels MODE_LABELS[] = {
    {1, "はり登録\n処理実行", "はり消去"},
    {2, "柱登録", "柱消去"},
    {3, "ブレース登録", "ブレース消去"},
    {4, "せん断部材登録", "せん断部材消去"},
    {5, "免震部材登録", "免震部材消去"},
    {6, "節点登録", "節点消去"},
    {7, "動的荷重設定", "動的荷重消去"},
    {8, "質量設定", "質量消去"},
    {9, "境界設定", "境界消去"},
    {10, "剛床設定", "剛床消去"},
    {11, "静的荷重設定", "静的荷重消去"},
    {12, "同一変位節点設定", "同一変位節点消去"},
    {13, "壁設定", "壁消去"},
    {14, "床置換要素設定", "床置換材消去"},
    {15, "部材剛域設定", "部材剛域消去"},
    {16, "応力出力部材設定", "応力部材出力削除"},
    {17, "壁開口部設定", "壁開口部消去"},
    {18, "処理終了", "処理終了"},
    {19, "TMD部材登録", "TMD・MTMD部材消去"},
    {20, "制振部材登録", "制振Mxwell部材消去"},
    {21, "連結制振部材登録", "連結制振部材消去"},
    {22, "センサー位置仮想点登録", "センサー位置仮想点消去"},
    {23, "制御器位置登録", "制御器位置消去"},
    {99, "処理終了", "処理終了"},
};

// Modes 14 and 99 have a label but no row here, so arming them gives an empty start message.
struct ModeMessages { int mode; const char* reg; const char* del; };
const ModeMessages MODE_MESSAGES[] = {
    {1, " !! はりの登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! はりの消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい"},
    {2, " !! 柱の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 柱の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {3, " !! ブレースの登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! ブレースの消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {4, " !! せん断部材の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! せん断部材の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {5, " !! 免震装置の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 免震装置の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {6, " !! 節点の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 節点の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},   // GRID_NODE_DELETE_MESSAGE in grid-node mode
    {7, " !! 節点荷重の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 節点荷重の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {11, " !! 節点荷重の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 節点荷重の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {8, " !! 質量の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 質量の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {9, " !! 境界条件の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 境界条件の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {10, " !! 剛床の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 剛床の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {12, " !! 節点同一視処理の登録を行います。\n最初に指定した節点の変位を次に指定した節点の変位にあわせます。\n終了はshiftキィを押しながら左ボタンを押して下さい", " !! 節点同一視処理の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい"},
    {13, " !! 耐震壁の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 耐震壁の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {15, " !! 剛域設定を行います。先に剛域の長さをダイアログバーで設定して下さい。\n次に剛域を設定したい位置でマウス右ボタンをクリックしてください。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 剛域の消去を行います。\n剛域を消去したい位置でマウス右ボタンをクリックしてください。\n終了はshiftキィを押しながら左ボタンを押して下さい"},
    {16, " !! ファイバー応力出力部材の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! ファイバー応力出力部材の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい"},
    {17, " !! 耐震壁の開口部設定処理を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 耐震壁の開口部消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {18, " !! 接合部のソリッド表示の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 接合部のソリッド表示の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {19, " !! TMD・MTMD装置の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。\n 最初はTMD・MTMDの支持点を指定すること", " !! TMD・MTMD装置の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {20, " !! 制振装置の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 制振装置の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {21, " !! パッシブ型連結制振装置の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! パッシブ型連結制振装置の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {22, " !! アクティブ用センサーの位置登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! アクティブ用センサーの位置消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
    {23, " !! 制御器の位置登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", " !! 制御器の位置消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。"},
};
// Replaces the mode 6 delete text when picks go to grid nodes instead of real nodes.
const char* const GRID_NODE_DELETE_MESSAGE = " !! 通り芯節点の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。";

}  // namespace

std::string edit_start_message(int mode, int operation, int grid_node_mode)
{
    // Operations 0 and 1 register, 2 and 3 delete; single and group share one text.
    const bool del = operation >= 2;
    // This test has to come before the table search, because mode 6 also has a delete text of its
    // own there that would be found first.
    if (mode == 6 && del && grid_node_mode == 1) return GRID_NODE_DELETE_MESSAGE;
    for (const ModeMessages& m : MODE_MESSAGES)
        if (m.mode == mode) return del ? m.del : m.reg;
    return "";
}

std::string edit_mode_label(int mode, int operation)
{
    // The same split as for the start messages: operation 3 in mode 2 gives the delete label,
    // operation 1 the register label.
    for (const ModeLabels& m : MODE_LABELS)
        if (m.mode == mode) return operation >= 2 ? m.del : m.reg;
    return "";
}

std::string arm_edit_mode(EditState& st, int mode, int operation, int grid_node_mode)
{
    st.edit_armed = 1;
    st.EditMode = mode;
    st.EditOperation = operation;
    // A first pick or wall corners left over from the previous mode must not be paired with picks
    // of the new one.
    st.pending_pick = 0;
    st.wall_pick_step = 0;
    st.label = edit_mode_label(mode, operation);
    // With messages off the mode is still armed and labelled; only the text is withheld.
    return st.messages_off != 0 ? std::string() : edit_start_message(mode, operation, grid_node_mode);
}

namespace {

// Plan and the two elevations. The perspective (1) is excluded, so an armed mode never takes a
// press there and the press navigates instead.
bool plane_window(int type) { return type >= 2 && type <= 4; }

std::string stop_message(const EditState& st, const char* text)
{
    return st.messages_off != 0 ? std::string() : std::string(text);
}

}  // namespace

// The tests run in order of precedence: no window, floor pick, armed mode in a plane window,
// navigation. Within an armed mode Shift is tested before Ctrl, so pressing both ends the mode.
PressRoute route_left_press(EditState& st, int window_type, bool shift, bool ctrl, int x, int y,
                            int floor_pick_kind)
{
    PressRoute r;
    // Clears any earlier drag first, so that the release after a press that starts no band cannot
    // run a group operation.
    st.drag_state = -1;
    if (window_type < 1) return r;
    // A floor pick goes ahead of the armed mode and ignores Shift and Ctrl.
    if (floor_pick_kind > 0) {
        r.action = PressAction::FloorPick;
        return r;
    }
    const int op = st.EditOperation;
    // The range check on op also protects the index into the four stop texts below.
    if (st.edit_armed == 1 && plane_window(window_type) && op >= 0 && op <= 3) {
        const bool single = op == 0 || op == 2;
        if (shift) {
            st.edit_armed = 0;
            st.drag_delete = 0;
            static const char* const stops[] = {"登録処理を中止します", "登録処理を中止します", "１点消去処理を中止します",
                                                "集団消去処理を中止します"};
            r.action = PressAction::EndMode;
            r.message = stop_message(st, stops[op]);
            return r;
        }
        if (ctrl) {
            // A pending first pick is dropped and the last change undone,
            // whatever the pending pick was.
            st.drag_delete = 0;
            st.pending_pick = 0;
            st.wall_pick_step = 0;
            r.action = PressAction::Undo;
            return r;
        }
        // A single pick takes no capture and leaves drag_state at -1, so the following moves and
        // release change nothing but the drag fields, and the mode stays armed for the next pick.
        if (single) {
            st.drag_delete = op == 2 ? 1 : 0;
            r.action = op == 2 ? PressAction::PickDelete : PressAction::PickRegister;
            return r;
        }
        st.capture_on = 1;
        st.press_x = x, st.press_y = y;
        // The band starts as a single point, so a release without any move still hands over a
        // valid rectangle at the press.
        st.band_rect = PickRect{x, x, y, y};
        // Remembered for the release, which chooses between group register and group delete by
        // this flag.
        st.drag_delete = op == 3 ? 1 : 0;
        st.drag_state = 4;
        r.action = PressAction::StartBand;
        return r;
    }
    // Navigation.
    st.press_window_type = window_type;
    // The first move measures its distance from here.
    st.drag_last_x = x, st.drag_last_y = y;
    if (window_type == 1) {
        st.drag_state = ctrl ? 1 : shift ? 0 : -1;
        st.capture_on = 1;
    } else {
        st.press_x = x, st.press_y = y;
        // Here Ctrl wins over Shift. State 10 is a plain press: no drag follows, so the mouse is
        // not captured.
        st.drag_state = ctrl ? 2 : shift ? 1 : 10;
        st.capture_on = st.drag_state != 10 ? 1 : 0;
    }
    r.action = PressAction::Navigate;
    return r;
}

bool route_move(EditState& st, int x, int y, float& draw_scale, float& centre_u, float& centre_v)
{
    if (st.capture_on != 1) return false;
    // Differences are old minus new, so moving right or down gives negative values.
    const int dx = st.drag_last_x - x, dy = st.drag_last_y - y, s = dx + dy;
    st.drag_last_x = x, st.drag_last_y = y;
    if (st.drag_state == 4) {
        // Sorting the corners lets the band be drawn in any direction: a press at (100, 50) moved
        // to (40, 80) gives left 40, right 100 and 50 to 80 vertically.
        st.band_rect = PickRect{std::min(st.press_x, x), std::max(st.press_x, x), std::min(st.press_y, y),
                                std::max(st.press_y, y)};
        return false;
    }
    if (!plane_window(st.press_window_type)) return false;
    switch (st.drag_state) {
    // A Shift move of 10 right and 30 down gives s = -40 and raises the scale by 0.002; the same
    // move with Ctrl raises it by 0.008.
    case 1: draw_scale -= float(s) * 5.0e-5f; break;
    case 2: draw_scale -= float(s) * 2.0e-4f; break;
    case 3: centre_u += float(dx) * 10.0f, centre_v -= float(dy) * 10.0f; break;
    default: return false;
    }
    // The steps are subtracted, not multiplied, so a long drag could pass zero: 0.001 less 0.002
    // would be -0.001 and is held at 1.0e-6.
    draw_scale = std::max(draw_scale, MIN_DRAW_SCALE);
    return true;
}

ReleaseRoute route_left_release(EditState& st)
{
    ReleaseRoute r;
    if (st.drag_state == 4) {
        st.capture_on = 0;
        // Action and band are read before end_edit_mode, which clears drag_delete; asked
        // afterwards, a group delete would come out as a group register.
        r.action = st.drag_delete == 1 ? ReleaseAction::GroupDelete : ReleaseAction::GroupRegister;
        r.band = st.band_rect;
        r.message = end_edit_mode(st);
        st.band_rect.left = st.band_rect.right = 0;
    }
    // Any other release only ends the drag; an armed mode stays armed.
    st.capture_on = 0;
    st.drag_state = -1;
    return r;
}

std::string end_edit_mode(EditState& st)
{
    std::string message;
    // Has to be read before edit_armed is cleared below, otherwise the message would never appear.
    if (st.edit_armed == 1 && st.messages_off == 0)
        message = st.EditOperation <= 1 ? "登録処理を中止します" : "消去処理を中止します";
    st.capture_on = 0;
    st.edit_armed = 0;
    st.drag_delete = 0;
    st.label = "処理終了";
    return message;
}

}  // namespace mw
