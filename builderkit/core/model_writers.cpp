/*
 * Turns the builder's model into solver input files. Most writers first work out in memory how
 * many records there are, then pass a callback to write_kind_file, which checks the permission,
 * opens WRITE_UNIT, runs the callback and turns the outcome into a status. Counts go ahead of
 * their records, so the test that counts must be the one that selects. The eigenvalue functions
 * instead read the existing control data, lower or replace single values and write it back only if
 * something changed. Reading and writing share WRITE_UNIT, so one operation must finish before the
 * next begins.
 */
#include "builderkit/core/model_writers.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "casehub/control_data.h"
#include "casehub/eigen_modes.h"
#include "casehub/fibre_section_file.h"
#include "casehub/ro_model_file.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "builderkit/core/shear_case.h"

namespace sm {

// WRITE_NOTHING has no case of its own and falls to the default, so it shows the same text as a
// finished write.
const char* write_status_text(int status)
{
    switch (status) {
    case WRITE_NOT_PERMITTED: return "書き込み禁止";
    case WRITE_READ_ONLY: return "読み取り専用";
    case WRITE_OPEN_FAILED: return "ファイル名エラー";
    case WRITE_FAILED: return "書き込みエラー";
    default: return "書き込み完了";
    }
}

// The callback reports a failed record by throwing recio::Error, which becomes WRITE_FAILED here.
// The flag is tested before the path, so a kind that is both forbidden and unnamed gives
// WRITE_NOT_PERMITTED.
int write_kind_file(const casehub::Session& session, int kind, const std::function<void(int)>& records)
{
    if (session.entry(kind).flag_b != 1) return WRITE_NOT_PERMITTED;
    const std::string path = session.path(kind);
    if (path.empty()) return WRITE_OPEN_FAILED;
    recio::OpenOptions o;
    // The file may or may not exist yet; either is accepted.
    o.status = recio::Status::Unknown;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(WRITE_UNIT, path, o)) return WRITE_OPEN_FAILED;
    try {
        records(WRITE_UNIT);
    } catch (const recio::Error&) {
        // Drops the unfinished new file, so that it never takes the old one's place.
        recio::try_close(WRITE_UNIT, recio::Dispose::Delete);
        return WRITE_FAILED;
    }
    // The close can fail too, for instance when the last buffered data does not fit on the disk,
    // so its result decides the status.
    return recio::try_close(WRITE_UNIT) ? WRITE_DONE : WRITE_FAILED;
}

namespace {

// A name line: the slot's text, one blank for an empty slot.
std::string name_line(const std::vector<char>& names, int index)
{
    std::string s = slot_name(names, index);
    return s.empty() ? std::string(" ") : s;
}

// A title field: the text up to its NUL in a 60-byte blank-filled field,
// of which the file takes the first 50.
std::string title_field(const std::string& line)
{
    // Without a NUL, find returns npos and the minimum becomes 60.
    std::string t = line.substr(0, std::min(line.find('\0'), std::size_t{60}));
    // Padding comes before the cut, so even an empty title gives a full 50 bytes.
    return text::fixed(t, 60).substr(0, 50);
}

bool nonzero(float v) { return !(v == 0.0f); }   // a NaN counts as nonzero

}  // namespace

