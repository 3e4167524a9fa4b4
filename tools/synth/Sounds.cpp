#include "Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Biquad.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A fixed-seed source of white noise, so that the tool writes the same files every time.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const std::uint64_t bits = (state * 0x2545F4914F6CDD1Dull) >> 11;
        return static_cast<double>(bits) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    std::uint64_t state;
};

double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A sine that starts at `at`, rises over `attack` and dies away with time constant `tau`: one
// partial of something struck.
void AddPartial(Signal& s, double at, double frequency, double amplitude, double tau,
                double attack = 0.001) {
    if (frequency >= 0.45 * s.Rate()) {
        return;
    }
    for (std::size_t i = s.IndexAt(at); i < s.Size(); ++i) {
        const double t = s.TimeAt(i) - at;
        const double envelope = std::min(1.0, t / attack) * std::exp(-t / tau);
        if (t > attack && envelope < 1e-5) {
            break;
        }
        s[i] += amplitude * envelope * std::sin(kTwoPi * frequency * t);
    }
}

struct PartialSpec {
    double ratio;
    double amplitude;
    double tau;
};

void AddStruck(Signal& s, double at, double fundamental, std::span<const PartialSpec> partials,
               double gain = 1.0, double attack = 0.001) {
    for (const PartialSpec& p : partials) {
        AddPartial(s, at, fundamental * p.ratio, gain * p.amplitude, p.tau, attack);
    }
}

// A burst of noise through a band, dying away with `tau`: the click of metal, the slap of card.
// A low-pass under the band dulls it further.
void AddBurst(Signal& s, Noise& noise, double at, double centre, double q, double amplitude,
              double tau, double length, double lowpass = 0.0) {
    Biquad band;
    band.SetBandpass(s.Rate(), centre, q);
    Biquad dull;
    dull.SetLowpass(s.Rate(), lowpass > 0.0 ? lowpass : 0.49 * s.Rate(), 0.707);
    const std::size_t start = s.IndexAt(at);
    const std::size_t end = std::min(s.Size(), start + s.IndexAt(length));
    for (std::size_t i = start; i < end; ++i) {
        const double t = s.TimeAt(i - start);
        s[i] += amplitude * std::exp(-t / tau) * dull.Process(band.Process(noise.Next()));
    }
}

// A sine gliding from one pitch to another with time constant `glide`, dying away with `tau`:
// the body of a thud or a pop.
void AddGlide(Signal& s, double at, double from, double to, double glide, double amplitude,
              double tau, double attack = 0.001) {
    double phase = 0.0;
    for (std::size_t i = s.IndexAt(at); i < s.Size(); ++i) {
        const double t = s.TimeAt(i) - at;
        const double envelope = std::min(1.0, t / attack) * std::exp(-t / tau);
        if (t > attack && envelope < 1e-5) {
            break;
        }
        const double frequency = to + (from - to) * std::exp(-t / glide);
        phase += kTwoPi * frequency / s.Rate();
        s[i] += amplitude * envelope * std::sin(phase);
    }
}

// A held tone of odd and even harmonics (weights by harmonic number) with short ramps at both
// ends, through a low-pass: beeps, buzzers, error tones.
void AddHeld(Signal& s, double at, double length, double frequency,
             std::span<const double> harmonics, double amplitude, double ramp, double lowpass) {
    Biquad filter;
    filter.SetLowpass(s.Rate(), lowpass, 0.707);
    const std::size_t start = s.IndexAt(at);
    // The filter rings a little past the end of the tone.
    const std::size_t end = std::min(s.Size(), start + s.IndexAt(length + 0.02));
    for (std::size_t i = start; i < end; ++i) {
        const double t = s.TimeAt(i - start);
        double envelope = 0.0;
        if (t < length) {
            envelope = std::min({1.0, t / ramp, (length - t) / ramp});
        }
        double value = 0.0;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            const double f = frequency * static_cast<double>(k + 1);
            if (f < 0.45 * s.Rate()) {
                value += harmonics[k] * std::sin(kTwoPi * f * t);
            }
        }
        s[i] += amplitude * filter.Process(envelope * value);
    }
}

