#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace aisle {

class Scene;

// Text files that ship with the game and are loaded by name, such as the localization table:
// "<assets>/Resources/<name>.txt", UTF-8, a leading byte-order mark tolerated. Editor tools write
// them back through Write.
class TextResources {
public:
    // Assets found from the working directory ("Assets/Resources"), else the source tree's.
    static std::shared_ptr<TextResources> MakeDefault(Scene& scene);

    // `assetsRoot` is the Assets folder; the resources are in its Resources folder.
    explicit TextResources(std::filesystem::path assetsRoot);

    // The text without a byte-order mark; nullopt, with an error naming the path, when the file is
    // missing or cannot be read, or the name is not a plain resource name.
    std::optional<std::string> Load(std::string_view name) const;
    // Replaces the resource through a temporary file and a rename. False, with an error, when it
    // cannot be written.
    bool Write(std::string_view name, std::string_view text) const;

    std::filesystem::path PathOf(std::string_view name) const;
    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace aisle
