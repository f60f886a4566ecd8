/*
 * Prints the structure window's picture on a page, from the outside in: furniture, caption
 * columns, frame, then the clipped model. Each step hands its result to the next, the layout
 * giving the area left for the picture and the fit giving the scale and frame that place the
 * nodes.
 */
#include "shearmodel/app/logic/option_page.h"

#include "shearmodel/app/logic/structure_picture.h"

namespace sm::app {

std::vector<ScreenPoint> print_points(const BuilderModel& m, const PictureMap& window, float s,
                                      const PrintFrame& frame)
{
    return project_nodes(m, paper_map(window, s, frame.left, frame.top));
}

float PrintOptionPage(appkit::Canvas& c, int L0, int T0, int R0, int B0, const BuilderModel& m,
                      const OptionPage& page, PrintSettings print, PrintFrame& frame)
{
    appkit::PageTexts texts = page.texts;
    texts.program_title = PRINT_TITLE;
    appkit::PrintPageLayout layout = appkit::DrawPageFurniture(c, L0, T0, R0, B0, texts, false);
    appkit::write_caption_columns(c, layout, "Shape of the Frame Structure", appkit::option_file_lines(page.files),
                                  appkit::option_mark_lines(page.options));
    const auto [left, top, right, bottom] = layout.print_area;
    const PrintArea area{left, top, right, bottom};
    print.lineHeight = layout.lineHeight;
    const float s = SetPrintFrame(area, right - left, bottom - top, page.window.width, page.window.height, frame);
    DrawPrintFrameFilled(c, frame, print);
    // Set after the frame is drawn and lifted after the model, so that only the model is cut at
    // the frame's edges.
    c.clip(frame.left, frame.top, frame.right, frame.bottom);
    const std::vector<ScreenPoint> points = print_points(m, page.window, s, frame);
    MemberAxesPicture axes;
    // A view into the model's own coordinates, one entry per projected point.
    axes.xyz = std::span(m.nodeXyz.data(), points.size());
    // The same map as for the nodes, so the axes line up with the members.
    axes.paper = paper_map(page.window, s, frame.left, frame.top);
    axes.length = 100.0f * page.arrowSize;
    DrawStructureModel(c, m, points, page.options, print, s, &axes);
    c.clip_none();
    return s;
}

}  // namespace sm::app
