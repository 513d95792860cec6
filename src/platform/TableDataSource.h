#pragma once
// The link between a data set and the controls bound to it: forwards the data set's change
// notifications as one DataChange signal, as the original data sources did.
#include "platform/Table.h"

#include <QObject>

class TDataSource : public QObject
{
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    explicit TDataSource(TTable* dataSet, QObject* parent = nullptr)
        : QObject(parent)
    {
        SetDataSet(dataSet);
    }

    TTable* DataSet() const { return dataSet_; }
    void SetDataSet(TTable* t)
    {
        if (dataSet_)
            disconnect(dataSet_, nullptr, this, nullptr);
        dataSet_ = t;
        if (t)
            connect(t, &TTable::DataChanged, this, [this](TTable::Change c) { emit DataChange(c); });
    }
    /// Whether a bound control may put the data set into Edit by typing.
    bool AutoEdit = true;

signals:
    void DataChange(TTable::Change change);

private:
    TTable* dataSet_ = nullptr;
};
