#pragma once

namespace wm {

// The scale the 3D scene is drawn at, adapted to hold the frame budget: it steps down when
// the frames of half a second take clearly longer than the budget, and back up only after
// two seconds of frames clearly within it, never above the quality's scale nor below its
// floor. The band between the two (and the longer wait to step up) keeps it from hunting
// back and forth on a frame time near the budget; a screen that waits for the display
// (frames of exactly the budget) holds the scale it has.
class DynamicResolution {
public:
    static constexpr double kBudgetMilliseconds = 1000.0 / 60.0;
    static constexpr int kFramesPerVerdict = 30;
    static constexpr int kVerdictsToStepUp = 4;
    static constexpr double kOverBudget = 1.15; // of the budget, on average over a verdict's frames
    static constexpr double kUnderBudget = 0.8;
    static constexpr float kStep = 0.1f;

    // The scales it may take; a change of them starts again at the highest.
    void setRange(float highest, float lowest);
    // The time one frame took.
    void addFrame(double milliseconds);
    [[nodiscard]] float scale() const { return scale_; }

private:
    float highest_ = 1, lowest_ = 1, scale_ = 1;
    double sum_ = 0;
    int frames_ = 0;
    int verdictsUnder_ = 0;
};

} // namespace wm
