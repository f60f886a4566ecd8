// platform/ui/text_log.cpp
#include "platform/ui/text_log.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

#include <QRect>


namespace ui::text_log {
namespace {

// Keeps a list per paint device of the texts still standing on it, and finds collisions in such a
// list. drawn() adds entries and covered() removes them, while copied() uses both to carry entries
// to another device. faults() works on a list handed to it and leaves the record alone. The map is
// reached only with the mutex held; the drawing calls read the atomic flag first, so while off
// they return without locking.
std::atomic<bool> logging{false};
std::mutex guard;
std::map<const QPaintDevice*, std::vector<Entry>>& record()
{
    static std::map<const QPaintDevice*, std::vector<Entry>> r;
    return r;
}

bool within(const Rect& inner, const QRect& outer)
{
    // Rect's right and bottom are exclusive, so the outer edge is left() + width(). QRect::right()
    // is one less, and with it a text filling the area exactly would stay.
    return inner.left >= outer.left() && inner.top >= outer.top() && inner.right <= outer.left() + outer.width() &&
           inner.bottom <= outer.top() + outer.height();
}

bool overlap(const Rect& a, const Rect& b)
{
    // Boxes that only touch do not overlap: with a.right = 10 and b.left = 10, b.left < a.right
    // fails.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool same(const Entry& a, const Entry& b)
{
    return a.text == b.text && a.ink.left == b.ink.left && a.ink.top == b.ink.top && a.ink.right == b.ink.right &&
           a.ink.bottom == b.ink.bottom;
}

std::string box_text(const Rect& r)
{
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

}  // namespace

void start() { logging = true; }
void stop()
{
    logging = false;
    const std::lock_guard lock(guard);
    record().clear();
}
bool on() { return logging; }

std::vector<Entry> texts_on(const QPaintDevice* device)
{
    const std::lock_guard lock(guard);
    const auto it = record().find(device);
    return it == record().end() ? std::vector<Entry>{} : it->second;
}

void drawn(const QPaintDevice* device, Entry e)
{
    if (!logging || e.text.empty() || e.ink.right <= e.ink.left || e.ink.bottom <= e.ink.top) return;
    const std::lock_guard lock(guard);
    std::vector<Entry>& texts = record()[device];
    for (const Entry& t : texts)
        if (same(t, e)) return;   // drawn again where it stood
    texts.push_back(std::move(e));
}

void covered(const QPaintDevice* device, const QRect& area)
{
    if (!logging) return;
    const std::lock_guard lock(guard);
    const auto it = record().find(device);
    if (it == record().end()) return;
    std::erase_if(it->second, [&](const Entry& e) { return within(e.ink, area); });
}

void copied(const QPaintDevice* from, const QRect& source, const QPaintDevice* to, const QRect& target)
{
    if (!logging || source.width() <= 0 || source.height() <= 0) return;
    // A copy taken before covered(), so a blit within one device still has the entries its target
    // wipes out. The lock is free again here, since covered() and drawn() take it themselves and
    // std::mutex is not recursive.
    const std::vector<Entry> texts = texts_on(from);
    covered(to, target);
    const double sx = double(target.width()) / source.width(), sy = double(target.height()) / source.height();
    // With source left 10 and width 100 onto target left 0 and width 50, sx is 0.5 and v = 31
    // gives int(10.5) = 10.
    const auto x = [&](int v) { return target.left() + int((v - source.left()) * sx); };
    const auto y = [&](int v) { return target.top() + int((v - source.top()) * sy); };
    for (const Entry& e : texts) {
        if (!overlap(e.ink, {source.left(), source.top(), source.left() + source.width(), source.top() + source.height()}))
            continue;
        Entry c = e;
        // The ink is not clipped to the source while shown is, so a text cut by the blit's edge
        // reaches past shown and faults() reports it.
        c.ink = {x(e.ink.left), y(e.ink.top), x(e.ink.right), y(e.ink.bottom)};
        // Where it can show: its place, within the part copied.
        c.shown = {x(std::max(e.shown.left, source.left())), y(std::max(e.shown.top, source.top())),
                   x(std::min(e.shown.right, source.left() + source.width())),
                   y(std::min(e.shown.bottom, source.top() + source.height()))};
        drawn(to, std::move(c));
    }
}

void forget(const QPaintDevice* device)
{
    if (!logging) return;
    const std::lock_guard lock(guard);
    record().erase(device);
}

std::string Fault::what() const
{
    const std::string first = "\"" + a.text + "\" " + box_text(a.ink);
    // An empty b marks this case; drawn() records no empty text.
    if (b.text.empty()) return first + " leaves its place " + box_text(a.shown);
    return first + " and \"" + b.text + "\" " + box_text(b.ink) + " overlap";
}

std::vector<Fault> faults(const std::vector<Entry>& texts)
{
    std::vector<Fault> out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Entry& a = texts[i];
        const Rect& s = a.shown;
        if (a.ink.left < s.left || a.ink.top < s.top || a.ink.right > s.right || a.ink.bottom > s.bottom)
            out.push_back({a, {}});
        // Starting at i + 1 reports each pair once.
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(a.ink, texts[j].ink) && !same(a, texts[j])) out.push_back({a, texts[j]});
    }
    return out;
}

}  // namespace ui::text_log
