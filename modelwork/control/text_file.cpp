/*
 * Opens the unit, writes the records in order and closes it, turning each failure, the final close
 * included, into false.
 */
#include "modelwork/control/text_file.h"

#include "platform/recio/recio.h"

namespace mw {

bool WRITE_TEXT_RECORDS(const std::string& path, const std::vector<std::string>& records, int unit)
{
    if (path.empty()) return false;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(unit, path, o).ok()) return false;
    try {
        for (const std::string& l : records) recio::write(unit, "(A)", l);
    } catch (const recio::Error&) {
        // A failed write must not reach the plain close below, which keeps the output.
        recio::try_close(unit, recio::Dispose::Delete);
        return false;
    }
    return recio::try_close(unit).ok();
}

}  // namespace mw
