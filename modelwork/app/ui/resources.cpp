// modelwork/app/ui/resources.cpp, namespace mw::app
#include "modelwork/app/ui/resources.h"

#include <iterator>
#include <vector>

#include "modelwork/app/logic/commands.h"

namespace mw::app {

namespace {

using ui::MenuKind;
// Builds the frame's menus, toolbars, prompts and accelerators from constant tables and hands them
// out as spans. A menu is a flat list of lines in which nesting comes from a P line that opens a
// popup and a later E line that closes it. The main and the context menu are each stored as a head
// and a tail, and with_plane_popups puts the shared plan, Y and X popups between the two. The
// joined lists are made on first use and kept in static storage. frame_spec gathers the parts the
// main frame needs; the context menu is not among them and is fetched through context_menu.
constexpr MenuKind P = MenuKind::popup, I = MenuKind::item, S = MenuKind::separator, E = MenuKind::end;

// The items of the plan and elevation popups, in the main menu and the
// context menu alike.
const ui::MenuLine PLAN_ITEMS[] = {
    {I, ID_WHOLE_PLAN, "全部材平面表示", "Plan of All Members"},
    {I, ID_STOREY_UP, "層上昇", "Storey Up"},
    {I, ID_STOREY_DOWN, "層下降", "Storey Down"},
    {I, ID_STOREY_LOWEST, "最下層へ移動", "Lowest Storey"},
    {I, ID_STOREY_TOP, "最上層へ移動", "Top Storey"},
};
// These lines hold neither the opening P nor the closing E of their popup: with_plane_popups adds
// both, with a caption that depends on the menu. A line added here therefore shows up in the main
// menu and the context menu at once.
const ui::MenuLine Y_ITEMS[] = {
    {I, ID_WHOLE_Y_ELEVATION, "全部材立面表示（Ｙ面）", "Y Elevation of All Members"},
    {I, ID_Y_NEXT, "奥へ１面移動", "One Frame Back"},
    {I, ID_Y_PREVIOUS, "前へ１面移動", "One Frame Forward"},
    {I, ID_Y_FIRST, "最前面に移動", "Front Frame"},
    {I, ID_Y_LAST, "最背面に移動", "Back Frame"},
};
// Kept like the Y items, without a popup line of its own, so that the two menus can caption it
// differently while the commands stay the same.
const ui::MenuLine X_ITEMS[] = {
    {I, ID_WHOLE_X_ELEVATION, "全部材立面表示（Ｘ面）", "X Elevation of All Members"},
    {I, ID_X_NEXT, "右へ1面移動", "One Frame Right"},
    {I, ID_X_PREVIOUS, "左へ1面移動", "One Frame Left"},
    {I, ID_X_FIRST, "最右面に移動", "Rightmost Frame"},
    {I, ID_X_LAST, "最左面に移動", "Leftmost Frame"},
};

// The main menu up to the plane popups, and after them.
const ui::MenuLine MAIN_HEAD[] = {
    {P, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {I, ui::ID_FILE_NEW, "新規画面作成(&N)\tCtrl+N", "&New Window\tCtrl+N"},
    {I, ID_NEW_MODEL, "モデル新規作成", "New Model"},
    {S},
    {I, ui::ID_FILE_SAVE, "ファイルへの出力\tCtrl+S", "Output to Files\tCtrl+S"},
    {S},
    {I, ui::ID_FILE_PRINT_SETUP, "印刷設定", "Print Setup..."},
    {I, ui::ID_FILE_PRINT, "画面印刷\tCtrl+P", "Print Window\tCtrl+P"},
    {S},
    {I, ui::ID_APP_EXIT, "アプリケーションの終了", "Exit"},
    {E},
    {P, 0, "表示(&V)", "&View"},
    {I, ui::ID_FILE_NEW, "新規ウインドウ", "New Window"},
    {I, ID_PERSPECTIVE_ITEMS, "透視図表示項目設定", "Perspective Display Items..."},
    {I, ID_MEMBER_KINDS_SHOWN, "部材表示項目の変更", "Member Kinds Shown..."},
    {I, ID_PERSPECTIVE, "立体骨組透視図表示", "Perspective of the Frame"},
};

// The list starts inside the View popup that the head left open, so the plane popups before it
// become submenus of View. The E right after the joint display popup's own E is the one that
// closes View; the popups from Settings on stand at the top level. Whoever adds or removes a P
// must do the same with its E, or the following popups slip to another level. An id may stand on
// several lines, such as ID_MEMBER_NUMBERS in the numbers submenu and again directly in View: both
// lines give the same command.
const ui::MenuLine MAIN_TAIL[] = {
    {S},
    {I, ID_GRID_LINES, "通り芯の表示", "Grid Lines"},
    {I, ID_GRID_NODES, "通り芯位置の節点表示", "Nodes at Grid Points"},
    {I, ID_FIGURES, "図形の表示", "Figures"},
    {P, 0, "平面・立面図の移動", "Move Plan or Elevation"},
    {I, ID_PLANE_NEARER, "ひとつ手前へ", "One Plane Nearer"},
    {I, ID_PLANE_FURTHER, "ひとつ奥へ", "One Plane Further"},
    {E},
    {P, 0, "節点・部材・要素の各番号表示", "Numbers of Nodes, Members and Elements"},
    {I, ID_MEMBER_NUMBERS, "部材番号表示", "Member Numbers"},
    {I, ID_ELEMENT_LABELS, "要素番号表示", "Element Numbers"},
    {I, ID_NODE_NUMBERS, "節点番号表示", "Node Numbers"},
    {E},
    {I, ID_MEMBER_NUMBERS, "部材番号", "Member Numbers"},
    {I, ID_ELEMENT_LABELS, "要素番号", "Element Numbers"},
    {I, ID_NODE_NUMBERS, "節点番号", "Node Numbers"},
    {I, ID_GRID_NODES, "通り芯節点の図形表示", "Grid Node Symbols"},
    {S},
    {I, ID_REPAINT, "画面更新", "Repaint"},
    {I, ui::ID_WINDOW_TILE_HORZ, "ウインドウ分割表示", "Tile Windows"},
    {I, ui::ID_WINDOW_CASCADE, "ウインドウ重ねて表示", "Cascade Windows"},
    {I, ID_ROTATION, "透視図の回転・停止", "Rotate or Stop the Perspective"},
    {S},
    {I, ui::ID_VIEW_TOOLBAR, "ウインドウ用ツールバー", "Window Toolbar"},
    {I, ID_MEMBER_TOOLBAR, "部材設定用ツールバー", "Member Setting Toolbar"},
    {I, ID_SETTING_PANEL, "節点・部材設定用パネル", "Node and Member Setting Panel"},
    {I, ui::ID_VIEW_STATUS_BAR, "ステータスバー", "Status Bar"},
    {P, 0, "接合部表示(ソリッドモデル)", "Joint Display (Solid Model)"},
    {I, ID_JOINT_DISPLAY_ALL, "接合部表示の全体設定", "Joint Display of All Nodes..."},
    {I, ID_JOINT_DISPLAY_EACH, "接合部表示の個別設定", "Joint Display Node by Node"},
    {E},
    {E},
    {P, 0, "設定(&S)", "&Settings"},
    {I, ID_STRUCTURE_TITLE, "構造ファイルタイトルの設定", "Structure File Title..."},
    {I, ID_GRID_SETTING, "通り芯の設定・変更", "Grid Lines..."},
    {I, ID_GRID_OFFSETS, "通り芯のずれ設定", "Grid Offsets..."},
    {P, 0, "部材設定用パネル", "Member Setting Panel"},
    {I, ID_MEMBER_PANEL, "部材設定用パネル", "Member Setting Panel..."},
    {I, ID_BRACE_PANEL, "ブレース用パネル", "Brace Panel..."},
    {E},
    {P, 0, "節点設定用パネル", "Node Setting Panel"},
    {I, ID_BOUNDARY_PANEL, "境界条件と節点局所座標", "Boundary and Local Axes..."},
    {I, ID_LOAD_PANEL, "節点荷重の設定", "Nodal Loads..."},
    {I, ID_MASS_PANEL, "節点集中質量の設定", "Nodal Masses..."},
    {I, ID_RIGID_FLOOR_PANEL, "剛床グループ番号の変更", "Rigid Floor Group..."},
    {I, ID_SAME_DISPLACEMENT, "節点同一視データ変更", "Same Displacement Data..."},
    {I, ID_FLOOR_BRACE_DATA, "床ブレース置換用データ変更", "Floor Brace Replacement Data...", true},
    {E},
    {P, 0, "設定項目の変更", "Change of Settings"},
    {I, ID_CREATION_SETTINGS, "部材作成用設定項目の変更", "Member Creation Settings..."},
    {I, ID_GROWTH_STEPS, "追加用動的領域の値を変更", "Growth Steps of the Arrays..."},
    {E},
    {P, 0, "節点番号フォントの大きさを変える", "Size of the Node Number Font"},
    {I, ID_FONT_LARGER, "フォントを大きくする", "Larger Font"},
    {I, ID_FONT_SMALLER, "フォントの大きさを小さくする", "Smaller Font"},
    {E},
    {I, ID_BACKGROUND, "ウインドウ背景色と線分太さの変更", "Window Background and Line Widths..."},
    {S},
    {I, ID_LINK_CHECK, "構造データのリンクチェック", "Link Check of the Structure"},
    {I, ID_RENUMBER, "部材・節点番号の並び替え", "Renumber Members and Nodes..."},
    {I, ID_LOAD_CHECK, "外力・質量・境界のチェック", "Check of Loads, Masses and Boundaries"},
    {I, ID_RECALC_ROTATIONS, "部材回転行列の再計算", "Recompute Member Rotations"},
    {I, ID_SPECIAL_SECTIONS_MENU, "特殊断面データの変更", "Special Section Data...", true},
    {I, ID_ARB_MEMBER_MODELS, "任意型部材モデルの作成と更新", "Arbitrary Member Models..."},
    {I, ID_ARB_SECTIONS, "任意型特殊断面データ設定", "Arbitrary Special Sections..."},
    {I, ID_ISOLATOR_DATA, "免震・修正バイリニア用データ設定", "Isolator and Modified Bilinear Data..."},
    {S},
    {I, ID_REGISTRATION_MESSAGES, "登録メッセージの有無制御", "Registration Messages"},
    {I, ID_CHECK_SAME_NODE, "部材・節点登録時の同一節点チェック", "Check for Same Nodes"},
    {I, ID_CHECK_SAME_MEMBER, "部材登録時の同一部材チェック", "Check for Same Members"},
    {S},
    {I, ID_SAVE_GL_COLOURS, "OPENGL用描画データ出力", "Write OpenGL Drawing Data..."},
    {I, ID_LOAD_GL_COLOURS, "OPENGL用描画データ入力", "Read OpenGL Drawing Data..."},
    {P, 0, "ファイバー応力などの部材出力制御", "Member Output of Fibre Stresses"},
    {I, ID_STRESS_OUTPUT_ALL, "応力出力一括制御", "Stress Output of Many Members..."},
    {I, ID_STRESS_OUTPUT_MODE, "応力出力部材の設定モード", "Stress Output Members by Mouse"},
    {E},
    {E},
    {P, 0, "作成(&C)", "&Create"},
    {I, ID_UNDO, "節点・部材の作成・消去処理の取り消し", "Undo Creation or Deletion"},
    {S},
    {I, ID_ELEMENTS, "要素データ登録", "Element Data..."},
    {I, ID_BEAM, "梁作成", "Beams"},
    {I, ID_COLUMN, "柱作成", "Columns"},
    {I, ID_BRACE, "ブレース作成", "Braces"},
    {I, ID_SHEAR_MEMBER, "せん断部材作成", "Shear Members"},
    {P, 0, "免震・制振部材作成", "Isolators and Dampers"},
    {I, ID_ISOLATOR, "免震部材の作成", "Isolators"},
    {I, ID_TMD, "MD・MTMDの作成", "MD and MTMD"},
    {I, ID_BRACE_DAMPER, "ブレース制振部材の作成", "Brace Dampers"},
    {I, ID_CONNECTING_DAMPER, "制振用連結部材の作成", "Connecting Dampers"},
    {E},
    {I, ID_NODE, "節点追加", "Add Nodes"},
    {P, 0, "アクティブ制御用モデル作成", "Model for Active Control"},
    {I, ID_SENSOR_POSITION, "センサー位置設定", "Sensor Positions"},
    {I, ID_CONTROLLER_POSITION, "制御器位置設定", "Controller Positions"},
    {I, ID_REDUCED_MODEL, "低次元モデル作成と出力", "Reduced Model..."},
    {I, ID_CONTROLLER_INTEGRATION, "解析用制御器の統合", "Controller Integration..."},
    {E},
    {I, ID_NODAL_LOAD, "節点荷重の作成", "Nodal Loads (Dynamic)"},
    {I, ID_MASS, "質量データの作成", "Masses"},
    {I, ID_BOUNDARY, "境界条件の作成", "Boundary Conditions"},
    {I, ID_RIGID_FLOOR, "剛床の作成", "Rigid Floors"},
    {S},
    {I, ID_ELEMENT_LISTING, "要素データの出力", "Element Data Listing"},
    {I, ID_GROUP_DELETION, "グループ別　部材削除", "Delete Members by Group..."},
    {I, ID_GROUP_REPLACEMENT, "部材の要素モデルの集団取替え", "Replace Element Models of Members..."},
    {I, ID_DATA_UPDATE, "部材・要素・断面データの更新", "Update Members, Elements and Sections"},
    {S},
    {I, ID_WALL, "耐震壁の作成", "Shear Walls"},
    {I, ID_WALL_OPENING, "耐震壁開口部の設定", "Wall Openings"},
    {P, 0, "部材消去", "Member Deletion"},
    {I, ID_DELETE_UNCODED, "部材消去(部材コードなし)", "Delete Members without Code"},
    {E},
    {S},
    {I, ID_LONG_TERM_LOAD, "長期荷重の仮計算", "Long-term Loads"},
    {I, ID_SHORT_TERM_LOAD, "短期荷重の計算", "Short-term Loads"},
    {E},
    {P, 0, "加工(&E)", "&Edit"},
    {I, ID_EXTERNAL_INPUT, "外部構造csvファイル入力", "Input of an External Structure CSV..."},
    {I, ID_EXTERNAL_DEFAULTS, "外部構造結合時初期設定", "Join Defaults..."},
    {I, ID_REFERENCE_POINT, "基準点の変更・設定", "Reference Point..."},
    {I, ID_EXTERNAL_JOIN, "外部構造の結合", "Join the External Structure"},
    {I, ID_EXTERNAL_CLEAR, "入力情報の消去", "Clear the External Structure"},
    {I, ID_STRUCTURE_CSV, "内部構造のcsvファイル出力", "Structure CSV Output..."},
    {S},
    {I, ID_REFERENCE_PLANE, "基準面", "Reference Plane", true},
    {I, ID_JOIN, "結合", "Join", true},
    {I, ID_COPY_ROTATE_MOVE, "複製・回転・移動", "Copy, Rotate, Move", true},
    {E},
    {P, 0, "ﾍﾙﾌﾟ(&H)", "&Help"},
    {I, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報", "About Modelwork..."},
    {E},
};

// The context menu of a model window (the right button), up to the plane
// popups and after them.
const ui::MenuLine CONTEXT_HEAD[] = {
    {P, 0, "Context", "Context"},
    {I, ID_PERSPECTIVE_ITEMS, "透視図表示項目設定", "Perspective Display Items..."},
    {I, ID_PERSPECTIVE, "立体骨組透視図表示", "Perspective of the Frame"},
};

// Two E lines end the list: the first closes the OpenGL popup, the second the Context popup opened
// in the head. With the three popups of seven lines each between them, the 3 lines of the head and
// the 6 here make a context menu of 30 lines.
const ui::MenuLine CONTEXT_TAIL[] = {
    {I, ui::ID_FILE_PRINT_PREVIEW, "図形出力", "Print Preview"},
    {P, 0, "OpenGL描画用データ入出力", "OpenGL Drawing Data"},
    {I, ID_SAVE_GL_COLOURS, "OpenGL用描画データ出力", "Write OpenGL Drawing Data..."},
    {I, ID_LOAD_GL_COLOURS, "OpenGL用描画データ入力", "Read OpenGL Drawing Data..."},
    {E},
    {E},
};

// The buttons from left to right by command id; a 0 is no command but a gap between two groups.
// The order here is the order in the bar. Commands that have no menu line, such as ID_EDIT_MODE or
// ID_LINKED_DISPLAY, get their caption from the tool tip in the prompts, so a new button of that
// kind needs an entry there as well.
const int WINDOW_TOOLBAR[] = {
    ui::ID_FILE_SAVE, ui::ID_FILE_PRINT_PREVIEW, 0, ui::ID_FILE_NEW, ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE,
    ID_REPAINT, ID_MAGNIFICATIONS, ID_SETTING_PANEL, ID_GRID_LINES, ID_GRID_NODES, ID_REGISTRATION_MESSAGES, 0,
    ID_FIGURES, ID_MEMBER_NUMBERS, ID_ELEMENT_LABELS, ID_MEMBER_KINDS_SHOWN, 0, ID_NODE_SYMBOLS, ID_NODE_NUMBERS, 0,
    ID_GRID_NODE_MODE, ID_EDIT_MODE, 0, ID_PERSPECTIVE, ID_WHOLE_PLAN, ID_WHOLE_Y_ELEVATION, ID_WHOLE_X_ELEVATION, 0,
    ID_LINKED_DISPLAY, 0, ID_PLANE_NEARER, ID_PLANE_FURTHER, 0, ID_NUMBERING_CHOICE, ID_NUMBER_DOWN, ID_NUMBER_UP, 0,
    ID_SENSOR_POSITION, ID_CONTROLLER_POSITION, ID_REDUCED_MODEL, ID_CONTROLLER_INTEGRATION, 0, ID_LOAD_CHECK,
    ID_SOLID_OR_OBLIQUE, ID_OBLIQUE_RIGHT, ID_OBLIQUE_LEFT, ID_SOLID_TRANSPARENT, ID_ROTATION, 0, ID_SECTION_SHAPES,
    ID_STRESS_OUTPUT_ALL, ID_STRESS_OUTPUT_MODE, ID_CREATION_SETTINGS, ID_JOINT_DISPLAY_ALL, ID_JOINT_DISPLAY_EACH, 0,
    ID_LONG_TERM_LOAD, ID_SHORT_TERM_LOAD, 0, ui::ID_APP_ABOUT,
};

// Same form as the window toolbar, with 0 between groups. It neither starts nor ends with a 0,
// because frame_toolbar sets the one gap needed where the two lists meet.
const int MEMBER_TOOLBAR[] = {
    ID_CHECK_SAME_NODE, ID_CHECK_SAME_MEMBER, ID_GRID_SETTING, ID_GRID_OFFSETS, ID_ELEMENTS, 0, ID_BEAM, ID_COLUMN,
    ID_BRACE, ID_SHEAR_MEMBER, ID_ISOLATOR, ID_TMD, ID_BRACE_DAMPER, ID_CONNECTING_DAMPER, ID_RIGID_FLOOR, ID_WALL,
    ID_WALL_OPENING, 0, ID_NODE, 0, ID_STATIC_LOAD, ID_NODAL_LOAD, 0, ID_MASS, 0, ID_BOUNDARY, ID_RIGID_ZONE,
    ID_FLOOR_BRACE, ID_FLOOR_SHEAR, ID_SAME_DISPLACEMENT_MODE, ID_END_EDITING, 0, ID_DELETE_UNCODED,
};

// Status-bar prompts and tool tips; the commands offered only on a toolbar
// or by number have their tool tip here as their caption.
const ui::CommandText PROMPTS[] = {
    {ID_EDIT_MODE, "設定と消去の切り替え\n設定と消去", "Switch between setting and deleting\nSet or delete"},
    {ID_LINKED_DISPLAY, "各ウインドウの連動表示を切り替える\n各ウインドウの連動表示On/Off",
     "Link the windows' planes or not\nLinked display on/off"},
    {ID_NUMBERING_CHOICE, "グループ表示か要素表示かを選ぶ\n詳細表示種別選択",
     "Choose group or element display\nDisplay choice"},
    {ID_NUMBER_UP, "次のグループ番号か要素番号を表示する\nグループ番号か要素番号を後退して表示",
     "Show the next group or element number\nNext number"},
    {ID_NUMBER_DOWN, "前のグループ番号か要素番号を表示する\nグループ番号か要素番号を前進して表示",
     "Show the previous group or element number\nPrevious number"},
    {ID_NODE_SYMBOLS, "節点図形の表示を切り替える\n節点図形On/Off", "Node symbols on or off\nNode symbols"},
    {ID_ANY_MEMBER, "任意の部材を選ぶ\n任意の部材", "Choose any member\nAny member"},
    {ID_GRID_NODE_MODE, "通り芯節点と実節点を切り替える\n通り芯節点と実節点の切り替え",
     "Pick grid nodes or model nodes\nGrid nodes or nodes"},
    {ID_STATIC_LOAD, "静的荷重を設定する\n静的荷重の設定", "Set static loads\nStatic loads"},
    // The menu's nodal loads are the dynamic ones; its prompt says where the
    // static ones are set.
    {ID_NODAL_LOAD, "動的荷重を設定する（静的荷重はツールバーの「静的荷重の設定」か設定パネルの「静荷」で）\n節点荷重の作成",
     "Set dynamic loads (static loads: the toolbar's Static loads, or Static on the setting panel)\nDynamic nodal loads"},
    {ID_SOLID_OR_OBLIQUE,
     "ソリッドモデルで透視図を表示するか、もしくは アイソメ表示する\nソリッドモデルで透視図を表示もしくは アイソメ表示",
     "Solid perspective or oblique plane\nSolid or oblique display"},
    {ID_END_EDITING, "作成・設定・消去処理を中止する\n作成・設定・消去処理の中止",
     "End the creation, setting or deletion\nEnd editing"},
    {ID_MAGNIFICATIONS, "スケールを変更する\nスケールの変更", "Change the magnifications\nMagnifications"},
    {ID_SECTION_TOOL, "特殊断面データを変更する\n特殊断面データの変更", "Change the special sections\nSpecial sections"},
    {ID_OBLIQUE_RIGHT, "アイソメ表示を90度右回転する\nアイソメ表示を90度右回転",
     "Turn the oblique display right\nTurn right"},
    {ID_OBLIQUE_LEFT, "アイソメ表示を90度左回転する\nアイソメ表示を90度左回転", "Turn the oblique display left\nTurn left"},
    {ID_SAME_DISPLACEMENT_MODE, "他節点と変位を同一化する\n他節点と変位同一化設定",
     "Same displacement as another node\nSame displacement"},
    {ID_FLOOR_BRACE, "床をブレースに置換する\n床のブレース置換", "Replace a floor by braces\nFloor braces"},
    {ID_FLOOR_SHEAR, "床をせん断要素に置換する\n床のせん断要素置換",
     "Replace a floor by shear elements\nFloor shear elements"},
    {ID_RIGID_ZONE, "剛域をセットする\n剛域のセット", "Set rigid zones\nRigid zones"},
    {ID_SOLID_TRANSPARENT, "ソリッドモデルの全部材を透視描画にする\nソリッドモデルの全部材透視描画",
     "Draw every solid member transparent\nTransparent solids"},
    {ID_SECTION_SHAPES, "特殊部材ソリッド図形描画用ダイアログを表示する\n特殊部材ソリッド図形描画用ダイアログの表示",
     "Section shapes of the solid drawing\nSection shapes"},
};

// The same three keys are also written after the tab in the captions of the File menu, in both
// languages. Nothing ties the two places together, so a key changed here has to be changed there
// too, or the menu shows the wrong one.
const ui::Accelerator ACCELERATORS[] = {
    {"Ctrl+N", ui::ID_FILE_NEW},
    {"Ctrl+S", ui::ID_FILE_SAVE},
    {"Ctrl+P", ui::ID_FILE_PRINT},
};

// A menu with the plane popups between its two parts; the popups' captions
// are those of the menu (the context menu writes Y and X full width).
std::vector<ui::MenuLine> with_plane_popups(std::span<const ui::MenuLine> head, std::span<const ui::MenuLine> tail,
                                            const char* y_caption, const char* x_caption)
{
    // The head is copied, not changed, since it is a constant table; the result is a list of its
    // own that the caller has to keep alive while spans point into it.
    std::vector<ui::MenuLine> out(head.begin(), head.end());
    // Appends one complete popup to the list. It holds the list by reference, so it is of use only
    // inside this function.
    const auto popup = [&out](const char* japanese, const char* english, std::span<const ui::MenuLine> items) {
        // The id is 0 because a popup line opens a submenu and runs no command.
        out.push_back({P, 0, japanese, english});
        out.insert(out.end(), items.begin(), items.end());
        // Without this end line the next popup, and after it the tail, would be nested inside this
        // one. For the plan items the popup comes to seven lines: the opening one, five items and
        // the end.
        out.push_back({E});
    };
    // The plan caption is the same in both menus, so it is fixed here, while the Japanese captions
    // of the two elevations come from the caller. Their English captions do not differ between the
    // menus.
    popup("骨組平面表示", "Plan of the Frame", PLAN_ITEMS);
    popup(y_caption, "Elevation of the Frame (Y)", Y_ITEMS);
    popup(x_caption, "Elevation of the Frame (X)", X_ITEMS);
    // The tail comes last because it closes the popup that the head left open; the three plane
    // popups have closed themselves by then.
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

}  // namespace

// The span points into a list that lives until the program ends, so callers may keep it. Later
// calls return the same lines without building them again.
std::span<const ui::MenuLine> main_menu()
{
    // A function-local static is built once, on the first call, and the language makes that safe
    // against two threads calling at the same time. A plain local vector would be gone on return
    // and leave the span dangling.
    static const std::vector<ui::MenuLine> lines =
        with_plane_popups(MAIN_HEAD, MAIN_TAIL, "骨組立面表示（Y面）", "骨組立面表示（X面）");
    return lines;
}
// Gives the lines for the right button's menu, built and kept in the same way as the main menu.
// The outermost popup, captioned Context, encloses the others.
std::span<const ui::MenuLine> context_menu()
{
    // The captions differ from those of the main menu just in the full-width Y and X; the items
    // under them come from the same tables.
    static const std::vector<ui::MenuLine> lines =
        with_plane_popups(CONTEXT_HEAD, CONTEXT_TAIL, "骨組立面表示（Ｙ面）", "骨組立面表示（Ｘ面）");
    return lines;
}
// The window part alone. The span covers the constant table itself, so it needs no building and
// stays valid throughout.
std::span<const int> window_toolbar() { return WINDOW_TOOLBAR; }
// The member part alone, for a use apart from the window buttons; frame_toolbar joins the two.
std::span<const int> member_toolbar() { return MEMBER_TOOLBAR; }
// Joins the two toolbar tables into one list on the first call and returns a view of that list
// afterwards. The two tables stay as they are, so either can still be shown by itself.
std::span<const int> frame_toolbar()
{
    // The lambda is called on the spot, so the list can be filled in steps and still be const
    // afterwards.
    static const std::vector<int> ids = [] {
        std::vector<int> out(std::begin(WINDOW_TOOLBAR), std::end(WINDOW_TOOLBAR));
        // The gap between the last window button, the about box, and the first member button, the
        // same-node check.
        out.push_back(0);
        out.insert(out.end(), std::begin(MEMBER_TOOLBAR), std::end(MEMBER_TOOLBAR));
        return out;
    }();
    return ids;
}
// The buttons that show the window layer's own pictures; Modelwork paints
// the others (toolbar_icons.h).
const ui::CommandIcon LAYER_ICONS[] = {
    {ID_MAGNIFICATIONS, ui::Icon::magnification},
    {ID_SOLID_OR_OBLIQUE, ui::Icon::toggle_solid},
    {ID_ROTATION, ui::Icon::rotate_all},
};
// Just three commands are listed, and their buttons all stand in the window toolbar.
std::span<const ui::CommandIcon> toolbar_icons() { return LAYER_ICONS; }
// Each text has two parts split by a line break: the status-bar prompt before it and the tool tip
// after it. Both parts are needed in the Japanese and in the English text.
std::span<const ui::CommandText> prompts() { return PROMPTS; }
std::span<const ui::Accelerator> accelerators() { return ACCELERATORS; }

// Collects the tables into the description from which the main frame is made. The tables it draws
// on have static storage, so the result can be passed on and kept whether its fields copy them or
// refer to them.
ui::FrameSpec frame_spec()
{
    ui::FrameSpec spec;
    // The model windows are child windows of one frame, which is also why a child menu is set
    // below.
    spec.mdi = true;
    spec.title = "VARDO Modelwork";
    // Frame and child windows get the same menu. The first call builds the lines and the second
    // returns the same ones, so the commands on offer do not depend on a model window being open.
    spec.menu = main_menu();
    spec.child_menu = main_menu();
    spec.prompts = prompts();
    spec.toolbar = frame_toolbar();
    spec.icons = toolbar_icons();
    spec.accelerators = accelerators();
    // Labels for four keyboard states: kana input, caps lock, num lock and scroll lock.
    spec.status_panes = {"ｶﾅ", "CAP", "NUM", "SCRL"};
    return spec;
}

}  // namespace mw::app
