// modelwork/app/ui/print_model.h, namespace mw
// A model window as a printed document of one page, for the print, print
// preview and print-to-PDF commands of the window layer: the page of
// modelwork/drawing/print_page.h drawn on the printer's device context,
// with today's date in the title block.
#pragma once

#include <optional>
#include <utility>

#include "modelwork/drawing/window_drawing.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"

namespace mw {

class ModelWindowPrint : public ui::Printable {
public:
    // `scene`: the window to print; its width and height are the window's
    // client size, which the page scales into its drawing area. The store
    // and settings it names must outlive the print.
    explicit ModelWindowPrint(const WindowScene& scene) : scene_(scene) {}
    // A perspective window in solid display prints its solid picture.
    ModelWindowPrint(const WindowScene& scene, ui::Bitmap solid) : scene_(scene), solid_(std::move(solid)) {}
    void print_page(ui::DC& dc, ui::PrintInfo& info) override;

private:
    WindowScene scene_;
    std::optional<ui::Bitmap> solid_;
};

// Today's date as the title block writes it, "%Y/%m/%d" in local time
// (empty when it cannot be had).
std::string print_date_today();

}  // namespace mw
