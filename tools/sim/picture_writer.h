#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "sim/failure.h"

namespace tess {
class Engine;
class SoftwarePicture;
}  // namespace tess

namespace tess::sim {

// A picture's file name as a scenario gives it: a relative path ending in ".png" that stays
// inside the pictures folder (no "..", no root). Scenarios come with bug reports, so a name
// may not write anywhere else on the machine.
Failure CheckPictureName(const std::string& name);

// "003-after-drop.png": the file of the picture taken with snapshot step `step`, its label
// kept to letters, digits, '-' and '_'.
std::string SnapshotPictureName(int step, const std::string& label);

// Draws frames of a run as the desktop game draws them (software renderer, no display) and
// writes them as PNG files under one folder. The drawing machinery is made on the first picture.
class PictureWriter {
public:
    PictureWriter(std::filesystem::path folder, int width, int height);
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Draws the engine's frame and writes it to `name` (checked with CheckPictureName) under
    // the folder, making the folders it needs.
    Failure Write(Engine& engine, const std::string& name);

private:
    std::filesystem::path folder_;
    int width_;
    int height_;
    std::unique_ptr<SoftwarePicture> picture_;
};

}  // namespace tess::sim
