/*
 * Turns per-story input into a lumped-mass model of nodes, springs, dampers and masses, and reads
 * such a model back into story data. SetShearModelCounts gives upper limits, allocate_model_arrays
 * sizes the tables by them, and GENERATE_LUMPED_MASS_MODEL fills the tables and lowers the counts
 * to what it made. CentreNodeCoordinates then saves the coordinates for the file before shifting
 * the working ones. The remaining functions check the reals for NaN and infinity and feed model
 * and input into a fingerprint. Node, element and member numbers stored in the tables are 1-based,
 * the array indices 0-based.
 */
#include "builderkit/core/builder_model.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace sm {

namespace {
// Story heights at or below this leave the story out of the frame.
constexpr float MIN_HEIGHT = 0.01f;
constexpr double FRAME_SPACING = 300.0;   // cm between frames

template <class T> void make(std::vector<T>& v, int count)
{
    // Cast to size_t, a negative count would become huge and assign would throw length_error,
    // which the caller does not catch. assign also clears old contents, so a second allocation
    // starts from zeros.
    if (count < 0) throw std::bad_alloc();   // an impossible request fails like an exhausted heap
    v.assign(static_cast<std::size_t>(count), T{});
}
}  // namespace

int allocate_model_arrays(BuilderModel& m, int allocate, int modelKind)
{
    if (allocate == 0) {
        m = BuilderModel{};   // no arrays, every count 0
        return 0;
    }
    try {
        make(m.nodeXyz, m.nNodes);
        make(m.nodeXyzFile, m.nNodes);
        make(m.nodeFlag, m.nNodes);
        make(m.nodeHasRestraint, m.nNodes);
        make(m.nodeLocalAxes, m.nNodes);
        make(m.nodeRestraint, m.nNodes);
        make(m.nodeMass, m.nNodes);
        for (auto& load : m.nodeLoads) make(load, m.nNodes);
        make(m.elemModelType, m.nElements);
        make(m.elemParams, m.nElements);
        make(m.elemRule, m.nElements);
        make(m.elemPairA, m.nElements);
        make(m.elemPairB, m.nElements);
        make(m.elemInts, m.nElements);
        // Only model kind 1 has spring model records; for the others a count of 0 empties both
        // tables.
        make(m.springModelCodes, modelKind == 1 ? m.nElements : 0);
        make(m.springModels, modelKind == 1 ? m.nElements : 0);
        make(m.memberNodes, m.nMembers);
        make(m.memberElement, m.nMembers);
        make(m.memberPlastic, m.nMembers);
        make(m.memberGroup, m.nMembers);
        make(m.memberPosition, m.nMembers);
        make(m.memberEndCondition, m.nMembers);
        make(m.memberEndReals1, m.nMembers);
        make(m.memberEndReals2, m.nMembers);
        make(m.memberRotation, m.nMembers);
    } catch (const std::bad_alloc&) {
        // A failure part way leaves some tables sized and others not, so everything is released
        // and the counts go back to 0 before 1 is returned.
        allocate_model_arrays(m, 0, modelKind);
        return 1;
    }
    return 0;
}

void SetShearModelCounts(BuilderModel& m, const ShearModelInput& in)
{
    // Upper limits, as if no story were left out and each had a spring and a damper: 2 frames of 3
    // stories give 8 nodes and 12 elements. The generator writes without bounds checks and relies
    // on this room.
    m.nNodes = m.nRestrainedNodes = in.nFrames * (in.nStories + 1);
    m.nElements = m.nMembers = 2 * in.nStories * in.nFrames;
    m.nLocalAxes = m.nRotatedMembers = 0;
}

