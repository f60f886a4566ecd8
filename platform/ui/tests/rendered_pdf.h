// platform/ui/tests/rendered_pdf.h
// What the print tests of the programs share: a part of a printed PDF page
// as the paper shows it, rendered by pdftoppm (poppler-utils).
#pragma once

#include <filesystem>
#include <string>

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

}  // namespace ui_test