// The counts in the model must agree with the flags and values that select lines below.
// READ_STRUCT_FILE reads exactly as many records as the counts line announces, so one line too
// many or too few shifts everything after it.
void WRITE_STRUCT_RECORDS(int unit, const BuilderModel& m)
{
    recio::write(unit, "(6I8)", m.nNodes, m.nElements, m.nMembers, m.nRestrainedNodes, m.nLocalAxes,
                 m.nRotatedMembers);
    for (int n = 1; n <= m.nNodes; ++n) {
        const auto& p = m.nodeXyzFile[n - 1];
        // The coordinates come from nodeXyzFile, not nodeXyz, and the state word is written as 0
        // whatever state an earlier read returned.
        recio::write(unit, "(I8,3F15.5,I8)", n, p[0], p[1], p[2], 0);
    }
    // A model without local-axes flags uses its restraint flags to choose the nodes, so nLocalAxes
    // must then match the number of restrained nodes.
    const std::vector<int32_t>& local = m.nodeHasLocalAxes.empty() ? m.nodeHasRestraint : m.nodeHasLocalAxes;
    if (m.nLocalAxes != 0)
        for (int n = 1; n <= m.nNodes; ++n)
            if (local[n - 1] != 0) recio::write(unit, "(I8,3F15.5)", n, m.nodeLocalAxes[n - 1]);
    if (m.nRestrainedNodes != 0)
        for (int n = 1; n <= m.nNodes; ++n)
            if (m.nodeHasRestraint[n - 1] != 0) recio::write(unit, "(7I8)", n, m.nodeRestraint[n - 1]);
    for (int e = 1; e <= m.nElements; ++e) {
        const int type = m.elemModelType[e - 1];
        const auto& p = m.elemParams[e - 1];
        // One call makes three lines: the type with six parameters, four parameters, then three
        // parameters and the rule. A list-directed read collects the 15 values across the line
        // ends.
        recio::write(unit, "(I8,6F20.5,/,8X,4F20.5,/,8X,3F20.5,I8)", type, p, m.elemRule[e - 1]);
        const auto& a = m.elemPairA[e - 1];
        const auto& b = m.elemPairB[e - 1];
        const auto& i = m.elemInts[e - 1];
        // The fourth line depends on the type alone, and READ_STRUCT_FILE decides by the same
        // types whether to expect it.
        if (type == 11 || type == 15 || type == 21)
            recio::write(unit, "(8X,4F15.5,2I8)", a[0], a[1], b[0], b[1], i[0], i[1]);
        else if (type == 12 || type == 22)
            recio::write(unit, "(8X,4F15.5,3I8)", a[0], a[1], b[0], b[1], i[0], i[1], i[2]);
    }
    for (int k = 1; k <= m.nMembers; ++k) {
        const auto& nodes = m.memberNodes[k - 1];
        const auto& ends = m.memberEndCondition[k - 1];
        recio::write(unit, "(I8,3I7,2I3,I10,2I3,4F15.5)", k, nodes[0], nodes[1], m.memberElement[k - 1],
                     m.memberPlastic[k - 1], m.memberGroup[k - 1], m.memberPosition[k - 1], ends[0], ends[1],
                     m.memberEndReals1[k - 1], m.memberEndReals2[k - 1]);
    }
    if (m.nRotatedMembers != 0)
        for (int k = 1; k <= m.nMembers; ++k)
            if (nonzero(m.memberRotation[k - 1])) recio::write(unit, "(I8,F15.5)", k, m.memberRotation[k - 1]);
}

void WRITE_INFO_FILE(const casehub::Session& session, const ShearModelInput& in, int& status)
{
    status = write_kind_file(session, KIND_INFO, [&](int u) {
        // Nine values go out, the last five fixed at 0; READ_INFO_FILE fills in a tenth.
        recio::write(u, "(10I10)", in.nStories, in.modelKind, in.nFramesX, in.nFramesY, 0, 0, 0, 0, 0);
        for (int s = 0; s < in.nStories; ++s) recio::write(u, "(A)", name_line(in.storyNames, s));
        for (int s = 0; s <= in.nStories; ++s) recio::write(u, "(A)", name_line(in.levelNames, s));
        // Holds the place of the X names, as READ_INFO_FILE reads and discards one line when the
        // count is 0.
        if (in.nFramesX == 0) recio::write(u, "(A)", " dmx1");
        for (int f = 0; f < in.nFramesX; ++f) recio::write(u, "(A)", name_line(in.frameNamesX, f));
        if (in.nFramesY == 0) recio::write(u, "(A)", " dmy1");
        for (int f = 0; f < in.nFramesY; ++f) recio::write(u, "(A)", name_line(in.frameNamesY, f));
        // Takes at most nStories heights and no more than the vector holds. Seven heights make two
        // lines, five and then two, because the format is reused.
        std::vector<float> heights(in.storyHeights.begin(),
                                   in.storyHeights.begin() + std::min<std::ptrdiff_t>(
                                       in.nStories, static_cast<std::ptrdiff_t>(in.storyHeights.size())));
        if (!heights.empty()) recio::write(u, "(5F12.3)", heights);
    });
}

