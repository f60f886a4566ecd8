// shearmodel/app/logic/option_page.h, namespace sm::app
// The printed page of Shearmodel's structure window: the listing of the
// case's files and the window's marks, and below it the window's picture
// fitted into the page with the model drawn into it (the builders'
// printed model, builderkit/app/logic/print_model.h).
#pragma once

#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/option_settings.h"
#include "appkit/logic/print_page.h"
#include "builderkit/app/logic/print_model.h"
#include "builderkit/app/logic/structure_view.h"
#include "builderkit/core/builder_model.h"

namespace sm::app {

// The nodes' points in the frame: the window's picture (`window`, its view
// over its client area) scaled by s from the frame's top left.
std::vector<ScreenPoint> print_points(const BuilderModel& m, const PictureMap& window, float s,
                                      const PrintFrame& frame);

// What the printed page of a structure window shows besides the model.
struct OptionPage {
    appkit::PageTexts texts;        // case title, date, comment; the builder's title
    appkit::OptionFiles files;      // the listing's left column
    appkit::OptionSettings options; // the marks (the listing's right column)
    PictureMap window;              // the window's view over its client area
    float arrowSize = 1.0f;         // the arrow magnification: member axes of 100 x it
};

// The printed page of the printer's drawing rectangle (L0, T0, R0, B0): the
// page's furniture, the listing "Shape of the Frame Structure" with the
// case's files and the marks shown, then below it the window's picture
// fitted (SetPrintFrame), its frame and the model clipped to it. Returns
// the print scale; `frame` gets the picture's rectangle.
float PrintOptionPage(appkit::Canvas& c, int L0, int T0, int R0, int B0, const BuilderModel& m,
                      const OptionPage& page, PrintSettings print, PrintFrame& frame);

}  // namespace sm::app
