/*
 * Turns a code into a path in the case folder, opens the display log there, and lays out the
 * section, dash and fault lines. The folder comes from the shared CaseFileTable, which must be
 * filled before a path is asked for.
 */
#include "structure/casefiles/message_log.h"

#include "structure/casefiles/case_files.h"
#include "platform/text/text.h"

namespace dyn {

namespace {

// The special file of a code; nullptr for a code that has none.
const char* special_file_name(int code)
{
    switch (code) {
    case LOG_CODE_COLOR_TABLE: return "openglcolor.rgb";
    case LOG_CODE_EIGEN: return "EOUTPUT";
    case 7: case 8: case 9: case 10: return "DOUTPUT";
    case LOG_CODE_ENERGY: return "EN_D.dat";
    case LOG_CODE_DISPLAY: return "DAMMY.dat";
    default: return nullptr;
    }
}

}  // namespace

void MESSAGE_LOG_PATH(std::string& path, const int& code)
{
    const char* name = special_file_name(code);
    if (!name) {
        path.assign(PATH_WIDTH, ' ');
        return;
    }
    const std::size_t length = static_cast<std::size_t>(CaseFileTable.folder_length);
    std::string joined = CaseFileTable.project_folder.substr(0, length);
    joined += text::fixed(name, NAME_WIDTH);
    path = text::fixed(joined, PATH_WIDTH);
}

void OPEN_DISPLAY_LOG()
{
    std::string path;
    MESSAGE_LOG_PATH(path, LOG_CODE_DISPLAY);
    // The unit may still hold another log, so it is released before the new file is connected.
    if (recio::opened(LOG_UNIT)) recio::close(LOG_UNIT);
    recio::OpenOptions options;
    options.status = recio::Status::Replace;
    options.access = recio::Access::Write;
    (void)recio::try_open(LOG_UNIT, path, options);
}

void log_section(std::string_view header)
{
    log_format("(//A)", header);
}

void log_fault(const std::exception& fault) noexcept
{
    // An exception leaving a noexcept function would end the program, so nothing may escape from
    // here.
    try {
        log_list(" エラー：", std::string_view(fault.what()));
    } catch (...) {
        // The log is what failed: nothing is left to carry the line.
    }
}

void log_dashes()
{
    // The parentheses matter: braces would build a two-character string instead of 50 dashes.
    static const std::string dashes(50, '-');
    log_list(dashes);
}

}  // namespace dyn
