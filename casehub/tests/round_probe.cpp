// A stand-in for a program started on a case: it finds the case through the
// hand-off file, loads the case control file, writes the file of kind 38
// ("disp_d") with the analysis type, stamps the kind and rewrites the case
// control file. Last it leaves "probe.done" in the case folder (written
// whole, then renamed) with the analysis type and the case title, so that
// the test knows the round is complete. The exit code tells which step
// failed.
#include "casehub/case_records.h"
#include "casehub/handoff.h"
#include "casehub/registry.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace casehub;

int main()
{
    int type = 0;
    std::string ctl;
    const recio::Result handoff = read_handoff_file(handoff_file_path(), type, ctl);
    if (!handoff) {
        text::print_err(handoff.message + "\n");
        return 1;
    }
    const std::string path(text::rtrim(ctl));
    int mode = 0;
    std::string title(NAME_WIDTH, ' ');
    std::vector<int> flags(KIND_COUNT);
    CTL_REGISTRY_LOAD(mode, path, static_cast<int>(path.size()), title, flags, KIND_COUNT);
    if (mode != 0) return 2;
    const std::string folder = case_folder_of(path);
    CTL_SET_CASE_FOLDER(folder, static_cast<int>(folder.size()));

    constexpr int KIND_DISP_D = 38;
    if (CaseFileTable.entry(KIND_DISP_D).flag_b != 1) return 3;
    try {
        recio::open(20, CaseFileTable.file_path(KIND_DISP_D), {recio::Status::Replace});
        recio::write(20, "('analysis type',I3)", static_cast<std::int32_t>(type));
        recio::close(20);
    } catch (const recio::Error& e) {
        text::print_err(std::string(e.what()) + "\n");
        return 4;
    }
    CaseFileTable.entry(KIND_DISP_D).description = date_time_stamp();
    mode = 1;
    CTL_REGISTRY_LOAD(mode, path, static_cast<int>(path.size()), title, flags, KIND_COUNT);
    if (mode != 1) return 5;

    const std::string done = folder + "probe.done";
    if (!recio::try_open(21, done + ".part", {recio::Status::Replace})) return 6;
    recio::write(21, "(I3,1X,A)", static_cast<std::int32_t>(type), std::string(text::rtrim(title)));
    recio::close(21);
    return std::rename(text::os_path(done + ".part").c_str(), text::os_path(done).c_str()) == 0 ? 0 : 7;
}
