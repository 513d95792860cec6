#include "st10/F_DataM.h"

#include "common/BetEvaluation.h"
#include "common/GameTables.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Registry.h"
#include "shell/charts/ChartData.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"
#include "shell/start/Splash.h"
#include "st10/F_Global.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace
{

const QString ConversionLeftText
    = QStringLiteral("sázky nedokončeného převodu zůstaly v souboru OldSazka.db a nelze je vrátit pod jméno Sazka.db");

// The whole price of an old bet: its stake per draw day and repetition (the Šance price s included
// when Sance is bought) times repetitions and draw days. Throws when the stake is not a number.
qint64 oldBetCost(const QString& stake, const QString& sance, int repeat, int days, int s)
{
    bool ok = false;
    const qint64 price = stake.mid(1).trimmed().toLongLong(&ok);
    if (!ok)
        throw KvelorError(QStringLiteral("'%1' není platná sázka").arg(stake));
    if (sance == QLatin1String("N"))
        return price * repeat * days;
    return ((price - s) * repeat + s) * days;
}

// Whether the table at path opens as a bet table, and whether it has the field VyhraSance.
struct BetFileState {
    bool bets = false;
    bool sanceWinField = false;
};
BetFileState betFileState(const QString& path)
{
    BetFileState state;
    try {
        TTable t;
        t.SetTableName(path);
        // Another table at the name is refused unchanged.
        t.Open([](const TTable& opened) { CheckLayout(opened, St10BetTableLayout()); });
        state.bets = true;
        state.sanceWinField = t.FindField(QStringLiteral("VyhraSance")) != nullptr;
    } catch (const std::exception&) {
    }
    return state;
}

// The conversion builds the new table under another name and gives it the bet table's name only
// once whole, so a "Sazka.db" of the new layout means the conversion ended: an "OldSazka.db"
// beside it is the old table it did not get to remove, and goes. Without a "Sazka.db" the
// conversion was killed before that: what it built goes, and the bets go back under their name,
// to be converted again. An "OldSazka.db" beside a table of the old layout is left as it is, and
// so is a "NewSazka.db" anywhere else: the conversion leaves one only beside its "OldSazka.db"
// with no "Sazka.db", so any other is the user's.
// Returns "" or, when the bets cannot go back, why (no new table may then take their name). Sets
// leftoverStays to why what the conversion built could not go.
QString recoverKilledConversion(
    const QString& betPath, const QString& oldPath, const QString& newPath, QString* leftoverStays)
{
    if (!TableExists(oldPath))
        return {};
    if (!TableExists(betPath)) {
        if (TableExists(newPath))
            DeleteTable(newPath, leftoverStays);
        return RenameTable(oldPath, betPath) ? QString() : ConversionLeftText;
    }
    const BetFileState old = betFileState(oldPath);
    if (betFileState(betPath).sanceWinField && old.bets && !old.sanceWinField)
        DeleteTable(oldPath);
    return {};
}

} // namespace

TDataM::TDataM(QObject* parent)
    : TGameData(GameId::St10, { &St10BetTableLayout(), &St10PlayerTableLayout(), &St10SystemTableLayout() },
        PeriodDraws, parent)
{
    DTabulka.AutoEdit = false;
}

QString BetTableStamp(const QString& path)
{
    const QFileInfo f(path);
    if (!f.exists())
        return {};
    return QStringLiteral("%1 %2 %3")
        .arg(f.size())
        .arg(f.lastModified().toMSecsSinceEpoch())
        .arg(f.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch());
}

TDataM::~TDataM()
{
    DataMDestroy();
}

void TDataM::DataMDestroy()
{
    if (DataM == this)
        DataM = nullptr;
    // The file's last write was the last commit: closing it writes nothing, and a later change by
    // anything else changes its stamp.
    // A module that never opened the bet table (a start that a damaged table ended) knows nothing
    // new of it: the registry stays as it was.
    if (!betsOpened_)
        return;
    const QString path = Sazky.TableName();
    const bool filled = betsFilled_ && Sazky.Active() && !Transaction::Active();
    try {
        RegistryKey key;
        if (filled) {
            key.OpenKey(GameKeyPath(GameId::St10), true);
            key.WriteString(FilledBetTableValue, BetTableStamp(path), 100);
            key.Flush();
        } else if (key.OpenKey(GameKeyPath(GameId::St10), false) && key.DeleteValue(FilledBetTableValue)) {
            key.Flush();
        }
    } catch (const std::exception&) {
        // the next opening searches the bet table again
    }
}

