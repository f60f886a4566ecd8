/*
 * Rebuilds builder data from a case's solver files, taking the records in the order the matching
 * writers put them out. A caller opens a unit with open_kind_to_read and hands it to one reader,
 * which neither opens nor closes it. The structure file comes first, because the mass and load
 * readers test node numbers against m.nNodes and store into tables that must already be sized.
 * Counts are range-checked before they size a table or bound a loop.
 */
#include "builderkit/core/model_readers.h"

#include <algorithm>
#include <cmath>

#include "platform/text/text.h"

namespace sm {

namespace {

// A count must fit what the file could hold: at least one record each.
void check_count(int unit, int count, long long limit)
{
    // Zero passes, so an empty list is valid. A negative count would turn into a huge size once
    // cast to std::size_t.
    if (count < 0 || count > limit)
        throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit), "a count the file can hold");
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int round_half_away(float v) { return static_cast<int>(std::lround(v)); }

// Cuts the line to a width of 4, then drops trailing blanks, so the single blank written for an
// empty slot comes back as an empty name. A missing line throws instead of passing for an empty
// name.
std::string name_line(int unit)
{
    std::string line;
    if (!recio::try_read_line(unit, line))
        throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit), "a name");
    return std::string(text::rtrim(line.substr(0, text::cut_length(line, 4))));
}

// Takes one number from the line and ignores the rest, such as the 0.0 that follows the count in
// the mass file. The appended 0 makes a blank line read as 0 instead of failing.
int first_value(int unit, const std::string& what)
{
    std::string line;
    if (!recio::try_read_line(unit, line))
        throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit), what);
    int count = 0;
    recio::read_string(line + " 0", "*", count);
    return count;
}

}  // namespace

// On true the unit stays open and the caller must close it; on false the unit is free again.
bool open_kind_to_read(const casehub::Session& s, int kind, int unit)
{
    if (s.open_kind(kind, unit) != casehub::KindOpen::opened) return false;
    // An empty file holds nothing to read; it stays where it is.
    std::string first;
    const recio::Result r = recio::try_read_line(unit, first);
    if (!r) {
        recio::try_close(unit);
        return false;
    }
    // The probe above used up the first record, so the reader must start over from the top.
    recio::rewind(unit);
    return true;
}

std::string read_problem(const casehub::Session& s, int kind, const recio::Error& e)
{
    return std::string(text::rtrim(s.path(kind))) + ": " + e.what();
}

