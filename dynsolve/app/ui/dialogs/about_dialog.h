// dynsolve/app/ui/dialogs/about_dialog.h, namespace dyn::app
// Dialog 100: the program's name, what it does and the free physical
// memory, shown by the about command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/dialog.h"

namespace dyn::app {

// The free memory as static 1255 shows it: whole millions of bytes.
std::string free_memory_text(std::uint64_t available_bytes);

class AboutDialog : public ui::Dialog {
public:
    // `available_bytes`: the free physical memory; none when it cannot be
    // read (the field stays empty).
    explicit AboutDialog(std::optional<std::uint64_t> available_bytes);
};

}  // namespace dyn::app
