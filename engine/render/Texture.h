#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// Pixels kept in memory as a surface, uploaded to a renderer on first draw. Loading needs no
// window, so atlases can be read before the display exists (and by tests that never draw).
class Texture {
public:
    // Takes ownership of the surface (converted to RGBA32).
    explicit Texture(SDL_Surface* surface, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A PNG (or any format SDL_image reads); null with a logged error when unreadable.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // The same, read once per path and kept across scene loads (AssetCache): shared, so what
    // one user sets on it (repeat) every user of that picture sees.
    static std::shared_ptr<Texture> Shared(const std::string& path);

    // A PNG read by Load may wait to be decoded until its pixels are first needed (drawn, or
    // asked for): its size comes from the file's header. A headless run that draws nothing
    // then holds none of them. Off by default; the display turns it on where it pays.
    static void SetDecodeOnDemand(bool onDemand);
    // Pictures decoded by Load while a renderer is set here are uploaded to it at once, so a
    // scene's first frame does not wait on the uploads of everything the scene loaded. The
    // display sets its renderer; ReleaseUploads stops it.
    static void SetUploadOnLoad(SDL_Renderer* renderer);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    uint64_t serial() const { return serial_; }  // creation order; sorts draws into batches
    // The pixels, decoded now if they were waiting; null when they cannot be read.
    SDL_Surface* surface() const;
    // The uploaded texture for this renderer; uploads (once) when the renderer changed.
    SDL_Texture* For(SDL_Renderer* renderer);
    // Frees every upload made for `renderer` and uploads nothing more to it; the display calls
    // it before destroying one.
    static void ReleaseUploads(SDL_Renderer* renderer);
    // Whether texture coordinates wrap (repeating backgrounds); drawing handles the wrap.
    bool repeat = false;

    // Which rows of the picture matter to what is drawn under and over it: rows outside
    // [firstVisible, endVisible) are wholly transparent and need no copying, and from row
    // `opaqueFrom` to the bottom every pixel is wholly opaque, so nothing behind them shows.
    struct RowCover {
        int firstVisible = 0;
        int endVisible = 0;
        int opaqueFrom = 0;
    };
    // Read from the pixels on first use (a pass over the picture), then kept.
    const RowCover& rowCover() const;

private:
    // Reads the pixels of a picture that waited (once; an unreadable file is said once).
    bool Decode() const;
    // Takes the pixels of `surface` (freed) as this picture's, converted to RGBA32.
    void Adopt(SDL_Surface* surface) const;

    mutable SDL_Surface* surface_ = nullptr;
    mutable std::string pendingPath_;  // the file whose pixels are not read yet
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    mutable int width_ = 0, height_ = 0;
    std::string name_;
    uint64_t serial_ = 0;
    mutable std::optional<RowCover> rowCover_;
};

}  // namespace engine
