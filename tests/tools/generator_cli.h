#pragma once
// Running the real klangora-cli on small songs written into a temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "model/model.h"
#include "model/songio.h"

class GeneratorCli : public ::testing::Test {
protected:
    struct Result {
        int status = -1;
        std::string out, err;
    };

    void SetUp() override {
        const char* c = std::getenv("KLANGORA_CLI");
        if (!c || !std::filesystem::exists(c)) GTEST_SKIP() << "KLANGORA_CLI not set";
        cli_ = c;
        dir_ = std::filesystem::temp_directory_path() /
               ("klangora_gen_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        modelHooks().askYesNo = [](const std::string&) { return false; };
        modelHooks().warn = [](const std::string&) {};
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Arguments go to the program as they are, without a shell in between.
    Result run(const std::vector<std::string>& args) const {
        const std::string out = path("stdout"), err = path("stderr");
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(o, 1);
            ::dup2(e, 2);
            std::vector<char*> argv{const_cast<char*>(cli_.c_str())};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(cli_.c_str(), argv.data());
            ::_exit(127);
        }
        int st = 0;
        ::waitpid(pid, &st, 0);
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(out), slurp(err)};
    }

    static std::string slurp(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // Saves song as "Speichern" does and returns the path.
    std::string write(File& song, const std::string& name) const {
        song.filePathOut = dir_.string() + "/";
        song.fileNameOut = name;
        EXPECT_TRUE(song.SaveFile()) << song.lastError;
        return path(name);
    }

    static File read(const std::string& p) {
        File song;
        const size_t slash = p.find_last_of('/');
        song.filePath = p.substr(0, slash + 1);
        EXPECT_TRUE(song.setFileName(p.substr(slash + 1))) << song.lastError;
        return song;
    }

    std::string cli_;
    std::filesystem::path dir_;
};
