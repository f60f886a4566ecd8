// presenter/shell/result_fit.cpp, namespace dynview
#include "presenter/shell/result_fit.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "casehub/stamp_order.h"
#include "display/display_case.h"
#include "platform/text/text.h"
#include "structure/output/member_records.h"

namespace dynview {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The 4-byte little-endian mark at `at`; false when it cannot be read.
bool mark_at(std::FILE* f, long long at, std::uint32_t& m)
{
    unsigned char b[4];
    if (std::fseek(f, long(at), SEEK_SET) != 0 || std::fread(b, 1, 4, f) != 4) return false;
    m = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return true;
}

}  // namespace

StepLayout node_step_layout(const dyn::disp::DisplayModel& m)
{
    // A count of zero or less gives 0 records, which RESULT_FILE_FIT takes as nothing to check;
    // items keeps the raw count.
    return {m.node_count > 0 ? m.node_count : 0, m.node_count, "node"};
}

StepLayout member_step_layout(const dyn::disp::DisplayModel& m)
{
    return {m.member_count > 0 ? m.member_count : 0, m.member_count, "member"};
}

StepLayout stsp_d_step_layout(const dyn::disp::DisplayModel& m)
{
    long long records = 0;
    for (std::int32_t k = 1; k <= m.member_count; ++k) {
        const std::size_t i = std::size_t(k);
        // Member and element numbers count from 1, and both are held against their table's size
        // before indexing, so a short table ends in kind 0 and an empty layout.
        const std::int32_t e = i <= m.member_element.size() ? m.member_element(i) : 0;
        const std::int32_t kind = e >= 1 && std::size_t(e) <= m.element_layout_kind.size()
                                      ? m.element_layout_kind(std::size_t(e))
                                      : 0;
        // A member its reader refuses (no element, no layout) says nothing
        // of the file: the reader names it.
        if (kind < 1 || kind > 4) return {};
        // Members differ in their share, so the step is a sum: one member of two records and two
        // of three make 8 records a step.
        records += dyn::STSP_D_RECORD_COUNT(kind);
    }
    return {records, m.member_count, "member"};
}

long long UNIFORM_RECORD_COUNT(const std::string& path)
{
    const File f(std::fopen(text::os_path(path).c_str(), "rb"), &std::fclose);
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return -1;
    const long long size = std::ftell(f.get());
    if (size == 0) return 0;
    std::uint32_t lead = 0, trail = 0;
    // Eight bytes is the least a framed record can take: two marks around an empty payload.
    if (size < 8 || !mark_at(f.get(), 0, lead)) return -1;
    // A lead of 12 gives 20 framed bytes, so a 100-byte file passes as 5 records when the marks at
    // 0, 16, 80 and 96 all read 12.
    const long long framed = (long long)lead + 8;
    if (size % framed != 0 || !mark_at(f.get(), framed - 4, trail) || trail != lead) return -1;
    // The last record framed alike: a file of records of one size.
    if (!mark_at(f.get(), size - framed, trail) || trail != lead || !mark_at(f.get(), size - 4, trail) ||
        trail != lead)
        return -1;
    return size / framed;
}

ResultMisfit RESULT_FILE_FIT(const casehub::Session& s, int result_kind, const StepLayout& layout)
{
    ResultMisfit out;
    // A kind the session does not hold as valid is reported as fitting, since there is no file to
    // judge.
    if (!s.valid(result_kind)) return out;
    const int structure = dyn::disp::KIND_STRUCT;
    const std::string& result = s.entry(result_kind).description;
    const std::string& model = s.entry(structure).description;
    // Adds the reason and both paths to what is already in out, so the stamps or record counts
    // must be set before this is called.
    const auto named = [&](ResultMisfit::Why why) {
        out.why = why;
        out.result_file = std::string(text::rtrim(s.path(result_kind)));
        out.structure_file = std::string(text::rtrim(s.path(structure)));
        return out;
    };
    // The stamps are compared before the result file is opened, and an older result returns here,
    // so its records and layout stay at their defaults.
    if (casehub::STAMPED_BEFORE(result, model)) {
        out.result_stamp = result.substr(0, 18);
        out.structure_stamp = model.substr(0, 18);
        return named(ResultMisfit::Why::older);
    }
    if (layout.records <= 0) return out;
    const long long records = UNIFORM_RECORD_COUNT(s.path(result_kind));
    // An unreadable or uneven file (-1) and an empty one (0) both pass as no misfit. With 12
    // records a step, 120 records pass as ten steps, while 125 leave 5 over and are reported.
    if (records <= 0 || records % layout.records == 0) return out;
    out.records = records;
    out.layout = layout;
    return named(ResultMisfit::Why::records);
}

}  // namespace dynview
