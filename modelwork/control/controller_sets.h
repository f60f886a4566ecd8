// modelwork/control/controller_sets.h, namespace mw
// The four active and semi-active control devices that the element
// registration adds by a code alone: their dialogs' texts and the element
// record each becomes (model type and description), and the element name
// built from a device's prefix and the code.
#pragma once

#include <array>
#include <string>

namespace mw {

struct ControllerSet {
    int resource;
    const char* caption;
    int element_class;      // its entry in the registration's element list
    int number_id, code_id;
    const char* code_label;
    const char* prefix;
    const char* hint;
    int model_type;         // the element record's first integer
    const char* description;
};

// AMD, semi-active isolation, active brace, active connected structures.
extern const std::array<ControllerSet, 4> CONTROLLER_SETS;

// Element names hold 8 characters.
inline constexpr std::size_t ELEMENT_NAME_CHARS = 8;

// CONTROLLER_ELEMENT_NAME  The prefix followed by the code. status out: 0
// the name; 1 the code is empty; 2 the name would not fit in 8 characters
// (the code longer than 8 minus the prefix). name out: empty unless 0.
void CONTROLLER_ELEMENT_NAME(const ControllerSet& set, const std::string& code, std::string& name, int& status);

}  // namespace mw
