/// A program under test. Every wait has a time-out, and throws when it runs out.
#pragma once

#include <QProcess>

#include <chrono>
#include <optional>
#include <string>

constexpr std::chrono::seconds kPatience(60);

class Process {
 public:
  static constexpr int kAborted = -1;

  /// `environment` holds NAME=VALUE pairs to set.
  Process(const QString& program, const QString& folder, QStringList environment = {});
  Process(Process&&) = delete;
  ~Process();

  /// Sends lines, which are separated by semicolons.
  void send(const std::string& lines);

  std::string nextLine();
  std::optional<std::string> nextLineWithin(std::chrono::milliseconds time);

  /// Waits for the end, and gives the exit status or kAborted.
  int finish();
  std::string restOfOutput() { return process_.readAllStandardOutput().toStdString(); }
  std::string errors() { return process_.readAllStandardError().toStdString(); }

  /// Of all threads together.
  std::chrono::milliseconds processorTime() const;

 private:
  QProcess process_;
};
