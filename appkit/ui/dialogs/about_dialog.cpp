// dynsolve/app/ui/dialogs/about_dialog.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/about_dialog.h"

#include <cstdio>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace dyn::app {

std::string free_memory_text(std::uint64_t available_bytes)
{
    char text[48];
    std::snprintf(text, sizeof text, "%lld  M byte", static_cast<long long>(available_bytes / 1000000u));
    return text;
}

AboutDialog::AboutDialog(std::optional<std::uint64_t> available_bytes)
    : ui::Dialog(100, ui::pick("バージョン情報", "About Dynsolve"))
{
    label("VARDO Dynsolve");
    next_row();
    label(ui::pick("立体骨組の動的解析（時刻歴応答解析・固有値解析）", "Dynamic analysis of 3-D frames (time history and eigenvalues)"));
    next_row();
    label(ui::pick("使用可能なメモリ :", "Free physical memory :"));
    label(available_bytes ? free_memory_text(*available_bytes) : std::string(), 1255);
    next_row();
    button(ui::IDOK, "OK");
}

}  // namespace dyn::app
