#pragma once
// The Sportka systems editor: stored systems of "SRoz.db" (six positions, 6..49 numbers, up to
// five bankers) are browsed, typed in, checked, saved, corrected, deleted, exported and imported.
#include "shell/systems/LottoSystemEditor.h"

inline const QString DataRozpisCaption = QStringLiteral("Práce s databází rozpisů - hra Sportka");

class TDataRozpis : public TLottoSystemEditor
{
    Q_OBJECT
public:
    explicit TDataRozpis(QWidget* parent = nullptr);
    ~TDataRozpis() override;
};

inline TDataRozpis* DataRozpis = nullptr;
