#pragma once
// Parts of a benchmark program that run in a process of their own, for what only a fresh process
// shows (the first opening of a game in a run). A program registers a part by name; started as
// "<program> --child <name> <arguments>", it runs that part instead of its benchmarks, and the
// part's return value is the process's exit code.
#include <QStringList>

#include <functional>
#include <optional>

using BenchChild = std::function<int(const QStringList& arguments)>;

/// Registers a part under name; returns true, so that a namespace-scope initialiser can call it.
bool RegisterBenchChild(const QString& name, BenchChild part);

/// Runs the part the command line names, or nothing when it names none.
std::optional<int> RunBenchChild(const QStringList& commandLine);
