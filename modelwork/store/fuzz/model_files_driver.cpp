// modelwork/store/fuzz/model_files_driver.cpp
// A driver of scripts/fuzz-runs: Modelwork's start-up load of a case
// (the case control file given), then its file output of every kind the
// store writes, as File -> Output with every box checked. One line on
// standard output per step: "load <status> <message>" for each reader that
// refused, then "output <result> <message>".
#include <cstdio>
#include <string>

#include "modelwork/store/model_files.h"
#include "modelwork/store/model_load.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s case.ctl\n", argv[0]);
        return 2;
    }
    mw::ModelCase c;
    const recio::Result r = mw::load_model_case(argv[1], c);
    if (!r.ok()) {
        std::printf("case refused: %s\n", r.message.c_str());
        return 0;
    }
    mw::ModelStore s;
    mw::LoadReport load;
    mw::load_case_model(c, s, load);
    const mw::ReadReport* reports[] = {&load.structure, &load.ro_models, &load.sections, &load.info,
                                       &load.arb_sections, &load.values};
    for (const mw::ReadReport* p : reports)
        if (p->status >= 3) std::printf("load %d %s\n", p->status, p->message.c_str());
    for (int k = 1; k <= casehub::KIND_COUNT; ++k)
        c.output_flag(k) = mw::model_file_writable_kind(k) && !c.name(k).empty() ? 1 : 0;
    mw::WriteReport w;
    mw::WRITE_MODEL_FILES(c, s, w);
    std::printf("output %d %s\n", w.result, w.message.c_str());
    return 0;
}