void WRITE_STRUCT_FILE(const casehub::Session& session, const BuilderModel& m, const ShearModelInput& in,
                       int& status)
{
    status = write_kind_file(session, KIND_STRUCT, [&](int u) {
        // The 6 covers the heading, the case title and titleLines, so titleLines has to hold four
        // lines for the counts to stand where READ_STRUCT_FILE looks for them.
        recio::write(u, "(I4)", 6);
        recio::write(u, "(A50)", "********* TITLE OF ANALYSIS ***********");
        recio::write(u, "(A50)", title_field(in.caseTitle));
        for (const std::string& line : in.titleLines) recio::write(u, "(A50)", title_field(line));
        WRITE_STRUCT_RECORDS(u, m);
    });
}

void WRITE_FIBERM_FILE(const casehub::Session& session, const BuilderModel& m, int& status)
{
    const int sections = static_cast<int>(m.fibreHeads.size());
    if (sections == 0) {
        status = WRITE_NOTHING;
        return;
    }
    status = write_kind_file(session, KIND_FIBERM, [&](int u) {
        recio::write(u, "(I8)", sections);
        // Runs on across sections, because fibreRows is one flat list in section order: sections
        // of 3 and 2 fibres use rows 0 to 2 and 3 to 4.
        std::size_t row = 0;
        for (int sec = 1; sec <= sections; ++sec) {
            const auto& h = m.fibreHeads[static_cast<std::size_t>(sec - 1)];
            // Word 0 of the head is the fibre count held as a float, so it is rounded to an
            // integer and kept out of the 20 head words.
            const int count = static_cast<int>(std::lround(h[0]));
            std::array<float, 20> head{};
            std::copy(h.begin() + 1, h.end(), head.begin());
            recio::write(u, "(2I8,20(1PE15.7))", sec, count, head);
            for (int k = 1; k <= count && row < m.fibreRows.size(); ++k, ++row) {
                const auto& r = m.fibreRows[row];
                const int code = static_cast<int>(std::lround(r[0]));
                std::array<float, 9> v{};
                std::copy(r.begin() + 1, r.begin() + 10, v.begin());
                recio::write(u, "(2I8,9(1PE15.7))", k, code, v);
                // Exactly the values the readers take from the extra line.
                const int extra = casehub::FIBRE_EXTRA_VALUES(code, h[8], r[9]);
                if (extra > 0)
                    recio::write(u, "(9(1PE15.7))",
                                 std::vector<float>(r.begin() + 10, r.begin() + 10 + extra));
            }
        }
    });
}

void WRITE_ROMODL_FILE(const casehub::Session& session, const BuilderModel& m, int& status)
{
    // Counting and writing share this test, so the count at the top of the file matches the
    // records that follow.
    auto ro_spring = [&](int e) {
        return m.elemModelType[e - 1] == 2 && (m.elemRule[e - 1] == 11 || m.elemRule[e - 1] == 12);
    };
    int count = 0;
    for (int e = 1; e <= m.nElements; ++e) count += ro_spring(e) ? 1 : 0;
    if (count == 0) {
        status = WRITE_NOTHING;
        return;
    }
    status = write_kind_file(session, KIND_ROMODL, [&](int u) {
        casehub::WRITE_RO_MODEL_COUNT(u, count);
        for (int e = 1; e <= m.nElements; ++e) {
            if (!ro_spring(e)) continue;
            // An element past the end of springModels still gets a record, a default one; leaving
            // it out would break the count and shift later springs onto the wrong elements.
            const SpringModelRecord none{};
            const std::size_t k = static_cast<std::size_t>(e - 1);
            casehub::WRITE_RO_MODEL(u, k < m.springModels.size() ? m.springModels[k] : none);
        }
    });
}

