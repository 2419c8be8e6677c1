/*
 * Builds the consolidated cash flow per launch type and lists the payments or open records behind
 * one of its rows. regraModoConsol turns the date mode into a rule that says which dates to read
 * by, whether open records count and which rows to drop. CalculaFluxoConsol gathers sums per
 * launch type and side, read ready-made or converted item by item, and SomaFluxoConsol rolls them
 * up without touching the database. For the drill-down, origemDetalheConsol and ladoDetalheConsol
 * settle what to list, and the two Mostra functions read, convert and sort it.
 */
#include "finance_reports/rules/fluxoconsol.h"

#include "finance_reports/rules/conversaomoedas.h"
#include "finance_reports/rules/detalhefluxo.h"
#include "finance_reports/rules/fluxodet.h"

#include <QHash>
#include <algorithm>

namespace lavrix::finance_reports {

namespace {

using Descarte = RegraModoConsol::Descarte;

// The sums of one column by code, in code order, for the prefix runs.
struct ColunaConsol {
    // A code may appear more than once. doPrefixo uses a binary search, so ordena has to run after
    // the last soma and before the first doPrefixo.
    std::vector<std::pair<QString, Currency>> porCodigo;
    void soma(const QString& codigo, Currency v) { porCodigo.emplace_back(codigo, v); }
    void ordena()
    {
        std::sort(porCodigo.begin(), porCodigo.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    // Every code that begins with the prefix lies in one run from where the prefix would go.
    Currency doPrefixo(const QString& prefixo) const
    {
        Currency s;
        // With 3.1, 3.1.1, 3.1.10 and 3.2 sorted, the prefix 3.1.1 starts at the second, adds the
        // third and stops at 3.2. The sort compares plain character codes, as startsWith does; a
        // language-aware order could break up the run.
        auto it = std::lower_bound(porCodigo.begin(), porCodigo.end(), prefixo,
                                   [](const auto& a, const QString& c) { return a.first < c; });
        for (; it != porCodigo.end() && it->first.startsWith(prefixo); ++it) s += it->second;
        return s;
    }
};

bool cobertoPorFolha(const QString& tipolan, const std::vector<QString>& folhas)
{
    // The leaves sorted: a covering leaf is a prefix of tipolan, so it sorts
    // before it; test the leaves up to tipolan's place.
    auto fim = std::upper_bound(folhas.begin(), folhas.end(), tipolan);
    // upper_bound keeps a leaf equal to tipolan among those tested. An empty code is passed over,
    // since every text begins with it and it would cover everything.
    for (auto it = folhas.begin(); it != fim; ++it)
        if (!it->isEmpty() && tipolan.startsWith(*it)) return true;
    return false;
}

} // namespace

RegraModoConsol regraModoConsol(ModoDataConsol modo)
{
    // The braces fill the fields by position, so a field added or moved in RegraModoConsol has to
    // be followed in every case. A mode outside the cases returns the defaults, under which every
    // row sums to zero and is dropped.
    RegraModoConsol r;
    switch (modo) {
    case ModoDataConsol::Competencia:
        r = {"atualfluxdet", DataBaixaConsol::Competencia, false, std::nullopt, 3, Descarte::RealizadosZero, false};
        break;
    case ModoDataConsol::Pagamento:
        r = {"atualfluxdet", DataBaixaConsol::Baixa, false, std::nullopt, 3, Descarte::RealizadosZero, false};
        break;
    case ModoDataConsol::CompComCpr:
        r = {"atualfluxdetCPR", DataBaixaConsol::Competencia, false, DataCprConsol::Aceite, 3, Descarte::TodosZero, true};
        break;
    case ModoDataConsol::SomenteCpr:
        // Payments are not computed and their columns stay empty rather than 0. Records up to
        // status 4 are read, one status more than in the other modes.
        r = {"atualfluxdetSomenteCPR", std::nullopt, true, DataCprConsol::Aceite, 4, Descarte::AbertosZero, false};
        break;
    case ModoDataConsol::Conciliacao:
        r = {"atualfluxdet", DataBaixaConsol::Conciliacao, false, std::nullopt, 3, Descarte::RealizadosZero, false};
        break;
    case ModoDataConsol::DravikCpr:
        // Despite the name, this rule reads no open records: it equals the one for Conciliacao.
        r = {"atualfluxdet", DataBaixaConsol::Conciliacao, false, std::nullopt, 3, Descarte::RealizadosZero, false};
        break;
    case ModoDataConsol::DravikCompetencia:
        r = {"atualfluxdetCPR", DataBaixaConsol::Competencia, false, DataCprConsol::Aceite, 3, Descarte::TodosZero, true};
        break;
    case ModoDataConsol::DravikProgramacao:
        // Open amounts are summed here, yet modoAberto is false, so the drill-down goes straight
        // to the payments.
        r = {"atualfluxprog", DataBaixaConsol::Baixa, false, DataCprConsol::Programacao, 3, Descarte::TodosZero, false};
        break;
    }
    return r;
}

ModoDataConsol modoDoItemConsol(bool dravik, int indice)
{
    if (dravik) {
        static const ModoDataConsol d[] = {ModoDataConsol::DravikCpr, ModoDataConsol::DravikCompetencia,
                                           ModoDataConsol::DravikProgramacao};
        // An index out of range takes the nearest item, so -1, which Qt combo boxes give for no
        // selection, yields the first.
        return d[std::clamp(indice, 0, 2)];
    }
    static const ModoDataConsol m[] = {ModoDataConsol::Competencia, ModoDataConsol::Pagamento, ModoDataConsol::CompComCpr,
                                       ModoDataConsol::SomenteCpr, ModoDataConsol::Conciliacao};
    return m[std::clamp(indice, 0, 4)];
}

ResultadoFluxoConsol SomaFluxoConsol(const std::vector<std::pair<QString, QString>>& tipos,
                                     const std::vector<SomaTipoLanConsol>& realizados,
                                     const std::vector<SomaTipoLanConsol>& abertos, const RegraModoConsol& regra)
{
    ColunaConsol pagar, receber, aPagar, aReceber;
    for (const SomaTipoLanConsol& s : realizados) (s.tipo == QLatin1String("P") ? pagar : receber).soma(s.tipolan, s.soma);
    for (const SomaTipoLanConsol& s : abertos) (s.tipo == QLatin1String("P") ? aPagar : aReceber).soma(s.tipolan, s.soma);
    for (ColunaConsol* c : {&pagar, &receber, &aPagar, &aReceber}) c->ordena();

    ResultadoFluxoConsol r;
    r.linhas.reserve(tipos.size());
    std::vector<QString> folhas;
    for (const auto& [codigo, descricao] : tipos) {
        LinhaFluxoConsol l;
        l.Codigo = codigo;
        l.Descricao = descricao;
        // Pagar and Receber end in one of three ways: summed, 0, or left without a value when
        // realizadoVazio is set.
        if (regra.baixa) {
            l.Pagar = pagar.doPrefixo(codigo);
            l.Receber = receber.doPrefixo(codigo);
        } else if (!regra.realizadoVazio) {
            l.Pagar = Currency();
            l.Receber = Currency();
        }
        l.APagar = regra.cpr ? aPagar.doPrefixo(codigo) : Currency();
        l.AReceber = regra.cpr ? aReceber.doPrefixo(codigo) : Currency();
        // Leaves are noted before the discard, so the boxes do not depend on which rows stay in
        // the result.
        if (!l.grupo()) folhas.push_back(codigo);
        const auto zero = [](const std::optional<Currency>& v) { return LinhaFluxoConsol::de(v).isZero(); };
        bool descarta = false;
        switch (regra.descarte) {
        case Descarte::RealizadosZero: descarta = zero(l.Pagar) && zero(l.Receber); break;
        case Descarte::AbertosZero: descarta = zero(l.APagar) && zero(l.AReceber); break;
        case Descarte::TodosZero: descarta = zero(l.Pagar) && zero(l.Receber) && zero(l.APagar) && zero(l.AReceber); break;
        }
        if (!descarta) r.linhas.push_back(std::move(l));
    }
    // cobertoPorFolha needs the leaves in order. The boxes cannot be added up from the rows: with
    // leaves 3.1.1 and 3.1.10, a sum of 50 on 3.1.10 is in both rows but enters its box once.
    std::sort(folhas.begin(), folhas.end());
    // The boxes: each read sum once, when a leaf row holds it.
    for (const SomaTipoLanConsol& s : realizados)
        if (cobertoPorFolha(s.tipolan, folhas)) (s.tipo == QLatin1String("P") ? r.resumo.pagos : r.resumo.recebidos) += s.soma;
    for (const SomaTipoLanConsol& s : abertos)
        if (cobertoPorFolha(s.tipolan, folhas)) (s.tipo == QLatin1String("P") ? r.resumo.aPagar : r.resumo.aReceber) += s.soma;
    // Open sums passed in under a mode without records are ignored in the boxes, as they are in
    // the rows.
    if (!regra.cpr) r.resumo.aPagar = r.resumo.aReceber = Currency();
    return r;
}

ResultadoFluxoConsol CalculaFluxoConsol(db::Database& db, const FiltroFluxoConsol& f)
{
    const RegraModoConsol regra = regraModoConsol(f.modo);
    const auto tipos = LeTiposLanConsol(db, f.ativo);
    std::vector<SomaTipoLanConsol> realizados, abertos;
    const QString destino = f.moeda.trimmed();
    if (destino.isEmpty()) {
        if (regra.baixa) realizados = LeRealizadosConsol(db, f, *regra.baixa);
        if (regra.cpr) abertos = LeAbertosConsol(db, f, *regra.cpr, regra.statusMaximo);
    } else {
        // Each payment at its own rate and each record's open amount by its
        // status, then summed per launch type and side.
        ConversorMoedas conv(db);
        const QDate hoje = f.hoje.isValid() ? f.hoje : QDate::currentDate();
        const auto acumula = [](std::vector<SomaTipoLanConsol>& v, QHash<QString, std::size_t>& idx, const QString& tipolan,
                                const QString& tipo, Currency valor) {
            // The separator keeps the end of the code from running into the side, so different
            // pairs do not form one key.
            const QString chave = tipolan + QChar(1) + tipo;
            auto it = idx.constFind(chave);
            if (it == idx.cend()) {
                // The map holds positions, not pointers, because v may move its elements as it
                // grows; each list therefore needs an idx of its own.
                it = idx.insert(chave, v.size());
                v.push_back({tipolan, tipo, Currency()});
            }
            v[*it].soma += valor;
        };
        if (regra.baixa) {
            QHash<QString, std::size_t> idx;
            // DravikProgramacao converts by dtBaixa, the other modes by dataCambio.
            const bool programacao = f.modo == ModoDataConsol::DravikProgramacao;
            for (const BaixaConsol& b : LeBaixasConsol(db, f, *regra.baixa))
                acumula(realizados, idx, b.tipolan, b.tipo,
                        conv.converte(b.moeda, destino, b.valor, programacao ? b.dtBaixa : b.dataCambio, b.valorCambio, Currency(), 1));
        }
        if (regra.cpr) {
            QHash<QString, std::size_t> idx;
            // The open amount is the converted record less its converted payments: 500 with 200
            // paid adds 300.
            for (const RegistroConsol& c : LeRegistrosConsol(db, f, *regra.cpr, regra.statusMaximo)) {
                // A fully paid record (status 4) counts 0.
                const Currency aberto =
                    c.status == 4 ? Currency()
                                  : valorConvertidoFluxo(db, conv, c.cprIdent, c.status, c.moeda, destino, c.valor, hoje) -
                                        conv.RetornaBaixaConvertidaMoeda(destino, c.cprIdent, false);
                acumula(abertos, idx, c.tipolan, c.tipo, aberto);
            }
        }
    }
    return SomaFluxoConsol(tipos, realizados, abertos, regra);
}

QString DescExt2Consol(const QString& codigo, const QString& descricao) { return TipoExtFluxoDet(codigo, descricao); }

OrigemDetalheConsol origemDetalheConsol(ModoDataConsol modo, const LinhaFluxoConsol& l)
{
    // Tested first because this mode's rule has modoAberto false and would be sent to the payments
    // by the next line.
    if (modo == ModoDataConsol::SomenteCpr) return OrigemDetalheConsol::ContasAbertas;
    if (!regraModoConsol(modo).modoAberto) return OrigemDetalheConsol::Baixas;
    const auto de = &LinhaFluxoConsol::de;
    if (de(l.APagar).isZero() && de(l.AReceber).isZero()) return OrigemDetalheConsol::Baixas;
    if (de(l.Pagar).isZero() && de(l.Receber).isZero()) return OrigemDetalheConsol::ContasAbertas;
    return OrigemDetalheConsol::Pergunta;
}

QString ladoDetalheConsol(Currency pagar, Currency receber)
{
    const Currency zero;
    // 50 and 0 give "P", 0 and 20 give "R", 50 and 20 leave the choice to the user.
    if ((pagar.isZero() && receber.isZero()) || (zero < pagar && zero < receber)) return {};
    return receber.isZero() ? QStringLiteral("P") : QStringLiteral("R");
}

std::vector<BaixaDetalheFluxo> MostraBaixasDetalhe(db::Database& db, const FiltroFluxoConsol& f, const QString& codigo,
                                                   const QString& tipo, const QString& moedaRel)
{
    const RegraModoConsol regra = regraModoConsol(f.modo);
    // SomenteCpr has no payment date in its rule, so the read falls back to Competencia.
    const DataBaixaConsol data = regra.baixa.value_or(DataBaixaConsol::Competencia);
    std::vector<DetalheConsol> lidas = LeBaixasDetalheConsol(db, f, data, codigo, tipo);
    const QString destino = f.moeda.trimmed();
    if (!destino.isEmpty()) {
        ConversorMoedas conv(db);
        const bool programacao = f.modo == ModoDataConsol::DravikProgramacao;
        for (DetalheConsol& d : lidas)
            d.linha.Valor = conv.converte(d.moeda, destino, d.linha.Valor, programacao ? d.linha.Dt_baixa : d.dataCambio,
                                          d.valorCambio, Currency(), 1);
    }
    // Sorted after the conversion, since the order in the original currencies may differ; equal
    // amounts keep the order read.
    std::stable_sort(lidas.begin(), lidas.end(), [](const DetalheConsol& a, const DetalheConsol& b) { return b.linha.Valor < a.linha.Valor; });
    std::vector<BaixaDetalheFluxo> r;
    r.reserve(lidas.size());
    for (DetalheConsol& d : lidas) {
        d.linha.moedaRel = moedaRel;
        r.push_back(std::move(d.linha));
    }
    return r;
}

std::vector<BaixaDetalheFluxo> MostraContasAbertasDetalhe(db::Database& db, const FiltroFluxoConsol& f, const QString& codigo,
                                                          const QString& tipo, const QString& moedaRel)
{
    // Modes whose rule names no record date are read by Aceite too.
    const DataCprConsol data = f.modo == ModoDataConsol::DravikProgramacao ? DataCprConsol::Programacao : DataCprConsol::Aceite;
    std::vector<DetalheConsol> lidas = LeContasAbertasDetalheConsol(db, f, data, codigo, tipo);
    const QString destino = f.moeda.trimmed();
    if (!destino.isEmpty()) {
        ConversorMoedas conv(db);
        const QDate hoje = f.hoje.isValid() ? f.hoje : QDate::currentDate();
        // With a target currency the Valor as read is replaced: it is worked out again from
        // valorBruto, and the converted payments come off it.
        for (DetalheConsol& d : lidas)
            d.linha.Valor = valorConvertidoFluxo(db, conv, d.cprIdent, d.status, d.moeda, destino, d.valorBruto, hoje) -
                            conv.RetornaBaixaConvertidaMoeda(destino, d.cprIdent, false);
    }
    std::stable_sort(lidas.begin(), lidas.end(), [](const DetalheConsol& a, const DetalheConsol& b) { return b.linha.Valor < a.linha.Valor; });
    std::vector<BaixaDetalheFluxo> r;
    r.reserve(lidas.size());
    for (DetalheConsol& d : lidas) {
        d.linha.moedaRel = moedaRel;
        r.push_back(std::move(d.linha));
    }
    return r;
}

} // namespace lavrix::finance_reports