int32_t member_position_code(int kind, int story, int frame, int analysisDirection)
{
    // Kind 3, story 2, frame 4 in direction 1 gives x = 4, y = 1, so 3020401 and the code
    // -30204011. Story and line numbers have two digits each, so a value above 99 would spill into
    // its neighbour.
    int x = 1, y = frame;
    if (analysisDirection == 1) x = frame, y = 1;
    else if (analysisDirection == 2) x = y = frame;
    return -(10 * (1000000 * kind + 10000 * story + 100 * x + y) + 1);
}

MemberPosition decode_member_position(int32_t code)
{
    const long long magnitude = code < 0 ? -static_cast<long long>(code) : code;
    const int value = static_cast<int>((magnitude / 10) % 1000000);
    return {value / 10000, (value % 10000) / 100, value % 100};
}

void GENERATE_LUMPED_MASS_MODEL(BuilderModel& m, const int& nStories, const int& nFrames,
                                const int& analysisDirection, const FrameStoryData& d)
{
    const int dir = analysisDirection;
    const bool even = dir % 2 == 0, across = dir != 0;
    auto in_frame = [&](int f, int s) { return d.storyHeight[frame_story(f, s, nStories)] > MIN_HEIGHT; };

    // Nodes.
    const double start = -(nFrames - 1) * 150.0;
    // Direction 0 spreads the frames along y, 1 along x and 2 along the diagonal. Half the spacing
    // per gap centres the row: three frames stand at -300, 0 and 300.
    double x0 = across ? start : 0.0, y0 = even ? start : 0.0;
    int n = 0;
    m.nMemberGroups = 0;
    for (int f = 0; f < nFrames; ++f) {
        m.nodeXyz[n] = {static_cast<float>(x0), static_cast<float>(y0), 0.0f};
        m.nodeFlag[n++] = 1;
        double z = 0.0;
        for (int s = 0; s < nStories; ++s) {
            // A story left out gets no node and adds no height, so the nodes of a frame stay
            // consecutive. The later loops must skip the same stories, or their node numbers drift
            // apart from these.
            if (!in_frame(f, s)) continue;
            z += d.storyHeight[frame_story(f, s, nStories)];
            m.nodeXyz[n] = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(z)};
            m.nodeFlag[n++] = 1;
        }
        if (even) y0 += FRAME_SPACING;
        if (across) x0 += FRAME_SPACING;
    }
    const int generated_nodes = n;
    // One restraint record per generated node: a story left out of a frame
    // has no node, so the count the structure file announces is this one.
    m.nRestrainedNodes = generated_nodes;

    // Restraints: frame 1's floors free in the analysis direction, the same
    // floor of every later frame tied to it (a rigid floor).
    std::vector<int32_t> cx(static_cast<std::size_t>(nStories), dir == 1 ? -1 : 0);
    // 0 means free, -1 fixed, and any lower value a tie to another node. Direction 0 leaves x
    // free, 1 leaves y free, and 2 leaves both.
    std::vector<int32_t> cy(static_cast<std::size_t>(nStories), dir == 0 ? -1 : 0);
    n = 0;
    for (int f = 0; f < nFrames; ++f) {
        m.nodeRestraint[n] = {-1, -1, -1, -1, -1, -1};
        m.nodeHasRestraint[n++] = 1;
        for (int s = 0; s < nStories; ++s) {
            if (!in_frame(f, s)) continue;
            m.nodeRestraint[n] = {cx[s], cy[s], -1, -1, -1, -1};
            m.nodeHasRestraint[n++] = 1;
            if (nFrames > 1) {
                // n is already the 1-based number of the node just written: a floor that is node 2
                // leaves -21 for x and -22 for y to the same story of later frames. Only a value
                // still 0 is replaced, so the first frame that has the story becomes the one the
                // others follow, even when frame 1 lacks it.
                if (even && cx[s] == 0) cx[s] = -(10 * n + 1);
                if (across && cy[s] == 0) cy[s] = -(10 * n + 2);
            }
        }
    }

    // Spring elements, then damper elements.
    int e = 0, r = 0;
    // Springs fill the element table frame by frame, story by story. The member loops below repeat
    // this order, and the pairing of members with elements rests on it.
    for (int f = 0; f < nFrames; ++f)
        for (int s = 0; s < nStories; ++s) {
            if (!in_frame(f, s)) continue;
            const int k = frame_story(f, s, nStories);
            const int rule = d.springRule[k];
            auto& p = m.elemParams[e];
            p = {};
            if (rule == 11 || rule == 12) {
                // Numbers the rule 11 and 12 springs among themselves, from 1. With rules 3, 11,
                // 3, 12 the second spring gets 1 in p[9] and the fourth gets 2.
                ++r;
                if (rule == 12) p[8] = d.springRubberArea[k];
                p[9] = static_cast<float>(r);
                p[10] = p[11] = p[12] = 1.0f;
            } else {
                p[0] = d.springK1[k];
                p[1] = d.springK2[k];
                p[2] = d.springK3[k];
                p[3] = d.springQ1[k];
                p[4] = d.springQ2[k];
                if (rule == 3) p[6] = d.springAlpha[k];
                p[10] = 1.0f;
                p[11] = p[12] = d.springQ1[k];
            }
            m.elemModelType[e] = 2;
            m.elemRule[e++] = rule;
        }
    // A type of exactly -1 means the story has no damper; -1 is exact in a float, so the
    // comparison holds.
    auto has_damper = [&](int f, int s) { return d.damperType[frame_story(f, s, nStories)] != -1.0f; };
    for (int f = 0; f < nFrames; ++f)
        for (int s = 0; s < nStories; ++s) {
            if (!in_frame(f, s) || !has_damper(f, s)) continue;
            const int k = frame_story(f, s, nStories);
            // Slot 6 stays 0. TAKE_LUMPED_MASS_RUN reads slots 0 to 5 and 7 to 9 back by position,
            // so a change of order must be made in both places.
            m.elemParams[e] = {d.damperType[k], d.damperStiffness[k], d.damperC1[k], d.damperC2[k],
                               d.damperCs[k], d.damperRelief[k], 0.0f, d.damperChange[k],
                               d.damperFilter[k], d.damperLag[k], 1.0f, 1.0f, 1.0f};
            m.elemModelType[e] = 6;
            m.elemRule[e++] = dir == 1 ? 2 : 3;
        }

    // Members: springs, then dampers, visiting the stories as the elements
    // did, so that member m is made of element m.
    int mb = 0;
    // A member joins node lower to the next one, which works because left-out stories have no
    // nodes. The position code keeps the input's story number s + 1, so a skipped story does not
    // renumber those above it.
    auto add_member = [&](int lower, int kind, int s, int f) {
        m.memberNodes[mb] = {lower, lower + 1};
        m.memberElement[mb] = mb + 1;
        m.memberPlastic[mb] = 1;
        m.memberGroup[mb] = 3;
        m.memberPosition[mb] = member_position_code(kind, s + 1, f + 1, dir);
        m.memberEndCondition[mb] = {0, 0};
        m.memberEndReals1[mb] = m.memberEndReals2[mb] = {0.0f, 0.0f};
        ++mb;
        m.nMemberGroups = std::max(m.nMemberGroups, 3);
    };
    // Two passes put all springs before all dampers, as in the element table. n restarts in each
    // and is the 1-based number of the node below the story.
    for (int pass = 0; pass < 2; ++pass) {
        n = 0;
        for (int f = 0; f < nFrames; ++f) {
            ++n;   // the frame's base node
            for (int s = 0; s < nStories; ++s) {
                if (!in_frame(f, s)) continue;
                if (pass == 0) add_member(n, 3, s, f);
                else if (has_damper(f, s)) add_member(n, 0, s, f);
                ++n;
            }
        }
    }

    // Masses at the floors; base nodes carry none.
    m.nMassNodes = 0;
    // Here n is an array index: after the step over the base node, 1 is the first floor of frame
    // 1. A zero weight writes nothing and is not counted as a mass node.
    n = 0;
    for (int f = 0; f < nFrames; ++f) {
        ++n;
        for (int s = 0; s < nStories; ++s) {
            if (!in_frame(f, s)) continue;
            const float w = d.storyWeight[frame_story(f, s, nStories)];
            if (w != 0.0f) {
                ++m.nMassNodes;
                m.nodeMass[n] = {w, w};
            }
            ++n;
        }
    }

    // Lowered only at the end, to what was really made. The tables keep their allocated length, so
    // readers must go by the counts and not by size().
    m.nNodes = generated_nodes;
    m.nElements = e;
    m.nMembers = mb;
}

