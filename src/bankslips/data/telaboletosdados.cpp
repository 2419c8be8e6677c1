#include "bankslips/data/telaboletosdados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace telaboletosdados {
using text::s;

QString campoTela(const db::Query& q, const char* nome) { return q.text(s(nome)).trimmed(); }

QString digitosTela(const QString& t)
{
    QString r;
    for (QChar c : t)
        if (c.isDigit()) r.append(c);
    return r;
}

PagadorBoleto pagadorDe(const db::Query& q)
{
    PagadorBoleto p;
    p.nome = campoTela(q, "nome");
    p.codigo = campoTela(q, "codigo");
    p.endereco = campoTela(q, "endereco");
    p.numero = campoTela(q, "numero");
    p.complemento = campoTela(q, "complemento");
    p.bairro = campoTela(q, "bairro");
    p.cep = campoTela(q, "cep");
    p.cidade = campoTela(q, "cidade");
    p.uf = campoTela(q, "uf");
    return p;
}
QVariantList listaIdents(const QList<int>& idents)
{
    QVariantList v;
    for (int i : idents) v.append(i);
    return v;
}
} // namespace telaboletosdados

using telaboletosdados::campoTela;
using telaboletosdados::s;

std::optional<PagadorBoleto> LePagadorMensalidade(db::Database& db, const QString& prConta)
{
    auto q = db.select(s("SELECT NomeResp1 AS nome, cpfcnpj AS codigo, Endereco1Resp1 AS endereco, NumeroResp1 AS numero, "
                         "ComplementoResp1 AS complemento, BairroResp1 AS bairro, CEPResp1 AS cep, CidadeResp1 AS cidade, "
                         "UFResp1 AS uf FROM Rirod_imp_Wendal_detail WHERE cpfcnpj = :p AND NomeResp1 IS NOT NULL "
                         "AND Endereco1Resp1 IS NOT NULL ORDER BY CodArquivo DESC, Codigo DESC LIMIT 1"),
                       {{s("p"), prConta.trimmed()}});
    if (!q.next()) return std::nullopt;
    return telaboletosdados::pagadorDe(q);
}

std::optional<PagadorBoleto> LePagadorCliente(db::Database& db, const QString& cliente, bool razaoSocial)
{
    const QString nome = razaoSocial ? s("CASE WHEN COALESCE(TRIM(Razao), '') <> '' THEN Razao ELSE Nome END") : s("Nome");
    auto q = db.select(s("SELECT ") + nome +
                           s(" AS nome, Codigo AS codigo, Endereco AS endereco, Numero AS numero, Complemento AS complemento, "
                             "Bairro AS bairro, CEP AS cep, Cidade AS cidade, UF AS uf FROM Rirod_CliFor WHERE Codigo = :c"),
                       {{s("c"), cliente.trimmed()}});
    if (!q.next()) return std::nullopt;
    return telaboletosdados::pagadorDe(q);
}

QString LocalizaUnidade(db::Database& db, const QString& cnpj, const QString& razao)
{
    auto q = db.select(s("SELECT Codigo FROM Rirod_Unidade WHERE SoNumeros(CNPJ) = :c AND Razao = :r ORDER BY Codigo"),
                       {{s("c"), telaboletosdados::digitosTela(cnpj)}, {s("r"), razao}});
    return q.next() ? q.value(0).toString().trimmed() : s("0");
}

QList<CPRTelaBoleto> LeCPRsTelaBoleto(db::Database& db, const QList<int>& idents)
{
    QList<CPRTelaBoleto> lidos;
    if (idents.isEmpty()) return lidos;
    const db::SqlCondition em = db::SqlCondition::in(s("Cpr_Ident"), telaboletosdados::listaIdents(idents));
    auto q = db.select(s("SELECT Cpr_Ident, Numdoc, Cliente, Status, codigo_boleto, Dt_vencim, Valor FROM Rirod_ContaPr WHERE ") +
                           em.text(),
                       em.params());
    while (q.next()) {
        CPRTelaBoleto c;
        c.ident = q.toInt(s("Cpr_Ident"));
        c.numdoc = campoTela(q, "Numdoc");
        c.cliente = campoTela(q, "Cliente");
        c.status = q.toInt(s("Status"));
        if (!q.value(s("codigo_boleto")).isNull()) c.boleto = q.toInt(s("codigo_boleto"));
        c.vencimento = q.date(s("Dt_vencim"));
        c.valor = q.money(s("Valor"));
        lidos.append(c);
    }
    QList<CPRTelaBoleto> r;
    for (int id : idents)
        for (const CPRTelaBoleto& c : lidos)
            if (c.ident == id) r.append(c);
    return r;
}

void GravaNossoNumeroConvenios(db::Database& db, const QString& numeroBanco, const QString& nossoNumero)
{
    db.exec(s("UPDATE RIROD_COBRANCA SET NossoNumero = :n WHERE Numero = :b"),
            {{s("n"), nossoNumero}, {s("b"), numeroBanco.trimmed()}});
}

void GravaNossoNumeroCPRs(db::Database& db, const QList<int>& idents, const QString& nossoNumero)
{
    if (idents.isEmpty()) return;
    const db::SqlCondition em = db::SqlCondition::in(s("Cpr_Ident"), telaboletosdados::listaIdents(idents));
    db::Params p = em.params();
    p.insert(s("n"), nossoNumero);
    db.exec(s("UPDATE Rirod_ContaPr SET nossonumero = :n WHERE ") + em.text(), p);
}

void GravaNossoNumeroCPRsDaNota(db::Database& db, const QString& numeroNota, const QString& nossoNumero)
{
    db.exec(s("UPDATE Rirod_ContaPr SET nossonumero = :n WHERE Tipodoc = 'FAT' AND Tipo = 'R' AND EXISTS (SELECT 1 FROM "
              "Rirod_NotaF n WHERE n.Numero = :nf AND n.Fatura = Rirod_ContaPr.Numdoc AND n.Cliente = Rirod_ContaPr.Cliente)"),
            {{s("n"), nossoNumero}, {s("nf"), numeroNota}});
}

namespace telaboletosdados {
QString filtroPasta(const QString& cliente, db::Params& p, const QString& pasta, const QString& numdoc)
{
    p.insert(s("pa"), pasta);
    p.insert(s("nd"), numdoc);
    QString w = s("Tipo = 'R' AND Codigo_Comp = :pa AND Numdoc = :nd");
    if (!cliente.trimmed().isEmpty()) {
        w += s(" AND Cliente = :cl");
        p.insert(s("cl"), cliente.trimmed());
    }
    return w;
}
} // namespace telaboletosdados

void GravaNossoNumeroCPRsDaPasta(db::Database& db, const QString& pasta, const QString& numdoc, const QString& cliente,
                                 const QString& nossoNumero)
{
    db::Params p{{s("n"), nossoNumero}};
    const QString w = telaboletosdados::filtroPasta(cliente, p, pasta, numdoc);
    db.exec(s("UPDATE Rirod_ContaPr SET nossonumero = :n WHERE ") + w, p);
}

QList<int> CPRsDaPastaDocumento(db::Database& db, const QString& pasta, const QString& numdoc, const QString& cliente)
{
    db::Params p;
    const QString w = telaboletosdados::filtroPasta(cliente, p, pasta, numdoc);
    auto q = db.select(s("SELECT Cpr_Ident FROM Rirod_ContaPr WHERE ") + w + s(" ORDER BY Cpr_Ident"), p);
    QList<int> r;
    while (q.next()) r.append(q.value(0).toInt());
    return r;
}

} // namespace lavrix::bankslips
