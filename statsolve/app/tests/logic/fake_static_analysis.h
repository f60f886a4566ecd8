// statsolve/app/tests/logic/fake_static_analysis.h
// A static driver that counts load steps as a run would and a host that
// answers as scripted, both writing what they are asked into one event
// list, so that Statsolve's analysis control is tested without an analysis
// or a window, in the order things happen.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "statsolve/app/logic/analysis_control.h"

namespace statsolve::app::test {

struct FakeStaticDriver : StaticDriverPort {
    std::vector<std::string>& events;
    // Script: codes of the set-up, the mid-course run, the finish, the
    // eigenvalue-only run, and of the chunks in turn (0 when the list is
    // used up); the steps after which the run finishes by itself.
    std::int32_t setup_code = 0, midcourse_code = 0, finish_code_ = 0, eigen_code = 0, steps_to_end = 30;
    std::int32_t stages = 2;   // what the set-up leaves in its step-count cell
    std::deque<std::int32_t> chunk_codes;
    // State of the pretended run.
    bool running = false;
    std::int32_t load_step = 0, finished = 0;
    appkit::RunResult last;

    explicit FakeStaticDriver(std::vector<std::string>& log) : events(log) {}

    void prepare(std::int32_t type, std::int32_t threads) override
    {
        events.push_back("prepare " + std::to_string(type) + " " + std::to_string(threads));
    }
    std::int32_t setup() override
    {
        events.push_back("setup");
        load_step = 0;
        finished = 0;
        return setup_code;
    }
    void finish() override
    {
        events.push_back("finish");
        finished = 1;
    }
    std::int32_t midcourse_eigen() override
    {
        events.push_back("midcourse");
        return midcourse_code;
    }
    bool start_chunk(std::int32_t steps, std::int32_t) override
    {
        events.push_back("chunk " + std::to_string(steps));
        running = true;
        load_step += steps;
        if (load_step >= steps_to_end) {
            load_step = steps_to_end;
            finished = 1;
        }
        last = {};
        last.error = chunk_codes.empty() ? 0 : chunk_codes.front();
        if (!chunk_codes.empty()) chunk_codes.pop_front();
        last.finished = finished;
        last.drawn_step = load_step;
        return true;
    }
    bool start_eigen(std::int32_t) override
    {
        events.push_back("eigen");
        running = true;
        last = {};
        last.error = eigen_code;
        return true;
    }
    bool busy() const override { return running; }
    appkit::RunResult result() const override { return last; }
    std::int32_t complex_eigen_flag() override { return 0; }
    void refresh_limit_file() override {}
    std::int32_t setup_steps() const override { return stages; }
    std::int32_t finish_code() const override { return finish_code_; }
    void publish(RunVariables& vars) override
    {
        vars.LOAD_STEP = load_step;
        vars.FINISHED_FLAG = finished;
    }
};

// Events: "233 <preset>", "232", "234 <preset>", "158" for the dialogs,
// "box <text>" (caption "VARDO") or "app <text>" (the program's caption),
// "status <text>", "redraw".
struct FakeStaticHost : StaticAnalysisHost {
    std::vector<std::string>& events;
    std::optional<std::int32_t> threads = 4;
    std::optional<EigenStepChoice> run = EigenStepChoice{}, resume = EigenStepChoice{};
    bool finish_ok = true;
    bool english = false;   // the notices of an English user interface

    explicit FakeStaticHost(std::vector<std::string>& log) : events(log) {}

    const char* in_language(const char* japanese, const char* text) const override
    {
        return english ? text : japanese;
    }

    void message(const std::string& text, bool app_caption) override
    {
        events.push_back((app_caption ? "app " : "box ") + text);
    }
    std::optional<std::int32_t> ask_thread_count(std::int32_t preset) override
    {
        events.push_back("233 " + std::to_string(preset));
        return threads;
    }
    std::optional<EigenStepChoice> confirm_run() override
    {
        events.push_back("232");
        return run;
    }
    std::optional<EigenStepChoice> confirm_resume(std::int32_t step) override
    {
        events.push_back("234 " + std::to_string(step));
        return resume;
    }
    bool confirm_finish() override
    {
        events.push_back("158");
        return finish_ok;
    }
    void status_text(const std::string& text) override { events.push_back("status " + text); }
    void broadcast_redraw() override { events.push_back("redraw"); }
};

}  // namespace statsolve::app::test
