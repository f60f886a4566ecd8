// The analysis state machine against a scripted driver and host: every
// command in every state as a table of state x command -> driver calls,
// state and message, then whole courses (chunks to the end, stop in the
// middle of a chunk, stop time, error 299, chunk failure, eigenvalue-only
// runs, mid-course eigen).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "appkit/tests/logic/fake_analysis.h"
#include "appkit/logic/analysis_control.h"

namespace {

using namespace appkit;
using test::FakeDriver;
using test::FakeHost;

// The worker of the fake ends its chunk.
void end_chunk(FakeDriver& d, AnalysisControl& c, RunResult r)
{
    // The driver is put in its ended state, with the result ready, before on_done makes the
    // control react. The tests fill a RunResult as code, end flag, step, time and iterations: {0,
    // 0, 25, 0.25, 4} is an error-free chunk that reached step 25 with the analysis not yet at its
    // end.
    d.running = false;
    d.next = r;
    c.on_done();
}

// The control's own state number is coarser than these names: stopped_busy and stopped are both 2,
// idle and ended both 0. They are kept apart because the same command is answered differently,
// depending on whether the worker still computes or a run has already ended.
enum class From { idle, computing, stopped_busy, stopped, ended };

// Brings a fresh control to a state through the commands themselves.
void reach(From from, FakeDriver& d, FakeHost& h, AnalysisControl& c)
{
    // Each state is reached by going on from an earlier one, so the order of the returns matters.
    if (from == From::idle) return;
    c.start();
    if (from == From::computing) return;
    if (from == From::ended) {
        // The end flag of 1 makes this the last chunk. This path and the computing one return
        // before the clearing below, so their calls and messages are still in the logs.
        end_chunk(d, c, {0, 1, 10, 0.1, 3});
        return;
    }
    c.stop();
    // stop() alone leaves the worker computing, which is stopped_busy. Only the end of that chunk,
    // with an end flag of 0, gives a control that is stopped and free to call the driver.
    if (from == From::stopped) end_chunk(d, c, {0, 0, 10, 0.1, 3});
    // The logs are emptied so that a test sees only what its own command causes.
    d.calls.clear();
    h.messages.clear();
}

TEST(AnalysisControl, EveryCommandInEveryState)
{
    enum Cmd { start, stop, resume, finish, midcourse };
    struct Case {
        From from; Cmd cmd;
        int state; std::vector<std::string> calls; const char* message;
    };
    // The expected state is 0 for idle or ended, 1 for computing and 2 for stopped. The calls are
    // those of the tested command alone, and a null message means that no message at all may
    // appear.
    const Case cases[] = {
        {From::idle, start, 1, {"setup", "chunk 10"}, nullptr},
        {From::idle, stop, 0, {}, nullptr},
        {From::idle, resume, 0, {}, "初期設定してください。このコマンドは無視します。"},
        {From::idle, finish, 0, {}, "初期設定してください。このコマンドは無視します。"},
        {From::idle, midcourse, 0, {}, "予備計算終了前は、この機能を使用できません。"},
        {From::computing, start, 1, {}, "現在計算中です。このコマンドは無視します。"},
        {From::computing, stop, 2, {}, nullptr},
        {From::computing, resume, 1, {}, nullptr},
        {From::computing, finish, 1, {}, "計算実行中です。計算を停止した後実行して下さい。"},
        {From::computing, midcourse, 1, {}, "予備計算終了前は、この機能を使用できません。"},
        // Stopped while the chunk still computes: nothing may call the driver.
        {From::stopped_busy, start, 2, {}, "現在計算中です。このコマンドは無視します。"},
        {From::stopped_busy, stop, 2, {}, nullptr},
        {From::stopped_busy, resume, 2, {}, "現在計算中です。このコマンドは無視します。"},
        {From::stopped_busy, finish, 2, {}, "計算実行中です。計算を停止した後実行して下さい。"},
        {From::stopped, start, 2, {}, "現在計算停止中です。計算を中止した後、実行して下さい。"},
        {From::stopped, stop, 2, {}, nullptr},
        {From::stopped, resume, 1, {"chunk 10"}, nullptr},
        {From::stopped, finish, 0, {"finish"}, "計算を中止し、後処理を実行しました。"},
        {From::stopped, midcourse, 2, {"midcourse"}, "解析途中の接線剛性を用いて、固有値解析開始を実施します"},
        {From::ended, midcourse, 0, {}, "計算終了後は、この機能を使用できません。"},
        {From::ended, start, 1, {"setup", "chunk 10"}, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "from " << int(k.from) << " command " << k.cmd);
        FakeDriver d;
        FakeHost h;
        // The third argument is the type of analysis, where 6 runs the eigenvalue analysis only.
        // The fourth tells of control devices, and true would add a "limits" call before "setup".
        AnalysisControl c(d, h, 7, false);
        reach(k.from, d, h, c);
        // Needed although reach() clears too: for computing and ended it returns early, with
        // "setup" and "chunk 10" still logged.
        d.calls.clear();
        h.messages.clear();
        switch (k.cmd) {
        case start: c.start(); break;
        case stop: c.stop(); break;
        case resume: c.resume(); break;
        case finish: c.finish(); break;
        case midcourse: c.midcourse_eigen(); break;
        }
        EXPECT_EQ(c.state(), k.state);
        EXPECT_EQ(d.calls, k.calls);
        if (k.message) {
            ASSERT_FALSE(h.messages.empty());
            // Only the first message is compared, because a mid-course eigenvalue analysis gives
            // two: its start and then its result.
            EXPECT_EQ(h.messages.front(), k.message);
        } else {
            EXPECT_TRUE(h.messages.empty());
        }
    }
}

TEST(AnalysisControl, CommandsBesideARunningWorkerAreDisabled)
{
    struct Case { From from; bool resume, finish, midcourse, limits; };
    // What decides is the running worker, not the state number: stopped_busy and stopped are both
    // state 2 but have opposite rows. Enabled does not mean accepted either, as resume is enabled
    // when idle and still answered with a refusal.
    const Case cases[] = {
        {From::idle, true, true, true, true},
        {From::computing, false, false, false, false},
        {From::stopped_busy, false, false, false, false},
        {From::stopped, true, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.from));
        FakeDriver d;
        FakeHost h;
        AnalysisControl c(d, h, 7, false);
        reach(k.from, d, h, c);
        EXPECT_EQ(c.enabled(ID_RESUME_ANALYSIS), k.resume);
        EXPECT_EQ(c.enabled(ID_FINISH_PROCESSING), k.finish);
        EXPECT_EQ(c.enabled(ID_MIDCOURSE_EIGEN), k.midcourse);
        // The limits column stands for this and the three checks after it, which are expected to
        // agree in every state.
        EXPECT_EQ(c.enabled(ID_ACT_LIMITS), k.limits);
        EXPECT_EQ(c.enabled(ID_SEMIACT_UPDATE), k.limits);
        EXPECT_EQ(c.enabled(ID_CLEAR_INFO), k.limits);
        EXPECT_EQ(c.buffers_may_change(), k.limits);
    }
}

