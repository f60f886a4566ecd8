// dynsolve/app/ui/analysis_host.h, namespace dyn::app
// The analysis control's questions and notices as Dynsolve's dialogs 232,
// 233, 234 and 158, message boxes, the status bar and the redraw of every
// registered result window.
#pragma once

#include "dynsolve/app/ui/program.h"

namespace dyn::app {

class WindowHost : public AnalysisHost {
public:
    explicit WindowHost(Program& p) : p_(p) {}
    void message(const std::string& text, bool app_caption) override;
    bool confirm_setup() override;
    std::optional<StopTimeChoice> confirm_run() override;
    std::optional<StopTimeChoice> confirm_resume(double time) override;
    bool confirm_finish() override;
    void status_text(const std::string& text) override;
    void broadcast_redraw() override;

private:
    Program& p_;
};

}  // namespace dyn::app
