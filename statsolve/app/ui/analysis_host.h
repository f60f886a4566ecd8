// statsolve/app/ui/analysis_host.h, namespace statsolve::app
// The analysis control's questions and notices as Statsolve's dialogs 233
// (threads), 232 and 234 (the optional eigenvalue step) and 158, message
// boxes, the status bar and the redraw of every registered result window.
#pragma once

#include <memory>

#include "appkit/ui/dialogs/run_dialogs.h"
#include "statsolve/app/ui/program.h"

namespace statsolve::app {

// Dialog 233 preset with `threads` (at least 1 on OK).
std::unique_ptr<appkit::TextDialog> thread_dialog(std::int32_t threads);
// Dialog 232 (OK, Cancel) or 234 (OK only, refusing a ticked step not
// after `step`), the step edit preset with `step`, the box clear.
std::unique_ptr<appkit::RunDialog> run_dialog(int resource, std::int32_t step);

class WindowHost : public StaticAnalysisHost {
public:
    explicit WindowHost(Program& p) : p_(p) {}
    void message(const std::string& text, bool app_caption) override;
    std::optional<std::int32_t> ask_thread_count(std::int32_t threads) override;
    std::optional<EigenStepChoice> confirm_run() override;
    std::optional<EigenStepChoice> confirm_resume(std::int32_t step) override;
    bool confirm_finish() override;
    void status_text(const std::string& text) override;
    void broadcast_redraw() override;
    const char* in_language(const char* japanese, const char* english) const override;

private:
    Program& p_;
};

}  // namespace statsolve::app
