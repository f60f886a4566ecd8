// reportgen/app/ui/reportgen_view.h, namespace rg::app
// The reporter's one view: it opens the report menu at its first drawing
// (after the paint, never inside it) and again at the right button, turns
// the page a report dialog chose into the print preview of its sheets, and
// ends the program when the menu is closed with "終了". Report pages exist
// only on paper: the view itself stays white, but for the two frame figures,
// which it draws and lets the mouse turn (Shift), spin (Ctrl), pan (Shift
// or Ctrl double-click) and zoom (no key), and prints on command 32777.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/frame.h"
#include "reportgen/app/ui/report_dialogs.h"
#include "reportgen/app/ui/report_pages.h"

namespace rg::app {

struct ReportCase;

class ReportgenView : public ui::View {
public:
    explicit ReportgenView(const ReportCase& c);
    ~ReportgenView() override;

    // OnReportMenu  Shows the menu; on a print button the page goes to the
    // print preview, on "終了" the end handler runs. True when a page was
    // chosen.
    bool open_menu();
    // What ends the program (the frame's close).
    void on_end(std::function<void()> f) { end_ = std::move(f); }

    ReportMenu& menu() { return *menu_; }
    // The job of the page chosen last (no sheets before).
    ReportJob& job() { return job_; }
    // The job of page kind `page` as the dialogs' values now make it.
    ReportJob make_job(int page) const;
    bool menu_shown() const { return menu_shown_; }
    // Keeps the texts of every sheet the jobs draw (nullptr: none).
    void record(std::vector<std::vector<PageText>>* texts) { texts_ = texts; }
    // The first drawing opens no menu (the pictures of the windows open
    // them one by one).
    void skip_first_menu() { menu_shown_ = true; }

    // OnModeFigureMenu  Dialog 143; on its OK, while a figure is on the
    // screen, the figure printed as it is shown (to the printer, or a PDF
    // file where there is none). The pages printed.
    int print_figure();
    // The print command (57607, Ctrl+P): the current page to the printer,
    // or a PDF file where there is none, without dialog 143: a report page
    // as its dialog last made it, a frame figure on the screen in its
    // printed form. Nothing before a report is chosen. The pages printed.
    int print_page();
    // The job of the printed figure of page 10 or 11 at the view's size.
    ReportJob figure_job(int page) const;

    void on_draw(ui::DC& dc) override;
    void on_mouse(const ui::MouseEvent& e) override;

private:
    const ReportCase& case_;
    std::unique_ptr<ReportMenu> menu_;
    ReportJob job_;
    bool menu_shown_ = false;
    std::function<void()> end_;
    std::vector<std::vector<PageText>>* texts_ = nullptr;
    // The drag of the figures: its mode (−1 zoom, 0 rotate, 1 turn, 2 and
    // 3 pan) and the last mouse position.
    bool dragging_ = false;
    int drag_mode_ = -1;
    int drag_x_ = 0, drag_y_ = 0;
    void show_pending_message();
    int print_shown_figure();
};

}  // namespace rg::app