TEST(AnalysisControl, ChunksFollowOneAnotherUntilTheEnd)
{
    FakeDriver d;
    FakeHost h;
    AnalysisControl c(d, h, 7, true);
    // Set before start(), since the first chunk is launched there with this size.
    c.chunk_steps = 25;
    c.start();
    // The limit file is refreshed for a model with control devices, before dialog 233.
    EXPECT_EQ(d.calls, (std::vector<std::string>{"limits", "setup", "chunk 25"}));
    // One redraw comes with the start and one more with the end of the first chunk, which makes
    // the 2 below.
    EXPECT_EQ(h.redraws, 1);
    EXPECT_TRUE(c.start_checked());
    c.chunk_steps = 5;   // the panel's change counts from the next chunk
    // With no error, no end flag and no stop request, on_done launches the next chunk by itself,
    // so "chunk 5" is already logged when end_chunk returns.
    end_chunk(d, c, {0, 0, 25, 0.25, 4});
    EXPECT_EQ(d.calls.back(), "chunk 5");
    EXPECT_EQ(c.drawn_step(), 25);
    EXPECT_EQ(c.shown_iterations(), 4);
    EXPECT_EQ(h.redraws, 2);
    // Asked while the second chunk computes. The refusal itself puts up the message checked next.
    EXPECT_FALSE(c.can_close());
    EXPECT_EQ(h.messages.back(), close_refusal_text());
    // The end flag of 1 brings the control back to state 0 and allows closing again.
    end_chunk(d, c, {0, 1, 30, 0.3, 4});
    EXPECT_EQ(c.state(), 0);
    EXPECT_EQ(h.messages.back(), "動的解析は正常終了しました。");
    // The driver finished by itself: no second finishing.
    EXPECT_EQ(d.calls, (std::vector<std::string>{"limits", "setup", "chunk 25", "chunk 5"}));
    EXPECT_TRUE(c.can_close());
}