// Noise through a band whose centre moves from `from` up to `peak` and down to `to`, loudest at
// `peakAt` (a share of the length): air moving past.
void AddSweep(Signal& s, Noise& noise, double at, double length, double from, double peak,
              double to, double peakAt, double q, double amplitude) {
    Biquad band;
    const std::size_t start = s.IndexAt(at);
    const std::size_t end = std::min(s.Size(), start + s.IndexAt(length));
    for (std::size_t i = start; i < end; ++i) {
        const double u = s.TimeAt(i - start) / length;
        const double centre = u < peakAt ? from * std::pow(peak / from, u / peakAt)
                                         : peak * std::pow(to / peak, (u - peakAt) / (1 - peakAt));
        band.SetBandpass(s.Rate(), centre, q);
        // Rises smoothly to the peak and falls away after it.
        const double envelope =
            u < peakAt
                ? std::pow(std::sin(0.5 * std::numbers::pi * u / peakAt), 2)
                : std::pow(std::cos(0.5 * std::numbers::pi * (u - peakAt) / (1 - peakAt)), 2);
        s[i] += amplitude * envelope * band.Process(noise.Next());
    }
}

void Finish(Signal& s, double peak) {
    s.FadeIn(0.001);
    s.FadeOut(0.02);
    s.NormalizePeak(peak);
}

// --- the shop's sounds -----------------------------------------------------------------------

// The counter bell: a small struck dome, its partials inharmonic as a bell's are, the lowest
// doubled a few hertz apart so that it shimmers as it dies.
Signal Bell(int rate) {
    Signal s(rate, 1.5);
    Noise noise(1);
    constexpr std::array<PartialSpec, 6> dome{{{1.0, 1.0, 0.55},
                                               {1.0021, 0.6, 0.5},
                                               {2.76, 0.45, 0.28},
                                               {5.40, 0.25, 0.12},
                                               {8.93, 0.12, 0.06},
                                               {13.3, 0.05, 0.03}}};
    AddStruck(s, 0.0, 1568.0, dome);
    AddBurst(s, noise, 0.0, 6000.0, 1.5, 0.4, 0.002, 0.01);  // the hammer's tick
    Finish(s, 0.85);
    s.FadeOut(0.2);
    return s;
}

// The checkout scanner's beep: a bright near-pure tone at 1.8 kHz, a tenth of a second.
Signal ScanProduct(int rate) {
    Signal s(rate, 0.15);
    constexpr std::array<double, 3> tone{1.0, 0.0, 0.15};
    AddHeld(s, 0.0, 0.11, 1800.0, tone, 1.0, 0.004, 9000.0);
    Finish(s, 0.45);  // a held tone sounds louder than a struck one of the same peak
    return s;
}

// The register drawer springing open: the latch (ka), the drawer rolling out, and the bell
// (ching) on top.
Signal CashRegisterOpen(int rate) {
    Signal s(rate, 1.3);
    Noise noise(2);
    AddBurst(s, noise, 0.0, 2500.0, 2.0, 0.9, 0.004, 0.02);  // latch
    AddGlide(s, 0.0, 140.0, 70.0, 0.03, 0.5, 0.03);
    // The drawer's rollers: small ticks close together, louder as it speeds up.
    for (int k = 0; k < 9; ++k) {
        const double t = 0.025 + 0.02 * k;
        AddBurst(s, noise, t, 1400.0, 3.0, 0.12 + 0.02 * k, 0.003, 0.01);
    }
    AddBurst(s, noise, 0.21, 900.0, 1.2, 0.8, 0.012, 0.05);  // the drawer at its stop
    AddGlide(s, 0.21, 180.0, 90.0, 0.03, 0.45, 0.04);
    constexpr std::array<PartialSpec, 5> bell{{{1.0, 1.0, 0.45},
                                               {1.0035, 0.7, 0.45},
                                               {2.42, 0.5, 0.25},
                                               {3.98, 0.3, 0.12},
                                               {5.9, 0.15, 0.07}}};
    AddStruck(s, 0.07, 2093.0, bell, 0.8);
    Finish(s, 0.85);
    s.FadeOut(0.15);
    return s;
}

