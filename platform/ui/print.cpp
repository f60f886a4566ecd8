// platform/ui/print.cpp
#include "platform/ui/print.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/qtext.h"

namespace ui {

// Leaves `info` as it came, so a document that overrides only print_page keeps the default range 1
// to 1 and prints one page.
bool Printable::prepare_printing(PrintInfo& info)
{
    (void)info;
    return true;
}
void Printable::begin_printing(DC& dc, PrintInfo& info)
{
    (void)dc;
    (void)info;
}
void Printable::end_printing(DC& dc, PrintInfo& info)
{
    (void)dc;
    (void)info;
}

void PrintableView::print_page(DC& dc, PrintInfo& info) { view_.on_print(dc, info); }

int print_on(Printable& doc, QPrinter& printer, bool preview)
{
    PrintInfo info;
    info.preview = preview;
    info.dpi = printer.resolution();
    // Asked before the painter opens the printer, so a cancelled document starts no print job and
    // gets no end_printing call.
    if (!doc.prepare_printing(info)) return 0;
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    // The painter's origin is the corner of the printable area, not of the paper, so draw_rect
    // starts at 0, 0 and takes only the size.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    info.draw_rect = {0, 0, page.width(), page.height()};
    DC dc(&painter, {page.width(), page.height()});
    dc.set_printing(true);
    if (preview) dc.set_preview_resolution(printer.resolution());
    doc.begin_printing(dc, info);
    // A document that does not know its length gets a generous bound, so
    // that one that never says stop cannot print forever.
    const int last = info.max_page > 0 ? info.max_page : info.min_page + 9999;
    int pages = 0;
    // A range of 3 to 5 prints three pages with two calls of newPage; a max_page above zero but
    // below min_page prints none and returns 0.
    for (int p = info.min_page; p <= last; ++p) {
        // Opening the painter has already begun the first page, so a new one is asked for only
        // between pages; a refusal ends the run with the pages counted so far.
        if (pages > 0 && !printer.newPage()) break;
        info.current_page = p;
        // Pen, font, clip or transform changes that one page makes on the painter must not carry
        // over to the next.
        painter.save();
        doc.print_page(dc, info);
        painter.restore();
        ++pages;
        // Looked at after the page is drawn, so the page that clears the flag still counts.
        if (!info.continue_printing) break;
    }
    doc.end_printing(dc, info);
    painter.end();
    return pages;
}

Bitmap print_to_bitmap(Printable& doc, int width, int height)
{
    Bitmap page(width, height);
    PrintInfo info;
    info.preview = true;
    info.dpi = 72;
    if (!doc.prepare_printing(info)) return page;
    info.draw_rect = {0, 0, width, height};
    info.current_page = info.min_page;
    {
        // The DC lives only in this block and is gone before the bitmap is returned.
        DC dc(page);
        dc.set_printing(true);
        doc.begin_printing(dc, info);
        doc.print_page(dc, info);
        doc.end_printing(dc, info);
    }
    return page;
}

namespace {

QPageLayout::Orientation qt_orientation(Orientation o)
{
    return o == Orientation::landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void setup_pdf(QPrinter& printer, const QString& file, Orientation orientation)
{
    // Set outright because the name given here ends in ".part", from which Qt would not infer PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(qt_orientation(orientation));
}

// What the printer set-up chose, for every later print of the process.
struct PrinterChoice {
    // Until this is true, name and orientation hold only defaults and must not be applied to a
    // printer.
    bool set = false;
    QString name;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
// Returns a reference to the one shared object, so what print_setup stores is what print reads.
PrinterChoice& printer_choice()
{
    static PrinterChoice choice;
    return choice;
}

}  // namespace

int print_to_pdf(Printable& doc, const std::string& path, Orientation orientation)
{
    namespace fs = std::filesystem;
    const fs::path target(text::os_path(path));
    fs::path part = target;
    // Appended to the whole name: "a.pdf" is written as "a.pdf.part" in the same folder, so the
    // rename stays within one file system.
    part += ".part";
    QPrinter printer(QPrinter::HighResolution);
    setup_pdf(printer, QString::fromStdString(part.string()), orientation);
    const int pages = print_on(doc, printer, false);
    std::error_code ec;
    // print_on has ended its painter by now, so the file is complete. The rename replaces an older
    // target, which stays untouched when no page was printed.
    if (pages > 0) fs::rename(part, target, ec);
    if (pages == 0 || ec) {
        fs::remove(part, ec);
        std::string msg = pick("PDFファイルを書き込めませんでした。\n", "The PDF file could not be written.\n");
        msg += path;
        message_box(msg, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return pages;
}

namespace {

std::string& the_print_folder()
{
    static std::string folder;
    return folder;
}

}  // namespace

void set_print_folder(std::string folder) { the_print_folder() = std::move(folder); }
const std::string& print_folder() { return the_print_folder(); }

std::string proposed_pdf(std::string_view title)
{
    const std::string& folder = print_folder();
    if (folder.empty()) return {};
    const bool slash = folder.back() == '/';
    // Folder "/case" or "/case/" with title " Wave " both give "/case/Wave.pdf".
    return folder + (slash ? "" : "/") + std::string(text::trim(title)) + ".pdf";
}

int print(Printable& doc, std::string_view title, Orientation orientation)
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(qt_orientation(orientation));
        // The kept set-up overrides the caller's orientation, and both are applied before the
        // dialog so that it opens with them.
        if (printer_choice().set) {
            printer.setPrinterName(printer_choice().name);
            printer.setPageOrientation(printer_choice().orientation);
        }
        // What is chosen here holds for this print only; printer_choice() is not changed.
        if (!asker().print_dialog(printer)) return 0;
        const int pages = print_on(doc, printer, false);
        if (pages == 0) message_box(pick("印刷できませんでした。", "Printing failed."), MB_OK | MB_ICONEXCLAMATION);
        return pages;
    }
    FileRequest request;
    request.save = true;
    request.title = pick("PDFファイルに印刷", "Print to PDF file");
    request.name = std::string(text::trim(title)) + ".pdf";   // titles may be blank-padded either side
    request.folder = print_folder();
    request.filter = "PDF (*.pdf)|*.pdf|";
    request.default_ext = "pdf";
    const auto path = asker().file(request);
    if (!path) return 0;
    // print_to_pdf reports its own failure, so no second message is shown here.
    return print_to_pdf(doc, *path, orientation);
}

void print_preview(Printable& doc, std::string_view title)
{
    // `doc` is captured by reference and must outlive every use of the callback; each call runs
    // the document again from prepare_printing.
    asker().preview(title, [&doc](QPrinter& printer) { return print_on(doc, printer, true); });
}

bool print_setup()
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        message_box(pick("プリンタがありません。印刷はPDFファイルに出力します。",
                         "There is no printer: printing writes a PDF file."),
                    MB_OK | MB_ICONINFORMATION);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    PrinterChoice& choice = printer_choice();
    if (choice.set) {
        printer.setPrinterName(choice.name);
        printer.setPageOrientation(choice.orientation);
    }
    // Cancelling returns before `choice` is written, so an earlier set-up stays in force.
    if (!asker().print_dialog(printer)) return false;
    choice.set = true;
    choice.name = printer.printerName();
    choice.orientation = printer.pageLayout().orientation();
    return true;
}

}  // namespace ui
