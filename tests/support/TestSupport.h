#pragma once
// Shared by every test program: each test runs with a fresh program folder and registry file,
// and with a scripted prompter that records messages and answers from scripts.
#include "platform/Prompter.h"

#include <QString>

/// The scripted prompter of the running test.
ScriptedPrompter& Prompts();

/// The program folder of the running test.
QString TestHome();

/// Path of a fixture file under tests/fixtures.
QString FixturePath(const QString& name);
