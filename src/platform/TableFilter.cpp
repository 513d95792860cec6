/*
 * Turns filter text, or filters built from values, into an immutable tree of shared nodes, then
 * compiles that tree into a parenthesised SQLite condition with ? placeholders. Parse runs a
 * recursive-descent Parser that reads one token ahead: expr handles "or", term handles "and", and
 * factor handles "not", parentheses and single conditions. The combining operators share subtrees
 * rather than copying them, since nodes are const. Compile walks the tree against a table's field
 * list, resolving each field name, converting each literal to the field's type and appending bound
 * values in the same order as their placeholders.
 */
#include "platform/TableFilter.h"

#include "platform/Errors.h"
#include "platform/Table.h"
#include "platform/TableConnection.h"

// Compare uses field, op and value; IsTrue uses only field; Not uses only a; And and Or use a and
// b.
struct Filter::Node {
    enum Kind { Compare, IsTrue, And, Or, Not } kind = Compare;
    QString field;
    CompareOp op = CompareOp::Eq;
    QVariant value;
    std::shared_ptr<const Node> a, b;
};

namespace
{

using NodePtr = std::shared_ptr<const Filter::Node>;

// Far beyond any filter of the program; a text past them is refused before it can exhaust the
// parser's stack or SQLite's limits on the depth of an expression.
constexpr int MaxFilterNesting = 32;
// Each field condition counts once, whether it is a comparison or a bare logical field.
constexpr int MaxFilterConditions = 100;

// Throws, so parsing stops at the first fault; the message quotes the whole text, not the spot
// where reading failed.
[[noreturn]] void syntaxError(const QString& text, const QString& why)
{
    throw KvelorError(QStringLiteral("Chybný filtr \"%1\": %2").arg(text, why));
}

// Text holds a quoted literal with its quotes removed; Word holds any other run of characters,
// whether it is a field name, a keyword or a bare value.
struct Token {
    enum Type { End, Word, Text, Op, Open, Close } type = End;
    QString text;
};

class Parser
{
public:
    // Reads the first token at once, so tok_ always holds the token the grammar looks at next.
    explicit Parser(const QString& t)
        : src_(t)
    {
        advance();
    }

    // Anything left after a whole expression, such as a stray ")" or a second field with no and/or
    // before it, is refused rather than ignored.
    NodePtr parseAll()
    {
        NodePtr n = expr();
        if (tok_.type != Token::End)
            syntaxError(src_, QStringLiteral("nečekané \"%1\"").arg(tok_.text));
        return n;
    }

private:
    static bool isOpChar(QChar c)
    {
        return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!');
    }

