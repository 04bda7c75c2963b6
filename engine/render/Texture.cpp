/*
 * Reads pictures into RGBA32 surfaces and uploads them to one renderer at a time. Load either
 * decodes at once or, for a PNG with decoding on demand, records only path and size; surface, For
 * and rowCover then go through Decode, which hands the pixels to Adopt. The surface stays after an
 * upload, so a new renderer can be served without reading the file again. A list of live textures
 * lets ReleaseUploads drop a renderer's uploads, which must happen while that renderer still
 * exists.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {
// Every live texture, so a renderer going away can take its uploads with it.
std::vector<Texture*>& LiveTextures() {
    static auto* live = new std::vector<Texture*>();  // outlives every static texture
    return *live;
}
uint64_t gNextSerial = 1;
bool gDecodeOnDemand = false;
SDL_Renderer* gUploadOnLoad = nullptr;

// A PNG's width and height from its header, without decoding it.
bool PngSize(const std::string& path, int& width, int& height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    // Covers the 8-byte signature, the first chunk's length and type (at 12), then width (at 16)
    // and height (at 20).
    unsigned char header[24];
    const bool read = SDL_RWread(file, header, 1, sizeof header) == sizeof header;
    SDL_RWclose(file);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4))
        return false;
    // Big-endian read: bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    auto big = [&](int at) {
        return (static_cast<uint32_t>(header[at]) << 24) | (header[at + 1] << 16) |
               (header[at + 2] << 8) | header[at + 3];
    };
    const uint32_t w = big(16), h = big(20);
    // A size outside 1 to 16384 is not an error here: Load falls back to decoding the file at
    // once.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
}  // namespace

// Affects later Load calls only; textures already waiting stay that way until their pixels are
// asked for.
void Texture::SetDecodeOnDemand(bool onDemand) {
    gDecodeOnDemand = onDemand;
}

void Texture::SetUploadOnLoad(SDL_Renderer* renderer) {
    gUploadOnLoad = renderer;
}

SDL_Surface* Texture::surface() const {
    Decode();
    return surface_;
}

bool Texture::Decode() const {
    if (pendingPath_.empty()) return surface_ != nullptr;
    // The path is emptied before the read, so a failed file is neither retried nor logged again:
    // later calls see no pending path and report the null surface.
    const std::string path = std::move(pendingPath_);
    pendingPath_.clear();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Cannot read image " + path + ": " + IMG_GetError());
        return false;
    }
    // A changed size is only logged; Adopt then replaces the header's size with the real one.
    if (loaded->w != width_ || loaded->h != height_)
        Log::Error("Image " + path + " changed size since it was opened");
    Adopt(loaded);
    return surface_ != nullptr;
}

// Const because Decode calls it from const getters; it writes only mutable members. When
// conversion fails, the source is still freed, surface_ stays null and the size keeps its earlier
// value.
void Texture::Adopt(SDL_Surface* surface) const {
    // PNGs with alpha decode to RGBA32 already: a copy would only cost a picture's worth of
    // fresh pages. Pixels owned elsewhere are copied, since they may not outlive us.
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && !(surface->flags & SDL_PREALLOC)) {
        surface_ = surface;
    } else {
        surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
    }
    if (!surface_) {
        Log::Error("Texture " + name_ + ": " + SDL_GetError());
        return;
    }
    width_ = surface_->w;
    height_ = surface_->h;
}

Texture::Texture(SDL_Surface* surface, std::string name) : name_(std::move(name)) {
    LiveTextures().push_back(this);
    serial_ = gNextSerial++;
    if (surface) Adopt(surface);
}

// ReleaseUploads nulls texture_, so an upload it already freed is not destroyed a second time
// here.
Texture::~Texture() {
    std::erase(LiveTextures(), this);
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    int width = 0, height = 0;
    // Files that are not PNGs fail PngSize and are decoded below. A deferred texture is returned
    // without being uploaded, and errors in its pixel data surface later, in Decode.
    if (gDecodeOnDemand && PngSize(path, width, height)) {
        auto texture = std::make_shared<Texture>(nullptr, path);
        texture->pendingPath_ = path;
        texture->width_ = width;
        texture->height_ = height;
        return texture;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Cannot read image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(surface, path);
    // The file may have been read but its conversion in Adopt failed, which leaves no surface.
    if (!texture->surface()) return nullptr;
    if (gUploadOnLoad) texture->For(gUploadOnLoad);
    return texture;
}

const Texture::RowCover& Texture::rowCover() const {
    if (rowCover_) return *rowCover_;
    // Must come before height_ is read, since Adopt may change it.
    Decode();
    RowCover cover{height_, 0, height_};
    if (surface_ && surface_->format->Amask) {
        const SDL_PixelFormat& format = *surface_->format;
        SDL_LockSurface(surface_);
        bool opaqueBelow = true;  // every row from here down is wholly opaque
        // Scans from the bottom up. Four rows that are transparent, mixed, opaque, opaque give
        // firstVisible 1, endVisible 4 and opaqueFrom 2.
        for (int y = height_ - 1; y >= 0; --y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                static_cast<size_t>(y) * surface_->pitch);
            bool any = false, all = true;
            for (int x = 0; x < width_ && (all || !any); ++x) {  // done once both are known
                const Uint32 alpha = row[x] & format.Amask;
                any = any || alpha != 0;
                all = all && alpha == format.Amask;
            }
            if (any) {
                cover.firstVisible = y;
                // Zero means not set yet, as y + 1 is at least 1; the lowest visible row therefore
                // fixes the end.
                if (cover.endVisible == 0) cover.endVisible = y + 1;
            }
            opaqueBelow = opaqueBelow && all;
            if (opaqueBelow) cover.opaqueFrom = y;
        }
        SDL_UnlockSurface(surface_);
    } else if (surface_) {
        cover = {0, height_, 0};  // no alpha: every pixel is opaque
    }
    // With no visible row the start is still height_ and the end 0; both become 0 to form a plain
    // empty range, while opaqueFrom stays at height_.
    if (cover.endVisible <= cover.firstVisible) cover.firstVisible = cover.endVisible = 0;
    rowCover_ = cover;
    return *rowCover_;
}

std::shared_ptr<Texture> Texture::Shared(const std::string& path) {
    return AssetCache::Current().GetTexture(path);
}

// Switching renderers destroys the previous upload first. A null renderer just frees it. After a
// failed upload texture_ is null, so the next call tries again.
SDL_Texture* Texture::For(SDL_Renderer* renderer) {
    if (owner_ == renderer && texture_) return texture_;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = renderer;
    if (!renderer || !Decode()) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!texture_) {
        Log::Error("Cannot upload texture " + name_ + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return texture_;
}

}  // namespace engine

namespace engine {

void Texture::ReleaseUploads(SDL_Renderer* renderer) {
    // Stops Load from uploading to a renderer that is about to go.
    if (gUploadOnLoad == renderer) gUploadOnLoad = nullptr;
    for (Texture* texture : LiveTextures()) {
        if (texture->owner_ != renderer) continue;
        if (texture->texture_) SDL_DestroyTexture(texture->texture_);
        // Cleared so that the next For uploads afresh; the decoded pixels are kept.
        texture->texture_ = nullptr;
        texture->owner_ = nullptr;
    }
}

}  // namespace engine