void WRITE_MASS_FILE(const casehub::Session& session, const BuilderModel& m, int& status)
{
    auto has_mass = [&](int n) { return nonzero(m.nodeMass[n - 1][0]) || nonzero(m.nodeMass[n - 1][1]); };
    int count = 0;
    for (int n = 1; n <= m.nNodes; ++n) count += has_mass(n) ? 1 : 0;
    // Runs even with a count of 0, so masses from an earlier Save do not stay in the file.
    status = write_kind_file(session, KIND_MASS, [&](int u) {
        recio::write(u, "(I8,F12.6)", count, 0.0f);
        for (int n = 1; n <= m.nNodes; ++n)
            if (has_mass(n)) recio::write(u, "(I8,2F12.3)", n, m.nodeMass[n - 1]);
    });
}

void WRITE_LOAD_FILE(const casehub::Session& session, const BuilderModel& m, int load_code, int& status)
{
    int kind = 0, which = 0;
    // The load code picks both the file kind and the table: code 11 goes to nodeLoads[2], the slot
    // READ_LOAD_FILE fills when which is 2.
    if (load_code == 1) kind = KIND_SLOAD1, which = 0;
    else if (load_code == 2) kind = KIND_SLOAD2, which = 1;
    else if (load_code == 11) kind = KIND_DLOAD1, which = 2;
    else {
        status = WRITE_NOTHING;
        return;
    }
    const auto& loads = m.nodeLoads[static_cast<std::size_t>(which)];
    auto loaded = [&](int n) {
        const auto& v = loads[n - 1];
        return std::any_of(v.begin(), v.end(), nonzero);
    };
    int count = 0;
    for (int n = 1; n <= m.nNodes; ++n) count += loaded(n) ? 1 : 0;
    // An unloaded case is no error when its kind cannot be written. With one loaded node the same
    // kind goes on to write_kind_file and reports why it failed.
    if (m.nNodes < 1 || (count == 0 && (session.entry(kind).flag_b != 1 || session.path(kind).empty()))) {
        status = WRITE_NOTHING;
        return;
    }
    status = write_kind_file(session, kind, [&](int u) {
        recio::write(u, "(I7)", count);
        for (int n = 1; n <= m.nNodes; ++n)
            if (loaded(n)) recio::write(u, "(I7,6F15.4)", n, loads[n - 1]);
    });
}

// Looks at the flag alone, not at whether the write succeeded, so the caller has to check the
// writer's status first.
void STAMP_WRITTEN_KIND(casehub::Session& session, int kind)
{
    if (session.entry(kind).flag_b == 1) session.stamp(kind);
}

int mass_freedoms(const BuilderModel& m)
{
    int n = 0;
    // The smallest of the three sizes bounds the loop, so a model whose mass or restraint table is
    // still short is not read past its end.
    const int nodes = std::min({m.nNodes, static_cast<int>(m.nodeMass.size()), static_cast<int>(m.nodeRestraint.size())});
    // Only a restraint word of exactly 0 counts as free: masses {5, 5} with words {0, 1} in X and
    // Y add one freedom.
    for (int k = 0; k < nodes; ++k)
        for (std::size_t d = 0; d < 2; ++d)
            if (m.nodeMass[static_cast<std::size_t>(k)][d] != 0.0f && m.nodeRestraint[static_cast<std::size_t>(k)][d] == 0) ++n;
    return n;
}

namespace {

// The case's eigenvalue control data with its method set to `method` (0:
// kept) and its mode count brought down to `limit` (0: kept), written only
// where that changes it; status as FIT_EIGEN_CONTROL's.
void fit_eigen_control(const casehub::Session& session, int32_t method, int limit, int& status)
{
    // Holds for each early return below, which leaves the file untouched.
    status = WRITE_NOTHING;
    const std::string path = session.path(KIND_DEIGEN);
    if (path.empty()) return;
    // Slot 0 carries the counts; the file's six integers and two reals.
    std::array<std::int32_t, 7> ints{};
    std::array<float, 3> reals{};
    const casehub::ControlDataRead read = casehub::read_control_data(path, ints, reals, WRITE_UNIT);
    // The integers fill the slots from 1 on, so with fewer than three the method in slot 3 would
    // not come from the file.
    if (!read.result || read.ni < 3) return;
    bool changed = false;
    if (method != 0 && ints[3] != method) {
        ints[3] = method;
        changed = true;
    }
    // Only lowers the count: 5 modes with a limit of 3 become 3, while 2 stay 2. A limit of 0
    // changes nothing.
    if (limit >= 1 && ints[1] > limit) {
        ints[1] = limit;
        changed = true;
    }
    if (!changed) return;
    // Tested after the comparison, so a protected file that already suits the model gives
    // WRITE_NOTHING and not a refusal.
    if (session.entry(KIND_DEIGEN).flag_b != 1) {
        status = WRITE_NOT_PERMITTED;
        return;
    }
    status = casehub::write_control_data(path, ints, reals, WRITE_UNIT) ? WRITE_DONE : WRITE_OPEN_FAILED;
}

}  // namespace

