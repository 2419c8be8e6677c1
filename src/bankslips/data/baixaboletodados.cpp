/*
 * Supplies the settlement of a slip with the rows it works from and stores its outcome. The
 * settlement reads the receivables and the slip's values, then marks the slip paid either with
 * amounts given by the caller or with a net value computed in the UPDATE; ReabreBoletoQuitado
 * takes it back to open. No routine here opens a transaction, so the caller's must span the reads
 * and writes that belong together. Situation 0 is open and 3 is paid throughout.
 */
#include "bankslips/data/baixaboletodados.h"

#include "payables/data/gravacaocpr.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace baixaboletodados {

using ::lavrix::text::s;

// A column of a row read by "SELECT *", whatever case the engine gives it.
QVariant campoLido(const db::Params& lidos, const char* nome)
{
    // Both names are lowered, so "Cpr_ident" finds a key returned as "cpr_ident" or "CPR_IDENT". A
    // name that isn't in the row gives an invalid QVariant, which reads as empty text or 0, so a
    // misspelt column raises no error.
    const QString procurado = QString::fromLatin1(nome).toLower();
    for (auto it = lidos.cbegin(); it != lidos.cend(); ++it)
        if (it.key().toLower() == procurado) return it.value();
    return {};
}

QString textoLido(const db::Params& lidos, const char* nome) { return campoLido(lidos, nome).toString(); }
Currency valorLido(const db::Params& lidos, const char* nome) { return Currency::fromVariant(campoLido(lidos, nome)); }

} // namespace baixaboletodados

using namespace baixaboletodados;

// On PostgreSQL the row locks last until the caller's transaction ends, so the values read here
// can't be changed by another session before the update. Without an open transaction they would be
// released at once. Other engines get the plain SELECT.
QList<CPRBoleto> LeCPRsReceberDoBoleto(db::Database& db, int boleto)
{
    const QString trava = db.engine() == db::Engine::PostgreSQL ? text::s(" FOR UPDATE") : QString();
    db::Query q = db.select(text::s("SELECT * FROM Rirod_ContaPR WHERE codigo_boleto = :b AND Tipo = 'R' ORDER BY Cpr_ident") +
                                trava,
                            {{text::s("b"), boleto}});
    QList<CPRBoleto> cprs;
    while (q.next()) {
        CPRBoleto r;
        // The whole row is kept beside the converted fields, because the conversions lose detail:
        // a NULL Status, for one, becomes 0 in status but stays NULL in lidos.
        r.lidos = payables::ColunasDaLinhaCPR(q);
        const db::Params& l = r.lidos;
        r.ident = campoLido(l, "Cpr_ident").toInt();
        r.tipo = textoLido(l, "Tipo");
        r.cliente = textoLido(l, "Cliente");
        r.codigoComp = textoLido(l, "Codigo_Comp");
        r.tipolan = textoLido(l, "TipoLan");
        r.tipodoc = textoLido(l, "Tipodoc");
        r.numdoc = textoLido(l, "Numdoc");
        r.centro = textoLido(l, "Centro");
        r.obs = textoLido(l, "Obs");
        r.numNf = textoLido(l, "Numnf");
        r.unidade = textoLido(l, "Unidade");
        r.moeda = textoLido(l, "Moeda");
        r.prConta = textoLido(l, "PRConta");
        r.contrato = textoLido(l, "Contrato");
        // Kept as QVariant so that NULL stays distinct from 0 or an empty text when the value is
        // copied.
        r.origemCpr = campoLido(l, "origem_cpr");
        r.identRate = campoLido(l, "Ident_Rate");
        r.dtAceite = q.value(text::s("Dt_aceite"));
        r.dtVencim = q.value(text::s("Dt_Vencim"));
        r.status = campoLido(l, "Status").toInt();
        r.valor = valorLido(l, "Valor");
        r.valorPg = valorLido(l, "Valor_pg");
        r.irrf = valorLido(l, "Irrf");
        r.cofins = valorLido(l, "COFINS");
        r.csll = valorLido(l, "CSLL");
        r.pis = valorLido(l, "PIS");
        r.iss = valorLido(l, "ISS");
        r.inss = valorLido(l, "INSS");
        cprs << r;
    }
    return cprs;
}

