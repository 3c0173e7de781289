#pragma once
// A translation file made by lrelease (.qm), read without Qt: klangora-cli speaks English without loading
// Qt's libraries, which would cost every run several milliseconds.

#include <string>
#include <unordered_map>

class QmCatalog {
public:
    // False when the file cannot be read or is no translation file; the catalog is then empty.
    bool load(const std::string& path);
    // The translation of text in context (UTF-8), or "" when the file has none.
    std::string translate(const char* context, const char* text) const;
    size_t size() const { return byKey_.size(); }

private:
    std::unordered_map<std::string, std::string> byKey_;  // context '\x04' source -> translation
};
