/*
 * Books the payment of expenses, their transfers against a client's balance and the reversal of
 * that balance, and supplies the lookups around those operations. Each booking writes its ledger
 * entries through the payables functions and updates the expenses in the same transaction, so
 * ledger and expenses change together. For payments and transfers, modoCPR decides between an
 * entry in Rirod_ContaPR and a settled one in Rirod_ContPrBx, and a payment's key belongs to the
 * table so chosen. Transfers and reversals write one entry per expense and draw a new document
 * number as they go, whereas a payment covers its whole list with one entry.
 */
#include "expenses/data/gravacaodadosdebite.h"

#include "core/routines/contadores.h"
#include "payables/data/gravacaocpr.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QHash>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// SqlCondition::in is given variants, so the integer keys are converted one by one, keeping order
// and repetitions.
QVariantList variantesDadosDebite(const QList<int>& numeros)
{
    QVariantList v;
    for (int n : numeros) v << n;
    return v;
}

// A blank typed field is stored as empty text (the source document columns
// do not take NULL).
QString textoGravado(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

} // namespace

// Unlike TipoDoLancamentoDeb, there is no fallback to "R": an entry type with a blank kind answers
// empty text, and the caller has to deal with it. The code is trimmed too, so "ABC " finds "ABC".
QString TipoDoLancamentoDebite(db::Database& db, const QString& tipolan)
{
    return db.scalar(s("SELECT Tipo FROM Rirod_Tipolan WHERE Codigo = :c"), {{s("c"), tipolan.trimmed()}})
        .toString()
        .trimmed();
}

// Exactly "F" asks for a supplier; any other tipo, even an empty one, is checked as a client. Rows
// of TipoCF 'A' satisfy both. The status matters for clients alone, so an 'A' row with Status
// 'Prospect' exists as a supplier but not as a client. COALESCE keeps clients with a null Status,
// which NOT IN would otherwise drop.
bool ExisteCliFor(db::Database& db, const QString& codigo, const QString& tipo)
{
    // Equality: a typed "%" or "_" is a code, never a pattern.
    const QString sql = tipo == u"F"
                            ? s("SELECT COUNT(*) FROM Rirod_CliFor WHERE Codigo = :c AND TipoCF IN ('F', 'A')")
                            : s("SELECT COUNT(*) FROM Rirod_CliFor WHERE Codigo = :c AND TipoCF IN ('C', 'A') "
                                "AND COALESCE(Status, '') NOT IN ('Prospect', 'Suspect')");
    return db.scalar(sql, {{s("c"), codigo}}).toInt() > 0;
}

bool ContaNaMoeda(db::Database& db, const QString& moeda, const QString& conta)
{
    return db.scalar(s("SELECT COUNT(*) FROM rirod_banco WHERE Codigo = :c AND moeda = :m"),
                     {{s("c"), conta}, {s("m"), moeda}})
               .toInt() > 0;
}

