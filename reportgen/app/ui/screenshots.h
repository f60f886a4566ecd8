// reportgen/app/ui/screenshots.h, namespace rg::app
// The reporter's windows for scripts/screenshots: the report menu (menu),
// each report dialog (dialog-<caption id>) and a page of each kind the
// program prints, as the preview shows it (page-<kind>; the story tables
// only on a case whose members name their stories, the plasticity history
// only on one with member strains).
#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace ui {
class MainFrame;
}

namespace rg::app {

class ReportgenView;
class ScreenPrintDialog;

// Adds the scenarios to ui::screenshot; the windows they make live as long
// as this object, which must outlive Application::run.
class ReportgenPictures {
public:
    ReportgenPictures(ui::MainFrame& frame, ReportgenView& view);
    ~ReportgenPictures();
    ReportgenPictures(const ReportgenPictures&) = delete;
    ReportgenPictures& operator=(const ReportgenPictures&) = delete;

private:
    // The first sheet of page kind `kind`, kept with the pictures.
    QWidget* page(ReportgenView& view, int kind);
    std::vector<std::unique_ptr<QWidget>> pages_;
    std::unique_ptr<ScreenPrintDialog> ask_print_;
};

}  // namespace rg::app
