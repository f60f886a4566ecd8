// Statsolve's analysis commands against a scripted driver and host: each
// row runs a command sequence ("done" is a worker's end arriving on the
// window thread) and lists, in order, the dialogs asked, the driver calls
// and the texts shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "appkit/logic/analysis_control.h"
#include "statsolve/app/logic/analysis_texts.h"
#include "statsolve/app/logic/commands.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/app/tests/logic/fake_static_analysis.h"

namespace {

using namespace statsolve::app;
using statsolve::app::test::FakeStaticDriver;
using statsolve::app::test::FakeStaticHost;
using Events = std::vector<std::string>;

// The events of a start that reaches its first chunk (thread count 4,
// analysis type 3, chunks of 10).
Events started(Events more)
{
    // The numbers are dialogs: 233 asks for the thread count and is offered 4, 232 asks for the
    // eigenvalue step. The set-up lies between them, so a Cancel in 232 has a set-up to finish
    // while a Cancel in 233 has none.
    Events e = {"233 4", "prepare 3 4", "setup", "redraw", "232", "chunk 10"};
    e.insert(e.end(), more.begin(), more.end());
    return e;
}

// Events are compared as whole strings, the prefix telling the channel: "box " a message box,
// "status " the status bar. A status text brings two leading blanks of its own, hence three blanks
// after "status"; the same reason in the box stands on a new line without them.
const std::string ERROR_BOX = "box エラーがありました。処理を中止します。";
// The error box names the reason the status bar gives.
std::string error_box(const std::string& reason) { return ERROR_BOX + "\n" + reason; }
// Shown only when the driver itself reaches its end. A run closed because the case's last step was
// drawn has another text, and so has one finished by the user.
const std::string END_BOX = "box 静的解析は正常終了しました。";
const std::string STOP_BOX = "box 処理を中断します。";
// This text begins with the whole of STOP_BOX, so only a comparison of the full string tells a
// stop for eigenvalues from a stop by the user.
const std::string EIGEN_STOP_BOX = "box 処理を中断します。振動用固有値解析を実施してください";
// The answer to a start during a chunk, and to a resume or a mid-course run while the worker still
// computes. A resume during a chunk that nobody has stopped shows nothing at all.
const std::string COMPUTING_BOX = "box 現在計算中です。このコマンドは無視します。";
const std::string RUNNING_FINISH_BOX = "box 計算実行中です。計算を停止した後実行して下さい。";
// The answer to both resume and finish when no run is open; neither asks its dialog nor reaches
// the driver.
const std::string NOT_STARTED_BOX = "box 初期設定してください。このコマンドは無視します。";

// One scenario. The defaults describe an undisturbed static run of 30 steps in which every dialog
// is confirmed, so a row names only what differs. Designated initialisers must follow the order of
// declaration, so a new field has to be placed with the existing rows in mind.
struct Row {
    const char* what;
    // Words understood by Bench::command. Each "done" needs a worker that is running at that
    // moment, so a row can't hold more of them than it starts chunks or eigenvalue runs.
    std::vector<std::string> commands;
    Events events;
    // ANALYSIS_STATE after the last command. STATE_STOPPED may be reached while the worker still
    // computes, so it doesn't by itself mean that the driver is free.
    int state;
    int eigen_step = -1;   // EIGEN_REQUEST_STEP afterwards; -1 not checked
    // Type 5 takes the eigenvalue-only way, without dialogs and chunks; type 3 goes through the
    // set-up and the chunks.
    int type = 3;
    // Kept apart from steps_to_end to test which side ends the run. With 20 here and 30 there, the
    // second chunk draws step 20, the last of the case, while the driver has not ended; the
    // control then closes the run itself with "finish".
    int total = 30;          // TOTAL_LOAD_STEPS of the case
    int steps_to_end = 30;   // where the driver finishes by itself
    // What the driver returns from the set-up, the finish and the eigenvalue run; 0 is success.
    int setup_code = 0, finish_code = 0, eigen_code = 0;
    // The codes of successive chunks, first to last: {0, 0, 49} lets two chunks succeed and makes
    // the third report 49. An empty list leaves all chunks successful.
    std::deque<std::int32_t> chunk_codes = {};
    // The answer to dialog 233; nullopt is Cancel. With 8 the events read "233 4" and then
    // "prepare 3 8": 4 is what the dialog offered, 8 what was typed.
    std::optional<std::int32_t> threads = 4;
    // The answer to dialog 232; nullopt is Cancel, and the default choice requests no eigenvalue
    // stop. A request for step n stops at the first chunk end that has reached n - 1: with chunks
    // of 10, step 21 stops at 20, while step 25 stops at 30, because 20 is still short of 24.
    std::optional<EigenStepChoice> run = EigenStepChoice{};
    // The answer to dialog 234, which proposes the step reached. On nullopt the run stays stopped
    // and no chunk starts.
    std::optional<EigenStepChoice> resume = EigenStepChoice{};
    // The answer to the confirmation 158; false leaves the run stopped and the driver uncalled.
    bool finish_ok = true;
};

// The control with its scripted surroundings. Driver and host write into one shared list, which is
// what makes the order between dialogs, driver calls and texts testable. Members are initialised
// in the order of declaration, so events and vars must stay above the objects that are handed
// them.
struct Bench {
    Events events;
    RunVariables vars;
    FakeStaticDriver driver{events};
    FakeStaticHost host{events};
    StaticAnalysisControl control{driver, host, vars};

