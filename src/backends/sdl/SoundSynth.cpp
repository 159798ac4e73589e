#include "backends/sdl/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace wm {

namespace {

constexpr double kTau = 6.283185307179586;

// A mono buffer that the notes are mixed into; loops wrap their tails around.
struct Track {
    std::vector<float> samples;
    int rate;
    bool loops = false;

    Track(double seconds, int sampleRate, bool loop)
        : samples(static_cast<std::size_t>(seconds * sampleRate)), rate(sampleRate), loops(loop) {}

    void add(std::size_t index, float value) {
        if (loops) samples[index % samples.size()] += value;
        else if (index < samples.size()) samples[index] += value;
    }

    // A tone from `start` seconds: `wave` of the phase in cycles, with a quick attack and
    // an exponential decay of `decay` seconds.
    template <class Wave> void tone(double start, double length, double freq, float gain, double decay, Wave wave) {
        auto first = static_cast<std::size_t>(start * rate);
        auto count = static_cast<std::size_t>(length * rate);
        for (std::size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / rate;
            double attack = std::min(1.0, t / 0.005);
            double release = std::min(1.0, (length - t) / 0.01);
            double env = attack * release * std::exp(-t / decay);
            add(first + i, gain * static_cast<float>(env * wave(freq * t)));
        }
    }
};

double sine(double cycles) { return std::sin(kTau * cycles); }
double soft(double cycles) { return 0.8 * sine(cycles) + 0.2 * sine(2 * cycles) + 0.08 * sine(3 * cycles); }
double square(double cycles) { return std::fmod(cycles, 1.0) < 0.5 ? 0.6 : -0.6; }
double brass(double cycles) {
    double s = 0;
    for (int h = 1; h <= 6; ++h) s += sine(h * cycles) / h;
    return s * 0.6;
}

// Radians per second that make half a sine wave last `seconds`.
constexpr double halfWaveRate(double seconds) { return kTau / 2 / seconds; }

double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A small deterministic noise source.
struct Noise {
    std::uint32_t state = 0x2545F491u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

void coin(Track& t) {
    t.tone(0.0, 0.09, note(14), 0.35f, 0.2, square);   // B5
    t.tone(0.07, 0.35, note(19), 0.35f, 0.12, square); // E6
}

void tick(Track& t) { t.tone(0.0, 0.16, note(12), 0.55f, 0.05, soft); }

void start(Track& t) {
    t.tone(0.0, 0.6, note(15), 0.45f, 0.25, soft);
    t.tone(0.0, 0.6, note(22), 0.25f, 0.25, soft);
}

void complete(Track& t) {
    const int steps[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        double length = i == 3 ? 0.9 : 0.16;
        t.tone(i * 0.14, length, note(steps[i]), 0.32f, i == 3 ? 0.5 : 0.3, brass);
    }
    t.tone(0.42, 0.9, note(10), 0.18f, 0.5, brass);
}

void fail(Track& t) {
    const int steps[] = {-2, -3, -4};
    for (int i = 0; i < 3; ++i) t.tone(i * 0.32, 0.3, note(steps[i]), 0.35f, 0.4, brass);
    // The last note wobbles down.
    auto first = static_cast<std::size_t>(0.96 * t.rate);
    double phase = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.7 * t.rate); ++i) {
        double s = static_cast<double>(i) / t.rate;
        double f = note(-5) * (1.0 + 0.02 * std::sin(kTau * 6 * s)) * (1.0 - 0.04 * s);
        phase += f / t.rate;
        t.add(first + i,
              static_cast<float>(0.35 * std::exp(-s / 0.45) * std::min(1.0, (0.7 - s) / 0.05) * brass(phase)));
    }
}

void click(Track& t) { t.tone(0.0, 0.04, 1500.0, 0.3f, 0.01, sine); }

// Noise through a one-pole low-pass of `smoothing` (0 to 1; smaller is darker), with
// `envelope(seconds)` as its loudness, from `start` for `length` seconds.
template <class Envelope>
void rumble(Track& t, double start, double length, float smoothing, float gain, Envelope envelope) {
    Noise noise;
    float low = 0;
    auto first = static_cast<std::size_t>(start * t.rate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(length * t.rate); ++i) {
        double s = static_cast<double>(i) / t.rate;
        low += (noise.next() - low) * smoothing;
        t.add(first + i, gain * static_cast<float>(envelope(s)) * low);
    }
}

// A thud: a low knock that drops in pitch under a short burst of scuffle.
void hit(Track& t) {
    double phase = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.22 * t.rate); ++i) {
        double s = static_cast<double>(i) / t.rate;
        phase += (150.0 - 260.0 * s) / t.rate;
        t.add(i, static_cast<float>(0.7 * std::min(1.0, s / 0.003) * std::exp(-s / 0.06) * sine(phase)));
    }
    rumble(t, 0.0, 0.12, 0.35f, 0.9f, [](double s) { return std::exp(-s / 0.03); });
}

// A cry that sinks, then the body falling to the ground.
void kill(Track& t) {
    double phase = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.45 * t.rate); ++i) {
        double s = static_cast<double>(i) / t.rate;
        double f = 620.0 * std::pow(0.35, s / 0.45) * (1.0 + 0.03 * std::sin(kTau * 9 * s));
        phase += f / t.rate;
        double env = std::min(1.0, s / 0.02) * std::min(1.0, (0.45 - s) / 0.08);
        t.add(i, static_cast<float>(0.3 * env * soft(phase)));
    }
    double thud = 0;
    auto fall = static_cast<std::size_t>(0.42 * t.rate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.25 * t.rate); ++i) {
        double s = static_cast<double>(i) / t.rate;
        thud += (95.0 - 120.0 * s) / t.rate;
        t.add(fall + i, static_cast<float>(0.6 * std::min(1.0, s / 0.004) * std::exp(-s / 0.08) * sine(thud)));
    }
}