std::optional<ValoresBoleto> LeValoresBoleto(db::Database& db, int boleto)
{
    db::Query q = db.select(text::s("SELECT valor_boleto, juros_manual, situacao, codigo_conta_bancaria FROM Rirod_Boleto "
                              "WHERE codigo_boleto = :b"),
                            {{text::s("b"), boleto}});
    // A missing slip gives nullopt, which keeps it apart from a slip whose amounts are zero.
    if (!q.next()) return std::nullopt;
    return ValoresBoleto{q.money(text::s("valor_boleto")), q.money(text::s("juros_manual")), q.toInt(text::s("situacao")),
                         q.text(text::s("codigo_conta_bancaria"))};
}

// The WHERE tests the key alone, so the slip is marked paid whatever its situation was; a caller
// that cares has to look at LeValoresBoleto first. An invalid settlement date is written as NULL,
// unlike the return reading date, which is then left out of the statement.
void GravaQuitacaoBoleto(db::Database& db, int boleto, const QuitacaoBoleto& q)
{
    db::Params p{{text::s("b"), boleto},
                 {text::s("juros"), q.juros.toVariant()},
                 {text::s("desconto"), q.desconto.toVariant()},
                 {text::s("liquido"), q.liquido.toVariant()},
                 {text::s("quitacao"), q.dataQuitacao.isValid() ? QVariant(q.dataQuitacao.startOfDay()) : QVariant()},
                 {text::s("tipo"), q.tipoBaixa}};
    QString retorno;
    // The SET fragment and its parameter are added together, so the statement and its parameters
    // always match.
    if (q.dataLerRetorno.isValid()) {
        retorno = text::s(", data_ler_retorno = :retorno");
        p.insert(text::s("retorno"), q.dataLerRetorno);
    }
    db.exec(text::s("UPDATE Rirod_Boleto SET situacao = 3, valor_juros = :juros, valor_desconto = :desconto, "
              "valor_liquido = :liquido, data_quitacao = :quitacao, tipo_baixa = :tipo") +
                retorno + text::s(" WHERE codigo_boleto = :b"),
            p);
}

// The link to the receivable is by value: same document, client and sector, type 'P' and the given
// entry type. More than one payable can match, hence the list. The subquery counts the payments of
// each, and one or more sets temBaixas.
QList<JurosRepasseExistente> LeJurosRepasseDoCPR(db::Database& db, const CPRBoleto& r, const QString& tipolan)
{
    db::Query q = db.select(text::s("SELECT C.Cpr_ident, C.Tipodoc, C.Numdoc, C.Cliente, C.Tipolan, C.Valor, "
                              "(SELECT COUNT(*) FROM Rirod_ContPrBx B WHERE B.Ident_Cpr = C.Cpr_ident) AS Baixas "
                              "FROM Rirod_ContaPR C WHERE C.Numdoc = :n AND C.Cliente = :cli AND C.Centro = :c "
                              "AND C.Tipo = 'P' AND C.Tipolan = :t ORDER BY C.Cpr_ident"),
                            {{text::s("n"), r.numdoc}, {text::s("cli"), r.cliente}, {text::s("c"), r.centro}, {text::s("t"), tipolan}});
    QList<JurosRepasseExistente> lista;
    while (q.next())
        lista << JurosRepasseExistente{q.toInt(text::s("Cpr_ident")), q.text(text::s("Tipodoc")), q.text(text::s("Numdoc")),
                                       q.text(text::s("Cliente")), q.text(text::s("Tipolan")), q.money(text::s("Valor")),
                                       q.toInt(text::s("Baixas")) > 0};
    return lista;
}

// The join drops the rows unless the slip is in situation 0, so an empty list means either that
// the slip isn't open or that nothing carries it.
QList<CPRQuitacao> LeCPRsDoBoletoAberto(db::Database& db, int boleto)
{
    db::Query q = db.select(text::s("SELECT C.Status, C.Valor, C.Valor_pg, C.Dt_baixa FROM Rirod_ContaPR C "
                              "JOIN Rirod_Boleto B ON B.codigo_boleto = C.codigo_boleto "
                              "WHERE C.codigo_boleto = :b AND B.situacao = 0 ORDER BY C.Cpr_ident"),
                            {{text::s("b"), boleto}});
    QList<CPRQuitacao> lista;
    while (q.next())
        lista << CPRQuitacao{q.toInt(text::s("Status")), q.money(text::s("Valor")), q.money(text::s("Valor_pg")),
                             q.dateTime(text::s("Dt_baixa"))};
    return lista;
}

