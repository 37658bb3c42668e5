// Synthesises the game's sound effects and its music loop: stackrise_sounds <output folder>.
// The effects, in the order of the sound manager's list: 0 click, 1 coin, 2 power_up,
// 3 stair_placed, 4 level_lost, 5 stair_pickup, 6 wall_hit, 7 level_won; then music_loop.
#include <cstdio>
#include <string>

#include "Synth.h"

using sounds::Note;
using sounds::Track;
using Wave = sounds::Track::Wave;

namespace {

std::string folder;
int failures = 0;

void Save(Track& track, const std::string& name, float peak = 0.8f) {
    track.Normalise(peak);
    std::string file = folder + "/" + name + ".wav";
    if (!track.SaveWav(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        ++failures;
    }
}

// A soft, bright blip.
void Click() {
    Track t(0.07);
    t.Tone(0, 0.06, 1900, 1500, 1, Wave::Sine, 0.018);
    t.Noise(0, 0.01, 0.15f, 0.9, 0.004);
    Save(t, "click", 0.6f);
}

// Two quick chime notes going up (B5, E6).
void Coin() {
    Track t(0.32);
    t.Tone(0, 0.08, Note(83), Note(83), 0.7f, Wave::Square, 0.05);
    t.Tone(0.07, 0.25, Note(88), Note(88), 0.8f, Wave::Square, 0.09);
    t.Tone(0.07, 0.25, Note(100), Note(100), 0.15f, Wave::Sine, 0.06);
    Save(t, "coin", 0.55f);
}

// A rising sparkle of a major arpeggio with a sweep under it.
void PowerUp() {
    Track t(0.6);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i)
        t.Tone(i * 0.06, 0.26, Note(notes[i]), Note(notes[i]), 0.6f, Wave::Triangle, 0.12);
    t.Tone(0, 0.45, 300, 1200, 0.25f, Wave::Sine, 0.3);
    Save(t, "power_up", 0.7f);
}

// A short wooden tock.
void StairPlaced() {
    Track t(0.09);
    t.Tone(0, 0.08, 520, 330, 1, Wave::Sine, 0.025);
    t.Noise(0, 0.02, 0.3f, 0.5, 0.006, 3);
    Save(t, "stair_placed", 0.5f);
}

// Three falling notes with a sad wobble.
void LevelLost() {
    Track t(1.35);
    const int notes[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i)
        t.Tone(i * 0.24, i == 2 ? 0.8 : 0.26, Note(notes[i]), Note(notes[i]) * (i == 2 ? 0.94 : 1.0), 0.8f,
               Wave::Soft, i == 2 ? 0.45 : 0.2);
    t.Tone(0, 1.0, Note(48), Note(46), 0.35f, Wave::Triangle, 0.5);
    Save(t, "level_lost", 0.75f);
}

// A bubbly pop going up.
void StairPickup() {
    Track t(0.14);
    t.Tone(0, 0.12, 480, 1150, 1, Wave::Sine, 0.05);
    t.Tone(0, 0.12, 960, 2300, 0.2f, Wave::Sine, 0.03);
    Save(t, "stair_pickup", 0.6f);
}

// A heavy thud with blocks rattling away.
void WallHit() {
    Track t(0.5);
    t.Tone(0, 0.3, 140, 45, 1, Wave::Sine, 0.09);
    t.Noise(0, 0.45, 0.6f, 0.25, 0.12, 7);
    for (int i = 0; i < 5; ++i)
        t.Tone(0.06 + i * 0.06, 0.05, 700 - i * 60, 500 - i * 50, 0.25f, Wave::Triangle, 0.015);
    Save(t, "wall_hit", 0.8f);
}

// A bright fanfare: arpeggio then a held major chord.
void LevelWon() {
    Track t(1.5);
    const int run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) t.Tone(i * 0.11, 0.14, Note(run[i]), Note(run[i]), 0.6f, Wave::Square, 0.1);
    for (int n : {72, 76, 79, 84}) t.Tone(0.33, 1.1, Note(n), Note(n), 0.35f, Wave::Soft, 0.6);
    t.Tone(0.33, 1.1, Note(48), Note(48), 0.4f, Wave::Triangle, 0.6);
    for (int i = 0; i < 6; ++i)
        t.Tone(0.4 + i * 0.09, 0.12, Note(96 + (i % 3) * 3), Note(96 + (i % 3) * 3), 0.08f, Wave::Sine, 0.05);
    Save(t, "level_won", 0.8f);
}

// Sixteen seconds at 120 beats a minute: C, G, A minor, F, two bars each, with bass, an arpeggio, a
// light beat and a simple tune. It loops without a seam: nothing rings past the end.
void Music() {
    constexpr double beat = 0.5;
    Track t(32 * beat, 22050);
    const int chords[4][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};
    const int tune[32] = {76, 0, 79, 76, 74, 0, 72, 0,  74, 0, 71, 74, 79, 0, 0, 0,
                          72, 0, 76, 72, 69, 0, 72, 76, 77, 0, 76, 72, 74, 0, 0, 0};
    for (int bar = 0; bar < 8; ++bar) {
        const int* chord = chords[bar / 2];
        for (int b = 0; b < 4; ++b) {
            double at = (bar * 4 + b) * beat;
            t.Tone(at, beat * 0.9, Note(chord[0] - 24), Note(chord[0] - 24), 0.5f, Wave::Triangle, 0.35);
            for (int e = 0; e < 2; ++e) {
                int n = chord[(b * 2 + e) % 3] + 12;
                t.Tone(at + e * beat / 2, beat * 0.45, Note(n), Note(n), 0.16f, Wave::Soft, 0.12);
            }
            if (b % 2 == 0) t.Tone(at, 0.16, 130, 48, 0.5f, Wave::Sine, 0.06);
            t.Noise(at + beat / 2, 0.05, 0.07f, 0.95, 0.015, unsigned(bar * 4 + b + 1));
        }
    }
    for (int i = 0; i < 32; ++i)
        if (tune[i]) t.Tone(i * beat, beat * 0.95, Note(tune[i]), Note(tune[i]), 0.3f, Wave::Triangle, 0.4);
    Save(t, "music_loop", 0.6f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    folder = argv[1];
    Click();
    Coin();
    PowerUp();
    StairPlaced();
    LevelLost();
    StairPickup();
    WallHit();
    LevelWon();
    Music();
    return failures == 0 ? 0 : 1;
}
