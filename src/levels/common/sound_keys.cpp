/*
 * Turns the key by which a story names an effect into the id of that sound, by going down a fixed
 * table of pairs until one matches. The table is built at compile time and nothing changes it, so
 * lookups share no state and may come in any order. A key that no row has gives an empty result,
 * which the caller has to test for before using the id.
 */
#include "levels/common/sound_keys.hpp"

namespace zoppel {
namespace {

struct SoundKey {
    std::string_view key;
    SoundId id;
};

// An id cannot be worked out from its key, which is why both are spelled out: "sayno" is SOUND_NO
// and "jlaugh" is SOUND_JASLAUGH. The search does not rely on the order of the rows, but if a key
// stood here twice, the upper row would win.
constexpr SoundKey kSoundKeys[] = {
    {"appear", SOUND_APPEAR},
    {"bell", SOUND_BELL},
    {"boil", SOUND_BOIL},
    {"cat", SOUND_CAT},
    {"catangry", SOUND_CATANGRY},
    {"cateat", SOUND_CATEAT},
    {"catlaugh", SOUND_CATLAUGH},
    {"catno", SOUND_CATNO},
    {"clap", SOUND_CLAP},
    {"click", SOUND_CLICK},
    {"comb", SOUND_COMB},
    {"cookieeat", SOUND_COOKIEEAT},
    {"crumble", SOUND_CRUMBLE},
    {"cry", SOUND_CRY},
    {"cut", SOUND_CUT},
    {"dadkiss", SOUND_DADKISS},
    {"dog", SOUND_DOG},
    {"doghappy", SOUND_DOGHAPPY},
    {"dogtense", SOUND_DOGTENSE},
    {"doorclose", SOUND_DOORCLOSE},
    {"dooropen", SOUND_DOOROPEN},
    {"dresspull", SOUND_DRESSPULL},
    {"drink", SOUND_DRINK},
    {"drop", SOUND_DROP},
    {"eat", SOUND_EAT},
    {"friendthanks", SOUND_FRNDTHANKS},
    {"girlok", SOUND_GIRLOK},
    {"hurray", SOUND_HURRAY},
    {"jashi", SOUND_JASHI},
    {"jlaugh", SOUND_JASLAUGH},
    {"jsobbing", SOUND_JASSOBBING},
    {"jtense", SOUND_JASTENSED},
    {"jump", SOUND_JUMP},
    {"laugh", SOUND_LAUGH},
    {"laylahi", SOUND_LAYLAHI},
    {"lick", SOUND_LICK},
    {"llaugh", SOUND_LAYLALAUGH},
    {"lolly", SOUND_LOLLY},
    {"lsobbing", SOUND_LAYLASOBBING},
    {"ltense", SOUND_LAYLATENSED},
    {"miahi", SOUND_MIAHI},
    {"mlaugh", SOUND_MIALAUGH},
    {"momlaugh", SOUND_MOMLAUGH},
    {"msobbing", SOUND_MIASOBBING},
    {"mtense", SOUND_MIATENSED},
    {"pemmikiss", SOUND_PEMMIKISS},
    {"photo", SOUND_PHOTO},
    {"pour", SOUND_POUR},
    {"radio", SOUND_RADIO},
    {"sayhi", SOUND_PEMMIHI},
    {"sayno", SOUND_NO},
    {"sayok", SOUND_OK},
    {"sayyes", SOUND_YES},
    {"shock", SOUND_SHOCK},
    {"smell", SOUND_SMELL},
    {"sobbing", SOUND_SOB},
    {"surprise", SOUND_SURPRISE},
    {"talk", SOUND_TALK},
    {"teadrink", SOUND_TEADRINK},
    {"tense", SOUND_TENSED},
    {"thanks", SOUND_THANKS},
    {"thumbdown", SOUND_THUMBDOWN},
    {"watch", SOUND_WATCH},
    {"wow", SOUND_WOW},
    {"yipee", SOUND_YIPEE},
    {"yuck", SOUND_YUCK},
};

}  // namespace

std::optional<SoundId> soundOfKey(std::string_view key) {
    for (const SoundKey& row : kSoundKeys) {
        // The whole key has to match, capitals included: "cat" does not find "catangry".
        if (row.key == key) return row.id;
    }
    return std::nullopt;
}

}  // namespace zoppel
