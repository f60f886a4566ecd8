// presenter/ui/dialogs/progress_dialog.h, namespace dynview
// CProgressDlg, dialog 136: loads one result file step by step under a
// progress bar. Its start posts the load to itself, so that the load begins
// once the dialog shows; after each step one window message goes through,
// so the bar moves and the close box works. A closed dialog stops the load
// after the current step and ends with Cancel; a load that runs to its end
// (or to the end of the file) ends with OK. The caller opens the file first.
#pragma once

#include "platform/ui/dialog.h"
#include "presenter/shell/progress_load.h"

namespace dynview {

inline constexpr int IDC_PROGRESS_BAR = 1000;

class CProgressDlg : public ui::Dialog {
public:
    // Kinds 0 to 9: n steps through `read`.
    CProgressDlg(int kind, int n, StepReader read);
    // Kinds 10 and 11: n values in ten chunks through `read`.
    CProgressDlg(int kind, int n, ChunkReader read);

    // The steps read (the count of a counted kind); 0 before the load.
    int loaded_step_count() const { return loaded_; }
    bool cancelled() const { return cancel_ != 0; }

    bool on_init() override;
    void on_cancel() override;

private:
    void build();
    void load();

    int cancel_ = 0;
    int n_;
    int kind_;
    int loaded_ = 0;
    StepReader step_;
    ChunkReader chunk_;
};

}  // namespace dynview
