#pragma once

namespace platform {

// Holds frames to the display's rate where presenting does not wait for the display (a software
// renderer, a virtual display): from the measured time a frame took, the rest of the display's period
// to wait before the next one. A frame that took about a period already (presenting waited for vsync,
// or the frame was slow) gets no wait, so a working vsync is never fought.
class FramePacer {
  public:
    static constexpr double kFallbackRefreshHz = 60.0;
    // A frame this close to a whole period is taken as paced by the display.
    static constexpr double kPacedByDisplay = 0.95;
    // The most of a wait's overshoot that the next wait gives back.
    static constexpr double kMaxCarriedOvershoot = 0.002;

    // The display's refresh rate; 0 or less when SDL does not know it.
    void set_refresh_rate(double hz);
    double period() const { return period_; }

    // Seconds to wait after a frame that took `frame_seconds` from its start to its present's return.
    double wait_after(double frame_seconds) const;
    // How long the last wait really lasted: a wait that overslept shortens the next one.
    void waited(double requested_seconds, double actual_seconds);

  private:
    double period_ = 1.0 / kFallbackRefreshHz;
    double overshoot_ = 0.0;
};

}  // namespace platform
