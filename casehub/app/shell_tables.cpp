// casehub/app/shell_tables.cpp
#include "casehub/app/shell_tables.h"

#include <cstdio>

namespace casehub::app {

namespace {

// Serves the toolbar rows and the accelerator table as spans over constant arrays, and formats the
// memory line of the about box. The spans copy nothing and stay valid for the whole run. In both
// rows a 0 parts groups of buttons; the English row has neither 32860 nor the parallel commands
// 32868 and 32870.
const int TOOLBAR_EN[] = {57601, 32809, 57600, 32843, 0,     32844, 0,     32804, 32805, 0,
                          32773, 32800, 32845, 0,     32777, 32778, 0,     32833, 0,     57664};
const int TOOLBAR_JA[] = {57601, 57600, 32809, 0,     32861, 32862, 32860, 0,     32773,
                          32845, 0,     32868, 32870, 0,     32777, 32778, 0,     32905,
                          32898, 0,     32833, 57664, 0,     32843, 32844, 32804, 32805};

// Only 32809, 57600 and 57601 reach the program's commands; print goes to
// the empty view, and the editing keys have no handler.
const Accelerator ACCELERATORS[] = {
    {"Ctrl+C", 32809},       {"Ctrl+N", 57600},    {"Ctrl+O", 57601},        {"Ctrl+P", 57607},
    {"Ctrl+S", 57603},       {"Ctrl+V", 57637},    {"Shift+Ins", 57637},     {"Ctrl+X", 57635},
    {"Shift+Del", 57635},    {"Ctrl+Ins", 57634},  {"Ctrl+Z", 57643},        {"Alt+Backspace", 57643},
    {"F6", 57680},           {"Shift+F6", 57681},
};

}  // namespace

std::span<const int> toolbar_commands(bool japanese)
{
    if (japanese) return TOOLBAR_JA;
    return TOOLBAR_EN;
}

std::span<const Accelerator> accelerator_table() { return ACCELERATORS; }

std::string about_memory_text(std::uint64_t available_bytes)
{
    char buf[48];
    // Whole millions only, the rest being dropped: 1999999 bytes read "1  M byte".
    std::snprintf(buf, sizeof buf, "%lld  M byte", static_cast<long long>(available_bytes / 1000000u));
    return buf;
}

}  // namespace casehub::app