TEST(AnalysisControl, StopInTheMiddleOfAChunkTakesEffectAtItsEnd)
{
    FakeDriver d;
    FakeHost h;
    AnalysisControl c(d, h, 7, false);
    c.start();
    c.stop();
    // The state changes at once, while the chunk is still computing; the request stays set until
    // resume() clears it.
    EXPECT_EQ(c.state(), 2);
    EXPECT_TRUE(c.stop_request());
    end_chunk(d, c, {0, 0, 10, 0.05, 1});
    EXPECT_EQ(c.state(), 2);
    EXPECT_EQ(h.messages.back(), "処理を中断します。");
    // The time reached by the interrupted chunk is kept, and resume() hands the same 0.05 to the
    // host.
    EXPECT_DOUBLE_EQ(c.resume_time(), 0.05);
    // No second chunk was launched at the end of the first, which is the effect of the stop.
    EXPECT_EQ(d.calls, (std::vector<std::string>{"setup", "chunk 10"}));
    c.resume();
    ASSERT_EQ(h.resume_times.size(), 1u);
    EXPECT_DOUBLE_EQ(h.resume_times[0], 0.05);
    EXPECT_EQ(c.state(), 1);
    EXPECT_FALSE(c.stop_request());
    EXPECT_EQ(d.calls.back(), "chunk 10");
}

TEST(AnalysisControl, StopTimeHaltsAtTheFirstChunkEndAtOrAfterIt)
{
    // The three ends are the times offered to the control one after another, and chunks is how
    // many of them it takes before it halts. With 0.15 the end at 0.1 goes on and the one at 0.2
    // halts, so 0.3 is not used.
    struct Case { double stop_time; double ends[3]; int chunks; };
    const Case cases[] = {
        {0.15, {0.1, 0.2, 0.3}, 2},   // halts after the chunk that passes 0.15
        {0.0, {0.1, 0.2, 0.3}, 3},    // a stop time of 0 never stops
        {0.2, {0.1, 0.2, 0.3}, 2},    // reaching it exactly stops
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stop_time);
        FakeDriver d;
        FakeHost h;
        // This is the host's answer to dialog 232. It has to be in place before start(), which
        // asks for it.
        h.run = StopTimeChoice{true, k.stop_time};
        AnalysisControl c(d, h, 7, false);
        c.start();
        int chunks = 0;
        for (double t : k.ends) {
            // A halted control is in state 2, so the count stops at the chunk that halted it.
            if (c.state() != 1) break;
            ++chunks;
            // The step number is not checked in this test; only the time decides about the halt.
            end_chunk(d, c, {0, 0, int(t * 100), t, 1});
        }
        EXPECT_EQ(chunks, k.chunks);
        if (k.chunks < 3) {
            EXPECT_EQ(c.state(), 2);
            EXPECT_EQ(h.messages.back(), "処理を中断します。固有値解析を実施してください");
            // The halt uses the stop time up: it is no longer set afterwards.
            EXPECT_FALSE(c.stop_time_set());
        } else {
            EXPECT_EQ(c.state(), 1);
        }
    }
}

