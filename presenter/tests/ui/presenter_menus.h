// presenter/tests/ui/presenter_menus.h
// The lines both presenters' menus hold alike (presenter/ui/resources.h) as
// the menus show them (appkit/tests/logic/menu_text.h), written out once for
// the presenters' tests of their menus.
#pragma once

#include <string>
#include <vector>

#include "appkit/tests/logic/menu_text.h"

namespace dynview::test {

// Each entry is one menu line in the notation of menu_text.h: the command's number, then the
// Japanese and the English text parted by a bar; "----" stands for a separator.
inline const std::vector<std::string> NEW_WINDOW_TEXT = {
    "32829 新しいウィンドウ(&N) | &New Window",
    "----",
};
// The outer popup stays open at the end of this list: three "popup" lines stand against two "end"
// lines, which close the animation and the rotation popups. Lines joined on after it still belong
// to the outer popup until a further "end".
inline const std::vector<std::string> OPERATION_TEXT = {
    "popup 操作 | Operation",
    "popup アニメーション操作 | Dynamic Controls",
    "32787 アニメーション開始 | Dynamic start",
    "32788 アニメーション停止 | Dynamic stop",
    "32820 アニメーション再開 | Restart",
    "32821 1ステップ進む | One forward step",
    "32823 10ステップ戻る | Ten backward step",
    "end",
    "popup 構造図の回転 | Test Dynamic action",
    "32783 全画面の回転開始 | Start of Rotation in all windows",
    "32784 全画面の回転停止 | Stop of Rotation in all windows",
    "32785 この画面の回転開始 | Start of Rotation in one window",
    "32786 この画面の回転停止 | Stop of Rotation in one window",
    "end",
    "----",
    "32807 部材番号の記憶 | Input memory of members",
    "32808 部材番号の記憶消去 | Memory Crear of members",
    "32809 節点番号の記憶 | Input memory of nodes",
    "32810 節点番号の記憶消去 | Memory crear of nodes",
};
// Only the head of the popup, with no "end", so lines joined on after it fall inside it.
inline const std::vector<std::string> WINDOW_POPUP_HEAD_TEXT = {
    "popup 画面 | Result Window",
    "32780 画面のプロパティ | Properties of Window",
};
// Also left open. Its one command has the same number, 32829, as the one in NEW_WINDOW_TEXT.
inline const std::vector<std::string> WINDOWS_TEXT = {
    "popup ｳｨﾝﾄﾞｳ(&W) | &Window",
    "32829 新しいウィンドウ(&N) | &New Window",
};

}  // namespace dynview::test
