// platform/ui/screenshot.cpp
#include "platform/ui/screenshot.h"

#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/qtext.h"
#include "platform/ui/text_log.h"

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

// The texts of the printed pages shown as pictures (the page's bitmap is
// gone once the picture is made).
std::map<const QWidget*, std::vector<text_log::Entry>>& page_texts()
{
    static std::map<const QWidget*, std::vector<text_log::Entry>> p;
    return p;
}

bool listed(const char* variable, const std::string& name)
{
    const char* v = std::getenv(variable);
    return v && *v && ("," + std::string(v) + ",").find("," + name + ",") != std::string::npos;
}

// Lets the windows lay out and paint (OpenGL windows need a few rounds):
// 400 ms of queued events. Between them it sleeps until the next event or
// the ticker's next tick; without waiting it would keep a processor busy
// all along. No event loop is started, so what waits for deletion stays.
void settle()
{
    QElapsedTimer t;
    t.start();
    QTimer ticker;
    ticker.start(10);
    while (t.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Where a widget lies, for a report: "(x, y) w x h".
std::string where(const QRect& r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
}

// The scroll area whose view holds `w`, nullptr when none does.
QAbstractScrollArea* scrolled_in(const QWidget* w, const QWidget* window)
{
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p) return area;
    return nullptr;
}

// Why `w` cannot be seen whole where it lies, "" when it can: it must lie
// on the screen's available area and inside each of its parents up to the
// window.
std::string out_of_sight(const QWidget* w, const QWidget* window, const QRect& screen)
{
    const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (!screen.contains(global)) return "lies at " + where(global) + ", off the screen " + where(screen);
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    const QRect whole = shown;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        shown &= QRect(p == window ? QPoint(0, 0) : p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window) break;
    }
    if (shown != whole) return "is cut by its window: " + where(shown) + " of " + where(whole) + " shows";
    return "";
}

}  // namespace

std::vector<std::string> unreachable_buttons(QWidget* window)
{
    std::vector<std::string> out;
    if (!window || !window->isVisible()) return out;
    const QScreen* on = window->screen();
    const QRect screen = on ? on->availableGeometry() : QRect();
    const auto* dialog = dynamic_cast<const Dialog*>(window);
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        const QString caption = b->text().isEmpty() ? b->toolTip() : b->text();
        const std::string name = "button \"" + from_q(caption).value_or(std::string()) + "\" ";
        const bool closes = dialog && (b == dialog->control(IDOK) || b == dialog->control(IDCANCEL));
        // A button in a scroll area is reached by scrolling: the area's
        // view must be in sight, and that of every area around it.
        const QWidget* seen = b;
        for (QAbstractScrollArea* area = scrolled_in(b, window); area; area = scrolled_in(area, window))
            seen = area->viewport();
        if (closes && seen != b) {
            out.push_back(name + "scrolls with the dialog's body");
            continue;
        }
        if (const std::string why = out_of_sight(seen, window, screen); !why.empty())
            out.push_back(name + (seen == b ? why : "lies in a scroll area that " + why));
    }
    return out;
}

void add(std::string name, std::function<QWidget*()> open) { entries().push_back({std::move(name), std::move(open)}); }

bool requested()
{
    const char* v = std::getenv("VARDO_SCREENSHOTS");
    return v && *v;
}

bool texts_requested()
{
    const char* v = std::getenv("VARDO_SCREENSHOTS_CHECK_TEXTS");
    return requested() && v && *v;
}

std::vector<std::string> text_faults(QWidget* w)
{
    std::vector<std::string> out;
    if (!w) return out;
    const auto check = [&](const std::vector<text_log::Entry>& texts) {
        for (const text_log::Fault& f : text_log::faults(texts)) out.push_back(f.what());
    };
    // Views carry no meta-object of their own: found among all widgets.
    QList<QWidget*> widgets = w->findChildren<QWidget*>();
    widgets.prepend(w);
    for (QWidget* c : widgets) {
        if (auto* v = dynamic_cast<View*>(c); v && v->isVisible()) check(text_log::texts_on(&v->backing()));
        // A field shows its whole value.
        auto* e = qobject_cast<QLineEdit*>(c);
        if (!e || !e->isVisible()) continue;
        const int need = line_edit_width(*e, e->text());
        if (need > e->width())
            out.push_back("field \"" + from_q(e->text()).value_or("?") + "\" " + std::to_string(e->width()) +
                          " wide, needs " + std::to_string(need));
    }
    const auto page = page_texts().find(w);
    if (page != page_texts().end()) check(page->second);
    return out;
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
    // VARDO_SCREENSHOTS_FIT: every button of every window within reach.
    const char* fit = std::getenv("VARDO_SCREENSHOTS_FIT");
    auto check = [&](const std::string& window, QWidget* w) {
        if (!fit || !*fit || !w) return;
        for (const std::string& line : unreachable_buttons(w)) {
            text::print_err("off screen: " + window + ": " + line + "\n");
            ++failed;
        }
    };
    auto check_texts = [&](QWidget* w, const std::string& name, const std::string& path) {
        if (!texts_requested() || listed("VARDO_SCREENSHOTS_TEXTS_UNCHECKED", name)) return;
        for (const std::string& fault : text_faults(w)) {
            text::print_out("text fault in " + path + ": " + fault + "\n");
            ++failed;
        }
    };
    if (frame) {
        const std::string path = prefix + "main.png";
        report(path, write_png(frame, path));
        check(std::string(program) + "-main", frame);
        check_texts(frame, "main", path);
    }
    // VARDO_SCREENSHOTS_ONLY: a comma-separated list of the windows wanted
    // (a case that has only some of a program's results).
    const char* only = std::getenv("VARDO_SCREENSHOTS_ONLY");
    const std::string wanted = only && *only ? "," + std::string(only) + "," : "";
    for (const Entry& e : entries()) {
        if (!wanted.empty() && wanted.find("," + e.name + ",") == std::string::npos) continue;
        // A window that asks before it opens (a message box saying what the
        // case lacks, a modal dialog) would wait for an answer no one gives:
        // the question is named as a fault of the picture and answered as
        // Enter or Escape would, so the rest of the pictures are still made.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                const std::string said = from_q(box->text()).value_or("?");
                text::print_err("screenshots: " + std::string(program) + "-" + e.name +
                                " asked instead of opening: \"" + said + "\"\n");
                ++failed;
                if (QAbstractButton* b = box->defaultButton()) b->click();
                else box->reject();
                return;
            }
            text::print_err("screenshots: " + std::string(program) + "-" + e.name + " ran a modal dialog \"" +
                            from_q(modal->windowTitle()).value_or("?") + "\"; it was cancelled\n");
            ++failed;
            modal->reject();
        });
        guard.start(200);
        QWidget* w = e.open ? e.open() : nullptr;
        guard.stop();
        const std::string path = prefix + e.name + ".png";
        report(path, write_png(w, path));
        check(std::string(program) + "-" + e.name, w);
        check_texts(w, e.name, path);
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
    if (text_log::on()) {
        page_texts()[label] = text_log::texts_on(&page.image());
        QObject::connect(label, &QObject::destroyed, [label] { page_texts().erase(label); });
    }
    label->setPixmap(QPixmap::fromImage(page.image()));
    label->resize(595, 842);
    return label;
}

}  // namespace ui::screenshot
