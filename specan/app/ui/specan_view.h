// specan/app/ui/specan_view.h, namespace sa::app
// SpecanView: the analyser's one window. A strip of buttons and fields on
// the left, the five graph panels on the rest; the commands check the
// state (M1..M10), take their decisions from logic/ and ask through the
// asker, so a test drives a whole round headless. The animation runs on
// timer 1 (4 ms), one sample of the record a tick. The view is also the
// printed page.
#pragma once
#include <map>
#include <string>

#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "specan/app/logic/specan_doc.h"
#include "specan/app/ui/panel_paint.h"
#include "specan/app/ui/specan_dialogs.h"

class QLineEdit;
class QResizeEvent;
class QScrollArea;

namespace sa::app {

class SpecanView : public ui::View, public ui::Printable {
public:
    // `startup`: read "sysdat" of the current folder, as the program does.
    explicit SpecanView(bool startup = true);

    SpecanDoc& doc() { return d_; }
    const SpecanDoc& doc() const { return d_; }
    FourierInput& fourier_values() { return fourier_; }
    ResponseInput& response_values() { return response_; }
    GraphInput& graph_values() { return graph_; }
    CsvInput& csv_values() { return csv_; }

    void OnFileInput();
    void OnFourierSettings();
    void OnResponseSettings();
    void OnAnalysisStart();
    void OnGraphChange();
    void OnDisplayChange();
    void OnResultCsv();
    void OnStopMotionCsv();
    void OnAnimationStart();
    void OnAnimationStop();
    void OnAnimationRestart();
    void OnDampingChange();
    void OnIntervalChange();
    // One tick of the animation timer.
    void OnTimer();

    // The strip's field `id` (1000, 1044, 1045, 1046) as shown, and typing
    // into an edit as the user does (its change handler runs).
    std::string field_text(int id) const;
    void type_into(int id, const std::string& text);
    bool field_enabled(int id) const;
    // Shows the members in the strip's fields.
    void update_fields();

    void on_draw(ui::DC& dc) override;
    bool prepare_printing(ui::PrintInfo& info) override;
    void print_page(ui::DC& dc, ui::PrintInfo& info) override;

    static const char* const DOCUMENT;

    // The scrolled strip of buttons and fields left of the panels.
    QScrollArea* strip_area() const { return strip_area_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The command's checks; false (the message shown) when it is refused.
    bool allowed(int command, bool* display_only = nullptr);
    void show(const std::string& message);
    // The edits 1044 and 1045 into the record; false (the message shown,
    // nothing changed) when one is no number of its kind; typing: an empty
    // edit is no refusal yet (false, no message).
    bool read_fields(bool typing = false);
    void draw_panel(ui::DC& dc, const ui::Size& size, int panel);
    void draw_animation_frame(ui::DC& dc, const ui::Size& size);
    // A file from the file dialog: the full path and the name without its
    // folder, or nothing (cancelled, or refused with its message).
    bool choose(bool save, const char* ext, const char* filter, std::string& path, std::string& name);
    void open_in_spreadsheet(const std::string& path);
    // The narrow-window rule, decided once from the window's first width.
    void measure_width();

    QScrollArea* strip_area_ = nullptr;
    SpecanDoc d_;
    FourierInput fourier_;
    ResponseInput response_;
    GraphInput graph_;
    CsvInput csv_;
    MarkerScale marker_;
    bool width_measured_ = false;
    bool narrow_ = false;
    std::map<int, QLineEdit*> fields_;
};

}  // namespace sa::app
