// Generates the game's sound effects and music as 16-bit mono WAV files:
//   soundgen OUTPUT_DIR
// Everything is synthesised from oscillators, noise and envelopes with a fixed seed, so the output is the
// same on every build.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds a table of named recipes and has main render and write them one after another. A recipe
// starts from a silent buffer of samples, mixes tones and filtered noise into it by addition,
// scales the result to a chosen peak and hands it back to be stored as a WAV file. Levels inside a
// recipe are therefore only relative, as the final scaling sets the loudness. The noise comes from
// one generator shared by all recipes, so the order in which they run is part of the output.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// One generator serves the whole run and is never reseeded. Adding, lengthening or moving a noise
// burst shifts the random values that later sounds draw, so their files change too.
std::mt19937& Rng() {
    static std::mt19937 rng(20240611);
    return rng;
}

double Noise() {
    return std::uniform_real_distribution<double>(-1.0, 1.0)(Rng());
}

// The length is cut down to whole samples: 0.05 s gives 1102, not 1102.5.
Buffer Silence(double seconds) {
    return Buffer(static_cast<size_t>(seconds * kRate), 0.0);
}

// Adds a tone at a start time: frequency may glide from f0 to f1; shape 0 sine, 1 triangle, 2 square-ish.
void Tone(Buffer& b, double start, double length, double f0, double f1, double gain, double attack,
          double decay, int shape = 0) {
    // The phase is summed sample by sample so that a glide hits the asked frequencies. Computing
    // sin(2 * pi * f * t) with a moving f would overshoot: a glide from 500 to 900 Hz would end at
    // 1300 Hz.
    double phase = 0;
    auto first = static_cast<size_t>(start * kRate);
    auto count = static_cast<size_t>(length * kRate);
    // A tone that runs past the buffer is cut there without an error, so the caller must make the
    // buffer long enough for the tail.
    for (size_t i = 0; i < count && first + i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = f0 + (f1 - f0) * (t / length);
        phase += 2 * kPi * f / kRate;
        double s = std::sin(phase);
        // asin turns the sine back into straight ramps, and 2 / pi brings them to the range -1 to
        // 1.
        if (shape == 1) s = 2 / kPi * std::asin(s);
        if (shape == 2) s = std::tanh(4 * s);
        // The decay runs from the tone's start, not from the end of the attack, so a slow attack
        // never reaches full gain. The tone has no release: at its end it stops at exp(-length /
        // decay). The lower bound of 1e-4 keeps a zero attack or decay from dividing by zero.
        double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t / std::max(decay, 1e-4));
        b[first + i] += s * env * gain;
    }
}

// Adds noise through a one-pole low-pass (cutoff in Hz, may glide) with an attack and exponential decay.
void NoiseBurst(Buffer& b, double start, double length, double cut0, double cut1, double gain, double attack,
                double decay, bool highPass = false) {
    // The filter's memory starts at zero for each burst, so bursts don't affect one another's
    // tone, only the random values that follow.
    double low = 0;
    auto first = static_cast<size_t>(start * kRate);
    auto count = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < count && first + i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double cut = cut0 + (cut1 - cut0) * (t / length);
        // Turns the cutoff into the share of the gap to the new value that the filter closes per
        // sample. It stays between 0 and 1 for a positive cutoff, which keeps the filter stable:
        // 900 Hz gives about 0.23, 6000 Hz about 0.82.
        double a = 1 - std::exp(-2 * kPi * cut / kRate);
        double n = Noise();
        low += a * (n - low);
        // What the low-pass leaves out is the high part, so one filter serves both modes.
        double s = highPass ? n - low : low;
        double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t / std::max(decay, 1e-4));
        b[first + i] += s * env * gain;
    }
}

