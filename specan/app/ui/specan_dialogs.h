// specan/app/ui/specan_dialogs.h, namespace sa::app
// Specan's settings dialogs over the window layer: the Fourier settings
// (130), the response settings with the period table, dampings and
// stop-motion samples (131, with its own handlers and checks), the graph
// settings (133), the CSV comment (134) and the animation confirmation
// (135). Each exchanges a plain struct the view keeps, so what was typed
// stays until the next opening.
#pragma once
#include <string>

#include "platform/ui/dialog.h"
#include "specan/app/logic/specan_doc.h"

namespace sa::app {

class FourierDialog : public ui::Dialog {
public:
    explicit FourierDialog(FourierInput& v, QWidget* parent = nullptr);
    // A value fourier_refusal refuses keeps the dialog open with its message.
    void on_ok() override;

private:
    FourierInput& v_;
};

class ResponseDialog : public ui::Dialog {
public:
    explicit ResponseDialog(ResponseInput& v, QWidget* parent = nullptr);
    bool on_init() override;
    void on_ok() override;

private:
    void sample_count_changed();
    void enable_rows(int count);
    ResponseInput& v_;
};

class GraphDialog : public ui::Dialog {
public:
    explicit GraphDialog(GraphInput& v, QWidget* parent = nullptr);

private:
    GraphInput& v_;
};

// The comment of the results file beside the two fields the command fills.
struct CsvInput {
    std::string comment;
    float timeStep = 0.0f;
    int count = 0;
};

class CsvDialog : public ui::Dialog {
public:
    explicit CsvDialog(CsvInput& v, QWidget* parent = nullptr);

private:
    CsvInput& v_;
};

class AnimationStartDialog : public ui::Dialog {
public:
    explicit AnimationStartDialog(QWidget* parent = nullptr);
};

// The texts of the stop-motion colour lists, in the order of their codes.
extern const char* const STOP_MOTION_COLOURS[6];

}  // namespace sa::app
