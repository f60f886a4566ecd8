/*
 * Fills a DynCase from the hand-off and case control files, then answers path, open and log
 * requests from it. READ_SYSTEM_FILE must first run with mode 0, since it sets both the session
 * and the display files that the other functions read. At exit it works on a fresh session and
 * leaves the DynCase as it was.
 */
#include "presenter/shell/case_access.h"

#include <optional>

#include "casehub/case_lock.h"

#include "display/display_log.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace dynview {

namespace {

dyn::disp::DisplayCase display_case_of(const casehub::Session& s)
{
    dyn::disp::DisplayCase d;
    d.folder = s.folder;
    // Kinds count from 1 and the arrays from 0, so kind 60 goes to element 59.
    for (int k = 1; k <= dyn::disp::CASE_KIND_COUNT; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        d.names[i] = text::fixed(s.entry(k).name, dyn::disp::CASE_NAME_WIDTH);
        d.input_flags[i] = s.entry(k).flag_a;
    }
    return d;
}

std::string special_name(int code)
{
    switch (code) {
    case 0: return "openglcolor.rgb";
    case 1: case 2: case 3: case 4: return "SOUTPUT";
    case 5: return "SEOUTPUT";
    case 6: return "EN_S.dat";
    case -1: return "DAMMY.dat";
    case -2: return "MDoutput";
    default: return "";
    }
}

}  // namespace

void READ_SYSTEM_FILE(const std::string& handoff, DynCase& c, int& mode, int& status, std::string& message)
{
    // Kept now, because mode is overwritten with the analysis type below.
    const bool start_up = mode == 0;
    status = 0;
    message.clear();
    casehub::Session s(casehub::FileKindTable);
    if (const recio::Result r = s.read_handoff(handoff); !r) {
        status = 1;
        message = r.message;
        return;
    }
    mode = s.analysis_type;
    // The exit's load is held to its rewrite: another writer's rewrite in
    // between would be dropped by this one.
    std::optional<casehub::CaseControlHold> hold;
    if (!start_up) {
        // The control path is known only after the hand-off file is read. The hold lasts until the
        // function returns, so it spans both the load and the rewrite.
        hold.emplace(s.control_path);
        if (!*hold) {
            status = 3;
            message = hold->result().message;
            return;
        }
    }
    const casehub::CaseLoad load = s.load();
    if (start_up) {
        // Copied even when the load failed; c.loaded tells the two cases apart.
        c.session = s;
        c.handoff_path = handoff;
        c.files = display_case_of(s);
        c.title = text::fixed(s.title, 50);
        c.loaded = load.result.ok();
    }
    if (!load.result) {
        status = 2;
        message = load.result.message;
        return;
    }
    if (start_up) return;
    if (const recio::Result w = s.rewrite(); !w) {
        status = 3;
        message = w.message;
    }
}

std::string MAKE_FILE_PATH(const DynCase& c, int kind)
{
    return c.files.path(kind);
}

void OPEN_KIND_FILE(const DynCase& c, int kind, int unit, int& status)
{
    switch (c.session.open_kind(kind, unit)) {
    case casehub::KindOpen::opened: status = 0; return;
    case casehub::KindOpen::not_permitted: status = 1; return;
    case casehub::KindOpen::failed: status = 2; return;
    }
    // Reached only by a value outside the three enumerators; it counts as a failed open.
    status = 2;
}

std::string SPECIAL_FILE_NAME(const DynCase& c, int code)
{
    const std::string name = special_name(code);
    if (name.empty()) return "";
    // No separator is put in, so the folder must end with its own.
    return c.session.folder + name;
}

void OPEN_MESSAGE_FILE(const DynCase& c)
{
    if (c.session.folder.empty()) return;
    dyn::disp::OPEN_DISPLAY_LOG(c.files);
}

}  // namespace dynview