void Normalize(Buffer& b, double peak, bool fadeEnds = true) {
    // The tiny floor keeps a silent buffer from dividing by zero; its samples stay zero.
    double top = 1e-9;
    for (double s : b) top = std::max(top, std::abs(s));
    for (double& s : b) s *= peak / top;
    if (!fadeEnds) return;
    // A short fade at both ends avoids clicks.
    size_t fade = std::min<size_t>(b.size() / 2, kRate / 200);
    // The fade covers 110 samples, about 5 ms, or half of a shorter buffer so that the two ends
    // don't overlap. It starts from a factor of 0, so the first and last samples become exactly
    // zero.
    for (size_t i = 0; i < fade; ++i) {
        double g = static_cast<double>(i) / fade;
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

bool WriteWav(const std::filesystem::path& file, const Buffer& b) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    // Both helpers write the number's bytes in the machine's own order; WAV expects the lowest
    // byte first, as on a little-endian machine.
    auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    auto bytes = static_cast<uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for the WAVE tag, 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // Format chunk: 16 bytes long, PCM, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample. A change to stereo or another sample width must alter the
    // dependent fields together.
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    // Clamping comes before the conversion so that a loud sample flattens instead of wrapping to
    // the opposite sign. A sample of 0.5 is stored as 16384.
    for (double s : b)
        put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767))));
    return static_cast<bool>(out);
}

// Twelve semitones double the frequency: 0 is 440 Hz, 3 is about 523 Hz and -12 is 220 Hz.
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A calm loop: soft pad chords with a slow arpeggio, a whole number of bars so the end meets the start.
Buffer Music(const std::vector<std::vector<int>>& chords, double bpm, double gain) {
    // At 76 beats a minute a bar lasts about 3.16 s, so eight chords loop in about 25.3 s.
    double beat = 60.0 / bpm;
    double bar = beat * 4;
    // One spare bar catches the notes that ring past the end.
    size_t loopLength = static_cast<size_t>(bar * static_cast<double>(chords.size()) * kRate);
    Buffer b = Silence(bar * static_cast<double>(chords.size() + 1));
    for (size_t c = 0; c < chords.size(); ++c) {
        double start = bar * static_cast<double>(c);
        for (int n : chords[c]) {
            Tone(b, start, bar, Note(n - 12), Note(n - 12), 0.16 * gain, 0.35, 2.5, 1);
            Tone(b, start, bar, Note(n) * 1.003, Note(n) * 1.003, 0.05 * gain, 0.5, 2.0);
        }
        // The bass takes the chord's first note two octaves down, so every chord needs at least
        // one note and its order matters.
        Tone(b, start, bar, Note(chords[c][0] - 24), Note(chords[c][0] - 24), 0.22 * gain, 0.05, 1.2);
        const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        // Eight notes start half a beat apart and last a beat and a half. The last starts at 3.5
        // beats and ends at 5, one beat into the next bar; pads and bass stop at the bar line.
        for (int i = 0; i < 8; ++i) {
            // The remainder keeps the pattern's index valid for chords of fewer than three notes.
            int n = chords[c][static_cast<size_t>(pattern[i]) % chords[c].size()] + 12;
            Tone(b, start + i * beat / 2, beat * 1.5, Note(n), Note(n), 0.07 * gain, 0.01, 0.35);
        }
    }
    // The tails that ran past the end wrap round to the start, so the loop is seamless.
    for (size_t i = loopLength; i < b.size(); ++i) b[i - loopLength] += b[i];
    b.resize(loopLength);
    // Scaling follows the wrap because the added tails can raise the peak. The end fades are off,
    // as they would make an audible dip at each repeat.
    Normalize(b, 0.5, false);
    return b;
}

// The recipe is stored as a function, so a buffer is rendered only when its turn comes.
struct Sound {
    const char* file;
    std::function<Buffer()> make;
};

