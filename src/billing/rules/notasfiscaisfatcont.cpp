/*
 * Writes service-invoice drafts for a receivable that already exists and shares its taxes among
 * the worksheet lines. GeraNotasFiscais reads the settings, the receivable and the client into one
 * context, then builds either a draft per line or a single draft holding all of them. Each draft
 * passes a text-length check and is then written in its own transaction: number, header, items,
 * totals read back from those items, and the link to the receivable. A draft that fails is counted
 * and the run goes on, but a lost connection ends it. MensagemNotasFiscais turns the two counts
 * into the closing text.
 */
#include "billing/rules/notasfiscaisfatcont.h"

#include "billing/rules/ajustefaturamento.h"
#include "core/money/valormoeda.h"
#include "core/routines/clienteexterior.h"
#include "core/routines/contadores.h"
#include "core/routines/itemnotafiscal.h"
#include "platform/db/dberror.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <map>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// A retained amount's share of one item: amount × item / gross.
Currency parcelaNotaFiscal(Currency imposto, Currency item, Currency bruto)
{
    // A zero gross would otherwise be a division by zero. Each share is rounded to cents on its
    // own: a tax of 10.00 over three items of 100.00 in a gross of 300.00 gives 3.33 for each.
    if (bruto.isZero()) return Currency();
    return mulDiv(imposto, item, bruto).rounded(2);
}

// What one draft is made of: the header's value, text and folder, and its items.
struct DraftNotaFiscal {
    Currency valor;
    QString obs;
    QString codigoComp;
    Currency bruto;       // the header's share base (G, or the item for one draft per line)
    // Points into the request's selecionadas, so that vector must not change while the draft is in
    // use.
    std::vector<const LinhaPlanilha*> linhas;
};

// Holds what stays the same for all drafts of a run. The first four members refer to objects of
// the caller, so it must not outlive GeraNotasFiscais. Without a foreign currency the rate stays 1
// and the date null.
struct ContextoNotaFiscal {
    const PedidoNotasFiscais& p;
    const dados::ReceitaNotaFiscal& receita;
    const dados::ConfiguracaoNotaFiscal& cfg;
    const dados::ClienteNotaFiscal& cliente;
    QString codigoCliente;
    bool exterior = false;
    Currency valorCambio = Currency(1);
    QDate dataCambio;
};

// One draft in its own transaction; its number, or an exception.
QString gravaNotaFiscalFatCont(db::Database& db, const ContextoNotaFiscal& c, const DraftNotaFiscal& d,
                               QString& numero)
{
    const Currency g = c.receita.bruto();
    db::Transaction t(db);
    // Written to the caller's variable so that the error text can still name the number after an
    // exception; it stays empty if taking the number is what failed.
    numero = core::ProximoNumeroNotaFiscal(db);

    dados::CabecalhoNotaFiscal h;
    h.numero = numero;
    h.data = c.p.competencia;
    h.vencimento = c.p.vencimento;
    h.fatura = c.p.numdoc;
    h.valorF = c.p.liquido;
    h.desconto = c.p.desconto;
    h.cliente = c.cliente;
    h.codigoCliente = c.codigoCliente;
    h.codigoComp = d.codigoComp;
    h.valor = d.valor;
    // For a single draft d.bruto equals g and the header carries the whole tax. For a draft per
    // line it is the line's part: 250.00 of a gross of 1000.00 with an ISS of 50.00 gives 12.50.
    h.valorIss = parcelaNotaFiscal(c.receita.iss, d.bruto, g);
    h.valorIr = parcelaNotaFiscal(c.receita.irrf, d.bruto, g);
    h.valorCsll = parcelaNotaFiscal(c.receita.csll, d.bruto, g);
    h.valorCofins = parcelaNotaFiscal(c.receita.cofins, d.bruto, g);
    h.valorPis = parcelaNotaFiscal(c.receita.pis, d.bruto, g);
    h.obs = d.obs;
    h.unidade = c.receita.unidade;
    dados::InsereCabecalhoNotaFiscal(db, h, c.cfg);

    Currency ultimoIss;
    for (const LinhaPlanilha* l : d.linhas) {
        // A line without a value becomes an item of zero, with zero shares.
        const Currency v = l->valor.value_or(Currency());
        dados::ItemNotaFiscal i;
        i.numero = numero;
        i.descricao = TextoItemNotaFiscal(c.p, *l);
        i.valor = v;
        i.aIss = c.cfg.aIss;
        i.rIss = parcelaNotaFiscal(c.receita.iss, v, g);
        i.rInss = parcelaNotaFiscal(c.receita.inss, v, g);
        i.rCsll = parcelaNotaFiscal(c.receita.csll, v, g);
        i.rIrrf = parcelaNotaFiscal(c.receita.irrf, v, g);
        i.rPis = parcelaNotaFiscal(c.receita.pis, v, g);
        i.rCofins = parcelaNotaFiscal(c.receita.cofins, v, g);
        i.unidade = c.receita.unidade;
        i.numDocCpr = c.receita.numdoc;
        i.tipoDocCpr = c.receita.tipodoc;
        i.cprIdent = c.p.cprIdent;
        i.moeda = c.p.moeda;
        i.valorCambio = c.valorCambio;
        i.dataCambio = c.dataCambio;
        i.usuario = c.p.usuario;
        dados::InsereItemNotaFiscal(db, i);
        ultimoIss = i.rIss;
    }

    const dados::AliquotasUnidadeNF aliquotas = dados::LeAliquotasUnidadeNF(db, c.receita.unidade, c.exterior);
    // The totals come from the items as stored, read inside the same transaction, so the inserts
    // above must come first.
    const std::optional<dados::TotaisNotaFiscal> totais =
        TotalizaNotaFiscal(dados::ItensNotaFiscal(db, numero), c.cfg, aliquotas, c.p.usaNFSePorUnidade, c.p.desconto,
                           ultimoIss > Currency());
    // Leaving by exception skips the commit, and the caller counts the draft as failed.
    if (!totais) throw std::runtime_error("duas ou mais alíquotas de ISS nos itens da nota");
    dados::AtualizaTotaisNotaFiscal(db, numero, *totais);
    dados::VinculaNotaFiscalReceita(db, c.p.cprIdent, numero);
    t.commit();
    return numero;
}

} // namespace

