// quakegen/app/ui/screenshots.h, namespace qg::app
// The generator's windows for scripts/screenshots: a view after a
// fixed-seed generation showing every graph (generated), its printed report
// pages (report-page, report-soil-page, report-surface-page), the parameter, output, comment and design spectrum
// dialogs, and the soil structure, soil curve and file comment dialogs.
#pragma once
#include <memory>
#include <vector>

namespace ui {
class Dialog;
class MainFrame;
}

namespace qg::app {

class QuakegenView;

// Fills `s` with the code's damage-limit wave of a fixed seed (the
// pictures and the tests' generated view).
struct QuakegenState;
void generate_example(QuakegenState& s);
// The same wave carried up the default four-layer column by SHAKE-type
// iteration (hyperbolic layers): the pictures of the site response.
void site_response_example(QuakegenState& s);

class QuakegenPictures {
public:
    QuakegenPictures(ui::MainFrame& frame, QuakegenView& view);
    ~QuakegenPictures();
    QuakegenPictures(const QuakegenPictures&) = delete;
    QuakegenPictures& operator=(const QuakegenPictures&) = delete;

private:
    std::vector<std::unique_ptr<ui::Dialog>> dialogs_;
};

}  // namespace qg::app
