/*
 * Fills the editor's model from the case files and keeps its tables larger than their counts, so
 * that additions have room. The structure file comes first because it sizes the tables that masses
 * and loads are read into; springs and fibre sections then replace their own tables. Each file
 * passes through one open, read, undo and close sequence on a shared unit, so a damaged file costs
 * its own data and a line in the report. The counts, not the vector sizes, tell how many entries
 * are live.
 */
#include "planemodel/core/plane_model.h"

#include <algorithm>
#include <cmath>

#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "builderkit/core/model_readers.h"
#include "builderkit/core/shear_case.h"

namespace pm {

namespace {
constexpr int UNIT = 5;

// Discards the old contents and value-initialises every entry; a negative count gives an empty
// table.
template <class T> void make(std::vector<T>& v, int n) { v.assign(static_cast<std::size_t>(std::max(n, 0)), T{}); }

void read_structure(PlaneModel& pm)
{
    // Room for the spring and fibre tables comes from their own files.
    sm::READ_STRUCT_FILE(UNIT, pm.m, pm.titleLines, MAX_TITLE_LINES, pm.nodeState,
                         [&](int nodes, int elements, int members) {
                             // Replaces pm.m as a whole and empties the spring and fibre counts,
                             // so those two files have to be read after this one.
                             allocate_plane_model(pm, nodes, elements, members, 0, 0, 0);
                         });
    const sm::BuilderModel& m = pm.m;
    // Nodes without a restraint keep class 0 from the zero-filled table.
    for (int n = 0; n < m.nNodes; ++n)
        if (m.nodeHasRestraint[static_cast<std::size_t>(n)] != 0)
            pm.restraintClass[static_cast<std::size_t>(n)] = restraint_class(m.nodeRestraint[static_cast<std::size_t>(n)]);
    pm.maxGroup = 0;
    for (int k = 0; k < m.nMembers; ++k) pm.maxGroup = std::max(pm.maxGroup, m.memberGroup[static_cast<std::size_t>(k)]);
}

void read_springs(PlaneModel& pm)
{
    // Read into a local first: if the read throws, pm.springs keeps its allocated room and the
    // undo only has to reset the count. Seven records give nSprings 7 and a table of 107.
    std::vector<sm::SpringModelRecord> springs = sm::READ_ROMODL_FILE(UNIT);
    pm.nSprings = static_cast<int>(springs.size());
    springs.resize(springs.size() + ROOM);
    pm.springs = std::move(springs);
}

// Flattens the rows of all sections into one table, with the owner of each row beside it. Sections
// of 3 and 2 rows give the owners (1,1), (1,2), (1,3), (2,1), (2,2). The model is touched only
// after the last section has been read, so a failure midway leaves its tables as they were.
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

// Reads one kind with `body`; a file that cannot be read as a whole is
// reported and `undo` drops what was read of it.
template <class Body, class Undo>
void read_kind(const casehub::Session& s, int kind, LoadReport& report, Body body, Undo undo)
{
    // A kind that does not open is skipped without a report line and without the undo; the model
    // keeps its defaults for it.
    if (!sm::open_kind_to_read(s, kind, UNIT)) return;
    try {
        body();
    } catch (const recio::Error& e) {
        report.problems.push_back(sm::read_problem(s, kind, e));
        undo();
    }
    // Reached after success and after a caught read error alike, since the next kind opens the
    // same unit.
    recio::try_close(UNIT);
}

}  // namespace

int restraint_class(const std::array<int32_t, 6>& w)
{
    // The order of the tests decides. All six fixed must come first, or the rotation test would
    // return 5 for it. X is tested before Y, so {0,0,1,0,0,0} gives 4, while {1,0,1,0,0,0} gives 3
    // and {1,1,1,0,0,0} gives 2.
    if (std::all_of(w.begin(), w.end(), [](int v) { return v != 0; })) return 1;
    if (w[3] != 0 || w[4] != 0 || w[5] != 0 || w[2] == 0) return 5;
    if (w[0] == 0) return 4;
    if (w[1] == 0) return 3;
    return 2;
}

std::uint64_t plane_model_fingerprint(const PlaneModel& pm)
{
    // Tables go in with their live counts, so growing the spare room is no edit. restraintClass
    // and maxGroup are left out; the loader derives both from the model tables.
    sm::Fingerprint f;
    sm::add_model(f, pm.m);
    sm::add_input(f, pm.info);
    f.add(pm.nodeState, pm.m.nNodes);
    f.add(pm.springs, pm.nSprings);
    f.add(pm.fibreHeads, pm.nSections);
    f.add(pm.fibreRows, pm.nRows);
    f.add(pm.rowOwner, pm.nRows);
    for (const std::string& t : pm.titleLines) f.add(t);
    return f.value();
}

// One table of each group stands for the capacity of all of them, so the tables of a group must be
// resized together. With 40 nodes loaded the capacity is 140; at count 140 it becomes 240.
// Resizing may move the storage, so references into these tables do not survive the call. Spring
// and fibre tables are not grown here.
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
    // The counts are raised only while the arrays are allocated, which gives the tables their
    // spare room; the true counts are put back below.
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
    // The title is the one value carried over the reset of the model.
    const std::string title = pm.info.caseTitle;
    pm = PlaneModel{};
    pm.info.caseTitle = title;
    read_kind(s, sm::KIND_STRUCT, report, [&] { read_structure(pm); pm.loaded = true; },
              [&] {
                  // Leaves empty tables that still have their room, in place of a half-read
                  // structure.
                  allocate_plane_model(pm, 0, 0, 0, 0, 0, 0);
                  pm.loaded = false;
              });
    if (pm.loaded) {
        read_kind(s, sm::KIND_ROMODL, report, [&] { read_springs(pm); }, [&] { pm.nSprings = 0; });
        read_kind(s, sm::KIND_FIBERM, report, [&] { read_fibres(pm); }, [&] { pm.nSections = pm.nRows = 0; });
    }
    read_kind(s, sm::KIND_INFO, report, [&] { sm::READ_INFO_FILE(UNIT, pm.info); }, [] {});
    // Without a structure there are no node tables for masses and loads to go into.
    if (!pm.loaded) return;
    read_kind(s, sm::KIND_MASS, report, [&] { sm::READ_MASS_FILE(UNIT, pm.m); },
              [&] { for (auto& mass : pm.m.nodeMass) mass = {0.0f, 0.0f}; });
    // Relies on the three load kinds being numbered consecutively. Each load file has its own
    // undo, so a bad one clears its own table and the others stay.
    for (int which = 0; which < 3; ++which)
        read_kind(s, sm::KIND_SLOAD1 + which, report, [&] { sm::READ_LOAD_FILE(UNIT, pm.m, which); },
                  [&] { for (auto& l : pm.m.nodeLoads[static_cast<std::size_t>(which)]) l = {}; });
}

}  // namespace pm