std::vector<Sound> Sounds() {
    return {
        {"music_default.wav",
         [] {
             // C major, calm: C - Am - F - G, twice.
             return Music({{3, 7, 10},
                           {0, 3, 7},
                           {-4, 0, 3},
                           {-2, 2, 5},
                           {3, 7, 10},
                           {0, 3, 7},
                           {-4, 0, 3},
                           {-2, 2, 5}},
                          76, 1.0);
         }},
        {"music_level1.wav",
         [] {
             // F major variant: F - Dm - Bb - C.
             return Music({{-4, 0, 3},
                           {-7, -4, 0},
                           {1, 5, 8},
                           {3, 7, 10},
                           {-4, 0, 3},
                           {-7, -4, 0},
                           {1, 5, 8},
                           {3, 7, 10}},
                          84, 1.0);
         }},
        {"step_1.wav",
         [] {
             Buffer b = Silence(0.18);
             NoiseBurst(b, 0, 0.18, 900, 300, 0.8, 0.002, 0.035);
             Tone(b, 0, 0.12, 110, 70, 0.6, 0.002, 0.03);
             Normalize(b, 0.6);
             return b;
         }},
        {"step_2.wav",
         [] {
             // A slightly brighter and higher variant of the first step.
             Buffer b = Silence(0.18);
             NoiseBurst(b, 0, 0.18, 1100, 350, 0.8, 0.002, 0.03);
             Tone(b, 0, 0.12, 125, 80, 0.6, 0.002, 0.028);
             Normalize(b, 0.6);
             return b;
         }},
        {"open.wav",
         [] {  // a cardboard box opened: a tearing rustle and two flaps
             Buffer b = Silence(0.5);
             NoiseBurst(b, 0, 0.3, 2500, 1200, 0.7, 0.01, 0.12);
             // The first flap starts while the rustle is still sounding, by then down to about 16
             // percent of its decay curve.
             NoiseBurst(b, 0.22, 0.15, 600, 300, 0.8, 0.002, 0.04);
             NoiseBurst(b, 0.32, 0.15, 700, 300, 0.7, 0.002, 0.04);
             Normalize(b, 0.7);
             return b;
         }},
        {"throw.wav",
         [] {  // a whoosh
             Buffer b = Silence(0.4);
             // The attack is longer than the decay, so the swell peaks at 0.12 s, before the
             // attack is complete, at about 0.29 of the gain. Normalize makes up the level.
             NoiseBurst(b, 0, 0.4, 400, 3000, 0.9, 0.15, 0.12);
             Normalize(b, 0.6);
             return b;
         }},
        {"put_on_shelf.wav",
         [] {  // soft thud and a small clack
             Buffer b = Silence(0.25);
             Tone(b, 0, 0.2, 180, 120, 0.7, 0.002, 0.04);
             NoiseBurst(b, 0, 0.08, 3000, 2000, 0.4, 0.001, 0.01);
             Normalize(b, 0.65);
             return b;
         }},
        {"drop.wav",
         [] {  // a thud with one bounce
             Buffer b = Silence(0.45);
             Tone(b, 0, 0.25, 140, 60, 0.9, 0.002, 0.06);
             NoiseBurst(b, 0, 0.15, 800, 300, 0.6, 0.001, 0.04);
             Tone(b, 0.18, 0.2, 150, 80, 0.4, 0.002, 0.04);
             Normalize(b, 0.75);
             return b;
         }},
        {"scan.wav",
         [] {  // the barcode scanner's beep
             Buffer b = Silence(0.16);
             // The decay is long against the length, so the beep stays nearly level and ends at
             // about 86 percent.
             Tone(b, 0, 0.15, 1850, 1850, 0.8, 0.002, 1.0, 2);
             Normalize(b, 0.5);
             return b;
         }},
        {"cashier_drawer.wav",
         [] {  // the drawer slides out and the bell rings
             Buffer b = Silence(0.9);
             NoiseBurst(b, 0, 0.35, 1500, 700, 0.6, 0.02, 0.2);
             Tone(b, 0.3, 0.12, 90, 70, 0.8, 0.001, 0.03);
             // The bell notes run to the very end of the buffer with about 6 percent left, which
             // the closing fade takes to zero.
             for (double f : {2093.0, 2637.0, 3520.0}) Tone(b, 0.05, 0.85, f, f, 0.25, 0.001, 0.3);
             Normalize(b, 0.7);
             return b;
         }},
        {"payment_ok.wav",
         [] {  // the card terminal approves: two rising tones
             Buffer b = Silence(0.42);
             Tone(b, 0, 0.16, 1319, 1319, 0.6, 0.003, 1.0, 1);
             Tone(b, 0.2, 0.2, 1760, 1760, 0.6, 0.003, 1.0, 1);
             Normalize(b, 0.55);
             return b;
         }},
        {"payment_wrong.wav",
         [] {  // the card terminal declines: two low buzzes
             Buffer b = Silence(0.5);
             Tone(b, 0, 0.18, 440, 440, 0.6, 0.003, 1.0, 2);
             Tone(b, 0.24, 0.24, 330, 330, 0.6, 0.003, 1.0, 2);
             Normalize(b, 0.5);
             return b;
         }},
        {"bill.wav",
         [] {  // a banknote: paper flutter
             Buffer b = Silence(0.35);
             // Five short bursts follow each other directly, and the dip between them makes the
             // flutter.
             for (int i = 0; i < 5; ++i) NoiseBurst(b, i * 0.06, 0.06, 5000, 3000, 0.5, 0.004, 0.02, true);
             Normalize(b, 0.5);
             return b;
         }},
        {"coin.wav",
         [] {  // coins clinking
             Buffer b = Silence(0.7);
             const double hits[][2] = {{0.0, 3200}, {0.07, 4100}, {0.16, 3600}, {0.27, 4700}};
             for (const auto& h : hits) {
                 // The upper partials are not whole multiples of the base, which gives a metallic
                 // ring, and they die away sooner than it does.
                 Tone(b, h[0], 0.4, h[1], h[1], 0.5, 0.0005, 0.09);
                 Tone(b, h[0], 0.4, h[1] * 1.51, h[1] * 1.51, 0.25, 0.0005, 0.06);
                 Tone(b, h[0], 0.4, h[1] * 2.37, h[1] * 2.37, 0.15, 0.0005, 0.04);
             }
             Normalize(b, 0.55);
             return b;
         }},
        {"pick_up.wav",
         [] {  // a short rising pop
             Buffer b = Silence(0.12);
             Tone(b, 0, 0.12, 500, 900, 0.7, 0.002, 0.04);
             Normalize(b, 0.55);
             return b;
         }},
        {"terminal_start.wav",
         [] {  // the terminal wakes: three rising beeps
             Buffer b = Silence(0.5);
             // Each beep is 1.26 times the one before, about four semitones: 988, 1245 and 1568
             // Hz.
             for (int i = 0; i < 3; ++i)
                 Tone(b, i * 0.13, 0.1, 988 * std::pow(1.26, i), 988 * std::pow(1.26, i), 0.5, 0.002, 1, 1);
             Normalize(b, 0.5);
             return b;
         }},
        {"coffee_brew.wav",
         [] {  // hiss and bubbling
             Buffer b = Silence(1.6);
             NoiseBurst(b, 0, 1.6, 4000, 3000, 0.3, 0.2, 3.0, true);
             for (int i = 0; i < 24; ++i) {
                 // The absolute value brings the noise to the range 0 to 1, so bubbles start
                 // between 0.1 and 1.5 s and the last still fits into 1.6 s. These draws follow
                 // those of the hiss, so changing its length moves every bubble.
                 double at = 0.1 + 1.4 * std::abs(Noise());
                 double f = 300 + 500 * std::abs(Noise());
                 Tone(b, at, 0.05, f, f * 1.8, 0.3, 0.002, 0.015);
             }
             Normalize(b, 0.5);
             return b;
         }},
        {"juicer.wav",
         [] {  // a motor whir
             Buffer b = Silence(1.5);
             Tone(b, 0, 1.5, 90, 150, 0.5, 0.15, 5.0, 2);
             // Both ends of the glide are doubled, which keeps this tone an octave above the first
             // throughout.
             Tone(b, 0, 1.5, 180, 300, 0.2, 0.15, 5.0);
             NoiseBurst(b, 0, 1.5, 1500, 2000, 0.3, 0.15, 5.0);
             Normalize(b, 0.45);
             return b;
         }},
        {"put_on_checkout.wav",
         [] {  // an item set on the belt: a plastic clack
             Buffer b = Silence(0.2);
             Tone(b, 0, 0.15, 260, 180, 0.6, 0.001, 0.03);
             NoiseBurst(b, 0, 0.05, 4000, 3000, 0.5, 0.0005, 0.008);
             Normalize(b, 0.6);
             return b;
         }},
        {"tutorial_done.wav",
         [] {  // a bright major arpeggio
             Buffer b = Silence(1.0);
             // The last note starts at 0.3 s and lasts 0.7 s, which just fills the buffer; a later
             // start or longer note needs more silence.
             int notes[] = {3, 7, 10, 15};
             for (int i = 0; i < 4; ++i)
                 Tone(b, i * 0.1, 0.7, Note(notes[i] + 12), Note(notes[i] + 12), 0.4, 0.003, 0.3, 1);
             Normalize(b, 0.55);
             return b;
         }},
        {"terminal_click.wav",
         [] {  // a keypad press
             Buffer b = Silence(0.06);
             Tone(b, 0, 0.05, 2400, 2400, 0.6, 0.0005, 0.012);
             NoiseBurst(b, 0, 0.02, 6000, 6000, 0.3, 0.0005, 0.004, true);
             Normalize(b, 0.5);
             return b;
         }},
        {"click.wav",
         [] {  // an interface click
             Buffer b = Silence(0.05);
             Tone(b, 0, 0.04, 1500, 1100, 0.7, 0.0005, 0.008);
             Normalize(b, 0.5);
             return b;
         }},
        {"show_shop.wav",
         [] {  // a panel slides in: upward swish
             Buffer b = Silence(0.3);
             NoiseBurst(b, 0, 0.3, 800, 5000, 0.6, 0.08, 0.1);
             Tone(b, 0.05, 0.2, 600, 1200, 0.2, 0.05, 0.08);
             Normalize(b, 0.45);
             return b;
         }},
        {"notification.wav",
         [] {  // two-tone ding
             Buffer b = Silence(0.6);
             Tone(b, 0, 0.5, 1047, 1047, 0.5, 0.002, 0.18);
             Tone(b, 0.12, 0.45, 1568, 1568, 0.5, 0.002, 0.18);
             Normalize(b, 0.5);
             return b;
         }},
        {"completed.wav",
         [] {  // success: quick rising triad
             Buffer b = Silence(0.6);
             // The first three notes of the tutorial's arpeggio, closer together and with half the
             // decay.
             int notes[] = {3, 7, 10};
             for (int i = 0; i < 3; ++i)
                 Tone(b, i * 0.08, 0.4, Note(notes[i] + 12), Note(notes[i] + 12), 0.45, 0.002, 0.15, 1);
             Normalize(b, 0.5);
             return b;
         }},
        {"wrong.wav",
         [] {  // error buzz
             Buffer b = Silence(0.3);
             Tone(b, 0, 0.28, 220, 180, 0.6, 0.003, 1.0, 2);
             Normalize(b, 0.45);
             return b;
         }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code error;
    // The error is not checked here: if the directory can't be made, opening the first file in it
    // fails and is reported below.
    std::filesystem::create_directories(dir, error);
    for (const auto& sound : Sounds()) {
        Buffer b = sound.make();
        // The first failure ends the run with status 1; files written before it stay in place.
        if (!WriteWav(dir / sound.file, b)) {
            std::fprintf(stderr, "soundgen: could not write %s\n", (dir / sound.file).string().c_str());
            return 1;
        }
    }
    return 0;
}
