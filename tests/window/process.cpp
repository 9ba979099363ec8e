/*
 * Runs a program as a child of the test and talks to it over its standard streams. Orders go in
 * through `send`, and lines come back through `nextLine`. `finish` closes the input, waits for the
 * end and turns it into a status, after which the remaining output can be read. The destructor
 * kills a program that is still running, for instance after a test has thrown.
 */
#include "process.h"

#include <sys/resource.h>

#include <QDeadlineTimer>

#include <csignal>
#include <ctime>
#include <iostream>
#include <stdexcept>

using std::chrono::milliseconds;

Process::Process(const QString& program, const QString& folder, QStringList environment) {
#ifdef __SANITIZE_ADDRESS__
  environment << "LD_PRELOAD=" KEEP_LOADED << "ASAN_OPTIONS=verify_asan_link_order=0";
#endif
  process_.setWorkingDirectory(folder);
  // This runs in the child before the program starts, so the test's own limit stays as it is.
  process_.setChildProcessModifier([] {
    const rlimit noCoreFile = {};
    setrlimit(RLIMIT_CORE, &noCoreFile);
  });
  // `env` sets the pairs and then becomes the program, so the process id stays valid for
  // `processorTime`.
  process_.start("env", environment << program);
  if (!process_.waitForStarted()) throw std::runtime_error("can't start " + program.toStdString());
}

Process::~Process() {
  process_.kill();
  process_.waitForFinished();
  std::cerr << errors();  // whatever the test has not looked at, such as a sanitizer's report
}

void Process::send(const std::string& lines) {
  // The blank after the semicolon is needed: "print; return" becomes two lines, "print;return"
  // stays one.
  process_.write(QByteArray::fromStdString(lines).replace("; ", "\n") + '\n');
  process_.waitForBytesWritten();
}

std::optional<std::string> Process::nextLineWithin(milliseconds time) {
  const QDeadlineTimer deadline(time);
  while (!process_.canReadLine()) {
    // Output may come in pieces, so all waits share one deadline.
    if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return std::nullopt;
  }
  return process_.readLine().chopped(1).toStdString();
}

std::string Process::nextLine() {
  if (const auto line = nextLineWithin(kPatience)) return *line;
  throw std::runtime_error("no further line of output");
}

int Process::finish() {
  // End of input also ends the puppet's wait for orders.
  process_.closeWriteChannel();
  process_.waitForFinished(milliseconds(kPatience).count());
  if (process_.state() != QProcess::NotRunning) throw std::runtime_error("the program hangs");
  if (process_.exitStatus() == QProcess::NormalExit) return process_.exitCode();
  // After a crash, the exit code is the signal's number.
  if (process_.exitCode() == SIGABRT) return kAborted;
  throw std::runtime_error("the program died of signal " + std::to_string(process_.exitCode()));
}

milliseconds Process::processorTime() const {
  clockid_t clock = 0;
  timespec time = {};
  if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) != 0 ||
      clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("can't read the program's processor time");
  }
  return milliseconds(time.tv_sec * 1000 + time.tv_nsec / 1'000'000);
}