QString TextoItemNotaFiscal(const PedidoNotasFiscais& p, const LinhaPlanilha& l)
{
    // Without this adjustment the three descriptions are joined with nothing between them: "A",
    // "B" and "C" give "ABC".
    if (!TemAjusteFaturamento(p.perfil, DiferencaFaturamento::ObservacaoHonorarios))
        return l.descricao1 + l.descricao2 + l.descricao3;
    const QChar cr(13);
    // value() yields an empty text for a missing signature, so a list shorter than two is
    // accepted.
    return s("Honorários Advocatícios") + cr + p.descricaoTipoLan + cr + l.descricao1 + cr + l.descricao2 + cr +
           l.descricao3 + cr + cr + p.assinaturas.value(0) + cr + p.assinaturas.value(1);
}

std::optional<dados::TotaisNotaFiscal> TotalizaNotaFiscal(const std::vector<dados::ItemNotaFiscal>& itens,
                                                          const dados::ConfiguracaoNotaFiscal& cfg,
                                                          const dados::AliquotasUnidadeNF& unidade,
                                                          bool usaNFSePorUnidade, Currency desconto, bool issRetido)
{
    struct Grupo {
        Currency valor, retencoes, iss;
    };
    std::map<Currency, Grupo> grupos;
    const Currency cem(100);
    for (const dados::ItemNotaFiscal& i : itens) {
        Grupo& g = grupos[i.aIss];
        g.valor += i.valor;
        g.retencoes += i.rCsll + i.rInss + i.rIss + i.rCofins + i.rPis + i.rIrrf;
        // The discount is a percentage of each item.
        g.iss += mulDiv(i.valor * (cem - desconto), i.aIss, Currency(10000));
    }
    if (grupos.size() > 1) return std::nullopt;
    dados::TotaisNotaFiscal t;
    t.aliquotaIss = cfg.aIss;
    t.issRetido = issRetido;
    // With no items the draft keeps just the rate and the retained flag; its amounts stay at their
    // defaults.
    if (grupos.empty()) return t;
    const Grupo& g = grupos.begin()->second;
    // These taxes are taken on the full sum of the items, without the discount that the ISS
    // applies: 1000.00 at a rate of 0.65 gives 6.50.
    auto imposto = [&](Currency daUnidade, Currency doSistema) {
        return mulDiv(g.valor, usaNFSePorUnidade ? daUnidade : doSistema, cem).rounded(2);
    };
    t.valor = g.valor;
    t.retencoes = g.retencoes;
    t.iss = g.iss.rounded(2);
    t.csll = imposto(unidade.csll, cfg.aCsll);
    t.cofins = imposto(unidade.cofins, cfg.aCofins);
    t.pis = imposto(unidade.pis, cfg.aPis);
    t.ir = imposto(unidade.irrf, cfg.aIr);
    return t;
}

