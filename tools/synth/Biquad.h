#pragma once

namespace synth {

// A second-order filter after the well-known audio cookbook formulas. A recipe may retune it every
// sample (a sweeping band of noise is a whoosh).
class Biquad {
public:
    void SetLowpass(double rate, double frequency, double q);
    void SetHighpass(double rate, double frequency, double q);
    // Unity gain at the centre.
    void SetBandpass(double rate, double frequency, double q);

    double Process(double input);

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

}  // namespace synth
