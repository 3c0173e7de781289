#pragma once
// Subcommands of klangora-cli. Each tool registers its subcommand from its own source file
// (src/cli/cmd_<tool>.cpp) with KLANGORA_CLI_COMMAND; main() dispatches by name.
// Exit codes: 0 done, 1 refused or unreadable (German message on stderr), 2 wrong usage.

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

// Whole decimal number with optional sign and nothing else; nullopt otherwise.
std::optional<long long> parseInt(const std::string& text);
// Comma-separated whole numbers ("1,3,4"); nullopt when one is not a number.
std::optional<std::vector<long long>> parseIntList(const std::string& text);

// Reads a song as the program opens it, answering the first-track question with No.
// False after printing the German reason on stderr.
// Text typed in a terminal (UTF-8) as the song's 8-bit characters (Latin-1), as the windows store it.
// Characters beyond Latin-1 become "?" and make it return false; text that is not UTF-8 is taken as
// bytes already.
bool latin1FromUtf8(const std::string& text, std::string& out);
// The same where a "?" for what doesn't fit is good enough (names, headers).
std::string latin1Text(const std::string& text);
// Latin-1 bytes of the song or the name tables for the terminal.
std::string latin1ToUtf8(const std::string& bytes);

bool loadSong(File& song, const std::string& path, const std::string& password = {});
// Writes song to path as "Speichern" does (save-time first-track move in the file, noted on stderr;
// atomic write; password kept); the song itself is not changed. Returns the exit code: 0, or 1 after the German reason on stderr.
int saveSong(File& song, const std::string& path);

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
const std::map<std::string, Command>& commands();

}  // namespace cli

#define KLANGORA_CLI_CONCAT2(a, b) a##b
#define KLANGORA_CLI_CONCAT(a, b) KLANGORA_CLI_CONCAT2(a, b)
// KLANGORA_CLI_COMMAND("echo", "klangora-cli echo IN OUT ...", runEcho);
#define KLANGORA_CLI_COMMAND(name, usage, fn) \
    static const bool KLANGORA_CLI_CONCAT(cliRegistered_, __LINE__) = ::cli::registerCommand({name, usage, fn})