// Something large swept past: noise whose band rises and falls, loudest before the middle;
// longer and darker than a throw.
Signal Whoosh(int rate) {
    Signal s(rate, 0.7);
    Noise noise(3);
    AddSweep(s, noise, 0.0, 0.7, 200.0, 1600.0, 600.0, 0.45, 1.8, 1.0);
    AddSweep(s, noise, 0.0, 0.7, 100.0, 500.0, 200.0, 0.5, 1.0, 0.6);  // the body of air
    Finish(s, 0.75);
    return s;
}

// The refusal buzzer: two short low buzzes, the second a little lower.
Signal Wrong(int rate) {
    Signal s(rate, 0.5);
    std::vector<double> saw;
    for (int k = 1; k <= 30; ++k) {
        saw.push_back(1.0 / k);
    }
    AddHeld(s, 0.0, 0.16, 130.0, saw, 0.6, 0.006, 2200.0);
    AddHeld(s, 0.0, 0.16, 132.5, saw, 0.4, 0.006, 2200.0);  // a second reed, for the rasp
    AddHeld(s, 0.23, 0.18, 123.0, saw, 0.6, 0.006, 2200.0);
    AddHeld(s, 0.23, 0.18, 125.5, saw, 0.4, 0.006, 2200.0);
    Finish(s, 0.6);
    return s;
}

// A sale: three bright chime notes rising through a major chord, the last one left to ring.
Signal Purchase(int rate) {
    Signal s(rate, 0.9);
    constexpr std::array<PartialSpec, 4> chime{
        {{1.0, 1.0, 0.3}, {2.0, 0.35, 0.18}, {3.0, 0.12, 0.1}, {4.2, 0.08, 0.05}}};
    constexpr std::array<PartialSpec, 4> last{
        {{1.0, 1.0, 0.45}, {2.0, 0.35, 0.25}, {3.0, 0.12, 0.12}, {4.2, 0.08, 0.06}}};
    AddStruck(s, 0.0, MidiToHz(88), chime, 0.8, 0.002);   // E6
    AddStruck(s, 0.09, MidiToHz(91), chime, 0.8, 0.002);  // G6
    AddStruck(s, 0.18, MidiToHz(96), last, 1.0, 0.002);   // C7
    Finish(s, 0.8);
    s.FadeOut(0.1);
    return s;
}

// The register's handle cranked back: a quick ratchet of small ticks and a closing clack.
Signal CashRegisterReset(int rate) {
    Signal s(rate, 0.42);
    Noise noise(4);
    double t = 0.005;
    for (int k = 0; k < 7; ++k) {
        AddBurst(s, noise, t, 3000.0, 4.0, 0.35, 0.002, 0.008);
        AddPartial(s, t, 3200.0, 0.25, 0.003);
        AddPartial(s, t, 2350.0, 0.15, 0.005);
        t += 0.045 - 0.0025 * k;
    }
    t += 0.02;
    AddBurst(s, noise, t, 1200.0, 1.5, 1.0, 0.006, 0.04);  // the clack
    AddPartial(s, t, 900.0, 0.4, 0.008);
    AddGlide(s, t, 220.0, 150.0, 0.02, 0.5, 0.025);
    Finish(s, 0.8);
    return s;
}

