// statview/ui/page_print.h, namespace statview
// Command 32836 "Comments of Graph": the print settings every printed page
// reads (the comment, black-and-white or colour printing, the two print
// line widths and the print fill colour), edited in dialog 154.
#pragma once

#include "presenter/ui/print_page_frame.h"
#include "presenter/ui/output_settings.h"

namespace statview {

// The program's English title in the band of Statview's printed pages.
inline constexpr const char* STATIC_PRINT_TITLE = "Static Analysis of 3-D Frame Structures";

struct Program;
class CDynviewView;

// The texts of the band of every printed page of Statview: the case
// title, the date, the comment, and the program's title at 0.545 of the
// band's width right of its divider at 0.54.
dynview::PageTexts static_page_texts(const Program& p);

// The print settings Statview starts with: black and white, members 3 and
// other lines 2 pixels wide, the print fill (0, 80, 130).
dynview::PrintSettings initial_print_settings();

// The pen widths of members' lines `members` and other lines `other`: as
// the dynamic presenter's, but the second black pen follows the other
// lines (other + 2).
dynview::PrintPenWidths print_pen_widths(int members, int other);

// The dialog filled with the program's print settings; OK takes them back
// and makes the print pens' widths again, Cancel keeps them.
void OnCommentsOfGraph(Program& p);

// Adds the command to a view.
void wire_page_print(Program& p, CDynviewView& v);

}  // namespace statview