// Reverses the generator: each member's position code says which story its values belong to.
// Stories without a matching member keep what d held before, so the caller decides what a left-out
// story or a missing damper looks like.
void TAKE_LUMPED_MASS_RUN(const BuilderModel& m, const int& nStories, const int& nFrames,
                          const int& analysisDirection, FrameStoryData& d, std::vector<int32_t>& codes,
                          std::vector<SpringModelRecord>& records)
{
    const auto at = [](const auto& v, int k) { return k >= 0 && static_cast<std::size_t>(k) < v.size(); };
    for (int mb = 0; mb < m.nMembers && at(m.memberPosition, mb) && at(m.memberNodes, mb); ++mb) {
        const int32_t code = m.memberPosition[static_cast<std::size_t>(mb)];
        const long long magnitude = code < 0 ? -static_cast<long long>(code) : code;
        const int kind = static_cast<int>(magnitude / 10 / 1000000);
        const MemberPosition pos = decode_member_position(code);
        // The generator puts the frame in the x line for direction 1 and in the y line for 0; for
        // 2 both lines hold it.
        const int frame = analysisDirection == 1 ? pos.xLine : pos.yLine;
        if (pos.story < 1 || pos.story > nStories || frame < 1 || frame > nFrames) continue;
        const int k = frame_story(frame - 1, pos.story - 1, nStories);
        // Element numbers are 1-based; a 0 becomes -1, which the range test below rejects.
        const int e = m.memberElement[static_cast<std::size_t>(mb)] - 1;
        if (k >= d.size() || !at(m.elemParams, e) || e >= m.nElements) continue;
        const auto& p = m.elemParams[static_cast<std::size_t>(e)];
        const int rule = m.elemRule[static_cast<std::size_t>(e)];
        const auto uk = static_cast<std::size_t>(k);
        if (kind == 3 && m.elemModelType[static_cast<std::size_t>(e)] == 2) {
            const auto& nodes = m.memberNodes[static_cast<std::size_t>(mb)];
            // Heights come from the file coordinates, as the upper node's z minus the lower's: 700
            // and 350 give 350. The weight is the upper node's mass, where the generator placed
            // it.
            if (at(m.nodeXyzFile, nodes[0] - 1) && at(m.nodeXyzFile, nodes[1] - 1)) {
                d.storyHeight[uk] = m.nodeXyzFile[static_cast<std::size_t>(nodes[1] - 1)][2] -
                                    m.nodeXyzFile[static_cast<std::size_t>(nodes[0] - 1)][2];
            }
            if (at(m.nodeMass, nodes[1] - 1)) d.storyWeight[uk] = m.nodeMass[static_cast<std::size_t>(nodes[1] - 1)][0];
            d.springRule[uk] = rule;
            if (rule == 11 || rule == 12) {
                if (rule == 12) d.springRubberArea[uk] = p[8];
                if (at(m.springModels, e) && at(records, k)) records[uk] = m.springModels[static_cast<std::size_t>(e)];
                if (at(m.springModelCodes, e) && at(codes, k)) codes[uk] = m.springModelCodes[static_cast<std::size_t>(e)];
            } else {
                d.springK1[uk] = p[0], d.springK2[uk] = p[1], d.springK3[uk] = p[2];
                d.springQ1[uk] = p[3], d.springQ2[uk] = p[4];
                if (rule == 3) d.springAlpha[uk] = p[6];
            }
        } else if (kind == 0 && m.elemModelType[static_cast<std::size_t>(e)] == 6) {
            d.damperType[uk] = p[0], d.damperStiffness[uk] = p[1], d.damperC1[uk] = p[2], d.damperC2[uk] = p[3];
            d.damperCs[uk] = p[4], d.damperRelief[uk] = p[5], d.damperChange[uk] = p[7];
            d.damperFilter[uk] = p[8], d.damperLag[uk] = p[9];
        }
    }
}

