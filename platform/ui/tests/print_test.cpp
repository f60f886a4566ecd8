// platform/ui/tests/print_test.cpp
#include "platform/ui/print.h"

#include <filesystem>
#include <regex>

#include <QPrinterInfo>
#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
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
    const PdfPages pdf = read_pdf(dir / "page.pdf");
    EXPECT_EQ(pdf.count, 2);
    ASSERT_FALSE(pdf.sizes.empty());
    EXPECT_GT(pdf.sizes[0].first, pdf.sizes[0].second);   // landscape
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