TEST(AnalysisControl, SetupFailuresAndRefusedDialogs)
{
    // The code is what the driver's setup returns, and the two flags tell whether dialogs 233 and
    // 232 are confirmed. A null message means that no box may appear; a null status leaves the
    // status bar unchecked.
    struct Case {
        int32_t code; bool setup_ok; bool run_ok;
        std::vector<std::string> calls; const char* message; const char* status;
    };
    const Case cases[] = {
        {299, true, true, {"setup", "finish"}, "モデルは解析制限を越えていました。処理を中止します。",
         "  解析制限を越えていました。処理を中止します。"},
        // The box names the reason the status bar gives.
        {10, true, true, {"setup", "finish"},
         "エラーがありました。処理を中止します。エラーの詳細は、表示：動的解析の途中結果の表示を見てください。\n"
         "エラー：構造データファイルが存在しないか、オープンできない。",
         "  エラー：構造データファイルが存在しないか、オープンできない。"},
        {22, true, true, {"setup", "finish"},
         "エラーがありました。処理を中止します。エラーの詳細は、表示：動的解析の途中結果の表示を見てください。\n"
         "エラー：節点荷重ファイルが存在しないか、オープンできない。",
         "  エラー：節点荷重ファイルが存在しないか、オープンできない。"},
        {0, false, true, {}, nullptr, nullptr},            // dialog 233 cancelled: no driver call
        {0, true, false, {"setup", "finish"}, nullptr, nullptr},   // dialog 232 cancelled: finishing
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        FakeDriver d;
        FakeHost h;
        d.setup_code = k.code;
        h.setup_ok = k.setup_ok;
        // An empty choice stands for dialog 232 cancelled. The driver has been set up by then, so
        // "finish" is expected, while a cancelled dialog 233 leaves no call to undo.
        if (!k.run_ok) h.run.reset();
        AnalysisControl c(d, h, 7, false);
        c.start();
        EXPECT_EQ(c.state(), 0);
        // Once "setup" has been called, each of these failures must also call "finish", and no
        // chunk may start.
        EXPECT_EQ(d.calls, k.calls);
        if (k.message) {
            ASSERT_EQ(h.messages.size(), 1u);
            EXPECT_EQ(h.messages[0], k.message);
        } else {
            EXPECT_TRUE(h.messages.empty());
        }
        if (k.status) {
            ASSERT_EQ(h.status.size(), 1u);
            // The status text begins with two spaces, which the reason inside the message box does
            // not have.
            EXPECT_EQ(h.status[0], k.status);
        }
    }
}

TEST(AnalysisControl, AFailedChunkStillFinishesTheCase)
{
    FakeDriver d;
    FakeHost h;
    AnalysisControl c(d, h, 7, false);
    c.start();
    // The end flag is 0 here, so the error code alone ends the run.
    end_chunk(d, c, {299, 0, 10, 0.1, 1});
    EXPECT_EQ(c.state(), 0);
    // After an error the control calls "finish" itself, unlike after a normal end, where the
    // driver has finished by its own doing.
    EXPECT_EQ(d.calls, (std::vector<std::string>{"setup", "chunk 10", "finish"}));
    EXPECT_EQ(h.messages.back(), "エラーがありました。処理を中止します。\n解析制限を越えていました。処理を中止します。");
    EXPECT_EQ(h.status.back(), "  解析制限を越えていました。処理を中止します。");
}

