// builderkit/app/tests/wm/built_programs.h, namespace bkwm
// The builders' tests that run built programs of the suite: a console
// program of the build's bin/ folder run on a case, and a builder started
// on the desktop of the window-manager tests (testkit's Desktop), closed
// through the window manager. The including test defines VARDO_BIN_DIR
// (the suite's test rule does).
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "builderkit/core/shear_save.h"
#include "casehub/case_records.h"
#include "builderkit/tests/shear_fixture.h"
#include "platform/testkit/desktop.h"
#include "platform/testkit/testkit.h"

namespace bkwm {

namespace fs = std::filesystem;
using testkit::ended_within;
using testkit::environment;
using testkit::now_ms;
using testkit::output_of;
using testkit::pause_ms;
using testkit::spawn;

// A console program of the build's bin/ folder run on the case of the
// hand-off file in `case_dir` (TMP and TEMP point there, and it runs
// there): its exit code, -1 when it did not start or end within a minute.
inline int run_built(const std::string& program, const fs::path& case_dir)
{
    const std::string dir = case_dir.string();
    const std::string here = fs::current_path().string();
    fs::current_path(case_dir);
    const pid_t pid = spawn({std::string(VARDO_BIN_DIR) + "/" + program},
                            environment({"TMP=" + dir, "TEMP=" + dir}), -1, -1, true);
    fs::current_path(here);
    int status = 0;
    if (pid <= 0) return -1;
    if (!ended_within(pid, 60000, status)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Modesolve run on the case in `case_dir`: the first period of its table
// "omeg_d.out" (mode, circular frequency, period, ...), 0 when it failed.
inline double first_period(const fs::path& case_dir)
{
    const int status = run_built("Modesolve", case_dir);
    EXPECT_EQ(status, 0) << testkit::read_file(case_dir / "EOUTPUT");
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(case_dir / "omeg_d.out"));
    if (status != 0 || lines.size() < 3) return 0.0;
    std::istringstream fields(lines[2]);
    int mode = 0;
    double omega = 0.0, period = 0.0;
    fields >> mode >> omega >> period;
    EXPECT_EQ(mode, 1) << lines[2];
    return period;
}

// The desktop of testkit with the program under test on it.
struct Desktop : testkit::Desktop {
    // `program_name` of the build's bin/ folder started on the case of the hand-off
    // file in `case_dir`, in the language of `locale`; true once its frame
    // (titled `name`) stands and has the focus.
    bool start(const std::string& program_name, const fs::path& case_dir, const std::string& locale)
    {
        title = program_name;
        const fs::path runtime = testkit::scratch();
        fs::permissions(runtime, fs::perms::owner_all);
        program = spawn({std::string(VARDO_BIN_DIR) + "/" + program_name},
                        environment({display, "TMP=" + case_dir.string(), "TEMP=" + case_dir.string(),
                                     "XDG_RUNTIME_DIR=" + runtime.string(), "LC_ALL=" + locale}),
                        -1, -1, true);
        if (program <= 0) return false;
        // A loaded machine (the tests run side by side with a build) may take
        // long to start a program and have the window manager frame it.
        if (!until([this] { return window(title); }, 60000)) return false;
        wmctrl({"-a", title});
        pause_ms(1000);
        return true;
    }
    // The close box of the main frame, through the window manager.
    void close_frame() const { wmctrl({"-c", title}); }
    // The windows titled as the program: its frame, and a box of the
    // program while one stands (a box takes the program's title).
    int titled() const
    {
        int n = 0;
        for (const std::string& line : testkit::lines_of(windows()))
            n += line.size() >= title.size() && line.compare(line.size() - title.size(), title.size(), title) == 0 ? 1 : 0;
        return n;
    }
    // The close box, and the program ends at once with code 0.
    void close_ends_at_once()
    {
        close_frame();
        int status = -1;
        ASSERT_TRUE(ended_within(program, 15000, status)) << "still open; windows:\n" << windows();
        program = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // Columns 3 and 66 of the "S_Cont" record of the case control file in
    // `case_dir` ("" when it has none): Casehub's hold and start marks.
    static std::string start_marks(const fs::path& case_dir)
    {
        for (const std::string& line : testkit::lines_of(testkit::read_file(case_dir / "case.ctl")))
            if (line.size() > 65 && line.compare(5, 6, "S_Cont") == 0) return {line[2], line[65]};
        return {};
    }
    // The case held by Casehub with a builder started on it, as Casehub's
    // start leaves it.
    static void mark_started(const fs::path& case_dir)
    {
        const std::string ctl = (case_dir / "case.ctl").string();
        std::vector<std::string> records;
        ASSERT_TRUE(casehub::read_case_control_file(ctl, records).result.ok());
        bool found = false;
        for (std::string& r : records)
            if (r.size() > 65 && r.compare(5, 6, "S_Cont") == 0) r[2] = r[65] = '*', found = true;
        if (!found) {
            std::string mark = casehub::make_kind_record("S_Cont", "S_Cont.ctl");
            casehub::set_record_entry(mark, "S_Cont.ctl", 0, 0, "");
            records.push_back(mark);
        }
        ASSERT_TRUE(casehub::write_case_control_file(ctl, records).ok());
        ASSERT_EQ(start_marks(case_dir), "**");
    }
    // The close box while edits are unsaved: the question stands; its
    // Cancel (the default) keeps the program; asked again, "Don't save"
    // ends it without writing, code 0.
    void close_asks_cancel_then_discard()
    {
        close_frame();
        ASSERT_TRUE(until([this] { return titled() == 2; })) << "no question; windows:\n" << windows();
        keys({"Return"});
        ASSERT_TRUE(until([this] { return titled() == 1; })) << windows();
        int status = -1;
        EXPECT_FALSE(ended_within(program, 2000, status)) << "ended on Cancel";
        close_frame();
        ASSERT_TRUE(until([this] { return titled() == 2; })) << windows();
        keys({"alt+d"});   // "&Don't save"
        ASSERT_TRUE(ended_within(program, 15000, status)) << windows();
        program = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    std::string title;
};

// The desktop with a case of its own holding the golden building as
// Shearmodel saves it, every storey named (an empty name reopens as the
// basic information's default).
struct BuildingDesktop : Desktop {
    void SetUp() override
    {
        Desktop::SetUp();
        case_dir = testkit::scratch();
        const std::string handoff = smfix::write_case(case_dir);
        casehub::Session s = smfix::load_case(handoff);
        smfix::Building b = smfix::golden_building();
        sm::set_slot_name(b.in.storyNames, 1, "2F");
        ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);
    }
    fs::path case_dir;
};

}  // namespace bkwm
