// The fibre division of a generated 20-storey reinforced-concrete card
// model (6 x 6 grid, a girder and a column section of their own per storey,
// 20 x 30 concrete fibres a section), with 1 thread and, as the peer in the
// same run, 4 threads for the concrete grid loop.
#include <benchmark/benchmark.h>

#include <omp.h>

#include <sstream>
#include <string>

#include "shearmodel/core/card_fibres.h"

namespace {

using namespace sm;

constexpr int STOREYS = 20;

// Builds the card text in memory, so the run needs no input file. Storey k puts its girder on
// level k+1 and its column on level k, which is why 20 storeys need 21 levels. For k = 1 the lines
// name G1 as RC-405*805 on 2F and C1 as RC-705*705 on 1F; the 5 added per storey keeps the sizes
// of all storeys different.
std::string card_model()
{
    std::ostringstream c;
    c << "SHA1 6 6 " << STOREYS + 1 << "\nSHA2 X A:F Y 1:6 Z 1F:" << STOREYS + 1 << "F\n";
    for (int k = 1; k <= STOREYS; ++k) {
        c << "GME2 " << k + 1 << "F G" << k << " RC-" << 400 + 5 * k << "*" << 800 + 5 * k << " 5-4-D25 2-D13-100\n";
        c << "CME2 " << k << "F C" << k << " RC-" << 700 + 5 * k << "*" << 700 + 5 * k << " 4-4-12-D29 2-2-D13-100\n";
    }
    for (int k = 1; k <= STOREYS; ++k) {
        // Six grid lines leave five spans, hence one name and four "=" here; the column card below
        // has six fields, one for each line.
        for (const char* line : {"A", "B", "C", "D", "E", "F", "1", "2", "3", "4", "5", "6"})
            c << "PLM1 " << line << " " << k + 1 << "F G" << k << " = = = =\n";
        c << "PLM2 A:F " << k << "F C" << k << " = = = = =\n";
    }
    return c.str();
}

struct Model {
    std::vector<GirderSection> gm;
    std::vector<ColumnSection> cm;
    ModelSize size;
    LinkSettings set;
    Model()
    {
        std::istringstream in(card_model());
        int count = 0;
        BUILDLP_COUNT_CARD_LINES(in, count, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
        CardStore store;
        BUILDLP_LOAD_CARD_LINES(in, count, store, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
        CardCounts c;
        CardError e;
        NameList cx, cy, cz;
        const Mat3Grades mat3{3, 3, 3, 3, 3};
        // The order matters: the counts of SHA1 go into SHA2, the names of SHA2 into the section
        // steps, and the sections into the placements.
        READ_SHA1_CARD(c, store, e);
        READ_SHA2_CARD(cx, cy, cz, c.ix, c.iy, c.iz, store, e);
        READ_GIRDER_SECTIONS(gm, cx, cy, cz, mat3, store, e);
        READ_COLUMN_SECTIONS(cm, cz, mat3, store, e);
        Placements p;
        p.allocate(c.ix, c.iy, c.iz);
        READ_GIRDER_PLACEMENT(p, gm, cx, cy, cz, store, e);
        READ_COLUMN_PLACEMENT(p, cm, cx, cy, cz, store, e);
        set.modelGirderX = set.modelGirderY = set.modelColumn = 1;
        set.fibreCounts = {4, 4, 4, 4, 4, 4, 20, 30, 20, 30, 20, 30};
        MODEL_SIZING(gm, cm, {}, p, 1, c.iz, set, size);
    }
};

void BM_FibreDivision(benchmark::State& state)
{
    // Static, so the model is built once, outside the timed loop, and shared by both thread
    // counts.
    static const Model m;
    const int saved = omp_get_max_threads();
    omp_set_num_threads(static_cast<int>(state.range(0)));
    const ConcreteEntry concrete{1, 240, 2.3f};
    FibreHead head;
    std::vector<FibreRow> rows;
    for (auto _ : state) {
        // A fresh copy for each iteration, since the model is const and every pass must start from
        // the same counts.
        std::array<int, 12> counts = m.set.fibreCounts;
        long fibres = 0;
        // The address of the list tells the direction: 1 for girderX, 2 for girderY. Records count
        // from 1, hence the - 1 on the index.
        for (const auto* list : {&m.size.girderX, &m.size.girderY})
            for (const FibreEntry& e : *list)
                fibres += P1_FIBER_SET_G(m.gm[static_cast<std::size_t>(e.record - 1)], head, rows, e.position, counts,
                                         list == &m.size.girderX ? 1 : 2, concrete);
        for (const FibreEntry& e : m.size.column) {
            int n = 0;
            // The column call hands its fibre count back through n, the girder call as its result.
            P1_FIBER_SET_C(m.cm[static_cast<std::size_t>(e.record - 1)], head, rows, e.position, m.set.tubeCounts, counts,
                           concrete, n);
            fibres += n;
        }
        benchmark::DoNotOptimize(fibres);
        // Assigned, not added up, so the counter holds the rows of one pass.
        state.counters["rows"] = static_cast<double>(fibres);
    }
    state.counters["sections"] = static_cast<double>(m.size.nf);
    omp_set_num_threads(saved);
}
// Wall-clock time, because the main thread's CPU time would not show what the other threads do.
BENCHMARK(BM_FibreDivision)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
