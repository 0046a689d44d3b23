/*
 * Encodes a tiny PNG in memory, decodes it through Texture to check the row order, then feeds it
 * damaged and empty input to check that the earlier image survives.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

using namespace engine;

TEST(Texture, DecodesImageBytesBottomRowFirstAndRefusesCorruptData) {
    // A 2x2 PNG: top row red, green; bottom row blue, white.
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::vector<uint8_t> png;
    // stb may deliver the PNG in several chunks, so each call appends; the lambda captures nothing
    // because stb takes a plain function pointer.
    auto append = [](void* out, void* data, int size) {
        auto* bytes = static_cast<uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(out)->insert(static_cast<std::vector<uint8_t>*>(out)->end(), bytes,
                                                        bytes + size);
    };
    // The stride of 8 is 2 pixels of 4 bytes.
    ASSERT_TRUE(stbi_write_png_to_func(append, &png, 2, 2, 4, pixels, 8));
    Texture texture;
    ASSERT_TRUE(texture.LoadImage(png.data(), png.size()));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel(0, 0), glm::vec4(0, 0, 1, 1));  // bottom-left
    EXPECT_EQ(texture.GetPixel(1, 1), glm::vec4(0, 1, 0, 1));  // top-right
    uint64_t version = texture.version();

    LogCapture log;
    // Half the file keeps the PNG signature but loses the end.
    std::vector<uint8_t> corrupt(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    EXPECT_FALSE(texture.LoadImage(corrupt.data(), corrupt.size()));
    EXPECT_FALSE(texture.LoadImage(nullptr, 0));
    EXPECT_EQ(texture.version(), version);  // unchanged
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(Texture::Load("textures/missing.png"), nullptr);
}