void FIT_EIGEN_CONTROL(const casehub::Session& session, const BuilderModel& m, int& status)
{
    // A model without free masses gives a limit of 0, which keeps the mode count, but the method
    // is still set.
    fit_eigen_control(session, DEIGEN_METHOD_JACOBI, mass_freedoms(m), status);
}

int frame_mode_limit(const BuilderModel& m)
{
    const int nodes = std::min(m.nNodes, static_cast<int>(m.nodeRestraint.size()));
    // The unknowns as the frame solver numbers them: every freedom whose
    // word is 0 or above; a tied freedom (word -10 k - d) is its master's.
    std::vector<std::array<int, 6>> unknown(static_cast<std::size_t>(std::max(nodes, 0)));
    // Numbers start at 1, so that 0 can mean a freedom with no unknown of its own.
    int n = 0;
    for (int k = 0; k < nodes; ++k)
        for (std::size_t d = 0; d < 6; ++d)
            unknown[static_cast<std::size_t>(k)][d] = m.nodeRestraint[static_cast<std::size_t>(k)][d] >= 0 ? ++n : 0;
    // Finds the unknown a freedom belongs to. The word -32 splits into master node 3 and direction
    // 2 and returns that freedom's number. The word -1 has no unknown and gives 0, as does a
    // master or direction out of range. Only one step is followed, so a master that is itself tied
    // gives 0.
    auto resolved = [&](int k, std::size_t d) {
        const int32_t w = m.nodeRestraint[static_cast<std::size_t>(k)][d];
        if (w >= -1) return unknown[static_cast<std::size_t>(k)][d];
        const int master = -w / 10, dd = -w % 10;
        if (master < 1 || master > nodes || dd < 1 || dd > 6) return 0;
        return unknown[static_cast<std::size_t>(master - 1)][static_cast<std::size_t>(dd - 1)];
    };
    // Each stage's weights go on the three translations of their node; the
    // run solves both stages, so the stage with fewer masses decides.
    int limit = -1;
    const int weighted = std::min(nodes, static_cast<int>(m.nodeMass.size()));
    for (std::size_t stage = 0; stage < 2; ++stage) {
        // Flags per unknown rather than a running total, so several nodes tied to one master count
        // once. The extra slot takes index 0.
        std::vector<char> with_mass(static_cast<std::size_t>(n) + 1, 0);
        for (int k = 0; k < weighted; ++k)
            if (m.nodeMass[static_cast<std::size_t>(k)][stage] > 0.0f)
                for (std::size_t d = 0; d < 3; ++d) with_mass[static_cast<std::size_t>(resolved(k, d))] = 1;
        // Freedoms without an unknown all land in slot 0 and must not count as carrying a mass.
        with_mass[0] = 0;
        const int count = static_cast<int>(std::count(with_mass.begin(), with_mass.end(), 1));
        const int allowed = casehub::modes_the_masses_allow(count, n);
        // Keeps the smaller result: stages that allow 12 and 9 modes give 9.
        limit = limit < 0 ? allowed : std::min(limit, allowed);
    }
    return std::max(limit, 0);
}

void FIT_EIGEN_MODE_COUNT(const casehub::Session& session, const BuilderModel& m, int& status)
{
    // The method argument 0 leaves the solution method alone. When not one mode fits, the limit is
    // 0 and the file keeps its mode count.
    fit_eigen_control(session, 0, frame_mode_limit(m), status);
}

}  // namespace sm
