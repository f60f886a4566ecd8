// platform/ui/commands.h, namespace ui
// Commands by number, as the programs' menus, toolbars and accelerators name
// them, and the routing of a command to the first handler along a chain of
// command maps (the active view first, then the frame, then the
// application). Plain C++: the frame turns these tables into Qt menus and
// actions, and command decisions are tested without a window.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The user-interface language. Menus, toolbars and dialogs that exist in
// both languages show the Japanese texts under a Japanese user interface
// and the English ones otherwise.
enum class Language { english, japanese };

// The language of the process: japanese when LC_ALL, LC_MESSAGES or LANG
// (the first one set) begins with "ja", until set_language says otherwise.
Language language();
void set_language(Language lang);

// The caption of the current language; the other one when the current one is
// absent (nullptr). nullptr when both are.
const char* pick(const char* japanese, const char* english);

// Command numbers of the standard commands that the layer's frames handle
// themselves (the numbers the programs' tables use for them).
enum StandardCommand : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// One command: its number, its status-bar prompt and tool tip as the string
// table gives them ("prompt\ntool tip", either part may be empty), in both
// languages.
struct CommandText {
    int id = 0;
    const char* japanese = nullptr;
    const char* english = nullptr;
};

// The prompt (before the line break) and the tool tip (after it) of a
// string-table text; without a line break the whole text is the prompt and
// there is no tool tip.
struct PromptParts {
    std::string prompt, tip;
};
PromptParts split_prompt(std::string_view text);

// A menu written as a resource script is: popups, items and separators,
// each popup closed by an `end` line. An item's caption may carry an
// accelerator text after a tab ("新規作成(&N)\tCtrl+N"). A line whose caption
// for the current language is nullptr is not part of that language's menu
// (a popup so left out takes its whole contents with it), so one table can
// hold two menus that differ in a few entries.
enum class MenuKind { popup, item, separator, end };
struct MenuLine {
    MenuKind kind = MenuKind::item;
    int id = 0;                       // items only
    const char* japanese = nullptr;
    const char* english = nullptr;
    bool grayed = false;              // shown disabled whatever the handlers say
};

// The lines of the current language's menu: lines whose caption for it is
// nullptr left out, a popup with everything in it up to its end.
std::vector<MenuLine> menu_for_language(std::span<const MenuLine> lines);

// The contents of the first popup of a table, up to its own end (a popup
// menu resource is one popup holding the items). Empty without a popup.
std::span<const MenuLine> first_popup(std::span<const MenuLine> lines);

// A menu table checked for its structure: every popup closed, no `end`
// without a popup. Empty when sound, else what is wrong.
std::string check_menu(std::span<const MenuLine> lines);

// A toolbar: command numbers in order, 0 for a gap.
using ToolbarTable = std::span<const int>;

// The picture of a toolbar button: a small set drawn by the layer
// (platform/ui/icons.h), so that each command of a toolbar is told apart
// at a glance. A program's table names the picture of each of its buttons;
// the standard commands have theirs from the layer.
enum class Icon {
    none,
    // files, printing, windows
    new_file, open_file, save_file, copy_file, print, print_preview, print_setup, tile, cascade, about, exit,
    new_window,
    // running an analysis
    control_panel, start, stop, resume, finish, magnification, toggle_solid, midcourse_eigen, act_limits,
    semiact_update, clear_info,
    // the case manager's data, modellers, solvers, presenters and reporter
    new_shear_case, shear_data, static_data, dynamic_data, frame_modeler, new_model, edit_model, static_analysis,
    dynamic_analysis, lumped_dynamic, parallel_static, parallel_dynamic, active_analysis, static_result,
    dynamic_result, active_result, reporter,
    // a presenter's animation, pick memories and solid pictures
    step_forward, ten_steps_forward, ten_steps_backward, memorise_nodes, clear_nodes, memorise_members,
    clear_members, memorise_fibres, clear_fibres, member_end_results, perspective_cut, cut_forward, cut_back,
    rotate_all, see_through, fibre_stresses, fibre_setting,
    count_
};
struct CommandIcon {
    int id = 0;
    Icon icon = Icon::none;
};

// The picture of a standard command (Icon::none for any other number).
Icon standard_icon(int id);
// The picture of command `id`: the program's table first, then the
// standard commands'; Icon::none when neither names one.
Icon icon_for(std::span<const CommandIcon> table, int id);

// An accelerator: the keys in Qt's portable form ("Ctrl+C", "Shift+Insert",
// "Alt+Backspace", "F6") and the command they give.
struct Accelerator {
    const char* keys = nullptr;
    int id = 0;
};

// What an update handler decides about a command's menu item and button.
struct CommandUI {
    bool enabled = true;
    int check = 0;            // 0 clear, 1 checked
    std::string text;         // a new caption (CP932) when not empty
};

// The handlers of one object in the chain: a command handler runs the
// command, an update handler decides its state. A command with an update
// handler but no command handler is still shown in the state the update
// handler gives.
class CommandMap {
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CommandUI&)>;

    void on(int id, Handler h) { handlers_[id] = std::move(h); }
    void on_update(int id, UpdateHandler h) { updates_[id] = std::move(h); }
    // A range of numbers to one handler, which receives the number.
    void on_range(int first, int last, std::function<void(int)> h);

    bool has_handler(int id) const { return handlers_.count(id) != 0; }
    bool has_update(int id) const { return updates_.count(id) != 0; }
    void run(int id) const;
    void update(int id, CommandUI& ui) const;

private:
    std::map<int, Handler> handlers_;
    std::map<int, UpdateHandler> updates_;
};

// The chain of a frame in routing order (null entries are skipped).
using CommandChain = std::vector<const CommandMap*>;

// Runs command `id` on the first map of the chain that handles it, unless
// the update handler met first along the chain disables it. True when a
// handler ran.
bool route_command(const CommandChain& chain, int id);

// The state of command `id`: the first update handler along the chain
// decides; without one the command is enabled when some map handles it and
// disabled when none does.
CommandUI query_command(const CommandChain& chain, int id);

}  // namespace ui
