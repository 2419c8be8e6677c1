/*
 * Each function runs a single statement with bound values on the caller's database and neither
 * starts nor ends a transaction. The links and months inserted here carry the Cpr_Ident of a
 * receivable, so that number must be known first. The month insert does not look for duplicates,
 * which is what MesFatMinimoFaturado answers, while marking a movement tests and writes at once.
 */
#include "billing/data/faturacontratodados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing::dados {

using ::lavrix::text::s;

namespace {

// Dates are bound as midnight of the day. An invalid date becomes an empty variant, that is NULL:
// an insert stores NULL, and an equality test on it matches no row.
QVariant variantDataFatCont(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

} // namespace

ContratoFaturaContrato LeContratoFaturaContrato(db::Database& db, const QString& contrato)
{
    ContratoFaturaContrato c;
    db::Query q = db.select(s("SELECT valor_maximo_fat, valor_setor, Moeda FROM Rirod_Contratos WHERE Numero = :n"),
                            {{s("n"), contrato}});
    // An unknown contract returns the defaults, for which tetoVale() is false, so no ceiling
    // applies.
    if (!q.next()) return c;
    if (!q.isNull(s("valor_maximo_fat"))) c.maximo = q.money(s("valor_maximo_fat"));
    // The amount only serves as a flag: NULL or 0 gives false, 250.00 gives true.
    c.porSetor = !q.isNull(s("valor_setor")) && !q.money(s("valor_setor")).isZero();
    c.moeda = q.text(s("Moeda")).trimmed();
    return c;
}

std::optional<ReceitaAberta> LeReceitaAberta(db::Database& db, const ChavesReceitaAberta& c)
{
    // Several open receivables can share these keys; the order makes the first row read the one
    // with the lowest Cpr_ident.
    db::Query q = db.select(s("SELECT Cpr_ident, Valor, Valor_Or, Obs, Unidade, Centro FROM Rirod_ContaPR "
                              "WHERE Tipolan = :tipolan AND Dt_Vencim = :vencim AND Tipo = 'R' AND Cliente = :cliente "
                              "AND Status = 0 AND Centro = :centro AND Tipodoc = 'FAT' AND Numdoc = :numdoc "
                              "ORDER BY Cpr_ident"),
                            {{s("tipolan"), c.tipolan},
                             {s("vencim"), variantDataFatCont(c.vencimento)},
                             {s("cliente"), c.cliente},
                             {s("centro"), c.centro},
                             {s("numdoc"), c.numdoc}});
    if (!q.next()) return std::nullopt;
    ReceitaAberta r;
    r.ident = q.toInt(s("Cpr_ident"));
    r.valor = q.money(s("Valor"));
    r.valorOr = q.money(s("Valor_Or"));
    r.obs = q.text(s("Obs"));
    r.unidade = q.text(s("Unidade"));
    r.centro = q.text(s("Centro"));
    return r;
}

std::optional<SituacaoReceita> LeSituacaoReceita(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT Tipo, Status, Valor, Valor_pg, Tipodoc, Numdoc, Cliente, Obs FROM Rirod_ContaPR "
                              "WHERE Cpr_ident = :id"),
                            {{s("id"), cprIdent}});
    // Status 0 is a real state, so a missing receivable is told by nullopt and not by a default
    // record.
    if (!q.next()) return std::nullopt;
    SituacaoReceita r;
    r.tipo = q.text(s("Tipo"));
    r.status = q.toInt(s("Status"));
    r.valor = q.money(s("Valor"));
    r.valorPg = q.money(s("Valor_pg"));
    r.tipodoc = q.text(s("Tipodoc"));
    r.numdoc = q.text(s("Numdoc"));
    r.cliente = q.text(s("Cliente"));
    r.obs = q.text(s("Obs"));
    return r;
}

QString CodigoPastaPorId(db::Database& db, int idPasta)
{
    // Leads from the folder id, used by the guaranteed-minimum months, to the code that the links
    // store.
    return db.scalar(s("SELECT Codigo_Comp FROM Rirod_Pastas WHERE id_pasta = :id"), {{s("id"), idPasta}}).toString();
}

void InsereVinculoPastaFatura(db::Database& db, const VinculoPastaFatura& v)
{
    // A link starts as 'Ativa' with its cancellation columns NULL. A link without a movement
    // stores NULL in IdentProcMov, not 0.
    db.exec(s("INSERT INTO Rirod_FatProc_Assoc (Cpr_Ident, Codigo_Comp, IdentProcMov, TipoFat, DataIniFat, DataFimFat, "
              "StatusFatura, Usuario, DataExecucao, UsuarioCancelamento, DataCancelamento) VALUES (:cpr, :pasta, :mov, "
              ":tipo, :ini, :fim, 'Ativa', :usuario, :agora, NULL, NULL)"),
            {{s("cpr"), v.cprIdent},
             {s("pasta"), v.codigoComp},
             {s("mov"), v.identProcMov ? QVariant(*v.identProcMov) : QVariant()},
             {s("tipo"), v.tipoFat},
             {s("ini"), variantDataFatCont(v.inicio)},
             {s("fim"), variantDataFatCont(v.fim)},
             {s("usuario"), v.usuario},
             {s("agora"), v.agora}});
}

bool MesFatMinimoFaturado(db::Database& db, int idPasta, int idFatMinimo, const QString& mesAno)
{
    // The month is compared as text, so it must be written as stored: "03/2024" matches, "3/2024"
    // does not. Cancelled rows are ignored, which lets a cancelled month be billed again, and the
    // same month under another rule does not count.
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_FatMinimo_CPR WHERE Id_Pasta = :p AND Id_FatMinimo = :f "
                       "AND MesAnoFat = :m AND Cancelada = 0"),
                     {{s("p"), idPasta}, {s("f"), idFatMinimo}, {s("m"), mesAno}})
               .toInt() > 0;
}

void InsereMesFatMinimo(db::Database& db, const MesFatMinimo& m)
{
    // The row is written with Cancelada = 0, so from then on MesFatMinimoFaturado finds it and the
    // folder's totals include it.
    db.exec(s("INSERT INTO Rirod_FatMinimo_CPR (Cpr_Ident, Id_Pasta, MesAnoFat, Cancelada, FatSaldo, Id_FatMinimo, "
              "Valor, ValorOr) VALUES (:cpr, :pasta, :mes, 0, :saldo, :regra, :valor, :valoror)"),
            {{s("cpr"), m.cprIdent},
             {s("pasta"), m.idPasta},
             {s("mes"), m.mesAno},
             {s("saldo"), m.fatSaldo ? 1 : 0},
             {s("regra"), m.idFatMinimo},
             {s("valor"), m.valor.toVariant()},
             {s("valoror"), m.valorOr.toVariant()}});
}

bool MarcaMovimentoFaturado(db::Database& db, int identProcMov, const QString& numdoc)
{
    // The test on faturada and the change are one statement, so two invoices cannot both claim a
    // movement: the first updates 1 row and gets true, the second finds faturada = 1, updates 0
    // rows and gets false. An unknown Ident also gives false.
    return db.exec(s("UPDATE Rirod_ProcMov SET faturada = 1, Fatura = :doc WHERE Ident = :id AND faturada = 0"),
                   {{s("doc"), numdoc}, {s("id"), identProcMov}}) == 1;
}

} // namespace lavrix::billing::dados
