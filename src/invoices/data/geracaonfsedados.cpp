/*
 * Selects receivables, reads what their invoice needs, then writes the invoice, its items and the
 * marks on the receivables. The condition from SelecaoCPRGeracaoNFSe is meant for the counting and
 * loading queries, which therefore alias Rirod_ContaPR as C. Both treat a receivable as free while
 * NumNf is NULL or empty, and MarcaCPRsGeracaoNFSe ends that state by filling it. No function here
 * opens or commits a transaction, so the caller has to hold one around the three writes for them
 * to succeed or fail together.
 */
#include "invoices/data/geracaonfsedados.h"

#include "core/routines/texto.h"
#include "invoices/data/registronotaf.h"
#include "platform/db/nullvalue.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QSet>

namespace lavrix::invoices {

using text::s;

// The slip wins over the list: with boleto 7 and ids {1, 2} the ids are ignored and the
// receivables of slip 7 are selected. With boleto 0 or negative the ids decide.
db::SqlCondition SelecaoCPRGeracaoNFSe(const QList<qint64>& ids, qint64 boleto)
{
    // The type restriction is part of both results, so neither a slip nor an id can bring in a
    // receivable of another type. The "C." prefix ties the condition to queries that use that
    // alias.
    db::SqlCondition cond = db::SqlCondition::equals(s("C.Tipo"), s("R"));
    if (boleto >= 1) return cond && db::SqlCondition::equals(s("C.codigo_boleto"), boleto);
    return cond && CondicaoCPRs(s("C.Cpr_ident"), ids);
}

// Runs three queries over the same selection: one looks for receivables that already carry an
// invoice, the other two describe those that do not. With three receivables, one invoiced and two
// free ones of the same client, algumaComNota is true and clientes is 1.
ContagemGeracaoNFSe ContaSelecaoGeracaoNFSe(db::Database& db, const db::SqlCondition& selecao)
{
    ContagemGeracaoNFSe r;
    // COALESCE makes NULL and '' the same here and in the opposite test below, so a receivable
    // falls in exactly one of the two groups.
    r.algumaComNota = db.scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR C WHERE COALESCE(C.NumNf, '') <> '' AND ") + selecao.text(),
                                selecao.params())
                          .toInt() > 0;
    // FROM and WHERE are shared by the next two queries, so clients and units are taken from the
    // same rows.
    const QString semNota = s(" FROM Rirod_ContaPR C WHERE COALESCE(C.NumNf, '') = '' AND ") + selecao.text();
    // COUNT(DISTINCT) skips NULL, so receivables without a client do not add to the count.
    r.clientes = db.scalar(s("SELECT COUNT(DISTINCT C.Cliente)") + semNota, selecao.params()).toInt();
    // Unlike the count, DISTINCT keeps NULL as a row of its own, so receivables without a unit
    // also put an entry in unidades.
    db::Query q = db.select(s("SELECT DISTINCT C.Unidade") + semNota, selecao.params());
    while (q.next()) r.unidades << q.text(s("Unidade")).trimmed();
    return r;
}

std::optional<BoletoGeracaoNFSe> LeBoletoGeracaoNFSe(db::Database& db, qint64 codigo)
{
    db::Query q = db.select(s("SELECT codigo_boleto, nosso_numero, valor_liquido, data_vencimento FROM Rirod_Boleto "
                              "WHERE codigo_boleto = :c"),
                            {{s("c"), codigo}});
    if (!q.next()) return std::nullopt;
    BoletoGeracaoNFSe b;
    b.codigo = q.toLongLong(s("codigo_boleto"));
    b.nossoNumero = q.text(s("nosso_numero")).trimmed();
    b.valorLiquido = q.money(s("valor_liquido"));
    b.vencimento = q.dateTime(s("data_vencimento"));
    return b;
}

