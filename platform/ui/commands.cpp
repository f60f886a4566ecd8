// platform/ui/commands.cpp
#include "platform/ui/commands.h"

#include <atomic>

#include "platform/sys/sys.h"

namespace ui {
namespace {

// Turns the command tables into what the current language and the current state of the program
// allow. One process-wide language setting is shared: pick and menu_for_language read it at each
// call, so a menu built earlier keeps its old language until it is built again. The handlers live
// in command maps, and a chain of these is searched in order: route_command first asks
// query_command for the state and only then looks for a handler to run.
Language language_from_environment()
{
    return sys::japanese_environment() ? Language::japanese : Language::english;
}

// The environment is read once, at the first use of the store; a set_language that comes first
// still reads it and then overwrites the result.
std::atomic<int>& language_store()
{
    static std::atomic<int> lang{static_cast<int>(language_from_environment())};
    return lang;
}

}  // namespace

Language language() { return static_cast<Language>(language_store().load()); }
void set_language(Language lang) { language_store().store(static_cast<int>(lang)); }

// Only nullptr counts as absent: an empty caption is returned as it is.
const char* pick(const char* japanese, const char* english)
{
    if (language() == Language::japanese) return japanese ? japanese : english;
    return english ? english : japanese;
}

Icon standard_icon(int id)
{
    switch (id) {
    case ID_FILE_NEW: return Icon::new_file;
    case ID_FILE_OPEN: return Icon::open_file;
    case ID_FILE_SAVE: return Icon::save_file;
    case ID_FILE_PRINT_SETUP: return Icon::print_setup;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT: return Icon::print;
    case ID_FILE_PRINT_PREVIEW: return Icon::print_preview;
    case ID_WINDOW_CASCADE: return Icon::cascade;
    case ID_WINDOW_TILE_HORZ: return Icon::tile;
    case ID_APP_ABOUT: return Icon::about;
    case ID_APP_EXIT: return Icon::exit;
    default: return Icon::none;
    }
}

// The first match ends the search, so a table entry with Icon::none hides the standard picture.
Icon icon_for(std::span<const CommandIcon> table, int id)
{
    for (const CommandIcon& c : table)
        if (c.id == id) return c.icon;
    return standard_icon(id);
}

PromptParts split_prompt(std::string_view text)
{
    // '\n' cannot be the trail byte of a CP932 character, so a plain search
    // is safe.
    const std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos) return {std::string(text), {}};
    // Only the first break splits; later ones stay in the tool tip.
    return {std::string(text.substr(0, nl)), std::string(text.substr(nl + 1))};
}

std::vector<MenuLine> menu_for_language(std::span<const MenuLine> lines)
{
    std::vector<MenuLine> out;
    int skip_depth = 0;   // inside a popup left out of this language
    for (const MenuLine& l : lines) {
        if (skip_depth > 0) {
            if (l.kind == MenuKind::popup) ++skip_depth;
            // A nested popup raises the depth to 2 and its end lowers it to 1; the outer end
            // brings it to 0 and is itself dropped by the continue.
            if (l.kind == MenuKind::end) --skip_depth;
            continue;
        }
        const bool here = (language() == Language::japanese ? l.japanese : l.english) != nullptr;
        // Separators and ends pass without a caption, so each kept popup keeps its end.
        if (l.kind == MenuKind::popup && !here) skip_depth = 1;
        else if (l.kind != MenuKind::item || here) out.push_back(l);
    }
    return out;
}

// The result is a view into the caller's table, not a copy.
std::span<const MenuLine> first_popup(std::span<const MenuLine> lines)
{
    std::size_t first = 0;
    while (first < lines.size() && lines[first].kind != MenuKind::popup) ++first;
    if (first == lines.size()) return {};
    std::size_t last = first + 1;
    for (int depth = 1; last < lines.size(); ++last) {
        if (lines[last].kind == MenuKind::popup) ++depth;
        if (lines[last].kind == MenuKind::end && --depth == 0) break;
    }
    // For popup, item, popup, item, end, end, first is 0 and last is 5, which gives the four lines
    // between.
    return lines.subspan(first + 1, last - first - 1);
}

std::string check_menu(std::span<const MenuLine> lines)
{
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == MenuKind::popup) ++depth;
        if (lines[i].kind == MenuKind::end && --depth < 0)
            return "line " + std::to_string(i + 1) + ": end without a popup";
        if (lines[i].kind == MenuKind::item && lines[i].id == 0)
            return "line " + std::to_string(i + 1) + ": item without a command number";
    }
    if (depth != 0) return std::to_string(depth) + " popup(s) not closed";
    return {};
}

void CommandMap::on_range(int first, int last, std::function<void(int)> h)
{
    // Both bounds are included, and each number gets its own copy of h, replacing any earlier
    // handler.
    for (int id = first; id <= last; ++id) handlers_[id] = [h, id] { h(id); };
}

void CommandMap::run(int id) const
{
    const auto it = handlers_.find(id);
    // Calling an empty std::function would throw, hence the second test.
    if (it != handlers_.end() && it->second) it->second();
}

void CommandMap::update(int id, CommandUI& ui) const
{
    const auto it = updates_.find(id);
    if (it != updates_.end() && it->second) it->second(ui);
}

CommandUI query_command(const CommandChain& chain, int id)
{
    CommandUI ui;
    for (const CommandMap* map : chain) {
        if (map && map->has_update(id)) {
            map->update(id, ui);
            return ui;
        }
    }
    ui.enabled = false;
    for (const CommandMap* map : chain)
        if (map && map->has_handler(id)) ui.enabled = true;
    return ui;
}

bool route_command(const CommandChain& chain, int id)
{
    // The deciding update handler may sit on a different map from the command handler.
    if (!query_command(chain, id).enabled) return false;
    for (const CommandMap* map : chain) {
        if (map && map->has_handler(id)) {
            map->run(id);
            return true;
        }
    }
    return false;
}

}  // namespace ui
