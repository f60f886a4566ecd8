// specan/app/ui/screenshots.cpp, namespace sa::app
#include "specan/app/ui/screenshots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QSize>

#include "platform/sys/sys.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/screenshot.h"
#include "specan/app/ui/specan_view.h"
#include "waves/wave_file.h"

namespace sa::app {

// Builds sample pictures of the program from a synthetic two-tone record, which is written to the
// temp folder, read back and analysed through the document's own functions. The pictures of
// results each make a new SpecanView, so the running one keeps its document, while most dialog
// pictures work on the input values of the view passed in. The constructor registers one function
// per picture name, and these hold references to the frame, the view and the object itself, which
// must therefore outlive their use.
void write_example_wave(const std::string& path)
{
    constexpr int N = 2000;
    constexpr float dt = 0.01f;
    std::vector<float> a(N);
    for (int i = 0; i < N; ++i) {
        const double t = i * double(dt);
        // Climbs linearly to 1 at 2 s, then decays with a time constant of 6 s, so at 8 s it is
        // exp(-1), about 0.37. Both branches give 1 at 2 s, which keeps the wave free of a jump.
        const double envelope = t < 2.0 ? t / 2.0 : std::exp(-(t - 2.0) / 6.0);
        a[std::size_t(i)] =
            float(envelope * (180.0 * std::sin(2.0 * M_PI * t / 0.45) + 120.0 * std::sin(2.0 * M_PI * t / 1.3)));
    }
    qg::WRITE_WAVE_FILE(path, int(path.size()), N, dt, Vec1<const float>(a), "Example record, two tones (gal)");
}

// The steps report failure by a non-empty text, and the first one to fail ends the run with false.
// The record has to be loaded first because the Fourier input takes its point count from the
// document.
bool analyse_example(SpecanView& view)
{
    const std::string path = sys::temp_folder() + "/specan-example.dat";
    write_example_wave(path);
    SpecanDoc& d = view.doc();
    if (!load_wave(d, path, "specan-example.dat").empty()) return false;
    FourierInput f;
    f.points = d.pointCount;
    ResponseInput r;
    r.stopMotion = 1;
    r.acceptedCount = 1;
    // This stop-motion time lies before the 6 s to which the animation picture runs.
    r.acceptedTimes[0] = 4.0f;
    r.acceptedColours[0] = 3;
    view.fourier_values() = f;
    view.response_values() = r;
    if (!apply_fourier(d, f).empty() || !apply_response(d, r).empty()) return false;
    // Kept rather than returned at once, so that the fields and the picture are refreshed even
    // when the analysis fails.
    const bool ok = run_analysis(d).empty();
    view.update_fields();
    view.invalidate();
    return ok;
}

namespace {

// The size the analysed window is shown at, within the screen the shots run
// on: a laptop's 768 pixels keep the control strip's buttons in reach.
QSize shot_size()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1200, 800);
    return {std::min(1200, room.width()), std::min(800, room.height())};
}

// The example analysed and its animation run to `seconds`, drawn as the
// timer draws it.
void animate_to(SpecanView& v, double seconds)
{
    if (!analyse_example(v) || !animation_start(v.doc()).empty()) return;
    v.doc().drawInterval = 10;
    // Ticks run back to back here, without a timer. The time is tested before each tick, so the
    // last one may carry it past `seconds`.
    while (v.doc().animTime < seconds && v.doc().animState == 1) {
        const Tick t = animation_tick(v.doc());
        if (t.ended) break;
        if (t.draw) {
            // The capture must stay between these two calls on the same energy table, since it
            // sees the table as the call with 1 leaves it; the call with 0 follows before the next
            // tick.
            ENERGY_EQUIV_VELOCITY(1, Vec1<float>(v.doc().anim.energy), v.doc().periodCount);
            capture_stop_motion(v.doc());
            ENERGY_EQUIV_VELOCITY(0, Vec1<float>(v.doc().anim.energy), v.doc().periodCount);
        }
    }
    // The picture is still: stop the animation where it stands.
    v.doc().animState = 0;
    v.doc().animationView = true;
    v.invalidate();
}

}  // namespace

SpecanPictures::SpecanPictures(ui::MainFrame& frame, SpecanView& view)
{
    ui::screenshot::add("analysed", [] {
        auto* v = new SpecanView(false);
        analyse_example(*v);
        v->resize(shot_size());
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("animation", [] {
        auto* v = new SpecanView(false);
        animate_to(*v, 6.0);
        v->resize(shot_size());
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("printed-page", [] {
        SpecanView v(false);
        analyse_example(v);
        // The page is copied into the label's pixmap, so the view can be a local that ends with
        // this function.
        const ui::Bitmap page = ui::print_to_bitmap(v, 1240, 1754);
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(page.image()));
        label->resize(1240, 1754);
        return static_cast<QWidget*>(label);
    });
    ui::screenshot::add("fourier-settings", [this, &frame, &view] {
        // A reference to the view's own values, so what is set here remains there after the
        // picture is taken.
        FourierInput& f = view.fourier_values();
        f.totalSteps = 2000;
        f.timeStep = 0.01f;
        f.points = 2000;
        // dialogs_ owns the dialog, which keeps it alive after this function returns; back() is
        // the one just added.
        dialogs_.push_back(std::make_unique<FourierDialog>(f));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
    ui::screenshot::add("response-settings", [this, &frame, &view] {
        dialogs_.push_back(std::make_unique<ResponseDialog>(view.response_values()));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
    ui::screenshot::add("graph-settings", [this, &frame, &view] {
        dialogs_.push_back(std::make_unique<GraphDialog>(view.graph_values()));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
    ui::screenshot::add("csv-output", [this, &frame, &view] {
        CsvInput& c = view.csv_values();
        c.timeStep = 0.01f;
        c.count = 2000;
        c.comment = "Example record, two tones";
        dialogs_.push_back(std::make_unique<CsvDialog>(c));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
    ui::screenshot::add("animation-start", [this, &frame] {
        dialogs_.push_back(std::make_unique<AnimationStartDialog>());
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    });
}

SpecanPictures::~SpecanPictures() = default;

}  // namespace sa::app
