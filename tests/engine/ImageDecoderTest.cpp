/*
 * Feeds small generated PNG and JPEG images, whole, cut short or over the pixel limit, to the
 * decoder, then checks how a decoded image lands in a texture. The decoder gives rows from the top
 * down and the texture counts them from the bottom up.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/TestImages.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"

using namespace engine;

TEST(ImageDecoder, DecodesWithinThePixelLimitAndRefusesTheRest) {
    const std::string png = TestPng(12, 6);
    const std::string jpeg = TestJpeg(16, 8);
    const struct {
        const char* name;
        std::string bytes;
        // The limit is inclusive: the 12 by 6 PNG has 72 pixels and passes at 72 but not at 71.
        // The 16 by 8 JPEG has 128 and fails at 100.
        size_t maxPixels;
        int width;  // 0: refused
        const char* error;
    } cases[] = {
        {"PNG", png, 1000, 12, ""},
        {"JPEG", jpeg, 1000, 16, ""},
        {"PNG at the limit", png, 72, 12, ""},
        {"PNG over the limit", png, 71, 0, "more than 71 pixels"},
        {"JPEG over the limit", jpeg, 100, 0, "more than 100 pixels"},
        {"cut PNG", png.substr(0, png.size() - 20), 1000, 0, "PNG"},
        {"cut JPEG", jpeg.substr(0, jpeg.size() / 2), 1000, 0, "JPEG"},
        {"PNG header only", png.substr(0, 8), 1000, 0, "PNG"},
        {"JPEG marker only", std::string("\xff\xd8\xff\xe0", 4), 1000, 0, "JPEG"},
        {"text", "not an image at all", 1000, 0, "neither PNG nor JPEG"},
        {"empty", "", 1000, 0, "no image data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto image = ImageDecoder::Decode(reinterpret_cast<const uint8_t*>(c.bytes.data()),
                                                c.bytes.size(), c.maxPixels, &error);
        if (c.width == 0) {
            EXPECT_FALSE(image.has_value());
            // The expected text only has to occur somewhere in the message, so wording around it
            // may change.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(image.has_value()) << error;
        EXPECT_EQ(image->width, c.width);
        // Both test images are twice as wide as they are high.
        EXPECT_EQ(image->height, c.width / 2);
        ASSERT_EQ(image->rgba.size(), static_cast<size_t>(image->width) * image->height * 4);
        // The first pixel is red, its neighbour blue (JPEG within its loss).
        EXPECT_GT(image->rgba[0], 150);
        EXPECT_LT(image->rgba[2], 120);
        // Four bytes a pixel make this byte 22, the blue value of the sixth pixel in the top row.
        EXPECT_GT(image->rgba[4 * 5 + 2], 150);
        EXPECT_EQ(image->rgba[3], 255);
    }
}

TEST(ImageDecoder, TextureTakesTheRowsBottomUp) {
    const std::string png = TestPng(4, 2);
    // The error argument is left out here, so callers that do not want the message need not pass
    // one.
    const auto image = ImageDecoder::Decode(reinterpret_cast<const uint8_t*>(png.data()), png.size(), 100);
    ASSERT_TRUE(image.has_value());
    Texture texture;
    texture.SetImage(*image);
    EXPECT_EQ(texture.width(), 4);
    EXPECT_EQ(texture.height(), 2);
    // The image's top-left red pixel is the texture's top row, y = 1.
    EXPECT_GT(texture.GetPixel(0, 1).r, 0.9f);
    EXPECT_LT(texture.GetPixel(0, 0).r, 0.1f);
}
