/*
 * The base of the global analysis dialogs. It provides the check boxes for the steps, an activity
 * label with a progress bar, and runs the ticked steps. Each finished step stamps its date range
 * into a Settings Od/Do slot and shows that range in its box's hint. Box arrays are indexed from
 * 1, and index 0 is never created, saved or restored.
 */
#include "shell/GlobalAnalysisDialog.h"

#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "shell/SInit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

GlobalAnalysisDialog::GlobalAnalysisDialog(QWidget* parent)
    : GameDialog(parent)
{
    Label1 = new QLabel(Body);
    PB1 = new QProgressBar(Body);
    PB1->setTextVisible(false);
    PB1->hide();
}

void GlobalAnalysisDialog::MakeCheckBoxes(std::span<QCheckBox*> boxes, std::span<const char* const> captions)
{
    // Starts at 1 and stops at the shorter span; box k is named CheckBox<k>.
    for (size_t k = 1; k < boxes.size() && k < captions.size(); ++k) {
        boxes[k] = new QCheckBox(QString::fromUtf8(captions[k]), Body);
        boxes[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k));
    }
}

void GlobalAnalysisDialog::setActivity(const QString& text)
{
    Label1->setText(text);
    // repaint draws the label at once instead of waiting for the event loop.
    Label1->repaint();
}

void GlobalAnalysisDialog::setMaximum(int maximum)
{
    // The maximum is at least 1, so 0 gives 1.
    PB1->setMaximum(std::max(maximum, 1));
    PB1->show();
}

void GlobalAnalysisDialog::setPosition(int position)
{
    // A position outside 0..maximum is clamped into it.
    PB1->setValue(std::clamp(position, 0, PB1->maximum()));
}

void GlobalAnalysisDialog::SaveBoxStates(std::span<QCheckBox* const> boxes, uint8_t* states)
{
    // states needs as many entries as boxes; entry 0 is left as it is.
    for (size_t k = 1; k < boxes.size(); ++k)
        states[k] = boxes[k]->isChecked() ? 1 : 0;
}

void GlobalAnalysisDialog::RestoreBoxStates(std::span<QCheckBox* const> boxes, const uint8_t* states)
{
    // The flag stops a nested call, for example one coming from a toggle handler, while the boxes
    // are being set.
    if (restoringBoxes_)
        return;
    restoringBoxes_ = true;
    for (size_t k = 1; k < boxes.size(); ++k)
        boxes[k]->setChecked(states[k] == 1);
    restoringBoxes_ = false;
}

void GlobalAnalysisDialog::SetStampHint(QCheckBox* box, int slot, const QString& extra)
{
    // Slot 0 and slots beyond the size of Od give no hint.
    if (!Settings || slot < 1 || slot >= static_cast<int>(Settings->Od.size()))
        return;
    SetHint(box,
        QStringLiteral("Spočítáno v rozmezí@od ") + Settings->Od[static_cast<size_t>(slot)] + QStringLiteral("@do ")
            + Settings->Do[static_cast<size_t>(slot)] + extra);
}

void GlobalAnalysisDialog::RunTickedSteps(std::span<const AnalysisStep> steps, std::span<QCheckBox* const> boxes,
    const std::function<StatOutcome(const AnalysisStep&)>& compute, const QString& d1, const QString& d2)
{
    for (const AnalysisStep& s : steps) {
        QCheckBox* box = boxes[static_cast<size_t>(s.box)];
        if (!box->isChecked())
            continue;
        SetScreenCursor(crHourGlass);
        StatOutcome outcome = StatOutcome::Failed;
        // outcome stays Failed unless compute returns a value.
        Guarded([&] { outcome = compute(s); });
        // Only a finished step unticks its box and stamps d1..d2 into its slot, so failed steps
        // stay ticked for the next run.
        if (outcome == StatOutcome::Done && Settings) {
            box->setChecked(false);
            Settings->Od[static_cast<size_t>(s.stamp)] = d1;
            Settings->Do[static_cast<size_t>(s.stamp)] = d2;
            SetStampHint(box, s.stamp);
        }
    }
}

void GlobalAnalysisDialog::LayOutBody(
    QLayout* groups, QCheckBox* showResults, QCheckBox* lastSettings, QPushButton* run, QPushButton* leave)
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lastSettings);
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(leave);
    // Body is filled from top to bottom: the groups, the results box, the activity label, the
    // progress bar, then the buttons.
    auto* v = new QVBoxLayout(Body);
    v->addLayout(groups);
    v->addWidget(showResults);
    v->addWidget(Label1);
    v->addWidget(PB1);
    v->addLayout(buttons);
}

void GlobalAnalysisDialog::ClearProgress()
{
    Label1->clear();
    Label1->repaint();
    // The bar is hidden and reset to 0 for the next run.
    PB1->hide();
    PB1->setValue(0);
}
