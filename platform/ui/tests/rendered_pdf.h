// platform/ui/tests/rendered_pdf.h
// What the print tests of the programs share: a part of a printed PDF page
// as the paper shows it, rendered by pdftoppm (poppler-utils).
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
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

inline bool can_read_pdf_text() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// One word of a printed page as pdftotext -bbox reads it: its text (UTF-8)
// and its box in points from the page's top left.
struct PdfWord {
    std::string text;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

// The words of page `page` (1-based) of `pdf`, in reading order; empty when
// pdftotext fails.
inline std::vector<PdfWord> pdf_words(const std::string& pdf, int page = 1)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"),
            {"-bbox", "-f", QString::number(page), "-l", QString::number(page), QString::fromStdString(pdf), "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    const std::string html = p.readAllStandardOutput().toStdString();
    std::vector<PdfWord> words;
    const auto number = [&](std::size_t from, const char* key) {
        const std::size_t at = html.find(key, from);
        return at == std::string::npos ? 0.0 : std::atof(html.c_str() + at + std::strlen(key));
    };
    for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        const std::size_t open = html.find('>', at), close = html.find("</word>", at);
        if (open == std::string::npos || close == std::string::npos) break;
        PdfWord w;
        w.x_min = number(at, "xMin=\"");
        w.y_min = number(at, "yMin=\"");
        w.x_max = number(at, "xMax=\"");
        w.y_max = number(at, "yMax=\"");
        w.text = html.substr(open + 1, close - open - 1);
        words.push_back(std::move(w));
    }
    return words;
}

// The text of the whole page, its words joined by blanks.
inline std::string pdf_text(const std::vector<PdfWord>& words)
{
    std::string t;
    for (const PdfWord& w : words) t += w.text + " ";
    return t;
}

}  // namespace ui_test
