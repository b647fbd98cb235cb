#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <vector>

#include "platform/desktop/window.hpp"
#include "runtime/draw_list.hpp"

namespace zoppel {

/// Whether any of a picture lies within `view`; one that does not need not be drawn.
bool shows(const Mark& mark, const Rect& view);

/// The atlases that the scene on show needs, decoded off the main thread one at a time: each atlas's pixels are freed
/// as soon as they are in a texture, so that the memory never holds more than one atlas on its way there. Only those
/// of the first picture, before there is a window to show them in, are decoded side by side while it opens. An atlas
/// is held only as large as the scene draws it: in a window smaller than the pictures were made for, its texture is
/// smaller too, and it is decoded again, larger, should the scene come to draw it larger; but a small picture that the
/// scene comes to draw larger is decoded on its own instead, at the atlas's own size.
class Textures {
public:
    Textures(std::filesystem::path folder, const ArtLibrary& art);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    /// Textures are made with this renderer, and must go before it does.
    void attach(SDL_Renderer* renderer);
    void detach();

    /// Learns which atlases the list needs, those of what is in `view` first; when the scene has changed, it first
    /// drops all others. Starts decoding the most urgent one. Returns whether an atlas that the scene has drawn from
    /// has since come larger, so that what was composed of it is better composed again.
    bool prepare(const DrawList& list, const Rect& view);
    /// Between pictures: puts an atlas into a texture once it is decoded, and starts on the next that the scene may
    /// need, such as that of a character who has yet to come in. It never waits.
    void keepDecoding();

    /// What a picture is drawn from: a texture, and where the picture lies in it, in shares of its size.
    struct Source {
        SDL_Texture* texture = nullptr;
        Rect box;
    };
    /// Where to draw a sprite from, its atlas decoded and made now if need be. A picture that is drawn small looks
    /// smoother from the copy of half the size, which is made from the whole when it is first wanted; a small one that
    /// is drawn larger than its atlas is held comes from a close-up of its own.
    Source get(const Sprite& sprite, bool halved);
    /// After the renderer has lost what was drawn into its textures.
    void dropHalved();

    /// A sprite's pixels as 32-bit ARGB, row after row, or nothing yet while its atlas is still to come. A sprite
    /// larger than a few hundred pixels each way is not read: its pixels are empty.
    std::optional<std::vector<std::uint32_t>> read(const Sprite& sprite);

    [[nodiscard]] const Atlas& atlas(int index) const { return art_.atlases()[static_cast<std::size_t>(index)]; }

private:
    /// A picture drawn up to this much larger than its texture looks much as one drawn from a larger texture, and
    /// every decoding again costs a moment of waiting.
    static constexpr double kLargerAllowed = 1.2;

    struct Decoded {
        int atlas = 0;
        double scale = 1;
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        const Sprite* closeUp = nullptr;  ///< When these are the pixels of a close-up.
    };
    /// A small picture at its atlas's own size, with a little of what lies around it, which smoothing reaches.
    struct CloseUp {
        const Sprite* sprite = nullptr;
        SDL_Rect box{};  ///< In the atlas's pixels.
        SdlPointer<SDL_Texture> texture{nullptr, SDL_DestroyTexture};
    };
    struct Slot {
        bool wanted = false;  ///< By the scene on show.
        bool inView = false;
        /// The largest that the scene has drawn it yet, in texels to a pixel of the window, against the atlas's
        /// own size: 1 at most, and 0 before it is drawn.
        double needed = 0;
        SdlPointer<SDL_Texture> whole{nullptr, SDL_DestroyTexture};
        /// Of `whole`, or of the last one in this scene, against the atlas's own size; 0 before there was one.
        double scale = 0;
        SdlPointer<SDL_Texture> halved{nullptr, SDL_DestroyTexture};
        bool growing = false;  ///< Let go of in this scene, to be decoded larger.
        /// Of the small pictures that the scene draws larger than the texture holds them: one small thing seen close
        /// does not have all of its atlas decoded larger, and held so, beside everything else in the scene.
        std::vector<CloseUp> closeUps;

        /// Whether a texture of `scale` is large enough for the scene.
        [[nodiscard]] bool largeEnough() const { return needed <= scale * kLargerAllowed; }
        [[nodiscard]] bool enough() const { return whole && largeEnough(); }
        /// The share of its atlas's size that a texture of it has, or is to have: as large as it was, if that is
        /// enough; one that is only to be read, and not drawn yet, comes whole.
        [[nodiscard]] double scaleToHold() const;
    };

    /// The share of its atlas's size that a texture needs to show the sprite, drawn `scale` times its size, with at
    /// least a texel to a pixel; never less than what the window shows at the scene's own size, so that something that
    /// grows as it comes in, from nothing, is not decoded small first.
    [[nodiscard]] static double scaleFor(const Sprite& sprite, double scale, double pixelsAUnit);
    void wantCloseUp(Slot& slot, const Sprite& sprite);
    [[nodiscard]] double pixelsAUnit(const Rect& view) const;
    std::vector<std::uint32_t> read(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    SdlPointer<SDL_Texture> halve(const Slot& slot, const Atlas& page);
    void letGoOfDropped();
    void startDecoding(int atlas);
    void startDecoding(int atlas, const CloseUp& closeUp);
    void decodeNext();
    /// Waits for the atlases on their way and makes their textures, unless the scene has moved on without them.
    void finishDecoding();

    std::filesystem::path folder_;
    const ArtLibrary& art_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Slot> slots_;
    SdlPointer<SDL_Texture> piece_{nullptr, SDL_DestroyTexture};
    SdlPointer<SDL_Texture> speck_{nullptr, SDL_DestroyTexture};
    std::future<std::vector<Decoded>> decoding_;
    std::optional<int> asked_;  ///< The atlas of a sprite that was to be read.
    int scene_ = 0;
    bool grown_ = false;  ///< Since the last `prepare`.
};

}  // namespace zoppel
