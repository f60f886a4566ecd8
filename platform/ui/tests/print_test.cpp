// platform/ui/tests/print_test.cpp
#include "platform/ui/print.h"

#include <filesystem>
#include <regex>

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/rendered_pdf.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;

// A document of n pages that records what it was given.
class Pages : public ui::Printable {
public:
    explicit Pages(int n) : n_(n) {}
    bool prepare_printing(ui::PrintInfo& info) override
    {
        info.max_page = n_;
        return n_ >= 0;
    }
    void print_page(ui::DC& dc, ui::PrintInfo& info) override
    {
        pages.push_back(info.current_page);
        rect = info.draw_rect;
        printing = dc.is_printing();
        dc.rectangle(info.draw_rect.left, info.draw_rect.top, info.draw_rect.right, info.draw_rect.bottom);
        dc.text_out(100, 100, "印刷のページ");
    }
    std::vector<int> pages;
    ui::Rect rect;
    bool printing = false;

private:
    int n_;
};

// Pages and their sizes in points, read from the PDF file's page objects.
struct PdfPages {
    int count = 0;
    std::vector<std::pair<double, double>> sizes;
};
PdfPages read_pdf(const fs::path& p)
{
    const std::string pdf = testkit::read_file(p);
    PdfPages out;
    const std::regex page(R"(/Type\s*/Page[^s])");
    out.count = static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
    const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box); it != std::sregex_iterator(); ++it)
        out.sizes.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return out;
}

TEST(PrintToPdf, PageCountAndA4Size)
{
    struct Case {
        int pages;
        ui::Orientation orientation;
        double width, height;   // A4 in points: 210 x 297 mm
    };
    const Case cases[] = {
        {1, ui::Orientation::portrait, 595.3, 841.9},
        {3, ui::Orientation::portrait, 595.3, 841.9},
        {2, ui::Orientation::landscape, 841.9, 595.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        const fs::path dir = testkit::scratch();
        const std::string path = (dir / "結果.pdf").string();   // ASCII folder, CP932 name
        Pages doc(c.pages);
        ui::ScriptedAsker script;
        EXPECT_EQ(ui::print_to_pdf(doc, path, c.orientation), c.pages);
        EXPECT_TRUE(script.shown().empty());
        const fs::path os(testkit::u8s(u8"結果.pdf"));
        const PdfPages pdf = read_pdf(dir / os);
        EXPECT_EQ(pdf.count, c.pages);
        ASSERT_FALSE(pdf.sizes.empty());
        for (const auto& [w, h] : pdf.sizes) {
            EXPECT_NEAR(w, c.width, 1.0);
            EXPECT_NEAR(h, c.height, 1.0);
        }
        EXPECT_EQ(doc.pages.size(), static_cast<std::size_t>(c.pages));
        EXPECT_TRUE(doc.printing);
        // The drawing rectangle is the printable area at 1200 dpi or so:
        // its shape is the page's.
        ASSERT_GT(doc.rect.height(), 0);
        const double ratio = static_cast<double>(doc.rect.width()) / doc.rect.height();
        EXPECT_NEAR(ratio, c.width / c.height, 0.08);
        EXPECT_FALSE(fs::exists(dir / (os.string() + ".part")));
    }
}

TEST(PrintToPdf, FailureIsShownAndLeavesNoFile)
{
    const fs::path dir = testkit::scratch();
    const std::string path = (dir / "no_such_folder" / "out.pdf").string();
    Pages doc(2);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    EXPECT_EQ(ui::print_to_pdf(doc, path), 0);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].find(path), std::string::npos);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST(PrintToPdf, DocumentThatCancelsPrintsNothing)
{
    const fs::path dir = testkit::scratch();
    Pages doc(-1);   // prepare_printing says no
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // the file could not be written
    EXPECT_EQ(ui::print_to_pdf(doc, (dir / "x.pdf").string()), 0);
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

TEST(PrintToPdf, UnknownLengthRunsUntilTheDocumentStops)
{
    class Until : public ui::Printable {
    public:
        bool prepare_printing(ui::PrintInfo& info) override
        {
            info.max_page = 0;
            return true;
        }
        void print_page(ui::DC&, ui::PrintInfo& info) override { info.continue_printing = info.current_page < 4; }
    } doc;
    const fs::path dir = testkit::scratch();
    ui::ScriptedAsker script;
    EXPECT_EQ(ui::print_to_pdf(doc, (dir / "u.pdf").string()), 4);
    EXPECT_EQ(read_pdf(dir / "u.pdf").count, 4);
}

// Three pens on one page, drawn in the page's own units at the printer's
// resolution dpi: a wide solid one 1/50 inch wide, a thin solid one (width
// 1) and a thin dashed one, each a horizontal line 4 inches long, one, two
// and three inches down the page.
class ThreePens : public ui::Printable {
public:
    void print_page(ui::DC& dc, ui::PrintInfo& info) override
    {
        const int d = info.dpi;
        const ui::Pen pens[] = {{ui::PenStyle::solid, d / 50, ui::rgb(0, 0, 0)},
                                {ui::PenStyle::solid, 1, ui::rgb(0, 0, 0)},
                                {ui::PenStyle::dash, 1, ui::rgb(0, 0, 0)}};
        for (int k = 0; k < 3; ++k) {
            dc.select(pens[k]);
            dc.move_to(d, (k + 1) * d);
            dc.line_to(5 * d, (k + 1) * d);
        }
    }
};

// Dark pixels of a column of the image, and the dark and light runs along
// a row.
int dark_in_column(const QImage& img, int x)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y) n += qGray(img.pixel(x, y)) < 160 ? 1 : 0;
    return n;
}
int darkest_row(const QImage& img)
{
    int best = 0, best_sum = 1 << 30;
    for (int y = 0; y < img.height(); ++y) {
        int sum = 0;
        for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
        if (sum < best_sum) best_sum = sum, best = y;
    }
    return best;
}
std::vector<std::pair<bool, int>> runs_along(const QImage& img, int y)
{
    std::vector<std::pair<bool, int>> runs;
    for (int x = 0; x < img.width(); ++x) {
        const bool dark = qGray(img.pixel(x, y)) < 160;
        if (runs.empty() || runs.back().first != dark) runs.emplace_back(dark, 0);
        ++runs.back().second;
    }
    return runs;
}

