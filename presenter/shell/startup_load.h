// presenter/shell/startup_load.h, namespace dynview
// What the main frame loads before its first window, as plain C++: the case
// through the hand-off file, the message log, the control data, the time
// axis of the stored results, the structure counts and the display model
// with the arbitrary models, the section data file's elements, the fibre
// section models, the information file and the special sections; and what
// it does at exit: every array freed, the case control file written back.
// No result step file is read here; the view loads those on demand.
#pragma once

#include <string>
#include <vector>

#include "presenter/shell/case_access.h"
#include "presenter/shell/result_store.h"

namespace dynview {

// What the load leaves: the case, the store and what the frame shows.
struct DynStartup {
    DynCase c;
    DynResultStore store;
    int analysis_type = 0;    // AnalysisType of the hand-off file
    // 0 loaded; 1 the case could not be found (hand-off or case control file
    // missing or unreadable); 2 an array could not be allocated; 3 the
    // calculation or output control data could not be read, so the stored
    // steps have no time axis. On 1 to 3 loading stopped there: the store
    // holds no model, and nothing may read one.
    int status = 0;
    // To show in order, each in a message box with the program's title.
    std::vector<std::string> messages;
};

// The allocation-failure messages of the start-up load.
const char* startup_memory_text();
// The head of the message of a structure file the display model could not
// read whole (the load goes on): the reader's fault follows it.
std::string structure_fault_text();

// The time axis of the stored results, planned as the solvers store them:
// they run casehub::run_step_count(first-step time, second-step time, dt)
// analysis steps and store every output interval's last, so
//   stored_step_interval    = output interval x dt
//   first_step_stored_steps = trunc(first-step time / stored_step_interval)
//   stored_step_count       = trunc(run steps / output interval)
//   end_time                = stored_step_time(stored_step_count)
// in single precision but the step count, which is the solvers' own.
// Reads output_step_interval, time_step, first_step_time and
// second_step_time of the store. False, the axis left at zero, when the
// interval or dt is not positive (the axis would divide by zero).
bool TIME_AXIS(DynResultStore& store);

// The time of stored step k (from 1) [s]: k x stored_step_interval. The
// solver stores a step's results at the end of every output interval's
// last analysis step (step k x interval, at t = k x interval x dt, the
// first stage's steps counted), so the first stored step lies one interval
// after time 0 and the last at the end of the run's last whole interval,
// which is the end of the run when the interval divides its steps. Every
// picture, graph, marker and export of the stored steps takes their time
// from here.
float stored_step_time(const DynResultStore& store, int k);

// A run that stopped early: its step files hold `written` of the stored
// steps the time axis plans. The axis then ends at the last written step
// (stored_step_count = written, end_time from it, the plan kept in
// planned_step_count), so that the clock, the graphs and the picks end
// where the files end instead of running on over steps no file holds.
// False, nothing changed, when `written` is below 1 or not below the
// stored step count.
bool EndTimeAxisAt(DynResultStore& store, int written);

// COMPUTE_SOLID_BUFFER_SIZES  The solid drawing's five scratch sizes
// (solid_buffer_sizes[1..5]) from the special sections' part counts, the
// two fibre group maxima, arbitrary_fibre_max and member_divisions.
void COMPUTE_SOLID_BUFFER_SIZES(DynResultStore& store);

// Loads the case of the hand-off file `handoff`.
DynStartup load_startup_case(const std::string& handoff);
// Loads the case of the hand-off file of the temporary folder.
DynStartup load_startup_case();

// The exit: frees every array of the store, closes the message log and
// writes the case control file back through READ_SYSTEM_FILE in exit mode.
// status 0 written; else as READ_SYSTEM_FILE, with message saying why (the
// file is then as it was).
void close_startup_case(DynStartup& s, int& status, std::string& message);

}  // namespace dynview
