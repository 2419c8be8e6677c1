/*
 * Turns the payments read by LeLinhasBaixa into valued rows ready to show. AbreConsulta values
 * detailed rows one by one, but merges consolidated rows first and values each group afterwards,
 * with one ConversorMoedas for the whole run. Both paths then meet in a loop that fills the
 * looked-up names and calls TcprCalcFields, which reads Valor, cli_ger and tipo_ext and so has to
 * come last.
 */
#include "finance_reports/rules/listagembaixas.h"

#include "core/routines/cpfcnpj.h"
#include "platform/money/exactamount.h"

#include <QHash>

namespace lavrix::finance_reports {

namespace {

Currency converteBaixa(const LinhaBaixa& l, const ContextoListagemBaixas& c, ConversorMoedas& conv, Currency v)
{
    return conv.converte(l.moeda, c.moedaConversao(), v, l.dataCambioBX.date(), l.valorCambioBX, {}, 1);
}

// An invalid date becomes an empty text, so undated payments can share a key. ISODate stops at the
// second, so milliseconds do not separate two payments.
QString dataChaveBx(const QDateTime& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

// Whether the consolidated rows keep each payment apart (the real sector
// columns).
bool setoresReaisBaixas(const ContextoListagemBaixas& c)
{
    return perfilQuelvo(c.instalacao) || c.filtro.OrdemBox == 8 || c.filtro.OrdemBox == 11;
}

} // namespace

QString ContextoListagemBaixas::moedaConversao() const
{
    return filtro.DBLookMoedaSimbolo.trimmed().isEmpty() ? filtro.DBLookMoeda.trimmed() : filtro.DBLookMoedaSimbolo.trimmed();
}

Currency grossUpBaixa(const LinhaBaixa& l)
{
    if (!l.retencoes || l.retencoes->isZero()) return {};
    if (!l.valorRegistro) return *l.retencoes * l.valorBaixa;
    // A record of value 0 has no proportion to give.
    if (l.valorRegistro->isZero()) return {};
    // Retentions of 15 on a record of 100 give a payment of 50 a gross-up of 7.5.
    return mulDiv(*l.retencoes, l.valorBaixa, *l.valorRegistro);
}

Currency valorDetalhadoBaixa(const LinhaBaixa& l, const ContextoListagemBaixas& c, ConversorMoedas& conv)
{
    if (l.valorBaixa <= Currency()) return {};
    Currency v = l.valorBaixa + grossUpBaixa(l);
    // With a payment of 50 and a gross-up of 7.5, v is 57.5 without a conversion currency and
    // falls back to 50 under one when multiplasMoedas is off.
    if (c.comConversao()) v = c.multiplasMoedas ? converteBaixa(l, c, conv, v) : l.valorBaixa;
    return v.rounded(2);
}

QList<LinhaBaixa> consolidaLinhasBaixa(const QList<LinhaBaixa>& linhas, const ContextoListagemBaixas& c, ConversorMoedas& conv)
{
    const FiltroFinanceiro& f = c.filtro;
    const bool reais = setoresReaisBaixas(c);
    const bool quelvo = perfilQuelvo(c.instalacao);
    const bool conversao = c.comConversao();
    QList<LinhaBaixa> r;
    // Runs parallel to r: both grow together, so one index serves the row and its gross-up.
    QList<Currency> grossUps;
    QHash<QString, int> posicao;
    for (const LinhaBaixa& l : linhas) {
        QStringList k{l.Tipodoc, l.Numdoc, l.Cliente, l.Tipo, dataChaveBx(l.Dt_baixa), dataChaveBx(l.Dt_Compet),
                      dataChaveBx(l.DT_Concil), l.Tipolan, l.NumDocOr, l.TipodocOr, l.Portador, l.RazaoCli, l.Unidade, l.moeda};
        if (reais) k << QString::number(l.Ident) << l.Centro << l.DescSetor;
        if (conversao) k << dataChaveBx(l.dataCambioBX) << l.valorCambioBX.toString(4) << l.valorBaixa.toString(4);
        if (f.cbRateio) k << l.TipoCusteio << l.CodCusteio << l.DescCusteio << l.DescUnidade;
        // The control character keeps neighbouring fields apart; without it "1" and "23" would
        // give the same key as "12" and "3".
        const QString chave = k.join(QChar(1));
        const auto it = posicao.constFind(chave);
        if (it == posicao.constEnd()) {
            LinhaBaixa n = l;
            // Ident may still have kept the rows apart in the key; outside the profile it is only
            // hidden from the result.
            if (!quelvo) n.Ident = 0;
            if (!reais) {
                n.Centro.clear();
                n.DescSetor.clear();
            }
            // The size before the append is the index the new row is about to take.
            posicao.insert(chave, int(r.size()));
            r << n;
            grossUps << grossUpBaixa(l);
            continue;
        }
        // Under a conversion currency the merged payments share one value, carried once.
        if (!conversao) r[*it].valorBaixa += l.valorBaixa;
        grossUps[*it] += grossUpBaixa(l);
    }
    for (int i = 0; i < r.size(); ++i) {
        LinhaBaixa& l = r[i];
        const Currency v = l.valorBaixa + grossUps.at(i);
        // The group is converted once, at its first row's date and rate. That holds for the whole
        // group because both are in the key whenever conversao is set.
        l.Valor = conversao && c.multiplasMoedas ? converteBaixa(l, c, conv, v) : v;
    }
    return r;
}

void TcprCalcFields(LinhaBaixa& l, const ContextoListagemBaixas& c, bool consolidado)
{
    const CadastrosListagemCpr& k = c.cadastros;
    // The observation was read with the payment; a merged row has none.
    if (consolidado && !perfilQuelvo(c.instalacao)) l.C_Obs.clear();
    if (l.Tipolan.compare(QLatin1String("TRANSF"), Qt::CaseInsensitive) == 0) {
        // A transfer names the account in Cliente.
        if (k.bancos.contains(l.Cliente)) l.cli_ext = k.bancos.value(l.Cliente);
    } else if (l.Tipo == QLatin1String("R")) {
        // Needs cli_ger already filled by AbreConsulta. When none of these branches finds a name,
        // cli_ext stays as it was read.
        l.cli_ext = l.cli_ger;
    } else if (k.fornecedores.contains(l.Cliente)) {
        l.cli_ext = k.fornecedores.value(l.Cliente);
    }
    l.CNPJ = core::FormataCPFCNPJFixo(l.Cliente, false);
    // Half-even sends 2.345 to 2.34 and 2.355 to 2.36. Detailed values arrive at two decimals and
    // do not change here.
    const Currency centavos = l.Valor.rounded(2, Rounding::HalfEven);
    l.calc_total = l.Tipo == QLatin1String("R") ? centavos : -centavos;
    const qsizetype ponto = l.Tipolan.indexOf(QLatin1Char('.'));
    l.GrupoLan = ponto < 0 ? l.Tipolan : l.Tipolan.left(ponto);
    l.ObsExcel = l.C_Obs.left(255);
    l.TipoLanCompleto = l.Tipolan + QStringLiteral(" - ") + l.tipo_ext;
}

QList<LinhaBaixa> AbreConsulta(db::Database& db, const ContextoListagemBaixas& c, const ConsultaBaixas& consulta)
{
    ConversorMoedas conv(db);
    QList<LinhaBaixa> linhas = LeLinhasBaixa(db, consulta);
    if (consulta.consolidado) {
        linhas = consolidaLinhasBaixa(linhas, c, conv);
    } else {
        for (LinhaBaixa& l : linhas) l.Valor = valorDetalhadoBaixa(l, c, conv);
    }
    for (LinhaBaixa& l : linhas) {
        // March 2024 gives 202403, which sorts by year and then month.
        l.Mes = l.Dt_baixa.isValid() ? QString::number(l.Dt_baixa.date().year() * 100 + l.Dt_baixa.date().month()) : QString();
        l.Dt_Compet_Ext = l.Dt_Compet.isValid() ? l.Dt_Compet.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        l.tipo_ext = c.cadastros.tiposLan.value(l.Tipolan, l.tipo_ext);
        l.cli_ger = c.cadastros.clientes.value(l.Cliente);
        TcprCalcFields(l, c, consulta.consolidado);
    }
    return linhas;
}

} // namespace lavrix::finance_reports
