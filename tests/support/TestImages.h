/*
 * Builds a small known picture in memory and encodes it as PNG or JPEG, collecting the encoder's
 * output in a string.
 */
#pragma once
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

// Small images encoded for decoder tests: a w x h picture whose top-left pixel is red and the rest blue.
inline std::vector<uint8_t> TestPixels(int w, int h) {
    // Four bytes a pixel, so 2 x 2 takes 16; the cast comes first so the product is not computed
    // in int.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int i = 0; i < w * h; ++i) {
        const bool first = i == 0;
        rgba[i * 4 + 0] = first ? 255 : 0;
        rgba[i * 4 + 1] = 0;
        rgba[i * 4 + 2] = first ? 0 : 255;
        rgba[i * 4 + 3] = 255;
    }
    return rgba;
}

// The encoder may call this several times per image, so it appends rather than assigns.
inline void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

inline std::string TestPng(int w, int h) {
    std::string out;
    const auto rgba = TestPixels(w, h);
    stbi_write_png_to_func(&AppendBytes, &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

inline std::string TestJpeg(int w, int h) {
    std::string out;
    const auto rgba = TestPixels(w, h);
    // JPEG is lossy and drops alpha, so decoded colours match only roughly.
    stbi_write_jpg_to_func(&AppendBytes, &out, w, h, 4, rgba.data(), 95);
    return out;
}