void READ_STRUCT_FILE(int unit, BuilderModel& m, std::vector<std::string>& titleLines, int max_titles,
                      std::vector<int32_t>& nodeState, const SizeModelTables& size)
{
    int titles = 0;
    recio::read(unit, "*", titles);
    check_count(unit, titles, 100000);
    titleLines.clear();
    for (int k = 0; k < titles; ++k) {
        std::string line(TITLE_WIDTH, ' ');
        recio::read(unit, "(A)", line);
        // Titles past max_titles are still read, because the counts line is found only after the
        // last of them.
        if (k < max_titles) titleLines.push_back(line);
    }
    std::string counts;
    if (!recio::try_read_line(unit, counts))
        throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit), "the counts");
    // The extra 0 stands in for a missing sixth count: a line with five values leaves c[5], the
    // rotated members, at 0.
    counts = std::string(text::rtrim(counts)) + "  0";
    int c[6] = {};
    recio::read_string(counts, "*", c[0], c[1], c[2], c[3], c[4], c[5]);
    for (int v : c) check_count(unit, v, 10000000);
    // The tables must be large enough before any record is stored, since the stores below test
    // numbers against the counts, not against the table sizes.
    size(c[0], c[1], c[2]);
    m.nNodes = c[0], m.nElements = c[1], m.nMembers = c[2];
    m.nRestrainedNodes = c[3], m.nLocalAxes = c[4], m.nRotatedMembers = c[5];
    // Grows only: a longer nodeState keeps its length, and nodes the file does not list keep their
    // old word.
    nodeState.resize(std::max(nodeState.size(), m.nodeXyz.size()));
    for (int k = 0; k < m.nNodes; ++k) {
        int n = 0, state = 0;
        float x = 0, y = 0, z = 0;
        recio::read(unit, "*", n, x, y, z, state);
        if (n < 1 || n > m.nNodes) continue;
        m.nodeXyzFile[n - 1] = m.nodeXyz[n - 1] = {x, y, z};
        nodeState[n - 1] = state;
        m.nodeFlag[n - 1] = 1;
    }
    // Cleared first so that only nodes listed in this file are flagged; WRITE_STRUCT_RECORDS picks
    // its local-axes lines by these flags.
    m.nodeHasLocalAxes.assign(m.nodeXyz.size(), 0);
    // Local axes precede restraints in the file, although the counts line gives them the other way
    // round.
    for (int k = 0; k < m.nLocalAxes; ++k) {
        int n = 0;
        std::array<float, 3> a{};
        recio::read(unit, "*", n, a);
        if (n < 1 || n > m.nNodes) continue;
        m.nodeLocalAxes[n - 1] = a;
        m.nodeHasLocalAxes[n - 1] = 1;
    }
    for (int k = 0; k < m.nRestrainedNodes; ++k) {
        int n = 0;
        std::array<int32_t, 6> w{};
        recio::read(unit, "*", n, w);
        if (n < 1 || n > m.nNodes) continue;
        m.nodeRestraint[n - 1] = w;
        m.nodeHasRestraint[n - 1] = 1;
    }
    // Element records carry no number of their own; their place in the file is the element number,
    // so none can be skipped.
    for (int e = 0; e < m.nElements; ++e) {
        int type = 0, rule = 0;
        std::array<float, 13> p{};
        recio::read(unit, "*", type, p, rule);
        m.elemModelType[e] = type;
        m.elemParams[e] = p;
        m.elemRule[e] = rule;
        auto& ints = m.elemInts[e];
        // These types have a further line, and it must be consumed or the next element would start
        // in the middle of this one. The type lists must match those in WRITE_STRUCT_RECORDS.
        if (type == 11 || type == 15 || type == 21)
            recio::read(unit, "*", m.elemPairA[e], m.elemPairB[e], ints[0], ints[1]);
        else if (type == 12 || type == 22)
            recio::read(unit, "*", m.elemPairA[e], m.elemPairB[e], ints[0], ints[1], ints[2]);
        else if (type == 2 && (rule == 11 || rule == 12))
            ints[0] = -round_half_away(p[9]);
    }
    for (int k = 0; k < m.nMembers; ++k) {
        int n = 0, i = 0, j = 0, e = 0, kind = 0, group = 0, pos = 0, ei = 0, ej = 0;
        std::array<float, 2> rigid{}, shear{};
        recio::read(unit, "*", n, i, j, e, kind, group, pos, ei, ej, rigid, shear);
        // Members are placed by their own number, so their order in the file is free and a
        // repeated number overwrites the earlier record.
        if (n < 1 || n > m.nMembers) continue;
        const auto x = static_cast<std::size_t>(n - 1);
        m.memberNodes[x] = {i, j};
        m.memberElement[x] = e;
        m.memberPlastic[x] = kind;
        m.memberGroup[x] = group;
        m.memberPosition[x] = pos;
        m.memberEndCondition[x] = {ei, ej};
        m.memberEndReals1[x] = rigid;
        m.memberEndReals2[x] = shear;
    }
    for (int k = 0; k < m.nRotatedMembers; ++k) {
        int n = 0;
        float angle = 0;
        recio::read(unit, "*", n, angle);
        if (n >= 1 && n <= m.nMembers) m.memberRotation[static_cast<std::size_t>(n - 1)] = angle;
    }
}

