// presenter/ui/section_page.h, namespace dynview
// What the section windows of both presenters draw and say alike: the
// printed page of a section window, the fibre memory's marks on the
// picture and the fibre a right click adds to the memory or takes out of
// it, and the messages of a section window without data or without the
// window a pick goes to. Each presenter's section window content calls
// them with its own clock and settings.
#pragma once

#include <string>

#include "platform/ui/dc.h"
#include "presenter/section/section_content.h"

namespace dynview {

// The section window's printed page: its heading, the step line
// (`step_name` and `step_text`) beside the member's data, and the window's
// picture at 1-based `current_step` in a frame that keeps the proportions
// of the `window`, clipped to its frame, in colour when `colour_printing`
// (the pens of the colour key too when `colour_key`: the window's colours
// changed); nothing while the window shows nothing.
void print_section_page(appkit::Canvas& c, const ui::Rect& page, SectionContent& content, ui::Size window,
                        int current_step, float time, const char* step_name, const std::string& step_text,
                        bool colour_printing, bool colour_key = false);

// The fibre memory's marks on the fibres of the member of `content` in
// its picture drawn last.
void mark_fibre_memory(ui::DC& dc, const SectionContent& content);

// A right click of fibre memory input in a section picture drawn last: the
// fibre of `content` nearest to (x, y) added to the fibre memory (`add`)
// or taken out of it; a full memory, or a fibre it does not hold, is said.
void memorise_picked_fibre(const SectionContent& content, bool add, int x, int y);

// Message texts of the section windows of both presenters.
inline constexpr const char* NO_SECTION_DATA_TEXT = "Sorry! No section data";
inline constexpr const char* CANNOT_SEND_TEXT = "メッセージを送信できません。";

}  // namespace dynview
