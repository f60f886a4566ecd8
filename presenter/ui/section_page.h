// presenter/ui/section_page.h, namespace dynview
// What the section windows of both presenters draw and say alike: the
// print style of a section window's picture, the fibre memory's marks on the
// picture and the fibre a right click adds to the memory or takes out of
// it, and the messages of a section window without data or without the
// window a pick goes to. Each presenter's section window content calls
// them with its own clock and settings.
#pragma once

#include <string>

#include "platform/ui/dc.h"
#include "presenter/section/section_content.h"
#include "presenter/ui/output_settings.h"

namespace dynview {

// The print style of a section window's picture on a page whose text unit
// is `unit` and whose page font is `font`: pen A takes the width of the
// other lines and pen B that of members as "Comments of Graph" sets them
// (page units), the colours as the settings' colour printing says, the
// colour key of the pictures when `colour_key`.
SectionPrintStyle section_print_style(const PrintSettings& settings, int unit, const ui::Font& font, bool colour_key);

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
