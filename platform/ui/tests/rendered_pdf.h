// platform/ui/tests/rendered_pdf.h
// What the print tests of the programs share: a part of a printed PDF page
// as the paper shows it, rendered by pdftoppm (poppler-utils).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace ui_test {

inline bool can_render_pdf() { return !QStandardPaths::findExecutable("pdftoppm").isEmpty(); }

// The box of the first page of `pdf` from (x, y) inches from the page's top
// left, w x h inches, rendered at `dpi` into `dir`; grey, or in colour when
// `colour`. A null image when pdftoppm fails.
inline QImage rendered_pdf(const std::string& pdf, int dpi, double x, double y, double w, double h,
                           const std::filesystem::path& dir, bool colour = false)
{
    const QString base = QString::fromStdString((dir / "part").string());
    const auto px = [&](double inches) { return QString::number(int(inches * dpi)); };
    QStringList args{"-r", QString::number(dpi), "-png", "-singlefile", "-f", "1", "-l", "1",
                     "-x", px(x), "-y", px(y), "-W", px(w), "-H", px(h)};
    if (!colour) args.prepend("-gray");
    args << QString::fromStdString(pdf) << base;
    if (QProcess::execute(QStandardPaths::findExecutable("pdftoppm"), args) != 0) return {};
    const QImage image(base + ".png");
    return image.convertToFormat(colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
}

// A word of a PDF page with its box (points from the page's top left), as
// `pdftotext -bbox` gives it.
struct PdfWord {
    std::string text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
inline bool can_read_pdf_words() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }
// The words of the first page of `pdf`, their boxes written beside it;
// none when pdftotext fails.
inline std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf)
{
    const std::filesystem::path html = pdf.parent_path() / (pdf.stem().string() + ".html");
    std::vector<PdfWord> words;
    const QStringList args{"-bbox", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()),
                           QString::fromStdString(html.string())};
    if (QProcess::execute(QStandardPaths::findExecutable("pdftotext"), args) != 0) return words;
    std::ifstream in(html, std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return words;
}

}  // namespace ui_test
