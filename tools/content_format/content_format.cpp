/*
 * Parses JSON text and writes it out again in one fixed layout. Format hands the parsed tree to
 * Emit, which asks Flat for the one-line form of a value and keeps it if it fits. Otherwise Emit
 * puts the members on lines of their own and calls itself for each of them.
 */
#include "content_format.h"

#include <nlohmann/json.hpp>

namespace sb::content_format {

namespace {
using Json = nlohmann::ordered_json;

// Invalid UTF-8 in a string becomes the replacement character; the default handler would throw.
std::string Scalar(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool NumbersOnly(const Json& j) {
    if (!j.is_array()) return false;
    for (const Json& e : j)
        if (!e.is_number()) return false;
    return true;
}

// The whole value on one line: {"a": 1, "b": [1, 2]}.
std::string Flat(const Json& j) {
    std::string s;
    if (j.is_object()) {
        if (j.empty()) return "{}";
        s = "{";
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it != j.begin()) s += ", ";
            s += Scalar(it.key()) + ": " + Flat(it.value());
        }
        return s + "}";
    }
    if (j.is_array()) {
        if (j.empty()) return "[]";
        s = "[";
        for (size_t i = 0; i < j.size(); ++i) s += (i ? ", " : "") + Flat(j[i]);
        return s + "]";
    }
    return Scalar(j);
}

// `used` columns of the line are taken before the value; `tail` after it (a comma).
std::string Emit(const Json& j, int indent, int used, int tail, int width) {
    std::string flat = Flat(j);
    if (!j.is_structured() || j.empty() || NumbersOnly(j) ||
        used + static_cast<int>(flat.size()) + tail <= width)
        return flat;
    std::string pad(static_cast<size_t>(indent + 2), ' ');
    std::string s = j.is_object() ? "{\n" : "[\n";
    size_t n = j.size(), i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
        // The comma takes a column as well. At the top level, key "pos" with its quotes, colon and
        // space ends at column 2 + 7 = 9, so with a width of 100 a value of up to 90 characters
        // stays on the line.
        int comma = i + 1 < n ? 1 : 0;
        s += pad;
        int col = indent + 2;
        if (j.is_object()) {
            std::string key = Scalar(it.key()) + ": ";
            s += key;
            col += static_cast<int>(key.size());
        }
        s += Emit(it.value(), indent + 2, col, comma, width);
        s += comma ? ",\n" : "\n";
    }
    return s + std::string(static_cast<size_t>(indent), ' ') + (j.is_object() ? "}" : "]");
}
}  // namespace

std::string Format(const std::string& text, std::string* error, int width) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not JSON";
        return "";
    }
    return Emit(j, 0, 0, 0, width) + "\n";
}

}  // namespace sb::content_format
