/*
 * Reads and writes what the slip manager's actions need from the slip, account, receivable and
 * invoice tables. LeEdicaoBoleto and GravaEdicaoBoleto are a pair: both use one SELECT, so the
 * fields shown and the fields saved come from the same columns. The save is the one routine here
 * that opens its own transaction; the others run single statements on the connection they are
 * given.
 */
#include "bankslips/data/acoesgerenciadordados.h"

#include "bankslips/rules/deveresboleto.h"
#include "core/routines/safesave.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {


namespace {

// A column added to EdicaoBoleto has to be added here too, since the reader takes its values from
// this result and the save sets them on a record set opened with it.
const char* const kCamposEdicaoBoleto =
    "SELECT codigo_boleto, data_vencimento, instrucao, local_pagto, email_sacado, layout_impressao, perc_juros_dia, "
    "perc_multa, juros_manual, data_protesto, valor_liquido, valor_boleto FROM Rirod_Boleto WHERE codigo_boleto = :b";

// These two translate between a NULL date and an invalid QDateTime, so an empty date survives a
// read followed by a save.
QDateTime dataEdicaoBoleto(const QVariant& v) { return v.isNull() ? QDateTime() : v.toDateTime(); }
QVariant variantData(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

} // namespace

// A slip that does not exist gives a default EdicaoBoleto, which the caller can't tell from a
// stored row of empty values.
EdicaoBoleto LeEdicaoBoleto(db::Database& db, int boleto)
{
    EdicaoBoleto e;
    auto q = db.select(text::s(kCamposEdicaoBoleto), {{text::s("b"), boleto}});
    if (!q.next()) return e;
    e.vencimento = dataEdicaoBoleto(q.value(text::s("data_vencimento")));
    e.instrucao = q.text(text::s("instrucao"));
    e.localPagto = q.text(text::s("local_pagto"));
    e.email = q.text(text::s("email_sacado"));
    const QVariant layout = q.value(text::s("layout_impressao"));
    // The layout stays unset on NULL, and the save writes an unset layout back as NULL rather than
    // as 0.
    if (!layout.isNull()) e.layout = layout.toInt();
    e.percJurosDia = q.value(text::s("perc_juros_dia")).toDouble();
    e.percMulta = q.value(text::s("perc_multa")).toDouble();
    e.jurosManual = q.money(text::s("juros_manual"));
    e.protesto = dataEdicaoBoleto(q.value(text::s("data_protesto")));
    e.valorLiquido = q.money(text::s("valor_liquido"));
    e.valorBoleto = q.money(text::s("valor_boleto"));
    return e;
}

// The audit rows go first but share the transaction, so both failure returns leave before commit()
// and keep neither audit nor slip. The due-date duty runs after the row is saved and before the
// commit, so the slip and its receivables change together.
bool GravaEdicaoBoleto(db::Database& db, int boleto, const EdicaoBoleto& g, const QList<core::LinhaSeg>& auditoria,
                       const QString& usuario)
{
    db::Transaction t(db);
    if (!auditoria.isEmpty()) core::GravaSegEmLoteNaConexao(db, usuario, auditoria);
    db::RecordSet rs;
    rs.setDatabase(db);
    rs.setSql(text::s(kCamposEdicaoBoleto));
    rs.setParam(text::s("b"), boleto);
    rs.setUpdateTable(text::s("Rirod_Boleto"), {text::s("codigo_boleto")});
    rs.open();
    // The slip may be gone since it was read; there is then no row to edit.
    if (rs.isEmpty()) return false;
    rs.edit();
    rs.setValue(text::s("data_vencimento"), variantData(g.vencimento));
    rs.setValue(text::s("instrucao"), g.instrucao);
    rs.setValue(text::s("local_pagto"), g.localPagto);
    rs.setValue(text::s("email_sacado"), g.email);
    rs.setValue(text::s("layout_impressao"), g.layout ? QVariant(*g.layout) : QVariant());
    rs.setValue(text::s("perc_juros_dia"), g.percJurosDia);
    rs.setValue(text::s("perc_multa"), g.percMulta);
    rs.setValue(text::s("juros_manual"), g.jurosManual.toVariant());
    rs.setValue(text::s("data_protesto"), variantData(g.protesto));
    rs.setValue(text::s("valor_liquido"), g.valorLiquido.toVariant());
    rs.setValue(text::s("valor_boleto"), g.valorBoleto.toVariant());
    if (!core::SalvaDataSet(rs, text::s("Rirod_Boleto"), false)) return false;
    AlteraVencimentoBoleto(db, boleto, g.vencimento, QDateTime::currentDateTime());
    t.commit();
    return true;
}

bool RemessaConfigurada(db::Database& db, const QString& conta)
{
    // A NULL switch converts to 0 and counts as off.
    return db.scalar(text::s("SELECT arq_remessa FROM Rirod_Banco WHERE Codigo = :c"), {{text::s("c"), conta}}).toInt() == 1;
}

int ContaCPRsDoBoleto(db::Database& db, int boleto)
{
    return db.scalar(text::s("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto = :b"), {{text::s("b"), boleto}}).toInt();
}

int ContaDetalhesNota(db::Database& db, const QString& nota)
{
    return db.scalar(text::s("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = :n"), {{text::s("n"), nota}}).toInt();
}

// With slip 7, a receivable holding NULL compares as 0 <> 7 and is linked, one holding 5 is moved
// from slip 5 to 7, and one holding 7 is skipped and not counted. Without COALESCE the NULL row
// would fail the comparison and stay unlinked.
int AcertaCPRsDaNota(db::Database& db, int boleto, const QString& nota)
{
    return db.exec(text::s("UPDATE Rirod_ContaPR SET codigo_boleto = :b WHERE Cpr_ident IN "
                     "(SELECT d.Cpr_Ident FROM Rirod_NotaFDet d WHERE d.Numero = :n) AND COALESCE(codigo_boleto, 0) <> :b"),
                   {{text::s("b"), boleto}, {text::s("n"), nota}});
}

QString NumeroBancoDaConta(db::Database& db, const QString& conta)
{
    return db.scalar(text::s("SELECT b_numerobanco FROM Rirod_Banco WHERE Codigo = :c"), {{text::s("c"), conta}}).toString().trimmed();
}

// Runs one query per id, so the result follows the order of the input and repeats a repeated id.
// Ids with no slip are dropped, so the result can be shorter than the input and must not be
// matched by position.
QList<EmailDoBoletoSelecionado> LeEmailsDosBoletos(db::Database& db, const QList<int>& boletos)
{
    QList<EmailDoBoletoSelecionado> r;
    for (int id : boletos) {
        auto q = db.select(text::s("SELECT codigo_boleto, email_sacado, situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"),
                           {{text::s("b"), id}});
        if (!q.next()) continue;
        r.append({id, q.text(text::s("email_sacado")).trimmed(), q.value(text::s("situacao")).toInt()});
    }
    return r;
}

QString NotaSemXmlDoBoleto(db::Database& db, int boleto)
{
    auto q = db.select(text::s("SELECT n.Numero, n.Numero_NFSE, n.rps_NumRPS, n.LinkXMLNotazz, "
                               "CASE WHEN EXISTS (SELECT 1 FROM Rirod_NFSe_XML x WHERE x.codigo_nfse = n.Numero AND "
                               "x.numero_nfse = n.Numero_NFSE) THEN 1 ELSE 0 END AS TemXml FROM Rirod_NotaF n "
                               "WHERE n.Valor > 0 AND n.Numero IN (SELECT c.NumNf FROM Rirod_ContaPR c WHERE c.codigo_boleto = :b) "
                               "ORDER BY n.Numero"),
                       {{text::s("b"), boleto}});
    if (!q.next()) return {};
    // Only the lowest invoice number is judged. If that one needs no XML the answer is empty, even
    // when a later invoice of the slip would need it.
    if (!NotaPrecisaXml(q.toInt(text::s("TemXml")) == 1, q.text(text::s("Numero_NFSE")), q.text(text::s("rps_NumRPS")),
                        q.text(text::s("LinkXMLNotazz"))))
        return {};
    return q.text(text::s("Numero"));
}

} // namespace lavrix::bankslips