// Shifts each axis whose flag is 2 so that its extent is centred on 0: x from 0 to 900 gives
// offset 450 and runs from -450 to 450. The unshifted values are saved to nodeXyzFile first, so a
// second call would overwrite them with centred ones. Without nodes the offsets stay 0.
void CentreNodeCoordinates(BuilderModel& m, const std::array<int, 3>& flags, std::array<float, 3>& offsets)
{
    offsets = {0.0f, 0.0f, 0.0f};
    std::array<float, 3> low{1.0e20f, 1.0e20f, 1.0e20f}, high{-1.0e20f, -1.0e20f, -1.0e20f};
    const auto nodes = static_cast<std::size_t>(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(m.nNodes, 0)), std::min(m.nodeXyz.size(), m.nodeXyzFile.size())));
    for (std::size_t k = 0; k < nodes; ++k) {
        m.nodeXyzFile[k] = m.nodeXyz[k];
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], m.nodeXyz[k][a]);
            high[a] = std::max(high[a], m.nodeXyz[k][a]);
        }
    }
    for (int a = 0; a < 3; ++a)
        if (flags[a] == 2 && nodes > 0) offsets[a] = (low[a] + high[a]) * 0.5f;
    for (std::size_t k = 0; k < nodes; ++k)
        for (int a = 0; a < 3; ++a)
            if (flags[a] == 2) m.nodeXyz[k][a] -= offsets[a];
}