// The result is packed, whereas WRITE_ROMODL_FILE looks records up by element number. If elements
// 2 and 5 are the springs, they are records 0 and 1 here but springModels[1] and [4] there, so a
// caller has to spread them.
std::vector<SpringModelRecord> READ_ROMODL_FILE(int unit)
{
    int count = 0;
    recio::read(unit, "*", count);
    check_count(unit, count, 1000000);
    std::vector<SpringModelRecord> springs(static_cast<std::size_t>(count));
    for (auto& s : springs) recio::read(unit, "*", s);
    return springs;
}

// Everything is read into a fresh input that replaces the caller's only at the end, so a throw on
// the way leaves the caller's data as it was.
void READ_INFO_FILE(int unit, ShearModelInput& in)
{
    // One record: the shear-model builder writes nine values, the plane
    // editor ten; the values the record lacks are 0.
    std::string head;
    if (!recio::try_read_line(unit, head)) throw recio::Error(unit, recio::path_of(unit), 1, "the counts");
    int v[10] = {};
    recio::read_string(head + " 0 0 0 0 0 0 0 0 0 0", "*", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                       v[9]);
    for (int k = 0; k < 4; ++k) check_count(unit, v[k], 100000);
    ShearModelInput fresh;
    fresh.nStories = v[0];
    fresh.modelKind = v[1];
    fresh.nFramesX = v[2];
    fresh.nFramesY = v[3];
    // No Y frames gives 0, no X frames gives 1, both gives 2; with neither, the first test wins
    // and gives 0.
    fresh.analysisDirection = v[3] == 0 ? 0 : v[2] == 0 ? 1 : 2;
    fresh.nFrames = std::max(v[2], v[3]);
    if (!RESIZE_INPUT_ARRAYS(fresh)) return;
    for (int s = 0; s < fresh.nStories; ++s) set_slot_name(fresh.storyNames, s, name_line(unit));
    // There is one level more than there are stories: 3 stories have 4 level names.
    for (int s = 0; s <= fresh.nStories; ++s) set_slot_name(fresh.levelNames, s, name_line(unit));
    // A direction without frames still has one placeholder line, which must be read past to keep
    // the following names in step.
    if (fresh.nFramesX == 0) name_line(unit);
    for (int f = 0; f < fresh.nFramesX; ++f) set_slot_name(fresh.frameNamesX, f, name_line(unit));
    if (fresh.nFramesY == 0) name_line(unit);
    for (int f = 0; f < fresh.nFramesY; ++f) set_slot_name(fresh.frameNamesY, f, name_line(unit));
    if (fresh.nStories > 0) recio::read(unit, "*", fresh.storyHeights);
    // The case title is not part of this file, so it is carried over before the move replaces the
    // input.
    fresh.caseTitle = in.caseTitle;
    in = std::move(fresh);
}

void READ_MASS_FILE(int unit, BuilderModel& m)
{
    const int count = first_value(unit, "the mass count");
    check_count(unit, count, 10000000);
    // Cleared only after the count has passed its check, so a bad count leaves the old masses in
    // place.
    for (auto& mass : m.nodeMass) mass = {0.0f, 0.0f};
    for (int k = 0; k < count; ++k) {
        int n = 0;
        std::array<float, 2> mass{};
        recio::read(unit, "*", n, mass);
        if (n >= 1 && n <= m.nNodes) m.nodeMass[static_cast<std::size_t>(n - 1)] = mass;
    }
}

// The index must be 0, 1 or 2 and is not checked here. The old loads go before the count is read,
// so a failed read does not bring them back.
void READ_LOAD_FILE(int unit, BuilderModel& m, int which)
{
    auto& loads = m.nodeLoads[static_cast<std::size_t>(which)];
    for (auto& l : loads) l = {};
    const int count = first_value(unit, "the load count");
    check_count(unit, count, 10000000);
    for (int k = 0; k < count; ++k) {
        int n = 0;
        std::array<float, 6> v{};
        recio::read(unit, "*", n, v);
        if (n >= 1 && n <= m.nNodes) loads[static_cast<std::size_t>(n - 1)] = v;
    }
}

}  // namespace sm
