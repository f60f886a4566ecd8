// statview/frame/pictures.h, namespace statview
// The screen pictures of a structure window, decided against the kit's
// Canvas: the load-step picture (the frame displaced at the clock's load
// step with its plastic hinges, member colours and value diagrams), the
// buckling mode swinging with the clock, the undeformed structure and the
// node marks. The layers are the presenter's (presenter/frame/pictures.h);
// Statview adds its backgrounds, its member pen and the searched item.
//
// Every picture projects into `xy` (2 floats per node, kept for the
// picks) and draws from it; `frame` is the window's ScreenFrame.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/canvas.h"
#include "presenter/frame/member_shape.h"
#include "statview/frame/structure_scene.h"

namespace statview {

// FillWindowBackground  The frame in the scene's background colour.
void FillWindowBackground(appkit::Canvas& c, const StatScene& s, const dynview::FrameRect& frame);

// The searched item of the option settings over the projected frame xy:
// kind 1 a circle of radius 5 about node `number`; 2 the line of member
// `number`; 3 the lines of every member of element `number`; 4 on every
// member whose element has an M_TYPE above 10, the stretch of each section
// position whose section number is `number` (3-pixel pen). Red, 2 pixels
// on the screen; on paper the page's picked pen (4-pixel black, or red of
// the other line width in colour), the circle 5 x the print scale. Paper
// shows the item as the screen does.
void DrawSearchedItem(appkit::Canvas& c, const StatScene& st, const dynview::FrameScene& s,
                      std::span<const float> xy);

// The mark of a pick over the picture as it stands, nothing of which is
// drawn again: with the red 2-pixel pen a circle of radius 5 about `node`
// when `node_flag` is set, else the line of `member`, on the positions xy
// the picture was drawn from. A pick of 0 marks nothing.
void DrawPickedItem(appkit::Canvas& c, const dynview::FrameScene& s, std::span<const float> xy, int member, int node,
                    int node_flag);

// CDynviewView::DrawResponseFrame  Background, the nodes displaced by the
// displacements of load step `step` (from 1) times the displacement
// magnification in the chosen direction, the members (plain or coloured),
// the plastic hinges, the member value diagrams and arrows, the searched
// item. Nothing but the background while the step is not loaded.
void DrawResponseFrame(appkit::Canvas& c, const StatScene& s, const dynview::FrameRect& frame, int step,
                       std::vector<float>& xy, dynview::StationTables& tables);

// CDynviewmode::SinFactor of a buckling mode: sin(0.1 t) x the mode
// magnification, t the clock's time.
float BucklingModeFactor(double t, float mode_scale);
// One whole swing of a buckling mode in clock units: 2 pi / 0.1.
inline constexpr float BUCKLING_MODE_SWING = 62.831853f;

// PROJECT_MODE_NODES / _PRINT  node i - target + f mode_i projected into
// the frame shifted by the pan offsets (print: with the print scale s).
// f = 0 projects the undeformed nodes. n < 1 writes nothing.
void PROJECT_MODE_NODES(std::span<const float> mode, std::span<const float> X, const int& n,
                        const dynview::ViewTransform& T, std::span<float> out, const dynview::FrameRect& frame,
                        const int& pan_x, const int& pan_y, const float& f, const dynview::Point3& target);
void PROJECT_MODE_NODES_PRINT(std::span<const float> mode, std::span<const float> X, const int& n,
                              const dynview::ViewTransform& T, std::span<float> out, const dynview::FrameRect& frame,
                              const int& pan_x, const int& pan_y, const float& f, const dynview::Point3& target,
                              const float& s);

// CDynviewView::DrawModeFrame  Background, the nodes displaced by the mode
// shape (3 floats per node) times `factor`, the straight members with the
// option marks and the searched item. A shape shorter than the nodes draws
// the undeformed frame.
void DrawModeFrame(appkit::Canvas& c, const StatScene& s, const dynview::FrameRect& frame,
                   std::span<const float> mode, float factor, std::vector<float>& xy);

// The structure before its first load step (and the option window on the
// screen): background, the undeformed members with the option marks and
// the searched item.
void DrawUndeformedStructure(appkit::Canvas& c, const StatScene& s, const dynview::FrameRect& frame,
                             std::vector<float>& xy);

// CDynviewView::DrawNodeMarks  The members the window's member mask shows
// as straight lines over xy (2-pixel pen), then a red 2-pixel circle of
// radius 5 about every node of the node memory.
void DrawNodeMarks(appkit::Canvas& c, const StatScene& s, const dynview::FrameRect& frame,
                   std::span<const float> xy, std::span<const std::int32_t> nodes);

}  // namespace statview
