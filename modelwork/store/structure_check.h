// modelwork/store/structure_check.h, namespace mw
// The structure data check: seven checks of the model held in the store
// (member-to-element links, member ends, special-section numbers, free
// nodes, zero-length members, coincident nodes, duplicate members), listed
// in Japanese in the case's work file "MDoutput" and counted for the result
// dialog. The check changes nothing in the model; the repairs the dialog
// offers are in model_repair.h.
//
// Live records: a node whose word 55 is not -1, a member or element whose
// deletion mark is not -1. Coordinates compare exactly, as stored.
#pragma once

#include <array>
#include <string>

#include "modelwork/store/model_store.h"
#include "platform/recio/recio.h"

namespace mw {

inline constexpr int CHECK_LISTING_UNIT = 299;

// LinkCheckResult, slots 1..20 at index 0..19: 1 bad element links, 2 bad
// member ends, 3 bad special-section numbers, 4 free nodes, 5-10 restraint
// present in u, v, w, rx, ry, rz (a live node with a boundary flag and that
// fixity -1), 11 zero-length members, 12 coincident node pairs, 13 duplicate
// member pairs; the rest 0.
using LinkCheckResult = std::array<int, 20>;
// LinkCheckPresence, slots 1..10: live members, live elements, live nodes,
// n_fiber_section; the rest 0.
using LinkCheckPresence = std::array<int, 10>;

// POINT_ON_SEGMENT  flag 1 when node p lies on the segment from node a to
// node b (p is a or b, or in each of the coordinate planes xy, yz, zx
// within the ends' range and off the line by at most 1.0e-4), else 0.
void POINT_ON_SEGMENT(int& flag, const int& b_number, const int& a_number, const NodeRecord& a,
                      const NodeRecord& b, const int& p_number, const NodeRecord& p);

// STRUCTURE_DATA_CHECK  Fills both blocks and writes the listing to
// `listing_path` (replaced whole). The blocks are filled whatever becomes
// of the listing; the result says why the listing could not be written.
recio::Result STRUCTURE_DATA_CHECK(const ModelStore& s, LinkCheckResult& result, LinkCheckPresence& presence,
                                   const std::string& listing_path);

// The path of the listing in a case folder ("" folder: the current one).
std::string check_listing_path(const std::string& case_folder);

}  // namespace mw
