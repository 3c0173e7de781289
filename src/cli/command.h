#pragma once
// Subcommands of klangora-cli. Each tool registers its subcommand from its own source file
// (src/cli/cmd_<tool>.cpp) with KLANGORA_CLI_COMMAND; main() dispatches by name.
// Exit codes: 0 done, 1 refused or unreadable (German message on stderr), 2 wrong usage.
// Numbers on the command line are read strictly: the whole argument is the number, or it is wrong usage.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/model.h"

namespace cli {

// Command-line arguments of one subcommand: positionals, options with a value ("--track 3"),
// repeatable ones ("--where A --where B") and flags ("--delete").
class Args {
public:
    // Splits args. Options not named in valueOptions or flags make it invalid (error() says which).
    Args(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
         const std::set<std::string>& flags);

    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<std::string>& positional() const { return positional_; }
    bool has(const std::string& option) const;
    // The last value given for option.
    std::optional<std::string> value(const std::string& option) const;
    // Every value given for option, in order.
    std::vector<std::string> values(const std::string& option) const;

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::vector<std::string>> options_;
    std::string error_;
};

// Whole decimal number with optional sign and nothing else; nullopt otherwise. A number beyond 64 bits
// is still a number: it becomes the nearest 64-bit value, which every check then finds out of range.
std::optional<long long> parseInt(const std::string& text);
// Comma-separated whole numbers ("1,3,4"); nullopt when one is not a number.
std::optional<std::vector<long long>> parseIntList(const std::string& text);
// A number as a window's box takes it, but the whole text: optional sign, digits, optional "." and
// digits ("12", "-3", "2.5"). No blanks, exponent, hexadecimal, "nan" or "inf".
bool isDecimal(const std::string& text);

// Text typed in a terminal (UTF-8) as the song's 8-bit characters (Latin-1), as the windows store it.
// Characters beyond Latin-1 become "?" and make it return false; text that is not UTF-8 is taken as
// bytes already.
bool latin1FromUtf8(const std::string& text, std::string& out);
// The same where a "?" for what doesn't fit is good enough (names, headers).
std::string latin1Text(const std::string& text);
// Latin-1 bytes of the song or the name tables for the terminal.
std::string latin1ToUtf8(const std::string& bytes);

// Latin-1 bytes of a song (names, headers) for the terminal: UTF-8, control characters as \xNN.
std::string terminalText(const std::string& bytes);

// How a command reads its songs, from the options every such command takes.
struct SongOptions {
    std::string password;        // --password, as the song's 8-bit characters; "" = none
    bool acceptDamaged = false;  // --accept-damaged
    bool writes = true;          // the command writes what it read; a damaged input is then refused
};
// The command's own options plus --password (value) and, for writing commands, --accept-damaged (flag).
std::set<std::string> withSongOptions(std::set<std::string> valueOptions);
std::set<std::string> withSongFlags(std::set<std::string> flags);
// Reads --password and --accept-damaged from args. False after the German reason on stderr (exit 1).
bool songOptions(const Args& args, bool writes, SongOptions& out);

// Reads a song as the program opens it, answering the first-track question with No and the password
// question with the given password. A damaged file is read as far as it goes with a warning; a command
// that writes refuses it unless --accept-damaged was given. False after the German reason on stderr.
bool loadSong(File& song, const std::string& path, const SongOptions& options);
// The same damage rule for another file a command reads (OTHER, a pattern): "" damage passes.
bool acceptDamage(const std::string& path, const std::string& damage, const SongOptions& options);
// The password question of the model answered once per file with options' password (for files the
// tools read themselves).
void answerPassword(const SongOptions& options);
// Writes song to path as "Speichern" does (save-time first-track move in the file, noted on stderr;
// atomic write; password kept); the song itself is not changed. Returns the exit code: 0, or 1 after the German reason on stderr.
int saveSong(File& song, const std::string& path);
// "path: message", or the message alone when it names the path itself.
std::string aboutFile(const std::string& path, const std::string& message);

// Prints "klangora-cli: <text>" and the usage lines on stderr; returns 2.
int usageError(const std::string& usage, const std::string& text = {});
// Prints the German message on stderr; returns 1.
int refuse(const std::string& text);

struct Command {
    std::string name;
    std::string usage;  // one or more lines for the help text, starting with "klangora-cli <name>"
    std::function<int(const std::vector<std::string>& args)> run;  // args after the name
};
bool registerCommand(Command c);

// Messages in the interface's language (KLANGORA_LANG, else the locale): English loads the windows'
// translation from the program directory; without it they stay German, with a line on stderr.
void useInterfaceLanguage();
const std::map<std::string, Command>& commands();

}  // namespace cli

#define KLANGORA_CLI_CONCAT2(a, b) a##b
#define KLANGORA_CLI_CONCAT(a, b) KLANGORA_CLI_CONCAT2(a, b)
// KLANGORA_CLI_COMMAND("echo", "klangora-cli echo IN OUT ...", runEcho);
#define KLANGORA_CLI_COMMAND(name, usage, fn) \
    static const bool KLANGORA_CLI_CONCAT(cliRegistered_, __LINE__) = ::cli::registerCommand({name, usage, fn})
