// appkit/ui/dialogs/about_dialog.h, namespace appkit
// Dialog 100, the about box of the programs whose box shows the free
// physical memory: the program's name, what it does, the memory in static
// 1255 and OK. The about command of the program's frame shows it modally.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/dialog.h"

namespace appkit {

// A program's own texts of the box (CP932).
struct AboutText {
    const char* name;          // "VARDO Dynsolve", in both languages
    const char* caption_en;    // "About Dynsolve"; the Japanese caption is "バージョン情報"
    const char* what_ja;       // what the program does
    const char* what_en;
};

// The free memory as static 1255 shows it: whole millions of bytes.
std::string free_memory_text(std::uint64_t available_bytes);

class AboutDialog : public ui::Dialog {
public:
    // `available_bytes`: the free physical memory; none when it cannot be
    // read (the field stays empty).
    AboutDialog(const AboutText& text, std::optional<std::uint64_t> available_bytes);
};

// The box of `text` with the memory free now, modal through the asker.
void show_about(const AboutText& text);

}  // namespace appkit