// A growl: a low buzz that swells and shudders, with breath in it.
void strike(Track& t) {
    constexpr double length = 0.5;
    double phase = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(length * t.rate); ++i) {
        double s = static_cast<double>(i) / t.rate;
        phase += (85.0 + 25.0 * std::sin(kTau * 3 * s)) / t.rate;
        double env = std::sin(halfWaveRate(length) * s) * (0.75 + 0.25 * std::sin(kTau * 23 * s));
        t.add(i, static_cast<float>(0.32 * env * brass(phase)));
    }
    rumble(t, 0.0, length, 0.2f, 0.5f, [](double s) { return std::sin(halfWaveRate(length) * s); });
}

// Water thrown up and falling back: a bright rush of noise that fades, with a few
// bubbling drops that rise in pitch as they land.
void splash(Track& t) {
    rumble(t, 0.0, 0.45, 0.55f, 0.55f, [](double s) { return std::min(1.0, s / 0.01) * std::exp(-s / 0.12); });
    rumble(t, 0.05, 0.4, 0.2f, 0.35f, [](double s) { return std::min(1.0, s / 0.03) * std::exp(-s / 0.15); });
    const double drops[][2] = {{0.12, 700}, {0.19, 950}, {0.27, 820}, {0.34, 1150}};
    for (const auto& drop : drops) {
        double phase = 0;
        auto first = static_cast<std::size_t>(drop[0] * t.rate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.05 * t.rate); ++i) {
            double s = static_cast<double>(i) / t.rate;
            phase += drop[1] * (1 + 4 * s) / t.rate;
            t.add(first + i, static_cast<float>(0.12 * std::min(1.0, s / 0.002) * std::exp(-s / 0.015) * sine(phase)));
        }
    }
}

void generic(Track& t) { t.tone(0.0, 0.25, note(7), 0.35f, 0.08, soft); }

// Twelve seconds of a gentle tune: a chord each 2.4 s (I vi IV V in C), plucked
// pentatonic notes on the beat.
void menuMusic(Track& t) {
    constexpr double beat = 0.6;
    const std::array<std::array<int, 3>, 4> chords{{{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}}};
    const int melody[16] = {3, 7, 10, 7, 12, 10, 7, 5, 5, 8, 12, 8, 2, 5, 10, 14};
    for (int bar = 0; bar < 5; ++bar) {
        const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
        for (int n : chord) t.tone(bar * 4 * beat, 4 * beat, note(n), 0.07f, 1.8, soft);
        t.tone(bar * 4 * beat, 4 * beat, note(chord[0] - 12), 0.1f, 1.2, soft);
    }
    for (int i = 0; i < 20; ++i) t.tone(i * beat, beat * 1.5, note(melody[i % 16]), 0.12f, 0.35, brass);
}

// Twelve seconds of meadow: wind in the grass and a few birds.
void ambience(Track& t) {
    Noise noise;
    float low = 0, band = 0;
    std::size_t n = t.samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        double s = static_cast<double>(i) / t.rate;
        // Two slow swells that fit the loop a whole number of times.
        double swell = 0.55 + 0.3 * std::sin(kTau * s / 12.0) + 0.15 * std::sin(kTau * s / 4.0);
        float white = noise.next();
        low += (white - low) * 0.02f;
        band += (low - band) * 0.3f;
        t.samples[i] += static_cast<float>(swell) * (low - band) * 1.6f;
    }
    const double birds[] = {0.8, 1.05, 4.3, 4.5, 4.7, 8.2, 9.9, 10.1};
    for (double at : birds) {
        auto first = static_cast<std::size_t>(at * t.rate);
        double phase = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.12 * t.rate); ++i) {
            double s = static_cast<double>(i) / t.rate;
            double f = 3200 + 1400 * std::sin(kTau * s / 0.24);
            phase += f / t.rate;
            t.add(first + i, static_cast<float>(0.06 * std::sin(kTau * s / 0.24) * sine(phase)));
        }
    }
}

} // namespace

std::vector<std::int16_t> synthesize(Sound kind, int sampleRate) {
    bool loop = kind == Sound::MenuMusic || kind == Sound::Ambience;
    double seconds = loop ? 12.0 : kind == Sound::Fail ? 1.7 : kind == Sound::Complete ? 1.4 : 0.7;
    Track t(seconds, sampleRate, loop);
    switch (kind) {
    case Sound::Coin: coin(t); break;
    case Sound::Tick: tick(t); break;
    case Sound::Start: start(t); break;
    case Sound::Complete: complete(t); break;
    case Sound::Fail: fail(t); break;
    case Sound::MenuMusic: menuMusic(t); break;
    case Sound::Ambience: ambience(t); break;
    case Sound::Click: click(t); break;
    case Sound::Hit: hit(t); break;
    case Sound::Kill: kill(t); break;
    case Sound::Strike: strike(t); break;
    case Sound::Splash: splash(t); break;
    case Sound::Generic: generic(t); break;
    }
    std::vector<std::int16_t> out(t.samples.size() * 2);
    for (std::size_t i = 0; i < t.samples.size(); ++i) {
        float v = std::clamp(t.samples[i], -1.0f, 1.0f);
        auto s = static_cast<std::int16_t>(std::lround(v * 32000.0f));
        out[2 * i] = out[2 * i + 1] = s;
    }
    return out;
}

} // namespace wm
