#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace sb {

// Addresses and labels of the game's content. A catalog file lists entries
//   {"address": "...", "file": "path under a content root", "labels": ["..."]}
// under "assets", and may pull in further catalog files through "include" (the clips that are
// generated at build time list themselves that way).
class AssetCatalog {
  public:
    struct Entry {
        std::string address;
        std::string file;
        std::vector<std::string> labels;
    };

    // Adds the entries of one catalog text; `includes` receives the files it names. A later entry
    // of the same address replaces the earlier one in place.
    bool Parse(const std::string& json, std::vector<std::string>* includes = nullptr,
               std::string* error = nullptr);
    // Reads a catalog file from the content roots and everything it includes. False when the
    // file itself is missing or malformed; a bad include is logged and skipped.
    bool LoadFile(const std::string& relative);

    const Entry* Find(const std::string& address) const;
    // Entries of a label in catalog order.
    std::vector<const Entry*> WithLabel(const std::string& label) const;
    std::size_t size() const { return entries_.size(); }
    void Clear();

  private:
    bool LoadFileDepth(const std::string& relative, int depth);
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace sb
