/*
 * Filters a signal one sample at a time with a second-order recursive filter. A setter turns rate,
 * frequency and q into coefficients, and Process applies them to the input and the last two inputs
 * and outputs. Setters leave that history alone, so retuning does not reset the filter.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

struct Angle {
    double cosine;
    double alpha;
};

// q must not be zero, as alpha divides by it. At a rate of 48000 the frequency is held between 1
// and 23520.
Angle AngleOf(double rate, double frequency, double q) {
    // Kept below Nyquist, where the formulas break down.
    const double w = 2.0 * std::numbers::pi * std::clamp(frequency, 1.0, 0.49 * rate) / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

void Biquad::SetLowpass(double rate, double frequency, double q) {
    const Angle a = AngleOf(rate, frequency, q);
    Set((1.0 - a.cosine) / 2.0, 1.0 - a.cosine, (1.0 - a.cosine) / 2.0, 1.0 + a.alpha,
        -2.0 * a.cosine, 1.0 - a.alpha);
}

void Biquad::SetHighpass(double rate, double frequency, double q) {
    const Angle a = AngleOf(rate, frequency, q);
    Set((1.0 + a.cosine) / 2.0, -(1.0 + a.cosine), (1.0 + a.cosine) / 2.0, 1.0 + a.alpha,
        -2.0 * a.cosine, 1.0 - a.alpha);
}

void Biquad::SetBandpass(double rate, double frequency, double q) {
    const Angle a = AngleOf(rate, frequency, q);
    Set(a.alpha, 0.0, -a.alpha, 1.0 + a.alpha, -2.0 * a.cosine, 1.0 - a.alpha);
}

double Biquad::Process(double input) {
    const double output = b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value moves first; the other way round the previous input would be lost.
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = output;
    return output;
}

// Dividing by a0 here saves Process a division per sample.
void Biquad::Set(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

}  // namespace synth
