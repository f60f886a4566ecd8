// statview/ui/page_print.cpp, namespace statview
#include "statview/ui/page_print.h"

#include "platform/ui/dialog.h"
#include "statview/shell/commands.h"
#include "statview/ui/dialogs/comment_dialog.h"
#include "statview/ui/program.h"
#include "statview/ui/statview_view.h"

namespace statview {

// Built anew from the program on each call, so a comment changed in the dialog appears in the next
// texts made.
dynview::PageTexts static_page_texts(const Program& p)
{
    dynview::PageTexts t{p.startup.c.title, dynview::print_date(), p.print.comment};
    t.program_title = STATIC_PRINT_TITLE;
    t.title_at = 0.545;
    t.divider_at = 0.54;
    return t;
}

dynview::PrintSettings initial_print_settings()
{
    dynview::PrintSettings s;
    s.members_line_width = 3;
    s.other_line_width = 2;
    // The pens are derived from the two widths, so these are set first.
    s.pens = print_pen_widths(s.members_line_width, s.other_line_width);
    return s;
}

dynview::PrintPenWidths print_pen_widths(int members, int other)
{
    dynview::PrintPenWidths w = dynview::PenWidthsFor(members, other);
    // Replaces the value PenWidthsFor gave, so it has to follow that call; other lines of width 2
    // give 4 here.
    w.black[1] = other + 2;
    return w;
}

void OnCommentsOfGraph(Program& p)
{
    dynview::PrintSettings& s = p.print;
    CDIG_coment dlg;
    // Filled by position, so the order must match the dialog's fields. The dialog edits this copy,
    // which is why leaving it without OK changes nothing.
    dlg.fields = {s.comment, s.colour_printing, s.members_line_width, s.other_line_width, s.background};
    if (dlg.do_modal() != ui::IDOK) return;
    s.comment = dlg.fields.comment;
    s.colour_printing = dlg.fields.colour_printing;
    s.members_line_width = dlg.fields.members_line_width;
    s.other_line_width = dlg.fields.other_line_width;
    s.background = dlg.fields.background;
    // The pens are stored apart from the widths and would keep their old values if not remade
    // here.
    s.pens = print_pen_widths(s.members_line_width, s.other_line_width);
}

void wire_page_print(Program& p, CDynviewView& v)
{
    v.commands().on(ID_COMMENTS_OF_GRAPH, [&p] { OnCommentsOfGraph(p); });
}

}  // namespace statview
