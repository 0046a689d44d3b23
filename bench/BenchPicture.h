#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/render/gl/Framebuffer.h"

namespace bench_picture {

// Writes the measured frame to $GROCELLA_BENCH_SHOTS/<name>.png when that folder is set, to compare pictures.
inline void Keep(engine::Framebuffer& target, const std::string& name) {
    const char* folder = std::getenv("GROCELLA_BENCH_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    engine::Screenshot::WritePng(std::filesystem::path(folder) / (name + ".png"), target.width(),
                                 target.height(), target.ReadPixels());
}

}  // namespace bench_picture
