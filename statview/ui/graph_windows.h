// statview/ui/graph_windows.h, namespace statview
// Statview's graph windows over the presenters' graph window (its buffered
// paint, marker steps and printed page): the node-wave, load-displacement
// and strain-energy graphs of the wave graph object, and the story shear
// against the story drift. Each picture prints its page head as Statview's
// pages have it: the parameters of the static analysis at the left, the
// graph's own lines at the right, the graph fitted below.
//
// The window-opening commands call the Open* functions; they check what
// they need, register the window and show its caption and status text.
#pragma once

#include <memory>
#include <string>

#include "presenter/graphs/shear_graph.h"
#include "presenter/ui/graph_window.h"
#include "presenter/ui/wave_windows.h"
#include "statview/graphs/wave_graph.h"

namespace statview {

struct Program;
class CDynviewView;

// What Statview's graph windows take of the program: the page texts and
// the load-step clock (the marker's value is the load step; the first
// step of a run repaints first).
std::unique_ptr<dynview::GraphHost> make_graph_host(Program& p);

// The printed head of a wave page: the page's title and its information
// block (node and direction with maxima, or the energy legends).
dynview::GraphPrintHead wave_print_head(const CDynviewwave& g);

// A picture printed with Statview's page head (print_static_form).
class StaticPagePicture : public dynview::GraphPicture {
public:
    explicit StaticPagePicture(const dynview::DynCase& c) : case_(c) {}
    void print_form(appkit::Canvas& c, dynview::PrintPageLayout& page, int client_width, int client_height,
                    const dynview::LoadCaseSummary& loads) override;

private:
    const dynview::DynCase& case_;
};

// A wave graph object's picture: kinds 0, 1 and 11.
class StaticWavePicture : public StaticPagePicture {
public:
    using StaticPagePicture::StaticPagePicture;
    void draw(appkit::Canvas& c, int width, int height) override;
    void step(appkit::Canvas& c, int width, int height, float step) override;
    dynview::GraphPrintHead print_head() const override;
    void print_graph(appkit::Canvas& c, const dynview::PrintPageLayout& page, const appkit::PrintFrame& frame) override;
    CDynviewwave graph;
};

// The story shear against the story drift: the presenters' picture on the
// load steps, with Statview's page head.
class StaticShearPicture : public dynview::ShearPicture {
public:
    explicit StaticShearPicture(const dynview::DynCase& c) : case_(c)
    {
        graph.load_steps = true;
        graph.units = true;
    }
    void print_form(appkit::Canvas& c, dynview::PrintPageLayout& page, int client_width, int client_height,
                    const dynview::LoadCaseSummary& loads) override;

private:
    const dynview::DynCase& case_;
};

// The page head of Statview's printed graphs: the static analysis's
// parameters at the left, the graph's lines at the right, the graph fitted
// below both.
void print_static_form(appkit::Canvas& c, dynview::PrintPageLayout& page, int client_width, int client_height,
                       const dynview::DynCase& cs, dynview::GraphPicture& graph);

// A member-stress graph: the presenters' graph object over the load steps.
class StaticStressPicture : public StaticPagePicture {
public:
    using StaticPagePicture::StaticPagePicture;
    void draw(appkit::Canvas& c, int width, int height) override;
    void step(appkit::Canvas& c, int width, int height, float step) override;
    dynview::GraphPrintHead print_head() const override;
    void print_graph(appkit::Canvas& c, const dynview::PrintPageLayout& page, const appkit::PrintFrame& frame) override;
    dynview::CDynviewwave graph;
};

// The window's graph picture, or null when it shows none of these.
StaticWavePicture* wave_picture_of(CDynviewView& v);

// 32793: the displacement of `node` in `direction` (1..3) against the load
// step. False (the window as it was) when the displacements are not
// loaded or the node is not in the model (the message shown).
bool OpenNodeWaveWindow(Program& p, CDynviewView& v, int node, int direction);

// 32848: the strain energy and the work of the static loads. False, with
// the message, when "engy_s" cannot be read.
bool OpenEnergyWindow(Program& p, CDynviewView& v);

// 32844: the story shear against the story drift of the stories chosen in
// dialog 157, over the load steps. False, with its message, when the
// member results or the displacements are not loaded, no story was given
// or no member was found; the window as it was.
bool OpenStoryShearWindow(Program& p, CDynviewView& v);
StaticShearPicture* shear_picture_of(CDynviewView& v);
StaticStressPicture* stress_picture_of(CDynviewView& v);

// 32779, 32811: the graph `code` (0 the stress waves, 1 the interaction,
// 2 axial, 3 and 4 shear; 30 and 40 a special member's shear) of `member`'s
// part `part` over the loaded load steps; the caller has checked the
// choice against the member. False when the member results are not
// loaded or the graph cannot be had (the message shown).
bool OpenStressHistoryWindow(Program& p, CDynviewView& v, int member, int part, int code, bool nondimensional);

// The screenshot scenarios of these windows on the program's case: each
// window at its middle load step and its printed page.
void add_graph_window_screenshots(Program& p);

// Turns the window into the load-displacement graph of `node` and
// `direction`, the load ratios loaded; the caller has checked both.
void ShowLoadDisplacement(Program& p, CDynviewView& v, int node, int direction);

}  // namespace statview