QString TDataM::OpenPrizeTable()
{
    return OpenGameTable(Tabulka, PrizeTableLayout());
}

std::vector<TGameData::StartTable> TDataM::StartTables()
{
    // The base gives bets, players, scratch, systems print, print, systems, saved sets; this game
    // opens the prize table after the players and the scratch table after the print buffers.
    std::vector<StartTable> t = TGameData::StartTables();
    std::rotate(t.begin() + 2, t.begin() + 3, t.begin() + 5);
    t.insert(t.begin() + 2, { &Tabulka, &PrizeTableLayout(), [this] { return OpenPrizeTable(); } });
    return t;
}

QString TDataM::OpenBetTable()
{
    Sazky.Close();
    const QString path = ProgramFile(BetTableFile);
    HasSanceWinField = false;
    if (const QString left
        = recoverKilledConversion(path, ProgramFile(OldBetTableFile), ProgramFile(NewBetTableFile), &leftoverStays_);
        !left.isEmpty())
        return left;
    if (!TableExists(path)) {
        // A new table has the field from the start.
        HasSanceWinField = CreateBetTable();
        betsOpened_ = betsOpened_ || Sazky.Active();
        return {};
    }
    try {
        Sazky.SetTableName(path);
        Sazky.Open([](const TTable& opened) { CheckLayout(opened, St10BetTableLayout()); });
    } catch (const std::exception& e) {
        Sazky.Close();
        return ErrorText(e); // an unreadable table, or another under this name, is neither converted nor written
    }
    QString error;
    if (Sazky.FindField(QStringLiteral("VyhraSance")))
        HasSanceWinField = true;
    else
        error = UpgradeBetTable();
    CompleteWorkFields();
    return error;
}

void TDataM::CompleteWorkFields()
{
    betsFilled_ = false;
    betsOpened_ = betsOpened_ || Sazky.Active();
    if (!Sazky.Active() || !HasSanceWinField || !Data.Active())
        return;
    if (Sazky.FindField(BookedDaysField) && Sazky.FindField(SancePriceField)) {
        RegistryKey key;
        const QString stamp = BetTableStamp(Sazky.TableName());
        if (!stamp.isEmpty() && key.OpenKey(GameKeyPath(GameId::St10), false)
            && key.ReadString(FilledBetTableValue) == stamp) {
            betsFilled_ = true;
            return;
        }
    }
    try {
        int blank = 0;
        CompleteBetWorkFields(Data, Sazky, Settings ? Settings->Sance : 0, &blank);
        betsFilled_ = blank == 0;
    } catch (const std::exception&) {
        // Rolled back whole: the bets keep counting their booked days by the fallback.
    }
}

bool TDataM::CreateBetTable(const QString& file)
{
    const TableLayout& layout = St10BetTableLayout();
    try {
        Sazky.Close();
        const QString path = ProgramFile(file);
        CreateTableFile(path, layout);
        Sazky.SetTableName(path);
        Sazky.Open();
        return true;
    } catch (const std::exception& e) {
        Sazky.Close();
        MessageDlg(CreationErrorText(layout.messageName, ErrorText(e)), MsgType::Error, mbOK);
        return false;
    }
}

