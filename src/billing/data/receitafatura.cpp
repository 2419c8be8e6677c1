/*
 * Turns the figures of one invoice into parameterised SQL on the receivable, apportionment, link
 * and time-sheet tables. The insert comes first, because the identity it returns is the cprIdent
 * that the growth update, the apportionment rows and the links take. The marking of the time
 * sheets depends on the invoice number instead of that identity. Both the insert and the growth
 * update look up the tax accounts afresh by client. No function here begins or commits a
 * transaction, so undoing a half-written invoice rests with the caller.
 */
#include "billing/data/receitafatura.h"

#include "core/routines/verificacoes.h"
#include "core/services/rateiopadrao.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// An account left blank keeps the table's mark of none.
QString contaImpostoFatura(const QString& conta) { return conta.trimmed().isEmpty() ? s("0.0") : conta; }

// Turns just the empty text into null; unlike the account helper above it does not trim, so a text
// of blanks is stored as it is.
QVariant textoOuNuloFatura(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// A valid date is bound as midnight of that day, an invalid (unset) one as null.
QVariant dataFatura(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

// The twelve tax accounts of the client's receivable.
db::Params contasImpostoFatura(db::Database& db, const QString& cliente)
{
    // A null flag converts to 0, so that client gets the accounts of a client that is not a public
    // body.
    const bool orgaoPublico =
        db.scalar(s("SELECT Orgao_Publico FROM VW_Rirod_Clientes WHERE Codigo = :c"), {{s("c"), cliente}}).toInt() == 1;
    const core::ContasImpostos c = core::ContasContabeisImpostos(orgaoPublico);
    // These names are placeholders in both the insert and the growth update, so renaming one here
    // means changing both statements.
    return {{s("dir"), contaImpostoFatura(c.ir.debito)},
            {s("cir"), contaImpostoFatura(c.ir.credito)},
            {s("dcsll"), contaImpostoFatura(c.csll.debito)},
            {s("ccsll"), contaImpostoFatura(c.csll.credito)},
            {s("dcofins"), contaImpostoFatura(c.cofins.debito)},
            {s("ccofins"), contaImpostoFatura(c.cofins.credito)},
            {s("dpis"), contaImpostoFatura(c.pis.debito)},
            {s("cpis"), contaImpostoFatura(c.pis.credito)},
            {s("diss"), contaImpostoFatura(c.iss.debito)},
            {s("ciss"), contaImpostoFatura(c.iss.credito)},
            {s("dinss"), contaImpostoFatura(c.inss.debito)},
            {s("cinss"), contaImpostoFatura(c.inss.credito)}};
}

} // namespace

// Binds the caller's values, adds the tax accounts looked up by client, inserts one row and runs
// the default apportionment on it. The amounts are stored as given: nothing here checks that valor
// equals valorOr less discount and retentions.
int InsereReceitaFatura(db::Database& db, const ReceitaFatura& r)
{
    const core::ValoresRetencao& t = r.retencoes;
    db::Params v{{s("numdoc"), r.numdoc},
                       {s("cliente"), r.cliente},
                       {s("numdocor"), r.numDocOr},
                       {s("moeda"), r.moeda},
                       {s("valor"), r.valor.toVariant()},
                       {s("valoror"), r.valorOr.toVariant()},
                       {s("aceite"), dataFatura(r.aceite)},
                       {s("vencim"), dataFatura(r.vencimento)},
                       {s("progr"), dataFatura(r.programada)},
                       {s("desconto"), r.desconto.toVariant()},
                       {s("centro"), r.centro},
                       {s("tipolan"), r.tipolan},
                       {s("portador"), r.portador},
                       {s("numnf"), textoOuNuloFatura(r.numNf)},
                       {s("historico"), r.historico},
                       {s("obs"), textoOuNuloFatura(r.obs)},
                       {s("irrf"), t.irrf.toVariant()},
                       {s("csll"), t.csll.toVariant()},
                       {s("cofins"), t.cofins.toVariant()},
                       {s("pis"), t.pis.toVariant()},
                       {s("iss"), t.iss.toVariant()},
                       {s("inss"), t.inss.toVariant()},
                       {s("digit"), dataFatura(r.digitado)},
                       {s("unidade"), r.unidade},
                       {s("conta"), r.conta},
                       {s("contrato"), r.contrato},
                       {s("rate"), r.identRate},
                       {s("nosso"), r.nossoNumero}};
    // The account names (dir to cinss) share no key with the values above, so the merge replaces
    // none of them.
    v.insert(contasImpostoFatura(db, r.cliente));
    // Columns and values pair up by position, with literals between the placeholders: paid value,
    // fine and interest start at 0 and the settlement date at null. A new column needs its value
    // at the same place in the list. RETURNING hands back the identity from the same statement, so
    // a concurrent insert cannot be mistaken for this one.
    const int id =
        db.scalar(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Moeda, Valor, Valor_Or, "
                    "Dt_aceite, Dt_Vencim, Dt_Progr, Valor_pg, Multa, Juros, Desconto, Centro, Tipolan, Baixado, Dt_baixa, "
                    "Portador, NumNf, Bordero, Dt_envio, Repr, Status, Historico, Obs, Irrf, CSLL, COFINS, PIS, ISS, INSS, "
                    "Dt_Digit, Unidade, PRConta, Contrato, Ident_Rate, nossonumero, DIR, CIR, DCSLL, CCSLL, DCOFINS, "
                    "CCOFINS, DPIS, CPIS, DISS, CISS, DINSS, CINSS) VALUES ('FAT', :numdoc, :cliente, 'R', '', :numdocor, "
                    ":moeda, :valor, :valoror, :aceite, :vencim, :progr, 0, 0, 0, :desconto, :centro, :tipolan, 0, NULL, "
                    ":portador, :numnf, '', NULL, NULL, 2, :historico, :obs, :irrf, :csll, :cofins, :pis, :iss, :inss, "
                    ":digit, :unidade, :conta, :contrato, :rate, :nosso, :dir, :cir, :dcsll, :ccsll, :dcofins, :ccofins, "
                    ":dpis, :cpis, :diss, :ciss, :dinss, :cinss) RETURNING Cpr_ident"),
                  v)
            .toInt();
    // Needs the new identity, so it can only follow the insert. It also runs before the caller can
    // write rows of its own with GravaRateioFatura, which needs the identity returned below.
    core::AplicaRateioPadraoCPR(db, id);
    return id;
}

