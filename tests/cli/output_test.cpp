// Where klangora-cli writes OUT, how it reads what memory cannot hold, and what it says about format 2.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Returns the variable's value, or an empty string when it is unset, so callers test for emptiness
// instead of null.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Reads the whole file as bytes; a missing or unreadable file gives an empty string, because the
// stream yields no characters.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates any existing file. The temporary stream is flushed and closed at the end of the
// statement, so the bytes are on disk before the next line runs.
void spit(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class CliOutput : public ::testing::Test {
protected:
    // Every test is skipped unless KLANGORA_CLI names an existing file. The working directory
    // carries the process id and is cleared first, so leftovers from an earlier run with the same
    // id cannot affect a case.
    void SetUp() override {
        cli = env("KLANGORA_CLI");
        if (cli.empty() || !fs::exists(cli)) GTEST_SKIP() << "KLANGORA_CLI not set";
        song = env("KLANGORA_TEST_FIXTURES") + "/smf-conformance/test-c-major-scale.mid";
        dir = fs::temp_directory_path() / ("klangora_out_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    // Runs a shell command in dir; returns klangora-cli's exit status as the command reports it.
    int sh(const std::string& command) {
        // Runs every command from dir, so relative names such as out, err and captured land there.
        // A command ended by a signal gives -1, which no case expects.
        const int st = std::system(("cd '" + dir.string() + "' && " + command).c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    // Adds single quotes without escaping, so the paths passed in must not contain a single quote
    // themselves.
    std::string q(const std::string& s) const { return "'" + s + "'"; }
    std::string cli, song;
    fs::path dir;
};

}  // namespace

TEST_F(CliOutput, OutIsReplacedOnlyWhenItIsAFileAndWrittenToWhenItIsAPipeOrDevice) {
    // This plain save into a regular file gives the reference bytes that the byte-checking cases
    // compare against. A real song must be longer than its 14-byte MThd header chunk.
    ASSERT_EQ(sh(q(cli) + " save " + q(song) + " plain.mid 2>/dev/null"), 0);
    const std::string expected = slurp(dir / "plain.mid");
    ASSERT_GT(expected.size(), 14u);
    const std::string old = "nicht anfassen";

    struct Case {
        const char* name;
        std::string setup;    // shell commands that make OUT
        std::string run;      // the call, with OUT
        int status;
        std::string err;      // part of the message, "" when none is expected
        fs::file_type after;  // what OUT is afterwards (symlink_status)
        std::string bytes;    // what arrived (file captured, or OUT's content); "-" = not checked
    };
    // The fifo case starts a background cat so that opening the pipe for writing has a reader, and
    // it sleeps briefly so cat finishes before captured is read. The pipe case takes PIPESTATUS[0]
    // to return the CLI's status rather than cat's. /dev/full accepts opens but fails writes, so
    // that case reaches the CLI's write-error message.
    const std::vector<Case> cases = {
        {"a named pipe is written to, not replaced", "mkfifo out",
         "(cat out > captured &) ; " + q(cli) + " save " + q(song) + " out 2>err; s=$?; sleep 0.2; exit $s", 0, "",
         fs::file_type::fifo, expected},
        {"a link to /proc/self/fd/1 reaches the pipe on standard output and stays a link",
         "ln -s /proc/self/fd/1 out", q(cli) + " save " + q(song) + " out 2>err | cat > captured; exit ${PIPESTATUS[0]}", 0,
         "", fs::file_type::symlink, expected},
        {"- is standard output", "true", q(cli) + " save " + q(song) + " - 2>err > captured", 0, "",
         fs::file_type::not_found, expected},
        {"a link to nothing is refused", "ln -s nirgends out", q(cli) + " save " + q(song) + " out 2>err", 1,
         "Verknüpfung auf etwas, das es nicht gibt", fs::file_type::symlink, "-"},
        {"a directory is refused", "mkdir out", q(cli) + " save " + q(song) + " out 2>err", 1,
         "Unter diesem Namen gibt es ein Verzeichnis", fs::file_type::directory, "-"},
        {"a write-protected file is refused and keeps its bytes", "printf '" + old + "' > out && chmod 0444 out",
         q(cli) + " save " + q(song) + " out 2>err", 1, "ist schreibgeschützt", fs::file_type::regular, old},
        {"a character device is written to", "ln -s /dev/full out", q(cli) + " save " + q(song) + " out 2>err", 1,
         "Der Datenträger ist voll", fs::file_type::symlink, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything but the reference song and the script is removed between cases. As a result,
        // captured, err and out start absent each time, which the captured-or-out choice below
        // relies on.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != "plain.mid" && e.path().filename() != "run.sh") fs::remove_all(e.path());
        ASSERT_EQ(sh(c.setup), 0);
        // The call goes into a script run by bash, because PIPESTATUS is a bash feature and
        // std::system uses /bin/sh.
        spit(dir / "run.sh", c.run + "\n");
        EXPECT_EQ(sh("bash run.sh"), c.status) << slurp(dir / "err");
        if (!c.err.empty()) {
            EXPECT_NE(slurp(dir / "err").find(c.err), std::string::npos) << slurp(dir / "err");
        }
        // symlink_status does not follow links, so a case can require that a link to a pipe or
        // device is still a link afterwards.
        EXPECT_EQ(fs::symlink_status(dir / "out").type(), c.after);
        if (c.bytes == "-") continue;
        // Cases that redirect output into captured are judged by it. Otherwise the bytes are OUT's
        // own content, as for the protected file, which must still hold the old text.
        const fs::path got = fs::exists(dir / "captured") ? dir / "captured" : dir / "out";
        EXPECT_EQ(slurp(got), c.bytes);
    }
    // The protected file keeps its mode too.
    struct stat st {};
    ASSERT_EQ(::stat((dir / "plain.mid").c_str(), &st), 0);
    // Protects the reference file so that a second save into it must fail with status 1.
    chmod((dir / "plain.mid").c_str(), 0444);
    EXPECT_EQ(sh(q(cli) + " save " + q(song) + " plain.mid 2>/dev/null"), 1);
    ASSERT_EQ(::stat((dir / "plain.mid").c_str(), &st), 0);
    // Only the permission bits are compared, so the file-type bits in st_mode do not matter.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(CliOutput, RunningOutOfMemoryIsSaidInGerman) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
#endif
    // prlimit caps only the CLI's address space, so the test process itself is not limited.
    if (std::system("command -v prlimit >/dev/null") != 0) GTEST_SKIP() << "prlimit missing";
    // 2,000,000 notes in running status: 12 MB of file, far more than 100 MB of memory once read.
    std::string body = std::string("\x00\x90\x3C\x64\x00\x3C\x00", 7);
    body.reserve(12'000'100);
    // The song is 7 bytes for the first note, 1,999,999 × 6 bytes for the rest and 4 bytes to end
    // the track: 12,000,005 bytes, within the 12,000,100 reserved.
    for (int i = 1; i < 2'000'000; ++i) body.append("\x00\x3C\x64\x00\x3C\x00", 6);
    body.append("\x00\xFF\x2F\x00", 4);
    // Chunk lengths are big-endian 32-bit values. For example, 12,000,005 becomes the bytes 00 B7
    // 1B 05.
    const auto be32 = [](size_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    spit(dir / "gross.mid", std::string("MThd\0\0\0\6\0\1\0\1\1\xE0", 14) + "MTrk" + be32(body.size()) + body);
    // After the refused save, out.mid must still read alt, so a failure must not touch the old
    // file.
    spit(dir / "out.mid", "alt");
    // 104,857,600 bytes is 100 MiB of address space for the CLI.
    const int status = sh("prlimit --as=104857600 " + q(cli) + " save gross.mid out.mid 2>err");
    EXPECT_EQ(status, 1);
    EXPECT_NE(slurp(dir / "err").find("Der Arbeitsspeicher reicht nicht aus"), std::string::npos) << slurp(dir / "err");
    EXPECT_EQ(slurp(dir / "out.mid"), "alt");
}

TEST_F(CliOutput, AFormatTwoSongIsAWarningNotAnError) {
    const std::string file = std::string("MThd\0\0\0\6\0\2\0\1\1\xE0MTrk\0\0\0\4\0\xFF\x2F\0", 26);
    spit(dir / "muster.mid", file);
    EXPECT_EQ(sh(q(cli) + " dump muster.mid >out 2>err"), 0);
    EXPECT_NE(slurp(dir / "err").find("Warnung: muster.mid: Die Datei ist im MIDI-Format 2 gespeichert"), std::string::npos)
        << slurp(dir / "err");
    EXPECT_EQ(sh(q(cli) + " save muster.mid eins.mid 2>/dev/null"), 0);
    // Bytes 8 and 9 of the saved header hold the format, so the warning case still saves, and it
    // saves as format 1.
    EXPECT_EQ(slurp(dir / "eins.mid").substr(8, 2), std::string("\0\1", 2));
}
