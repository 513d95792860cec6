#pragma once
// The 5 ze 40 systems editor: stored systems of "ZRoz.db" (five positions, 5..40 numbers, up to
// four bankers) are browsed, typed in, checked, saved, corrected, deleted, exported and imported.
#include "shell/systems/LottoSystemEditor.h"

inline const QString ZDatRozCaption = QStringLiteral("Práce s databází rozpisů - hra 5 ze 40");

class TZDatRoz : public TLottoSystemEditor
{
    Q_OBJECT
public:
    explicit TZDatRoz(QWidget* parent = nullptr);
    ~TZDatRoz() override;
};

inline TZDatRoz* ZDatRoz = nullptr;
