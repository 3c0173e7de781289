#pragma once
// Running the real klangora-cli from tests: arguments go to the program as they are, without a shell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace clitest {

struct CliResult {
    int status = -1;
    std::string out, err;
};

// The klangora-cli the build named in KLANGORA_CLI, "" when there is none.
inline std::string cliUnderTest() {
    const char* c = std::getenv("KLANGORA_CLI");
    return c && std::filesystem::exists(c) ? c : "";
}

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Splits a command line written as one string on blanks; '...' and "..." keep blanks together.
inline std::vector<std::string> splitArgs(const std::string& line) {
    std::vector<std::string> args;
    std::string cur;
    bool inArg = false;
    char quote = 0;
    for (char ch : line) {
        if (quote) {
            if (ch == quote) quote = 0;
            else cur += ch;
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
            inArg = true;
        } else if (ch == ' ') {
            if (inArg) args.push_back(cur);
            cur.clear();
            inArg = false;
        } else {
            cur += ch;
            inArg = true;
        }
    }
    if (inArg) args.push_back(cur);
    return args;
}

struct CliRun {
    std::filesystem::path dir;  // stdout and stderr are caught in files here
    bool chdir = true;          // run in dir, so file arguments may be relative to it
    std::vector<std::pair<std::string, std::string>> env = {};
};

// Starts the program and returns at once; finishCli waits for it. Several may run side by side, each with
// a directory of its own.
inline pid_t startCli(const CliRun& how, const std::vector<std::string>& args) {
    const std::string cli = cliUnderTest();
    const std::string out = (how.dir / "cli-stdout").string(), err = (how.dir / "cli-stderr").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, 1);
        ::dup2(e, 2);
        if (how.chdir && ::chdir(how.dir.c_str()) != 0) ::_exit(126);
        for (const auto& [name, value] : how.env) ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(cli.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(cli.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

inline CliResult finishCli(const CliRun& how, pid_t pid) {
    int st = 0;
    ::waitpid(pid, &st, 0);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(how.dir / "cli-stdout"), slurp(how.dir / "cli-stderr")};
}

inline CliResult runCli(const CliRun& how, const std::vector<std::string>& args) {
    return finishCli(how, startCli(how, args));
}

inline CliResult runCli(const CliRun& how, const std::string& line) { return runCli(how, splitArgs(line)); }

}  // namespace clitest