TEST(AnalysisControl, EigenvalueOnlyRuns)
{
    struct Case {
        int32_t complex; int32_t code; const char* periods; const char* reason;
        const char* start_text; const char* end_text;
    };
    // The complex flag changes the start text and the driver call but not the end text. Periods
    // and a reason are added on a new line only when they are not empty, and the reason loses its
    // leading spaces there. Codes 299 and 998 show a failure without a reason.
    const Case cases[] = {
        {0, 0, "", "", "固有値解析開始", "固有値解析は正常終了しました。"},
        {0, 0, "1  0.5000", "", "固有値解析開始", "固有値解析は正常終了しました。\n1  0.5000"},
        {1, 0, "", "", "複素固有値解析開始", "固有値解析は正常終了しました。"},
        {0, 299, "", "", "固有値解析開始", "モデルは解析制限を越えていました。処理を中止します。"},
        {0, 998, "", "", "固有値解析開始", "エラーがありました。処理を中止します。"},
        {0, 29, "", "  エラー：質量ファイル", "固有値解析開始", "エラーがありました。処理を中止します。\nエラー：質量ファイル"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        FakeDriver d;
        FakeHost h;
        d.complex = k.complex;
        d.periods = k.periods;
        d.eigen_reason = k.reason;
        h.setup_ok = false;   // dialogs 233 and 232 are not shown for this case
        // Control devices are switched on, yet no "limits" call is expected: this type goes
        // straight to the eigenvalue call.
        AnalysisControl c(d, h, 6, true);
        c.start();
        EXPECT_EQ(c.state(), 1);
        EXPECT_EQ(d.calls, (std::vector<std::string>{"eigen " + std::to_string(k.complex)}));
        // Every row ends with the flag 1, so the code alone chooses between the normal end and the
        // error texts.
        end_chunk(d, c, {k.code, 1, 0, 0.0, 0});
        EXPECT_EQ(c.state(), 0);
        // The whole list is compared, so a run gives exactly two boxes, one at its start and one
        // at its end.
        EXPECT_EQ(h.messages, (std::vector<std::string>{k.start_text, k.end_text}));
    }
}

TEST(AnalysisControl, MidcourseEigenEndsStoppedWithItsResultText)
{
    struct Case { int32_t code; const char* text; };
    const Case cases[] = {
        {0, "解析途中の固有値解析は正常終了しました。"},
        {4, "収束エラーがありました。処理を中止します。"},
        {7, nullptr},   // no message for codes without one
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        FakeDriver d;
        FakeHost h;
        d.midcourse_code = k.code;
        AnalysisControl c(d, h, 7, false);
        // reach() leaves the message log empty, so the counts below belong to the mid-course
        // analysis alone.
        reach(From::stopped, d, h, c);
        // The result is there when the call returns; no end_chunk is needed, unlike for a chunk of
        // the dynamic analysis.
        c.midcourse_eigen();
        EXPECT_EQ(c.state(), 2);
        EXPECT_EQ(c.mode(), 98);
        // The start message appears in each case. The second one depends on the code having a
        // text, so code 7 leaves just one.
        EXPECT_EQ(h.messages.size(), k.text ? 2u : 1u);
        if (k.text) {
            EXPECT_EQ(h.messages.back(), k.text);
        }
        // The analysis goes on afterwards.
        c.resume();
        // Even a convergence error in the mid-course analysis must not keep the stopped run from
        // going on.
        EXPECT_EQ(c.state(), 1);
    }
}

TEST(AnalysisControl, StatusTextsOfTheDriverCodes)
{
    struct Case { int32_t code; const char* text; };
    const Case cases[] = {
        {1, "  エラー：解析種別が間違っている。解析種別の変更をしてください。"},
        {23, "  エラー：静的荷重履歴のセットに失敗した。。"},
        {28, "  エラー：質量ファイルが存在しないか、オープンできない。"},
        {27, "  重大なエラーが生じました。処理を中止します。"},
        {31, "  重大なエラーが生じました。処理を中止します。"},
        {104, "  エラー：ステップの反復が発散した。解析を中止しました。"},
        {299, "  解析制限を越えていました。処理を中止します。"},
        {-5, "  重大なエラーが生じました。処理を中止します。"},
    };
    // Codes without a text of their own, such as 31 and the negative -5, get the same general text
    // as 27. The code is streamed because the loop has no trace to name the failing row.
    for (const Case& k : cases) EXPECT_EQ(analysis_error_text(k.code), k.text) << k.code;
    // CP932 bytes: "エ" is 83 47.
    EXPECT_EQ(analysis_error_text(1).substr(0, 4), std::string("  \x83\x47"));
}

}  // namespace

