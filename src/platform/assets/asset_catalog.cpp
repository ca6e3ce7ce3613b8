/*
 * Merges catalog JSON into an ordered list of entries, with an index from each address to its
 * position in that list. LoadFile starts a recursion at depth 0: each level reads one file, has
 * Parse merge its entries, then follows the includes Parse handed back. A file's own entries go in
 * before those of its includes, so an included file wins when both name the same address. Find
 * goes through the index, while WithLabel scans the list.
 */
#include "platform/assets/asset_catalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/json_depth.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace sb {
namespace {
constexpr int kMaxIncludeDepth = 8;

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}
}  // namespace

bool AssetCatalog::Parse(const std::string& text, std::vector<std::string>* includes,
                         std::string* error) {
    if (!JsonNestingWithin(text)) return Fail(error, "nests too deep");
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Fail(error, "not a JSON object");
    std::vector<Entry> parsed;
    if (j.contains("assets")) {
        const auto& list = j["assets"];
        if (!list.is_array()) return Fail(error, "\"assets\" is not a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& e = list[i];
            if (!e.is_object() || !e.contains("address") || !e["address"].is_string() ||
                !e.contains("file") || !e["file"].is_string())
                return Fail(error, Str("entry ", i, " needs a text \"address\" and \"file\""));
            Entry entry{e["address"].get<std::string>(), e["file"].get<std::string>(), {}};
            if (entry.address.empty())
                return Fail(error, Str("entry ", i, " has an empty address"));
            if (e.contains("labels")) {
                if (!e["labels"].is_array()) return Fail(error, Str("entry ", i, ": bad labels"));
                for (const auto& l : e["labels"]) {
                    if (!l.is_string()) return Fail(error, Str("entry ", i, ": bad labels"));
                    entry.labels.push_back(l.get<std::string>());
                }
            }
            parsed.push_back(std::move(entry));
        }
    }
    if (j.contains("include")) {
        if (!j["include"].is_array()) return Fail(error, "\"include\" is not a list");
        for (const auto& f : j["include"]) {
            if (!f.is_string()) return Fail(error, "\"include\" holds a non-text");
            // A later non-text item still fails the parse, so on false this list may be partly
            // filled and must not be used.
            if (includes) includes->push_back(f.get<std::string>());
        }
    }
    // Only a fully valid file changes the catalog.
    for (auto& e : parsed) {
        // Replacing in the same slot keeps the other positions in the index valid. Addresses a, b,
        // a leave two entries, with the last a at position 0.
        if (auto it = index_.find(e.address); it != index_.end()) {
            entries_[it->second] = std::move(e);
        } else {
            // Must come before the push: size() is still the new entry's position, and its address
            // has not been moved away yet.
            index_[e.address] = entries_.size();
            entries_.push_back(std::move(e));
        }
    }
    return true;
}

bool AssetCatalog::LoadFile(const std::string& relative) {
    return LoadFileDepth(relative, 0);
}

bool AssetCatalog::LoadFileDepth(const std::string& relative, int depth) {
    std::string text;
    if (!paths::ReadText(relative, text)) {
        log::Error(Str("asset catalog: cannot read ", relative));
        return false;
    }
    std::vector<std::string> includes;
    std::string error;
    if (!Parse(text, &includes, &error)) {
        log::Error(Str("asset catalog: ", relative, ": ", error));
        return false;
    }
    for (const auto& inc : includes) {
        // The first file has depth 0, so files are read down to depth 7 and their includes are
        // refused. This also ends a cycle: a file that includes itself once is read 8 times.
        if (depth + 1 >= kMaxIncludeDepth) {
            log::Error(Str("asset catalog: ", relative, ": includes nested too deep at ", inc));
            continue;
        }
        LoadFileDepth(inc, depth + 1);
    }
    return true;
}

const AssetCatalog::Entry* AssetCatalog::Find(const std::string& address) const {
    auto it = index_.find(address);
    // Points into the list, so a later Parse or Clear can leave it dangling.
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::vector<const AssetCatalog::Entry*> AssetCatalog::WithLabel(const std::string& label) const {
    std::vector<const Entry*> out;
    for (const auto& e : entries_)
        if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) out.push_back(&e);
    return out;
}

void AssetCatalog::Clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace sb
