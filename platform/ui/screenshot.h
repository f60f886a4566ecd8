// platform/ui/screenshot.h, namespace ui::screenshot
// Pictures of a program's windows for people without a desktop. When the
// environment variable VARDO_SCREENSHOTS names a folder, Application::run
// shows the main frame, lets it settle, writes it as
// <folder>/<program>-main.png, then opens each window the program added
// here, writes <folder>/<program>-<name>.png, closes it, and returns
// instead of running the event loop. VARDO_SCREENSHOTS_ONLY, a
// comma-separated list of names, keeps to those windows. scripts/screenshots runs every
// windowed program that way under a virtual X server.
//
// With VARDO_SCREENSHOTS_CHECK_TEXTS set as well, the layer keeps the texts
// drawn on the windows' pictures (text_log.h) and checks each picture: two
// texts whose ink overlaps, or a text cut by its window's edge or clip,
// is written to standard output as a fault of the picture and counts in
// the exit code as a picture not written would. VARDO_SCREENSHOTS_TEXTS_
// UNCHECKED, a comma-separated list of names, leaves pictures out of the
// check (a structure whose node numbers crowd by nature).
//
// A program adds its windows once at start-up, before Application::run:
//
//     ui::screenshot::add("magnification", [&] {
//         view.magnification_dialog().create(&frame);   // shown, modeless
//         return static_cast<QWidget*>(&view.magnification_dialog());
//     });
//
// The function opens the window and returns it; the layer closes it after
// the picture (hide() for dialogs, deleteLater() for windows it made with
// no parent).
//
// With VARDO_SCREENSHOTS_FIT set as well, each window is also checked on
// the screen it is shown on (unreachable_buttons); every button that a
// user could not reach there is reported on the standard error and counts
// as a picture not written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace ui {
class Dialog;
class MainFrame;
class View;
}

namespace ui::screenshot {

void add(std::string name, std::function<QWidget*()> open);

// True when VARDO_SCREENSHOTS is set and not empty.
bool requested();
// True when the pictures' texts are to be checked as well.
bool texts_requested();

// The faults of the texts drawn on `w`'s views and printed pages, one line
// (CP932) each; the record must have been kept (text_log::start).
std::vector<std::string> text_faults(QWidget* w);

// Writes the frame and every added window into the folder; the number of
// pictures that could not be written (0: all written), as the exit code.
int render_all(std::string_view program, MainFrame* frame);

// A program's dialog shown modeless over the frame, for its picture.
QWidget* shown(Dialog* d, MainFrame& frame);

// The page the print command makes of a view, as an A4 page of 595 x 842
// pixels.
QWidget* printed_page(View& v);

// The buttons of a shown window that a user could not reach on its screen,
// one line each naming the button and where it lies. A button must lie
// wholly on the screen's available area, unclipped by the window; one in a
// scroll area may lie outside its view, which must then itself lie so.
// A dialog's OK and Cancel never lie in a scroll area: they are never
// scrolled out of view.
std::vector<std::string> unreachable_buttons(QWidget* window);

// Writes one widget (shown first if needed) to `path` (UTF-8); false when
// the file could not be written.
bool write_png(QWidget* w, const std::string& path);

}  // namespace ui::screenshot
