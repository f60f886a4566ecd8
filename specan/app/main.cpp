// specan/app/main.cpp
// Specan: the spectrum analyser of one earthquake record. One window whose
// left strip loads a record, sets the Fourier and response analyses, runs
// them, animates the response spectra and writes the results; the five
// panels beside it show the record and its spectra. The decisions live in
// logic/, the view, dialogs and panels in ui/; this file builds the frame.
#include <algorithm>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "platform/ui/screenshot.h"
#include "specan/app/ui/resources.h"
#include "specan/app/ui/screenshots.h"
#include "specan/app/ui/specan_view.h"

using namespace sa::app;

namespace {

const ui::ProgramIdentity PROGRAM{"Specan",
    "The spectrum analyser of VARDO: the Fourier and response spectra,\n"
    "filters and integration of an earthquake record.\n",
    ui::ProgramRole::tools};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    ui::Application app(argc, argv, "Specan");
    ui::MainFrame frame(specan_frame_spec());
    auto* view = new SpecanView;
    frame.set_view(view);
    // The window's first size, within the screen it opens on: a laptop's
    // 768 pixels keep the control strip's buttons in reach.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1200, 820);
    frame.resize(std::min(1200, room.width()), std::min(820, room.height()));
    if (!ui::screenshot::requested()) frame.setWindowState(Qt::WindowMaximized);
    SpecanPictures pictures(frame, *view);
    return app.run(frame, "Specan");
}
