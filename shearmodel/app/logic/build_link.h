// shearmodel/app/logic/build_link.h, namespace sm::app
// The Build.LP Link command as plain steps: the values of its settings
// dialog (kept for the life of the program), the relative name of a chosen
// file, the settings both passes read, and the command itself over the
// dialog the window side supplies.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <string>

#include "shearmodel/app/logic/shear_program.h"
#include "shearmodel/core/card_reader.h"

namespace sm::app {

inline constexpr const char* MSG_CARD_DATA = "データが不備です。";

// Dialog 235's fields, with their defaults.
struct BuildLinkValues {
    std::string m_baseFolder;            // the case folder, ending with '/'
    std::string m_lpFileName, m_ikdFileName;
    int m_direction = 0;                 // 0 X, 1 Y, 2 three-dimensional
    int m_frameNo = 0;                   // 0 all frames
    int m_beamDivX = 3, m_beamDivY = 3;
    int m_modelGirderX = 0, m_modelGirderY = 0, m_modelColumn = 0, m_modelBrace = 0;   // 0 elastic, 1 fibre, 2 MS
    int m_basement = 0, m_penthouse = 0; // 0 ignored, 1 included
    int m_divPipe = 24, m_divBoxX = 6, m_divBoxY = 6;
    // X girders, Y girders, columns.
    std::array<int, 3> m_divHFlange{4, 4, 4}, m_divHWeb{4, 4, 4}, m_divRectDepth{4, 4, 4}, m_divRectWidth{4, 4, 4};
};

// MakeRelativePath  `chosen` relative to the folder `base` (ending with
// '/'): the part after the last folder both share, behind one "../" per
// folder of `base` below it. A path that shares no folder, or only the
// root ("/" or a drive "D:/"), stays whole. Characters are compared whole
// (a double-byte character as one).
std::string MakeRelativePath(const std::string& base, const std::string& chosen);

// The settings the two passes read, from the dialog's values.
LinkSettings link_settings(const BuildLinkValues& v);

struct BuildLinkDialogs {
    std::function<int(BuildLinkValues&)> settings;   // dialog 235: IDOK or IDCANCEL
    std::function<void(const std::string&)> message;
};

// OnBuildLpLink: the settings dialog (Cancel: nothing changes); the first
// pass over the card file, then the conversion; on success the model, its
// stories, frames, names, heights and title replace the program's (model
// kind 2, so that Save writes the fibre file), the drawing copy of the
// coordinates is centred and the elevation turned to show the frames'
// spans. A refused pass or conversion shows "データが
// 不備です。" with why (the refused card's line), and the program keeps the
// model it had. true when a model was converted.
bool OnBuildLpLink(ShearProgram& p, BuildLinkValues& v, const BuildLinkDialogs& d, const std::tm& now);

}  // namespace sm::app
