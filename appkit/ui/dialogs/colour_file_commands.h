// appkit/ui/dialogs/colour_file_commands.h, namespace appkit
// The solid window's colour table files (commands 32918 and 32920): the
// user names the file in a file dialog that takes any name, in any folder;
// a file that cannot be read or written is named in a message, and a
// failed write leaves the file that was there as it was.
#pragma once

#include <string>

#include "appkit/logic/solid_scene.h"
#include "platform/ui/asker.h"

namespace appkit {

// The message of a colour table file of an older version: at view creation
// (loaded false) the case's file names the modeller, a file the user loads
// the presenter.
std::string colour_file_old_text(bool loaded);

// The file dialog's request for a colour table file in `folder`.
ui::FileRequest colour_file_request(bool save, const std::string& folder);

// The message of a colour table file that could not be written: the file
// named stays as it was.
std::string colour_file_not_written_text(const std::string& path);

// Command 32918: a file chosen in `folder`; the built-in table with the
// drawing-section defaults, overwritten as far as the file can be read,
// its drawing sections only when it is read completely. False (settings
// untouched) when cancelled or the file cannot be opened.
bool load_colour_file(SolidSettings& settings, const std::string& folder);

// Command 32920: the window's table written to a file chosen in `folder`,
// with the program's own `version` in record 82. False when cancelled or
// not written (with a message).
bool save_colour_file(const SolidSettings& settings, const std::string& folder, int version);

}  // namespace appkit
