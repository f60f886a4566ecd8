// platform/ui/screenshot.cpp
#include "platform/ui/screenshot.h"

#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "platform/text/text.h"
#include "platform/ui/frame.h"

namespace ui::screenshot {
namespace {

struct Entry {
    std::string name;
    std::function<QWidget*()> open;
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> e;
    return e;
}

// Lets the windows lay out and paint (OpenGL windows need a few rounds).
void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

void add(std::string name, std::function<QWidget*()> open) { entries().push_back({std::move(name), std::move(open)}); }

bool requested()
{
    const char* v = std::getenv("VARDO_SCREENSHOTS");
    return v && *v;
}

bool write_png(QWidget* w, const std::string& path)
{
    if (!w) return false;
    if (!w->isVisible()) w->show();
    settle();
    return w->grab().save(QString::fromStdString(path), "PNG");
}

int render_all(std::string_view program, MainFrame* frame)
{
    const char* v = std::getenv("VARDO_SCREENSHOTS");
    const std::filesystem::path folder(v && *v ? v : ".");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string prefix = (folder / std::string(program)).string() + "-";
    int failed = 0;
    auto report = [&](const std::string& path, bool ok) {
        text::print_out((ok ? "wrote " : "could not write ") + path + "\n");
        if (!ok) ++failed;
    };
    if (frame) {
        const std::string path = prefix + "main.png";
        report(path, write_png(frame, path));
    }
    // VARDO_SCREENSHOTS_ONLY: a comma-separated list of the windows wanted
    // (a case that has only some of a program's results).
    const char* only = std::getenv("VARDO_SCREENSHOTS_ONLY");
    const std::string wanted = only && *only ? "," + std::string(only) + "," : "";
    for (const Entry& e : entries()) {
        if (!wanted.empty() && wanted.find("," + e.name + ",") == std::string::npos) continue;
        QWidget* w = e.open ? e.open() : nullptr;
        const std::string path = prefix + e.name + ".png";
        report(path, write_png(w, path));
        if (!w) continue;
        if (qobject_cast<QDialog*>(w) || w->parentWidget()) w->hide();
        else w->deleteLater();
    }
    settle();
    return failed;
}

QWidget* shown(Dialog* d, MainFrame& frame)
{
    d->create(&frame);
    return d;
}

QWidget* printed_page(View& v)
{
    PrintableView doc(v);
    const Bitmap page = print_to_bitmap(doc, 595, 842);
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(page.image()));
    label->resize(595, 842);
    return label;
}

}  // namespace ui::screenshot
