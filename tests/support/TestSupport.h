#pragma once
// Shared by every test program: each test runs with a fresh program folder and registry file,
// and with a scripted prompter that records messages and answers from scripts.
#include "platform/Prompter.h"

#include <QString>

#include <ostream>

/// The scripted prompter of the running test.
ScriptedPrompter& Prompts();

/// The program folder of the running test.
QString TestHome();

/// Path of a fixture file under tests/fixtures.
QString FixturePath(const QString& name);

/// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
