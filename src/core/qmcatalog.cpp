/*
 * Reads a compiled Qt translation file into a map from context and source text to the first
 * translation, without Qt. load() checks the 16-byte header, walks the tagged blocks and decodes
 * only the messages block. There, each message is a run of tagged fields closed by an end tag, and
 * translations arrive as big-endian UTF-16 and are stored as UTF-8. translate() rebuilds the same
 * key, context and source joined by the byte 0x04, so both sides must join them identically.
 */
#include "core/qmcatalog.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <algorithm>

namespace {

const unsigned char kMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                  0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
enum : uint8_t { kMessagesBlock = 0x69 };
// Tags of one message in the messages block.
enum : uint8_t {
    kEnd = 1, kSourceText16 = 2, kTranslation = 3, kContext16 = 4, kObsolete1 = 5,
    kSourceText = 6, kContext = 7, kComment = 8, kObsolete2 = 9
};

uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Encodes a code point as one to four UTF-8 bytes: U+00E4 gives C3 A4.
void putUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Translations are stored as UTF-16, big-endian.
std::string utf8FromUtf16Be(const unsigned char* p, size_t bytes) {
    std::string out;
    out.reserve(bytes / 2);
    // Steps two bytes at a time; an odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        uint32_t c = uint32_t(p[i]) << 8 | p[i + 1];
        // A high surrogate is joined with the next unit only when that unit is a low surrogate:
        // D83D DE00 gives U+1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes) {
            const uint32_t low = uint32_t(p[i + 2]) << 8 | p[i + 3];
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        putUtf8(out, c);
    }
    return out;
}

}  // namespace

bool QmCatalog::load(const std::string& path) {
    byKey_.clear();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // Opened at the end, tellg gives the file size; a failed tellg (-1) becomes 0.
    std::string file(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    if (!in.read(file.data(), std::streamsize(file.size()))) return false;
    const auto* d = reinterpret_cast<const unsigned char*>(file.data());
    if (file.size() < 16 || std::memcmp(d, kMagic, 16) != 0) return false;
    // Blocks: a tag, a length, the data. Only the messages are needed: they carry context and source.
    for (size_t pos = 16; pos + 5 <= file.size();) {
        const uint8_t block = d[pos];
        const size_t len = be32(d + pos + 1);
        pos += 5;
        // A block claiming more bytes than remain makes load return false.
        if (len > file.size() - pos) return false;
        if (block == kMessagesBlock) {
            const unsigned char* m = d + pos;
            const unsigned char* end = m + len;
            std::string context, source, comment, translation;
            bool hasTranslation = false;
            while (m < end) {
                const uint8_t tag = *m++;
                if (tag == kEnd) {
                    // A message is kept only with a non-empty translation and no comment; emplace
                    // keeps the first of any duplicate keys.
                    if (hasTranslation && comment.empty() && !translation.empty())
                        byKey_.emplace(context + '\x04' + source, translation);
                    context.clear(), source.clear(), comment.clear(), translation.clear();
                    hasTranslation = false;
                    continue;
                }
                // Obsolete fields carry a four-byte value, which is skipped unread.
                if (tag == kObsolete1 || tag == kObsolete2) {
                    if (end - m < 4) return false;
                    m += 4;
                    continue;
                }
                // With an unknown tag the following fields cannot be located, so the file is
                // rejected.
                if (tag != kSourceText16 && tag != kTranslation && tag != kContext16 && tag != kSourceText &&
                    tag != kContext && tag != kComment)
                    return false;
                if (end - m < 4) return false;
                uint32_t n = be32(m);
                m += 4;
                if (n == 0xFFFFFFFFu) n = 0;  // a null string
                if (n > size_t(end - m)) return false;
                if (tag == kTranslation && !hasTranslation) {  // the first of plural forms
                    translation = utf8FromUtf16Be(m, n);
                    hasTranslation = true;
                } else if (tag == kSourceText) {
                    source.assign(reinterpret_cast<const char*>(m), n);
                } else if (tag == kContext) {
                    context.assign(reinterpret_cast<const char*>(m), n);
                } else if (tag == kComment) {
                    comment.assign(reinterpret_cast<const char*>(m), n);
                }
                m += n;
            }
        }
        pos += len;
    }
    // A well-formed file without any usable message also reports false.
    return !byKey_.empty();
}

std::string QmCatalog::translate(const char* context, const char* text) const {
    const auto it = byKey_.find(std::string(context) + '\x04' + text);
    return it == byKey_.end() ? std::string() : it->second;
}
