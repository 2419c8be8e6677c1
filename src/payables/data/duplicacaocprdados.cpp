/*
 * Reserves document numbers for a duplication and inserts each copy of a payable or receivable. A
 * copy is built from three sources: columns repeated from the original, values given by the
 * caller, and payment fields reset as for an unpaid record. The reservation is a separate call,
 * and the number reaches the insert through the copy's numdoc.
 */
#include "payables/data/duplicacaocprdados.h"

#include "payables/data/gravacaocpr.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QHash>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The source's columns that every copy repeats.
const char* const kColunasCopiadasCpr[] = {
    "Tipodoc", "Cliente", "Tipo",   "TipodocOr", "NumDocOr", "Moeda",   "Valor",   "Multa",   "Juros",  "Centro",
    "Tipolan", "Desconto", "Portador", "Obs",     "Valor_Or", "Bordero", "Repr",    "Irrf",    "Dt_Digit", "Unidade",
    "CSLL",    "COFINS",  "PIS",    "ISS",       "INSS",     "PRConta", "Contrato", "Origem_cpr", "DCSLL", "CCSLL",
    "DCOFINS", "CCOFINS", "DPIS",   "CPIS",      "DISS",     "CISS",    "DINSS",   "CINSS",   "DIR",    "CIR"};

} // namespace

qint64 ReservaNumerosDuplicacao(db::Database& db, const QString& tipo, const QString& tipodoc, qint64 quantos)
{
    const bool notaF = tipo.trimmed() == QLatin1String("R") && tipodoc.trimmed() == QLatin1String("FAT");
    const QString coluna = notaF ? s("NotaF") : s("Numcpr");
    // Adding and reading in one statement keeps two users from receiving the same range. A null
    // counter starts from 0.
    const QVariant depois = db.scalar(s("UPDATE Rirod_Default_ SET %1 = COALESCE(%1, 0) + :n RETURNING %1").arg(coluna),
                                      {{s("n"), quantos}});
    if (!depois.isValid() || depois.isNull()) throw std::runtime_error("counter");
    // Returns the value before the increase: a counter at 120 with 3 requested is stored as 123,
    // and the result is 120.
    return qint64(depois.toDouble()) - quantos;
}

int InsereCopiaCPR(db::Database& db, const db::Params& fonte, const CopiaCPR& copia)
{
    QHash<QString, QString> nomes;
    // Column names are matched without regard to case, since the source's keys may be spelled
    // differently from the list above. A column the source lacks is left out of the insert.
    for (auto it = fonte.cbegin(); it != fonte.cend(); ++it) nomes.insert(it.key().toLower(), it.key());
    const auto valor = [&](const char* coluna) { return fonte.value(nomes.value(QString::fromLatin1(coluna).toLower())); };
    db::Params c;
    for (const char* coluna : kColunasCopiadasCpr)
        if (nomes.contains(QString::fromLatin1(coluna).toLower())) c.insert(QString::fromLatin1(coluna), valor(coluna));
    const int status = valor("Status").toInt();
    // A copy starts with nothing paid, so statuses 3 and 4 become 2 while the others are kept.
    c.insert(s("Status"), status == 3 || status == 4 ? 2 : status);
    c.insert(s("Valor_pg"), 0);
    c.insert(s("Baixado"), 0);
    c.insert(s("Numdoc"), copia.numdoc);
    c.insert(s("Dt_aceite"), copia.dtAceite);
    c.insert(s("Dt_Vencim"), copia.dtVencim);
    c.insert(s("Dt_Progr"), copia.dtProgr);
    c.insert(s("Historico"), copia.historico);
    const QVariant envio = valor("Dt_envio");
    // A sending date that is invalid, or not after this day, is treated as unfilled and left out.
    if (envio.toDateTime().isValid() && envio.toDateTime().date() > QDate(1899, 12, 30)) c.insert(s("Dt_envio"), envio);
    c.insert(s("Ident_Rate"), copia.rateio ? valor("Ident_Rate").toInt() : 0);

    // The record and its apportionment lines are committed together, so a failed line copy does
    // not leave a record without them. The lines need the new key, hence the insert first.
    db::Transaction t(db);
    const int chave = InsereCPR(db, c);
    if (copia.rateio) {
        db.exec(s("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) "
                  "SELECT Setor, Valor_R, :nova FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :fonte"),
                {{s("nova"), chave}, {s("fonte"), valor("Cpr_ident")}});
    }
    t.commit();
    return chave;
}

} // namespace lavrix::payables
