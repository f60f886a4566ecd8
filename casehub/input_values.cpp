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

void log_out_of_bounds(int unit, const std::string& what, double value)
{
    const std::string path = recio::path_of(unit);
    log_format("(5A,I8,A,1PE12.4)", " エラー：", what, "：", text::trim(path), " レコード：",
               static_cast<int>(recio::record_of(unit)), " 値：", value);
}

const char* force_bound_text(double v)
{
    return std::abs(v) < kMinForce ? "0 でない値が 1.0E-09 より小さい" : "値が 1.0E+15 より大きい";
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
