/*
 * Reads the billable expenses for an invoice and derives from them its rows, group lines, number
 * list and cover totals. LeDebitesFatura is the centre: it runs the statement built by
 * MontaPesquisaFaturaDeb, drops rows of other contracts, fills the amounts and may regroup the
 * result. TotaisCapaFaturaDeb goes through that same read with loosened criteria, while
 * NumerosListadosDeb, LinhasGrupoDeb and NomesAdvogadosDeb work on a list already read. The
 * remaining functions are separate queries for paid expenses, documents and filter lookups.
 * Nothing here writes to the database or keeps state between calls.
 */
#include "expenses/data/faturadebites.h"

#include "core/datamodule/prazoscontratos.h"
#include "core/money/valormoeda.h"
#include "expenses/rules/debite.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <algorithm>

namespace lavrix::expenses {

using ::lavrix::text::s;

QString GrupoTipoDebite(const QString& tipoDeb)
{
    // The cut is at the last dot, so only the final level goes: "2.10.7" has it at index 4 and
    // gives "2.10", and "2.10" gives "2". A code without a dot has no group and sorts ahead of the
    // grouped ones.
    const int ponto = tipoDeb.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? QString() : tipoDeb.left(ponto);
}

namespace {

Currency moedaColunaDeb(const QVariant& v) { return v.isNull() ? Currency() : Currency::fromVariant(v); }

// The chosen order puts the expense-type group before the rest: a stable
// sort over the statement's order keeps the rest.
void ordenaPorGrupoTipoDeb(std::vector<DebiteFatura>& r, const CriteriosFaturaDeb& c)
{
    // Under ClienteConta the client and account parts of the key stay empty, so the type group
    // outranks them; in the other orders agrupaConta puts client and account ahead of the group.
    const bool porConta = c.agrupaConta && c.ordem != OrdemFaturaDeb::ClienteConta;
    std::stable_sort(r.begin(), r.end(), [&](const DebiteFatura& x, const DebiteFatura& y) {
        auto chave = [&](const DebiteFatura& d) {
            // Lists compare element by element, and a part that is switched off is empty on both
            // sides, so it ties and the next part decides. Rows with equal keys keep the
            // statement's order, which is why the sort must stay stable.
            return QStringList{c.pastaPrimeiro ? d.pasta : QString(), porConta ? d.cliente : QString(),
                               porConta ? d.prConta : QString(), d.grupoTipoDeb};
        };
        return chave(x) < chave(y);
    });
}

} // namespace

std::vector<DebiteFatura> LeDebitesFatura(db::Database& db, const CriteriosFaturaDeb& c, const AmbienteFaturaDeb& a,
                                          const OpcoesValoresDeb& o, const ContratoPadraoDeb& padrao)
{
    // An empty std::function converts to false, so a caller that passes no resolver gets the data
    // module's lookup.
    const ContratoPadraoDeb resolve = padrao ? padrao : ContratoPadraoDeb([](const QString& cliente, const QString& conta) {
        return core::Get_Contrato_Default(cliente, conta, s("Cliente"), QString());
    });
    const QString contrato = c.contrato.trimmed();
    // Holds the default contract per client and account, so that many expenses of one account cost
    // a single lookup. It lives for this call only.
    QHash<QString, QString> padroes;
    const ConsultaFaturaDeb q = MontaPesquisaFaturaDeb(c, a);
    db::Query linhas = db.select(q.sql, q.params);
    std::vector<DebiteFatura> r;
    // Columns are read by position, so the numbers below depend on the select list of
    // MontaPesquisaFaturaDeb; a column inserted there in the middle shifts those after it.
    while (linhas.next()) {
        DebiteFatura d;
        d.numero = linhas.value(0).toInt();
        d.cliente = linhas.value(1).toString();
        d.cliExt = linhas.value(2).toString();
        d.prConta = linhas.value(9).toString();
        if (!contrato.isEmpty()) {
            // The folder's contract governs; a folder without one, or no
            // folder, defers to the client's default for the account.
            QString vigente = linhas.value(21).toInt() ? linhas.value(16).toString().trimmed() : QString();
            // Column 16 counts only when column 21 is nonzero. A contract of nothing but blanks is
            // trimmed to empty and falls through to the default as well.
            if (vigente.isEmpty()) {
                // The null character keeps the two parts apart: without it client "12" with
                // account "3" and client "1" with account "23" would share the key "123".
                const QString chave = d.cliente + QChar(0) + d.prConta;
                // The test is contains, not an empty value, so an account without a default
                // contract is also remembered and not asked for again.
                if (!padroes.contains(chave)) padroes.insert(chave, resolve(d.cliente, d.prConta).trimmed());
                vigente = padroes.value(chave);
            }
            // Both sides are trimmed, so padding does not matter. Leaving here also spares the
            // rejected row the currency work below.
            if (vigente != contrato) continue;
        }
        d.data = linhas.value(3).toDateTime();
        d.status = linhas.value(4).toInt();
        d.statusExt = LegendaStatusDebite(o.status, d.status);
        d.valorT = moedaColunaDeb(linhas.value(5));
        d.valorFaturar = moedaColunaDeb(linhas.value(6));
        d.setor = linhas.value(7).toString();
        d.pasta = linhas.value(8).toString();
        d.unidade = linhas.value(10).toString();
        d.moeda = linhas.value(11).toString();
        d.tipoDeb = linhas.value(12).toString();
        d.grupoTipoDeb = GrupoTipoDebite(d.tipoDeb);
        d.advogado = linhas.value(13).toString();
        d.debPago = linhas.value(14).toString();
        d.agtId = linhas.value(15).toInt();
        d.refCliente = linhas.value(17).toString();
        d.tipoExt = linhas.value(18).toString();
        d.obs = linhas.value(19).toString();
        for (int i = 22; i < 26; ++i) d.processos << linhas.value(i).toString();
        d.solicitante = linhas.value(26).toString();
        d.typeExt = linhas.value(27).toString();
        d.valorUS = ValorConvertidoDeb(d.valorT, o.taxaConversao, o.modoRetencao);
        // Without transConta this amount keeps its default value.
        if (o.transConta) d.valorFatUS = ValorConvertidoDeb(d.valorFaturar, o.taxaConversao, o.modoRetencao);
        d.valorTCon = d.valorT;
        if (o.multiMoeda) {
            // With both currencies empty, an expense converts from its own currency into that same
            // one. With only moedaBusca set, that currency is source and target, and the row's own
            // moeda plays no part.
            const QString origem = o.moedaBusca.isEmpty() ? d.moeda : o.moedaBusca;
            const QString destino = o.moedaDestino.isEmpty() ? origem : o.moedaDestino;
            // When the conversion yields no value, the row gets a default Currency and not the
            // unconverted valorT.
            d.valorTCon = core::dbfunctions::ConverteValorMoeda(db, origem, destino, d.valorT, o.dataCambio, Currency(),
                                                                Currency())
                              .value_or(Currency());
            // Replaces the amount computed from taxaConversao above, so this assignment has to
            // come after it.
            d.valorUS = d.valorTCon;
        }
        r.push_back(std::move(d));
    }
    // With agrupaPasta on, the statement's own order stands even if agrupaTipo is set.
    if (c.agrupaTipo && !c.agrupaPasta) ordenaPorGrupoTipoDeb(r, c);
    return r;
}

QString NumerosListadosDeb(const std::vector<DebiteFatura>& debites)
{
    // Keeps the order of the list and any repeated number; an empty list gives "()".
    QStringList n;
    for (const DebiteFatura& d : debites) n << QString::number(d.numero);
    return s("(") + n.join(s(", ")) + s(")");
}

std::vector<LinhaGrupoDeb> LinhasGrupoDeb(const std::vector<DebiteFatura>& debites, bool transConta)
{
    std::vector<LinhaGrupoDeb> r;
    r.reserve(debites.size());
    for (const DebiteFatura& d : debites) r.push_back({d.cliente, d.setor, transConta ? d.valorFaturar : d.valorT});
    return r;
}

QList<int> ListaDebitesPagosConta(db::Database& db, const QString& contaSaldo, const QDate& fim, const QString& contrato)
{
    // The limit is the start of the following day, compared with "<", so a settlement at 18:00 on
    // the last day still counts. An empty contract matches rows whose contract is null or empty.
    const db::Params p{{s("conta"), contaSaldo},
                       {s("ate"), fim.isValid() ? QVariant(fim.addDays(1).startOfDay()) : QVariant(QDateTime())},
                       {s("contrato"), contrato.trimmed()}};
    QList<int> r;
    // Transfers without a payable or receivable lead to their expenses by document number,
    // document type and payment date. This is a plain join, so an expense matched by two transfers
    // is listed twice.
    db::Query transferencias = db.select(
        s("SELECT D.Numero FROM Rirod_ContPrBx B JOIN Rirod_Debite D ON D.NumDocPag = B.Numdoc AND "
          "D.TipoDocPag = B.Tipodoc AND D.DataPag = B.Dt_Baixa AND D.Status = 0 "
          "WHERE B.Dt_Baixa < :ate AND B.Cliente = :conta AND B.Tipolan = 'TRANSF' AND B.Ident_Cpr IS NULL "
          "AND COALESCE(B.Contrato, '') = COALESCE(:contrato, '') ORDER BY B.B_Ident, D.Numero"),
        p);
    while (transferencias.next()) r << transferencias.value(0).toInt();
    // Here the expense's payment date is matched with the due date of the receivable or payable,
    // not with the settlement's. EXISTS keeps a title with several settlements from repeating its
    // expenses.
    db::Query contas = db.select(
        s("SELECT D.Numero FROM Rirod_ContaPr R JOIN Rirod_Debite D ON D.NumDocPag = R.Numdoc AND "
          "D.TipoDocPag = R.Tipodoc AND D.DataPag = R.Dt_Vencim AND D.Status = 0 "
          "WHERE COALESCE(R.Contrato, '') = COALESCE(:contrato, '') AND EXISTS (SELECT 1 FROM Rirod_ContPrBx B "
          "WHERE B.Ident_Cpr = R.Cpr_Ident AND B.Dt_Baixa < :ate AND ((B.Tipo = 'R' AND B.Tipolan <> 'TRANSF' "
          "AND B.Portador = :conta) OR (B.Tipolan = 'TRANSF' AND B.Cliente = :conta))) "
          "ORDER BY R.Cpr_Ident, D.Numero"),
        p);
    while (contas.next()) r << contas.value(0).toInt();
    return r;
}

std::vector<DocumentoDebite> DocumentosDebites(db::Database& db, const QList<int>& numeros)
{
    std::vector<DocumentoDebite> r;
    // Leaves before the statement is built, as there would be no markers to put inside IN ().
    if (numeros.isEmpty()) return r;
    db::Params p;
    QStringList marcas;
    for (int i = 0; i < numeros.size(); ++i) {
        const QString nome = s("n%1").arg(i);
        marcas << s(":") + nome;
        // Bound as text because Codigo_OR is a text column. Numbers 12 and 40 become n0 = "12" and
        // n1 = "40", with the list ":n0, :n1".
        p.insert(nome, QString::number(numeros[i]));
    }
    const QString lista = marcas.join(s(", "));
    // The single arg call fills both IN lists, which share the same parameters. A document both
    // owned by and linked to an expense comes once, since the links are only a subquery. Documents
    // with a null status are included.
    db::Query q = db.select(
        s("SELECT G.ID_doc, G.Link, G.Arq_Versao, G.Arq_nick, G.Descricao, G.Codigo_OR FROM Rirod_Ged_Main G "
          "WHERE COALESCE(G.Arq_Status, '') <> 'N_Processado' AND ((G.Tabela_OR = 'Debite' AND G.Codigo_OR IN (%1)) "
          "OR G.ID_doc IN (SELECT L.Id_id_doc FROM Rirod_GEDlig L WHERE L.Id_tabela_or = 'Debite' "
          "AND L.Id_codigo_or IN (%1))) ORDER BY G.ID_doc")
            .arg(lista),
        p);
    while (q.next()) {
        DocumentoDebite d;
        d.idDoc = q.value(0).toInt();
        d.link = q.value(1).toString();
        d.versao = q.value(2).toInt();
        d.nick = q.value(3).toString();
        d.nomeOriginal = q.value(4).toString();
        d.codigoOr = q.value(5).toString();
        d.extensao = QFileInfo(d.link).suffix().toUpper();
        r.push_back(std::move(d));
    }
    return r;
}

namespace {

// Takes code and description by position, so each statement passed in must select them in that
// order.
std::vector<ItemFaturaDeb> itensFaturaDeb(db::Database& db, const QString& sql, const db::Params& p = {})
{
    std::vector<ItemFaturaDeb> r;
    db::Query q = db.select(sql, p);
    while (q.next()) r.push_back({q.value(0).toString(), q.value(1).toString()});
    return r;
}

} // namespace

std::vector<TotalCapaDeb> TotaisCapaFaturaDeb(db::Database& db, const CriteriosFaturaDeb& c, const AmbienteFaturaDeb& a,
                                              bool transConta, const ContratoPadraoDeb& padrao)
{
    // Works on copies: the caller's criteria and environment stay as they were. The contract
    // filter is not cleared and still applies.
    CriteriosFaturaDeb capa = c;
    capa.porGrupo = false;
    capa.grupo.clear();
    capa.grupoTrabalho.clear();
    capa.numeroOS.clear();
    capa.moeda.clear();
    AmbienteFaturaDeb semMoeda = a;
    semMoeda.multiMoeda = false;
    OpcoesValoresDeb o;
    o.transConta = transConta;
    const std::vector<DebiteFatura> debites = LeDebitesFatura(db, capa, semMoeda, o, padrao);
    QVariantList clientes;
    for (const DebiteFatura& d : debites)
        if (!clientes.contains(d.cliente)) clientes << d.cliente;
    // Account codes repeat between clients, so descriptions are keyed by client and account with
    // the same separator as in LeDebitesFatura.
    QHash<QString, QString> descricoes;
    if (!clientes.isEmpty()) {
        const db::SqlCondition w = db::SqlCondition::in(s("Cliente"), clientes);
        db::Query q = db.select(s("SELECT Cliente, Codigo, Descricao FROM Rirod_ProjetoConta WHERE ") + w.text(), w.params());
        while (q.next()) descricoes.insert(q.value(0).toString() + QChar(0) + q.value(1).toString(), q.value(2).toString());
    }
    QMap<QString, Currency> totais;
    // Accounts with the same description merge: 100 and 50 under one text give a single line of
    // 150. The map's key order is the order of the result.
    for (const DebiteFatura& d : debites)
        totais[descricoes.value(d.cliente + QChar(0) + d.prConta)] += transConta ? d.valorFaturar : d.valorT;
    std::vector<TotalCapaDeb> r;
    for (auto i = totais.cbegin(); i != totais.cend(); ++i) r.push_back({i.key(), i.value()});
    return r;
}

std::vector<ItemFaturaDeb> ContasClienteDeb(db::Database& db, const QString& cliente)
{
    return itensFaturaDeb(db, s("SELECT Codigo, Descricao FROM Rirod_ProjetoConta WHERE Cliente = :c ORDER BY Codigo"),
                          {{s("c"), cliente}});
}

std::vector<ItemFaturaDeb> GruposEconomicosDeb(db::Database& db)
{
    return itensFaturaDeb(db, s("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
}

std::vector<ItemFaturaDeb> SetoresDeb(db::Database& db)
{
    // MIN with GROUP BY yields one line per code even where a code has several descriptions.
    return itensFaturaDeb(db, s("SELECT Codigo, MIN(Descricao) FROM Rirod_Setor GROUP BY Codigo ORDER BY Codigo"));
}

bool ClienteExisteDeb(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toInt() > 0;
}

QHash<QString, QString> NomesAdvogadosDeb(db::Database& db, const std::vector<DebiteFatura>& debites)
{
    QHash<QString, QString> r;
    QVariantList lista;
    // Each lawyer enters the IN list once, however many expenses carry the code.
    for (const DebiteFatura& d : debites)
        if (!d.advogado.isEmpty() && !lista.contains(d.advogado)) lista << d.advogado;
    if (lista.isEmpty()) return r;
    const db::SqlCondition w = db::SqlCondition::in(s("Codigo"), lista);
    db::Query q = db.select(s("SELECT Codigo, Razao FROM Rirod_Advogado WHERE ") + w.text(), w.params());
    while (q.next()) r.insert(q.value(0).toString(), q.value(1).toString());
    // A code without a lawyer row is absent from the hash, so callers should expect missing keys.
    return r;
}

} // namespace lavrix::expenses
