// presenter/shell/result_loading.cpp, namespace dynview
#include "presenter/shell/result_loading.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/text/text.h"

namespace dynview {

namespace {

const char* const NO_MEMORY = "Sorry! Memory allocation failure.";
const char* const NOT_OPENED = " Sorry! System did not open this file.";
const char* const CANNOT_EXECUTE = "Sorry! System cannot excute this option. ";

// Turns a failed allocation into false and leaves the vector empty, so that no old or partial
// values stay behind a result that did not load.
bool take(std::vector<float>& v, std::size_t n)
{
    try {
        v.assign(n, 0.0f);
        return true;
    } catch (const std::exception&) {   // bad_alloc, or a size past the vector's reach
        v = {};
        return false;
    }
}

}  // namespace

// The order of the want calls is the loading order, and it follows the enumerators: response, then
// arrows, then member ends. Results already loaded are left out.
std::vector<OnDemand> ResultsNeeded(const ResultChoices& c, const LoadedResults& loaded)
{
    std::vector<OnDemand> out;
    const auto want = [&](OnDemand r) {
        if (!loaded.is_loaded(r)) out.push_back(r);
    };
    // Response kinds 1..4 are the enumerators 0..3, so 3 asks for absolute_acceleration. Kind 0,
    // the displacement, is not loaded on demand and adds nothing.
    if (c.response_kind >= 1 && c.response_kind <= 4) want(OnDemand(c.response_kind - 1));
    if (c.arrow_kind == 1) want(OnDemand::nodal_force);
    if (c.arrow_kind == 2) want(OnDemand::unbalanced_force);
    // Three choices share the member-end arrays, so one test asks for them once however many of
    // the three are set.
    if (c.hinge_display != 0 || c.member_colouring != 0 || c.graph_kind != 0) want(OnDemand::member_end);
    return out;
}

int ProgressKindOf(OnDemand r)
{
    switch (r) {
    case OnDemand::velocity: return 2;
    case OnDemand::relative_acceleration: return 3;
    case OnDemand::absolute_acceleration: return 4;
    case OnDemand::nodal_force: return 5;
    case OnDemand::unbalanced_force: return 6;
    case OnDemand::member_end: return 1;
    default: return -1;
    }
}

bool AllocateResult(DynResultStore& s, OnDemand r)
{
    // Three values a node and step: 100 stored steps of 50 nodes make 15000 floats. Negative
    // counts are taken as 0 by both size functions.
    const std::size_t node_steps = s.step_count_size() * s.node_step_size();
    switch (r) {
    case OnDemand::velocity: return take(s.node_velocity, node_steps);
    case OnDemand::relative_acceleration: return take(s.node_relative_acceleration, node_steps);
    case OnDemand::absolute_acceleration: return take(s.node_absolute_acceleration, node_steps);
    case OnDemand::absolute_displacement:
        // This result also records its outcome in the store, so the flag goes back to false when a
        // later attempt fails.
        s.absolute_displacement_allocated = take(s.node_absolute_displacement, node_steps);
        return s.absolute_displacement_allocated;
    case OnDemand::nodal_force: return take(s.nodal_force, node_steps);
    case OnDemand::unbalanced_force: return take(s.unbalanced_force, node_steps);
    case OnDemand::member_end: {
        const std::size_t n = s.step_count_size() * s.member_step_size(5);
        bool ok = true;
        try {
            s.spring_state.assign(n, 0);
        } catch (const std::exception&) {
            s.spring_state = {};
            ok = false;
        }
        // Once ok is false, take is no longer called, so the first failure stops further
        // allocation.
        for (auto& v : s.spring_values) ok = ok && take(v, n);
        if (!ok) {
            // The state and the seven value arrays are kept together or not at all; a failure at
            // the fifth array frees the four before it too.
            s.spring_state = {};
            for (auto& v : s.spring_values) v = {};
        }
        return ok;
    }
    default: return false;
    }
}

LoadVerdict AfterLoad(OnDemand r, LoadEnd end, ResultChoices& c, LoadedResults& loaded)
{
    if (end == LoadEnd::loaded) {
        // From here ResultsNeeded leaves this result out until the flags are reset.
        loaded.loaded[std::size_t(r)] = true;
        return {};
    }
    loaded.loaded[std::size_t(r)] = false;
    if (end == LoadEnd::no_memory) {
        // The choice that asked goes back to none and the command ends.
        switch (r) {
        case OnDemand::nodal_force:
        case OnDemand::unbalanced_force: c.arrow_kind = 0; break;
        case OnDemand::member_end: c.hinge_display = c.member_colouring = c.graph_kind = 0; break;
        // The remaining results are all asked for through response_kind, so they share this reset.
        default: c.response_kind = 0; break;
        }
        return {NO_MEMORY, true};
    }
    switch (r) {
    case OnDemand::velocity:
    case OnDemand::relative_acceleration:
    // The command goes on after the message, with the response back at 0, the displacement.
    case OnDemand::absolute_acceleration: c.response_kind = 0; return {NOT_OPENED, false};
    case OnDemand::absolute_displacement:
        c.response_kind = 0;
        // These are computed and not read, so a lack of displacements has its own message; both
        // endings stop the command.
        return {end == LoadEnd::not_available ? CANNOT_EXECUTE : NOT_OPENED, true};
    case OnDemand::nodal_force:
    case OnDemand::unbalanced_force: c.arrow_kind = 0; return {NOT_OPENED, false};
    case OnDemand::member_end:
        // The member pictures would read arrays with no complete results.
        c.hinge_display = c.member_colouring = c.graph_kind = 0;
        return {NOT_OPENED, true};
    default: return {NOT_OPENED, true};
    }
}

// Memory is judged before status, so status counts only when the allocation succeeded. Either
// failure clears the caller's choice and leaves mass_flags as it was.
const char* AfterMassFlags(bool allocated, int status, int& choice, LoadedResults& loaded)
{
    if (!allocated) {
        choice = 0;
        return "Sorry! Memory allocation failure. You should stop this application.";
    }
    if (status != 0) {
        choice = 0;
        return " File of mass could not open.";
    }
    loaded.mass_flags = true;
    return nullptr;
}

std::string RecordFramingFault(const std::string& path, std::size_t payload)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(text::os_path(path).c_str(), "rb"), &std::fclose);
    if (!f) return "";
    const std::string at = std::string(text::rtrim(path)) + ", record ";
    const auto mark = [&](std::uint32_t& m) {
        unsigned char b[4];
        const std::size_t got = std::fread(b, 1, 4, f.get());
        m = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
        return got;
    };
    const std::string expected = std::to_string(payload) + " expected";
    // Records are counted from 1 for the message. Each pass reads one whole record, and the loop
    // ends only by a return, at the first fault or the end of the file.
    for (long k = 1;; ++k) {
        std::uint32_t lead = 0, trail = 0;
        const std::size_t got = mark(lead);
        // No byte at all where a lead mark would start is the clean end; one to three bytes are a
        // cut mark.
        if (got == 0) return "";
        const std::string record = at + std::to_string(k);
        if (got < 4) return record + ": the file ends inside its leading length mark";
        if (lead != payload)
            return record + ": its leading length mark reads " + std::to_string(lead) + " bytes, " + expected;
        // A seek may pass the end of the file without failing, so a payload cut short is noticed
        // when the trailing mark cannot be read.
        if (std::fseek(f.get(), long(payload), SEEK_CUR) != 0 || mark(trail) < 4)
            return record + ": the file ends inside the record";
        // The lead already equals payload here, so this also holds the trail to it: for 240 bytes,
        // a record marked 240 and 236 is named as reading 236.
        if (trail != lead)
            return record + ": its trailing length mark reads " + std::to_string(trail) + " bytes, " + expected;
    }
}

}  // namespace dynview
