// modelwork/store/element_listing.h, namespace mw
// The listing of every registered element and special section in the
// case's work file "ELEMENT_output", and the deletion of the members of one
// group (of one member kind, if chosen).
#pragma once

#include <string>

#include "modelwork/store/model_store.h"
#include "platform/recio/recio.h"

namespace mw {

inline constexpr int ELEMENT_LISTING_UNIT = 298;

// The path of the listing in a case folder.
std::string element_listing_path(const std::string& case_folder);

// WRITE_ELEMENT_LISTING: result -1 without elements (nothing written);
// else 0 and the listing at `path`, replaced whole. The returned result
// says why when the listing could not be written (the old one then stays).
recio::Result WRITE_ELEMENT_LISTING(const ModelStore& s, int& result, const std::string& path);

// The member kind each kind choice of the group deletion stands for:
// 1 "X方向はり" 2, 2 "Y方向はり" 3, 3 "柱" 1, 4 "ブレース" 4, 5 "せん断部材" 6,
// 6 "免震部材" 5, 7 "床置換部材" 8 (the floor replacement members, as the
// choice says), 8..10 themselves; 0 for any other choice.
int group_kind_of_choice(int choice);

// DELETE_GROUP_MEMBERS: marks deleted every live member of `group` (choice
// 0), or of `group` and the kind of the choice; adds the count to `deleted`.
void DELETE_GROUP_MEMBERS(ModelStore& s, const int& group, const int& choice, int& deleted);

// The message after the deletion, CP932: "削除した部材は[n]です。" or
// " 該当する部材は存在しません。".
std::string group_deletion_message(int deleted);

}  // namespace mw
