// shearmodel/core/buildlp_convert.cpp: the conversion driver.
#include "shearmodel/core/buildlp_convert.h"

#include <filesystem>
#include <string_view>

#include "platform/num/convert.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "shearmodel/core/buildlp_generate.h"
#include "shearmodel/core/buildlp_listing.h"

namespace sm {

namespace {

constexpr int CHECK_UNIT = 81;

// The check file: every line goes out as it is written, so that a failure
// leaves the trace up to its step. A check file that cannot be created
// costs the trace, not the conversion.
struct CheckFile {
    bool open = false;
    std::string path;

    explicit CheckFile(const std::string& p) : path(p)
    {
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.access = recio::Access::Write;
        open = static_cast<bool>(recio::try_open(CHECK_UNIT, p, o));
    }
    ~CheckFile()
    {
        if (open) recio::try_close(CHECK_UNIT);
    }
    template <class... T> void write(std::string_view fmt, const T&... items)
    {
        if (!open) return;
        try {
            recio::write(CHECK_UNIT, fmt, items...);
        } catch (const recio::Error&) {
            recio::try_close(CHECK_UNIT);
            open = false;
        }
    }
    void line(const std::string& text) { write("(A)", text); }
    // A step's label on a line of its own, after one blank.
    void label(const char* text) { line(std::string(" ") + text); }
    void remove()
    {
        if (open) recio::try_close(CHECK_UNIT, recio::Dispose::Delete);
        open = false;
    }
};

// The second file: its lines echoed, its first SHA1 card's fields traced.
void trace_ikd(CheckFile& check, const CardStore& ikd)
{
    for (int n = 0; n < ikd.size(); ++n)
        check.write("(I2,A,A)", static_cast<int>(ikd.keyword[static_cast<std::size_t>(n)]), ":",
                    ikd.area[static_cast<std::size_t>(n)]);
    int line = 0, count = 0, iz = 0;
    FIND_CARD(1, 1, ikd.size(), ikd, line, count);
    check.write("(A,2I4,2A)", "SHA1:", line, count, ":",
                line != 0 ? ikd.area[static_cast<std::size_t>(line - 1)] : std::string());
    if (line != 0) {
        CardFields f;
        SPLIT_FIELDS_10(2, ikd, line, count, f);
        double v = 0.0;
        if (READ_NUMBER(f[3], v)) iz = num::saturating_int32(v);
        for (int k = 1; k <= f.count(); ++k) check.write("(A,I2,A,A)", "mdat", k, ":", f[k]);
    }
    check.write("(A,3I4)", "iz=", iz);
}

// The fields of the first card of `keyword` in `store` cut 10 wide, each
// traced as `tag`, its number (2 digits), ":" and the field. The card's
// line count comes back (0: no such card).
int trace_short_fields(CheckFile& check, const CardStore& store, int keyword, const char* tag)
{
    int line = 0, count = 0;
    FIND_CARD(keyword, 1, store.size(), store, line, count);
    if (line == 0) return 0;
    CardFields f;
    SPLIT_FIELDS_10(2, store, line, count, f);
    for (int k = 1; k <= f.count(); ++k) check.write("(A,I2,A,A)", tag, k, ":", f[k]);
    return count;
}

std::string name4(const NameList& list, int k)
{
    return k >= 1 && k <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k - 1)] : std::string();
}

// The names, heights and title of the model as the information and
// structure files take them.
bool model_names(ShearModelInput& in, const CardData& d, const LinkSettings& set, const CardStore& ikd,
                 CheckFile& check, CardError& error)
{
    const int s = d.lowest, n = d.highest - d.lowest;
    in.nStories = in.prevStories = n;
    in.modelKind = 2;
    if (set.direction == 2) {
        in.nFramesX = 0;
        in.nFramesY = set.frame != 0 ? 1 : d.counts.iy;
    } else if (set.frame != 0) {
        in.nFramesX = 1;
        in.nFramesY = set.direction == 1 ? 0 : 1;
    } else {
        in.nFramesX = d.counts.ix;
        in.nFramesY = set.direction == 1 ? 0 : d.counts.iy;
    }
    in.nFrames = in.prevFrames = std::max(in.nFramesX, in.nFramesY);
    in.storyNames.assign(static_cast<std::size_t>(NAME_SLOT * n), '\0');
    in.levelNames.assign(static_cast<std::size_t>(NAME_SLOT * (n + 1)), '\0');
    in.frameNamesX.assign(static_cast<std::size_t>(NAME_SLOT * std::max(in.nFrames, 1)), '\0');
    in.frameNamesY = in.frameNamesX;
    auto trimmed = [](std::string t) {
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    };
    // One frame: the frame of that number in the analysed direction.
    for (int k = 1; k <= in.nFramesX; ++k)
        set_slot_name(in.frameNamesX, k - 1, trimmed(name4(d.cx, set.frame != 0 ? set.frame : k)));
    for (int k = 1; k <= in.nFramesY; ++k)
        set_slot_name(in.frameNamesY, k - 1, trimmed(name4(d.cy, set.frame != 0 ? set.frame : k)));
    for (int k = 1; k <= n; ++k) set_slot_name(in.storyNames, k - 1, trimmed(name4(d.cz, s + k - 1)));
    for (int k = 1; k <= n + 1; ++k) set_slot_name(in.levelNames, k - 1, trimmed(name4(d.cz, s + k - 1)));
    std::vector<float> heights(static_cast<std::size_t>(n), 0.0f);
    if (!READ_IKD_STORY_VALUES(heights, d.sz, n, s, ikd, error)) return false;
    // The trace of the story values: the second file's SHA3 card (keyword
    // 2 of its table) with its line count and the level count, then per
    // story of the building the card file's height beside the model's
    // value (0 past the model's stories).
    int line = 0, count = 0;
    FIND_CARD(2, 1, ikd.size(), ikd, line, count);
    if (line != 0) {
        check.write("(A,2I3)", "mdat_il,iz", count, d.counts.iz);
        trace_short_fields(check, ikd, 2, "mdat");
    }
    for (int i = 1; i < d.counts.iz; ++i) {
        const float card = i <= static_cast<int>(d.sz.size()) ? d.sz[static_cast<std::size_t>(i - 1)] : 0.0f;
        const float value = i <= n ? heights[static_cast<std::size_t>(i - 1)] : 0.0f;
        check.write("(A,2F10.1)", "s,i=", card, value);
    }
    in.storyHeights = heights;
    return true;
}

}  // namespace

