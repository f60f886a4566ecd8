// specan/app/ui/screenshots.h, namespace sa::app
// The analyser's windows for scripts/screenshots: a view after the analysis
// of a made-up record with every panel (analysed), an animation frame with
// a stop-motion sample (animation), the printed page (printed-page) and the
// five settings dialogs.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Dialog;
class MainFrame;
}

namespace sa::app {

class SpecanView;
struct SpecanDoc;

// A made-up record of 20 s at 0.01 s (two tones under an envelope) written
// as an earthquake wave file at `path`.
void write_example_wave(const std::string& path);
// The example record analysed with the dialogs' defaults (stop motion at
// 4 s); false when it could not be read or analysed.
bool analyse_example(SpecanView& view);

class SpecanPictures {
public:
    SpecanPictures(ui::MainFrame& frame, SpecanView& view);
    ~SpecanPictures();
    SpecanPictures(const SpecanPictures&) = delete;
    SpecanPictures& operator=(const SpecanPictures&) = delete;

private:
    std::vector<std::unique_ptr<ui::Dialog>> dialogs_;
};

}  // namespace sa::app