    // Carries out one word of a scenario. The ASSERT and FAIL inside return from this function
    // only: the test is marked as failed, but the caller's loop goes on to the next word.
    void command(const std::string& c)
    {
        if (c == "start") control.start();
        else if (c == "stop") control.stop();
        else if (c == "resume") control.resume();
        else if (c == "finish") control.finish();
        else if (c == "eigen") control.midcourse_eigen();
        else if (c == "done") {
            // A "done" without a worker would be an event the program can't receive, so it fails
            // the scenario instead of reaching on_done().
            ASSERT_TRUE(driver.running) << "no worker runs";
            // Cleared before on_done(), which may start the next chunk at once and so set the mark
            // again; cleared afterwards, the next "done" would find no worker.
            driver.running = false;
            control.on_done();
        } else if (c.rfind("chunk=", 0) == 0) {
            // "chunk=" has six characters, so "chunk=5" gives 5. The chunk already under way keeps
            // its length.
            vars.CHUNK_STEPS = std::stoi(c.substr(6));
        } else {
            FAIL() << "unknown command " << c;
        }
    }
};

TEST(StaticAnalysisControl, CommandsAskCallAndShowInOrder)
{
    // With 30 steps in chunks of 10 a full run takes three "done": the first two each start the
    // next chunk and then redraw, the third redraws and shows the end box. The next chunk comes
    // before the redraw, so the worker computes while the windows draw.
    const Row rows[] = {
        {.what = "buckling: the eigenvalue-only worker, no dialog, no static driver call",
         .commands = {"start", "done"},
         .events = {"box 固有値解析を開始します。", "prepare 5 4", "eigen", "box 固有値解析は正常終了しました。"},
         .state = STATE_IDLE, .type = 5},
        {.what = "buckling on a singular stiffness (100): its own text, the general box",
         .commands = {"start", "done"},
         .events = {"box 固有値解析を開始します。", "prepare 5 4", "eigen",
                    "status   エラー：弾性剛性行列の分解でピボットが０になった。", error_box("エラー：弾性剛性行列の分解でピボットが０になった。")},
         .state = STATE_IDLE, .type = 5, .eigen_code = 100},
        {.what = "buckling beyond what memory and sizes allow (1010): the limits box",
         .commands = {"start", "done"},
         .events = {"box 固有値解析を開始します。", "prepare 5 4", "eigen",
                    "status   エラー：メモリ不足あるいは処理の制限を超えたため、処理を続けられない。",
                    "box 固有値解析の制限条件を超えていました。処理を中止します。"},
         .state = STATE_IDLE, .type = 5, .eigen_code = 1010},
        {.what = "buckling stopped while it computes: it completes and reports its end",
         .commands = {"start", "stop", "resume", "done"},
         .events = {"box 固有値解析を開始します。", "prepare 5 4", "eigen", COMPUTING_BOX,
                    "box 固有値解析は正常終了しました。"},
         .state = STATE_IDLE, .type = 5},
        {.what = "Cancel in 233: no driver call",
         .commands = {"start"}, .events = {"233 4"}, .state = STATE_IDLE, .threads = std::nullopt},
        {.what = "Cancel in 232: the set-up is finished with mode 99",
         .commands = {"start"}, .events = {"233 4", "prepare 3 4", "setup", "redraw", "232", "finish"},
         .state = STATE_IDLE, .run = std::nullopt},
        {.what = "the thread count typed in 233 goes to the set-up",
         .commands = {"start"}, .events = {"233 4", "prepare 3 8", "setup", "redraw", "232", "chunk 10"},
         .state = STATE_COMPUTING, .threads = 8},
        {.what = "a failed preliminary run (10) is finished, shown in the status bar and reported",
         .commands = {"start"},
         .events = {"233 4", "prepare 3 4", "setup", "finish",
                    "status   エラー：構造データファイルが存在しないか、オープンできない。", error_box("エラー：構造データファイルが存在しないか、オープンできない。")},
         .state = STATE_IDLE, .setup_code = 10},
        {.what = "a preliminary run beyond memory or sizes (50) reports the limits",
         .commands = {"start"},
         .events = {"233 4", "prepare 3 4", "setup", "finish",
                    "status   エラー：メモリ不足あるいは処理の制限を超えたため、処理を続けられない。",
                    "box 解析制限を超えていました。処理を中止します。"},
         .state = STATE_IDLE, .setup_code = 50},
        {.what = "a run to its end: the next chunk starts, then the windows redraw",
         .commands = {"start", "done", "done", "done"},
         .events = started({"chunk 10", "redraw", "chunk 10", "redraw", "redraw", END_BOX}),
         .state = STATE_IDLE},
        {.what = "eigen request at step 21 stops after step 20 and is cleared",
         .commands = {"start", "done", "done"},
         .events = started({"chunk 10", "redraw", "redraw", EIGEN_STOP_BOX}),
         .state = STATE_STOPPED, .eigen_step = 20, .run = EigenStepChoice{true, 21}},
        {.what = "eigen request at step 25 stops at step 30; resumed without the box, the run ends",
         .commands = {"start", "done", "done", "done", "resume", "done", "done"},
         .events = started({"chunk 10", "redraw", "chunk 10", "redraw", "redraw", EIGEN_STOP_BOX, "234 30",
                            "chunk 10", "chunk 10", "redraw", "redraw", END_BOX}),
         .state = STATE_IDLE, .total = 50, .steps_to_end = 50, .run = EigenStepChoice{true, 25}},
        {.what = "stop inside a chunk: the chunk completes, then the stop; resume proposes the step reached",
         .commands = {"start", "stop", "done", "resume"},
         .events = started({"redraw", STOP_BOX, "234 10", "chunk 10"}),
         .state = STATE_COMPUTING, .eigen_step = 10},
        {.what = "resume not confirmed: still stopped",
         .commands = {"start", "stop", "done", "resume"},
         .events = started({"redraw", STOP_BOX, "234 10"}), .state = STATE_STOPPED, .resume = std::nullopt},
        {.what = "resume with a new eigen request at 15",
         .commands = {"start", "stop", "done", "resume", "done"},
         .events = started({"redraw", STOP_BOX, "234 10", "chunk 10", "redraw", EIGEN_STOP_BOX}),
         .state = STATE_STOPPED, .resume = EigenStepChoice{true, 15}},
        {.what = "a stopped run finished by the user",
         .commands = {"start", "stop", "done", "finish"},
         .events = started({"redraw", STOP_BOX, "158", "finish", "box 計算を中止し、後処理を実行しました。"}),
         .state = STATE_IDLE},
        {.what = "finish not confirmed",
         .commands = {"start", "stop", "done", "finish"},
         .events = started({"redraw", STOP_BOX, "158"}), .state = STATE_STOPPED, .finish_ok = false},
        {.what = "a finish that cannot stamp the results (48) says so",
         .commands = {"start", "stop", "done", "finish"},
         .events = started({"redraw", STOP_BOX, "158", "finish",
                            "status   エラー：コントロールファイルを書き換えられないため、解析結果を登録できない。",
                            error_box("エラー：コントロールファイルを書き換えられないため、解析結果を登録できない。")}),
         .state = STATE_IDLE, .finish_code = 48},
        {.what = "while a chunk computes: start refused, resume ignored, finish refused",
         .commands = {"start", "start", "resume", "finish"},
         .events = started({COMPUTING_BOX, RUNNING_FINISH_BOX}), .state = STATE_COMPUTING},
        {.what = "stopped while the chunk still computes: nothing may call the driver",
         .commands = {"start", "done", "stop", "start", "resume", "finish", "eigen"},
         .events = started({"chunk 10", "redraw", "box 現在計算停止中です。計算を中止した後、実行して下さい。",
                            COMPUTING_BOX, RUNNING_FINISH_BOX, COMPUTING_BOX}),
         .state = STATE_STOPPED},
        {.what = "mid-course eigenvalues refused before any step, during a chunk, after the end",
         .commands = {"eigen", "start", "eigen", "done", "eigen", "done", "done", "eigen"},
         .events = {"box 予備計算終了前は、この機能を使用できません。", "233 4", "prepare 3 4", "setup", "redraw",
                    "232", "chunk 10", "box 予備計算終了前は、この機能を使用できません。", "chunk 10", "redraw",
                    COMPUTING_BOX, "chunk 10", "redraw", "redraw", END_BOX,
                    "box 計算終了後は、この機能を使用できません。"},
         .state = STATE_IDLE},
        {.what = "mid-course eigenvalues after a stop, then still stopped",
         .commands = {"start", "stop", "done", "eigen"},
         .events = started({"redraw", STOP_BOX, "app 解析途中の接線剛性を用いて、固有値解析開始を実施します",
                            "midcourse", "box 解析途中の固有値解析は正常終了しました。"}),
         .state = STATE_STOPPED},
        {.what = "a chunk's code (32) is shown, then the run is finished with mode 99",
         .commands = {"start", "done"},
         .events = started({"status   エラー：荷重ステップが収束しない。解析を中止しました。", "finish", error_box("エラー：荷重ステップが収束しない。解析を中止しました。")}),
         .state = STATE_IDLE, .chunk_codes = {32}},
        {.what = "a code (49) from the finish the run made itself: no second finish",
         .commands = {"start", "done", "done", "done"},
         .events = started({"chunk 10", "redraw", "chunk 10", "redraw",
                            "status   エラー：解析結果ファイルを最後まで書き込めない。元のファイルを残します。",
                            error_box("エラー：解析結果ファイルを最後まで書き込めない。元のファイルを残します。")}),
         .state = STATE_IDLE, .chunk_codes = {0, 0, 49}},
        {.what = "the last step drawn without the driver's end: closed with mode 99, no redraw",
         .commands = {"start", "done", "done"},
         .events = started({"chunk 10", "redraw", "box 静的解析は終了しました。", "finish"}),
         .state = STATE_IDLE, .total = 20},
        {.what = "the panel's drawing interval counts from the next chunk",
         .commands = {"start", "chunk=5", "done"}, .events = started({"chunk 5", "redraw"}),
         .state = STATE_COMPUTING},
        {.what = "resume and finish before a start",
         .commands = {"resume", "finish"}, .events = {NOT_STARTED_BOX, NOT_STARTED_BOX}, .state = STATE_IDLE},
    };
    // Each row gets a new Bench, so no request, stop or step counter passes from one scenario to
    // the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Bench b;
        b.vars.AnalysisType = row.type;
        b.vars.TOTAL_LOAD_STEPS = row.total;
        b.vars.CHUNK_STEPS = 10;
        // The driver's and host's answers are all set before the first command, since "start"
        // already uses up the dialogs, the set-up and the first chunk.
        b.driver.steps_to_end = row.steps_to_end;
        b.driver.setup_code = row.setup_code;
        b.driver.finish_code_ = row.finish_code;
        b.driver.eigen_code = row.eigen_code;
        b.driver.chunk_codes = row.chunk_codes;
        b.host.threads = row.threads;
        b.host.run = row.run;
        b.host.resume = row.resume;
        b.host.finish_ok = row.finish_ok;
        for (const std::string& c : row.commands) b.command(c);
        // The whole list is compared, so an additional driver call or box fails the row just as a
        // missing one does.
        EXPECT_EQ(b.events, row.events);
        EXPECT_EQ(b.vars.ANALYSIS_STATE, row.state);
        // Rows that give a step also require the request to be cleared; a request still set would
        // stop the resumed run again.
        if (row.eigen_step >= 0) {
            EXPECT_EQ(b.vars.EIGEN_REQUEST_STEP, row.eigen_step);
            EXPECT_EQ(b.vars.EIGEN_REQUEST, 0);
        }
    }
}

