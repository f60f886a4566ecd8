// planemodel/core/plane_save.h, namespace pm
// Save of the plane-frame editor: the model compacted (everything the saved
// model does not reach dropped, the rest renumbered densely with every
// reference following) and written into the case's model files, each kind
// whole or not at all, then the case's own records written back into the
// case control file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "planemodel/core/plane_model.h"
#include "builderkit/core/shear_save.h"

namespace pm {

// CompactModelForSave. Kept: every live node (deleted ones go, the rest
// keep their order); members whose two nodes are live and whose element is
// not empty; every element that is not empty, used by a member or not; the
// spring records and fibre sections the kept elements name; the fibre rows
// the kept sections claim, gathered section by section in row order. Links
// of boundary words to dropped nodes become 0. Returns what it left out of
// what the user entered, one line each (a member on a node or an element
// the model does not have, a link to a deleted node), and, for the nodes,
// members and elements, where the files' numbers start to differ from the
// editor's; members the user deleted go without a word of their own.
std::vector<std::string> CompactModelForSave(PlaneModel& pm);
// The lines: "部材 7 は節点 40000 がないため保存しません", "部材 7 は要素 9
// がないため保存しません", "節点 3 のx方向は従属先の節点 4 がないため自由にします",
// "節点 4 から後は番号を詰めて保存します（節点 4 は 3 になります）".

// The structure file: the title lines as read (each up to its first NUL,
// at most 60 bytes, at least one), then the records.
void WRITE_STRUCT_FILE_PF(const casehub::Session& session, const PlaneModel& pm, int& status);
// The whole spring table; -1 when it is empty.
void WRITE_ROMODL_FILE_PF(const casehub::Session& session, const PlaneModel& pm, int& status);
// The fibre sections, each with its rows in row order, then the owner list;
// -1 with no section.
void WRITE_FIBERM_FILE_PF(const casehub::Session& session, const PlaneModel& pm, int& status);

// OnFileSave: "データがありません" with no node, element or member; else
// info, compaction (a line for each entry it left out), structure, springs, fibres, mass, the three loads, each
// with its message ("title status"), the prompt for a kind that may not be
// written; then the eigenvalue control data fitted to the modes the frame's
// masses give (sm::FIT_EIGEN_MODE_COUNT, its message where it was written
// or refused), and the case control file written back.
sm::SaveOutcome SAVE_PLANE_MODEL(casehub::Session& session, PlaneModel& pm, const sm::AskNewFileName& ask,
                                 const std::function<void(const std::string&)>& show = {});

}  // namespace pm