// Overwrites the amounts and does not add to them: to grow a receivable of 1000.00 by 200.00 the
// caller passes 1200.00, with retentions to match.
void AtualizaReceitaFaturaAberta(db::Database& db, int cprIdent, const QString& cliente, const CrescimentoReceita& c)
{
    const core::ValoresRetencao& t = c.retencoes;
    db::Params v = contasImpostoFatura(db, cliente);
    v.insert({{s("valor"), c.valor.toVariant()},
              {s("valoror"), c.valorOr.toVariant()},
              {s("obs"), c.obs},
              {s("irrf"), t.irrf.toVariant()},
              {s("csll"), t.csll.toVariant()},
              {s("pis"), t.pis.toVariant()},
              {s("cofins"), t.cofins.toVariant()},
              {s("iss"), t.iss.toVariant()},
              {s("inss"), t.inss.toVariant()},
              {s("id"), cprIdent}});
    // The row is matched by identity alone, so the caller must know that it is still open and
    // belongs to cliente. Dates, discount, Historico and Ident_Rate are not set and keep what the
    // insert stored.
    db.exec(s("UPDATE Rirod_ContaPR SET Valor = :valor, Valor_Or = :valoror, Obs = :obs, Irrf = :irrf, CSLL = :csll, "
              "PIS = :pis, COFINS = :cofins, ISS = :iss, INSS = :inss, DCSLL = :dcsll, CCSLL = :ccsll, "
              "DCOFINS = :dcofins, CCOFINS = :ccofins, DPIS = :dpis, CPIS = :cpis, DISS = :diss, CISS = :ciss, "
              "DINSS = :dinss, CINSS = :cinss, DIR = :dir, CIR = :cir WHERE Cpr_ident = :id"),
            v);
}

// Adds one row per pair and removes none, so a second call for the same receivable adds to the
// first one's rows. An empty list writes nothing, and the sum is not compared with the
// receivable's value.
void GravaRateioFatura(db::Database& db, int cprIdent, const QList<QPair<QString, Currency>>& linhas)
{
    for (const auto& [setor, valor] : linhas)
        db.exec(s("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES (:setor, :valor, :id)"),
                {{s("setor"), setor}, {s("valor"), valor.toVariant()}, {s("id"), cprIdent}});
}

void VinculaFichasFatura(db::Database& db, int cprIdent, const QList<int>& fichas, const QString& usuario,
                         const QDateTime& agora)
{
    for (int ficha : fichas)
        db.exec(s("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura, Usuario) "
                  "VALUES (:cpr, :ficha, 'Ativo', :usuario)"),
                {{s("cpr"), cprIdent}, {s("ficha"), ficha}, {s("usuario"), usuario}});
    // Has to follow the loop, since it copies the links from the table and not from fichas. It
    // therefore takes in links that were active before this call: with sheets 10 and 11 already
    // linked, a call for 12 writes three history rows, all with this call's user and time.
    db.exec(s("INSERT INTO Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft, usuario, data, cancelado) "
              "SELECT Cpr_Ident, Num_FichaT, :usuario, :agora, 0 FROM Rirod_Faturamento_Assoc "
              "WHERE Cpr_Ident = :cpr AND Num_FichaT IS NOT NULL AND Usuario_Cancelamento IS NULL"),
            {{s("cpr"), cprIdent}, {s("usuario"), usuario}, {s("agora"), agora}});
}

int MarcaFichasFaturadas(db::Database& db, const QList<int>& fichas, const QString& numero, const QDateTime& agora,
                         const QString& usuario, const QString& clienteFatura, const QString& nomeCliente)
{
    // Without sheets no condition is built and no statement runs.
    if (fichas.isEmpty()) return 0;
    QVariantList numeros;
    for (int f : fichas) numeros << f;
    const db::SqlCondition lista = db::SqlCondition::in(s("Numero"), numeros);
    db::Params p = lista.params();
    // Starts from the list condition's own parameters, because its text is appended to the
    // statement and both must be bound together.
    p.insert({{s("numero"), numero},
              {s("linha"), s("\r\nFicha Faturada em ") + agora.toString(s("dd/MM/yyyy HH:mm:ss")) + s(" por ") + usuario +
                               s(" na Fatura ") + numero},
              {s("outro"), s("\r\nFaturado para o cliente :") + clienteFatura + s("-") + nomeCliente},
              {s("cliente"), clienteFatura}});
    // Status = 0 is tested in the update itself, so a sheet invoiced in the meantime keeps its
    // number and history: of three listed sheets with one already at 1, two change and the answer
    // is 2. COALESCE on Hist matters because null joined to a text gives null, which would lose
    // the new line. A sheet with a null client counts as another client's whenever clienteFatura
    // is filled.
    return db.exec(s("UPDATE Rirod_FichaT SET Status = 1, Fatura = :numero, Hist = COALESCE(Hist, '') || :linha || "
                     "CASE WHEN COALESCE(Cliente, '') <> :cliente THEN :outro ELSE '' END WHERE Status = 0 AND ") +
                       lista.text(),
                   p);
}


} // namespace lavrix::billing
