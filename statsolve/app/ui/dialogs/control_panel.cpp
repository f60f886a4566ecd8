// statsolve/app/ui/dialogs/control_panel.cpp, namespace statsolve::app
#include "statsolve/app/ui/dialogs/control_panel.h"

#include <QWindow>

#include "platform/ui/commands.h"

namespace statsolve::app {

namespace {

// The panel's title and error texts come from the run's logic in the
// program's own (Japanese) words; an English user interface shows them in
// English.
std::string shown_text(const std::string& text)
{
    static const struct { const char* japanese; const char* english; } texts[] = {
        {"線形解析", "Linear analysis"},
        {"幾何学的非線形弾性解析", "Geometrically non-linear elastic analysis"},
        {"弾塑性解析", "Elasto-plastic analysis"},
        {"幾何学的非線形弾塑性解析", "Geometrically non-linear elasto-plastic analysis"},
        {"固有値解析", "Eigenvalue analysis"},
        {"描画間隔は１以上にしてください。", "The drawing interval must be 1 or more."},
        {"解析種別を選択してください。", "Choose the kind of analysis."},
    };
    for (const auto& t : texts)
        if (text == t.japanese) return ui::pick(t.japanese, t.english);
    return text;
}

}  // namespace

ControlPanel::ControlPanel(const PanelFields& start, DataSet data_set)
    : ui::Dialog(139, ui::pick("制御パネル", "Control Panel")), f_(start), data_set_(std::move(data_set))
{
    using ui::pick;
    edit(1023, {}, 28, true);
    next_row();
    edit(1003, pick("エラー表示", "Errors"), 28, true);
    next_row();
    edit(1012, {}, 28, true);
    next_row();
    edit(1008, "Max. Load No.", 10, true);
    edit(1009, "Load No.", 10, true);
    next_row();
    begin_group(pick("解析の種類", "Kind of analysis"));
    radio(1002, pick("線形解析", "Linear analysis"), true);
    radio(1004, pick("幾何学的非線形弾性解析", "Geometrically non-linear elastic analysis"));
    next_row();
    radio(1005, pick("弾塑性解析", "Elasto-plastic analysis"));
    radio(1006, pick("幾何学的非線形弾塑性解析", "Geometrically non-linear elasto-plastic analysis"));
    next_row();
    radio(1007, pick("線形座屈解析", "Linear buckling analysis"));
    end_group();
    next_row();
    edit(1014, pick("描画間隔", "Drawing interval"), 6, true);
    // Shown, not typed into: the interval is the output control data's.
    enable(1014, false);
    button(1020, pick("データセット", "Data Set"));
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        // Title and errors are read-only: shown, never taken back.
        std::string title = shown_text(f_.title), errors = shown_text(f_.error_text);
        ui::ddx_text(dx, 1023, title);
        ui::ddx_real(dx, 1008, f_.max_load_number);
        ui::ddx_text(dx, 1003, errors);
        ui::ddx_text(dx, 1012, f_.status_text);
        ui::ddx_text(dx, 1009, f_.load_number_text);
        int interval = f_.drawing_interval, method = f_.method;
        ui::ddx_int(dx, 1014, interval);
        ui::ddx_radio(dx, 1002, method);
        f_.drawing_interval = interval;
        f_.method = method;
    });
    on_button(1020, [this] { apply_data_set(); });
}

void ControlPanel::apply_data_set()
{
    if (!update_data(true)) return;
    const PanelDataSet d = data_set_ ? data_set_(f_.method, f_.drawing_interval) : PanelDataSet{};
    f_.title = d.title;
    if (d.taken) {
        f_.status_text = d.status_text;
        f_.error_text.clear();
    } else {
        f_.error_text = d.error_text;
    }
    update_data(false);
}

void ControlPanel::show_load_number(std::int32_t drawn_step)
{
    update_data(true);
    f_.load_number_text = load_number_text(drawn_step);
    update_data(false);
}

void ControlPanel::reveal(QWidget* over)
{
    // Above its frame through the window system's transient relation, not
    // through Qt's parent, which would delete the panel with the frame. The
    // window system takes the relation when the panel is mapped, so it is
    // set on the panel's native window before the panel first shows.
    QWidget* frame = over ? over->window() : nullptr;
    if (frame && !frame->windowHandle()) frame->winId();
    if (!is_open()) {
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
        winId();
        if (frame && windowHandle() && frame->windowHandle()) windowHandle()->setTransientParent(frame->windowHandle());
        create(nullptr);
    }
    show();
    raise();
}

// The panel lives as long as the program: OK takes the fields as the data
// set does and hides the panel, Cancel only hides it.
void ControlPanel::on_ok()
{
    apply_data_set();
    hide();
}

void ControlPanel::on_cancel()
{
    hide();
}

}  // namespace statsolve::app
