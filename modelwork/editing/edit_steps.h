// modelwork/editing/edit_steps.h, namespace mw
// The creation steps of the two-pick modes: the creator of the kind, one
// undo entry, the arrays grown for what the creator reported, the nodes and
// members registered, and the messages for the user.
#pragma once

#include <string>
#include <vector>

#include "modelwork/editing/pick.h"
#include "modelwork/editing/registration.h"

namespace mw {

enum StepStatus : int {
    STEP_DONE = 0,
    STEP_NODE_SELECTION_ERROR = 1,   // the creator refused the picks; nothing changed
    STEP_NO_ROOM = 2,                // an array could not grow; the undo entry stays
};

struct StepOutcome {
    int status = STEP_DONE;
    int nodes_made = 0, members_made = 0, members_skipped = 0;
    std::vector<std::string> messages;
};

inline constexpr const char* NODE_SELECTION_ERROR = " !! 節点選択エラー";

// What a press that found no grid node (no node) to pick is missing, the
// line that follows the refusal: the model holds none at all, with where
// they are made, or none stands in this window.
std::string missing_grid_node_reason(const ModelStore& s);
std::string missing_node_reason(const ModelStore& s);
// The duplicate-member message with its "%3d" count.
std::string duplicate_members_message(int count);

// The beam mode's step (kind 2 or 3 as the creator decides).
StepOutcome create_beams(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                         int p2, int display_plane, const RegistrationChecks& checks);

// The column mode's step: plan columns in a plan (display plane 1), a
// column chain in an elevation.
StepOutcome create_columns(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                           int p2, int display_plane, const RegistrationChecks& checks);

// The brace mode's step: two real nodes, the brace type and roll angle of
// the settings.
StepOutcome create_braces(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                          int p2, int display_plane, const RegistrationChecks& checks);

// The wall mode's step: the wall's two ends and its four corners clockwise.
StepOutcome create_wall(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                        const int (&picks)[6], int display_plane, const RegistrationChecks& checks);

// The node mode's steps. At the press point (real-node mode): a node in
// the window's plane under the press, the third coordinate from the
// nearest grid node; its window position is the press point. At a grid
// node (grid-node mode): the node bound to it, or a new one.
StepOutcome add_node_at_point(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                              int display_plane, int x, int y, const WindowFrame& frame,
                              const RegistrationChecks& checks);
StepOutcome add_node_at_grid_node(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                                  int grid_node, int display_plane, const RegistrationChecks& checks);

// The shear-member mode's step (kind 6).
StepOutcome create_shear_members(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                                 int p1, int p2, int display_plane, const RegistrationChecks& checks);
// The TMD mode's step (kind 9): support first, mass second; the mass node
// then weighs the first section value of the chosen element and has its
// rotations fixed.
StepOutcome create_tmd(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1, int p2,
                       int display_plane, const RegistrationChecks& checks);

// The device modes' step: isolators 5, dampers 10, connecting dampers 11
// (word 5 -1), active control members 12 (no element, group 99, the
// controller kind, direction and angle of the settings, the lower node
// first; made also where they repeat a member, which is told).
StepOutcome create_devices(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                           int p2, int display_plane, int kind, const RegistrationChecks& checks);

// The floor replacement's step: the two members (kind 8) of a floor panel
// from its four corners in replacement order, 1 braces (the diagonals) or 2
// shear elements (two parallel sides, made also along members already
// there). No node is made. STEP_NODE_SELECTION_ERROR, silent, when a
// corner is no node.
StepOutcome create_floor_pair(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                              const int (&corners)[4], int floor_kind, int display_plane,
                              const RegistrationChecks& checks);

}  // namespace mw