ResultadoNotasFiscais GeraNotasFiscais(db::Database& db, const PedidoNotasFiscais& p)
{
    ResultadoNotasFiscais r;
    const dados::ConfiguracaoNotaFiscal cfg = dados::LeConfiguracaoNotaFiscal(db);
    if (cfg.ultimaNotaFiscal.isEmpty()) {
        r.aviso = s("Para geração das notas fiscais, o parâmetro \"Última Nota Fiscal\" deve estar preenchido.") +
                  QChar(13) + s("As notas não foram geradas.");
        return r;
    }
    const std::optional<dados::ReceitaNotaFiscal> receita = dados::LeReceitaNotaFiscal(db, p.cprIdent);
    // No receivable or no selected line returns zero counts and no notice, unlike the empty
    // counter above.
    if (!receita || p.selecionadas.empty()) return r;

    // The billing address is the first selected line's client's.
    const QString codigoCliente = p.selecionadas.front().cliente;
    const dados::ClienteNotaFiscal cliente = dados::LeClienteNotaFiscal(db, codigoCliente);
    ContextoNotaFiscal ctx{p, *receita, cfg, cliente, codigoCliente};
    // Whether the client is abroad is asked for the receivable's client, which can differ from the
    // line's client used for the address; the answer goes into the choice of the unit's rates.
    ctx.exterior = core::ClienteExterior(db, receita->cliente);
    // All three conditions are needed for a rate other than 1; a bill in R$ keeps the defaults
    // even when several currencies are in use.
    if (p.multiplasMoedas && !p.moeda.isEmpty() && p.moeda != s("R$")) {
        ctx.valorCambio = p.valorMoeda ? p.valorMoeda(p.moeda, p.dataCambio)
                                       : core::GetValorMoeda(p.moeda, false, p.dataCambio);
        ctx.dataCambio = p.dataCambio;
    }

    auto falha = [&](const QString& numero) {
        ++r.falhas;
        r.erros << s("Ocorreu um erro na gravação da nota fiscal nº ") + numero;
    };
    auto grava = [&](const DraftNotaFiscal& d) {
        // An item text longer than the column is refused before any write.
        for (const LinhaPlanilha* l : d.linhas)
            if (const QString recusa = core::RecusaDescricaoItemNF(TextoItemNotaFiscal(p, *l)); !recusa.isEmpty()) {
                ++r.falhas;
                r.erros << recusa;
                return false;
            }
        QString numero;
        try {
            r.numeros << gravaNotaFiscalFatCont(db, ctx, d, numero);
            ++r.gravadas;
            return true;
        } catch (const db::DbError& e) {
            // Rethrown because the remaining drafts would meet the same lost connection; drafts
            // committed earlier stay. Other errors fall through to falha below.
            if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
        } catch (const std::exception&) {
        }
        falha(numero);
        return false;
    };

    int feitas = 0;
    if (p.umPorProcesso) {
        for (const LinhaPlanilha& l : p.selecionadas) {
            // Three lines report 0, 1 and 2 here, and the call after the loop reports 3. Failed
            // drafts count as handled too.
            if (p.progresso) p.progresso(feitas++);
            DraftNotaFiscal d;
            d.valor = l.valor.value_or(Currency());
            d.bruto = d.valor;
            d.obs = TextoItemNotaFiscal(p, l);
            d.codigoComp = l.codigoPasta;
            d.linhas = {&l};
            grava(d);
        }
    } else {
        if (p.progresso) p.progresso(0);
        DraftNotaFiscal d;
        // Value, gross and observation come from the receivable and not from the lines, and the
        // header names no folder.
        d.valor = receita->valor;
        d.bruto = receita->bruto();
        d.obs = receita->obs;
        for (const LinhaPlanilha& l : p.selecionadas) d.linhas.push_back(&l);
        grava(d);
    }
    if (p.progresso) p.progresso(int(p.selecionadas.size()));
    return r;
}

QString MensagemNotasFiscais(int gravadas, int falhas)
{
    QString texto;
    if (gravadas == 1)
        texto = s("Foi gerada uma nota fiscal com sucesso.");
    else if (gravadas > 1)
        texto = s("Foram geradas ") + QString::number(gravadas) + s(" notas fiscais com sucesso.");
    if (falhas == 1)
        texto += QChar(13) + s("Houve erro na geração de uma nota fiscal.");
    else if (falhas > 1)
        texto += QChar(13) + s("Houve erro na geração de ") + QString::number(falhas) + s(" notas fiscais.");
    return texto;
}

} // namespace lavrix::billing
