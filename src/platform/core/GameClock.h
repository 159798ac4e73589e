#pragma once

namespace wm {

// Frame time and game time. Frame time is the real frame length times the time scale;
// game time is the sum of frame times, so a time scale of 0 freezes everything that
// counts game time (delayed calls, sequences, movement).
class GameClock {
public:
    // Starts a frame of `realSeconds` of real time.
    void beginFrame(float realSeconds) {
        realDelta_ = realSeconds;
        delta_ = realSeconds * timeScale_;
        gameTime_ += delta_;
        realTime_ += realSeconds;
        ++frame_;
    }

    [[nodiscard]] float deltaTime() const { return delta_; }
    [[nodiscard]] float realDeltaTime() const { return realDelta_; }
    [[nodiscard]] double gameTime() const { return gameTime_; }
    [[nodiscard]] double realTime() const { return realTime_; }
    [[nodiscard]] long frameCount() const { return frame_; }

    [[nodiscard]] float timeScale() const { return timeScale_; }
    // Takes effect from the next frame; a negative scale is treated as 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    float timeScale_ = 1;
    float delta_ = 0;
    float realDelta_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    long frame_ = 0;
};

} // namespace wm
