/*
 * Reads every model of the file before touching any element, then walks the element records and
 * gives each qualifying spring its stiffness from the model it names. The two passes meet in the
 * table, whose size and the file's model count together limit which models a spring may use.
 */
#include "structure/model/ro_models.h"

#include <algorithm>

#include "casehub/ro_model_file.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/model_io.h"

namespace dyn {

using namespace model_io;

namespace {
// The two factors multiply to about 700.000177, so a model value 4 of 2.0 gives a rule 11 spring E
// of about 1400.00035.
constexpr double kBilinearFactor = 0.699999988079071;   // 0.7f widened
constexpr double kBilinearScale = 1000.00027048414;     // bits 408F40008DCFC448
}

void READ_ROMODL(const int& /*unused*/, Vec1<RoModel> table, Vec1<ElementData> elements, const int& nelem,
                 int& error)
{
    error = 0;
    int32_t n_models = 0;
    int status = 0;
    casehub::READ_RO_MODEL_COUNT(kUnit, n_models, status);
    if (status != 0 || n_models <= 0) {
        error = status == 2 ? 2 : 1;
        log_text(" エラー：RO モデルファイルのモデル数が読めないか 0 以下である。");
        return;
    }
    const auto held = static_cast<int32_t>(table.size());
    for (int32_t i = 1; i <= n_models; ++i) {
        casehub::RoModelValues v{};
        casehub::READ_RO_MODEL(kUnit, v, status);
        if (status == 3) refuse_non_finite();
        if (status != 0) {
            error = status == 2 ? 2 : 1;
            log_format("(A,I4,A)", " エラー：RO モデルファイルのモデル", i, "が読めない。");
            return;
        }
        if (i <= held) table(i) = RoModel{v};
    }
    // With 8 models in the file and a table of 5, usable is 5, and a spring that names model 6 is
    // refused although the file holds it.
    const int32_t usable = std::min(n_models, held);
    const int32_t count = std::min<int32_t>(nelem, static_cast<int32_t>(elements.size()));
    int32_t j = 0;
    for (int32_t k = 1; k <= count; ++k) {
        ElementData& e = elements(k);
        if (e.M_TYPE != 2 || (e.NM_TYPE != 11 && e.NM_TYPE != 12)) continue;
        // j only counts qualifying springs against the file's models; the model applied is the one
        // ro_index gives.
        ++j;
        const int32_t r = e.ro_index();
        if (j > n_models || r < 1 || r > usable) {
            error = 2;
            log_format("(A,I4,A)", " エラー：要素", k, "の RO モデルがない。");
            return;
        }
        if (e.NM_TYPE == 11)
            e.E = table(r)(4) * kBilinearFactor * kBilinearScale;
        else
            e.E = e.AM1 * table(r)(4);
    }
}

}  // namespace dyn
