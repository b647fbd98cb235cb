#include "game/sound_library.hpp"

#include <algorithm>

namespace zoppel {
namespace {

constexpr LibraryEntry<MusicId> kMusics[] = {
    {.id = MUSIC_WELCOME, .sound = "WelcomeSound_Zoppel", .volume = 0.5, .loops = true},
    {.id = MUSIC_INGAME1, .sound = "IngameSound1_Zoppel", .volume = 0.3, .loops = true},
    {.id = MUSIC_INGAME2, .sound = "IngameSound2_Zoppel", .volume = 0.3, .loops = true},
    {.id = MUSIC_INGAME3, .sound = "IngameSound3_Zoppel", .volume = 0.6, .loops = true},
    {.id = MUSIC_INGAME4, .sound = "IngameSound4_Zoppel", .volume = 0.3, .loops = true},
    {.id = MUSIC_YOUWIN, .sound = "WinSound_Zoppel", .volume = 0.5, .loops = true},
    {.id = MUSIC_GAMEOVER, .sound = "LoseSound_Zoppel", .volume = 0.5, .loops = true},
};

constexpr LibraryEntry<SoundId> kEffects[] = {
    {.id = SOUND_WATCH, .sound = "WatchSound_Zoppel"},
    {.id = SOUND_TENSED, .sound = "TensedSound_Zoppel"},
    {.id = SOUND_CRY, .sound = "CrySound_Zoppel", .loops = true},
    {.id = SOUND_LAUGH, .sound = "LaughSound_Zoppel", .volume = 0.8, .loops = true},
    {.id = SOUND_SOB, .sound = "SobSound_Zoppel", .loops = true},
    {.id = SOUND_CLAP, .sound = "ClapSound_Zoppel", .volume = 0.8, .loops = true},
    {.id = SOUND_CLICK, .sound = "ClickSound_Zoppel", .volume = 2},
    {.id = SOUND_DROP, .sound = "DropSound_Zoppel"},
    {.id = SOUND_TALK, .sound = "TalkSound_Zoppel", .loops = true},
    {.id = SOUND_PEMMIKISS, .sound = "PemmiKiss_Zoppel"},
    {.id = SOUND_DADKISS, .sound = "DadKiss_Zoppel"},
    {.id = SOUND_WELLAUGH, .sound = "LaughSound_Zoppel", .volume = 0.8},
    {.id = SOUND_COMB, .sound = "CombSound_Zoppel", .loops = true},
    {.id = SOUND_YUCK, .sound = "YuckSound_Zoppel"},
    {.id = SOUND_BOIL, .sound = "WaterBoil_Zoppel", .volume = 0.8, .loops = true},
    {.id = SOUND_HURRAY, .sound = "HurraySound_Zoppel"},
    {.id = SOUND_MOMLAUGH, .sound = "MomLaugh_Zoppel"},
    {.id = SOUND_LICK, .sound = "MouthLick_Zoppel"},
    {.id = SOUND_EAT, .sound = "EatSound_Zoppel", .loops = true},
    {.id = SOUND_OK, .sound = "OkSound_Zoppel", .volume = 3},
    {.id = SOUND_COOKIEEAT, .sound = "CookieEatSound_Zoppel"},
    {.id = SOUND_RING, .sound = "RingSound_Zoppel", .volume = 0.8, .loops = true},
    {.id = SOUND_BLOW, .sound = "BlowSound_Zoppel"},
    {.id = SOUND_JUMP, .sound = "JumpSound_Zoppel", .volume = 0.6},
    {.id = SOUND_POUR, .sound = "PourSound_Zoppel", .loops = true},
    {.id = SOUND_DRINK, .sound = "DrinkSound_Zoppel", .volume = 3, .loops = true},
    {.id = SOUND_DOOROPEN, .sound = "DoorOpen_Zoppel"},
    {.id = SOUND_DOORCLOSE, .sound = "DoorClose_Zoppel"},
    {.id = SOUND_APPEAR, .sound = "AppearSound_Zoppel"},
    {.id = SOUND_CATEAT, .sound = "CatEat_Zoppel"},
    {.id = SOUND_YES, .sound = "YesSound_Zoppel"},
    {.id = SOUND_DOG, .sound = "DogSound_Zoppel"},
    {.id = SOUND_PEMMIHI, .sound = "PemmiHi_Zoppel"},
    {.id = SOUND_BELL, .sound = "BellSound_Zoppel", .loops = true},
    {.id = SOUND_PHOTO, .sound = "PhotoSound_Zoppel"},
    {.id = SOUND_WOW, .sound = "WowSound_Zoppel"},
    {.id = SOUND_SHOCK, .sound = "ShockSound_Zoppel"},
    {.id = SOUND_YIPEE, .sound = "YipeeSound_Zoppel", .volume = 3},
    {.id = SOUND_CUT, .sound = "CutterSound_Zoppel", .loops = true},
    {.id = SOUND_CATLAUGH, .sound = "CatLaugh_Zoppel"},
    {.id = SOUND_CAT, .sound = "CatSound_Zoppel"},
    {.id = SOUND_DOGTENSE, .sound = "DogTense_Zoppel"},
    {.id = SOUND_CATANGRY, .sound = "CatAngry_Zoppel"},
    {.id = SOUND_DOGHAPPY, .sound = "DogHappy_Zoppel"},
    {.id = SOUND_CATNO, .sound = "CatNo_Zoppel", .volume = 3},
    {.id = SOUND_THANKS, .sound = "ThanksSound_Zoppel", .volume = 3},
    {.id = SOUND_LOLLY, .sound = "LollySound_Zoppel", .loops = true},
    {.id = SOUND_RADIO, .sound = "RadioSound_Zoppel", .loops = true},
    {.id = SOUND_DRESSPULL, .sound = "DressPull_Zoppel"},
    {.id = SOUND_CRUMBLE, .sound = "PaperCrumble_Zoppel"},
    {.id = SOUND_JASHI, .sound = "DazHi_Zoppel"},
    {.id = SOUND_LAYLAHI, .sound = "VuvuzHi_Zoppel"},
    {.id = SOUND_MIAHI, .sound = "DuvHi_Zoppel"},
    {.id = SOUND_MIATENSED, .sound = "DuvTensed_Zoppel"},
    {.id = SOUND_MIASOBBING, .sound = "DuvSobbing_Zoppel"},
    {.id = SOUND_MIALAUGH, .sound = "DuvLaugh_Zoppel"},
    {.id = SOUND_TEADRINK, .sound = "TeaDrink_Zoppel"},
    {.id = SOUND_GIRLOK, .sound = "GirlOk_Zoppel"},
    {.id = SOUND_SMELL, .sound = "SmellSound_Zoppel"},
    {.id = SOUND_SURPRISE, .sound = "SurpriseSound_Zoppel"},
    {.id = SOUND_THUMBDOWN, .sound = "ThumbDown_Zoppel"},
    {.id = SOUND_FRNDTHANKS, .sound = "FriendThanks_Zoppel"},
};

}  // namespace

std::span<const LibraryEntry<MusicId>> musicLibrary() {
    return kMusics;
}

std::span<const LibraryEntry<SoundId>> effectLibrary() {
    return kEffects;
}

std::vector<std::string_view> librarySoundClasses() {
    std::vector<std::string_view> classes;
    for (const auto& music : kMusics) classes.push_back(music.sound);
    for (const auto& effect : kEffects) classes.push_back(effect.sound);
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

}  // namespace zoppel
