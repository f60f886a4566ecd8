// shearmodel/fuzz/card_driver.cpp
// A driver of scripts/fuzz-runs: the link command's conversion of a card
// file (given, with the folder for its check file, listing and model) as
// Shearmodel runs it: the first pass, the conversion of the
// three-dimensional model, and the structure records Save would write
// ("struct.out" in the folder). One line on standard output: the pass or
// conversion that refused and why, or "converted" with the model's counts.
#include <cstdio>
#include <ctime>
#include <new>
#include <string>

#include "builderkit/core/model_writers.h"
#include "platform/recio/recio.h"
#include "shearmodel/core/buildlp_convert.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s cards.inp folder\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[2];
    const std::tm now{};
    const sm::LinkSettings settings;
    // The link command's own boundary (shearmodel/app/logic/build_link.cpp).
    try {
        const sm::FirstPassResult first = sm::BUILDLP_READ_CARDS(argv[1], settings, now);
        if (first.code != 0) {
            std::printf("first pass %d line %d %s\n", first.code, first.error.line, first.error.message.c_str());
            return 0;
        }
        const sm::ConvertResult r = sm::BUILDLP_CONVERT(argv[1], "", settings, now, first.modelCounts,
                                                        folder + "/_checkfile.out", folder + "/buildlp.out");
        if (r.code != sm::CONVERT_DONE) {
            std::printf("conversion %d line %d %s\n", r.code, r.error.line, r.error.message.c_str());
            return 0;
        }
        std::printf("converted %d nodes %d members\n", r.model.nNodes, r.model.nMembers);
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.access = recio::Access::Write;
        o.atomic = true;
        recio::open(30, folder + "/struct.out", o);
        sm::WRITE_STRUCT_RECORDS(30, r.model);
        recio::close(30);
    } catch (const std::bad_alloc&) {
        std::printf("memory\n");
    }
    return 0;
}