// A bubble popping: a quick upward glide of a round tone.
Signal Pop(int rate) {
    Signal s(rate, 0.15);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.Size(); ++i) {
        const double t = s.TimeAt(i);
        const double frequency = 350.0 * std::pow(1100.0 / 350.0, std::min(1.0, t / 0.035));
        phase += kTwoPi * frequency / rate;
        const double envelope = std::min(1.0, t / 0.001) * std::exp(-t / 0.022);
        s[i] = envelope * (std::sin(phase) + 0.15 * std::sin(2.0 * phase));
    }
    Finish(s, 0.75);
    return s;
}

// An order delivered: a doorbell's ding-dong, a major third falling.
Signal Delivered(int rate) {
    Signal s(rate, 1.4);
    constexpr std::array<PartialSpec, 4> chime{
        {{1.0, 1.0, 0.6}, {2.0, 0.25, 0.3}, {3.0, 0.1, 0.15}, {4.16, 0.06, 0.08}}};
    AddStruck(s, 0.0, MidiToHz(88), chime, 1.0, 0.002);   // E6
    AddStruck(s, 0.32, MidiToHz(84), chime, 1.0, 0.002);  // C6
    Finish(s, 0.8);
    s.FadeOut(0.2);
    return s;
}

// Not enough money: two hollow electronic notes stepping down a tritone.
Signal NotEnoughMoney(int rate) {
    Signal s(rate, 0.5);
    constexpr std::array<double, 7> hollow{1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14};
    AddHeld(s, 0.0, 0.14, 440.0, hollow, 1.0, 0.008, 3000.0);
    AddHeld(s, 0.17, 0.26, 311.1, hollow, 1.0, 0.008, 3000.0);
    Finish(s, 0.45);
    return s;
}

// A quick throw: a short, bright swish.
Signal Throw(int rate) {
    Signal s(rate, 0.26);
    Noise noise(5);
    AddSweep(s, noise, 0.0, 0.26, 900.0, 4800.0, 2200.0, 0.3, 2.5, 1.0);
    Finish(s, 0.7);
    return s;
}

// A box landing on the floor: a low thump of the floor and the slap of cardboard, with a small
// second bounce.
Signal ObjectFall(int rate) {
    Signal s(rate, 0.5);
    Noise noise(6);
    AddGlide(s, 0.0, 110.0, 52.0, 0.05, 1.0, 0.07, 0.002);
    AddBurst(s, noise, 0.0, 400.0, 0.8, 2.0, 0.02, 0.12, 1100.0);
    AddGlide(s, 0.095, 90.0, 50.0, 0.04, 0.35, 0.05, 0.002);
    AddBurst(s, noise, 0.095, 450.0, 0.8, 0.6, 0.015, 0.08, 1100.0);
    Finish(s, 0.85);
    return s;
}

// The shop's glass door swinging: the air it pushes, then the latch and the frame meeting.
Signal Door(int rate) {
    Signal s(rate, 0.8);
    Noise noise(7);
    AddSweep(s, noise, 0.0, 0.6, 140.0, 520.0, 220.0, 0.4, 1.2, 0.7);
    AddBurst(s, noise, 0.56, 2600.0, 1.6, 0.8, 0.004, 0.03, 7000.0);  // the latch
    AddGlide(s, 0.56, 170.0, 85.0, 0.03, 0.5, 0.06, 0.002);           // the frame
    Finish(s, 0.7);
    return s;
}

// A shelving unit set down on the shop floor: the thunk of its weight landing, the clack of the
// steel frame, and a board settling in its brackets a moment after.
Signal ShelfPlace(int rate) {
    Signal s(rate, 0.55);
    Noise noise(8);
    AddGlide(s, 0.0, 130.0, 58.0, 0.04, 1.0, 0.09, 0.002);         // the weight
    AddBurst(s, noise, 0.0, 650.0, 0.9, 1.6, 0.02, 0.12, 2400.0);  // the body of the thunk
    AddBurst(s, noise, 0.003, 2300.0, 2.5, 0.8, 0.005, 0.04);      // the frame's clack
    AddPartial(s, 0.003, 1470.0, 0.16, 0.05);                      // steel ringing briefly
    AddPartial(s, 0.003, 2260.0, 0.1, 0.035);
    AddBurst(s, noise, 0.075, 1700.0, 2.0, 0.35, 0.005, 0.03);  // a board settling
    AddGlide(s, 0.075, 100.0, 62.0, 0.03, 0.28, 0.05, 0.002);
    Finish(s, 0.85);
    return s;
}

