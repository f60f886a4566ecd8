// platform/ui/text_log.h, namespace ui::text_log
// An opt-in record of where the texts drawn through device contexts stand,
// so that a check can tell whether labels collide or leave their window.
// Off until started (the screenshot mode starts it when asked, see
// screenshot.h); when off, drawing costs nothing more.
//
// The record follows what a device shows: a text is kept for the device it
// was drawn on (a memory bitmap, a window's backing image) until something
// opaque covers it whole (a fill, an opaque text's cell, a blit), and a
// blit from a bitmap carries the texts it copies to the target, so that a
// window's record is what its picture shows. Only images are recorded:
// paper and widgets painted directly are not.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dc.h"

class QPaintDevice;
class QRect;

namespace ui::text_log {

struct Entry {
    std::string text;   // CP932, blanks at either end left out
    Rect ink;           // the box of the drawn characters, device pixels
    Rect shown;         // where it can show: the device, within the clip in force
};

void start();
void stop();
bool on();

// The texts that stand on `device` now.
std::vector<Entry> texts_on(const QPaintDevice* device);

// What the DC tells the record (nothing when it is off).
void drawn(const QPaintDevice* device, Entry e);
// Texts whose ink lies wholly inside `area` are gone.
void covered(const QPaintDevice* device, const QRect& area);
// The texts of `from` inside `source` are copied, scaled onto `target`,
// to `to` (what lay whole under `target` there is covered first).
void copied(const QPaintDevice* from, const QRect& source, const QPaintDevice* to, const QRect& target);
// The device is new or gone: nothing stands on it.
void forget(const QPaintDevice* device);

// A fault of a picture's texts: two whose ink overlaps, or one whose ink
// reaches beyond where it can show (cut by the clip or the device's edge).
struct Fault {
    Entry a, b;           // b is empty for a text that leaves its place
    std::string what() const;   // CP932, for a person
};
std::vector<Fault> faults(const std::vector<Entry>& texts);

}  // namespace ui::text_log