// On paper a pen keeps its width in the page's units and its dashes, at a
// coarse and at a fine resolution alike: the wide pen is 1/50 inch wide,
// the thin one a unit of the page (not the thinnest line the viewer can
// draw, which would stand as wide as the wide one at a small zoom), and
// the dashed one is cut into dashes of 4/96 inch with gaps of 2/96 inch,
// as on a 96 dpi screen, however fine the page.
TEST(PrintToPdf, PensKeepTheirWidthAndDashesAtEveryResolution)
{
    if (!ui_test::can_render_pdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    for (const int dpi : {300, 1200}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        const fs::path dir = testkit::scratch();
        const std::string pdf = (dir / "pens.pdf").string();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(dpi);
        ThreePens doc;
        ASSERT_EQ(ui::print_on(doc, printer, false), 1);
        // Rendered at twice the page's resolution, so that one unit of the
        // page is two pixels: the page's printable area starts at the
        // printer's margin, which the crops below leave room for.
        const int r = 2 * dpi;
        const double margin = printer.pageLayout().paintRectPixels(dpi).left() / double(dpi);
        const double top = printer.pageLayout().paintRectPixels(dpi).top() / double(dpi);
        const auto line = [&](int k) {
            return ui_test::rendered_pdf(pdf, r, margin + 1.5, top + (k + 1) - 0.05, 3.0, 0.1, dir);
        };
        const QImage wide = line(0), thin = line(1), dashed = line(2);
        ASSERT_FALSE(wide.isNull());
        ASSERT_FALSE(thin.isNull());
        ASSERT_FALSE(dashed.isNull());
        const double wide_inches = (dpi / 50) / double(dpi);
        EXPECT_NEAR(dark_in_column(wide, wide.width() / 2), wide_inches * r, 2.0);
        EXPECT_NEAR(dark_in_column(thin, thin.width() / 2), 2.0, 0.5);   // a hairline would be one pixel
        const auto runs = runs_along(dashed, darkest_row(dashed));
        int dashes = 0;
        for (std::size_t i = 1; i + 1 < runs.size(); ++i) {   // the first and last are cut by the crop
            const double expected = (runs[i].first ? 4.0 : 2.0) / 96.0 * r;
            EXPECT_NEAR(runs[i].second, expected, 0.2 * expected + 2.0) << (runs[i].first ? "dash " : "gap ") << i;
            dashes += runs[i].first ? 1 : 0;
        }
        EXPECT_GE(dashes, 40);   // three inches of 6/96-inch periods
    }
}

// The first page into a bitmap: drawn through a printing context on the
// whole bitmap; a document that cancels leaves it white.
TEST(PrintToBitmap, TheFirstPageOnWhite)
{
    Pages doc(3);
    const ui::Bitmap page = ui::print_to_bitmap(doc, 200, 300);
    EXPECT_EQ(doc.pages, std::vector<int>{1});
    EXPECT_TRUE(doc.printing);
    EXPECT_EQ(doc.rect.right, 200);
    EXPECT_EQ(doc.rect.bottom, 300);
    EXPECT_EQ(page.pixel(0, 150), ui::rgb(0, 0, 0));          // the frame drawn
    EXPECT_EQ(page.pixel(50, 50), ui::rgb(255, 255, 255));    // on white
    Pages cancels(-1);
    const ui::Bitmap blank = ui::print_to_bitmap(cancels, 20, 20);
    EXPECT_TRUE(cancels.pages.empty());
    EXPECT_EQ(blank.pixel(0, 10), ui::rgb(255, 255, 255));
}

TEST(PrintCommand, WithoutPrinterAsksForAPdfFile)
{
    const fs::path dir = testkit::scratch();
    Pages doc(2);
    // On a machine with a printer the print dialog is asked instead.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    ui::ScriptedAsker script;
    script.answer_file((dir / "page.pdf").string());
    const int pages = ui::print(doc, "骨組の表示", ui::Orientation::landscape);
    ASSERT_EQ(script.file_requests().size(), 1u);
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(script.file_requests()[0].save);
    EXPECT_EQ(script.file_requests()[0].default_ext, "pdf");
    EXPECT_EQ(script.file_requests()[0].name, "骨組の表示.pdf");
    EXPECT_EQ(script.file_requests()[0].folder, "");   // no print folder: the current one
    const PdfPages pdf = read_pdf(dir / "page.pdf");
    EXPECT_EQ(pdf.count, 2);
    ASSERT_FALSE(pdf.sizes.empty());
    EXPECT_GT(pdf.sizes[0].first, pdf.sizes[0].second);   // landscape
}

// The program's print folder (its case's): the print command's file dialog
// starts there and the preview proposes its PDF file there.
TEST(PrintCommand, APrintFolderIsWhereThePdfFileIsProposed)
{
    struct Restore {
        ~Restore() { ui::set_print_folder({}); }
    } restore;
    EXPECT_EQ(ui::proposed_pdf("x"), "");
    ui::set_print_folder("/cases/frame3/");
    EXPECT_EQ(ui::proposed_pdf("  骨組の表示 "), "/cases/frame3/骨組の表示.pdf");
    ui::set_print_folder("/cases/frame3");
    EXPECT_EQ(ui::proposed_pdf("page"), "/cases/frame3/page.pdf");
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    const fs::path dir = testkit::scratch();
    ui::set_print_folder(dir.string());
    Pages doc(1);
    ui::ScriptedAsker script;
    script.answer_file((dir / "page.pdf").string());
    EXPECT_EQ(ui::print(doc, "page"), 1);
    ASSERT_EQ(script.file_requests().size(), 1u);
    EXPECT_EQ(script.file_requests()[0].folder, dir.string());
}

TEST(PrintCommand, CancelledFileQuestionPrintsNothing)
{
    Pages doc(2);
    ui::ScriptedAsker script;
    // Without a printer the file question is cancelled, with one the print
    // dialog.
    if (QPrinterInfo::availablePrinters().isEmpty()) script.answer_file(std::nullopt);
    else script.answer_print(false);
    EXPECT_EQ(ui::print(doc, "x"), 0);
    EXPECT_TRUE(doc.pages.empty());
}

TEST(PrintPreview, DrawsThePagesItWouldPrint)
{
    Pages doc(3);
    ui::ScriptedAsker script;
    ui::print_preview(doc, "印刷プレビュー");
    ASSERT_EQ(script.preview_pages().size(), 1u);
    EXPECT_EQ(script.preview_pages()[0], 3);
    EXPECT_EQ(script.shown()[0].text, "印刷プレビュー");
    EXPECT_EQ(doc.pages, (std::vector<int>{1, 2, 3}));
}

TEST(PrintSetup, AskedOnAPrinterOrSaidToGoToPdf)
{
    ui::ScriptedAsker script;
    const bool no_printer = QPrinterInfo::availablePrinters().isEmpty();
    // No printer: said once, and no print dialog. A printer: its dialog
    // asked, cancelled, nothing said. The script fails the test when the
    // other question is asked.
    if (no_printer) script.answer(ui::IDOK);
    else script.answer_print(false);
    EXPECT_FALSE(ui::print_setup());
    if (no_printer) {
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_NE(script.messages()[0].find("PDF"), std::string::npos);
    } else {
        EXPECT_TRUE(script.messages().empty());
    }
    EXPECT_EQ(script.pending(), 0u);
}

}  // namespace
