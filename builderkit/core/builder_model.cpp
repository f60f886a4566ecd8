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
        allocate_model_arrays(m, 0, modelKind);
        return 1;
    }
    return 0;
}

void SetShearModelCounts(BuilderModel& m, const ShearModelInput& in)
{
    m.nNodes = m.nRestrainedNodes = in.nFrames * (in.nStories + 1);
    m.nElements = m.nMembers = 2 * in.nStories * in.nFrames;
    m.nLocalAxes = m.nRotatedMembers = 0;
}

int32_t member_position_code(int kind, int story, int frame, int analysisDirection)
{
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
    double x0 = across ? start : 0.0, y0 = even ? start : 0.0;
    int n = 0;
    m.nMemberGroups = 0;
    for (int f = 0; f < nFrames; ++f) {
        m.nodeXyz[n] = {static_cast<float>(x0), static_cast<float>(y0), 0.0f};
        m.nodeFlag[n++] = 1;
        double z = 0.0;
        for (int s = 0; s < nStories; ++s) {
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
                if (even && cx[s] == 0) cx[s] = -(10 * n + 1);
                if (across && cy[s] == 0) cy[s] = -(10 * n + 2);
            }
        }
    }

    // Spring elements, then damper elements.
    int e = 0, r = 0;
    for (int f = 0; f < nFrames; ++f)
        for (int s = 0; s < nStories; ++s) {
            if (!in_frame(f, s)) continue;
            const int k = frame_story(f, s, nStories);
            const int rule = d.springRule[k];
            auto& p = m.elemParams[e];
            p = {};
            if (rule == 11 || rule == 12) {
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
    auto has_damper = [&](int f, int s) { return d.damperType[frame_story(f, s, nStories)] != -1.0f; };
    for (int f = 0; f < nFrames; ++f)
        for (int s = 0; s < nStories; ++s) {
            if (!in_frame(f, s) || !has_damper(f, s)) continue;
            const int k = frame_story(f, s, nStories);
            m.elemParams[e] = {d.damperType[k], d.damperStiffness[k], d.damperC1[k], d.damperC2[k],
                               d.damperCs[k], d.damperRelief[k], 0.0f, d.damperChange[k],
                               d.damperFilter[k], d.damperLag[k], 1.0f, 1.0f, 1.0f};
            m.elemModelType[e] = 6;
            m.elemRule[e++] = dir == 1 ? 2 : 3;
        }

    // Members: springs, then dampers, visiting the stories as the elements
    // did, so that member m is made of element m.
    int mb = 0;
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

    m.nNodes = generated_nodes;
    m.nElements = e;
    m.nMembers = mb;
}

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

}  // namespace sm
