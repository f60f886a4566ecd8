// casehub/app/logic/shell_tables.cpp
#include "casehub/app/logic/shell_tables.h"

#include <cstdio>

#include "casehub/app/logic/editor_tables.h"
#include "casehub/app/logic/file_sets.h"

namespace casehub::app {

namespace {

// The English toolbar carries the frame model builder beside the two
// lumped-mass builders, so that each builder has a button in both
// languages.
const int TOOLBAR_EN[] = {57601, 32809, 57600, 32843, 0,     32844, 0,     32860, 32804, 32805, 0,
                          32773, 32800, 32845, 0,     32777, 32778, 0,     32833, 0,     57664};
// Differs from the English row in more than order: it adds the frame sequences 32861 and 32862,
// the parallel runs 32868 and 32870 and the active-control pair 32905 and 32898, and it has no
// 32800. Each 0 parts two groups of buttons.
const int TOOLBAR_JA[] = {57601, 57600, 32809, 0,     32861, 32862, 32860, 0,     32773,
                          32845, 0,     32868, 32870, 0,     32777, 32778, 0,     32905,
                          32898, 0,     32833, 57664, 0,     32843, 32844, 32804, 32805};
// One table serves both toolbars, so it holds the union of their 32xxx commands; 57600, 57601 and
// 57664 have no picture here. A command newly put on either toolbar needs a row of its own to get
// one.
const ui::CommandIcon TOOLBAR_ICONS[] = {
    {32809, ui::Icon::copy_file},         {32843, ui::Icon::new_shear_case},   {32844, ui::Icon::shear_data},
    {32861, ui::Icon::static_data},       {32862, ui::Icon::dynamic_data},     {32860, ui::Icon::frame_modeler},
    {32804, ui::Icon::new_model},         {32805, ui::Icon::edit_model},       {32773, ui::Icon::static_analysis},
    {32800, ui::Icon::dynamic_analysis},  {32845, ui::Icon::lumped_dynamic},   {32868, ui::Icon::parallel_static},
    {32870, ui::Icon::parallel_dynamic},  {32905, ui::Icon::active_analysis},  {32777, ui::Icon::static_result},
    {32778, ui::Icon::dynamic_result},    {32898, ui::Icon::active_result},    {32833, ui::Icon::reporter},
};

// Only 32809, 57600 and 57601 reach the program's commands; print goes to
// the empty view, and the editing keys have no handler.
const Accelerator ACCELERATORS[] = {
    {"Ctrl+C", 32809},       {"Ctrl+N", 57600},    {"Ctrl+O", 57601},        {"Ctrl+P", 57607},
    {"Ctrl+S", 57603},       {"Ctrl+V", 57637},    {"Shift+Ins", 57637},     {"Ctrl+X", 57635},
    {"Shift+Del", 57635},    {"Ctrl+Ins", 57634},  {"Ctrl+Z", 57643},        {"Alt+Backspace", 57643},
    {"F6", 57680},           {"Shift+F6", 57681},
};

// The menus of both languages; the user's language chooses one. Each
// line carries its caption in both fields, so the layer keeps it either way.
class MenuBuilder {
public:
    // Opens a submenu: every line added afterwards belongs to it until the matching end(). The
    // depth is not counted here, so each chain has to balance its own popup() and end() calls. The
    // id is 0 because a popup starts no command.
    MenuBuilder& popup(const char* caption, bool grayed = false)
    {
        lines.push_back({ui::MenuKind::popup, 0, caption, caption, grayed});
        return *this;
    }
    // A key written after the tab in a caption is only its label; the working key stands in
    // ACCELERATORS, so "\tCtrl+O" here and the row for 57601 there have to be changed together.
    MenuBuilder& item(int id, const char* caption, bool grayed = false)
    {
        lines.push_back({ui::MenuKind::item, id, caption, caption, grayed});
        return *this;
    }
    // Takes both the id and the caption from the editor's own record, so the menu follows a change
    // made there. The flag picks the caption only and is passed as a constant: true throughout the
    // Japanese menu, false throughout the English one.
    MenuBuilder& editor(int kind, bool japanese)
    {
        // The lookup is dereferenced at once, so kind must be one that find_editor knows; the
        // menus pass 8 to 15 and 17.
        const EditorSpec& e = *find_editor(kind);
        return item(e.menu_command, japanese ? e.menu_ja : e.menu_en);
    }
    MenuBuilder& sep()
    {
        lines.push_back({ui::MenuKind::separator});
        return *this;
    }
    // Closes the innermost open popup only: a submenu that is the last entry of its menu needs
    // end().end(), the first for itself and the second for the menu around it.
    MenuBuilder& end()
    {
        lines.push_back({ui::MenuKind::end});
        return *this;
    }
    // The menu in flat form. Nesting is recorded by nothing but the order of popup and end lines,
    // so moving a line across one of them moves it to another menu.
    std::vector<ui::MenuLine> lines;
};

// The chains are broken where the source line is full, not where a menu ends, so a statement may
// begin inside a popup opened by an earlier one. At each blank line every popup is closed again,
// and a new top-level menu begins.
std::vector<ui::MenuLine> japanese_menu()
{
    MenuBuilder m;
    m.popup("ﾌｧｲﾙ(&F)").item(ui::ID_FILE_OPEN, "ｺﾝﾄﾛｰﾙﾌｧｲﾙを開く\tCtrl+O").item(32809, "ｺﾝﾄﾛｰﾙﾌｧｲﾙをｺﾋﾟｰ\tCtrl+C");
    m.item(ui::ID_FILE_NEW, "ｺﾝﾄﾛｰﾙﾌｧｲﾙを新規作成\tCtrl+N").item(32843, "新規作成：せん断型ﾓﾃﾞﾙ").sep();
    m.item(ui::ID_APP_EXIT, "終了").end();

    m.popup("I/Oﾃﾞｰﾀ").popup("ﾌｧｲﾙの入出力チェック ").item(32782, "形状ﾌｧｲﾙ").item(32787, "ﾌﾟﾚｾﾞﾝﾃｰｼｮﾝｺﾝﾄﾛｰﾙﾌｧｲﾙ");
    // Still inside the file-check popup opened on the line above; it is closed by the end() that
    // follows 32786, and the separator after that already belongs to the outer menu.
    m.sep().item(32784, "静的解析ｺﾝﾄﾛｰﾙﾌｧｲﾙ").item(32808, "静的解析結果出力ﾌｧｲﾙ").sep();
    m.item(32785, "動的解析ｺﾝﾄﾛｰﾙﾌｧｲﾙ").item(32786, "動的解析結果出力ﾌｧｲﾙ").end().sep();
    m.popup("静的解析用ﾃﾞｰﾀ").editor(8, true).editor(9, true).sep().editor(10, true).end().sep();
    m.popup("動的解析用ﾃﾞｰﾀ").editor(11, true).editor(12, true).sep().editor(13, true).sep().editor(14, true).sep();
    m.editor(15, true).end().sep();
    // ACTIVE_COMMAND and the three sequences are added by id with a caption written here, since
    // they are not taken from the editor records as the entry for 17 is.
    m.item(ACTIVE_COMMAND, "アクティブ制御用データ").sep().editor(17, true).sep();
    m.item(ID_LUMPED_SEQUENCE, "せん断型ﾓﾃﾞﾙﾃﾞｰﾀ").item(ID_FRAME_STATIC_SEQUENCE, "骨組静的解析ﾃﾞｰﾀ");
    m.item(ID_FRAME_DYNAMIC_SEQUENCE, "骨組動的解析ﾃﾞｰﾀ").sep();
    m.popup("コントロールファイル").item(32902, "各モジュール起動復帰").end().end();

    m.popup("ﾓﾃﾞﾗｰ").popup("せん断型").item(32804, "新規作成").item(32805, "モデル変更").end().sep();
    m.popup("骨組モデル").item(32860, "新規作成・変更").end().sep();
    m.item(32889, "ユーザービルトインモデラー", true).sep();
    m.popup("SIN型加速度波形作成").item(32876, "単独波形の生成").item(32846, "Sin型加速度ﾃﾞｰﾀ生成");
    m.item(32872, "周期変動Sin型加速度ﾃﾞｰﾀ生成").end().sep();
    m.item(32851, "人工地震波作成").popup("波形解析").item(32852, "応答スペクトル");
    m.item(32881, "非定常パワースペクトル").end().sep().item(32874, "地震ファイルのVARDOへの変換").end();

    m.popup("ｿﾙﾊﾞｰ").popup("静的解析").item(32773, "線形解析").sep().item(32796, "幾何学的非線形弾性解析");
    m.item(32797, "弾塑性解析").item(32798, "幾何学的非線形弾塑性解析").sep().item(32799, "線形座屈解析").end().sep();
    m.popup("動的解析").item(32774, "固有値解析").sep().item(32800, "線形解析").sep();
    m.item(32801, "幾何学的非線形弾性解析").item(32802, "弾塑性解析").item(32803, "幾何学的非線形弾塑性解析").end().sep();
    m.item(32868, "SMP型並列処理＿静的解析").item(32870, "SMP型並列処理＿動的解析").sep();
    // The captions in this popup repeat those of the ordinary dynamic analysis above, but the ids
    // differ: linear analysis is 32905 here and 32800 there. The id, not the caption, tells the
    // two runs apart.
    m.popup("動的解析　アクティブ制御").item(32906, "固有値解析").sep().item(32905, "線形解析").sep();
    m.item(32848, "幾何学的非線形弾性解析").item(32849, "弾塑性解析").item(32850, "幾何学的非線形弾塑性解析").end().sep();
    m.popup("演習システム").item(32855, "線形静的解析").item(32856, "線形座屈解析").sep();
    m.item(32857, "線形振動解析").item(32858, "固有値解析").end().end();

    m.popup("ﾌﾟﾚｾﾞﾝﾀｰ").item(32777, "静的解析").sep().popup("動的解析").item(32778, "通常動的解析");
    m.item(32898, "アクティブ制御動的解析").end().end();
    m.popup("ﾚﾎﾟｰﾀｰ").item(32833, "ﾚﾎﾟｰﾀｰ").end();
    // The entries after the toolbar switch are the output-list commands 32814, 32854, 32815, 32820
    // and 32896, the ids output_list_name has a list name for; a further log needs an entry in
    // both places.
    m.popup("表示").item(ui::ID_VIEW_TOOLBAR, "ﾂｰﾙﾊﾞｰ").sep().item(32814, "静的解析の途中経過の表示");
    m.item(32854, "線形座屈解析の結果").sep().item(32815, "動的解析の途中経過の表示").item(32820, "固有値解析の結果");
    m.sep().item(32896, "低次元化モデルの設計過程").end();
    m.popup("ﾍﾙﾌﾟ").item(ui::ID_APP_ABOUT, "VARDO について").end();
    m.popup("").item(32837, "部材の動特性のシミュレーション", true).sep().item(32824, "地震波の分析");
    m.item(32819, "人工地震波の作成").end();
    return m.lines;
}

// The English menu reaches every command of the Japanese one, laid out as
// the Japanese menu is; an entry that starts a model builder names it,
// since three builders sit side by side and their menu names alone would
// not tell them apart.
std::vector<ui::MenuLine> english_menu()
{
    MenuBuilder m;
    m.popup("&File").item(ui::ID_FILE_OPEN, "&Open...\tCtrl+O").item(32809, "Copy of control file\tCtrl+C");
    m.item(ui::ID_FILE_NEW, "New control file for Frame model\tCtrl+N");
    m.item(32843, "New control file for Lumped mass model").sep().item(ui::ID_APP_EXIT, "E&xit").end();

    m.popup("I/O_Data").popup("Checking of Files").item(32782, "Structure Data Files");
    m.item(32787, "Presentation Control Files").sep().item(32784, "Static Control Files");
    m.item(32808, "Result Files of Static Analysis").sep().item(32785, "Dynamic Control Files");
    m.item(32786, "Result Files of Dynamic Analysis").end().sep();
    m.popup("Data of Static Analysis").editor(8, false).editor(9, false).sep().editor(10, false).end().sep();
    m.popup("Data of Dynamic Analysis").editor(11, false).editor(12, false).sep().editor(13, false).sep();
    m.editor(14, false).sep().editor(15, false).end().sep();
    m.item(ACTIVE_COMMAND, "Files of Active Control").sep().editor(17, false).sep();
    m.item(ID_LUMPED_SEQUENCE, "Data of Lumped mass model").item(ID_FRAME_STATIC_SEQUENCE, "Data of Frame Static Analysis");
    m.item(ID_FRAME_DYNAMIC_SEQUENCE, "Data of Frame Dynamic Analysis").sep();
    m.popup("Control File").item(32902, "Release of the Case for Module Starts").end().end();

    m.popup("Modeler").popup("Lumped mass model").item(32804, "New Creation of Model (Shearmodel)");
    m.item(32805, "Modification of Model (Planemodel)").end().sep();
    m.popup("Frame model").item(32860, "New Creation and Modification of Model (Modelwork)").end().sep();
    // This popup is grayed and closed at once, so it has no entries and no id; the Japanese menu
    // has a single grayed item, 32889, in its place. The item after it, 32827, is on the English
    // menu only.
    m.popup("User's Built-in Modeler", true).end().item(32827, "Fiber Data").sep();
    m.popup("Acceleration wave of Sin type").item(32876, "Single wave of Sin type");
    m.item(32846, "Artifical wave of Sin type").item(32872, "Sin wave of varying period").end().sep();
    m.popup("Artificial earthquake wave").item(32851, "Generation of artifical earthquake wave");
    m.item(32853, "Study of earthquke wave", true).end();
    m.popup("Analysis of waves").item(32852, "Response Spectrum").item(32881, "Non-stationary Power Spectrum").end();
    m.sep().item(32874, "Conversion of earthquake files for VARDO").end();

    m.popup("Solver").popup("Static Analysis").item(32773, "Linear Static Stress Analysis").sep();
    m.item(32796, "Geometrical Nonlinear Buckling Analysis").item(32797, "Static Elasto-Plastic Analysis");
    m.item(32798, "Geometrical + Material Nonlinear Buckling Analysis").sep();
    m.item(32799, "Linear Buckling Analysis").end().sep();
    m.popup("Dynamic Analysis").item(32774, "Eigenvalue Problem for vibrations").sep();
    m.item(32800, "Linear Dynamic Analysis").sep().item(32801, "Geometrical Nonlinear Dynamic Analysis");
    m.item(32802, "Elasto-Plastic Dynamic Analysis").item(32803, "Geometrical + Material Nonlinear Dynamic Analysis");
    // The leading end() closes the dynamic popup begun three lines up. The captions of the popup
    // that follows match those of 32796 and 32798, yet 32838 and 32839 are commands of their own,
    // and the Japanese menu has neither.
    m.end().sep().popup("Static Analysis No.2").item(32838, "Geometrical Nonlinear Buckling Analysis");
    m.item(32839, "Geometrical + Material Nonlinear Buckling Analysis").end().sep();
    // The Japanese menu has no entry for 32845: there the command is reached by its toolbar
    // button, which is why TOOL_TIPS has a row for it.
    m.item(32845, "Dynamic Analysis for Lumped mass model").sep();
    m.item(32868, "Parallel Static Analysis (SMP)").item(32870, "Parallel Dynamic Analysis (SMP)").sep();
    m.popup("Dynamic Analysis with Active Control").item(32906, "Eigenvalue Problem for vibrations").sep();
    m.item(32905, "Linear Dynamic Analysis").sep().item(32848, "Geometrical Nonlinear Dynamic Analysis");
    m.item(32849, "Elasto-Plastic Dynamic Analysis").item(32850, "Geometrical + Material Nonlinear Dynamic Analysis");
    m.end().sep().popup("Training System").item(32855, "Linear Static Analysis").item(32856, "Linear Buckling Analysis");
    m.sep().item(32857, "Linear Vibration Analysis").item(32858, "Eigenvalue Analysis").end().end();

    m.popup("Presenter").item(32777, "Static Analysis").sep().popup("Dynamic Analysis");
    m.item(32778, "Dynamic Analysis").item(32898, "Dynamic Analysis with Active Control").end().end();
    m.popup("Reporter").item(32833, "Reporter").end();
    m.popup("&View").item(ui::ID_VIEW_TOOLBAR, "&Toolbar").item(ui::ID_VIEW_STATUS_BAR, "&Status Bar").sep();
    m.item(32814, "View of static analysis").item(32854, "Result of linear buckling analysis").sep();
    m.item(32815, "View of dynamic analysis").item(32820, "Result of eigenvalue analysis").sep();
    m.item(32896, "Design of reduced-order model").end();
    m.popup("&Help").item(ui::ID_APP_ABOUT, "&About VARDO").end();
    // The simulation entry is 32821 and enabled here, but 32837 and grayed on the Japanese menu,
    // so a row copied from one menu to the other would change the command it sends.
    m.popup("Analyzer").item(32821, "Simulation of Member's Dynamic Characteristic").sep();
    m.item(32824, "Analysis of Earthquake Waves").item(32819, "Design of Earthquake Motion").end();
    return m.lines;
}

// Tool tips of the buttons whose command has no entry on the menu of the
// toolbar's language.
const ui::CommandText TOOL_TIPS[] = {
    {32845, "\nDynamic Analysis for Lumped mass model", "\nDynamic Analysis for Lumped mass model"},
    {32843, "\n新規作成：せん断型ﾓﾃﾞﾙ", "\nNew control file for Lumped mass model"},
    {32861, "\n骨組静的解析ﾃﾞｰﾀ", "\nData of Frame Static Analysis"},
    {32862, "\n骨組動的解析ﾃﾞｰﾀ", "\nData of Frame Dynamic Analysis"},
    {32860, "\n新規作成・変更", "\nFrame model (Modelwork)"},
    {32868, "\nSMP型並列処理＿静的解析", "\nParallel Static Analysis (SMP)"},
    {32870, "\nSMP型並列処理＿動的解析", "\nParallel Dynamic Analysis (SMP)"},
    {32905, "\n線形解析", "\nLinear Dynamic Analysis with Active Control"},
    {32898, "\nアクティブ制御動的解析", "\nDynamic Analysis with Active Control"},
};

}  // namespace

// Built anew on each call and handed over by value, so the caller owns the lines; main keeps them
// in a static for the frame.
std::vector<ui::MenuLine> casehub_menu(bool japanese) { return japanese ? japanese_menu() : english_menu(); }

// A view of a constant array, as are the results of the three functions below: nothing is copied,
// and the span stays valid for the whole run.
std::span<const ui::CommandText> tool_tips() { return TOOL_TIPS; }

std::span<const ui::CommandIcon> toolbar_icons() { return TOOLBAR_ICONS; }

std::span<const int> toolbar_commands(bool japanese)
{
    // Two returns are needed: the rows differ in length, so in one conditional expression both
    // would decay to pointers and the span could not learn its size.
    if (japanese) return TOOLBAR_JA;
    return TOOLBAR_EN;
}

// Several keys may share a command, as Ctrl+V and Shift+Ins both give 57637, so an id does not
// identify a row.
std::span<const Accelerator> accelerator_table() { return ACCELERATORS; }

std::string about_memory_text(std::uint64_t available_bytes)
{
    // The largest 64-bit count gives 14 digits after the division, and the text behind them adds 8
    // characters, so 48 is ample.
    char buf[48];
    // A million here is 1000000, not 1048576, and the remainder is dropped: 8589934592 bytes read
    // "8589  M byte", and anything below 1000000 reads 0. Dividing before the cast keeps the value
    // within the signed range that %lld expects.
    std::snprintf(buf, sizeof buf, "%lld  M byte", static_cast<long long>(available_bytes / 1000000u));
    return buf;
}

}  // namespace casehub::app