// With a currency, the account is looked up among the bank accounts owned by the client, and MIN
// settles on the lowest code when there are several: of "B01" and "B02" it answers "B01". Without
// one, the account named in the client's own row is used, whatever its currency. An optional that
// holds empty text still counts as a currency given.
QString ContaBancariaCliente(db::Database& db, const QString& cliente, const std::optional<QString>& moeda)
{
    if (moeda)
        return db.scalar(s("SELECT MIN(Codigo) FROM rirod_banco WHERE codCliente = :c AND moeda = :m"),
                         {{s("c"), cliente}, {s("m"), *moeda}})
            .toString()
            .trimmed();
    return db.scalar(s("SELECT ContaBancaria FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}})
        .toString()
        .trimmed();
}

// The account's code plays two roles: as Portador it received a transfer, as Cliente it is the
// account a transfer is booked against. With 1000 received, 200 in Rirod_ContaPR and 300 in
// Rirod_ContPrBx, the balance is 1000 - 200 - 300 = 500. COALESCE makes an account without
// movements count as zero.
Currency SaldoContaCliente(db::Database& db, const QString& conta)
{
    const db::Params p{{s("c"), conta}};
    const auto soma = [&](const char* sql) { return Currency::fromVariant(db.scalar(s(sql), p)); };
    return soma("SELECT COALESCE(SUM(Valor), 0) FROM Rirod_ContPrBx WHERE Portador = :c AND Tipolan = 'TRANSF'")
           - soma("SELECT COALESCE(SUM(Valor), 0) FROM Rirod_ContaPR WHERE Cliente = :c AND Tipolan = 'TRANSF'")
           - soma("SELECT COALESCE(SUM(Valor), 0) FROM Rirod_ContPrBx WHERE Cliente = :c AND Tipolan = 'TRANSF'");
}

void AtualizaValorFaturar(db::Database& db, int numero, int status, Currency valor)
{
    // Both columns are overwritten, so a caller that wants to keep the status must pass the
    // current one, as GeraTransferenciasDebites does with d.status.
    db.exec(s("UPDATE Rirod_Debite SET Status = :s, ValorFaturar = :v WHERE Numero = :n"),
            {{s("s"), status}, {s("v"), valor.toVariant()}, {s("n"), numero}});
}

QStringList UnidadesDadosDebite(db::Database& db)
{
    QStringList out;
    db::Query q = db.select(s("SELECT Codigo FROM Rirod_Unidade ORDER BY Codigo"));
    // A code ending in a dot is left out: "01." is skipped while "01.02" is listed. Trimming comes
    // first, so trailing spaces cannot hide the dot.
    while (q.next())
        if (const QString c = q.text(s("Codigo")).trimmed(); !c.isEmpty() && !c.endsWith(u'.')) out << c;
    return out;
}

QList<DebiteAPagar> LeDebitesAPagar(db::Database& db, const QList<int>& numeros)
{
    // The IN query returns rows in no set order, so they are gathered by number first and then
    // handed out in the order asked. For 9, 3, 5 with no row for 3 the answer is 9, 5; the result
    // can therefore be shorter than the request, and positions in the two lists need not match.
    QHash<int, DebiteAPagar> lidos;
    if (!numeros.isEmpty()) {
        const db::SqlCondition em = db::SqlCondition::in(s("Numero"), variantesDadosDebite(numeros));
        db::Query q = db.select(s("SELECT Numero, Setor, Unidade, moeda, Advogado, Cliente, Pasta, Obs, Status, "
                                  "Valor_Adv, ValorT FROM Rirod_Debite WHERE ")
                                    + em.text(),
                                em.params());
        while (q.next()) {
            DebiteAPagar d;
            d.numero = q.value(s("Numero")).toInt();
            d.setor = q.text(s("Setor"));
            d.unidade = q.text(s("Unidade"));
            d.moeda = q.text(s("moeda"));
            d.advogado = q.text(s("Advogado"));
            d.cliente = q.text(s("Cliente"));
            d.pasta = q.text(s("Pasta"));
            d.obs = q.text(s("Obs"));
            d.status = q.value(s("Status")).toInt();
            d.valorAdv = q.money(s("Valor_Adv"));
            d.valorT = q.money(s("ValorT"));
            lidos.insert(d.numero, d);
        }
    }
    QList<DebiteAPagar> r;
    for (int n : numeros)
        if (lidos.contains(n)) r << lidos.value(n);
    return r;
}

QList<GrupoSetor> GruposSetorDebites(db::Database& db, const QList<int>& numeros, bool valorCliente)
{
    QList<GrupoSetor> r;
    if (numeros.isEmpty()) return r;
    const db::SqlCondition em = db::SqlCondition::in(s("Numero"), variantesDadosDebite(numeros));
    // The summed column is one of two fixed names and the condition brings its own parameters, so
    // the arguments put into the text are pieces of SQL and not typed values. A null amount counts
    // as zero: a sector with 10, 20 and null sums to 30.
    db::Query q = db.select(s("SELECT Setor, SUM(COALESCE(%1, 0)) AS Soma FROM Rirod_Debite WHERE %2 "
                              "GROUP BY Setor ORDER BY Setor")
                                .arg(valorCliente ? s("ValorT") : s("Valor_Adv"), em.text()),
                            em.params());
    while (q.next()) r << GrupoSetor{q.text(s("Setor")), q.money(s("Soma"))};
    return r;
}

namespace {

// The returned key is a Cpr_Ident in CPR mode and a B_Ident otherwise, so whatever uses it later
// has to branch on p.modoCPR as well. The CPR entry is still unpaid: it carries the net value in
// Valor, the gross one in Valor_Or and the retentions. The settled entry carries the gross total
// and no retentions. An empty QTime gives midnight.
int insereEntradaDebites(db::Database& db, const PagamentoDebites& p)
{
    const QString obs = s("Pag. do(s) debites ") + p.observacao;
    if (p.modoCPR) {
        return payables::InsereCPR(
            db, {{s("Tipodoc"), p.tipoDoc},
                 {s("Numdoc"), p.numDoc},
                 {s("Dt_Digit"), QDateTime(p.hoje, QTime())},
                 {s("Dt_aceite"), QDateTime(p.competencia, QTime())},
                 {s("Dt_Vencim"), QDateTime(p.data, QTime())},
                 {s("Dt_Progr"), QDateTime(p.data, QTime())},
                 {s("Tipolan"), p.tipoLan},
                 {s("Centro"), p.centro},
                 {s("Cliente"), p.cliFor},
                 {s("Valor"), p.liquido.toVariant()},
                 {s("Valor_Or"), p.total.toVariant()},
                 {s("Valor_pg"), 0},
                 {s("Tipo"), p.tipo},
                 {s("Baixado"), 0},
                 {s("Historico"), s("Conta posta em ") + p.hoje.toString(s("dd/MM/yyyy")) + s(" por: ") + p.usuario},
                 {s("Status"), 0},
                 {s("Obs"), obs},
                 {s("Unidade"), p.unidade},
                 {s("Moeda"), p.moeda},
                 {s("IRRF"), p.retencoes.irrf.toVariant()},
                 {s("CSLL"), p.retencoes.csll.toVariant()},
                 {s("COFINS"), p.retencoes.cofins.toVariant()},
                 {s("PIS"), p.retencoes.pis.toVariant()},
                 {s("ISS"), p.retencoes.iss.toVariant()},
                 {s("INSS"), p.retencoes.inss.toVariant()},
                 // The sector apportionment below replaces the default one.
                 {s("Ident_Rate"), p.rateio ? 1 : 0}});
    }
    return payables::InsereBaixa(db, {{s("Tipodoc"), p.tipoDoc},
                                      {s("Numdoc"), p.numDoc},
                                      {s("Dt_Baixa"), QDateTime(p.data, QTime())},
                                      {s("Dt_compet"), QDateTime(p.competencia, QTime())},
                                      {s("Dt_Concil"), QDateTime(p.data, QTime())},
                                      {s("TipoDocOR"), textoGravado(p.tipoDocOr)},
                                      {s("NumDocOr"), textoGravado(p.numDocOr)},
                                      {s("NumNF"), textoGravado(p.numNF)},
                                      {s("Tipolan"), p.tipoLan},
                                      {s("Centro"), p.centro},
                                      {s("Cliente"), p.cliFor},
                                      {s("Portador"), p.portador},
                                      {s("Valor"), p.total.toVariant()},
                                      {s("Tipo"), p.tipo},
                                      {s("Obs"), obs},
                                      {s("Unidade"), p.unidade},
                                      {s("hist_usuario"), p.usuario},
                                      {s("moeda"), p.moeda},
                                      {s("dataCambioBX"), p.agora},
                                      {s("valorCambioBX"), p.valorCambio.toVariant()},
                                      {s("Ident_Rate"), p.rateio ? 1 : 0}});
}

void rateiaEntradaDebites(db::Database& db, const PagamentoDebites& p, int ident)
{
    // The amount to divide has to be the one insereEntradaDebites stored in Valor: the net value
    // in CPR mode, the total otherwise. Dividing the other one would leave the sector rows
    // disagreeing with the entry.
    const Currency valor = p.modoCPR ? p.liquido : p.total;
    const QList<Currency> partes = RateiaSetoresDebite(p.grupos, p.total, valor, p.modoArredondamento);
    const QString tabela = p.modoCPR ? s("Rirod_Rateio_CPR_Setor") : s("Rirod_Rateio_CB_Setor");
    Currency soma;
    // Parts and groups are paired by position, so partes[i] must belong to p.grupos[i]. The
    // running sum decides below whether the entry keeps its apportionment flag.
    for (int i = 0; i < partes.size(); ++i) {
        db.exec(s("INSERT INTO %1 (Setor, Valor_R, Rateio_Or) VALUES (:s, :v, :o)").arg(tabela),
                {{s("s"), p.grupos[i].setor}, {s("v"), partes[i].toVariant()}, {s("o"), ident}});
        soma += partes[i];
    }
    // The entry was inserted with Ident_Rate 1, before the parts were known. A sum of zero or less
    // takes the flag back to 0, in the table the mode selects.
    if (soma > Currency()) return;
    // Nothing apportioned: the entry stays without apportionment.
    db.exec(p.modoCPR ? s("UPDATE Rirod_ContaPR SET Ident_Rate = 0 WHERE Cpr_Ident = :i")
                      : s("UPDATE Rirod_ContPrBx SET Ident_Rate = 0 WHERE B_Ident = :i"),
            {{s("i"), ident}});
}

// Records how the expense was paid. Status is touched only when cobrados is set, and then becomes
// 1; otherwise the value already in the row stays.
void marcaDebitePago(db::Database& db, int numero, const QString& tipoDoc, const QString& banco,
                     const QString& numDoc, const QDate& data, bool cobrados)
{
    db.exec(s("UPDATE Rirod_Debite SET DebPago = 'S', TipoDocPag = :td, NomeBanco = :nb, NumDocPag = :nd, "
              "DataPag = :dp") +
                (cobrados ? s(", Status = 1") : QString()) + s(" WHERE Numero = :n"),
            {{s("td"), tipoDoc}, {s("nb"), banco}, {s("nd"), numDoc}, {s("dp"), QDateTime(data, QTime())}, {s("n"), numero}});
}

// "FAT" has a counter of its own and every other document type draws from the "CPR" one. Each call
// uses up a number, so call it once per document.
QString proximoNumeroTransferencia(db::Database& db, const QString& tipoDoc)
{
    return QString::number(core::ProximoNumero(db, tipoDoc == u"FAT" ? s("FAT") : s("CPR")));
}

// Holds the columns a transfer and its adjustment have in common. Tipolan, Cliente, Valor, Tipo
// and Obs differ between the two, so the caller must add them before the insert.
db::Params baixaTransferencia(const TransferenciaDebites& t, const QString& numero, const QString& centro,
                              const QString& contrato)
{
    const QDateTime data(t.data, QTime());
    return {{s("Tipodoc"), t.tipoDoc},     {s("Numdoc"), numero},         {s("Dt_Baixa"), data},
            {s("Dt_compet"), data},        {s("Dt_Concil"), data},        {s("TipoDocOR"), textoGravado(t.tipoDocOr)},
            {s("NumDocOr"), textoGravado(t.numDocOr)},   {s("NumNF"), textoGravado(t.numNF)},         {s("Centro"), centro},
            {s("Portador"), t.portador},   {s("Unidade"), t.unidade},     {s("hist_usuario"), t.usuario},
            {s("moeda"), t.moeda},         {s("dataCambioBX"), t.agora},  {s("valorCambioBX"), t.valorCambio.toVariant()},
            {s("Contrato"), contrato}};
}

} // namespace

QString GeraTransferenciasDebites(db::Database& db, const TransferenciaDebites& t)
{
    QList<Currency> valores;
    for (const DebiteAPagar& d : t.debites) valores << d.valorT;
    // The balance is spread over the client values in list order, before anything is written. The
    // loop reads consumo[i] for t.debites[i], so the order of the list affects which expenses the
    // balance covers.
    const QList<ConsumoSaldo> consumo = ConsomeSaldoCliente(t.saldo, valores);
    const QString obs = s("Pag. do debite ") + t.observacao;
    QString numero = t.numero;
    db::Transaction tr(db);
    for (int i = 0; i < t.debites.size(); ++i) {
        const DebiteAPagar& d = t.debites[i];
        // An expense keeps its status only where the balance calculation says so; otherwise it
        // goes back to 0. This has to run before marcaDebitePago, whose Status 1 under cobrados
        // must be the last word.
        AtualizaValorFaturar(db, d.numero, consumo[i].mantemStatus ? d.status : 0, consumo[i].valorFaturar);
        const QString contrato =
            db.scalar(s("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), d.pasta}}).toString();
        // With centrosOriginais each entry is booked on the expense's own sector; otherwise all
        // share the one centre of the request.
        const QString centro = t.centrosOriginais ? d.setor : t.centro;
        if (t.modoCPR) {
            payables::InsereCPR(
                db, {{s("Tipodoc"), t.tipoDoc},
                     {s("Numdoc"), numero},
                     {s("Dt_Digit"), QDateTime(t.hoje, QTime())},
                     {s("Dt_aceite"), QDateTime(t.hoje, QTime())},
                     {s("Dt_Vencim"), QDateTime(t.data, QTime())},
                     {s("Dt_Progr"), QDateTime(t.data, QTime())},
                     {s("Tipolan"), s("TRANSF")},
                     {s("Centro"), centro},
                     {s("Cliente"), t.destino},
                     {s("Portador"), t.portador},
                     {s("Valor"), d.valorT.toVariant()},
                     {s("Valor_Or"), d.valorT.toVariant()},
                     {s("Valor_pg"), 0},
                     {s("Tipo"), t.tipo},
                     {s("Baixado"), 0},
                     {s("Historico"), s("Conta posta em ") + t.hoje.toString(s("dd/MM/yyyy")) + s(" por: ") + t.usuario},
                     {s("Status"), 0},
                     {s("Obs"), obs},
                     {s("Unidade"), t.unidade},
                     {s("Moeda"), t.moeda},
                     {s("Contrato"), contrato}});
        } else {
            db::Params b = baixaTransferencia(t, numero, centro, contrato);
            b.insert(s("Tipolan"), s("TRANSF"));
            b.insert(s("Cliente"), t.destino);
            b.insert(s("Valor"), d.valorT.toVariant());
            b.insert(s("Tipo"), t.tipo);
            b.insert(s("Obs"), obs);
            payables::InsereBaixa(db, b);
            // When lawyer and client values differ, a second settled entry books the difference
            // under a number of its own. With valorAdv 100 and valorT 80, the transfer is 80 and
            // the adjustment 100 - 80 = 20, stored without a sign as kind "R" on the expense's
            // client. CPR mode makes no such entry.
            if (d.valorT != d.valorAdv) {
                numero = proximoNumeroTransferencia(db, t.tipoDoc);
                db::Params a = baixaTransferencia(t, numero, centro, contrato);
                const Currency diferenca = d.valorAdv - d.valorT;
                a.insert(s("Tipolan"), t.lanIpi);
                a.insert(s("Cliente"), d.cliente);
                a.insert(s("Valor"), (diferenca < Currency() ? -diferenca : diferenca).toVariant());
                a.insert(s("Tipo"), s("R"));
                a.insert(s("Obs"), obs + s(" (acerto de saldo do advogado)"));
                payables::InsereBaixa(db, a);
            }
        }
        marcaDebitePago(db, d.numero, t.tipoDoc, t.portador, numero, t.data, t.cobrados);
        // The next number is drawn even after the last expense, so the function answers a number
        // not used by this run, ready for the next document. With an empty list nothing is drawn
        // and t.numero comes back unchanged.
        numero = proximoNumeroTransferencia(db, t.tipoDoc);
    }
    tr.commit();
    return numero;
}

int GeraPagamentoDebites(db::Database& db, const PagamentoDebites& p)
{
    const db::SqlCondition em = db::SqlCondition::in(s("Numero"), variantesDadosDebite(p.debites));
    db::Transaction t(db);
    // The entry goes first because its key is needed by the association rows and by the
    // apportionment. One entry stands for all the expenses: three of them give one ledger row and
    // three association rows.
    const int ident = insereEntradaDebites(db, p);
    // The amount to invoice is reset to the client value for the whole list in one statement,
    // whatever ValorFaturar held before.
    if (p.atualizaValorFaturar)
        db.exec(s("UPDATE Rirod_Debite SET ValorFaturar = ValorT WHERE ") + em.text(), em.params());
    for (int numero : p.debites) {
        // The mode selects the column that receives the key; the other one is not filled, which
        // tells whether the expense was paid through a payable or a settled entry.
        db.exec(p.modoCPR ? s("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident) VALUES (:n, :i)")
                          : s("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Baixa_Ident) VALUES (:n, :i)"),
                {{s("n"), numero}, {s("i"), ident}});
        marcaDebitePago(db, numero, p.tipoDoc, p.portador, p.numDoc, p.data, p.cobrados);
    }
    if (p.rateio) rateiaEntradaDebites(db, p, ident);
    t.commit();
    return ident;
}

ResultadoEstornoSaldo EstornaSaldoDebites(db::Database& db, const EstornoSaldoDebites& e)
{
    ResultadoEstornoSaldo r;
    r.numero = e.numero;
    db::Transaction t(db);
    for (const DebiteAPagar& d : e.debites) {
        // An expense whose client has no account is skipped with a warning and the rest go on. The
        // check stands before any write and before a number is drawn, so the skipped expense uses
        // none and the next one takes r.numero.
        if (ContaBancariaCliente(db, d.cliente, e.moeda).isEmpty()) {
            r.avisos << s("O cliente do debite ") + d.cliente
                            + s(" não possui conta bancária cadastrada. Este debite não foi estornado.");
            continue;
        }
        const QString contrato =
            db.scalar(s("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), d.pasta}}).toString();
        const QDateTime data(e.data, QTime());
        // The money goes from e.origem, booked as Cliente, to the account e.destino, booked as
        // Portador, the same two roles SaldoContaCliente reads. Without a currency in the request
        // the entry is stored in "R$".
        payables::InsereBaixa(db, {{s("Tipodoc"), e.tipoDoc},
                                   {s("Numdoc"), r.numero},
                                   {s("Dt_Baixa"), data},
                                   {s("Dt_compet"), data},
                                   {s("Dt_Concil"), data},
                                   {s("TipoDocOR"), textoGravado(e.tipoDocOr)},
                                   {s("NumDocOr"), textoGravado(e.numDocOr)},
                                   {s("NumNF"), textoGravado(e.numNF)},
                                   {s("Tipolan"), e.tipoLan},
                                   {s("Centro"), e.centro},
                                   {s("Cliente"), e.origem},
                                   {s("Portador"), e.destino},
                                   {s("Valor"), (e.valorCliente ? d.valorT : d.valorAdv).toVariant()},
                                   {s("Tipo"), e.tipo},
                                   {s("Obs"), s("Estorno de saldo de cliente. Debite ") + QString::number(d.numero)},
                                   {s("Unidade"), e.unidade},
                                   {s("hist_usuario"), e.usuario},
                                   {s("moeda"), e.moeda.value_or(s("R$"))},
                                   {s("dataCambioBX"), e.agora},
                                   {s("valorCambioBX"), e.valorCambio.toVariant()},
                                   {s("Contrato"), contrato}});
        const QString fatura =
            db.scalar(s("SELECT Fatura FROM Rirod_Debite WHERE Numero = :n"), {{s("n"), d.numero}}).toString().trimmed();
        // The reversal entry is already written at this point, invoice or not. An invoiced expense
        // keeps its status and paid mark and the user is told to reverse its payment separately;
        // one without an invoice is reopened here, with Status 0 and DebPago 'N'.
        if (!fatura.isEmpty())
            r.avisos << s("Existe fatura para este debite. Após o estorno do saldo do cliente, estorne o pagamento do "
                          "debite. Fatura: ") + fatura;
        else
            db.exec(s("UPDATE Rirod_Debite SET Status = 0, DebPago = 'N' WHERE Numero = :n"), {{s("n"), d.numero}});
        r.numero = proximoNumeroTransferencia(db, e.tipoDoc);
    }
    t.commit();
    return r;
}

QList<FalhaGrupoDebites> GeraSeparacaoDebites(
    db::Database& db, const PagamentoDebites& p, const QList<GrupoSeparacao>& grupos,
    const std::function<core::ValoresRetencao(const GrupoSeparacao&)>& retencoes)
{
    QList<FalhaGrupoDebites> falhas;
    for (const GrupoSeparacao& g : grupos) {
        // Each group starts from a fresh copy of the request, so nothing set for one group leaks
        // into the next. Fields not replaced below, such as the document number and the dates, are
        // the same for all groups.
        PagamentoDebites e = p;
        e.centro = g.setor;
        e.unidade = g.unidade.isEmpty() ? p.unidade : g.unidade;
        e.total = g.valor;
        e.liquido = g.valor;
        e.retencoes = {};
        // Retentions are worked out per group, and only for a positive value in CPR mode with a
        // callback given; an empty std::function would throw when called. Otherwise the net value
        // stays equal to the gross one, so a group of 500 is booked at 500.
        if (p.modoCPR && g.valor > Currency() && retencoes) {
            e.retencoes = retencoes(g);
            e.liquido = LiquidoDebite(g.valor, e.retencoes.total());
        }
        e.observacao = g.observacao;
        e.debites = g.debites;
        // The group already is a single sector, set as its centre, so there is nothing to
        // apportion and the entry is inserted with Ident_Rate 0.
        e.rateio = false;
        e.grupos.clear();
        // GeraPagamentoDebites commits each group in its own transaction. If the second of three
        // fails with a DbError, the first stays booked, the third is still tried, and the answer
        // holds one failure with its sector and message. Other exceptions end the loop.
        try {
            GeraPagamentoDebites(db, e);
        } catch (const db::DbError& erro) {
            falhas << FalhaGrupoDebites{g.setor, erro.text()};
        }
    }
    return falhas;
}

} // namespace lavrix::expenses
