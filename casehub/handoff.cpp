// casehub/handoff.cpp
#include "casehub/handoff.h"

#include "casehub/case_records.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cstdlib>

namespace casehub {
namespace {

recio::Result failed(std::string message)
{
    return recio::Result{recio::IoStat::Error, std::move(message)};
}

// A UTF-8 text in CP932, each character CP932 lacks as <U+XXXX> and each
// byte that is not UTF-8 as <XX>.
std::string shown_in_cp932(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (n != 0 && i + n <= utf8.size()) {
            if (const std::optional<std::string> c = text::from_utf8(utf8.substr(i, n))) {
                out += *c;
                i += n;
                continue;
            }
            unsigned long code = n == 1 ? lead : lead & (0xFFu >> (n + 1));
            for (std::size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
            out += "<U+" + text::c_format("%04X", static_cast<int>(code)) + ">";
            i += n;
            continue;
        }
        out += "<" + text::c_format("%02X", static_cast<int>(lead)) + ">";
        ++i;
    }
    return out;
}

// A read or write of the default hand-off file where its folder cannot be
// named.
std::optional<recio::Result> refused_folder(const std::string& file)
{
    const std::optional<std::string> fault = handoff_folder_fault();
    if (!fault || text::rtrim(file) != handoff_file_path()) return std::nullopt;
    return failed(*fault);
}

}  // namespace

std::string handoff_file_path() { return sys::join_path(sys::temp_folder(), HANDOFF_FILE_NAME); }

std::optional<std::string> handoff_folder_fault()
{
    for (const char* name : {"TMP", "TEMP"}) {
        const char* value = std::getenv(name);
        if (!value || text::rtrim(value).empty()) continue;
        if (text::from_utf8(value)) return std::nullopt;
        return std::string(name) + " names the folder " + shown_in_cp932(text::rtrim(value)) +
               ", whose name Shift-JIS (CP932) cannot write, so the hand-off file " + HANDOFF_FILE_NAME +
               " cannot be read or written there: set " + name + " to a folder whose name it can write";
    }
    return std::nullopt;
}

recio::Result write_handoff_file(const std::string& file, int analysis_type, std::string_view ctl_path,
                                 int unit)
{
    if (const std::optional<recio::Result> refused = refused_folder(file)) return *refused;
    const std::string_view path = text::rtrim(ctl_path);
    if (path.empty()) return failed("no case control file to hand over");
    if (path.size() > PATH_WIDTH)
        return failed("the case control file path is longer than " + std::to_string(PATH_WIDTH) +
                      " bytes and cannot be handed over: " + std::string(path));
    // A line end inside the path would split record 2.
    if (path.find_first_of("\r\n") != std::string_view::npos)
        return failed("the case control file path holds a line end");

    recio::OpenOptions options{recio::Status::Replace, recio::Form::Formatted, recio::Access::Write};
    options.atomic = true;
    recio::Result r = recio::try_open(unit, file, options);
    if (!r) return r;
    try {
        std::string field(path);
        field.resize(PATH_WIDTH, ' ');
        recio::write(unit, "(I8)", static_cast<std::int32_t>(analysis_type));
        recio::write(unit, "(A)", field);
    } catch (const recio::Error& e) {
        recio::try_close(unit, recio::Dispose::Delete);
        return failed(e.what());
    }
    return recio::try_close(unit);
}

recio::Result read_handoff_file(const std::string& file, int& analysis_type, std::string& ctl_path, int unit)
{
    if (const std::optional<recio::Result> refused = refused_folder(file)) return *refused;
    const recio::OpenOptions options{recio::Status::Old, recio::Form::Formatted, recio::Access::Read};
    recio::Result r = recio::try_open(unit, file, options);
    if (!r) return r;
    std::int32_t type = 0;
    std::string line;
    try {
        r = recio::try_read(unit, "(I8)", type);
        if (r.end()) r = failed(std::string(text::rtrim(file)) + ": the hand-off file is empty");
        if (r) {
            r = recio::try_read_line(unit, line);
            if (r.end())
                r = failed(std::string(text::rtrim(file)) +
                           ": the hand-off file names no case control file (record 2 missing)");
        }
    } catch (const recio::Error& e) {
        r = failed(e.what());
    }
    recio::try_close(unit);
    if (!r) return r;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A longer path would be cut to the field and name another file.
    if (text::rtrim(line).size() > PATH_WIDTH)
        return failed(std::string(text::rtrim(file)) + ": the case control file path is longer than " +
                      std::to_string(PATH_WIDTH) + " bytes (" + std::to_string(text::rtrim(line).size()) +
                      "); the path is too long");
    line.resize(PATH_WIDTH, ' ');
    analysis_type = type;
    ctl_path = std::move(line);
    return r;
}

void WRITE_HANDOFF_FILE(const std::string& path, const int& path_length, const int& analysis_type,
                        int& status)
{
    const std::size_t n = std::min(path.size(), static_cast<std::size_t>(std::max(path_length, 0)));
    const std::string_view p = text::rtrim(std::string_view(path).substr(0, n));
    if (p.empty() || p.size() > PATH_WIDTH || p.find_first_of("\r\n") != std::string_view::npos) {
        status = 1;
        return;
    }
    status = write_handoff_file(handoff_file_path(), analysis_type, p) ? 0 : 2;
}

}  // namespace casehub
