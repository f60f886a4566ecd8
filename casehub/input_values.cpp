#include "casehub/input_values.h"

#include <string>

#include "casehub/log_writer.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace casehub {

void log_non_finite(int unit)
{
    const std::string path = recio::path_of(unit);
    log_format("(3A,I8)", " エラー：有限でない実数：", text::trim(path), " レコード：",
               static_cast<int>(recio::record_of(unit)));
}

void back_to_record(int unit, long record)
{
    recio::rewind(unit);
    std::string line;
    while (recio::record_of(unit) < record)
        if (!recio::try_read_line(unit, line).ok())
            throw recio::Error(unit, recio::path_of(unit), record, "the records read before");
}

}  // namespace casehub
