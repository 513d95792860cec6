#pragma once
// A list box that reports the previous selection whenever the selection changes.
#include <QListWidget>

#include <functional>

class TListPozice : public QListWidget
{
    Q_OBJECT
public:
    /// Sender and the item index selected before.
    using TChangeEvent = std::function<void(TListPozice*, int)>;
    explicit TListPozice(QWidget* parent = nullptr);

    int PrevItemIndex = -1;
    TChangeEvent OnChange;

    /// Sets the selection from code: OnChange runs also when the index does not change.
    void SetItemIndex(int index);

private:
    bool byCode_ = false;
};
