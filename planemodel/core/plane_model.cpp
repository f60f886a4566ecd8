#include "planemodel/core/plane_model.h"

#include <algorithm>
#include <cmath>

#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "builderkit/core/shear_case.h"

namespace pm {

namespace {
constexpr int UNIT = 5;

template <class T> void make(std::vector<T>& v, int n) { v.assign(static_cast<std::size_t>(std::max(n, 0)), T{}); }

bool open(const casehub::Session& s, int kind)
{
    if (s.open_kind(kind, UNIT) != casehub::KindOpen::opened) return false;
    // An empty file holds nothing to read; it stays where it is.
    std::string first;
    const recio::Result r = recio::try_read_line(UNIT, first);
    if (!r) {
        recio::try_close(UNIT);
        return false;
    }
    recio::rewind(UNIT);
    return true;
}

std::string problem(const casehub::Session& s, int kind, const recio::Error& e)
{
    return std::string(text::rtrim(s.path(kind))) + ": " + e.what();
}

// A count must fit what the file could hold: at least one record each.
void check_count(int count, long long limit)
{
    if (count < 0 || count > limit) throw recio::Error(UNIT, recio::path_of(UNIT), recio::record_of(UNIT), "a count the file can hold");
}

int round_half_away(float v) { return static_cast<int>(std::lround(v)); }

void read_structure(const casehub::Session& s, PlaneModel& pm)
{
    int titles = 0;
    recio::read(UNIT, "*", titles);
    check_count(titles, 100000);
    pm.titleLines.clear();
    for (int k = 0; k < titles; ++k) {
        std::string line(TITLE_WIDTH, ' ');
        recio::read(UNIT, "(A)", line);
        if (k < MAX_TITLE_LINES) pm.titleLines.push_back(line);
    }
    std::string counts;
    if (!recio::try_read_line(UNIT, counts)) throw recio::Error(UNIT, recio::path_of(UNIT), recio::record_of(UNIT), "the counts");
    counts = std::string(text::rtrim(counts)) + "  0";
    int c[6] = {};
    recio::read_string(counts, "*", c[0], c[1], c[2], c[3], c[4], c[5]);
    for (int v : c) check_count(v, 10000000);
    // Room for the spring and fibre tables comes from their own files.
    allocate_plane_model(pm, c[0], c[1], c[2], 0, 0, 0);
    sm::BuilderModel& m = pm.m;
    m.nNodes = c[0], m.nElements = c[1], m.nMembers = c[2];
    m.nRestrainedNodes = c[3], m.nLocalAxes = c[4], m.nRotatedMembers = c[5];
    for (int k = 0; k < m.nNodes; ++k) {
        int n = 0, state = 0;
        float x = 0, y = 0, z = 0;
        recio::read(UNIT, "*", n, x, y, z, state);
        if (n < 1 || n > m.nNodes) continue;
        m.nodeXyzFile[n - 1] = m.nodeXyz[n - 1] = {x, y, z};
        pm.nodeState[n - 1] = state;
        m.nodeFlag[n - 1] = 1;
    }
    m.nodeHasLocalAxes.assign(m.nodeXyz.size(), 0);
    for (int k = 0; k < m.nLocalAxes; ++k) {
        int n = 0;
        std::array<float, 3> a{};
        recio::read(UNIT, "*", n, a);
        if (n < 1 || n > m.nNodes) continue;
        m.nodeLocalAxes[n - 1] = a;
        m.nodeHasLocalAxes[n - 1] = 1;
    }
    for (int k = 0; k < m.nRestrainedNodes; ++k) {
        int n = 0;
        std::array<int32_t, 6> w{};
        recio::read(UNIT, "*", n, w);
        if (n < 1 || n > m.nNodes) continue;
        m.nodeRestraint[n - 1] = w;
        m.nodeHasRestraint[n - 1] = 1;
        pm.restraintClass[n - 1] = restraint_class(w);
    }
    for (int e = 0; e < m.nElements; ++e) {
        int type = 0, rule = 0;
        std::array<float, 13> p{};
        recio::read(UNIT, "*", type, p, rule);
        m.elemModelType[e] = type;
        m.elemParams[e] = p;
        m.elemRule[e] = rule;
        auto& ints = m.elemInts[e];
        if (type == 11 || type == 15 || type == 21)
            recio::read(UNIT, "*", m.elemPairA[e], m.elemPairB[e], ints[0], ints[1]);
        else if (type == 12 || type == 22)
            recio::read(UNIT, "*", m.elemPairA[e], m.elemPairB[e], ints[0], ints[1], ints[2]);
        else if (type == 2 && (rule == 11 || rule == 12))
            ints[0] = -round_half_away(p[9]);
    }
    pm.maxGroup = 0;
    for (int k = 0; k < m.nMembers; ++k) {
        int n = 0, i = 0, j = 0, e = 0, kind = 0, group = 0, pos = 0, ei = 0, ej = 0;
        std::array<float, 2> rigid{}, shear{};
        recio::read(UNIT, "*", n, i, j, e, kind, group, pos, ei, ej, rigid, shear);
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
        pm.maxGroup = std::max(pm.maxGroup, group);
    }
    for (int k = 0; k < m.nRotatedMembers; ++k) {
        int n = 0;
        float angle = 0;
        recio::read(UNIT, "*", n, angle);
        if (n >= 1 && n <= m.nMembers) m.memberRotation[static_cast<std::size_t>(n - 1)] = angle;
    }
    (void)s;
}

void read_springs(PlaneModel& pm)
{
    int count = 0;
    recio::read(UNIT, "*", count);
    check_count(count, 1000000);
    make(pm.springs, count + ROOM);
    for (int k = 0; k < count; ++k) recio::read(UNIT, "*", pm.springs[static_cast<std::size_t>(k)]);
    pm.nSprings = count;
}

void read_fibres(PlaneModel& pm)
{
    const int sections = sm::READ_FIBRE_COUNT(UNIT);
    std::vector<FibreHead> heads;
    std::vector<FibreRow> rows;
    std::vector<std::array<int32_t, 2>> owners;
    sm::FibreSectionRecords section;
    for (int s = 1; s <= sections; ++s) {
        sm::READ_FIBRE_SECTION_RECORDS(UNIT, section);
        heads.push_back(section.head);
        for (std::size_t k = 0; k < section.rows.size(); ++k) {
            rows.push_back(section.rows[k]);
            owners.push_back({s, static_cast<int32_t>(k + 1)});
        }
    }
    const int n_rows = static_cast<int>(rows.size());
    pm.fibreHeads = std::move(heads);
    pm.fibreRows = std::move(rows);
    pm.rowOwner = std::move(owners);
    pm.fibreHeads.resize(static_cast<std::size_t>(sections + ROOM));
    pm.fibreRows.resize(static_cast<std::size_t>(n_rows + ROW_ROOM));
    pm.rowOwner.resize(static_cast<std::size_t>(n_rows + ROW_ROOM));
    pm.nSections = sections;
    pm.nRows = n_rows;
}

std::string name_line()
{
    std::string line;
    if (!recio::try_read_line(UNIT, line)) throw recio::Error(UNIT, recio::path_of(UNIT), recio::record_of(UNIT), "a name");
    return std::string(text::rtrim(line.substr(0, text::cut_length(line, 4))));
}

void read_info(PlaneModel& pm)
{
    sm::ShearModelInput& in = pm.info;
    // One record: the shear-model builder writes nine values, this editor
    // ten; the values the record lacks are 0.
    std::string head;
    if (!recio::try_read_line(UNIT, head)) throw recio::Error(UNIT, recio::path_of(UNIT), 1, "the counts");
    int v[10] = {};
    recio::read_string(head + " 0 0 0 0 0 0 0 0 0 0", "*", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    for (int k = 0; k < 4; ++k) check_count(v[k], 100000);
    sm::ShearModelInput fresh;
    fresh.nStories = v[0];
    fresh.modelKind = v[1];
    fresh.nFramesX = v[2];
    fresh.nFramesY = v[3];
    fresh.analysisDirection = v[3] == 0 ? 0 : v[2] == 0 ? 1 : 2;
    fresh.nFrames = std::max(v[2], v[3]);
    if (!sm::RESIZE_INPUT_ARRAYS(fresh)) return;
    for (int s = 0; s < fresh.nStories; ++s) sm::set_slot_name(fresh.storyNames, s, name_line());
    for (int s = 0; s <= fresh.nStories; ++s) sm::set_slot_name(fresh.levelNames, s, name_line());
    if (fresh.nFramesX == 0) name_line();
    for (int f = 0; f < fresh.nFramesX; ++f) sm::set_slot_name(fresh.frameNamesX, f, name_line());
    if (fresh.nFramesY == 0) name_line();
    for (int f = 0; f < fresh.nFramesY; ++f) sm::set_slot_name(fresh.frameNamesY, f, name_line());
    if (fresh.nStories > 0) recio::read(UNIT, "*", fresh.storyHeights);
    fresh.caseTitle = in.caseTitle;
    in = std::move(fresh);
}

int first_value(const std::string& what)
{
    std::string line;
    if (!recio::try_read_line(UNIT, line)) throw recio::Error(UNIT, recio::path_of(UNIT), recio::record_of(UNIT), what);
    int count = 0;
    recio::read_string(line + " 0", "*", count);
    return count;
}

void read_masses(PlaneModel& pm)
{
    const int count = first_value("the mass count");
    check_count(count, 10000000);
    for (auto& mass : pm.m.nodeMass) mass = {0.0f, 0.0f};
    for (int k = 0; k < count; ++k) {
        int n = 0;
        std::array<float, 2> mass{};
        recio::read(UNIT, "*", n, mass);
        if (n >= 1 && n <= pm.m.nNodes) pm.m.nodeMass[static_cast<std::size_t>(n - 1)] = mass;
    }
}

void read_loads(PlaneModel& pm, int which)
{
    auto& loads = pm.m.nodeLoads[static_cast<std::size_t>(which)];
    for (auto& l : loads) l = {};
    const int count = first_value("the load count");
    check_count(count, 10000000);
    for (int k = 0; k < count; ++k) {
        int n = 0;
        std::array<float, 6> v{};
        recio::read(UNIT, "*", n, v);
        if (n >= 1 && n <= pm.m.nNodes) loads[static_cast<std::size_t>(n - 1)] = v;
    }
}

// Reads one kind with `body`; a file that cannot be read as a whole is
// reported and `undo` drops what was read of it.
template <class Body, class Undo>
void read_kind(const casehub::Session& s, int kind, LoadReport& report, Body body, Undo undo)
{
    if (!open(s, kind)) return;
    try {
        body();
    } catch (const recio::Error& e) {
        report.problems.push_back(problem(s, kind, e));
        undo();
    }
    recio::try_close(UNIT);
}

}  // namespace

int restraint_class(const std::array<int32_t, 6>& w)
{
    if (std::all_of(w.begin(), w.end(), [](int v) { return v != 0; })) return 1;
    if (w[3] != 0 || w[4] != 0 || w[5] != 0 || w[2] == 0) return 5;
    if (w[0] == 0) return 4;
    if (w[1] == 0) return 3;
    return 2;
}

void grow_plane_model(PlaneModel& pm)
{
    sm::BuilderModel& m = pm.m;
    auto grow = [](auto& v, std::size_t size) {
        if (v.size() < size) v.resize(size);
    };
    if (static_cast<std::size_t>(m.nNodes) >= m.nodeXyz.size()) {
        const auto n = static_cast<std::size_t>(m.nNodes + ROOM);
        grow(m.nodeXyz, n), grow(m.nodeXyzFile, n), grow(m.nodeFlag, n), grow(m.nodeHasRestraint, n);
        grow(m.nodeLocalAxes, n), grow(m.nodeHasLocalAxes, n), grow(m.nodeRestraint, n), grow(m.nodeMass, n);
        for (auto& load : m.nodeLoads) grow(load, n);
        grow(pm.nodeState, n), grow(pm.restraintClass, n);
    }
    if (static_cast<std::size_t>(m.nElements) >= m.elemModelType.size()) {
        const auto n = static_cast<std::size_t>(m.nElements + ROOM);
        grow(m.elemModelType, n), grow(m.elemParams, n), grow(m.elemRule, n), grow(m.elemPairA, n);
        grow(m.elemPairB, n), grow(m.elemInts, n);
    }
    if (static_cast<std::size_t>(m.nMembers) >= m.memberNodes.size()) {
        const auto n = static_cast<std::size_t>(m.nMembers + ROOM);
        grow(m.memberNodes, n), grow(m.memberElement, n), grow(m.memberPlastic, n), grow(m.memberGroup, n);
        grow(m.memberPosition, n), grow(m.memberEndCondition, n), grow(m.memberEndReals1, n);
        grow(m.memberEndReals2, n), grow(m.memberRotation, n);
    }
}

void allocate_plane_model(PlaneModel& pm, int nodes, int elements, int members, int springs, int sections, int rows)
{
    sm::BuilderModel& m = pm.m;
    m = sm::BuilderModel{};
    m.nNodes = nodes + ROOM;
    m.nElements = elements + ROOM;
    m.nMembers = members + ROOM;
    sm::allocate_model_arrays(m, 1, 0);
    make(m.nodeHasLocalAxes, m.nNodes);
    make(pm.nodeState, m.nNodes);
    make(pm.restraintClass, m.nNodes);
    m.nNodes = nodes, m.nElements = elements, m.nMembers = members;
    make(pm.springs, springs + ROOM);
    make(pm.fibreHeads, sections + ROOM);
    make(pm.fibreRows, rows + ROW_ROOM);
    make(pm.rowOwner, rows + ROW_ROOM);
    pm.nSprings = pm.nSections = pm.nRows = 0;
}

void load_plane_model(const casehub::Session& s, PlaneModel& pm, LoadReport& report)
{
    const std::string title = pm.info.caseTitle;
    pm = PlaneModel{};
    pm.info.caseTitle = title;
    read_kind(s, sm::KIND_STRUCT, report, [&] { read_structure(s, pm); pm.loaded = true; },
              [&] {
                  allocate_plane_model(pm, 0, 0, 0, 0, 0, 0);
                  pm.loaded = false;
              });
    if (pm.loaded) {
        read_kind(s, sm::KIND_ROMODL, report, [&] { read_springs(pm); }, [&] { pm.nSprings = 0; });
        read_kind(s, sm::KIND_FIBERM, report, [&] { read_fibres(pm); }, [&] { pm.nSections = pm.nRows = 0; });
    }
    read_kind(s, sm::KIND_INFO, report, [&] { read_info(pm); }, [] {});
    if (!pm.loaded) return;
    read_kind(s, sm::KIND_MASS, report, [&] { read_masses(pm); },
              [&] { for (auto& mass : pm.m.nodeMass) mass = {0.0f, 0.0f}; });
    for (int which = 0; which < 3; ++which)
        read_kind(s, sm::KIND_SLOAD1 + which, report, [&] { read_loads(pm, which); },
                  [&] { for (auto& l : pm.m.nodeLoads[static_cast<std::size_t>(which)]) l = {}; });
}

}  // namespace pm