// Under an English user interface the end and stop messages are English:
// the boxes of each way a run ends or stops.
TEST(StaticAnalysisControl, EndAndStopMessagesAreEnglishInTheEnglishUserInterface)
{
    // These rows are initialised by position, so the set-up code is written out even where it is
    // 0, to reach the boxes behind it.
    const struct {
        const char* what;
        std::vector<std::string> commands;
        int type;
        int setup_code = 0;
        Events boxes;
    } rows[] = {
        {"buckling", {"start", "done"}, 5, 0,
         {"box The eigenvalue analysis starts.", "box The eigenvalue analysis ended normally."}},
        {"a run to its end", {"start", "done", "done", "done"}, 3, 0, {"box The static analysis ended normally."}},
        {"a stop, then the finish", {"start", "stop", "done", "finish"}, 3, 0,
         {"box The analysis is stopped.", "box The calculation was ended and its results written."}},
        // The reason on the next line, as the status bar gives it.
        {"a failed preliminary run", {"start"}, 3, 10,
         {"box " + appkit::with_reason("An error occurred: the analysis ends.", analysis_error_text(10))}},
        {"past the limits", {"start"}, 3, statsolve::SDRV_SYSTEM_FAULT,
         {"box The analysis went past the program's limits: it ends."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Bench b;
        b.host.english = true;
        b.vars.AnalysisType = row.type;
        b.vars.TOTAL_LOAD_STEPS = 30;
        b.vars.CHUNK_STEPS = 10;
        // The same as the case's total, so the run to its end closes by the driver's own end and
        // shows the normal box.
        b.driver.steps_to_end = 30;
        b.driver.setup_code = row.setup_code;
        for (const std::string& c : row.commands) b.command(c);
        // Only the message boxes are compared here; dialogs, driver calls and status texts are
        // dropped, their order being covered by the table above.
        Events boxes;
        for (const std::string& e : b.events)
            if (e.rfind("box ", 0) == 0) boxes.push_back(e);
        EXPECT_EQ(boxes, row.boxes);
    }
}

// What the mid-course run shows for each code it can return; codes the
// eigen solution does not give (the driver's own refusals) get their
// status text and the general box.
TEST(StaticAnalysisControl, MidcourseEigenShowsItsCode)
{
    // Codes 1 to 5 show one box each and leave the status bar alone; 33 stands for the other way,
    // a status text followed by the general box.
    const struct { int code; Events shown; } rows[] = {
        {1, {"box 動的固有値解析コントロールデータが設定されていないか、あるいは、読み込みが不可となっています。処理を中止します。"}},
        {2, {"box 質量データファイルが設定されていないか、あるいは、読み込みが不可となっています。処理を中止します。"}},
        {3, {"box モード数の解析制限を超えていました。処理を中止します。"}},
        {4, {"box 収束エラーがありました。処理を中止します。"}},
        {5, {"box 動的固有値解析コントロールデータが複素固有値解析となっている。処理を中止します。"}},
        {33, {"status   エラー：予備計算が済んでいないため、実行できない。", error_box("エラー：予備計算が済んでいないため、実行できない。")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        Bench b;
        b.vars.AnalysisType = 2;
        b.vars.TOTAL_LOAD_STEPS = 30;
        b.vars.CHUNK_STEPS = 10;
        b.driver.midcourse_code = row.code;
        // Brings the run to a stop at step 10 with no worker running, the state in which a
        // mid-course run is accepted.
        for (const char* c : {"start", "stop", "done"}) b.command(c);
        // Drops the events of the start and the stop, so the expected list begins with the
        // mid-course run itself.
        b.events.clear();
        // No "done" follows: the result is already shown when this call returns.
        b.control.midcourse_eigen();
        Events expected = {"app 解析途中の接線剛性を用いて、固有値解析開始を実施します", "midcourse"};
        expected.insert(expected.end(), row.shown.begin(), row.shown.end());
        EXPECT_EQ(b.events, expected);
        // Whatever the code, the static run remains stopped and is not finished.
        EXPECT_EQ(b.vars.ANALYSIS_STATE, STATE_STOPPED);
        EXPECT_EQ(b.vars.RESULT_CODE, row.code);
    }
}

// The step counters the windows draw are those of the chunk just ended,
// taken over on the window thread; the request and stop of an earlier run
// do not reach into a new one.
TEST(StaticAnalysisControl, TakesTheStepOverAtTheChunksEnd)
{
    Bench b;
    b.vars.AnalysisType = 3;
    b.vars.TOTAL_LOAD_STEPS = 50;
    b.vars.CHUNK_STEPS = 10;
    b.driver.steps_to_end = 50;
    // Step 45 lies far beyond the first chunk, so the request is still open when the user stops at
    // step 10.
    b.host.run = EigenStepChoice{true, 45};
    b.command("start");
    EXPECT_EQ(b.vars.DRAWING_INTERVAL, 2);   // the set-up's step-count cell
    // The first chunk is under way, but nothing is taken over before its end arrives.
    EXPECT_EQ(b.vars.DRAWN_STEP, 0);
    b.command("stop");
    b.command("done");
    EXPECT_EQ(b.vars.DRAWN_STEP, 10);
    // The step is held in three types, and all three must be carried along together.
    EXPECT_EQ(b.vars.DRAWN_STEP_DOUBLE, 10.0);
    EXPECT_EQ(b.vars.DRAWN_STEP_FLOAT, 10.0f);
    // The stop remains set while the run is stopped; finishing clears it.
    EXPECT_EQ(b.vars.STOP_REQUEST, 1);
    b.host.finish_ok = true;
    b.command("finish");
    EXPECT_EQ(b.vars.STOP_REQUEST, 0);
    EXPECT_EQ(b.vars.EIGEN_REQUEST, 1);   // armed for step 45, never reached
    b.host.run = EigenStepChoice{};
    b.events.clear();
    // Five chunks of 10 make the 50 steps. A stop left over from the first run would halt this one
    // at its first "done", and the second would then find no worker.
    for (const char* c : {"start", "done", "done", "done", "done", "done"}) b.command(c);
    EXPECT_EQ(b.events.back(), END_BOX);   // no stop at step 44
}

TEST(StaticAnalysisControl, ClosingAndCommandsWaitForTheWorker)
{
    // can_close() isn't a plain query: when it refuses it also shows a box, so the number and
    // place of its calls matter to the count at the end.
    Bench b;
    b.vars.AnalysisType = 3;
    b.vars.TOTAL_LOAD_STEPS = 30;
    b.vars.CHUNK_STEPS = 10;
    const std::string refusal = "box 現在、計算実行中もしくは停止中です。計算を中止した後ウィンドウを閉じてください。";
    EXPECT_TRUE(b.control.can_close());
    b.command("start");
    EXPECT_TRUE(b.control.start_checked());
    EXPECT_FALSE(b.control.can_close());
    b.command("stop");
    // After "stop" the state is already stopped but the chunk still computes, so the commands that
    // would call the driver remain disabled until its "done".
    for (int c : {ID_RESUME_ANALYSIS, ID_FINISH_PROCESSING, ID_MIDCOURSE_EIGEN}) EXPECT_FALSE(b.control.enabled(c));
    // Start stays enabled all the same; chosen now, it answers with a box instead of starting.
    EXPECT_TRUE(b.control.enabled(ID_START_ANALYSIS));
    b.command("done");
    for (int c : {ID_RESUME_ANALYSIS, ID_FINISH_PROCESSING, ID_MIDCOURSE_EIGEN}) EXPECT_TRUE(b.control.enabled(c));
    EXPECT_FALSE(b.control.can_close());   // stopped: the run is still open
    b.command("finish");
    EXPECT_TRUE(b.control.can_close());
    // Two refusals, one while the chunk computes and one while stopped; the permitted closings
    // before the start and after the finish show nothing.
    EXPECT_EQ(std::count(b.events.begin(), b.events.end(), refusal), 2);
}

}  // namespace