// --- the store's music ------------------------------------------------------------------------

constexpr double kBeat = 0.6;  // 100 beats a minute
constexpr int kBars = 8;

struct Chord {
    int bass;
    std::array<int, 4> tones;  // 0 ends a chord of three
};

constexpr std::array<Chord, kBars> kChords{{
    {36, {55, 60, 64, 0}},   // C
    {45, {57, 60, 64, 0}},   // Am
    {41, {57, 60, 65, 0}},   // F
    {43, {55, 59, 62, 0}},   // G
    {36, {55, 60, 64, 0}},   // C
    {45, {57, 60, 64, 0}},   // Am
    {38, {57, 62, 65, 0}},   // Dm
    {43, {55, 59, 62, 65}},  // G7, leading back to the top
}};

struct Note {
    int bar;
    double beat;
    double beats;
    int pitch;
};

constexpr Note kMelody[] = {
    {0, 0, 1.5, 76},   {0, 1.5, 0.5, 74}, {0, 2, 1, 72}, {0, 3, 1, 67},   {1, 0, 1.5, 69},
    {1, 1.5, 0.5, 72}, {1, 2, 2, 76},     {2, 0, 1, 77}, {2, 1, 1, 76},   {2, 2, 1, 72},
    {2, 3, 1, 69},     {3, 0, 2, 67},     {3, 2, 1, 71}, {3, 3, 1, 74},   {4, 0, 1, 76},
    {4, 1, 1, 79},     {4, 2, 1, 76},     {4, 3, 1, 72}, {5, 0, 1.5, 72}, {5, 1.5, 0.5, 71},
    {5, 2, 2, 69},     {6, 0, 1, 74},     {6, 1, 1, 77}, {6, 2, 1, 76},   {6, 3, 1, 74},
    {7, 0, 2, 71},     {7, 2, 2, 74},
};

double BarStart(int bar) {
    return bar * 4 * kBeat;
}

// A soft sustained voice: two sines a hair apart, swelling in and fading after it is let go.
Signal PadNote(int rate, double frequency, double held) {
    const double release = 0.8;
    Signal s(rate, held + release);
    for (std::size_t i = 0; i < s.Size(); ++i) {
        const double t = s.TimeAt(i);
        double envelope = std::min(1.0, t / 0.4);
        if (t > held) {
            envelope *= std::exp(-(t - held) / 0.25);
        }
        const double value = std::sin(kTwoPi * frequency * 0.9985 * t) +
                             std::sin(kTwoPi * frequency * 1.0015 * t) +
                             0.15 * std::sin(kTwoPi * 2.0 * frequency * t);
        s[i] = envelope * value;
    }
    s.FadeOut(0.01);
    return s;
}

// A plucked, rounded tone for the bass and the broken chords.
Signal PluckNote(int rate, double frequency, double length, double tau) {
    Signal s(rate, length);
    const std::array<PartialSpec, 3> partials{
        {{1.0, 1.0, tau}, {2.0, 0.3, tau * 0.5}, {3.0, 0.08, tau * 0.3}}};
    AddStruck(s, 0.0, frequency, partials, 1.0, 0.006);
    s.FadeOut(0.06);
    return s;
}

