#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace aisle {
class AudioClip;
}

namespace synth {

// A mono sound being made: samples in -1..1 at one rate, which the recipes add voices into.
class Signal {
public:
    Signal(int rate, double seconds);

    int Rate() const { return rate; }
    std::size_t Size() const { return samples.size(); }
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
    double TimeAt(std::size_t index) const { return static_cast<double>(index) / rate; }
    std::size_t IndexAt(double seconds) const;

    double& operator[](std::size_t index) { return samples[index]; }
    double operator[](std::size_t index) const { return samples[index]; }

    // Adds another signal starting at a time; with `wrap` what runs past the end comes round to
    // the beginning, which makes a loop of music without a seam.
    void Add(const Signal& other, double atSeconds, double gain = 1.0, bool wrap = false);
    void Scale(double gain);
    // Short ramps at the ends keep a sound from starting or stopping with a click.
    void FadeIn(double seconds);
    void FadeOut(double seconds);
    double Peak() const;
    double Rms() const;
    void NormalizePeak(double peak);

    // Rounded to 16 bits, clamped.
    aisle::AudioClip ToClip(std::string name) const;

private:
    int rate;
    std::vector<double> samples;
};

}  // namespace synth
