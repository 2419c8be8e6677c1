/*
 * Translates a payable or receivable between its database row and the typed RegistroCPR, and runs
 * the lookups and follow-up updates that depend on other rows. Reading goes from LeCPR through
 * RegistroDeColunas, where each column is found by name regardless of case; ColunasDoRegistro
 * builds the opposite map and fills in defaults on the way. The remaining functions query
 * duplicates, clients, document types and folders, or carry a changed invoice number to the time
 * sheets, orders, expenses and movements tied to it. None of them opens a transaction, so grouping
 * several writes is up to the caller.
 */
#include "payables/data/registrocpr.h"

#include "payables/data/gravacaocpr.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QVariant ColunaCPR(const db::Params& colunas, const char* nome)
{
    // A linear scan, because a keyed lookup would be case-sensitive. The invalid result for an
    // absent column converts to 0, an empty text or an invalid date, so callers can't tell a
    // missing column from a NULL one.
    const QString n = QString::fromLatin1(nome);
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        if (it.key().compare(n, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

namespace registrocpr {

QVariant coluna(const db::Params& colunas, const char* nome) { return ColunaCPR(colunas, nome); }
QString texto(const db::Params& c, const char* nome) { return coluna(c, nome).toString(); }
Currency dinheiro(const db::Params& c, const char* nome)
{
    // isNull also holds for an absent column, so both cases give a zero amount without reaching
    // fromVariant.
    const QVariant v = coluna(c, nome);
    return v.isNull() ? Currency() : Currency::fromVariant(v);
}
// The null keeps its date-time type, so the binding still knows what kind of value the column
// takes.
QVariant dataOuNuloCpr(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); }

// The time sheets apportioned into the invoice numbered numero.
db::SqlCondition fichasRateadas(const QString& cliente, const QString& contrato, const QString& numero)
{
    db::SqlCondition c = db::SqlCondition::equals(s("Cliente"), cliente);
    // An equality test with an empty text would miss the rows where contrato is NULL, so both
    // forms of no contract are accepted.
    c &= contrato.isEmpty() ? db::SqlCondition(s("(contrato IS NULL OR contrato = '')"))
                            : db::SqlCondition::equals(s("contrato"), contrato);
    c &= db::SqlCondition(s("(ValorT = 0 OR Status = 2)"));
    // escapeLike with the ESCAPE clause makes a % or _ inside the invoice number match literally
    // instead of as a wildcard.
    c &= db::SqlCondition(s("Hist LIKE ? ESCAPE '\\'"),
                          {s("%") + db::escapeLike(s("Valor dessa FT rateado na fatura ") + numero) + s("%")});
    return c;
}

} // namespace registrocpr

using namespace registrocpr;

// A partial map is accepted: fields whose columns are absent end up empty, zero or invalid.
// Passing such a record on to ColunasDoRegistro would write those blanks over the stored values.
RegistroCPR RegistroDeColunas(const db::Params& c)
{
    RegistroCPR r;
    r.ident = coluna(c, "Cpr_ident").toInt();
    r.tipo = texto(c, "Tipo");
    r.tipodoc = texto(c, "Tipodoc");
    r.numdoc = texto(c, "Numdoc");
    r.numNf = texto(c, "NumNf");
    r.numDocOr = texto(c, "NumDocOr");
    r.cliente = texto(c, "Cliente");
    r.centro = texto(c, "Centro");
    r.tipolan = texto(c, "Tipolan");
    r.unidade = texto(c, "Unidade");
    r.moeda = texto(c, "Moeda");
    r.prConta = texto(c, "PRConta");
    r.contrato = texto(c, "Contrato");
    r.portador = texto(c, "Portador");
    r.codigoBarras = texto(c, "codigo_barras");
    r.historico = texto(c, "Historico");
    r.obs = texto(c, "Obs");
    r.nossoNumero = texto(c, "nossonumero");
    r.clienteServico = texto(c, "cliente_servico");
    r.autoriz = texto(c, "Autoriz");
    r.pasta = texto(c, "Codigo_Comp");
    r.status = coluna(c, "Status").toInt();
    r.identRate = coluna(c, "Ident_Rate").toInt();
    r.idSubstatus = coluna(c, "id_substatus").toInt();
    r.dtDigit = coluna(c, "Dt_Digit").toDateTime();
    r.dtAceite = coluna(c, "Dt_aceite").toDateTime();
    r.dtVencim = coluna(c, "Dt_Vencim").toDateTime();
    r.dtProgr = coluna(c, "Dt_Progr").toDateTime();
    r.valor = dinheiro(c, "Valor");
    r.valorOr = dinheiro(c, "Valor_Or");
    r.desconto = dinheiro(c, "Desconto");
    // Filled by position, as are the accounts below: the order must follow the members' order in
    // the struct, or amounts would land under another tax without any compile error.
    r.retencoes = {dinheiro(c, "Irrf"), dinheiro(c, "CSLL"), dinheiro(c, "PIS"),
                   dinheiro(c, "COFINS"), dinheiro(c, "ISS"), dinheiro(c, "INSS")};
    r.contas = {texto(c, "DIR"),  texto(c, "CIR"),  texto(c, "DCSLL"), texto(c, "CCSLL"),
                texto(c, "DCOFINS"), texto(c, "CCOFINS"), texto(c, "DPIS"), texto(c, "CPIS"),
                texto(c, "DISS"), texto(c, "CISS"), texto(c, "DINSS"), texto(c, "CINSS")};
    return r;
}

// Cpr_ident is left out, so the caller has to supply the key for an update. A new field of
// RegistroCPR needs an entry both here and in RegistroDeColunas to survive a read and a save.
db::Params ColunasDoRegistro(const RegistroCPR& r)
{
    // An empty ledger account is stored as 0.0 and reads back as that text, so a saved record no
    // longer shows it as empty.
    const auto conta = [](const QString& v) { return v.isEmpty() ? s("0.0") : v; };
    return {{s("Tipo"), r.tipo},
            {s("Tipodoc"), r.tipodoc},
            {s("Numdoc"), r.numdoc},
            {s("NumNf"), r.numNf},
            {s("NumDocOr"), r.numDocOr},
            {s("Cliente"), r.cliente},
            {s("Centro"), r.centro},
            {s("Tipolan"), r.tipolan},
            {s("Unidade"), r.unidade},
            {s("Moeda"), r.moeda.isEmpty() ? s("R$") : r.moeda},
            {s("PRConta"), r.prConta},
            {s("Contrato"), r.contrato},
            {s("Portador"), r.portador},
            {s("codigo_barras"), r.codigoBarras},
            {s("Historico"), r.historico},
            {s("Obs"), r.obs},
            {s("nossonumero"), r.nossoNumero},
            {s("cliente_servico"), r.clienteServico},
            {s("Autoriz"), r.autoriz.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(r.autoriz)},
            {s("Codigo_Comp"), r.pasta.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(r.pasta)},
            {s("Status"), r.status},
            {s("Ident_Rate"), r.identRate},
            {s("id_substatus"), r.idSubstatus ? QVariant(r.idSubstatus) : QVariant(QMetaType(QMetaType::Int))},
            {s("Dt_Digit"), dataOuNuloCpr(r.dtDigit)},
            {s("Dt_aceite"), dataOuNuloCpr(r.dtAceite)},
            {s("Dt_Vencim"), dataOuNuloCpr(r.dtVencim)},
            {s("Dt_Progr"), dataOuNuloCpr(r.dtProgr)},
            {s("Valor"), r.valor.toVariant()},
            {s("Valor_Or"), r.valorOr.toVariant()},
            {s("Desconto"), r.desconto.toVariant()},
            {s("Irrf"), r.retencoes.irrf.toVariant()},
            {s("CSLL"), r.retencoes.csll.toVariant()},
            {s("PIS"), r.retencoes.pis.toVariant()},
            {s("COFINS"), r.retencoes.cofins.toVariant()},
            {s("ISS"), r.retencoes.iss.toVariant()},
            {s("INSS"), r.retencoes.inss.toVariant()},
            {s("DIR"), conta(r.contas.dir)},
            {s("CIR"), conta(r.contas.cir)},
            {s("DCSLL"), conta(r.contas.dcsll)},
            {s("CCSLL"), conta(r.contas.ccsll)},
            {s("DCOFINS"), conta(r.contas.dcofins)},
            {s("CCOFINS"), conta(r.contas.ccofins)},
            {s("DPIS"), conta(r.contas.dpis)},
            {s("CPIS"), conta(r.contas.cpis)},
            {s("DISS"), conta(r.contas.diss)},
            {s("CISS"), conta(r.contas.ciss)},
            {s("DINSS"), conta(r.contas.dinss)},
            {s("CINSS"), conta(r.contas.cinss)}};
}

std::optional<RegistroCPR> LeRegistroCPR(db::Database& db, int cprIdent)
{
    const db::Params lidos = LeCPR(db, cprIdent);
    // An empty map is how a record that does not exist shows up here.
    if (lidos.isEmpty()) return std::nullopt;
    return RegistroDeColunas(lidos);
}

bool ExisteCPRDuplicada(db::Database& db, const RegistroCPR& r)
{
    using C = db::SqlCondition;
    C c = C::equals(s("Tipodoc"), r.tipodoc) && C::equals(s("Numdoc"), r.numdoc) && C::equals(s("Cliente"), r.cliente)
          && C::equals(s("Tipo"), r.tipo) && C::equals(s("Centro"), r.centro) && C::equals(s("Tipolan"), r.tipolan);
    // An empty unit matches both NULL and the empty text, so two records without a unit still
    // count as duplicates of each other.
    c &= r.unidade.isEmpty() ? C(s("(Unidade IS NULL OR Unidade = '')")) : C::equals(s("Unidade"), r.unidade);
    // With an empty NumDocOr the column is not compared at all, so a record that has one filled
    // can still be the duplicate.
    if (!r.numDocOr.isEmpty()) c &= C::equals(s("NumDocOr"), r.numDocOr);
    // A record being inserted has ident 0 and no row of its own to exclude.
    if (r.ident > 0) c &= C(s("Cpr_ident <> ?"), {r.ident});
    return db.select(s("SELECT 1 FROM Rirod_ContaPR WHERE ") + c.text(), c.params()).next();
}

bool ExisteReceberMesmoDocumento(db::Database& db, const QString& tipodoc, const QString& numdoc, int cprIdent)
{
    return db.select(s("SELECT 1 FROM Rirod_ContaPR WHERE Tipo = 'R' AND Tipodoc = :t AND Numdoc = :n "
                       "AND Cpr_ident <> :k"),
                     {{s("t"), tipodoc}, {s("n"), numdoc}, {s("k"), cprIdent}})
        .next();
}

bool ClienteOrgaoPublico(db::Database& db, const QString& cliente)
{
    // A NULL flag converts to 0 and so counts as not public.
    return db.scalar(s("SELECT Orgao_Publico FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toInt() == 1;
}

QString TextoSubstatus(db::Database& db, int idSubstatus)
{
    return db.scalar(s("SELECT descricao FROM Rirod_CPR_SubStatus WHERE id = :i"), {{s("i"), idSubstatus}}).toString();
}

bool ExisteFTRateadaNaFatura(db::Database& db, const QString& cliente, const QString& contrato,
                             const QString& numeroAntigo)
{
    const db::SqlCondition c = fichasRateadas(cliente, contrato, numeroAntigo);
    return db.select(s("SELECT 1 FROM Rirod_FichaT WHERE ") + c.text(), c.params()).next();
}

void AtualizaHistoricoFTRateada(db::Database& db, const QString& cliente, const QString& contrato,
                                const QString& numeroAntigo, const QString& numeroNovo)
{
    const db::SqlCondition c = fichasRateadas(cliente, contrato, numeroAntigo);
    db::Params p = c.params();
    // The two-argument arg fills both places in one pass, so a % sequence inside the old number is
    // not taken for a placeholder. The leading carriage return starts a new line in the history.
    p.insert(s("linha"), s("\rNúmero da fatura rateada alterado de %1 para %2").arg(numeroAntigo, numeroNovo));
    // COALESCE is needed because joining text to a NULL yields NULL, which would discard the new
    // line.
    db.exec(s("UPDATE Rirod_FichaT SET Hist = COALESCE(Hist, '') || :linha WHERE ") + c.text(), p);
}


QString TipoTributoDoDocumento(db::Database& db, const QString& tipodoc)
{
    // A blank code is answered without a query; otherwise the code is trimmed before the lookup
    // and the answer after it.
    if (tipodoc.trimmed().isEmpty()) return {};
    return db.scalar(s("SELECT TipoTributo FROM Rirod_Tipodoc WHERE Codigo = :c"), {{s("c"), tipodoc.trimmed()}})
        .toString()
        .trimmed();
}

ContaPastaCPR BuscaContaPasta(db::Database& db, const QString& pasta)
{
    if (pasta.trimmed().isEmpty()) return {};
    db::Query q = db.query(s("SELECT PRConta, ContratoWendal FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                           {{s("p"), pasta.trimmed()}});
    q.exec();
    if (!q.next()) return {};
    // Values are read by position, so this order is tied to the SELECT's column list.
    return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

// The links are found by the record's id, but the folder movements only by the old number, so the
// caller must pass the number as it was before the change.
RenumeracaoFatura PropagaNumeroFatura(db::Database& db, int cprIdent, const QString& numeroAntigo,
                                      const QString& numeroNovo)
{
    RenumeracaoFatura r;
    const db::Params p{{s("id"), cprIdent}, {s("novo"), numeroNovo}};
    // Only the table and column names, literals from the calls below, are put into the text; the
    // id and the new number are bound. Links that are cancelled or not 'Ativo' are left out, so
    // their rows keep the number they have.
    const auto renomeia = [&](const char* tabela, const char* chave, const char* coluna) {
        return db.exec(s("UPDATE %1 SET Fatura = :novo WHERE %2 IN (SELECT %3 FROM Rirod_Faturamento_Assoc "
                         "WHERE Cpr_Ident = :id AND Data_Cancelamento IS NULL AND Status_Fatura = 'Ativo' "
                         "AND %3 IS NOT NULL)")
                           .arg(s(tabela), s(chave), s(coluna)),
                       p);
    };
    r.ordensServico = renomeia("Rirod_Agenda_Table", "Ident", "Num_OS");
    r.fichas = renomeia("Rirod_FichaT", "Numero", "Num_FichaT");
    r.despesas = renomeia("Rirod_Debite", "Numero", "Num_Debite");
    // One renamed row of any kind is enough to leave the movements alone: 0 orders, 2 sheets and 0
    // expenses give a total of 2 and end here.
    if (r.total() > 0) return r;
    // The movements are renumbered only when this setting is filled; with NULL or blank text all
    // four counts come back as 0.
    const QVariant dataFatMov = db.scalar(s("SELECT DataFatMov FROM Rirod_Default_"));
    if (dataFatMov.isNull() || dataFatMov.toString().trimmed().isEmpty()) return r;
    // Faturada = 1 restricts the change to billed movements; others carrying the same number are
    // untouched.
    r.movimentos = db.exec(s("UPDATE Rirod_ProcMov SET Fatura = :novo WHERE Faturada = 1 AND Fatura = :antigo"),
                           {{s("novo"), numeroNovo}, {s("antigo"), numeroAntigo}});
    return r;
}

} // namespace lavrix::payables
