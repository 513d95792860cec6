#pragma once
// Filters of data sets. A filter is a tree of field comparisons joined by and/or/not; it is never
// SQL text. Texts such as "Datum >=02.01.1995 and Datum <=31.12.1996", "(not Projeto) and
// (Jmeno = 'Novák')" or "Typ=2" are parsed by Filter::Parse; code that has the values at hand
// builds the filter from them: Filter::Field("Jmeno") == name && !Filter::Field("Projeto").
#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

struct FieldDef;

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };

class Filter
{
public:
    /// The empty filter: every row passes.
    Filter() = default;

    /// Parses a filter text; throws KvelorError naming the fault for a text it cannot read.
    /// Grammar: expr := term {("or") term}; term := factor {("and") factor};
    /// factor := "not" factor | "(" expr ")" | field [op literal]; op := = <> != < <= > >=;
    /// literal := 'text' ('' inside is one quote) | "text" | a bare word (number, date
    /// dd.mm.yyyy or d.M.yyyy, True/False). A field alone tests a logical field for true.
    static Filter Parse(const QString& text);

    /// The comparison side of a field, for filters built from values.
    class FieldRef
    {
    public:
        explicit FieldRef(QString name)
            : name_(std::move(name))
        {
        }
        Filter operator==(const QVariant& v) const { return compare(CompareOp::Eq, v); }
        Filter operator!=(const QVariant& v) const { return compare(CompareOp::Ne, v); }
        Filter operator<(const QVariant& v) const { return compare(CompareOp::Lt, v); }
        Filter operator<=(const QVariant& v) const { return compare(CompareOp::Le, v); }
        Filter operator>(const QVariant& v) const { return compare(CompareOp::Gt, v); }
        Filter operator>=(const QVariant& v) const { return compare(CompareOp::Ge, v); }
        /// Passes rows whose logical field is true.
        Filter IsTrue() const;
        operator Filter() const { return IsTrue(); }
        Filter operator!() const;

    private:
        Filter compare(CompareOp op, const QVariant& v) const;
        QString name_;
    };
    static FieldRef Field(const QString& name) { return FieldRef(name); }

    Filter operator&&(const Filter& o) const;
    Filter operator||(const Filter& o) const;
    Filter operator!() const;

    bool IsEmpty() const { return !node_; }

    /// Compiles against a table's fields into an SQL condition with ? placeholders and the values
    /// to bind, in order. Field names are checked and quoted from the layout; literals are
    /// converted to the field's type (throws KvelorError for an unknown field or a bad literal).
    /// Blank fields compare as 0, "" or false, as they read.
    void Compile(const std::vector<FieldDef>& fields, QString& sql, QVariantList& binds,
        std::vector<int>* usedFields = nullptr) const;

    struct Node;

private:
    explicit Filter(std::shared_ptr<const Node> n)
        : node_(std::move(n))
    {
    }
    std::shared_ptr<const Node> node_;
};
