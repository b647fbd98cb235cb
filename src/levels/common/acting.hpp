#pragma once

// How a label looks. Acting may look at the level, but never changes it, and no rule reads it.

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "cast/person.hpp"
#include "cast/pet.hpp"
#include "cast/signs.hpp"
#include "runtime/clip.hpp"

namespace zoppel {

template <class T>
struct Keyframe {
    double frame;
    T value;
};

/// One moment of a label.
struct Act {
    Canvas& canvas;
    const Clip& level;
    /// 1 when the character has just come to the label. It counts on through an action's loops and past its end.
    int frame;

    [[nodiscard]] bool during(int first, int last) const { return frame >= first && frame <= last; }
    /// 0 up to the frame `from`, 1 from the frame `to` on, and even in between.
    [[nodiscard]] double share(double from, double to) const {
        return std::clamp((frame - from) / (to - from), 0.0, 1.0);
    }
    /// The same, but starting and ending gently.
    [[nodiscard]] double ease(double from, double to) const {
        const double t = share(from, to);
        return t * t * (3 - 2 * t);
    }
    /// Rises from 0 to 1 and falls back between those frames.
    [[nodiscard]] double arch(double from, double to) const { return std::sin(std::numbers::pi * share(from, to)); }
    /// Swings between -1 and 1, once in so many frames.
    [[nodiscard]] double swing(double period) const { return std::sin(2 * std::numbers::pi * (frame - 1) / period); }

    /// Moves gently from key to key.
    [[nodiscard]] Point path(std::initializer_list<Keyframe<Point>> keys) const { return between(keys); }
    [[nodiscard]] double track(std::initializer_list<Keyframe<double>> keys) const { return between(keys); }

private:
    template <class T>
    [[nodiscard]] T between(std::initializer_list<Keyframe<T>> keys) const {
        const Keyframe<T>* key = keys.begin();
        while (key + 1 != keys.end() && key[1].frame <= frame) ++key;
        return key + 1 == keys.end() ? key->value : mix(key->value, key[1].value, ease(key->frame, key[1].frame));
    }
};

using Performance = std::function<void(const Act&)>;

struct ActedLabel {
    std::string_view label;
    Performance performance;
};

/// A performance for every label of a character, but "blank" may have none.
using Acting = std::vector<ActedLabel>;

inline Acting operator+(Acting first, const Acting& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A label, and the mood that it shows.
struct MoodLabel {
    std::string_view label;
    Mood mood;
};

/// Acts labels that differ only in their mood.
Acting inMoods(std::initializer_list<MoodLabel> labels, const std::function<void(const Act&, Mood)>& perform);

/// Acts the seven poses that every Pemmi starts with. `pose` puts her in her place, and `draw` draws her there.
Acting standardPoses(const std::function<Person(const Act&)>& pose,
                     const std::function<void(const Act&, const Person&)>& draw = {});

}  // namespace zoppel
