#pragma once
// The controls a game window gives the tier clipboard tab, made on a bare page for the tests.
#include "shell/game/TierClipboardTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>

/// Fills the host's window controls on page, with an even:odd legend of the given ratios.
inline void MakeTierHostControls(TierClipboardHost& host, QWidget* page, std::initializer_list<const char*> ratios)
{
    host.window = page;
    host.grid = new QTableWidget(page);
    host.capacity = new QComboBox(page);
    host.capacity->addItems({ "1000", "2000", "3000", "4000", "5000" });
    host.shown = new QLabel(page);
    host.older = new QLabel(page);
    host.newer = new QLabel(page);
    host.ratioGroup = new QGroupBox(page);
    auto* rl = new QVBoxLayout(host.ratioGroup);
    for (const char* r : ratios) {
        host.ratioBoxes.push_back(new QCheckBox(QString::fromLatin1(r), host.ratioGroup));
        rl->addWidget(host.ratioBoxes.back());
    }
}