// The old table is renamed to "OldSazka.db"; a new one is created as "NewSazka.db", filled from it
// in one transaction and, once committed, renamed to "Sazka.db"; only then does the old file go.
// Any failure puts the old file back; when even that fails the old file is kept and the user is
// told, so the bets are never lost. A stale "OldSazka.db" (perhaps the only copy of an earlier
// conversion's bets) or a file of the user's named "NewSazka.db" stops the conversion, is left
// alone and is named once a start.
QString TDataM::UpgradeBetTable()
{
    SetScreenCursor(crHourGlass);
    ShowLauncherStatus(UpgradeStatusText);
    Sazky.Close();
    HasSanceWinField = false;
    const QString betPath = ProgramFile(BetTableFile);
    const QString oldPath = ProgramFile(OldBetTableFile);
    const QString newPath = ProgramFile(NewBetTableFile);
    bool converted = false;
    const QString inTheWay = TableExists(oldPath) ? oldPath : TableExists(newPath) ? newPath : QString();
    if (inTheWay.isEmpty() && RenameTable(betPath, oldPath)) {
        bool failed = !CreateBetTable(NewBetTableFile);
        if (!failed) {
            try {
                Pom.Close();
                Pom.SetTableName(oldPath);
                Pom.Open();
                const int n = Pom.RecordCount();
                const int sance = Settings ? Settings->Sance : 0;
                Transaction tx;
                for (Pom.First(); !Pom.Eof(); Pom.Next()) {
                    try {
                        Sazky.Append();
                        const int count = std::min(Pom.FieldCount(), OldBetFieldCount);
                        for (int i = 0; i < count; ++i)
                            Sazky.Fields(i).SetValue(Pom.Fields(i).Value());
                        Sazky.FieldByName(QStringLiteral("VyhraSance")).SetAsInteger(0);
                        try {
                            const QString stake = Pom.FieldByName(QStringLiteral("Sazka")).AsString();
                            const qint64 cost = oldBetCost(stake, Pom.FieldByName(QStringLiteral("Sance")).AsString(),
                                Pom.FieldByName(QStringLiteral("Opakovat")).AsInteger(),
                                Pom.FieldByName(QStringLiteral("Losovat")).AsInteger(), sance);
                            const bool cash = stake.contains(QLatin1Char('H'));
                            Sazky.FieldByName(cash ? QStringLiteral("SazkaF") : QStringLiteral("SazkaH"))
                                .SetAsInteger(0);
                            Sazky.FieldByName(cash ? QStringLiteral("SazkaH") : QStringLiteral("SazkaF"))
                                .SetAsInteger(-cost);
                        } catch (const std::exception&) {
                            // a stake that is no number leaves the two fields blank; the row is kept
                        }
                        Sazky.Post();
                    } catch (const std::exception&) {
                        failed = true;
                        if (Sazky.Active())
                            Sazky.Cancel();
                    }
                    // The row the loop goes on to: 2 .. n, the last row shown twice.
                    ShowLauncherStatus(
                        UpgradeStatusText + QStringLiteral(" %1 z %2").arg(std::min(Pom.RecNo() + 1, n)).arg(n));
                }
                if (!failed)
                    tx.Commit();
                else
                    tx.Rollback();
            } catch (const std::exception&) {
                failed = true;
            }
        }
        Sazky.Close();
        RestoreScratchTable();
        if (!failed && RenameTable(newPath, betPath)) {
            converted = true;
            HasSanceWinField = true;
        } else {
            DeleteTable(newPath);
            if (!RenameTable(oldPath, betPath))
                MessageDlg(UpgradeRestoreFailedText, MsgType::Error, mbOK);
        }
    }
    if (converted)
        DeleteTable(oldPath);
    QString error;
    try {
        Sazky.SetTableName(betPath);
        if (TableExists(betPath))
            Sazky.Open();
    } catch (const std::exception& e) {
        Sazky.Close();
        error = ErrorText(e);
    }
    SetScreenCursor(crDefault);
    // Said at every start while the file stands: else the bets keep the old layout without a word.
    if (!inTheWay.isEmpty() && !conversionWaitTold_) {
        conversionWaitTold_ = true;
        const QString why
            = inTheWay == newPath && !leftoverStays_.isEmpty() ? LeftoverStaysText.arg(leftoverStays_) : QString();
        MessageDlg(ConversionWaitsText.arg(QFileInfo(betPath).fileName(), QDir::toNativeSeparators(inTheWay), why),
            MsgType::Warning, mbOK);
    }
    return error;
}

std::optional<bool> TDataM::SanceWinButtonState() const
{
    if (!HasSanceWinField || !Sazky.Active() || Sazky.IsEmpty())
        return std::nullopt;
    return Sazky.FieldByName(QStringLiteral("Sance")).AsString() == QLatin1String("A");
}

void TDataM::DataDDataChange()
{
    if (!Window || Window->ActivePageIndex() != DrawPage)
        return;
    Window->SetDrawPositionLabel(DrawPositionText(Window->DrawCount()));
}

void TDataM::DSazkyDataChange()
{
    if (!Window || Window->ActivePageIndex() != BetPage)
        return;
    Window->SetBetPositionLabel(BetPositionText(Window->BetListBase()));
    if (const auto on = SanceWinButtonState())
        Window->EnableSanceWinButton(*on);
}