bool model_reals_finite(const BuilderModel& m)
{
    // Serves the tables made of rows of reals; memberRotation has a single value per member and
    // needs its own loop. Whole tables are tested, entries past the counts included.
    const auto finite = [](const auto& rows) {
        for (const auto& row : rows)
            for (float v : row)
                if (!std::isfinite(v)) return false;
        return true;
    };
    for (const auto& loads : m.nodeLoads)
        if (!finite(loads)) return false;
    for (float v : m.memberRotation)
        if (!std::isfinite(v)) return false;
    return finite(m.nodeXyzFile) && finite(m.nodeLocalAxes) && finite(m.nodeMass) && finite(m.elemParams) &&
           finite(m.elemPairA) && finite(m.elemPairB) && finite(m.memberEndReals1) && finite(m.memberEndReals2) &&
           finite(m.fibreHeads) && finite(m.fibreRows);
}

void Fingerprint::add_bytes(const void* data, std::size_t size)
{
    // Each byte is mixed into the running value before the multiplication, so the order of the add
    // calls matters as well as their content.
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k) h_ = (h_ ^ b[k]) * 1099511628211ull;
}

void Fingerprint::add(const std::string& s)
{
    // The length goes in first, so that "ab" followed by "c" differs from "a" followed by "bc".
    add(s.size());
    add_bytes(s.data(), s.size());
}