// A run whose case lets it write no result file says so and starts
// nothing: neither the eigenvalue-only run nor the preliminary calculation.
TEST(AnalysisControl, ARunThatWouldWriteNothingIsNotStarted)
{
    for (int32_t type : {6, 7, 9}) {
        SCOPED_TRACE(type);
        FakeDriver d;
        FakeHost h;
        // Set before start(), which is where the refusal has to happen.
        d.writable = false;
        AnalysisControl c(d, h, type, false);
        c.start();
        EXPECT_EQ(c.state(), 0);
        // The empty log also rules out "setup" and "finish": there is nothing to clean up after
        // this refusal.
        EXPECT_TRUE(d.calls.empty());
        // Exactly one message is expected, whichever type was asked for.
        EXPECT_EQ(h.messages, std::vector<std::string>{no_result_files_text()});
    }
}

// The English build's boxes: the start, end and stop of a run and a
// refusal with its reason, none of them Japanese.
TEST(AnalysisControl, EnglishBuildSpeaksEnglish)
{
    const auto japanese = [](const std::string& s) {
        // The bytes are read as unsigned because plain char may be signed, and a byte such as 0x83
        // would then be negative and pass unnoticed.
        for (unsigned char ch : s)
            if (ch >= 0x80) return true;   // no byte of an English text is above ASCII
        return false;
    };
    FakeDriver d;
    FakeHost h;
    // Both controls share one driver and one host, so the messages of all three runs collect in a
    // single list in the order they appear.
    AnalysisControl eigen(d, h, 6, false);
    // The language is chosen before start(), since the first box already appears there.
    eigen.english = true;
    eigen.start();
    end_chunk(d, eigen, {0, 1, 0, 0.0, 0});
    AnalysisControl run(d, h, 7, false);
    run.english = true;
    // The first start fails in setup with code 22. The control is then back in state 0, so the
    // same object can start again once the code is 0.
    d.setup_code = 22;
    run.start();
    d.setup_code = 0;
    run.start();
    end_chunk(d, run, {0, 1, 10, 0.1, 1});
    // Two boxes come from the eigenvalue run, one from the failed setup and one from the end of
    // the second start. A dynamic run shows no box when it starts.
    ASSERT_EQ(h.messages.size(), 4u);
    EXPECT_EQ(h.messages[0], "The eigenvalue analysis starts.");
    EXPECT_EQ(h.messages[1], "The eigenvalue analysis ended normally.");
    // The reason follows the first line break. Without one, find gives npos, adding 1 wraps to 0,
    // and the whole message is compared, so the check fails as it should.
    EXPECT_EQ(h.messages[2].substr(h.messages[2].find('\n') + 1),
              "Error: a node load file does not exist or cannot be opened.");
    EXPECT_EQ(h.messages[3], "The dynamic analysis ended normally.");
    for (const std::string& m : h.messages) EXPECT_FALSE(japanese(m)) << m;
    for (const std::string& t : h.status) EXPECT_FALSE(japanese(t)) << t;
    // The range takes in codes with a text of their own, such as 1, 104 and 299, and the many
    // between them that share the general text, so a fallback left in Japanese would show up too.
    for (int32_t code = 0; code <= 300; ++code) {
        EXPECT_FALSE(japanese(analysis_error_text(code, true))) << code;
        EXPECT_FALSE(japanese(midcourse_result_text(code, true))) << code;
    }
    // The two texts that depend on no code are checked on their own, as neither appeared in the
    // runs above.
    EXPECT_FALSE(japanese(close_refusal_text(true)));
    EXPECT_FALSE(japanese(no_result_files_text(true)));
}
