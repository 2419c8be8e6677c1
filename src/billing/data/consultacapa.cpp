#include "billing/data/consultacapa.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

std::optional<CapaCliente> LeCapaCliente(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(s("SELECT FormatoCapa, ArqCapa, ContaBancaria FROM Rirod_CliFor WHERE Codigo = :c"),
                            {{s("c"), cliente}});
    if (!q.next()) return std::nullopt;
    return CapaCliente{q.toInt(s("FormatoCapa")), q.text(s("ArqCapa")), q.text(s("ContaBancaria"))};
}

std::optional<ContaCapa> LeContaCapa(db::Database& db, const QString& numdoc, const QString& centro,
                                     const QString& cliente, bool somenteFaturaReceber)
{
    db::SqlCondition c = db::SqlCondition::equals(s("P.NumDoc"), numdoc) && db::SqlCondition::equals(s("P.Centro"), centro) &&
                         db::SqlCondition::equals(s("P.Cliente"), cliente);
    if (somenteFaturaReceber) c = c && db::SqlCondition::equals(s("P.TipoDoc"), s("FAT")) && db::SqlCondition::equals(s("P.Tipo"), s("R"));
    db::Query q = db.select(s("SELECT P.Cpr_Ident, P.TipoDoc, P.Contrato, P.Obs, P.Dt_Vencim, P.Dt_Digit, C.Ing"
                              " FROM Rirod_ContaPR P LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente WHERE ") +
                                c.text() + s(" ORDER BY P.Cpr_Ident"),
                            c.params());
    if (!q.next()) return std::nullopt;
    ContaCapa conta;
    conta.idCpr = q.toInt(s("Cpr_Ident"));
    conta.tipodoc = q.text(s("TipoDoc"));
    conta.contrato = q.text(s("Contrato"));
    conta.obs = q.text(s("Obs"));
    conta.vencimento = q.dateTime(s("Dt_Vencim"));
    conta.digitacao = q.dateTime(s("Dt_Digit"));
    conta.clienteIngles = q.toInt(s("Ing")) != 0;
    return conta;
}

QString CaptacaoCapa(db::Database& db, const QString& contrato, const QString& cliente)
{
    if (!contrato.isEmpty()) {
        // Contract numbers are integers; a receivable's text that is not one names no contract.
        bool numero = false;
        const int n = contrato.trimmed().toInt(&numero);
        if (!numero) return {};
        return db.scalar(s("SELECT Captacao FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), n}}).toString();
    }
    return db.scalar(s("SELECT Captacao FROM Rirod_Contratos WHERE Cliente = :c AND Status = 1 AND Master = 1"
                       " ORDER BY Numero"),
                     {{s("c"), cliente}})
        .toString();
}

QString IndicacaoCapa(db::Database& db, const QString& advogado, const QString& setor)
{
    const QString fax =
        advogado.isEmpty() ? QString()
                           : db.scalar(s("SELECT Fax FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), advogado}}).toString();
    const QString grupo =
        db.scalar(s("SELECT Grupo_Setor FROM Rirod_Setor WHERE Codigo = :s"), {{s("s"), setor}}).toString();
    return fax + u'/' + grupo;
}

std::vector<BancoCapa> LeBancosCapa(db::Database& db)
{
    std::vector<BancoCapa> bancos;
    db::Query q = db.select(s("SELECT Codigo, Descricao, Status, info_capa FROM rirod_banco ORDER BY Descricao, Codigo"));
    while (q.next())
        bancos.push_back({q.text(s("Codigo")), q.text(s("Descricao")), q.text(s("info_capa")), q.toInt(s("Status")) == 1});
    return bancos;
}

std::vector<LinhaCapa> ConsultaCapa(db::Database& db, const QString& numdoc, const QString& setor,
                                    const QString& clienteVinculado)
{
    db::SqlCondition c = db::SqlCondition::equals(s("P.Numdoc"), numdoc);
    if (!setor.isEmpty()) c = c && db::SqlCondition::equals(s("P.Centro"), setor);
    if (!clienteVinculado.isEmpty()) c = c && db::SqlCondition::equals(s("P.Cliente"), clienteVinculado);
    db::Query q = db.select(
        s("SELECT P.Cpr_Ident, P.Numdoc, P.Dt_aceite, P.Dt_Digit, P.Dt_Vencim, P.Obs, P.Moeda, P.Valor, P.Valor_Or,"
          " P.Valor_pg, P.Desconto, P.Status, P.Irrf, P.Csll, P.Cofins, P.Pis, P.Iss, P.Inss,"
          " C.Razao, C.Endereco, C.Cep, C.Codigo AS cpfcgc, C.Cidade, C.UF, C.Contato, C.Ing"
          " FROM Rirod_ContaPR P JOIN Rirod_CliFor C ON C.Codigo = P.Cliente"
          " WHERE P.Tipodoc = 'FAT' AND P.Tipo = 'R'") +
            c.andClause() + s(" ORDER BY P.Cpr_Ident"),
        c.params());
    std::vector<LinhaCapa> linhas;
    while (q.next()) {
        LinhaCapa l;
        l.cprIdent = q.toInt(s("Cpr_Ident"));
        l.ref = q.text(s("Numdoc"));
        l.competencia = q.date(s("Dt_aceite"));
        l.razao = q.text(s("Razao"));
        l.endereco = q.text(s("Endereco"));
        l.cep = q.text(s("Cep"));
        l.cpfcgc = q.text(s("cpfcgc"));
        l.cidadeuf = CidadeUfCapa(q.text(s("Cidade")), q.text(s("UF")));
        l.emissao = q.date(s("Dt_Digit"));
        l.vencimento = q.date(s("Dt_Vencim"));
        l.contato = q.text(s("Contato"));
        if (l.contato.isEmpty()) l.contato = l.razao;
        l.descricao = q.text(s("Obs"));
        l.moeda = q.text(s("Moeda"));
        l.ing = q.toInt(s("Ing")) != 0;
        l.valorOr = q.money(s("Valor_Or"));
        l.valor = q.money(s("Valor"));
        l.valorPg = q.money(s("Valor_pg"));
        l.desconto = q.money(s("Desconto"));
        l.status = q.toInt(s("Status"));
        l.irrf = q.money(s("Irrf"));
        l.csll = q.money(s("Csll"));
        l.cofins = q.money(s("Cofins"));
        l.pis = q.money(s("Pis"));
        l.iss = q.money(s("Iss"));
        l.inss = q.money(s("Inss"));
        CompletaLinhaCapa(l);
        linhas.push_back(l);
    }
    return linhas;
}

} // namespace lavrix::billing
