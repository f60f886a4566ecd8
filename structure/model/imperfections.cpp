/*
 * Prepares the damper filter and shifts the model's nodes onto its imperfect geometry. Both
 * routines clear the error first and log a refusal. The filter design reports its result through
 * filter_ready, while the imperfection reader collects every entry before it writes to the nodes.
 */
#include "structure/model/imperfections.h"

#include <algorithm>
#include <array>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "structure/model/model_io.h"
#include "structure/vibration/iir_filter.h"

namespace dyn {

using namespace model_io;

void DESIGN_DAMPER_FILTER(Vec1<const double> spec, const double& dt, ModelTypeTable& t, int& error)
{
    error = 0;
    t.filter_ready = 0;
    if (spec(1) == 0.0) return;
    // Written as a negation so that a NaN time step is refused too, before the division.
    if (!(dt > 0.0)) {
        error = 1;
        log_text(" エラー：時間刻みが正でないのでフィルターを設計できない。");
        return;
    }
    const int first = 1, slot = 1;
    // The pass band starts at 0, so the design is low-pass: cut-off 5 and width 2 give a stop edge
    // of 7.
    const double fs = 1.0 / dt, low = 0.0, stop = spec(1) + spec(2);
    int order = 0, sections = 0;
    DESIGN_IIR_FILTER(first, spec(3), fs, low, spec(1), stop, spec(4), order, sections, error, slot);
    if (error == 0) t.filter_ready = 1;
}

void READ_INIDIS(const double& GINDIS, Vec1<NodeData> nodes, const ParameterC& p, int& error)
{
    error = 0;
    const int32_t node = std::min<int32_t>(std::max(p.node, 0), static_cast<int32_t>(nodes.size()));
    auto fail = [&](int o, int32_t k) {
        error = 1;
        log_format("(A,I6,A)", " エラー：初期不整データの", k,
                   o == kEnd ? "件目の前でファイルが終わる。" : "件目にエラーがある。");
    };
    int32_t count = 0;
    int o = entry(count);
    if (o != kRead) return fail(o, 0);
    // Every entry is read and checked before any coordinate moves.
    struct Offset { int32_t node; std::array<double, 3> d; };
    std::vector<Offset> offsets;
    for (int32_t k = 1; k <= count; ++k) {
        Offset e{};
        if ((o = entry(e.node, e.d)) != kRead) return fail(o, k);
        if (e.node < 1 || e.node > node) {
            error = 1;
            log_format("(A,I8)", " エラー：初期不整データの節点番号が範囲外：", e.node);
            return;
        }
        offsets.push_back(e);
    }
    for (const Offset& e : offsets)
        for (int q = 1; q <= 3; ++q) nodes(e.node).imperfection(q) = e.d[static_cast<std::size_t>(q - 1)] * GINDIS;
    // Adding in a separate loop shifts a node listed twice only once. A second call would add the
    // stored imperfections again.
    for (int32_t n = 1; n <= node; ++n) {
        NodeData& d = nodes(n);
        d.x += d.imperfection(1);
        d.y += d.imperfection(2);
        d.z += d.imperfection(3);
    }
}

}  // namespace dyn