void QuitaBoletoPelasCPRs(db::Database& db, int boleto, Currency juros, Currency desconto, const QDate& data)
{
    db.exec(text::s("UPDATE Rirod_Boleto SET situacao = 3, valor_juros = :juros, valor_desconto = :desconto, "
              "valor_liquido = COALESCE(valor_boleto, 0) + COALESCE(juros_manual, 0) + :juros - :desconto, "
              "data_quitacao = :data, tipo_baixa = 2, data_ler_retorno = NULL WHERE codigo_boleto = :b"),
            {{text::s("b"), boleto},
             {text::s("juros"), juros.toVariant()},
             {text::s("desconto"), desconto.toVariant()},
             {text::s("data"), data.startOfDay()}});
}

// The manual interest belongs to the slip and not to the settlement, so it survives: 100.00 with
// 5.00 manual interest reopens at 105.00. The interest, discount and rebate are zeroed, while
// data_ler_retorno is left alone.
void ReabreBoletoQuitado(db::Database& db, int boleto)
{
    db.exec(text::s("UPDATE Rirod_Boleto SET situacao = 0, valor_liquido = COALESCE(valor_boleto, 0) + "
              "COALESCE(juros_manual, 0), valor_juros = 0, valor_desconto = 0, valor_abatimento = 0, "
              "data_quitacao = NULL, tipo_baixa = NULL WHERE codigo_boleto = :b"),
            {{text::s("b"), boleto}});
}

QString LeLancamentoJuros(db::Database& db)
{
    return db.scalar(text::s("SELECT LanJuros FROM Rirod_Default_")).toString().trimmed();
}

// Joining text to a NULL note would give NULL, hence the COALESCE. No separator is put in, so the
// text must bring its own space or line break. Each call appends again, so repeating it repeats
// the text.
bool AcrescentaObsBaixasCPR(db::Database& db, int cprIdent, const QString& texto)
{
    return db.exec(text::s("UPDATE Rirod_ContPrBx SET Obs = COALESCE(Obs, '') || :t WHERE Ident_Cpr = :c"),
                   {{text::s("t"), texto}, {text::s("c"), cprIdent}}) > 0;
}

// The LEFT JOIN keeps a slip whose account isn't found; only its bank number is then empty.
std::optional<BoletoBaixaManual> LeBoletoBaixaManual(db::Database& db, int boleto)
{
    db::Query q = db.select(text::s("SELECT B.nome_sacado, B.nosso_numero, B.codigo_conta_bancaria, B.data_vencimento, "
                                    "B.valor_boleto, B.juros_manual, B.situacao, C.b_numerobanco FROM Rirod_Boleto B "
                                    "LEFT JOIN Rirod_Banco C ON C.Codigo = B.codigo_conta_bancaria "
                                    "WHERE B.codigo_boleto = :b"),
                            {{text::s("b"), boleto}});
    if (!q.next()) return std::nullopt;
    BoletoBaixaManual b;
    b.nomeSacado = q.text(text::s("nome_sacado"));
    b.nossoNumero = q.text(text::s("nosso_numero"));
    b.conta = q.text(text::s("codigo_conta_bancaria"));
    b.numeroBanco = q.text(text::s("b_numerobanco"));
    b.vencimento = q.dateTime(text::s("data_vencimento"));
    b.valorBoleto = q.money(text::s("valor_boleto"));
    b.jurosManual = q.money(text::s("juros_manual"));
    b.situacao = q.toInt(text::s("situacao"));
    return b;
}

// Unlike LeCPRsReceberDoBoleto this neither filters on Tipo nor locks, so it suits display.
// Cpr_ident comes last in the order to keep records with equal date and number in a fixed
// sequence.
QList<CPRBaixaManual> LeCPRsBaixaManual(db::Database& db, int boleto)
{
    db::Query q = db.select(text::s("SELECT Cpr_ident, Numdoc, Valor, Valor_pg, Status FROM Rirod_ContaPR "
                                    "WHERE codigo_boleto = :b ORDER BY Dt_Vencim, Numdoc, Cpr_ident"),
                            {{text::s("b"), boleto}});
    QList<CPRBaixaManual> lista;
    while (q.next())
        lista << CPRBaixaManual{q.toInt(text::s("Cpr_ident")), q.text(text::s("Numdoc")), q.money(text::s("Valor")),
                                q.money(text::s("Valor_pg")), q.toInt(text::s("Status"))};
    return lista;
}

} // namespace lavrix::bankslips
