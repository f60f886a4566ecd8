// presenter/ui/dialogs/progress_dialog.cpp, namespace dynview
#include "presenter/ui/dialogs/progress_dialog.h"

#include <QCoreApplication>

#include "platform/ui/asker.h"
#include "platform/ui/window.h"

namespace dynview {

// Each constructor fills one of the two readers and leaves the other empty; load() tells by that
// which way to read.
CProgressDlg::CProgressDlg(int kind, int n, StepReader read)
    : ui::Dialog(136, "Progress of the file inputting"), n_(n), kind_(kind), step_(std::move(read))
{
    build();
}

CProgressDlg::CProgressDlg(int kind, int n, ChunkReader read)
    : ui::Dialog(136, "Progress of the file inputting"), n_(n), kind_(kind), chunk_(std::move(read))
{
    build();
}

void CProgressDlg::build()
{
    progress(IDC_PROGRESS_BAR, 0, 100);
    const ProgressKind* k = FindProgressKind(kind_);
    // The handler is registered under the command that on_init() posts, both taken from the same
    // kind entry. A kind that is not found gets neither, and the dialog then shows without
    // loading.
    if (k) on_message(k->command, [this](std::uintptr_t, std::intptr_t) {
        load();
        return std::intptr_t(0);
    });
}

bool CProgressDlg::on_init()
{
    const bool r = ui::Dialog::on_init();
    if (const ProgressKind* k = FindProgressKind(kind_)) ui::post_message(handle(), k->command);
    return r;
}

// Runs while load() is still at work further up the stack, from its event processing or from the
// reader. The flag is what load() sees once control is back there; closing at step 29 thus leaves
// 30 steps counted.
void CProgressDlg::on_cancel()
{
    cancel_ = 1;
    ui::Dialog::on_cancel();
}

void CProgressDlg::load()
{
    // Without a reader there is nothing to load (the dialog only shows).
    if (!step_ && !chunk_) return;
    const ProgressHooks hooks{[this](int p) { set_progress(IDC_PROGRESS_BAR, p); },
                              [] { QCoreApplication::processEvents(); }, [this] { return cancel_ != 0; }};
    const ProgressKind* k = FindProgressKind(kind_);
    // The chunk way needs both a chunked kind and a chunk reader. It leaves `loaded_` at 0; only
    // the step way stores a count.
    if (k && k->chunked && chunk_) RunChunkLoad(n_, chunk_, hooks);
    else if (step_) loaded_ = RunStepLoad(n_, step_, hooks);
    else return;
    // A cancel has ended the dialog with Cancel already; that result stands.
    if (cancel_ == 0) end(ui::IDOK);
}

}  // namespace dynview
