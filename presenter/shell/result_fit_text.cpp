// presenter/shell/result_fit_text.cpp, namespace dynview
#include "presenter/shell/result_fit_text.h"

#include <string_view>

namespace dynview {

std::string result_misfit_text(const ResultMisfit& m, bool japanese)
{
    const std::string& r = m.result_file;
    const std::string& s = m.structure_file;
    // Only the stamps are filled in for this reason; the record counts belong to the other one, so
    // each message uses just its own fields.
    if (m.why == ResultMisfit::Why::older) {
        if (japanese)
            return r + "（" + m.result_stamp + "）は構造データファイル " + s + "（" + m.structure_stamp +
                   "）より前に書かれています。構造を変更する前のモデルの結果なので表示しません。解析をやり直してください。";
        return r + " (" + m.result_stamp + ") is older than the structure file " + s + " (" + m.structure_stamp +
               "): its results are of the model before the structure was changed, and are not shown. Run the "
               "analysis again.";
    }
    // Past the older case only records has a message, so a file that fits gives an empty string.
    if (m.why != ResultMisfit::Why::records) return "";
    const std::string records = std::to_string(m.records), per_step = std::to_string(m.layout.records),
                      items = std::to_string(m.layout.items);
    // item is a plain C string, so the view makes this a comparison of characters and not of
    // pointers. Whatever is not "node" is worded as members.
    const bool nodes = std::string_view(m.layout.item) == "node";
    if (japanese)
        return r + " のレコード数 " + records + " は、" + s + " のモデルの保存ステップ（1 ステップ " + per_step +
               " レコード、" + (nodes ? "節点数 " : "部材数 ") + items +
               "）の整数倍ではありません。別のモデルの結果か、ステップの途中で切れたファイルなので表示しません。";
    // With 125 records and a step of 12 on 12 nodes, this reads "holds 125 records" and "holds 12
    // records (12 nodes)".
    return r + " holds " + records + " records: not a whole number of stored steps of the model of " + s +
           ", whose step holds " + per_step + " records (" + items + (nodes ? " nodes" : " members") +
           "). The file was written for another model or was cut short within a step, and is not shown.";
}

}  // namespace dynview
