// appkit/logic/resource_tables.h, namespace appkit
// The menu lines the window programs give alike: the standard commands of
// File, View, Window and Help (platform/ui/commands.h) under the same
// captions in the same order. A program lays each of its menus out of
// these pieces and its own lines with menu_of, so that its table holds only
// what is its own: its New item, the items it adds to a popup, its popups.
// A piece that opens a popup leaves it open for the program's own items; a
// piece that ends in `end` closes it. Toolbars, their pictures and the
// prompts are joined from a kit's pieces and a program's own in the same
// way (joined).
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/ui/commands.h"

namespace appkit {

// "ﾌｧｲﾙ(&F)": the File popup, open.
std::span<const ui::MenuLine> file_popup();
// The solvers' New: "新規作成(&N)\tCtrl+N" on the standard command.
std::span<const ui::MenuLine> file_new_line();
// "印刷(&P)..." and "印刷ﾌﾟﾚﾋﾞｭｰ(&V)": the print items of a menu with a
// window open.
std::span<const ui::MenuLine> print_lines();
// The end of File: Print Setup, a separator, Exit; File closed.
std::span<const ui::MenuLine> file_end();
// "表示(&V)" with Toolbar and Status Bar, open.
std::span<const ui::MenuLine> view_popup();
// "重ねて表示(&C)" and "並べて表示(&T)": the arrangements of a Window popup.
std::span<const ui::MenuLine> arrange_lines();
// "ﾍﾙﾌﾟ(&H)" with About; closed.
std::span<const ui::MenuLine> help_popup();
// One separator line.
std::span<const ui::MenuLine> separator();
// One `end` line, closing the popup a program left open.
std::span<const ui::MenuLine> popup_end();

// A string table's prompt without its command's number, for a command that
// the solvers give the same texts under numbers of their own: each pairs it
// with its number in its table (prompt).
struct PromptText {
    const char* japanese = nullptr;
    const char* english = nullptr;
};
constexpr ui::CommandText prompt(int id, const PromptText& text) { return {id, text.japanese, text.english}; }

// The solvers' prompts of the magnification, resuming and finishing the
// analysis, the control panel and the solid drawing.
inline constexpr PromptText MAGNIFICATION_PROMPT{
    "変位や応力の表示大きさを設定する\n変位・応力の表示大きさの設定",
    "Set the drawn size of displacements and stresses\nMagnifications"};
inline constexpr PromptText RESUME_PROMPT{"中断した解析を再開する\n解析の再開",
                                          "Resume the stopped analysis\nResume analysis"};
inline constexpr PromptText FINISH_PROMPT{"解析を途中で中止する場合、このボタンを押し、後処理を行う\n解析の中止",
                                          "End the analysis on its way and write its results\nFinish analysis"};
inline constexpr PromptText CONTROL_PANEL_PROMPT{"解析制御パネルを表示する\n制御パネルの表示",
                                                 "Show the analysis control panel\nControl panel"};
inline constexpr PromptText SOLID_DRAWING_PROMPT{"ワイヤフレーム表示とソリッド表示を反転する\nソリッド表示に変更",
                                                 "Switch between wireframe and solid drawing\nSolid drawing"};

// One table: the parts one after the other, as they are.
template <class Entry>
std::vector<Entry> joined(std::initializer_list<std::span<const Entry>> parts)
{
    std::vector<Entry> out;
    for (std::span<const Entry> part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// One menu table: the parts one after the other, as they are.
std::vector<ui::MenuLine> menu_of(std::initializer_list<std::span<const ui::MenuLine>> parts);

}  // namespace appkit
