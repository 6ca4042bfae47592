/*
 * Turns command-line arguments into options and options back into arguments for a game process.
 * Parse walks the list once, writing straight into the caller's options, so a failed parse can
 * leave some of them changed. GameProcessArgs must write each value in the form and order Parse
 * reads.
 */
#include "PlaytestOptions.h"

#include <fmt/format.h>

#include <charconv>

namespace korvath {
namespace {

constexpr const char* kUsage =
    "usage: korvath-playtest [--data DIR] [--seed N] [--size WxH] [--locale xx] [--verbose] SCRIPT|-\n"
    "       korvath-playtest --check-content";

template <class T>
bool Number(const std::string& text, T& value) {
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x" fails for its tail, and "-1" fails for the unsigned
  // seed.
  return failure == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool PlaytestOptions::Parse(const std::vector<std::string>& args, PlaytestOptions& options, std::string& error) {
  auto fail = [&](std::string why) {
    // An empty reason gives the bare usage text, which is how --help ends, also with false.
    error = why.empty() ? kUsage : why + "\n" + kUsage;
    return false;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      // Moving i here keeps the loop from reading the value as an option of its own.
      into = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--data") {
      if (!value(options.data)) return fail("--data needs a folder");
    } else if (arg == "--seed") {
      if (!value(text) || !Number(text, options.seed)) return fail("--seed needs a whole number");
    } else if (arg == "--size") {
      size_t x = 0;
      // For "1280x720" x is 4, giving "1280" and "720". The npos test must precede substr, and
      // either side under 16 is refused.
      if (!value(text) || (x = text.find('x')) == std::string::npos || !Number(text.substr(0, x), options.width) ||
          !Number(text.substr(x + 1), options.height) || options.width < 16 || options.height < 16)
        return fail("--size needs WIDTHxHEIGHT in pixels, such as 1280x720");
    } else if (arg == "--locale") {
      // The optional needs a string in it before value can write through it.
      options.locale.emplace();
      if (!value(*options.locale)) return fail("--locale needs a language code, such as fr");
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--check-content") {
      options.checkContent = true;
    } else if (arg == "--game-process") {
      options.gameProcess = true;
    } else if (arg == "--clock") {
      std::string boot;
      // The || runs left to right, so the UTC count is taken first, then the boot count.
      if (!value(text) || !value(boot) || !Number(text, options.utcTicks) || !Number(boot, options.bootTicks))
        return fail("--clock needs two tick counts");
    } else if (arg == "--help" || arg == "-h") {
      return fail("");
    } else if (arg.starts_with("--")) {
      // A lone "-" does not start with two dashes, so it passes on to become the script.
      return fail(fmt::format("unknown option {}", arg));
    } else if (options.script.empty()) {
      options.script = arg;
    } else {
      return fail("one script at a time");
    }
  }
  if (!options.checkContent && !options.gameProcess && options.script.empty()) return fail("no script");
  return true;
}

std::vector<std::string> PlaytestOptions::GameProcessArgs() const {
  std::vector<std::string> args = {"--game-process",
                                   "--data",
                                   data,
                                   "--seed",
                                   fmt::format("{}", seed),
                                   "--size",
                                   fmt::format("{}x{}", width, height),
                                   "--clock",
                                   fmt::format("{}", utcTicks),
                                   fmt::format("{}", bootTicks)};
  // Passed only when set, so that an unset locale stays unset in the game process.
  if (locale) args.insert(args.end(), {"--locale", *locale});
  if (verbose) args.push_back("--verbose");
  return args;
}

}  // namespace korvath
