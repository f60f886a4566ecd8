// shearmodel/core/buildlp_convert.h, namespace sm
// The conversion driver of the link command: the card file (and the
// second, integrated-design file when named) read again and turned into a
// complete frame model with its names, heights, title, masses and loads,
// and the listing "buildlp.out". Each step leaves a line in the check file
// "_checkfile.out", which a finished conversion deletes and a failed one
// keeps as the record of how far it got. The model comes back whole or not
// at all: the caller's model is replaced only on success.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"
#include "shearmodel/core/buildlp_data.h"
#include "shearmodel/core/buildlp_listing.h"

namespace sm {

inline constexpr const char* CHECK_FILE = "_checkfile.out";

// Result codes of BUILDLP_CONVERT.
inline constexpr int CONVERT_DONE = 0;
inline constexpr int CONVERT_NO_FILE = 1;        // the card file cannot be opened
inline constexpr int CONVERT_NO_CARDS = 2;       // no card line before END
inline constexpr int CONVERT_BAD_COUNTS = 3;     // SHA1 missing, a count below 2, no girder or column card
inline constexpr int CONVERT_CARD_REFUSED = 4;   // a card refused (error names its line) or counts below 1
inline constexpr int CONVERT_NO_IKD_FILE = 5;    // a second file is named but cannot be opened
inline constexpr int CONVERT_NOT_BUILT = 6;      // the generation refused the model (error says why)

struct ConvertResult {
    int code = CONVERT_NO_FILE;
    CardError error;
    // Set when code is 0: the model (modelKind 2) and what the information
    // and structure files take from the conversion: stories, frames, their
    // names, the story heights and the four title lines.
    BuilderModel model;
    ShearModelInput input;
    // nn, nl, nr, ne, nm, nj, nf, ns as the driver's sizing gave them.
    std::array<int, 8> counts{};
};

// BUILDLP_CONVERT
// lpPath    in  the card file (any length; relative to the current folder).
// ikdPath   in  the second file, "" for none.
// settings  in  the settings of the link dialog; division counts below 1
//               are refused (code 4).
// now       in  the time of the title's fourth line.
// allocated in  the counts the first pass gave, traced beside the driver's.
// checkPath, listPath  the check file and the listing (by default in the
//               current folder).
ConvertResult BUILDLP_CONVERT(const std::string& lpPath, const std::string& ikdPath, const LinkSettings& settings,
                              const std::tm& now, const std::array<int, 8>& allocated = {},
                              const std::string& checkPath = CHECK_FILE, const std::string& listPath = LISTING_FILE);

}  // namespace sm
