// presenter/tests/ui/presenter_menus.h
// The lines both presenters' menus hold alike (presenter/ui/resources.h) as
// the menus show them (appkit/tests/logic/menu_text.h), written out once for
// the presenters' tests of their menus.
#pragma once

#include <string>
#include <vector>

#include "appkit/tests/logic/menu_text.h"

namespace dynview::test {

inline const std::vector<std::string> NEW_WINDOW_TEXT = {
    "32829 新しいウィンドウ(&N) | &New Window",
    "----",
};
inline const std::vector<std::string> OPERATION_TEXT = {
    "popup 操作 | Operation",
    "popup Dynamic Controls | Dynamic Controls",
    "32787 Dynamic start | Dynamic start",
    "32788 Dynamic stop | Dynamic stop",
    "32820 Restart | Restart",
    "32821 One forward step | One forward step",
    "32823 Ten backward step | Ten backward step",
    "end",
    "popup Test Dynamic action | Test Dynamic action",
    "32783 Start of Rotation in all windows | Start of Rotation in all windows",
    "32784 Stop of Rotation in all windows | Stop of Rotation in all windows",
    "32785 Start of Rotation in one window | Start of Rotation in one window",
    "32786 Stop of Rotation in one window | Stop of Rotation in one window",
    "end",
    "----",
    "32807 Input memory of members | Input memory of members",
    "32808 Memory Crear of members | Memory Crear of members",
    "32809 Input memory of nodes | Input memory of nodes",
    "32810 Memory crear of nodes | Memory crear of nodes",
};
inline const std::vector<std::string> WINDOW_POPUP_HEAD_TEXT = {
    "popup 画面 | Window",
    "32780 Properties of Window | Properties of Window",
};
inline const std::vector<std::string> WINDOWS_TEXT = {
    "popup ｳｨﾝﾄﾞｳ(&W) | &Windows",
    "32829 新しいウィンドウ(&N) | &New Window",
};

}  // namespace dynview::test
