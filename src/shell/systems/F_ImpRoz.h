#pragma once
// Import of stored systems of the open game from a systems exchange file.
#include "common/ExchangeFile.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/FolderControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

class TImpRoz : public GameDialog
{
    Q_OBJECT
public:
    explicit TImpRoz(QWidget* parent = nullptr);
    ~TImpRoz() override;

    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirectoryListBox1;
    TFileListBox* FileListBox1;
    QMenu* PopupMenu1; // "Smazat soubor"
    QListWidget* RxCheckListBox1; // the names in the file, in its order
    QLabel* Label2; // "Celkem vybráno: "
    QCheckBox* CheckBox1; // "&Vše"
    QCheckBox* CheckBox2; // equal names allowed
    TLinkLabel* RxLabel1; // StrR
    QWidget* Panel1; // progress panel
    QLabel* Label3;
    QProgressBar* Gauge1;
    QPushButton* Button2; // "&Import vybraných rozpisů"
    QPushButton* Button1; // "&Opustit"
    QString Extension; // ".ert", ".ers", ".erz"
    /// The file whose names are listed.
    QString ListedFile;
    ExchangeNames Names;
    /// Systems imported while the dialog is open.
    int Imported = 0;

    /// Lists the names of the chosen file.
    void FileListBox1Change();
    void DeleteChosenFile();
    /// Imports the ticked systems of the listed file; returns the number stored.
    int ImportTicked();

public slots:
    void RxCheckListBox1ClickCheck();
    void CheckBox1Click();

public:
    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

inline TImpRoz* ImpRoz = nullptr;

/// The menu item "&Import rozpisů" and the editors' "&Import" button; returns the number of
/// systems imported (the editor refreshes its view when it is above 0).
int ShowSystemsImport();
