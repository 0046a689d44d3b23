/*
 * Picks a decoder from the leading signature bytes and turns the data into tightly packed RGBA8
 * rows. Both the PNG and the JPEG path parse the header, refuse an empty or oversized image
 * through TooLarge, and only then size the pixel buffer. Failure comes back as an empty optional
 * with a reason in error; the JPEG path leaves libjpeg by longjmp, so it works in a plain frame
 * and its caller builds the strings.
 */
#include "engine/render/ImageDecoder.h"

#include <png.h>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <cstring>

namespace engine {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Dividing the limit avoids the overflow that width * height could have. With maxPixels 100 and
// height 30, 100 / 30 is 3, so 3x30 passes and 4x30 is refused. The zero test on height must come
// before the division.
bool TooLarge(size_t width, size_t height, size_t maxPixels) {
    return width == 0 || height == 0 || width > maxPixels / height;
}

std::optional<DecodedImage> DecodePng(const uint8_t* bytes, size_t size, size_t maxPixels,
                                      std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng's simplified API checks this version and expects the other fields zeroed before the
    // first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) {
        SetError(error, std::string("PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    if (TooLarge(image.width, image.height, maxPixels)) {
        SetError(error, "PNG: " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                            " is more than " + std::to_string(maxPixels) + " pixels");
        // The read was begun but will not be finished, so libpng's state has to be released here.
        png_image_free(&image);
        return std::nullopt;
    }
    // Must be set before the size is computed: PNG_IMAGE_SIZE takes its four bytes per pixel from
    // the format, and the finish step converts to it.
    image.format = PNG_FORMAT_RGBA;
    DecodedImage decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    // Stride 0 means packed rows, top first; no background is needed because alpha is kept.
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
        SetError(error, std::string("PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return decoded;
}

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the decoder.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    // The cast works because manager is the first member of JpegError, so both share one address.
    auto* self = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, self->message);
    std::longjmp(self->jump, 1);
}

// Warnings (a truncated or damaged stream that libjpeg would patch with grey) are counted, not printed.
void JpegCountWarning(j_common_ptr info, int level) {
    if (level < 0) ++info->err->num_warnings;
}

// Plain C data only in this frame, so the jumps skip no destructor. Answers false with message filled on a
// decode error, damaged data or a refused size.
bool DecodeJpegInto(const uint8_t* bytes, size_t size, size_t maxPixels, DecodedImage* out, char* message,
                    size_t messageSize) {
    jpeg_decompress_struct info;
    JpegError failure;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = JpegErrorExit;
    failure.manager.emit_message = JpegCountWarning;
    failure.message[0] = '\0';
    // Returns 0 when set up and 1 after a fatal error. It comes before jpeg_create_decompress
    // because that call can already fail through error_exit.
    if (setjmp(failure.jump)) {
        std::snprintf(message, messageSize, "JPEG: %s", failure.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (TooLarge(info.image_width, info.image_height, maxPixels)) {
        std::snprintf(message, messageSize, "JPEG: %ux%u is more than %zu pixels", info.image_width,
                      info.image_height, maxPixels);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Set after the header, which fills in defaults, and before decompression starts.
    // libjpeg-turbo writes the fourth byte as 255, so the image is opaque.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    const size_t stride = static_cast<size_t>(info.output_width) * 4;
    out->rgba.resize(stride * info.output_height);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
    // row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // Counted after the finish call, which can add a warning of its own, such as a missing end
    // marker.
    const bool damaged = failure.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    if (damaged) std::snprintf(message, messageSize, "JPEG: the data is damaged or cut short");
    return !damaged;
}

}  // namespace

std::optional<DecodedImage> ImageDecoder::Decode(const uint8_t* bytes, size_t size, size_t maxPixels,
                                                 std::string* error) {
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!bytes || size < 4) {
        SetError(error, "no image data");
        return std::nullopt;
    }
    // Inputs of 4 to 7 bytes skip the comparison, which would read past their end.
    if (size >= 8 && std::memcmp(bytes, pngSignature, 8) == 0)
        return DecodePng(bytes, size, maxPixels, error);
    if (bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) {
        DecodedImage decoded;
        char message[JMSG_LENGTH_MAX + 64] = {};
        if (!DecodeJpegInto(bytes, size, maxPixels, &decoded, message, sizeof message)) {
            SetError(error, message);
            return std::nullopt;
        }
        return decoded;
    }
    SetError(error, "neither PNG nor JPEG data");
    return std::nullopt;
}

}  // namespace engine