void add_model(Fingerprint& f, const BuilderModel& m)
{
    // The counts the files announce (the mass and group counts are derived
    // from the tables when they are written).
    for (int c : {m.nNodes, m.nElements, m.nMembers, m.nRestrainedNodes, m.nLocalAxes, m.nRotatedMembers,
                  m.nFibreSections, m.nFibres})
        f.add(c);
    const auto has = [](const auto& v, int k) { return k >= 0 && static_cast<std::size_t>(k) < v.size(); };
    // Entry k of each table as the writers take it: what a record does not
    // carry (the node flag, the end data of an element without its second
    // record, the spring model of a spring without one) does not count.
    for (int n = 0; n < m.nNodes; ++n) {
        if (has(m.nodeXyzFile, n)) f.add(m.nodeXyzFile[static_cast<std::size_t>(n)]);
        // allocate_model_arrays does not size nodeHasLocalAxes; while it is empty, the restraint
        // flags tell which nodes have local axes.
        const std::vector<int32_t>& local = m.nodeHasLocalAxes.empty() ? m.nodeHasRestraint : m.nodeHasLocalAxes;
        if (m.nLocalAxes != 0 && has(local, n) && local[static_cast<std::size_t>(n)] != 0)
            f.add(m.nodeLocalAxes[static_cast<std::size_t>(n)]);
        if (m.nRestrainedNodes != 0 && has(m.nodeHasRestraint, n) && m.nodeHasRestraint[static_cast<std::size_t>(n)] != 0)
            f.add(m.nodeRestraint[static_cast<std::size_t>(n)]);
        if (has(m.nodeMass, n)) f.add(m.nodeMass[static_cast<std::size_t>(n)]);
        for (const auto& load : m.nodeLoads)
            if (has(load, n)) f.add(load[static_cast<std::size_t>(n)]);
    }
    for (int e = 0; e < m.nElements && has(m.elemModelType, e); ++e) {
        const auto k = static_cast<std::size_t>(e);
        const int type = m.elemModelType[k];
        f.add(type), f.add(m.elemParams[k]), f.add(m.elemRule[k]);
        // Only these types carry a second record. Adding the pair data of other types would change
        // the fingerprint for values that are not written.
        if (type == 11 || type == 12 || type == 15 || type == 21 || type == 22)
            f.add(m.elemPairA[k]), f.add(m.elemPairB[k]), f.add(m.elemInts[k]);
        if (type == 2 && (m.elemRule[k] == 11 || m.elemRule[k] == 12) && has(m.springModels, e)) f.add(m.springModels[k]);
    }
    f.add(m.memberNodes, m.nMembers), f.add(m.memberElement, m.nMembers), f.add(m.memberPlastic, m.nMembers);
    f.add(m.memberGroup, m.nMembers), f.add(m.memberPosition, m.nMembers), f.add(m.memberEndCondition, m.nMembers);
    f.add(m.memberEndReals1, m.nMembers), f.add(m.memberEndReals2, m.nMembers);
    if (m.nRotatedMembers != 0) f.add(m.memberRotation, m.nMembers);
    // Taken at their full length, not by the fibre counts added above.
    f.add(m.fibreHeads, static_cast<int>(m.fibreHeads.size()));
    f.add(m.fibreRows, static_cast<int>(m.fibreRows.size()));
}

void add_input(Fingerprint& f, const ShearModelInput& in)
{
    // What the information file holds: the names up to their counts.
    for (int c : {in.nStories, in.nFrames, in.analysisDirection, in.modelKind, in.nFramesX, in.nFramesY}) f.add(c);
    const auto names = [&](const std::vector<char>& slots, int count) {
        for (int k = 0; k < count; ++k) f.add(slot_name(slots, k));
    };
    names(in.storyNames, in.nStories);
    // One more than the stories: 3 stories have 4 level names. Names beyond the counts are left
    // out, so leftovers in unused slots do not alter the result.
    names(in.levelNames, in.nStories + 1);
    names(in.frameNamesX, in.nFramesX);
    names(in.frameNamesY, in.nFramesY);
    f.add(in.storyHeights, in.nStories);
    f.add(in.caseTitle);
    for (const std::string& t : in.titleLines) f.add(t);
}

}  // namespace sm