// Returns the free receivables of the selection in id order; those already invoiced are dropped
// silently, so the result can be shorter than the ids asked for. ContaSelecaoGeracaoNFSe is what
// reveals that some were left out.
std::vector<CPRGeracaoNFSe> LeCPRsGeracaoNFSe(db::Database& db, const db::SqlCondition& selecao)
{
    // The outer joins keep a receivable whose client or entry type is not registered. Its tomador
    // or descricaoTipoLan then has nothing to show, but the receivable itself is not lost.
    db::Query q = db.select(
        s("SELECT C.Cpr_ident, C.Numdoc, C.Tipodoc, C.Moeda, C.Tipolan, C.Unidade, C.Obs, C.Dt_Vencim, C.Valor, C.Status, "
          "C.ISS, C.COFINS, C.PIS, C.CSLL, C.Irrf, C.INSS, T.Descricao AS descricao_tipolan, "
          "F.Codigo, F.Nome, F.Razao, F.Endereco, F.Numero, F.Complemento, F.Bairro, F.Cidade, F.UF, F.Cep, F.Fone1, "
          "F.Inscricao, F.email_nfse "
          "FROM Rirod_ContaPR C LEFT JOIN Rirod_CliFor F ON F.Codigo = C.Cliente "
          "LEFT JOIN Rirod_Tipolan T ON T.codigo = C.Tipolan "
          "WHERE COALESCE(C.NumNf, '') = '' AND ") +
            selecao.text() + s(" ORDER BY C.Cpr_ident"),
        selecao.params());
    std::vector<CPRGeracaoNFSe> r;
    while (q.next()) {
        CPRGeracaoNFSe c;
        // Trims the text columns, so padded codes can be compared by equality later. Obs is read
        // without it and keeps its own spacing.
        const auto t = [&q](const char* col) { return q.text(QString::fromLatin1(col)).trimmed(); };
        c.id = q.toLongLong(s("Cpr_ident"));
        c.numDoc = t("Numdoc");
        c.tipoDoc = t("Tipodoc");
        c.moeda = t("Moeda");
        c.tipoLan = t("Tipolan");
        c.unidade = t("Unidade");
        c.obs = q.text(s("Obs"));
        c.descricaoTipoLan = t("descricao_tipolan");
        c.vencimento = q.dateTime(s("Dt_Vencim"));
        c.valor = q.money(s("Valor"));
        c.status = q.toInt(s("Status"));
        // Filled by position, in the order RetencoesCPR declares its members: ISS, COFINS, PIS,
        // CSLL, IRRF, INSS. All six have the same type, so a swapped pair would compile and put
        // amounts under the wrong tax.
        c.retencoes = {q.money(s("ISS")), q.money(s("COFINS")), q.money(s("PIS")),
                       q.money(s("CSLL")), q.money(s("Irrf")), q.money(s("INSS"))};
        // The client's Nome goes on the receivable, while the taker gets Razao.
        c.nomeCliente = t("Nome");
        TomadorGeracaoNFSe& to = c.tomador;
        to.codigo = t("Codigo");
        to.razao = t("Razao");
        to.endereco = t("Endereco");
        to.numero = t("Numero");
        to.complemento = t("Complemento");
        to.bairro = t("Bairro");
        to.cidade = t("Cidade");
        to.uf = t("UF");
        to.cep = t("Cep");
        to.telefone = core::ApenasNumeros(t("Fone1"));
        to.ie = t("Inscricao");
        to.email = t("email_nfse");
        r.push_back(c);
    }
    return r;
}