    // Reads the next token starting at i_ into tok_ and leaves i_ just past it; at the end of the
    // text tok_ stays End.
    void advance()
    {
        while (i_ < src_.size() && src_[i_].isSpace())
            ++i_;
        tok_ = Token {};
        if (i_ >= src_.size())
            return;
        const QChar c = src_[i_];
        if (c == QLatin1Char('(')) {
            tok_ = { Token::Open, QStringLiteral("(") };
            ++i_;
        } else if (c == QLatin1Char(')')) {
            tok_ = { Token::Close, QStringLiteral(")") };
            ++i_;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString s;
            ++i_;
            for (;;) {
                if (i_ >= src_.size())
                    syntaxError(src_, QStringLiteral("neukončený text"));
                if (src_[i_] == c) {
                    // Either quote character is doubled the same way, so 'O''Neil' reads as
                    // O'Neil.
                    if (i_ + 1 < src_.size() && src_[i_ + 1] == c) { // doubled quote
                        s += c;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                s += src_[i_++];
            }
            tok_ = { Token::Text, s };
        } else if (isOpChar(c)) {
            QString s;
            // Operator characters are taken greedily, so "==" or "=<" becomes one token, which
            // factor then refuses as an unknown operator.
            while (i_ < src_.size() && isOpChar(src_[i_]))
                s += src_[i_++];
            tok_ = { Token::Op, s };
        } else {
            QString s;
            // A word ends at a space, an operator character, a parenthesis or a quote, so "Typ=2"
            // splits into Word Typ, Op =, Word 2.
            while (i_ < src_.size() && !src_[i_].isSpace() && !isOpChar(src_[i_]) && src_[i_] != QLatin1Char('(')
                && src_[i_] != QLatin1Char(')') && src_[i_] != QLatin1Char('\'') && src_[i_] != QLatin1Char('"'))
                s += src_[i_++];
            tok_ = { Token::Word, s };
        }
    }

    // Keywords match in any letter case, so "AND" and "Or" work as well.
    bool keyword(const char* k) const
    {
        return tok_.type == Token::Word && tok_.text.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
    }

    // Left-associative chain of one binary operator over the next-tighter level.
    NodePtr chain(const char* word, Filter::Node::Kind kind, NodePtr (Parser::*next)())
    {
        NodePtr n = (this->*next)();
        // Each further keyword wraps the tree built so far as the left operand, so "a or b or c"
        // becomes Or(Or(a, b), c); the loop keeps the C++ stack flat however long the chain is.
        while (keyword(word)) {
            advance();
            auto o = std::make_shared<Filter::Node>();
            o->kind = kind;
            o->a = n;
            o->b = (this->*next)();
            n = o;
        }
        return n;
    }

    // "or" binds looser than "and": "a or b and c" parses as a or (b and c).
    NodePtr expr() { return chain("or", Filter::Node::Or, &Parser::term); }

    NodePtr term() { return chain("and", Filter::Node::And, &Parser::factor); }

    // One level of "not" or parentheses deeper.
    struct Nested {
        // Counts the depth on entry and throws past MaxFilterNesting; the destructor undoes the
        // count when the level is left, so sibling groups such as "(a) and (b)" each reach depth
        // one only.
        explicit Nested(Parser& p)
            : p_(p)
        {
            if (++p_.nesting_ > MaxFilterNesting)
                syntaxError(p_.src_, QStringLiteral("příliš mnoho vnořených závorek a negací"));
        }
        ~Nested() { --p_.nesting_; }
        Parser& p_;
    };

    NodePtr factor()
    {
        // "not" applies only to the next factor: "not a and b" is (not a) and b.
        if (keyword("not")) {
            const Nested nested(*this);
            advance();
            auto o = std::make_shared<Filter::Node>();
            o->kind = Filter::Node::Not;
            o->a = factor();
            return o;
        }
        if (tok_.type == Token::Open) {
            const Nested nested(*this);
            advance();
            NodePtr n = expr();
            if (tok_.type != Token::Close)
                syntaxError(src_, QStringLiteral("chybí \")\""));
            advance();
            return n;
        }
        // A missing operand, as in "a and" or "and b", is caught here, as is a field name that is
        // the word and or or.
        if (tok_.type != Token::Word || keyword("and") || keyword("or"))
            syntaxError(src_,
                tok_.type == Token::End ? QStringLiteral("neúplný výraz")
                                        : QStringLiteral("čekáno pole, nalezeno \"%1\"").arg(tok_.text));
        if (++conditions_ > MaxFilterConditions)
            syntaxError(src_, QStringLiteral("více než %1 podmínek").arg(MaxFilterConditions));
        auto n = std::make_shared<Filter::Node>();
        n->field = tok_.text;
        advance();
        // A field with no operator after it is a bare logical test, such as "Projeto" alone.
        if (tok_.type != Token::Op) {
            n->kind = Filter::Node::IsTrue;
            return n;
        }
        static const std::pair<const char*, CompareOp> ops[] = {
            { "=", CompareOp::Eq },
            { "<>", CompareOp::Ne },
            { "!=", CompareOp::Ne },
            { "<", CompareOp::Lt },
            { "<=", CompareOp::Le },
            { ">", CompareOp::Gt },
            { ">=", CompareOp::Ge },
        };
        bool found = false;
        // The whole operator token must equal a table entry; each text appears once in the table,
        // so at most one entry matches.
        for (const auto& [t, op] : ops)
            if (tok_.text == QLatin1String(t)) {
                n->op = op;
                found = true;
            }
        if (!found)
            syntaxError(src_, QStringLiteral("neznámý operátor \"%1\"").arg(tok_.text));
        advance();
        // Only a bare word or quoted text may follow the operator; "Typ = (" is refused.
        if (tok_.type != Token::Word && tok_.type != Token::Text)
            syntaxError(src_, QStringLiteral("chybí hodnota"));
        // A quoted literal is text; a bare word is converted by the field's type when compiled.
        n->value = tok_.text;
        advance();
        return n;
    }

    QString src_;
    int i_ = 0;
    Token tok_;
    int nesting_ = 0;
    int conditions_ = 0;
};

// Both "<>" and "!=" parse to Ne and are written as "<>"; the final return is reached only for a
// value outside the enum.
const char* sqlOp(CompareOp op)
{
    switch (op) {
    case CompareOp::Eq:
        return "=";
    case CompareOp::Ne:
        return "<>";
    case CompareOp::Lt:
        return "<";
    case CompareOp::Le:
        return "<=";
    case CompareOp::Gt:
        return ">";
    case CompareOp::Ge:
        return ">=";
    }
    return "=";
}

void compileNode(const Filter::Node& n, const std::vector<FieldDef>& fields, QString& sql, QVariantList& binds,
    std::vector<int>* used);

// The operands of a chain of one operator ("a and b and c"), written as one flat list: SQLite's
// parser nests each parenthesis, and a long chain in nested pairs would overflow its stack.
void compileChain(const Filter::Node& n, Filter::Node::Kind kind, const std::vector<FieldDef>& fields, QString& sql,
    QVariantList& binds, std::vector<int>* used, bool& first)
{
    // Descends only through nodes of the same kind, so Or(Or(a, b), c) comes out as "a OR b OR c"
    // in left-to-right order; an And below an Or goes to compileNode and gets its own parentheses.
    if (n.kind == kind) {
        compileChain(*n.a, kind, fields, sql, binds, used, first);
        compileChain(*n.b, kind, fields, sql, binds, used, first);
        return;
    }
    // first is shared through the recursion, so the joining word goes before every operand except
    // the first.
    if (!first)
        sql += kind == Filter::Node::And ? QLatin1String(" AND ") : QLatin1String(" OR ");
    first = false;
    compileNode(n, fields, sql, binds, used);
}

void compileNode(const Filter::Node& n, const std::vector<FieldDef>& fields, QString& sql, QVariantList& binds,
    std::vector<int>* used)
{
    switch (n.kind) {
    case Filter::Node::And:
    case Filter::Node::Or: {
        // Each group is parenthesised, so the SQL keeps the tree's grouping whatever SQLite's own
        // precedence is.
        sql += QLatin1Char('(');
        bool first = true;
        compileChain(n, n.kind, fields, sql, binds, used, first);
        sql += QLatin1Char(')');
        return;
    }
    case Filter::Node::Not:
        sql += QLatin1String("(NOT ");
        compileNode(*n.a, fields, sql, binds, used);
        sql += QLatin1Char(')');
        return;
    case Filter::Node::IsTrue:
    case Filter::Node::Compare:
        break;
    }
    // A negative index means no match; the column text comes from the FieldDef, not from the
    // filter text.
    const int fi = FindFieldDef(fields, n.field);
    if (fi < 0)
        throw KvelorError(QStringLiteral("Pole '%1' nebylo nalezeno").arg(n.field));
    // used gets one entry per condition, so a field tested twice appears twice.
    if (used)
        used->push_back(fi);
    const FieldDef& f = fields[fi];
    if (n.kind == Filter::Node::IsTrue) {
        if (f.type != FieldType::Logical)
            throw KvelorError(QStringLiteral("Pole %1 není logické").arg(f.name));
        // The logical test needs no placeholder, so it adds no bind.
        sql += QStringLiteral("(%1<>0)").arg(BlankAwareColumn(f));
        return;
    }
    QVariant v = ToFieldValue(f, n.value);
    if (v.isNull()) { // an empty literal compares with the blank value
        // Text, memo and date fields get the empty string; every other type gets 0.
        switch (f.type) {
        case FieldType::Alpha:
        case FieldType::Memo:
        case FieldType::Date:
            v = QString();
            break;
        default:
            v = QVariant::fromValue<qint64>(0);
        }
    }
    // For example, Typ=2 appends "(<column>=?)" and one bind holding the stored form of 2.
    sql += QStringLiteral("(%1%2?)").arg(BlankAwareColumn(f), QLatin1String(sqlOp(n.op)));
    binds << ToStorage(v);
}

} // namespace

Filter Filter::Parse(const QString& text)
{
    // Blank or whitespace-only text gives the empty filter, which passes every row, rather than a
    // syntax error.
    if (text.trimmed().isEmpty())
        return {};
    return Filter(Parser(text).parseAll());
}

// Nothing is checked here; the field name and value are checked only when Compile runs.
Filter Filter::FieldRef::compare(CompareOp op, const QVariant& v) const
{
    auto n = std::make_shared<Node>();
    n->kind = Node::Compare;
    n->field = name_;
    n->op = op;
    n->value = v;
    return Filter(n);
}

Filter Filter::FieldRef::IsTrue() const
{
    auto n = std::make_shared<Node>();
    n->kind = Node::IsTrue;
    n->field = name_;
    return Filter(n);
}

// !Field("x") gives Not(IsTrue x), which compiles to (NOT (<column><>0)).
Filter Filter::FieldRef::operator!() const
{
    return !IsTrue();
}

Filter Filter::operator&&(const Filter& o) const
{
    // The empty filter is neutral for "and": empty && f is f, and f && empty is f.
    if (!node_)
        return o;
    if (!o.node_)
        return *this;
    auto n = std::make_shared<Node>();
    n->kind = Node::And;
    n->a = node_;
    n->b = o.node_;
    return Filter(n);
}

Filter Filter::operator||(const Filter& o) const
{
    if (!node_ || !o.node_)
        return {}; // either side passes every row
    auto n = std::make_shared<Node>();
    n->kind = Node::Or;
    n->a = node_;
    n->b = o.node_;
    return Filter(n);
}

// Throws for the empty filter; otherwise it wraps the existing tree in a Not node that shares it.
Filter Filter::operator!() const
{
    auto n = std::make_shared<Node>();
    n->kind = Node::Not;
    n->a = node_;
    if (!node_)
        throw KvelorError(QStringLiteral("Prázdný filtr nelze negovat"));
    return Filter(n);
}

void Filter::Compile(
    const std::vector<FieldDef>& fields, QString& sql, QVariantList& binds, std::vector<int>* usedFields) const
{
    // Both outputs are cleared first, so an empty filter yields an empty condition and no binds; a
    // throw partway through leaves them partly filled.
    sql.clear();
    binds.clear();
    if (node_)
        compileNode(*node_, fields, sql, binds, usedFields);
}
