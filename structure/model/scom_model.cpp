/*
 * Reads one file in two passes that share the same header checks: the count pass stops once it
 * knows how many records are needed, and the data pass goes on to fill them. Each model is read
 * and checked in local arrays, then copied to its record and registered in the type table. The
 * largest result position stored with a model is the value from which the station kind of its
 * members is chosen.
 */
#include "structure/model/scom_model.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/model_io.h"

namespace dyn {

using namespace model_io;

void READ_SCOM_M(const int& pass, int& max_index, Vec1<SCompModel> models, ModelTypeTable& t, int& error)
{
    error = 0;
    int open_error = 0;
    OPEN_KIND_FILE(KIND_SCOM_M, kUnit, open_error);
    if (open_error != 0) {
        error = 1;
        return;
    }
    // Every failure after the open leaves through here, so unit 5 is closed on each path. Only
    // code 2 is logged here; the callers that pass 3 have already logged the value they refused.
    auto fail = [&](int code, int o) {
        recio::close(kUnit);
        error = code;
        if (code == 2)
            log_text(o == kEnd ? " エラー：静的縮合モデルファイルが途中で終わっている。"
                               : " エラー：静的縮合モデルファイルにエラーがある。");
    };
    const bool data_pass = pass != 1;

    int32_t n_lines = 0;
    int o = entry(n_lines);
    if (o != kRead) return fail(2, o);
    if (data_pass) log_section(" 静的縮合モデルの定義ファイル ");
    // Both passes must read these lines to reach the counts behind them; only the data pass logs
    // them, so the log shows them once.
    for (int32_t k = 1; k <= n_lines; ++k) {
        std::string line;
        if ((o = text_line(line, 80)) != kRead) return fail(2, o);
        if (data_pass) log_format("(10X,A)", line);
    }
    int32_t n_models = 0, max_number = 0;
    if ((o = entry(n_models, max_number)) != kRead) return fail(2, o);
    if (data_pass) {
        log_format("(A,I4)", "number of models:", n_models);
        log_format("(A,I4)", "maximum model number:", max_number);
    }
    // The largest number is checked only if there are models, so a file with 0 models passes
    // whatever it gives there. A largest number of 53 gives max_index 3.
    if (n_models < 0 || (n_models > 0 && (max_number < 51 || max_number > 70))) {
        log_format("(A,I8)", " エラー：静的縮合モデルの最大番号が範囲外：", max_number);
        return fail(3, kRead);
    }
    // The caller allocates max_index records: a file that defines no model
    // needs none, whatever its largest model number says.
    max_index = n_models > 0 ? max_number - 50 : 0;
    if (!data_pass) {
        recio::close(kUnit);
        return;
    }
    // The file is read afresh in this pass, so its largest number is compared again with the
    // records allocated: 60 needs 10 records and is refused if there are 8.
    if (static_cast<std::size_t>(std::max(max_index, 0)) > models.size()) {
        log_format("(A,I8)", " エラー：静的縮合モデルの最大番号が前回の読み込みと一致しない：", max_number);
        return fail(3, kRead);
    }

    for (int32_t b = 1; b <= n_models; ++b) {
        std::string title;
        if ((o = text_line(title, 80)) != kRead) return fail(2, o);
        log_format("(/10X,A)", title);
        int32_t e = 0, n = 0;
        if ((o = entry(e, n)) != kRead) return fail(2, o);
        log_format("(3I4)", static_cast<int64_t>(e) - 50, e, n);
        if (e < 51 || e > max_number || n < 0 || n > SCompModel::kMaxInternal) {
            log_format("(A,2I8)", " エラー：静的縮合モデルの番号または内部要素数が範囲外：", e, n);
            return fail(3, kRead);
        }
        // The map has one row more than there are internal elements: n = 3 gives rows 0 to 3,
        // logged as 1 to 4.
        std::vector<int32_t> kinds(static_cast<std::size_t>(n), 0);
        std::vector<double> fractions(static_cast<std::size_t>(n), 0.0);
        std::vector<std::array<int32_t, 6>> map(static_cast<std::size_t>(n) + 1);
        std::vector<int32_t> numbers(static_cast<std::size_t>(n), 0);
        std::array<int32_t, 6> closing{};
        if ((o = entry(kinds)) != kRead) return fail(2, o);
        log_format("(10I4)", kinds);
        // The kinds are checked before the copy because each one is used below as an index into
        // kind_count.
        for (int32_t k : kinds) {
            if (k < 1 || k > SCompModel::kKinds) {
                log_format("(A,I4,A,I8)", " エラー：静的縮合モデル", e, "の内部要素種別が範囲外：", k);
                return fail(3, kRead);
            }
        }
        if ((o = entry(fractions)) != kRead) return fail(2, o);
        log_format("(10F12.4)", fractions);
        for (int32_t j = 0; j <= n; ++j) {
            if ((o = entry(map[static_cast<std::size_t>(j)])) != kRead) return fail(2, o);
            log_format("(7I4)", j + 1, map[static_cast<std::size_t>(j)]);
        }
        if ((o = entry(numbers)) != kRead) return fail(2, o);
        log_format("(10I4)", numbers);
        if ((o = entry(closing)) != kRead) return fail(2, o);
        log_format("(6I4)", closing);

        // The record index is e - 50, so model 51 fills record 1. If a number occurs twice the
        // later model takes the record, and clearing kind_count keeps the two from adding up.
        // Entries beyond n_internal are not cleared, so loops over them must stop at n_internal.
        SCompModel& r = models(e - 50);
        r.n_internal = n;
        r.kind_count.fill(0);
        for (int32_t k = 1; k <= n; ++k) {
            const auto q = static_cast<std::size_t>(k - 1);
            r.internal_kind(k) = kinds[q];
            r.fraction(k) = fractions[q];
            r.internal_number(k) = numbers[q];
            ++r.kind_count(kinds[q]);
        }
        for (int32_t j = 0; j <= n; ++j)
            for (int f = 1; f <= 6; ++f) r.dof_map(f, j) = map[static_cast<std::size_t>(j)][static_cast<std::size_t>(f - 1)];
        // An empty vector has no largest element to dereference, hence the 0 for a model without
        // internal elements. Numbers 1, 3, 2 give 3.
        r.max_internal_number = n > 0 ? *std::max_element(numbers.begin(), numbers.end()) : 0;
        r.model_code = closing[0];
        for (int k = 1; k <= 5; ++k) r.model_param(k) = closing[static_cast<std::size_t>(k)];
        r.model_switch = 0;
        // Unlike the records, the type table is indexed by e itself. The element and member counts
        // of the slot restart at 0, so they must be counted after this call.
        t.model_type(e) = e;
        t.segment_count(e) = n;
        t.element_count(e) = 0;
        t.member_count(e) = 0;
        t.coupled_damping(e) = 0;
    }
    recio::close(kUnit);
}

// The kind is a code and not a station count: position 4 gives kind 2, while position 3 gives kind
// 3. The 0 stored for a model without internal elements falls to the default, kind 1.
int STATION_KIND_OF_LARGEST_POSITION(int largest)
{
    switch (largest) {
    case 3: return 3;
    case 4: return 2;
    case 5: return 4;
    default: return 1;
    }
}

}  // namespace dyn
