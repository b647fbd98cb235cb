// The driver's answers to what a careless or a hostile script might send it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

/// A folder of the test's own, gone again after it.
struct Scratch {
    Scratch() { fs::create_directories(path); }
    ~Scratch() { fs::remove_all(path); }
    fs::path path = fs::temp_directory_path() / ("zoppel-drive-" + std::to_string(getpid()));
};

/// The driver, started with some options, spoken to a line at a time.
class Driver {
public:
    Driver(std::vector<std::string> options, const fs::path& errors) {
        std::signal(SIGPIPE, SIG_IGN);  // A driver that has ended is told no more.
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (const int end : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, end);

        options.insert(options.begin(), ZOPPEL_DRIVE);
        std::vector<char*> argv;
        for (std::string& option : options) argv.push_back(option.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, ZOPPEL_DRIVE, &actions, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("cannot start the driver");
        }
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver() { finish(); }

    /// Sends a command, which may hold any bytes but a newline, and gives the answer, or "" if there was none.
    std::string ask(const std::string& command) {
        std::fwrite(command.data(), 1, command.size(), to_);
        std::fputc('\n', to_);
        std::fflush(to_);
        std::string answer;
        for (int c = 0; (c = std::fgetc(from_)) != EOF && c != '\n';) answer.push_back(static_cast<char>(c));
        return answer;
    }

    /// Ends the input and gives the exit status.
    int finish() {
        if (pid_ == 0) return status_;
        std::fclose(to_);
        std::fclose(from_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    int status_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Driver, RefusesAShotPathWithANulByteRatherThanWriteAShortenedOne) {
    const Scratch scratch;
    Driver driver({}, scratch.path / "errors");
    const fs::path wanted = scratch.path / "shot";
    EXPECT_THAT(driver.ask("shot " + wanted.string() + std::string(1, '\0') + ".png"), HasSubstr("\"error\""));
    EXPECT_FALSE(fs::exists(wanted));
    EXPECT_THAT(driver.ask("shot " + wanted.string() + ".png"), HasSubstr("\"tick\":0"));
    EXPECT_TRUE(fs::exists(wanted.string() + ".png"));
    EXPECT_EQ(driver.finish(), 0);
}

TEST(Driver, DrawsShotsAtExtremeShapesAndSaysSoWhenItCannotWriteOne) {
    const Scratch scratch;
    // The stage is scaled alike both ways, so even a screen one pixel high draws; the sides are the room's colour.
    for (const std::string shape : {"9999x1", "1x9999"}) {
        Driver driver({"--level", "1", "--screen", shape}, scratch.path / "errors");
        driver.ask("tick 50");
        const fs::path file = scratch.path / (shape + ".png");
        EXPECT_THAT(driver.ask("shot " + file.string()), HasSubstr("\"tick\":50")) << shape;
        EXPECT_TRUE(fs::exists(file)) << shape;
    }

    Driver plain({}, scratch.path / "errors");
    EXPECT_THAT(plain.ask("shot /no/such/folder/a.png"), HasSubstr("\"error\":\"cannot write /no/such/folder/a.png"));
}

TEST(Driver, WritesTheMixAsItPlaysAndRefusesAFileThatCannotBeWrittenAtOnce) {
    constexpr std::uintmax_t kBytesOfATick = 44100 / 25 * 4;
    const Scratch scratch;
    const fs::path wav = scratch.path / "mix.wav";
    Driver driver({"--level", "2", "--audio", wav.string()}, scratch.path / "errors");
    driver.ask("tick 1000");
    // What the system may still hold back is at most a buffer's worth.
    EXPECT_GT(fs::file_size(wav), 1000 * kBytesOfATick - (1U << 16));
    EXPECT_EQ(driver.finish(), 0);
    EXPECT_EQ(fs::file_size(wav), 44 + 1000 * kBytesOfATick);

    const fs::path nowhere = "/no/such/folder/mix.wav";
    Driver refused({"--audio", nowhere.string()}, scratch.path / "errors");
    EXPECT_EQ(refused.ask("tick 10"), "") << "it answered before it failed";
    EXPECT_EQ(refused.finish(), 1);
    EXPECT_THAT(contentsOf(scratch.path / "errors"), HasSubstr("cannot write " + nowhere.string()));
}

TEST(Driver, TakesPressesAtTheScreensPixelsOnAWidePhone) {
    const Scratch scratch;
    Driver driver({"--level", "1", "--screen", "2340x1080"}, scratch.path / "errors");
    driver.ask("tick 30");
    // The stage that the phone shows, and where the comb lies on it.
    const std::string state = driver.ask("state");
    std::smatch view;
    std::smatch comb;
    ASSERT_TRUE(std::regex_search(state, view, std::regex(R"("view":\[([-\d.]+),([-\d.]+),([-\d.]+),)")));
    ASSERT_TRUE(std::regex_search(state, comb,
                                  std::regex(R"("comb":\{[^}]*"box":\[([-\d.]+),([-\d.]+),([-\d.]+),([-\d.]+)\])")));
    const double scale = 2340 / std::stod(view[3]);
    const double x = (std::stod(comb[1]) + std::stod(comb[3]) / 2 - std::stod(view[1])) * scale;
    const double y = (std::stod(comb[2]) + std::stod(comb[4]) / 2 - std::stod(view[2])) * scale;
    EXPECT_NEAR(scale, 2.25, 1e-9) << "the area fills the phone's height";
    EXPECT_THAT(driver.ask("screen down " + std::to_string(x) + " " + std::to_string(y)),
                HasSubstr("\"press\":\"comb\""));
    EXPECT_THAT(driver.ask("screen tick 1"), HasSubstr("\"error\""));
    EXPECT_EQ(driver.finish(), 0);
}

}  // namespace
