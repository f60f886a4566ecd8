// appkit/tests/logic/menu_text.h
// A menu table as lines of text, so that a program's test holds the menu
// it assembles against the lines it lists itself: "popup <japanese> |
// <english>", "<number> <japanese> | <english>" for an item, "----" for a
// separator and "end"; an absent caption reads "(none)". Below, the lines
// of the kit's standard pieces (appkit/logic/resource_tables.h) as the
// programs' menus show them, written out once for the programs' tests.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/commands.h"

namespace appkit::test {

inline std::vector<std::string> menu_text(std::span<const ui::MenuLine> lines)
{
    const auto caption = [](const char* s) { return std::string(s ? s : "(none)"); };
    std::vector<std::string> out;
    for (const ui::MenuLine& l : lines) {
        switch (l.kind) {
        case ui::MenuKind::popup: out.push_back("popup " + caption(l.japanese) + " | " + caption(l.english)); break;
        case ui::MenuKind::item:
            out.push_back(std::to_string(l.id) + " " + caption(l.japanese) + " | " + caption(l.english) +
                          (l.grayed ? " (grayed)" : ""));
            break;
        case ui::MenuKind::separator: out.push_back("----"); break;
        case ui::MenuKind::end: out.push_back("end"); break;
        }
    }
    return out;
}

// The lines one block after the other.
inline std::vector<std::string> lines_of(std::initializer_list<std::vector<std::string>> blocks)
{
    std::vector<std::string> out;
    for (const std::vector<std::string>& b : blocks) out.insert(out.end(), b.begin(), b.end());
    return out;
}

inline const std::vector<std::string> FILE_POPUP_TEXT = {"popup ﾌｧｲﾙ(&F) | &File"};
inline const std::vector<std::string> FILE_NEW_TEXT = {"57600 新規作成(&N)\tCtrl+N | &New\tCtrl+N"};
inline const std::vector<std::string> PRINT_TEXT = {
    "57607 印刷(&P)... | &Print...",
    "57609 印刷ﾌﾟﾚﾋﾞｭｰ(&V) | Print Pre&view",
};
inline const std::vector<std::string> FILE_END_TEXT = {
    "57606 ﾌﾟﾘﾝﾀの設定(&R)... | P&rint Setup...",
    "----",
    "57665 ｱﾌﾟﾘｹｰｼｮﾝの終了(&X) | E&xit",
    "end",
};
inline const std::vector<std::string> VIEW_POPUP_TEXT = {
    "popup 表示(&V) | &View",
    "59392 ﾂｰﾙ ﾊﾞｰ(&T) | &Toolbar",
    "59393 ｽﾃｰﾀｽ ﾊﾞｰ(&S) | &Status Bar",
};
inline const std::vector<std::string> ARRANGE_TEXT = {
    "57650 重ねて表示(&C) | &Cascade",
    "57651 並べて表示(&T) | &Tile",
};
inline const std::vector<std::string> HELP_TEXT = {
    "popup ﾍﾙﾌﾟ(&H) | &Help",
    "57664 ﾊﾞｰｼﾞｮﾝ情報(&A)... | &About...",
    "end",
};
inline const std::vector<std::string> SEPARATOR_TEXT = {"----"};
inline const std::vector<std::string> END_TEXT = {"end"};

}  // namespace appkit::test
