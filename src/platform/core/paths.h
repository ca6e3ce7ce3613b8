#pragma once

#include <string>
#include <vector>

namespace sb::paths {

// Content roots, searched in order (the source assets, then what tools generated at build time).
void SetAssetRoots(std::vector<std::string> roots);
const std::vector<std::string>& AssetRoots();
// Full path of a content file, or "" when no root holds it.
std::string Resolve(const std::string& relative);
bool ReadText(const std::string& relative, std::string& out);
// The whole of a file by its full path; false when it cannot be opened or read.
bool ReadFile(const std::string& fullPath, std::string& out);

// Where saved files live (preferences, cloud store, analytics).
void SetDataDir(std::string dir);
const std::string& DataDir();

}  // namespace sb::paths
