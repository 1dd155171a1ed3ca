/*
 * Plays a row of random sessions, each in a forked child, and counts those that survive. The child
 * writes its actions to a journal file; the parent waits for it and, after a failure, prints the
 * seed and the journal's last lines, so that the session can be repeated. The seed goes up by one
 * per session.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <deque>
#include <fstream>

#include "tools/random_player/session.h"
#include "tools/support/temporary_folder.h"

namespace {

using Marbeck::Session;

constexpr std::size_t kActionsShown = 30;
/// No action takes nearly as long, even under the sanitizers on a busy machine.
constexpr unsigned kHangSeconds = 300;

int PlayHere(const Session& session, const std::filesystem::path& journalFile) {
  std::ofstream journal(journalFile);
  try {
    session.Play([&](const std::string& line) {
      // Each line replaces the alarm set by the one before. If no line follows for 300 seconds,
      // SIGALRM ends the process and the parent sees a failure.
      alarm(kHangSeconds);
      // std::endl flushes, so the line is in the file even if the process dies a moment later.
      journal << line << std::endl;
      if (session.verbose) fmt::print(stderr, "> {}\n", line);
    });
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}

void ReportFailure(const Session& session, const std::filesystem::path& journalFile) {
  std::ifstream journal(journalFile);
  std::string setting;
  std::getline(journal, setting);
  std::deque<std::string> last;
  for (std::string line; std::getline(journal, line);) {
    last.push_back(line);
    // The 31st line pushes out the first, so a long journal never has to be held whole.
    if (last.size() > kActionsShown) last.pop_front();
  }
  fmt::print(stderr, "FAILED: --seed {} --actions {}. {}. The last actions:\n", session.seed, session.actions, setting);
  for (const std::string& line : last) fmt::print(stderr, "  {}\n", line);
}

/// In a process of its own, so that a crash or a hang leaves somebody to tell what led to it.
bool Survives(const Session& session) {
  const Marbeck::TemporaryFolder folder;
  const auto journalFile = folder.Path() / "journal";
  const pid_t child = fork();
  if (child == 0) {
    // Temporary files of code that heeds TMPDIR go into the parent's folder, as the parent
    // outlives a crash of the child.
    setenv("TMPDIR", folder.Path().c_str(), /*overwrite=*/1);
    // The child must not return, or it would go on with main()'s loop. std::exit() also leaves its
    // copy of `folder` undestroyed, so the journal is still there for the parent.
    std::exit(PlayHere(session, journalFile));
  }
  int status = 0;
  // A failed fork() gives -1 and counts as a failure. The status is 0 only for a normal exit with
  // code 0, not for a death by signal.
  const bool survived = child > 0 && waitpid(child, &status, 0) == child && status == 0;
  if (!survived) ReportFailure(session, journalFile);
  return survived;
}

}  // namespace

int main(int argc, char** argv) {
  Session session{.actions = 1000};
  int sessions = Session::kSeedsPerRound;

  CLI::App commandLine("Plays Zephyrun at random, and fails on a crash, an error in the log or a trapped player.");
  commandLine.add_option("--seed", session.seed, "The first session's seed; seeds count up through the editions");
  commandLine.add_option("--sessions", sessions, "How many sessions to play");
  commandLine.add_option("--actions", session.actions, "How many actions each session takes");
  commandLine.add_flag("--verbose", session.verbose, "Print every action and the game's whole log");
  CLI11_PARSE(commandLine, argc, argv);

  int survived = 0;
  for (int played = 0; played < sessions; ++played, ++session.seed) survived += Survives(session);
  fmt::print("{} of {} sessions passed, of {} actions each.\n", survived, sessions, session.actions);
  return survived == sessions ? EXIT_SUCCESS : EXIT_FAILURE;
}
