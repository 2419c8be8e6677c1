/*
 * Gives a bank statement row's values by field name. An ordered list pairs each name with a
 * reader, and a hash built from it maps the lower-case name straight to a copy of that reader.
 * LinhaExtrato::valor uses the hash, while camposExtrato uses the list, because a QHash does not
 * keep insertion order. All three containers are built on first use and then shared by every row.
 */
#include "finance_reports/record/linhaextrato.h"

#include <QHash>
#include <functional>

namespace lavrix::finance_reports {

namespace {

using LeitorExtrato = std::function<QVariant(const LinhaExtrato&)>;

// Amounts are wrapped with QVariant::fromValue, so the caller gets a Currency back. Dt_baixa is
// wrapped as it stands, so an unset date arrives as an invalid QDateTime inside a valid QVariant.
const QList<QPair<QString, LeitorExtrato>>& leitoresExtrato()
{
    // Names are written out by hand here, so a renamed member keeps its field name. The flag
    // credito is published as "ehCredito" because "credito" would fold to the same key as the
    // amount Credito, and the later insert would replace the earlier one. Ident has no entry, so
    // asking for it by name gives an invalid QVariant.
    static const QList<QPair<QString, LeitorExtrato>> l = {
        {QStringLiteral("Tipodoc"), [](const LinhaExtrato& x) { return QVariant(x.Tipodoc); }},
        {QStringLiteral("Numdoc"), [](const LinhaExtrato& x) { return QVariant(x.Numdoc); }},
        {QStringLiteral("Cliente"), [](const LinhaExtrato& x) { return QVariant(x.Cliente); }},
        {QStringLiteral("Tipo"), [](const LinhaExtrato& x) { return QVariant(x.Tipo); }},
        {QStringLiteral("TipodocOr"), [](const LinhaExtrato& x) { return QVariant(x.TipodocOr); }},
        {QStringLiteral("NumDocOr"), [](const LinhaExtrato& x) { return QVariant(x.NumDocOr); }},
        {QStringLiteral("Tipolan"), [](const LinhaExtrato& x) { return QVariant(x.Tipolan); }},
        {QStringLiteral("moeda"), [](const LinhaExtrato& x) { return QVariant(x.moeda); }},
        {QStringLiteral("Valor"), [](const LinhaExtrato& x) { return QVariant::fromValue(x.Valor); }},
        {QStringLiteral("Centro"), [](const LinhaExtrato& x) { return QVariant(x.Centro); }},
        {QStringLiteral("Dt_baixa"), [](const LinhaExtrato& x) { return QVariant(x.Dt_baixa); }},
        {QStringLiteral("Portador"), [](const LinhaExtrato& x) { return QVariant(x.Portador); }},
        {QStringLiteral("Obs"), [](const LinhaExtrato& x) { return QVariant(x.Obs); }},
        {QStringLiteral("Obs_varchar"), [](const LinhaExtrato& x) { return QVariant(x.Obs_varchar()); }},
        {QStringLiteral("Juros"), [](const LinhaExtrato& x) { return QVariant::fromValue(x.Juros); }},
        {QStringLiteral("Unidade"), [](const LinhaExtrato& x) { return QVariant(x.Unidade); }},
        {QStringLiteral("TipoDeb"), [](const LinhaExtrato& x) { return QVariant(x.TipoDeb); }},
        {QStringLiteral("Obs_Debite"), [](const LinhaExtrato& x) { return QVariant(x.Obs_Debite); }},
        {QStringLiteral("Cliente_Debite"), [](const LinhaExtrato& x) { return QVariant(x.Cliente_Debite); }},
        {QStringLiteral("DescTipoDebite"), [](const LinhaExtrato& x) { return QVariant(x.DescTipoDebite); }},
        {QStringLiteral("razao"), [](const LinhaExtrato& x) { return QVariant(x.razao); }},
        {QStringLiteral("Credito"), [](const LinhaExtrato& x) { return QVariant::fromValue(x.Credito); }},
        {QStringLiteral("Debito"), [](const LinhaExtrato& x) { return QVariant::fromValue(x.Debito); }},
        {QStringLiteral("Saldo"), [](const LinhaExtrato& x) { return QVariant::fromValue(x.Saldo); }},
        {QStringLiteral("tipol_ext"), [](const LinhaExtrato& x) { return QVariant(x.tipol_ext); }},
        {QStringLiteral("unidade_ext"), [](const LinhaExtrato& x) { return QVariant(x.unidade_ext); }},
        {QStringLiteral("banco_ext"), [](const LinhaExtrato& x) { return QVariant(x.banco_ext); }},
        {QStringLiteral("lk_clideb"), [](const LinhaExtrato& x) { return QVariant(x.lk_clideb); }},
        {QStringLiteral("ehCredito"), [](const LinhaExtrato& x) { return QVariant(x.credito); }},
    };
    return l;
}

const QHash<QString, LeitorExtrato>& porNomeExtrato()
{
    // The readers capture nothing and receive the row as an argument, so one copy in the hash
    // serves any row.
    static const QHash<QString, LeitorExtrato> h = [] {
        QHash<QString, LeitorExtrato> r;
        for (const auto& p : leitoresExtrato()) r.insert(p.first.toLower(), p.second);
        return r;
    }();
    return h;
}

} // namespace

// The requested name is folded to lower case to match the keys, so "SALDO" and "Saldo" reach the
// same reader. The result holds its own copy of the value and does not follow later changes to the
// row.
QVariant LinhaExtrato::valor(const QString& campo) const
{
    const auto it = porNomeExtrato().constFind(campo.toLower());
    if (it == porNomeExtrato().constEnd()) {
        if (campo.compare(QLatin1String("obs"), Qt::CaseInsensitive) == 0) return Obs;
        return {};
    }
    return (*it)(*this);
}

const QStringList& camposExtrato()
{
    // Names keep the spelling of the list, not the lower-case form of the hash keys, and each of
    // them can be passed back to valor.
    static const QStringList l = [] {
        QStringList r;
        for (const auto& p : leitoresExtrato()) r << p.first;
        return r;
    }();
    return l;
}

} // namespace lavrix::finance_reports