RetencaoClienteNFSe LeRetencaoClienteNFSe(db::Database& db, const QString& cliente)
{
    RetencaoClienteNFSe r;
    db::Query q = db.select(s("SELECT Retem, R_ISS FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}});
    // An unknown client yields the defaults: marker 0 and no rate.
    if (!q.next()) return r;
    r.retem = q.toInt(s("Retem"));
    // A NULL rate stays unset, which lets the caller tell "no rate registered" from a rate of 0.
    if (!q.isNull(s("R_ISS"))) r.rIss = q.toDouble(s("R_ISS"));
    return r;
}

// Sorts the unit's rows into two lists in one pass and returns just one of them. The rows without
// entry type are a fallback, never mixed with matches.
std::vector<AssociacaoServicoNFSe> AssociacoesGeracaoNFSe(db::Database& db, const QString& unidade, const QStringList& tiposLan)
{
    std::vector<AssociacaoServicoNFSe> porTipo, semTipo;
    db::Query q = db.select(s("SELECT codigo_tipo_lan, codigo_servico_nfse, codigo_cnae_nfse, codigo_ctiss "
                              "FROM Rirod_NFSe_Assoc_Servico WHERE codigo_unidade = :u ORDER BY codigo"),
                            {{s("u"), unidade}});
    while (q.next()) {
        const QString tipo = q.text(s("codigo_tipo_lan")).trimmed();
        const AssociacaoServicoNFSe a{q.text(s("codigo_servico_nfse")).trimmed(), q.text(s("codigo_cnae_nfse")).trimmed(),
                                      q.text(s("codigo_ctiss")).trimmed()};
        // Tested apart because every string starts with the empty string: a row without type would
        // otherwise match any receivable.
        if (tipo.isEmpty()) {
            semTipo.push_back(a);
            continue;
        }
        // The match is by prefix: a row for "1.02" covers a receivable of type "1.02.003", and a
        // row for "1.02.003" does not cover "1.02". The break adds a row once even when several
        // receivables match it.
        for (const QString& t : tiposLan)
            if (t.startsWith(tipo)) {
                porTipo.push_back(a);
                break;
            }
    }
    // With an empty tiposLan nothing can match, so the rows without type are returned.
    return porTipo.empty() ? semTipo : porTipo;
}

std::optional<LoteSituacaoNFSe> LeLoteSituacaoNFSe(db::Database& db, const QString& nota)
{
    db::Query q = db.select(s("SELECT L.codigo_situacao_lote AS situacao, L.num_protocolo, L.mensagem FROM Rirod_NFSe_Lote L "
                              "JOIN Rirod_NFSe_Lote_NF N ON L.codigo = N.codigo_nfse_lote WHERE N.numero_nota = :n "
                              "ORDER BY L.codigo"),
                            {{s("n"), nota}});
    // Only the first row is read, so among several lots of the invoice the one with the lowest
    // codigo counts.
    if (!q.next()) return std::nullopt;
    return LoteSituacaoNFSe{q.text(s("situacao")).trimmed(), q.text(s("num_protocolo")).trimmed(), q.text(s("mensagem")).trimmed()};
}

std::vector<std::pair<QString, QString>> ListaUnidadesGeracaoNFSe(db::Database& db)
{
    std::vector<std::pair<QString, QString>> r;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
    while (q.next()) r.emplace_back(q.text(s("Codigo")).trimmed(), q.text(s("Descricao")).trimmed());
    return r;
}

// Writes the header only; items go in through InsereItemGeracaoNFSe under the same number. The
// amounts are stored as given, with no check here that they agree with the items.
void InsereNotaGeracaoNFSe(db::Database& db, const NotaGeracaoNFSe& n)
{
    // Columns and VALUES pair by position, so a new column needs its value at the same place in
    // the second list; the bindings go by name. Status 0, an empty email_unidade and
    // modo_calc_impo 1 are fixed in the text and cannot be set through NotaGeracaoNFSe. A missing
    // discount date is stored as NULL, a given one at midnight.
    db.exec(s("INSERT INTO Rirod_NotaF (Numero, Data, Fatura, ValorF, Vencimento, Desconto, Data_Desc, Cliente, Nome, "
              "Endereco, Endereco_Numero, Endereco_Complemento, Bairro, Cidade, CEP, UF, IE, Pc_Pagamento, cond_pagamento, "
              "email_cliente, IssRetidoCliente, CodMunicIncISSQN, Valor, Retencoes, Valor_ISS, Valor_IR, Valor_CSLL, "
              "Valor_COFINS, Valor_PIS, OBS, Status, Unidade, rps_tipo, rps_natureza_operacao, rps_regime_tributacao, "
              "rps_optante_simples, rps_incentivador_cultural, rps_NL_Incentivo_Fiscal, rps_lista_servico, tributacaom, "
              "rps_CNAE, Cidade_NFSe, codigo_municipio_IBGE, email_unidade, nfse_aliquota_iss, modo_calc_impo, nossonumero) "
              "VALUES (:numero, :data, :fatura, :valorf, :vencimento, :desconto, :datadesc, :cliente, :nome, :endereco, "
              ":numend, :complemento, :bairro, :cidade, :cep, :uf, :ie, :praca, :condicoes, :email, :retido, :incidencia, "
              ":valor, :retencoes, :iss, :ir, :csll, :cofins, :pis, :obs, 0, :unidade, :tipo, :natureza, :regime, "
              ":optante, :cultural, :fiscal, :servico, :ctiss, :cnae, :cidadenfse, :ibge, '', :aliquota, 1, :nossonumero)"),
            {{s("numero"), n.numero},
             {s("data"), n.data},
             {s("fatura"), n.fatura},
             {s("valorf"), n.valorFatura.toVariant()},
             {s("vencimento"), n.vencimento},
             {s("desconto"), n.desconto.toVariant()},
             {s("datadesc"), n.dataDesconto ? QVariant(QDateTime(*n.dataDesconto, QTime(0, 0))) : QVariant()},
             {s("cliente"), n.cliente},
             {s("nome"), n.nome},
             {s("endereco"), n.endereco},
             {s("numend"), n.numeroEndereco},
             {s("complemento"), n.complemento},
             {s("bairro"), n.bairro},
             {s("cidade"), n.cidade},
             {s("cep"), n.cep},
             {s("uf"), n.uf},
             {s("ie"), n.ie},
             {s("praca"), n.praca},
             {s("condicoes"), n.condicoes},
             {s("email"), n.email},
             {s("retido"), n.issRetido ? 1 : 0},
             {s("incidencia"), n.codMunicIncidencia},
             {s("valor"), n.valor.toVariant()},
             {s("retencoes"), n.retencoes.toVariant()},
             {s("iss"), n.iss.toVariant()},
             {s("ir"), n.ir.toVariant()},
             {s("csll"), n.csll.toVariant()},
             {s("cofins"), n.cofins.toVariant()},
             {s("pis"), n.pis.toVariant()},
             {s("obs"), n.obs},
             {s("unidade"), n.unidade},
             {s("tipo"), n.tipoRps},
             {s("natureza"), n.natureza},
             {s("regime"), n.regime},
             {s("optante"), n.optanteSimples},
             {s("cultural"), n.incentivoCultural},
             {s("fiscal"), n.incentivoFiscal},
             {s("servico"), n.servico},
             {s("ctiss"), n.ctiss},
             {s("cnae"), n.cnae},
             {s("cidadenfse"), n.cidadeNFSe},
             {s("ibge"), n.municipioIBGE},
             {s("aliquota"), n.aliquotaIss},
             {s("nossonumero"), db::textoOuNulo(n.nossoNumero)}});
}

// Reads the receivable again by its id, so retentions, unit and document come from the database
// and not from the caller's item.
void InsereItemGeracaoNFSe(db::Database& db, const QString& numero, const ItemGeracaoNFSe& item, double aliquotaIss,
                           const QString& usuario)
{
    db::Query c = db.select(s("SELECT Numdoc, Tipodoc, Unidade, ISS, INSS, CSLL, Irrf, PIS, COFINS FROM Rirod_ContaPR "
                              "WHERE Cpr_ident = :id"),
                            {{s("id"), item.cprIdent}});
    // Throwing stops the generation at this item; what was already written is undone only if the
    // caller rolls back.
    if (!c.next()) throw std::runtime_error("a CPR " + std::to_string(item.cprIdent) + " não existe");
    const Currency iss = c.money(s("ISS")), inss = c.money(s("INSS")), csll = c.money(s("CSLL")), irrf = c.money(s("Irrf")),
                   pis = c.money(s("PIS")), cofins = c.money(s("COFINS"));
    // Adds the retentions back onto the listed value to get the gross amount. A listed 100.00 with
    // ISS 5.00, PIS 0.65 and COFINS 3.00 is stored as 108.65. Only the listed value is rounded,
    // before the sum.
    const Currency valor = item.valor.rounded(2) + iss + inss + csll + irrf + pis + cofins;
    // Quantity is fixed at 1, so unit value and total share the one :valor. The retentions are
    // passed as read and not through the amounts above, so a NULL in the receivable stays NULL in
    // the item.
    db.exec(s("INSERT INTO Rirod_NotaFDet (Numero, Quantidade, Descricao, Valor_Unit, Valor, A_ISS, R_ISS, R_INSS, R_CSLL, "
              "R_IRRF, R_PIS, R_COFINS, Unidade, NumDocCPR, TipoDocCPR, Cpr_Ident, moeda, valorCambio, dataCambio, usuario) "
              "VALUES (:numero, 1, :descricao, :valor, :valor, :aiss, :riss, :rinss, :rcsll, :rirrf, :rpis, :rcofins, "
              ":unidade, :numdoc, :tipodoc, :cpr, :moeda, :cambio, :datacambio, :usuario)"),
            {{s("numero"), numero},
             {s("descricao"), item.descricao},
             {s("valor"), valor.toVariant()},
             {s("aiss"), aliquotaIss},
             {s("riss"), c.value(s("ISS"))},
             {s("rinss"), c.value(s("INSS"))},
             {s("rcsll"), c.value(s("CSLL"))},
             {s("rirrf"), c.value(s("Irrf"))},
             {s("rpis"), c.value(s("PIS"))},
             {s("rcofins"), c.value(s("COFINS"))},
             {s("unidade"), c.value(s("Unidade"))},
             {s("numdoc"), c.value(s("Numdoc"))},
             {s("tipodoc"), c.value(s("Tipodoc"))},
             {s("cpr"), item.cprIdent},
             {s("moeda"), db::textoOuNulo(item.moeda)},
             {s("cambio"), item.taxaCambio.toVariant()},
             {s("datacambio"), item.dataCambio ? QVariant(*item.dataCambio) : QVariant()},
             {s("usuario"), usuario}});
}

// Takes the receivables out of later selections, since the loading query wants an empty NumNf. It
// overwrites any number already there, so the choice of ids has to be settled before the call.
void MarcaCPRsGeracaoNFSe(db::Database& db, const QList<qint64>& ids, const QString& numero, bool liberaBaixa)
{
    const db::SqlCondition cond = CondicaoCPRs(s("Cpr_ident"), ids);
    // Works on a copy, as :numero belongs to the first update alone; the second binds just the
    // condition's own values.
    db::Params p = cond.params();
    p.insert(s("numero"), numero);
    db.exec(s("UPDATE Rirod_ContaPR SET NumNf = :numero WHERE ") + cond.text(), p);
    // COALESCE is needed for receivables with a NULL status: NULL NOT IN (3, 4) is not true in
    // SQL, and they would be passed over. Status 3 and 4 stay as they are.
    if (liberaBaixa)
        db.exec(s("UPDATE Rirod_ContaPR SET Status = 2 WHERE COALESCE(Status, 0) NOT IN (3, 4) AND ") + cond.text(),
                cond.params());
}

} // namespace lavrix::invoices