// The tune's voice, a vibraphone of sorts: a round fundamental, its bright fourth partial dying
// fast, and a slow tremolo.
Signal MelodyNote(int rate, double frequency, double held) {
    const double release = 0.25;
    Signal s(rate, held + release);
    for (std::size_t i = 0; i < s.Size(); ++i) {
        const double t = s.TimeAt(i);
        double envelope = std::min(1.0, t / 0.005) * std::exp(-t / 0.9);
        if (t > held) {
            envelope *= std::exp(-(t - held) / 0.07);
        }
        const double tremolo = 1.0 - 0.12 * (0.5 - 0.5 * std::cos(kTwoPi * 5.5 * t));
        const double value = std::sin(kTwoPi * frequency * t) +
                             0.12 * std::exp(-t / 0.15) * std::sin(kTwoPi * 4.0 * frequency * t);
        s[i] = envelope * tremolo * value;
    }
    s.FadeOut(0.01);
    return s;
}

// A calm loop for the shop floor: C, Am, F, G, C, Am, Dm, G7, with a soft pad, a plucked bass and
// broken chords under a simple tune. Every note's tail that runs past the end comes round to the
// beginning, so the loop has no seam.
Signal StoreMusic(int rate) {
    Signal s(rate, BarStart(kBars));
    Noise noise(7);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        const double start = BarStart(bar);
        std::vector<int> tones;
        for (const int tone : chord.tones) {
            if (tone != 0) {
                tones.push_back(tone);
            }
        }
        for (const int tone : tones) {
            s.Add(PadNote(rate, MidiToHz(tone), 4 * kBeat - 0.2), start, 0.045, true);
        }
        s.Add(PluckNote(rate, MidiToHz(chord.bass), 1.5 * kBeat, 0.5), start, 0.3, true);
        s.Add(PluckNote(rate, MidiToHz(chord.bass + 7), 1.5 * kBeat, 0.5), start + 2 * kBeat, 0.22,
              true);
        // Broken chords in eighths, up and back: 0 1 2 1 0 1 2 1.
        constexpr std::array<int, 8> order{0, 1, 2, 1, 0, 1, 2, 1};
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int tone = tones[static_cast<std::size_t>(order[eighth]) % tones.size()] + 12;
            const double gain = eighth % 2 == 0 ? 0.06 : 0.045;
            s.Add(PluckNote(rate, MidiToHz(tone), 0.45, 0.22), start + eighth * kBeat / 2, gain,
                  true);
        }
        // A soft shaker on the off-beats keeps it moving.
        for (int beat = 0; beat < 4; ++beat) {
            Signal shake(rate, 0.08);
            AddBurst(shake, noise, 0.0, 7000.0, 1.2, 1.0, 0.012, 0.08);
            s.Add(shake, start + (beat + 0.5) * kBeat, 0.12, true);
        }
    }
    for (const Note& note : kMelody) {
        const double held = note.beats * kBeat - 0.05;
        s.Add(MelodyNote(rate, MidiToHz(note.pitch), held), BarStart(note.bar) + note.beat * kBeat,
              0.2, true);
    }
    // No fades: the end runs straight into the beginning.
    s.NormalizePeak(0.7);
    return s;
}

constexpr int kEffectsRate = 44100;
constexpr int kMusicRate = 22050;

constexpr std::array<Sound, 15> kSounds{{
    {"bell", kEffectsRate, Bell},
    {"scan_product", kEffectsRate, ScanProduct},
    {"cash_register_open", kEffectsRate, CashRegisterOpen},
    {"whoosh", kEffectsRate, Whoosh},
    {"wrong", kEffectsRate, Wrong},
    {"purchase", kEffectsRate, Purchase},
    {"cashregister_reset", kEffectsRate, CashRegisterReset},
    {"pop", kEffectsRate, Pop},
    {"delivered", kEffectsRate, Delivered},
    {"not_enough_money", kEffectsRate, NotEnoughMoney},
    {"throw", kEffectsRate, Throw},
    {"object fall", kEffectsRate, ObjectFall},
    {"door", kEffectsRate, Door},
    {"shelf_place", kEffectsRate, ShelfPlace},
    {"store_music", kMusicRate, StoreMusic},
}};

}  // namespace

std::span<const Sound> GameSounds() {
    return kSounds;
}

}  // namespace synth
