// platform/ui/print.h, namespace ui
// Printing and print preview in the manner of the programs' views: the
// print command asks for the printer, the view says how many pages it has,
// then draws each page on a DC whose drawing rectangle is the page's
// printable area in printer pixels. Where the machine has no printer the
// pages go to a PDF file that the user names; a print to a named PDF file
// needs no question at all.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/dc.h"

class QPrinter;
class QWidget;

namespace ui {

struct PrintInfo {
    int current_page = 1;
    int min_page = 1;
    int max_page = 1;         // 0: unknown, pages run until continue_printing is false
    Rect draw_rect;           // printable area of the page, printer pixels
    bool preview = false;
    bool continue_printing = true;
    int dpi = 600;
};

// What a printed document draws; a view prints through PrintableView.
class Printable {
public:
    virtual ~Printable() = default;
    // Sets the page range; false cancels the print.
    virtual bool prepare_printing(PrintInfo& info);
    virtual void begin_printing(DC& dc, PrintInfo& info);
    virtual void print_page(DC& dc, PrintInfo& info) = 0;
    virtual void end_printing(DC& dc, PrintInfo& info);
};

enum class Orientation { portrait, landscape };

// Runs the pages of `doc` on `printer`; the number of pages printed (0 when
// the printer could not be opened or the document cancelled).
int print_on(Printable& doc, QPrinter& printer, bool preview);

// Prints `doc` on A4 to the PDF file `path` (CP932). The file appears whole
// or not at all: the pages are written beside it and moved into place when
// done. The number of pages; 0 and a message through the asker on failure.
int print_to_pdf(Printable& doc, const std::string& path, Orientation orientation = Orientation::portrait);

// The first page of `doc` drawn into a white bitmap of width x height
// through a printing device context, as a printer of that page size would
// draw it: the page a test reads the paper's pixels from, and a screenshot
// shows. A document that cancels gives the white page.
Bitmap print_to_bitmap(Printable& doc, int width, int height);

// The folder a print to a PDF file starts in: the program's document
// folder (a case's folder), given once at start; "" the current folder.
// The print command's file dialog starts there, and the print preview's
// printer proposes the file proposed_pdf(title) there.
void set_print_folder(std::string folder);
const std::string& print_folder();
// print_folder()/title.pdf (the title without blanks at either end); "" when
// no folder was given.
std::string proposed_pdf(std::string_view title);

// The print command: the print dialog for the system's printer, or where
// there is none, the file dialog for a PDF file (A4 in `orientation`).
// Pages printed; 0 when cancelled or failed (a failure is shown).
int print(Printable& doc, std::string_view title, Orientation orientation = Orientation::portrait);

// The print preview command.
void print_preview(Printable& doc, std::string_view title);

// The printer set-up command: the print dialog on the process's printer
// settings (the printer and the page orientation), which the later print
// commands start from. Where the machine has no printer it says that the
// pages go to a PDF file. False when cancelled or without a printer.
bool print_setup();

// A view printed as one page drawn by its on_print (the print and print
// preview commands of the frame print the active view so).
class View;
class PrintableView : public Printable {
public:
    explicit PrintableView(View& v) : view_(v) {}
    void print_page(DC& dc, PrintInfo& info) override;

private:
    View& view_;
};

}  // namespace ui
