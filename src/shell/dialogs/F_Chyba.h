#pragma once
// The viewer of text reports: the data-check log (with deleting) and the daily-win overviews
// (with saving a copy).
#include "shell/dialogs/DialogSupport.h"

#include <QListWidget>
#include <QPushButton>

class TChyba : public GameDialog
{
    Q_OBJECT
public:
    explicit TChyba(QWidget* parent = nullptr);
    ~TChyba() override;

    QListWidget* Memo;
    QPushButton* Button1; // "&Opustit"
    QPushButton* Button2; // "&Vše vymazat"
    QPushButton* Button3; // "&Uložit do souboru"
    /// The file shown, remembered by LoadTextFileIntoViewer.
    QString FileName;

    /// Sets the caption bar's title (and the window's).
    void SetTitle(const QString& title);

public slots:
    void FormResize();
    void Button2Click();
    void Button3Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

inline TChyba* Chyba = nullptr;

/// Adds the lines of a text file to the viewer's list: blank lines are skipped, each line loses
/// its leading blanks and control characters, a Ctrl-Z ends the text. Throws InOutError when the
/// file cannot be read.
void LoadTextFileIntoViewer(TChyba* form, const QString& fileName);
/// The lines LoadTextFileIntoViewer adds for a text.
QStringList ViewerLines(const QString& text);

/// The title of the daily-win overview of a combination and of the clipboard.
inline const QString CombinationWinsTitle = QStringLiteral("Prohlížení denních výher kombinace");
inline const QString ClipboardWinsTitle = QStringLiteral("Prohlížení denních výher schránky");

/// Creates the viewer, loads fileName, shows it modally and frees it. A win overview gets its
/// title and no delete button; otherwise it is the open game's data-check log viewer.
void ShowTextReport(const QString& fileName, const QString& winOverviewTitle = {});
