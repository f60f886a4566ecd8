// modelwork/editing/edit_steps.cpp, namespace mw
#include "modelwork/editing/edit_steps.h"

#include <cstdio>

#include "modelwork/editing/undo.h"

namespace mw {

std::string duplicate_members_message(int count)
{
    char text[96];
    std::snprintf(text, sizeof text, "部材数:%3d　が多重設定です。該当部材を無視します。", count);
    return text;
}

namespace {

bool room_for(ModelStore& s, int kind, int n)
{
    if (n <= 0) return true;
    if (model_array_full(s, kind, n) != 0) grow_model_array(s, kind, n);
    if (kind == KIND_NODES) return s.counts.n_node + n <= int(s.node_array.size());
    return s.counts.n_member + n <= int(s.member_array.size());
}

// Logs, grows and registers what a creator listed.
StepOutcome register_list(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                          CreationList& list, int n_new, int n_members, int p1, int p2, int display_plane, int kind,
                          int beam_flag, bool part_offsets, const RegistrationChecks& checks,
                          bool plan_columns = false)
{
    // Plan columns list their entries; their pairs inside the groups are
    // the members, and the nodes are the entries themselves.
    const int chain_members = plan_columns ? n_members - 1 : n_members;
    StepOutcome out;
    LogCreation(s, s.counts.n_node, 0, s.counts.n_member);
    const int nodes_before = s.counts.n_node, members_before = s.counts.n_member;
    if (n_new > 0) {
        if (!room_for(s, KIND_NODES, n_new)) return out.status = STEP_NO_ROOM, out;
        int status = 0;
        REGISTER_CHAIN_NODES(s.counts, settings, creation, s.grid_nodes, s.node_array, chain_members, list,
                             display_plane, status, p1, p2, beam_flag, checks);
        if (status != 0) return out.status = STEP_NO_ROOM, out;
    }
    out.nodes_made = s.counts.n_node - nodes_before;
    if (n_members <= 0) return out;
    if (!room_for(s, KIND_MEMBERS, n_members)) return out.status = STEP_NO_ROOM, out;
    int result = 0;
    if (plan_columns)
        REGISTER_PLAN_COLUMN_MEMBERS(s.counts, settings, creation, s.grid_nodes, s.node_array, s.member_array,
                                     n_members, list, result, checks);
    else
        REGISTER_CHAIN_MEMBERS(s.counts, settings, creation, s.grid_nodes, s.node_array, s.member_array, n_members,
                               list, display_plane, kind, result, p1, p2, checks, part_offsets);
    if (result < 0) return out.status = STEP_NO_ROOM, out;
    out.members_made = s.counts.n_member - members_before;
    out.members_skipped = result;
    if (result > 0) out.messages.push_back(duplicate_members_message(result));
    return out;
}

StepOutcome refused()
{
    StepOutcome out;
    out.status = STEP_NODE_SELECTION_ERROR;
    out.messages.push_back(NODE_SELECTION_ERROR);
    return out;
}

}  // namespace

StepOutcome create_beams(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                         int p2, int display_plane, const RegistrationChecks& checks)
{
    CreationList list(BEAM_LIST_CAPACITY);
    int n_new = 0, n_members = 0, kind = 0, status = 0;
    CREATE_BEAM_CHAIN(p1, p2, s.counts, creation, s.grid_nodes, s.node_array, n_new, n_members, list,
                      display_plane, kind, status);
    if (status != GENERATION_OK) return refused();
    return register_list(s, settings, creation, list, n_new, n_members, p1, p2, display_plane, kind, 1, false,
                         checks);
}

StepOutcome create_columns(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                           int p2, int display_plane, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int n_new = 0, n_members = 0, kind = 0, status = 0;
    const bool plan = display_plane == 1;
    if (plan)
        CREATE_PLAN_COLUMNS(p1, p2, s.counts, creation, s.grid_nodes, n_new, n_members, list, kind, status);
    else
        CREATE_COLUMN_CHAIN(p1, p2, s.counts, creation, s.grid_nodes, n_new, n_members, list, display_plane, kind,
                            status);
    if (status != GENERATION_OK) return refused();
    return register_list(s, settings, creation, list, n_new, n_members, p1, p2, display_plane, kind, 0, false,
                         checks, plan);
}

StepOutcome create_wall(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                        const int (&picks)[6], int display_plane, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int i = picks[0], j = picks[1], n_new = 0, n_members = 0, status = 0;
    const int corners[4] = {picks[2], picks[3], picks[4], picks[5]};
    CREATE_WALL_MEMBER(i, j, corners, s.counts, n_new, n_members, list, status);
    if (status != GENERATION_OK) return refused();
    // Walls are made between real nodes whatever the grid-node switch says.
    CreationSettings real = creation;
    real.grid_node_mode = 0;
    return register_list(s, settings, real, list, n_new, n_members, i, j, display_plane, 7, 0, false, checks);
}

StepOutcome create_braces(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                          int p2, int display_plane, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int n_new = 0, n_members = 0, kind = 0, status = 0;
    CREATE_BRACES(p1, p2, s.counts, creation, s.node_array, n_new, n_members, list, display_plane, kind, status,
                  settings.brace_type, settings.roll_angle);
    if (status != GENERATION_OK) return refused();
    StepOutcome out;
    LogCreation(s, s.counts.n_node, 0, s.counts.n_member);
    const int nodes_before = s.counts.n_node, members_before = s.counts.n_member;
    if (n_new > 0) {
        if (!room_for(s, KIND_NODES, n_new)) return out.status = STEP_NO_ROOM, out;
        REGISTER_BRACE_NODES(s.counts, settings, s.node_array, n_members, list, status, p1, p2, checks);
        if (status != 0) return out.status = STEP_NO_ROOM, out;
    }
    out.nodes_made = s.counts.n_node - nodes_before;
    if (!room_for(s, KIND_MEMBERS, n_members)) return out.status = STEP_NO_ROOM, out;
    int result = 0;
    REGISTER_BRACE_MEMBERS(s.counts, settings, creation, s.node_array, s.member_array, n_members, list,
                           display_plane, result, checks);
    if (result < 0) return out.status = STEP_NO_ROOM, out;
    out.members_made = s.counts.n_member - members_before;
    out.members_skipped = result;
    if (result > 0) out.messages.push_back(duplicate_members_message(result));
    return out;
}

StepOutcome create_devices(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                           int p2, int display_plane, int kind, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int n_new = 0, n_members = 0, status = 0;
    CREATE_DEVICE_CHAIN(p1, p2, s.counts, creation, s.grid_nodes, n_new, n_members, list, display_plane, status);
    if (status != GENERATION_OK) return refused();
    return register_list(s, settings, creation, list, n_new, n_members, p1, p2, display_plane, kind, 0,
                         creation.grid_node_mode == 1, checks);
}

}  // namespace mw
