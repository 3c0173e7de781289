// klangora-cli echo: the echo wizard without a window.
#include <string>
#include <vector>

#include "cli/command.h"
#include "tools/echo.h"

namespace {

const char* const kUsage =
    "klangora-cli echo IN OUT --track N --delay TICKS --volume PERCENT [--instrument P] [--name TEXT]";

// Track names are stored as Latin-1 bytes, as the windows type them; the shell hands over UTF-8.
// Characters beyond Latin-1 become "?", text that is not UTF-8 is kept as it is.
std::string latin1FromUtf8(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        size_t len = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        if (len == 0 || i + len > text.size()) return text;
        unsigned code = c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return text;
            code = code << 6 | (d & 0x3F);
        }
        out += code <= 0xFF ? char(code) : '?';
        i += len - 1;
    }
    return out;
}

int runEcho(const std::vector<std::string>& args) {
    const cli::Args a(args, {"--track", "--delay", "--volume", "--instrument", "--name"}, {});
    if (!a.valid()) return cli::usageError(kUsage, a.error());
    if (a.positional().size() != 2) return cli::usageError(kUsage, "IN und OUT fehlen");
    for (const char* required : {"--track", "--delay", "--volume"})
        if (!a.has(required)) return cli::usageError(kUsage, std::string(required) + " fehlt");
    const auto track = cli::parseInt(*a.value("--track"));
    if (!track) return cli::usageError(kUsage, "--track braucht eine Tracknummer");
    long long instrument = 0;  // the window starts with the first instrument chosen
    if (auto p = a.value("--instrument")) {
        const auto n = cli::parseInt(*p);
        if (!n) return cli::usageError(kUsage, "--instrument braucht eine Programmnummer");
        instrument = *n >= 0 && *n <= 127 ? *n : -1;
    }

    File song;
    if (!cli::loadSong(song, a.positional()[0])) return 1;
    EchoSettings s;
    s.track = *track;
    s.delay = *a.value("--delay");
    s.volume = *a.value("--volume");
    s.instrument = int(instrument);
    s.name = a.has("--name") ? latin1FromUtf8(*a.value("--name")) : echoDefaultName(song, *track);
    SongEdit edit(song);
    if (const ToolOutcome r = createEcho(edit, s); !r.ok()) return cli::refuse(r.message);
    return cli::saveSong(song, a.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("echo", kUsage, runEcho);
