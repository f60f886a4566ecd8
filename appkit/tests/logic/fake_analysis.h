// appkit/tests/logic/fake_analysis.h
// A driver that records the commands it is given and a host that records
// what it shows, so that the analysis control and the commands beside it
// are tested without an analysis or a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "appkit/logic/analysis_control.h"

namespace appkit::test {

struct FakeDriver : AnalysisDriver {
    std::vector<std::string> calls;
    int32_t setup_code = 0, midcourse_code = 0, complex = 0;
    bool running = false;
    RunResult next;
    bool writable = true;                 // the case lets the run write its results
    std::string periods, eigen_reason;    // what an eigenvalue-only run's end tells

    int32_t setup() override { calls.push_back("setup"); return setup_code; }
    void finish() override { calls.push_back("finish"); }
    int32_t midcourse_eigen() override { calls.push_back("midcourse"); return midcourse_code; }
    bool start_chunk(int32_t steps, int32_t) override
    {
        calls.push_back("chunk " + std::to_string(steps));
        running = true;
        return true;
    }
    bool start_eigen(int32_t c) override
    {
        calls.push_back("eigen " + std::to_string(c));
        running = true;
        return true;
    }
    bool busy() const override { return running; }
    RunResult result() const override { return next; }
    int32_t complex_eigen_flag() override { return complex; }
    void refresh_limit_file() override { calls.push_back("limits"); }
    bool writes_results(int32_t, int32_t) override { return writable; }
    std::string eigen_summary(bool) override { return periods; }
    std::string eigen_error_text(int32_t, bool) override { return eigen_reason; }
};

struct FakeHost : AnalysisHost {
    std::vector<std::string> messages, status;
    bool setup_ok = true, finish_ok = true;
    std::optional<StopTimeChoice> run = StopTimeChoice{}, resume = StopTimeChoice{};
    std::vector<double> resume_times;
    int redraws = 0;

    void message(const std::string& text, bool) override { messages.push_back(text); }
    bool confirm_setup() override { return setup_ok; }
    std::optional<StopTimeChoice> confirm_run() override { return run; }
    std::optional<StopTimeChoice> confirm_resume(double t) override
    {
        resume_times.push_back(t);
        return resume;
    }
    bool confirm_finish() override { return finish_ok; }
    void status_text(const std::string& t) override { status.push_back(t); }
    void broadcast_redraw() override { ++redraws; }
};

}  // namespace appkit::test
