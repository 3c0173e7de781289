/*
 * A gtest fixture for running the CLI named by clitest::cliUnderTest. SetUp skips the test when no
 * CLI is set, makes a fresh directory, and sets the model's hooks so yes/no questions answer no
 * and warnings stay silent; TearDown deletes the directory. Tests store songs there with write,
 * run the CLI against that directory with run, and load results back with read.
 */
#pragma once
// Running the real klangora-cli on small songs written into a temporary directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/model.h"
#include "model/songio.h"
#include "support/clirun.h"

class GeneratorCli : public ::testing::Test {
protected:
    using Result = clitest::CliResult;

    void SetUp() override {
        if (clitest::cliUnderTest().empty()) GTEST_SKIP() << "KLANGORA_CLI not set";
        // The process id plus the test name keep concurrent runs and separate tests in directories
        // of their own.
        dir_ = std::filesystem::temp_directory_path() /
               ("klangora_gen_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        modelHooks().askYesNo = [](const std::string&) { return false; };
        modelHooks().warn = [](const std::string&) {};
    }
    void TearDown() override {
        // A SetUp that skipped before setting dir_ leaves it empty, so nothing is removed.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    Result run(const std::vector<std::string>& args) const { return clitest::runCli({dir_, false}, args); }

    // Saves song as "Speichern" does and returns the path.
    std::string write(File& song, const std::string& name) const {
        // The trailing slash matches read, which keeps the slash at the end of filePath.
        song.filePathOut = dir_.string() + "/";
        song.fileNameOut = name;
        EXPECT_TRUE(song.SaveFile()) << song.lastError;
        return path(name);
    }

    static File read(const std::string& p) {
        File song;
        // With no '/' find_last_of gives npos, and npos + 1 wraps to 0, so filePath becomes empty
        // and the whole string is the file name.
        const size_t slash = p.find_last_of('/');
        song.filePath = p.substr(0, slash + 1);
        EXPECT_TRUE(song.setFileName(p.substr(slash + 1))) << song.lastError;
        return song;
    }

    std::filesystem::path dir_;
};
