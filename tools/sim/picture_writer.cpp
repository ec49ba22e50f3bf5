/*
 * Checks and builds the file names of a run's pictures, and writes the engine's current frame as a
 * PNG under one folder. Write checks the name before anything else, makes the renderer on first
 * use and keeps it for later pictures. Built without TESSELLIA_SIM_PICTURES, it still checks the
 * name but then returns a failure.
 */
#include "sim/picture_writer.h"

#include <cctype>
#include <cstdio>
#include <system_error>

#ifdef TESSELLIA_SIM_PICTURES
#include "platform/sdl_picture.h"
#endif

namespace tess::sim {

Failure CheckPictureName(const std::string& name) {
    const std::filesystem::path path(name);
    if (name.empty()) return "the picture's file name is empty";
    // On Windows "C:a.png" has a drive but is not absolute, so the root name and root directory
    // are tested separately.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return "picture \"" + name + "\" must be a path relative to the pictures folder";
    for (const auto& part : path) {
        if (part == "..") return "picture \"" + name + "\" may not leave the pictures folder";
    }
    if (path.extension() != ".png") return "picture \"" + name + "\" must end in .png";
    return std::nullopt;
}

// Step 3 with the label "after drop" gives "003-after_drop.png"; an empty label gives "003.png".
std::string SnapshotPictureName(int step, const std::string& label) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", step);
    std::string name = number;
    if (!label.empty()) name += '-';
    for (const char c : label) {
        // isalnum is undefined for a negative value, which a plain char can have for bytes outside
        // ASCII; hence the cast.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return name + ".png";
}

PictureWriter::PictureWriter(std::filesystem::path folder, int width, int height)
    : folder_(std::move(folder)), width_(width), height_(height) {}

PictureWriter::~PictureWriter() = default;

Failure PictureWriter::Write(Engine& engine, const std::string& name) {
    if (Failure bad = CheckPictureName(name)) return bad;
#ifdef TESSELLIA_SIM_PICTURES
    if (!picture_) {
        std::string error;
        picture_ = SoftwarePicture::Create(width_, height_, &error);
        if (!picture_) return "pictures cannot be drawn: " + error;
    }
    const std::filesystem::path path = folder_ / name;
    std::error_code made;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), made);
    if (made) return "cannot make the folder of " + path.string() + ": " + made.message();
    picture_->Draw(engine);
    std::string error;
    if (!picture_->SavePng(path.string(), &error)) return error;
    return std::nullopt;
#else
    (void)engine;
    return "this build has no desktop front end to draw pictures with";
#endif
}

}  // namespace tess::sim
