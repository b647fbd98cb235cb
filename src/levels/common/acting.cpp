/*
 * Builds lists of labelled performances from shared functions, so that poses differing only in
 * mood are written once.
 */
#include "levels/common/acting.hpp"

namespace zoppel {

Acting inMoods(std::initializer_list<MoodLabel> labels, const std::function<void(const Act&, Mood)>& perform) {
    Acting acting;
    for (const MoodLabel& row : labels) {
        // Each entry keeps its own copy of `perform`, but its label is a view whose text must
        // outlive the list.
        acting.push_back({row.label, [perform, mood = row.mood](const Act& act) { perform(act, mood); }});
    }
    return acting;
}

Acting standardPoses(const std::function<Person(const Act&)>& pose,
                     const std::function<void(const Act&, const Person&)>& draw) {
    // An empty `draw` means that the person simply draws herself.
    const auto finish = draw ? draw : [](const Act&, const Person& person) { person.draw(); };
    // Captures by value, because the performances run after the referenced parameters may be gone.
    // Laughing and clapping are added separately, being calls on the person and not moods.
    return inMoods({{"normal", Mood::Normal},
                    {"cry", Mood::Crying},
                    {"watch", Mood::Watch},
                    {"tense", Mood::Tense},
                    {"sobbing", Mood::Sobbing}},
                   [=](const Act& act, Mood mood) { finish(act, pose(act).mood(mood)); }) +
           Acting{{"laugh", [=](const Act& act) { finish(act, pose(act).laugh()); }},
                  {"clap", [=](const Act& act) { finish(act, pose(act).clap()); }}};
}

}  // namespace zoppel
