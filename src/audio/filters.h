#pragma once

namespace zoo {

enum class FilterOutput { LOW, BAND, HIGH };

// A gentle lowpass (6 dB per octave).
class OnePoleLowpass {
  public:
    explicit OnePoleLowpass(double cutoff_hz) { set_cutoff(cutoff_hz); }
    void set_cutoff(double cutoff_hz);
    float process(float input) {
        state_ += coefficient_ * (input - state_);
        return state_;
    }

  private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

// A gentle highpass: the input less its lowpass.
class OnePoleHighpass {
  public:
    explicit OnePoleHighpass(double cutoff_hz) : lowpass_(cutoff_hz) {}
    void set_cutoff(double cutoff_hz) { lowpass_.set_cutoff(cutoff_hz); }
    float process(float input) { return input - lowpass_.process(input); }

  private:
    OnePoleLowpass lowpass_;
};

// A resonant two-pole filter (state-variable, trapezoidal) that stays stable while its cutoff moves.
// One input gives the three outputs at once.
class StateVariableFilter {
  public:
    struct Outputs {
        float low;
        float band;
        float high;
        float operator[](FilterOutput output) const {
            return output == FilterOutput::LOW ? low : output == FilterOutput::HIGH ? high : band;
        }
    };

    StateVariableFilter(double cutoff_hz, double q) { set(cutoff_hz, q); }
    // The cutoff is kept below the Nyquist frequency; q of 0.5 is soft, 10 rings.
    void set(double cutoff_hz, double q);
    Outputs process(float input) {
        const float v3 = input - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, input - k_ * v1 - v2};
    }

  private:
    float k_ = 1.0f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

}  // namespace zoo
