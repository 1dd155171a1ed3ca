/*
 * Reads the options, runs the server until SIGINT or SIGTERM arrives, and reports a failure on
 * stderr with exit status 1. The server lives inside ServeUntilStopped, so returning from there
 * stops it.
 */
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include "backend/server.h"

namespace {

void ServeUntilStopped(const Marbeck::Backend::Options& options) {
  // Blocked before any thread starts, so that only `sigwait` sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit this mask, so the server must be constructed after it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const Marbeck::Backend::Server server(options);
  fmt::print("{}\n", server.Address());
  // Output to a pipe is buffered, and a program waiting for the address would not see it yet.
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  Marbeck::Backend::Options options;
  CLI::App app("Zephyrun's local back end: accounts, cloud saves, wallets and a sandbox checkout.");
  app.add_option("--db", options.databaseFile, "SQLite file; created when missing")->required();
  app.add_option("--port", options.port, "Loopback port; 0 picks a free one")->check(CLI::Range(0, 65535));
  // An empty key would equal the empty text that a request without app_key yields.
  app.add_option("--app-key", options.appKey, "The key that every request must carry")
      ->required()
      ->check([](const std::string& key) { return key.empty() ? "must not be empty" : ""; });
  CLI11_PARSE(app, argc, argv);

  // Set before the database is opened, so that files created from here on are closed to group and
  // others.
  umask(S_IRWXG | S_IRWXO);
  try {
    ServeUntilStopped(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zephyrun-backend: {}\n", error.what());
    return 1;
  }
}
