// presenter/ui/print_page_frame.h, namespace dynview
// The furniture of every printed page of a result window is the kit's
// (appkit/logic/print_page.h): the outer frame, the title band with the
// logo square, the case title, the program's title and the date, the
// comment box at the foot. What stays here is the presenter's own print
// settings taken onto a page's layout.
#pragma once

#include "appkit/logic/print_page.h"
#include "presenter/frame/print_frame.h"
#include "presenter/ui/output_settings.h"

namespace dynview {

using appkit::DrawLogo;
using appkit::DrawPageFurniture;
using appkit::PageTexts;
using appkit::PRINT_PROGRAM_TITLE;
using appkit::page_body;
using appkit::print_date;

// The user's print settings ("Comments of Graph") on a page's layout: the
// colour choice, the two print line widths and the print background. The
// page's own colour flag stays as the furniture set it; each print form
// decides from the choice what it draws in colour.
void take_print_settings(PrintPageLayout& layout, const PrintSettings& settings);

}  // namespace dynview
