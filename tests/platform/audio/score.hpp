#pragma once

// Reads as much of an ABC score as a check of the music needs: its metre, tempo, and for each voice its bars, notes
// and chord names.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zoppel {

struct ScoreVoice {
    int bars = 0;
    std::vector<int> pitches;  ///< MIDI key numbers, middle C being 60.
    int chordNames = 0;        ///< Chord names such as "Gm" written over the notes, for the accompaniment.
    bool playsChords = false;  ///< Whether the chord names are played (%%MIDI gchord).

    [[nodiscard]] int medianPitch() const {
        if (pitches.empty()) return 0;
        std::vector<int> sorted = pitches;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

struct Score {
    double quartersPerBar = 0;
    double quartersPerMinute = 0;
    std::vector<ScoreVoice> voices;

    [[nodiscard]] double secondsPerBar() const { return quartersPerBar * 60 / quartersPerMinute; }
};

namespace score_detail {

inline int keyOf(char letter) {
    constexpr int kFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    const bool high = std::islower(static_cast<unsigned char>(letter)) != 0;
    return 60 + (high ? 12 : 0) + kFromC[std::toupper(static_cast<unsigned char>(letter)) - 'A'];
}

/// The notes, bar lines and chord names of one line of music.
inline void readMusic(const std::string& line, ScoreVoice& voice) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '%') return;
        if (c == '"' || c == '!') {
            const std::size_t end = line.find(c, i + 1);
            if (c == '"') ++voice.chordNames;
            if (end == std::string::npos) return;
            i = end;
        } else if (c == '|') {
            ++voice.bars;
        } else if (std::string_view("ABCDEFGabcdefg").find(c) != std::string_view::npos) {
            int key = keyOf(c);
            for (; i + 1 < line.size() && (line[i + 1] == ',' || line[i + 1] == '\''); ++i) {
                key += line[i + 1] == ',' ? -12 : 12;
            }
            voice.pitches.push_back(key);
        }
    }
}

inline double fraction(const std::string& text) {
    const std::size_t slash = text.find('/');
    return std::stod(text.substr(0, slash)) / std::stod(text.substr(slash + 1));
}

}  // namespace score_detail

inline Score readScore(const std::filesystem::path& file) {
    Score score;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const bool field = line.size() > 1 && line[1] == ':' && std::isalpha(static_cast<unsigned char>(line[0]));
        if (line.starts_with("M:")) score.quartersPerBar = 4 * score_detail::fraction(line.substr(2));
        if (line.starts_with("Q:")) {
            const std::size_t equals = line.find('=');
            const double quartersABeat = 4 * score_detail::fraction(line.substr(2, equals - 2));
            score.quartersPerMinute = quartersABeat * std::stod(line.substr(equals + 1));
        }
        if (line.starts_with("V:")) score.voices.emplace_back();
        if (score.voices.empty()) continue;
        if (line.starts_with("%%MIDI gchord")) score.voices.back().playsChords = true;
        if (!field && !line.starts_with("%")) score_detail::readMusic(line, score.voices.back());
    }
    return score;
}

}  // namespace zoppel
