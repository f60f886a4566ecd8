// builderkit/core/builder_model.h, namespace sm
// BuilderModel: the model the builder holds in memory, parallel arrays sized
// by its counts (node, element and member numbers are 1-based; entry k of an
// array is index k - 1). The Lumped Mass generation fills it, the view draws
// it and Save writes it into the case's model files. Also the count rule of
// a shear model and the centring of the drawing copy of the coordinates.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "builderkit/core/input_data.h"

namespace sm {

struct BuilderModel {
    int nNodes = 0, nElements = 0, nMembers = 0;
    int nRestrainedNodes = 0, nLocalAxes = 0, nRotatedMembers = 0;
    int nMassNodes = 0, nMemberGroups = 0;
    int nFibreSections = 0, nFibres = 0;

    // Per node.
    std::vector<std::array<float, 3>> nodeXyz;       // drawn (centred) coordinates, cm
    std::vector<std::array<float, 3>> nodeXyzFile;   // as generated: what Save writes
    std::vector<int32_t> nodeFlag;
    std::vector<int32_t> nodeHasRestraint;
    std::vector<std::array<float, 3>> nodeLocalAxes;   // written only when nLocalAxes != 0
    // The nodes with a local-axis record; empty: those with a restraint
    // record (the generated models have neither).
    std::vector<int32_t> nodeHasLocalAxes;
    std::vector<std::array<int32_t, 6>> nodeRestraint; // 0 free, -1 fixed, -(10n + d) tied
    std::vector<std::array<float, 2>> nodeMass;        // weights in X and Y, kN
    // Static load 1, static load 2, dynamic load 1: six values per node
    // (forces X, Y, Z, moments about X, Y, Z); a shear model loads only
    // the first three.
    std::array<std::vector<std::array<float, 6>>, 3> nodeLoads;

    // Per element.
    std::vector<int32_t> elemModelType;                // M_TYPE
    std::vector<std::array<float, 13>> elemParams;     // p1..p13
    std::vector<int32_t> elemRule;                     // NM_TYPE
    std::vector<std::array<float, 2>> elemPairA, elemPairB;
    std::vector<std::array<int32_t, 5>> elemInts;
    // modelKind 1: the spring model of each element (record k - 1 for element k).
    std::vector<int32_t> springModelCodes;             // 11 or 12 once filled, else 0
    std::vector<SpringModelRecord> springModels;

    // Per member.
    std::vector<std::array<int32_t, 2>> memberNodes;   // i (lower), j (upper)
    std::vector<int32_t> memberElement, memberPlastic, memberGroup, memberPosition;
    std::vector<std::array<int32_t, 2>> memberEndCondition;
    std::vector<std::array<float, 2>> memberEndReals1, memberEndReals2;
    std::vector<float> memberRotation;

    // modelKind 2: the fibre sections of the converted frame, written by
    // Save as the fibre file: one head of 21 words per section (word 0 its
    // fibre count) and the rows of every section in section order, 17 words
    // each (word 0 the material code).
    std::vector<std::array<float, 21>> fibreHeads;
    std::vector<std::array<float, 19>> fibreRows;
};

// AllocateModelArrays. allocate 1: every array for the current counts,
// zero-filled (the spring arrays only for modelKind 1); 0: every array
// released and the eight model counts set to 0. Returns 0, or 1 when an
// allocation failed (then as after a release).
int allocate_model_arrays(BuilderModel& m, int allocate, int modelKind);

// True when every real of the model (coordinates, masses, loads, element
// and member values, fibre sections) is finite: what Save writes must read
// back as numbers.
bool model_reals_finite(const BuilderModel& m);

// SetShearModelCounts: nNodes = nRestrainedNodes = nFrames x (nStories + 1),
// nElements = nMembers = 2 x nStories x nFrames, no local axes, no rotations.
void SetShearModelCounts(BuilderModel& m, const ShearModelInput& in);

// The member position code of a generated member: kind 3 story spring, 0
// damper; story and frame 1-based.
int32_t member_position_code(int kind, int story, int frame, int analysisDirection);
// Its decoding, as the member information shows it.
struct MemberPosition { int story = 0, xLine = 0, yLine = 0; };
MemberPosition decode_member_position(int32_t code);

// GENERATE_LUMPED_MASS_MODEL  Turns one Lumped Mass run into the model:
// per frame a column of nodes (base node, then one per story whose height
// in that frame is above 0.01 cm), frames 300 cm apart centred on the
// origin; floors of later frames tied to frame 1's in the analysis
// direction; a story spring element and member per story, a Maxwell damper
// element and member per story with a damper; the floor weights as masses.
// model  in/out  arrays allocated for the count rule (SetShearModelCounts,
//                modelKind 1); out: the generated counts nNodes, nElements,
//                nMembers, and nRestrainedNodes (the allocated node count),
//                nMemberGroups, nMassNodes.
// data   in      the run's sheets, frame x nStories + story.
// Cannot fail.
void GENERATE_LUMPED_MASS_MODEL(BuilderModel& model, const int& nStories, const int& nFrames,
                                const int& analysisDirection, const FrameStoryData& data);

// A 64-bit fingerprint (FNV-1a) of what a builder's Save writes, so that a
// builder can tell at exit whether edits are left unwritten: two models
// that would write the same files have the same fingerprint, an edit
// changes it (but for a collision). Only what the writers take goes in:
// the counted part of each table, each entry as its record carries it; the
// drawing copy of the coordinates does not.
class Fingerprint {
public:
    void add_bytes(const void* data, std::size_t size);
    template <class T> void add(const T& value) { add_bytes(&value, sizeof value); }
    // The first `count` entries of `v` (fewer when it holds fewer).
    template <class T> void add(const std::vector<T>& v, int count)
    {
        const std::size_t n = count <= 0 ? 0 : std::min(v.size(), static_cast<std::size_t>(count));
        add(n);
        if (n > 0) add_bytes(v.data(), n * sizeof(T));
    }
    void add(const std::string& s);
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};
void add_model(Fingerprint& f, const BuilderModel& m);
void add_input(Fingerprint& f, const ShearModelInput& in);

// The Lumped Mass run that gives `m` (a model of modelKind 1, generated by
// GENERATE_LUMPED_MASS_MODEL or read back from its files), for its dialogs
// to open on: each spring member's storey and frame (from its position
// code) take its rule, stiffnesses, break points, α and rubber area, the
// height between its nodes and the weight of its upper node; each damper
// member its damper values; the spring model records go into `codes` and
// `records` at the same entries. `data` is sized for nStories x nFrames of
// `in` (the counts the run uses); a storey or frame beyond them is left
// out, an entry no member names stays as allocate() leaves it. `codes` and
// `records` are written only where they hold the entry.
void TAKE_LUMPED_MASS_RUN(const BuilderModel& m, const int& nStories, const int& nFrames,
                          const int& analysisDirection, FrameStoryData& data, std::vector<int32_t>& codes,
                          std::vector<SpringModelRecord>& records);

// CentreNodeCoordinates: copies nodeXyz into nodeXyzFile, then shifts
// nodeXyz of every axis whose flag is 2 by the middle of its range; the
// offsets (0 for an axis not centred) come back for the view.
void CentreNodeCoordinates(BuilderModel& m, const std::array<int, 3>& centre_flags,
                           std::array<float, 3>& offsets);

}  // namespace sm
