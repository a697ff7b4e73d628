#pragma once

// Tells whether a display that says it paces frames (vsync) really does. Frames that come faster
// than its refresh rate over a stretch show that nothing waits for it (a virtual display, a driver
// that ignores vsync); the frame loop then caps them itself rather than draw frames no one sees.
// A slow frame (a start, a load) only makes a stretch look paced, never the other way round.
class PacingCheck {
public:
    explicit PacingCheck(int refreshHz) : period_(1.0 / (refreshHz > 0 ? refreshHz : 60)) {}

    // One frame's seconds, from its start to the next's; true once frames have come unpaced.
    bool Frame(double seconds) {
        if (unpaced_) return true;
        sum_ += seconds;
        if (++count_ < kFramesPerStretch) return false;
        // Paced frames average a refresh period at least, to within the clock's jitter and the
        // rounding of the rate a display reports.
        unpaced_ = sum_ < 0.95 * period_ * kFramesPerStretch;
        sum_ = 0.0;
        count_ = 0;
        return unpaced_;
    }

private:
    static constexpr int kFramesPerStretch = 30;
    double period_;
    double sum_ = 0.0;
    int count_ = 0;
    bool unpaced_ = false;
};
