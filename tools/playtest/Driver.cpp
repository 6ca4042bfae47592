/*
 * Walks the script line by line, turning restart, kill and monkey into process handling and
 * passing other lines to the game as they are. Exchange carries the traffic and, on the way,
 * stores the clocks the game reports in the options and a monkey's unspent time. Start builds the
 * next process's arguments from those options, so it has to run after they change. A positive
 * _child is a process still to be waited for.
 */
#include "Driver.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>

namespace korvath {

int Driver::Run(const std::vector<ScriptLine>& lines) {
  std::string failure;
  bool passed = Start(failure);
  if (!passed) std::fprintf(stderr, "%s: %s\n", _options.script.c_str(), failure.c_str());
  for (size_t i = 0; passed && i < lines.size(); ++i) {
    const ScriptLine& line = lines[i];
    const std::string& command = line.words[0];
    if (command == "restart" || command == "kill") {
      // Extra words are refused before the process is touched, and the new process starts only
      // after the old one was stopped without failure.
      passed = line.words.size() == 1 ? Stop(command == "restart", failure) && Start(failure)
                                      : (failure = fmt::format("{} takes nothing more", command), false);
    } else if (command == "monkey") {
      // When the monkey makes the game quit, a new process starts on the same data and the monkey goes on for
      // the rest of its time, from a seed of its own.
      std::string text = line.text;
      for (;;) {
        // Cleared before each exchange, so an empty string afterwards means no time was left over;
        // a reply of `left 12` makes the next command `monkey 12`.
        _monkeyLeft.clear();
        passed = Exchange(text, failure);
        if (!passed || _monkeyLeft.empty()) break;
        _options.seed += 7919;
        if (!(passed = Stop(true, failure) && Start(failure))) break;
        text = "monkey " + _monkeyLeft;
      }
    } else {
      passed = Exchange(line.text, failure);
      // These hold for the processes that follow too.
      if (passed && (command == "allow-error" || command == "scene")) _replayed.push_back(line.text);
    }
    if (!passed)
      std::fprintf(stderr, "%s:%d: %s: %s\n", _options.script.c_str(), line.number, line.text.c_str(), failure.c_str());
  }
  if (passed && !Stop(true, failure)) {
    std::fprintf(stderr, "%s: at the end: %s\n", _options.script.c_str(), failure.c_str());
    passed = false;
  }
  // A game that answered with a failure may still be running; for one that died, DeathOf has
  // already set _child to -1.
  if (!passed && _child > 0) Stop(false, failure);
  return passed ? 0 : 1;
}

bool Driver::Start(std::string& failure) {
  int commands[2], replies[2];
  if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(replies, O_CLOEXEC) != 0) {
    failure = "cannot make pipes for the game process";
    return false;
  }
  std::vector<std::string> args = _options.GameProcessArgs();
  args.insert(args.begin(), "korvath-playtest");
  std::fflush(nullptr);
  _child = fork();
  if (_child < 0) {
    failure = "cannot start the game process";
    return false;
  }
  if (_child == 0) {
    // Commands arrive on 3 and replies leave on 4. The pipes may already sit on those numbers with
    // close-on-exec set, so they move out of the way first; the copies stay open across exec.
    int in = fcntl(commands[0], F_DUPFD, 10), out = fcntl(replies[1], F_DUPFD, 10);
    dup2(in, 3);
    dup2(out, 4);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Runs this same program again with the game's arguments. execv returns only on failure, and
    // _exit then skips the exit handlers copied from the parent.
    execv("/proc/self/exe", argv.data());
    std::perror("korvath-playtest: cannot start the game process");
    _exit(127);
  }
  // The parent gives up the child's ends. If it kept the write end of the replies, that pipe would
  // stay open after the game's death and Exchange would wait forever.
  close(commands[0]);
  close(replies[1]);
  _channel = Channel(replies[0], commands[1]);
  if (!Exchange("hello", failure)) return false;
  for (const std::string& command : _replayed)
    if (!Exchange(command, failure)) return false;
  return true;
}

bool Driver::Stop(bool clean, std::string& failure) {
  if (_child <= 0) return true;
  bool stopped = true;
  if (clean) {
    stopped = Exchange("quit", failure);
  } else {
    kill(_child, SIGKILL);
  }
  _channel.Close();
  int status = 0;
  waitpid(_child, &status, 0);
  _child = -1;
  // The exit status is judged only when `quit` was answered with ok, so an earlier failure text is
  // not overwritten.
  if (stopped && clean && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    failure = "the game process did not end cleanly";
    stopped = false;
  }
  return stopped;
}

bool Driver::Exchange(const std::string& command, std::string& failure) {
  if (!_channel.Send(command)) {
    failure = DeathOf("before the command");
    return false;
  }
  while (std::optional<std::string> reply = _channel.Receive()) {
    if (reply->starts_with("out ")) {
      std::printf("%s\n", reply->c_str() + 4);
      std::fflush(stdout);
    } else if (reply->starts_with("clock ")) {
      // The clocks of the next process go on from where this one stands.
      std::string_view rest = std::string_view(*reply).substr(6);
      // For `clock 500 20`, rest is `500 20` and blank is 3: 500 goes to utcTicks and 20 to
      // bootTicks.
      size_t blank = rest.find(' ');
      std::from_chars(rest.data(), rest.data() + blank, _options.utcTicks);
      std::from_chars(rest.data() + blank + 1, rest.data() + rest.size(), _options.bootTicks);
    } else if (reply->starts_with("left ")) {
      _monkeyLeft = reply->substr(5);
    } else if (*reply == "ok") {
      return true;
    } else if (reply->starts_with("fail ")) {
      failure = reply->substr(5);
      return false;
    }
  }
  // The replies ran out before an ok or a fail came.
  failure = DeathOf("during the command");
  return false;
}

// Reaps the child to learn whether a signal or an exit status ended it; 127 is what Start's child
// returns when exec fails.
std::string Driver::DeathOf(const std::string& what) {
  _channel.Close();
  int status = 0;
  if (_child > 0) waitpid(_child, &status, 0);
  _child = -1;
  if (WIFSIGNALED(status)) return fmt::format("the game process died {} ({})", what, strsignal(WTERMSIG(status)));
  return fmt::format("the game process ended {} with status {}", what, WEXITSTATUS(status));
}

}  // namespace korvath