ConvertResult BUILDLP_CONVERT(const std::string& lpPath, const std::string& ikdPath, const LinkSettings& set,
                              const std::tm& now, const std::array<int, 8>& allocated, const std::string& checkPath,
                              const std::string& listPath)
{
    ConvertResult r;
    CheckFile check(checkPath);
    // 2. The second file; a single line of keyword 0 stands for none.
    CardStore ikd;
    ikd.keyword = {0};
    ikd.area = {std::string(75, ' ')};
    ikd.fileLine = {0};
    if (!ikdPath.empty()) {
        CardStore stored;
        if (!LOAD_CARD_FILE(ikdPath, IKD_KEYWORDS, IKD_KEYWORD_COUNT, stored)) {
            r.code = CONVERT_NO_IKD_FILE;
            r.error = {0, "Build.一貫 データファイルが開けません: " + ikdPath};
            return r;
        }
        if (stored.size() > 0) {
            ikd = std::move(stored);
            trace_ikd(check, ikd);
        }
    }
    // 3. The card file.
    CardStore store;
    r.code = CONVERT_NO_FILE;
    if (!LOAD_CARD_FILE(lpPath, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT, store)) return r;
    r.code = CONVERT_NO_CARDS;
    if (store.size() == 0) return r;
    // 4, 5, 6. Title, counts and the guard.
    ModelTitle title;
    READ_TITL_CARD(title, store, now);
    CardData d;
    r.code = CONVERT_CARD_REFUSED;
    if (const char* refusal = DIVISION_COUNT_REFUSAL(set)) {
        r.error = {0, refusal};
        return r;
    }
    if (!READ_SHA1_CARD(d.counts, store, r.error)) return r;
    check.write("(A,3I4)", "ix,iy,iz(main)=", d.counts.ix, d.counts.iy, d.counts.iz);
    const CardCounts& c = d.counts;
    r.code = CONVERT_BAD_COUNTS;
    if (c.ix < 2 || c.iy < 2 || c.iz < 2 || c.igm < 1 || c.icm < 1) return r;
    // 7, 8. The card steps.
    r.code = CONVERT_CARD_REFUSED;
    // The grid step traces the fields of the first SHA3 card as it reads
    // them.
    auto trace = [&](const char* label) {
        check.label(label);
        if (std::string_view(label) == "P1_check_SHA") trace_short_fields(check, store, KW_SHA3, "_mdat");
    };
    if (!READ_CARD_DATA(d, store, set, r.error, trace)) return r;
    // 9. The listing; a listing that cannot be written costs only itself.
    BUILDLP_LIST_OUT(d, title, listPath);
    // 10, 11. The model counts.
    check.label("P1_Get_parameters");
    ModelSize size;
    MODEL_SIZING(d.gm, d.cm, d.bm, d.placements, d.lowest, d.highest, set, size);
    r.counts = {size.nn, size.nl, size.nr, size.ne, size.nm, size.nj, size.nf, size.ns};
    auto trace_counts = [&] {
        check.write("(A,10I5)", "nn,nl,nr,ne,nm,nj,nf,ns=", r.counts);
        check.write("(A,10I5)", "n ,l ,r ,e ,m ,j ,f ,s =", allocated);
    };
    trace_counts();
    check.write("(A,I5)", "P1_Get_parameters end ierr=", 0);
    // 12. Names, heights, generation, masses.
    ShearModelInput in;
    if (!model_names(in, d, set, ikd, check, r.error)) return r;
    in.titleLines = title;
    BuilderModel model;
    std::vector<int> gridNode;
    r.code = CONVERT_NOT_BUILT;
    if (!BUILDLP_GENERATE_MODEL(model, gridNode, d, size, set, r.error, [&](const std::string& t) { check.line(t); }))
        return r;
    r.counts[5] = model.nRotatedMembers;
    trace_counts();
    APPLY_AXIAL_FORCES(model, d.axialForces, gridNode, d.placements, d.lowest, d.highest, set.direction);
    // Values that each stayed within the reals can still multiply past them
    // (a huge axial force times a story's area): such a model is not built.
    if (!model_reals_finite(model)) {
        r.error = {0, "数値が実数の範囲を超えます"};
        return r;
    }
    check.remove();
    r.model = std::move(model);
    r.input = std::move(in);
    r.code = CONVERT_DONE;
    return r;
}

}  // namespace sm
