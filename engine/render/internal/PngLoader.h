#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Sprite;

// Reads a PNG content file into a Sprite (a texture with a picture's size): the ".png" loader of the
// resource catalogue. Logs what is wrong, naming the file, and returns null when the file is unusable.
std::shared_ptr<Sprite> LoadPng(const std::filesystem::path& file, const std::string& path);

}  // namespace engine
