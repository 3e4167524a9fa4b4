/*
 * Holds a sound as doubles while voices are mixed, and turns it into 16-bit samples only at the
 * end. Times in seconds become sample indices through IndexAt, so mixing and fades round alike.
 * Nothing limits the level during summing, and ToClip flattens whatever still exceeds full scale,
 * so NormalizePeak belongs before it.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace synth {

Signal::Signal(int rate, double seconds)
    : rate(rate), samples(static_cast<std::size_t>(std::llround(seconds * rate)), 0.0) {}

std::size_t Signal::IndexAt(double seconds) const {
    // Negative times are held at 0 before the cast, which would otherwise turn them into huge
    // indices.
    return static_cast<std::size_t>(std::max<long long>(0, std::llround(seconds * rate)));
}

void Signal::Add(const Signal& other, double atSeconds, double gain, bool wrap) {
    const std::size_t start = IndexAt(atSeconds);
    for (std::size_t i = 0; i < other.Size(); ++i) {
        std::size_t at = start + i;
        if (at >= samples.size()) {
            if (!wrap) {
                break;
            }
            // In a signal of 100 samples, a voice started at 90 has its sample 15 land on 5.
            at %= samples.size();
        }
        samples[at] += gain * other[i];
    }
}

void Signal::Scale(double gain) {
    for (double& sample : samples) {
        sample *= gain;
    }
}

void Signal::FadeIn(double seconds) {
    const std::size_t count = std::min(IndexAt(seconds), samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        // With a count of 4 the factors are 0, 0.25, 0.5 and 0.75.
        samples[i] *= static_cast<double>(i) / static_cast<double>(count);
    }
}

void Signal::FadeOut(double seconds) {
    const std::size_t count = std::min(IndexAt(seconds), samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(count);
    }
}

double Signal::Peak() const {
    double peak = 0.0;
    for (const double sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Signal::Rms() const {
    double sum = 0.0;
    for (const double sample : samples) {
        sum += sample * sample;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

void Signal::NormalizePeak(double peak) {
    // Silence stays as it is, since it would mean dividing by zero.
    if (const double current = Peak(); current > 0.0) {
        Scale(peak / current);
    }
}

aisle::AudioClip Signal::ToClip(std::string name) const {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A factor of 32768 would push +1.0 past the 16-bit range.
        const double scaled = std::clamp(samples[i], -1.0, 1.0) * 32767.0;
        pcm[i] = static_cast<std::int16_t>(std::lround(scaled));
    }
    return aisle::AudioClip(std::move(name), rate, 1, std::move(pcm));
}

}  // namespace synth
