// statsolve/app/ui/dialogs/control_panel.h, namespace statsolve::app
// Dialog 139, Statsolve's modeless control panel: the case's number of load
// steps, the load step the result windows show, the drawing interval and
// the analysis method. Its data set hands the method and interval to the
// program; OK applies the fields too and hides the panel, Cancel hides it;
// the control-panel command shows it again.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/dialog.h"
#include "statsolve/app/logic/solver_dialogs.h"

namespace statsolve::app {

class ControlPanel : public ui::Dialog {
public:
    // `data_set` takes the method and drawing interval of a data set into
    // the run and says what became of them.
    using DataSet = std::function<PanelDataSet(std::int32_t method, std::int32_t drawing_interval)>;
    ControlPanel(const PanelFields& start, DataSet data_set);
    const PanelFields& fields() const { return f_; }
    // After a redraw: the load step the result windows show.
    void show_load_number(std::int32_t drawn_step);
    // The control-panel command: the panel made once, shown again after OK
    // or Cancel hid it. A tool window of `over`'s window: it stays above
    // that frame when the frame is clicked, and the program keeps owning
    // it (the frame never deletes it).
    void reveal(QWidget* over = nullptr);

    void on_ok() override;
    void on_cancel() override;

private:
    void apply_data_set();

    PanelFields f_;
    DataSet data_set_;
};

}  // namespace statsolve::app
