// appkit/ui/dialogs/about_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/about_dialog.h"

#include <cstdio>

#include "platform/sys/sys.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace appkit {

std::string free_memory_text(std::uint64_t available_bytes)
{
    char text[48];
    // The division drops the remainder, so 1999999 bytes read "1  M byte". The largest 64-bit
    // count leaves 14 digits, well within the buffer and the signed type.
    std::snprintf(text, sizeof text, "%lld  M byte", static_cast<long long>(available_bytes / 1000000u));
    return text;
}

AboutDialog::AboutDialog(const AboutText& text, std::optional<std::uint64_t> available_bytes)
    : ui::Dialog(100, ui::pick("バージョン情報", text.caption_en))
{
    label(text.name);
    next_row();
    label(ui::pick(text.what_ja, text.what_en));
    next_row();
    label(ui::pick("使用可能なメモリ :", "Free physical memory :"));
    // The static is created even without a reading, so the dialog keeps the same controls either
    // way.
    label(available_bytes ? free_memory_text(*available_bytes) : std::string(), 1255);
    next_row();
    button(ui::IDOK, "OK");
}

void show_about(const AboutText& text)
{
    std::optional<std::uint64_t> available;
    // A failed reading leaves the optional empty, and the box is still shown.
    if (const auto m = sys::memory_status()) available = m->available_bytes;
    AboutDialog d(text, available);
    ui::asker().dialog(d);
}

}  // namespace appkit
