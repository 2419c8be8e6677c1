/*
 * Takes the payables and receivables rows from the statement to their final columns, with
 * AbreConsulta fixing the order of the steps. The value block is built before conversion because
 * the Descontos mode converts its columns. Apportioning follows, using the converted Valor as
 * weights, and has to precede consolidation, which clears IdentRat. TcprCalcFields then derives
 * signs, balances and names, and the running totals read its results. The payments in
 * ContextoListagemCpr::baixas are shared by the conversion and the row calculation.
 */
#include "finance_reports/rules/listagemcpr.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/numeros.h"
#include "platform/money/exactamount.h"

#include <QSet>

namespace lavrix::finance_reports {

namespace {

Currency retencoesCpr(const LinhaCpr& l) { return l.irrf + l.CSLL + l.COFINS + l.PIS + l.ISS + l.INSS; }

QString mesCpr(const QDateTime& d) { return d.isValid() ? QString::number(d.date().year() * 100 + d.date().month()) : QString(); }

struct TaxasRegistroCpr {
    int distintas = 0;
    Currency primeira;
};

TaxasRegistroCpr taxasCpr(const QList<BaixaListadaCpr>& baixas)
{
    QSet<qint64> d;
    // Rates are compared by their raw stored value, so any difference Currency can hold makes them
    // distinct.
    for (const BaixaListadaCpr& b : baixas) d.insert(b.valorCambio.raw());
    return {int(d.size()), baixas.isEmpty() ? Currency() : baixas.first().valorCambio};
}

Currency somaBaixasCpr(const ContextoListagemCpr& c, ConversorMoedas& conv, const QString& destino,
                       const QList<BaixaListadaCpr>& baixas, const QString& numDoc)
{
    Currency t;
    for (const BaixaListadaCpr& b : baixas) {
        // An empty numDoc sums all the payments; otherwise only those of that document count.
        if (!numDoc.isEmpty() && b.numDoc != numDoc) continue;
        t += c.multiplasMoedas ? conv.converte(b.moeda, destino, b.valor, b.dataCambio.date(), b.valorCambio, {}, 1) : b.valor;
    }
    return t;
}

// The paid value or a tax split over the shares of one record: each share
// takes the rounded part of the cumulative proportion, so the parts add up.
void divideCpr(QList<LinhaCpr*>& partes, Currency LinhaCpr::*campo)
{
    Currency total;
    for (LinhaCpr* p : partes) total += p->Valor;
    // The first share is read as the whole, so each share must still carry the full amount on
    // entry and the list must not be empty.
    const Currency inteiro = partes.first()->*campo;
    // Without a total there is no proportion, and the shares keep the amount they came with.
    if (total.isZero()) return;
    Currency acumulado, anterior;
    for (LinhaCpr* p : partes) {
        acumulado += p->Valor;
        // Splitting 100.00 over three equal shares gives cumulative values of 33.33, 66.67 and
        // 100.00, hence parts of 33.33, 34.34 minus 1.00, that is 33.34, and 33.33. Rounding each
        // part alone would lose a cent.
        const Currency ate = mulDiv(inteiro, acumulado, total).rounded(2);
        p->*campo = ate - anterior;
        anterior = ate;
    }
}

} // namespace

PerfilListagemCpr perfilListagemCpr(const QString& instalacao)
{
    // Names are compared exactly, case included. An installation that matches none of them ends up
    // with the defaults of the struct.
    PerfilListagemCpr p;
    const bool quelvo = instalacao == QLatin1String("Quelvo") || instalacao == QLatin1String("QuelvoV");
    p.totaisPorRegistro = instalacao == QLatin1String("Velden") || instalacao == QLatin1String("Merrow");
    p.saldoNegativo = instalacao == QLatin1String("Merrow");
    p.retencoesNoSaldo = instalacao != QLatin1String("Merrow");
    p.obsPorDocumento = quelvo;
    p.layoutCliente = quelvo;
    p.retratoDataBaixa = instalacao == QLatin1String("Velden");
    p.tituloGastos = instalacao == QLatin1String("Yelvar");
    p.tituloAnalitico = instalacao == QLatin1String("Tobrin");
    return p;
}

void TotaisPorRegistroCpr::zera() { *this = TotaisPorRegistroCpr(); }

void TotaisPorRegistroCpr::adiciona(const LinhaCpr& l)
{
    // Reads the amounts computed by TcprCalcFields, so a row must be calculated before it is
    // added. The other three sums take a key's first row only; later rows can change nothing but
    // m_atual.
    const QString chave = QString::number(l.Ident) + QLatin1Char(';') + l.Centro;
    if (!m_chaves.contains(chave)) {
        m_chaves.insert(chave);
        m_entradas << EntradaTotalCpr{l.Ident, l.MValorTot, l.Dt_baixa};
        m_original += l.MValor;
        m_atual += l.MValorTot;
        m_bruto += l.ValorT;
        m_retido += l.Valor_Ret;
        return;
    }
    // The same record again (one row per payment): its latest balance replaces the earlier one.
    for (EntradaTotalCpr& e : m_entradas) {
        // An entry gives way only to a later payment date: a balance of 70 followed by a later one
        // of 40 leaves 40 in m_atual, while a row of the same or an earlier date changes nothing.
        if (e.ident != l.Ident || !e.data.isValid() || !(e.data < l.Dt_baixa)) continue;
        m_atual -= e.valor;
        m_atual += l.MValorTot;
        e = EntradaTotalCpr{l.Ident, l.MValorTot, l.Dt_baixa};
    }
}

void blocoValoresCpr(LinhaCpr& l)
{
    // Desconto is a percentage: 5 on a Valor_Or of 200 gives 10.
    l.DescontoComercial = (ExactAmount(l.Valor_Or) * ExactAmount(l.Desconto).percent()).toCurrency();
    l.Retencoes = retencoesCpr(l);
    // A missing tax counts as 0 here as in the retentions.
    l.ValorFatura = l.Valor + l.Retencoes;
    l.ValorLiberado = l.Valor;
    // On a settled row the gap between value and payment is either discount or interest, never
    // both: 100 paid with 95 gives a discount of 5, and paid with 103 gives interest of 3.
    l.DescontoFinanceiro = l.Status == 4 && l.Valor_pg < l.Valor ? l.Valor - l.Valor_pg : Currency();
    l.ValorJurosBaixa = l.Status == 4 && l.Valor_pg > l.Valor ? l.Valor_pg - l.Valor : Currency();
    l.Valor_Pago = l.Valor_pg;
    l.ValorAtualCalculado = l.Status == 4 ? Currency() : l.Valor - l.Valor_pg;
}

void converteLinhasCpr(QList<LinhaCpr>& linhas, const ContextoListagemCpr& c, ConversorMoedas& conv, ModoListagemCpr modo,
                       bool parcial)
{
    if (!c.comConversao()) return;
    const QString m = c.filtro.DBLookMoedaSimbolo.trimmed().isEmpty() ? c.filtro.DBLookMoeda.trimmed()
                                                                      : c.filtro.DBLookMoedaSimbolo.trimmed();
    static const QList<BaixaListadaCpr> semBaixas;
    for (LinhaCpr& l : linhas) {
        const auto it = c.baixas.constFind(l.Ident);
        const QList<BaixaListadaCpr>& baixas = it == c.baixas.constEnd() ? semBaixas : *it;
        const TaxasRegistroCpr taxas = taxasCpr(baixas);
        const auto converte = [&](Currency e, bool comBaixas) {
            // A single rate among the payments is reused for the amount. With several rates none
            // represents the record, so the conversion falls to the rate of c.hoje.
            if (comBaixas && taxas.distintas <= 1) return conv.converte(l.Moeda, m, e, c.hoje, taxas.primeira, {}, 1);
            return conv.converte(l.Moeda, m, e, c.hoje);
        };
        // V: a settled record by its payments at their rates; a partly paid one at its one rate.
        Currency v;
        if (l.Status == 4) {
            Currency pagas;
            const QString registro = moedaFin(l.Moeda);
            for (const BaixaListadaCpr& b : baixas) {
                // The currency that the payment's rate quotes: the record's own, or the payment's
                // when the record is in reais.
                const QString cotada = mesmaMoeda(registro, QStringLiteral("R$")) ? moedaFin(b.moeda) : registro;
                // The rate is handed over for whichever side is the quoted currency, and the other
                // side gets 0. For a US$ record paid in R$ and listed in US$, the rate goes with
                // the target currency. The discount is added because it settled part of the record
                // too.
                pagas += conv.converte(b.moeda, m, b.valor + b.desconto, b.dataCambio.date(),
                                       mesmaMoeda(b.moeda, cotada) ? b.valorCambio : Currency(),
                                       mesmaMoeda(m, cotada) ? b.valorCambio : Currency(), 1);
            }
            // pagas covers the whole record, so a share takes its proportion: 90 paid, for a share
            // of 40 in a record of 100, gives 36. l.Valor must still be unconverted here, as
            // ValorRegistro is.
            v = c.filtro.cbRateio && !l.ValorRegistro.isZero() && l.IdentRat != 0 ? mulDiv(pagas, l.Valor, l.ValorRegistro) : pagas;
        } else {
            v = converte(l.Valor, l.Status == 3);
        }
        // In a partial listing a row tied to a payment takes the amounts of that payment's
        // document; other rows take the sum of all payments.
        const Currency p = somaBaixasCpr(c, conv, m, baixas, parcial && l.IdBX != 0 ? l.NumDocBX : QString());
        if (modo == ModoListagemCpr::Descontos) {
            const bool comBaixas = l.Status == 3 || l.Status == 4;
            for (Currency LinhaCpr::*campo : {&LinhaCpr::Valor_Or, &LinhaCpr::DescontoComercial, &LinhaCpr::ValorFatura,
                                              &LinhaCpr::Retencoes, &LinhaCpr::ValorLiberado, &LinhaCpr::DescontoFinanceiro,
                                              &LinhaCpr::ValorJurosBaixa, &LinhaCpr::ValorAtualCalculado})
                l.*campo = converte(l.*campo, comBaixas);
            // Replaces the amount set by blocoValoresCpr with the payments' own sum, so that it
            // agrees with Valor_pg.
            l.Valor_Pago = p;
        }
        l.Valor = v;
        l.Valor_pg = p;
    }
}

void rateiaLinhasCpr(QList<LinhaCpr>& linhas)
{
    QHash<QPair<int, int>, QList<LinhaCpr*>> porRegistro;
    QList<QPair<int, int>> ordem;
    for (LinhaCpr& l : linhas) {
        if (l.IdentRat == 0) continue;
        // IdBX is in the key because a record listed once per payment has its shares repeated for
        // each one, and each payment is split on its own.
        const QPair<int, int> k{l.Ident, l.IdBX};
        if (!porRegistro.contains(k)) ordem << k;
        // These pointers reach into linhas, so the list must not grow or shrink until the split is
        // done.
        porRegistro[k] << &l;
    }
    for (const auto& k : ordem) {
        QList<LinhaCpr*>& partes = porRegistro[k];
        // Ordering by IdentRat makes the odd cents fall on the same shares whatever order the rows
        // came in.
        std::sort(partes.begin(), partes.end(), [](const LinhaCpr* a, const LinhaCpr* b) { return a->IdentRat < b->IdentRat; });
        // Valor stays out of this list because divideCpr uses it as the weight on each pass.
        for (Currency LinhaCpr::*campo : {&LinhaCpr::Valor_pg, &LinhaCpr::irrf, &LinhaCpr::CSLL, &LinhaCpr::COFINS, &LinhaCpr::PIS,
                                          &LinhaCpr::ISS, &LinhaCpr::INSS})
            divideCpr(partes, campo);
    }
}

QList<LinhaCpr> consolidaLinhasCpr(const QList<LinhaCpr>& linhas, bool comRateio)
{
    QList<LinhaCpr> r;
    QHash<QString, int> posicao;
    const auto d = [](const QDateTime& t) { return t.isValid() ? t.toString(Qt::ISODate) : QString(); };
    for (const LinhaCpr& l : linhas) {
        // Status and Desconto have to be in the key: blocoValoresCpr applies both to the summed
        // row, which is right only if the whole group has the same ones.
        QStringList k{l.Tipodoc, l.Numdoc, d(l.Dt_baixa), l.Cliente, QString::number(l.id_substatus), l.RazaoCli, l.Tipo,
                      d(l.Dt_aceite), d(l.Dt_Vencim), d(l.Dt_Progr), d(l.Dt_Digit), l.Tipolan, l.Desconto.toString(4), l.Portador,
                      QString::number(l.Status), l.Repr, l.Moeda, l.NumNf, l.Unidade, l.tipo_ext};
        if (comRateio) k << l.TipoCusteio << l.CodCusteio << l.DescCusteio << l.DescUnidade;
        const QString chave = k.join(QChar(1));
        const auto it = posicao.constFind(chave);
        if (it == posicao.constEnd()) {
            LinhaCpr n = l;
            // What identifies one record, share or sector no longer describes a merged row and is
            // cleared.
            n.Ident = 0;
            n.IdentRat = 0;
            n.Centro.clear();
            n.CentroRegistro.clear();
            n.DescSetor = QStringLiteral(" ");
            n.Obs.clear();
            posicao.insert(chave, int(r.size()));
            r << n;
            continue;
        }
        LinhaCpr& s = r[*it];
        for (Currency LinhaCpr::*campo : {&LinhaCpr::Valor, &LinhaCpr::Valor_pg, &LinhaCpr::Valor_Or, &LinhaCpr::irrf, &LinhaCpr::CSLL,
                                          &LinhaCpr::COFINS, &LinhaCpr::PIS, &LinhaCpr::ISS, &LinhaCpr::INSS})
            s.*campo += l.*campo;
    }
    // The derived columns are worked out again from the sums, since the loop above adds up only
    // the base amounts.
    for (LinhaCpr& s : r) blocoValoresCpr(s);
    return r;
}

void TcprCalcFields(LinhaCpr& l, const ContextoListagemCpr& c, ModoListagemCpr modo, bool parcial)
{
    const FiltroFinanceiro& f = c.filtro;
    const bool consolidado = modo == ModoListagemCpr::Consolidado;
    l.Status_Cpr_Desc = descricaoStatusCpr(l.Status);
    // Payables count as negative; a Tipo other than "P" keeps its sign.
    const int s = l.Tipo == QLatin1String("P") ? -1 : 1;
    l.GrupoLan = l.Tipolan.section(QLatin1Char('.'), 0, 0);
    l.SubStatusDesc = c.cadastros.subStatus.value(l.id_substatus);
    l.MesV = mesCpr(l.Dt_Vencim);
    l.MesA = mesCpr(l.Dt_aceite);
    // The observation: by the document's keys, sector and record (an
    // apportioned share or a consolidated row matches none), or by the record.
    if (consolidado) l.C_Obs.clear();
    else if (c.perfil.obsPorDocumento) l.C_Obs = l.Centro == l.CentroRegistro && l.Tipolan == l.TipoLanRegistro ? l.Obs : QString();
    else l.C_Obs = l.Obs;
    const Currency ret = retencoesCpr(l);
    l.Valor_Ret = ret * s;
    l.ValorT = (l.Valor + ret) * s;
    // For a value of 90, taxes of 10 and 50 paid, the balance is 50 with the taxes and 40 without.
    const Currency b = f.Checkirrf && c.perfil.retencoesNoSaldo ? l.Valor + ret - l.Valor_pg : l.Valor - l.Valor_pg;
    // An overpaid row, say 100 with 120 paid, shows 0 unless the profile allows negative balances
    // or a conversion currency is set.
    l.Vtot = b >= Currency() || c.perfil.saldoNegativo || c.comConversao() ? b * s : Currency();
    l.cli_ger = c.cadastros.clientes.value(l.Cliente);
    l.cli_ext = l.Tipo != QLatin1String("R") ? c.cadastros.fornecedores.value(l.Cliente) : l.cli_ger;
    const auto banco = c.cadastros.bancos.constFind(l.Cliente);
    // A bank account found under Cliente takes precedence over the client or supplier name.
    if (banco != c.cadastros.bancos.constEnd()) l.cli_ext = *banco;
    l.CNPJ = core::FormataCPFCNPJFixo(l.Cliente, false);
    const QString dc = f.edtDataCotacao.trimmed();
    QDate d = QDate::fromString(dc, QStringLiteral("dd/MM/yyyy"));
    // An untouched date mask leaves only slashes and blanks; that, like an impossible date, means
    // the rate of c.hoje.
    if (QString(dc).remove(QLatin1Char('/')).trimmed().isEmpty() || !d.isValid()) d = c.hoje;
    Currency r(1);
    const bool emReais = f.chbValores && !mesmaMoeda(l.Moeda, QStringLiteral("R$"));
    if (emReais) {
        // Without a rate function the rate is 0, and the amounts multiplied by it become 0.
        r = c.valorMoeda ? c.valorMoeda(l.Moeda, d) : Currency();
        l.ValorT = l.ValorT * r;
        l.MValor = l.Valor * s * r;
        l.MValorPg = l.Valor_pg * s * r;
        l.MValorTot = parcial && c.comConversao() ? l.Vtot : l.Vtot * r;
    } else {
        l.MValor = l.Valor * s;
        l.MValorPg = l.Valor_pg * s;
        l.MValorTot = l.Vtot;
    }
    static const QList<BaixaListadaCpr> semBaixas;
    const auto it = c.baixas.constFind(l.Ident);
    const QList<BaixaListadaCpr>& baixas = it == c.baixas.constEnd() ? semBaixas : *it;
    // The balance left after the payments before this one.
    if (parcial && l.Dt_baixa.isValid()) {
        for (const BaixaListadaCpr& p : baixas) {
            if (!(p.dtBaixa < l.Dt_baixa)) continue;
            // The subtraction works on the magnitude and the sign is put back after it: a payable
            // of -100 with an earlier payment of 30 becomes -70.
            const Currency abs = l.MValorTot < Currency() ? -l.MValorTot : l.MValorTot;
            l.MValorTot = (abs - (emReais ? p.valor * r : p.valor)) * s;
        }
    }
    // What the last payment of a settled record left open is no current value.
    if (!l.MValorTot.isZero() && l.Status == 4 && f.cbNaoMostraDesconto) {
        bool depois = false;
        // Without a payment date on the row no payment can count as later, so the balance is
        // cleared.
        for (const BaixaListadaCpr& p : baixas) depois = depois || (l.Dt_baixa.isValid() && p.dtBaixa > l.Dt_baixa);
        if (!depois) l.MValorTot = Currency();
    }
    if (c.comConversao()) {
        l.MValor = core::CorrigeArredondamento(l.MValor);
        l.MValorTot = core::CorrigeArredondamento(l.MValorTot);
    }
}

QList<LinhaCpr> AbreConsulta(db::Database& db, ContextoListagemCpr& c, const ConsultaCpr& consulta, TotaisPorRegistroCpr* totais)
{
    QList<LinhaCpr> linhas = LeLinhasCpr(db, consulta);
    // Loaded when a later step looks at payments; otherwise emptied, so that nothing from a
    // previous run stays in the context.
    if (c.comConversao() || consulta.parcial || c.filtro.cbNaoMostraDesconto) c.baixas = LeBaixasListadasCpr(db, consulta);
    else c.baixas.clear();
    for (LinhaCpr& l : linhas) blocoValoresCpr(l);
    ConversorMoedas conv(db);
    converteLinhasCpr(linhas, c, conv, consulta.modo, consulta.parcial);
    if (c.filtro.cbRateio && consulta.modo != ModoListagemCpr::Descontos) rateiaLinhasCpr(linhas);
    if (consulta.modo == ModoListagemCpr::Consolidado) linhas = consolidaLinhasCpr(linhas, c.filtro.cbRateio);
    const bool corridos = totais && c.perfil.totaisPorRegistro && consulta.modo != ModoListagemCpr::Consolidado;
    for (LinhaCpr& l : linhas) {
        TcprCalcFields(l, c, consulta.modo, consulta.parcial);
        // The totals are not reset here: rows add to whatever the object already holds, and a
        // fresh count needs zera first.
        if (corridos) totais->adiciona(l);
    }
    return linhas;
}

} // namespace lavrix::finance_reports
