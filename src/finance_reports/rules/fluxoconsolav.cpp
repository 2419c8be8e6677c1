/*
 * Builds the consolidated cash flow split by sector and, if wanted, by unit, with its budget
 * comparison and the detail behind a row. CalculaFluxoConsolAv reads the payments and, in modes
 * that have them, the open records, converts them when a target currency is set, and hands plain
 * sums to SomaFluxoConsolAv. That function works in memory in a fixed order: merge by key, add the
 * group rows, filter, merge again, total and sort. The budget functions work on finished rows. The
 * filter's twin, standard or budget screen, changes the deletions, the shares and the order of the
 * detail.
 */
#include "finance_reports/rules/fluxoconsolav.h"

#include "finance_reports/rules/conversaomoedas.h"
#include "finance_reports/rules/detalhefluxo.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <tuple>

namespace lavrix::finance_reports {

namespace {

// The four amounts of one key. zero() looks at each amount, so 50 paid and 50 received is not an
// empty row.
struct ValoresConsolAv {
    Currency pagar, receber, aPagar, aReceber;
    bool zero() const { return pagar.isZero() && receber.isZero() && aPagar.isZero() && aReceber.isZero(); }
    ValoresConsolAv& operator+=(const ValoresConsolAv& o)
    {
        pagar += o.pagar;
        receber += o.receber;
        aPagar += o.aPagar;
        aReceber += o.aReceber;
        return *this;
    }
};

// (Codigo, T_Setor, T_Unidade)
using ChaveConsolAv = std::tuple<QString, QString, QString>;

void acumulaConsolAv(std::map<ChaveConsolAv, ValoresConsolAv>& m, const SomaConsolAv& s, bool aberto)
{
    ValoresConsolAv& v = m[{s.tipolan, s.setor, s.unidade}];
    const bool p = s.tipo == QLatin1String("P");
    if (aberto) (p ? v.aPagar : v.aReceber) += s.soma;
    else (p ? v.pagar : v.receber) += s.soma;
}

// Each converted amount added to its key's sum.
void somaItemConsolAv(std::vector<SomaConsolAv>& v, QHash<QString, std::size_t>& idx, const ItemConsolAv& i, Currency valor)
{
    // The side is part of the key, since a SomaConsolAv carries one amount with its tipo; the
    // separators keep neighbouring texts from merging.
    const QString chave = i.tipolan + QChar(1) + i.tipo + QChar(1) + i.setor + QChar(1) + i.unidade;
    auto it = idx.constFind(chave);
    if (it == idx.cend()) {
        it = idx.insert(chave, v.size());
        v.push_back({i.tipolan, i.tipo, i.setor, i.unidade, Currency()});
    }
    v[*it].soma += valor;
}

// A share's part of its record's converted open amount.
Currency parteConsolAv(Currency aberto, Currency parte, Currency inteiro)
{
    // A record of value 0 has no proportion to take, so its shares get 0 instead of a division by
    // zero.
    if (inteiro.isZero()) return Currency();
    return aberto * parte / inteiro;
}

} // namespace

ModoDataConsolAv modoDoItemConsolAv(int indice)
{
    static const ModoDataConsolAv m[] = {ModoDataConsolAv::Competencia, ModoDataConsolAv::Pagamento, ModoDataConsolAv::CompComCpr,
                                         ModoDataConsolAv::PagamVencimCpr};
    // An index below 0 gives the first mode and one above 3 the last.
    return m[std::clamp(indice, 0, 3)];
}

ResultadoFluxoConsolAv SomaFluxoConsolAv(const std::vector<TipoLanConsolAv>& tipos, const std::vector<SomaConsolAv>& baixas,
                                         const std::vector<SomaConsolAv>& abertas, const FiltroFluxoConsolAv& f,
                                         const DescricoesConsolAv& descricoes)
{
    QHash<QString, const TipoLanConsolAv*> porCodigo;
    QSet<QString> grupos;
    for (const TipoLanConsolAv& t : tipos) {
        // The pointers refer to elements of tipos, which outlives them in this call; if a code is
        // listed twice, the later entry wins.
        porCodigo.insert(t.codigo, &t);
        if (t.codigo.endsWith(QLatin1Char('.'))) grupos.insert(t.codigo);
    }
    // The read rows, then the empty ones dropped.
    std::map<ChaveConsolAv, ValoresConsolAv> lidas;
    for (const SomaConsolAv& s : baixas) acumulaConsolAv(lidas, s, false);
    for (const SomaConsolAv& s : abertas) acumulaConsolAv(lidas, s, true);
    // erase returns the next entry, which keeps the walk valid. Emptiness is tested only here: a
    // group whose members cancel out, such as 10 and -10, stays with 0.
    for (auto it = lidas.begin(); it != lidas.end();) it = it->second.zero() ? lidas.erase(it) : std::next(it);

    // The roll-up: each group launch type per sector and unit over the read
    // rows whose code begins with it (a group's code ends with ".", so it is
    // the code up to one of its dots).
    std::vector<std::pair<ChaveConsolAv, ValoresConsolAv>> linhas(lidas.begin(), lidas.end());
    std::map<ChaveConsolAv, ValoresConsolAv> somasGrupo;
    for (const auto& [chave, v] : lidas) {
        const QString& codigo = std::get<0>(chave);
        // For code 3.1.10 the dots give 3. and then 3.1., and the amounts go to each of those that
        // tipos lists. One pass over the rows thus fills every level.
        for (qsizetype i = codigo.indexOf(QLatin1Char('.')); i >= 0; i = codigo.indexOf(QLatin1Char('.'), i + 1)) {
            const QString g = codigo.left(i + 1);
            if (grupos.contains(g)) somasGrupo[{g, std::get<1>(chave), std::get<2>(chave)}] += v;
        }
    }
    linhas.insert(linhas.end(), somasGrupo.begin(), somasGrupo.end());

    // The deletions by cost and activity: the standard screen keeps only the
    // leaves of that cost and keeps the groups under the activity filter; the
    // budget twin judges every row by its own launch type.
    const bool orcamento = f.gemeo == GemeoConsolAv::Orcamento;
    const auto fica = [&](const QString& codigo) {
        // A code missing from tipos gives null; such a row is dropped by a filter that tests it
        // and stays when none does.
        const TipoLanConsolAv* t = porCodigo.value(codigo);
        const bool grupo = codigo.endsWith(QLatin1Char('.'));
        if (f.custo != TipoCustoConsol::Todos) {
            const QString custo = f.custo == TipoCustoConsol::Fixo ? QStringLiteral("F") : QStringLiteral("V");
            // Under Fixo, a group marked F goes on the standard screen and stays on the budget
            // one.
            if (!t || t->custo != custo || (!orcamento && grupo)) return false;
        }
        if (f.ativo != AtivoConsol::Ignorar && (orcamento || !grupo)) {
            const int ativo = f.ativo == AtivoConsol::Ativo ? 1 : 0;
            if (!t || t->ativo != ativo) return false;
        }
        return true;
    };

    // The result: per code and sector (and unit with "Usar Unidade"), the
    // sector prefix and the twin's launch-type choice.
    const QSet<QString> escolhidos(f.tiposEscolhidos.begin(), f.tiposEscolhidos.end());
    std::map<ChaveConsolAv, ValoresConsolAv> resultado;
    for (const auto& [chave, v] : linhas) {
        const auto& [codigo, setor, unidade] = chave;
        // The tests come after the roll-up, so a group that stays keeps the amounts of members
        // removed here.
        if (!fica(codigo)) continue;
        // This is a prefix test: a filter of 01 also takes sector 0102.
        if (!f.setor.trimmed().isEmpty() && !setor.startsWith(f.setor.trimmed())) continue;
        if (orcamento && !escolhidos.isEmpty() && !escolhidos.contains(codigo)) continue;
        // Without usaUnidade the unit is blank in the key, so 40 in one unit and 60 in another
        // become one row of 100.
        resultado[{codigo, setor, f.usaUnidade ? unidade : QString()}] += v;
    }

    ResultadoFluxoConsolAv r;
    r.linhas.reserve(resultado.size());
    for (const auto& [chave, v] : resultado) {
        LinhaFluxoConsolAv l;
        std::tie(l.Codigo, l.T_Setor, l.T_Unidade) = chave;
        if (const TipoLanConsolAv* t = porCodigo.value(l.Codigo)) l.Descricao = t->descricao;
        l.Setor_ext = descricoes.setores.value(l.T_Setor.trimmed());
        l.UNidade_ext = descricoes.unidades.value(l.T_Unidade.trimmed());
        l.Pagar = v.pagar;
        l.Receber = v.receber;
        l.APagar = v.aPagar;
        l.AReceber = v.aReceber;
        // Groups already hold their leaves: leaves of 40 and 60 under a group of 100 make a box of
        // 100, not 200. Rows filtered out above are not in the boxes.
        if (!l.grupo()) {
            r.resumo.pagos += l.Pagar;
            r.resumo.recebidos += l.Receber;
            r.resumo.aPagar += l.APagar;
            r.resumo.aReceber += l.AReceber;
        }
        r.linhas.push_back(std::move(l));
    }
    const auto ordem = [&f](const LinhaFluxoConsolAv& l) {
        // std::tie holds references, so ordem must be given rows that outlive the comparison.
        // Every branch must list three fields of the same type, or the lambda has no single return
        // type.
        if (f.usaUnidade) return std::tie(l.T_Unidade, l.Codigo, l.T_Setor);
        if (f.rateio || f.usaSetor) return std::tie(l.T_Setor, l.Codigo, l.T_Unidade);
        return std::tie(l.Codigo, l.T_Setor, l.T_Unidade);
    };
    std::stable_sort(r.linhas.begin(), r.linhas.end(),
                     [&ordem](const LinhaFluxoConsolAv& a, const LinhaFluxoConsolAv& b) { return ordem(a) < ordem(b); });
    return r;
}

ResultadoFluxoConsolAv CalculaFluxoConsolAv(db::Database& db, const FiltroFluxoConsolAv& f)
{
    const auto tipos = LeTiposLanConsolAv(db);
    const bool todos = comAbertosConsolAv(f.modo);
    std::vector<SomaConsolAv> baixas, abertas;
    const QString destino = f.moeda.trimmed();
    if (destino.isEmpty()) {
        baixas = LeBaixasSomadasConsolAv(db, f);
        if (todos) abertas = LeAbertasSomadasConsolAv(db, f);
    } else {
        // Each payment at its own rate; each record's open amount converted
        // by its status less its converted payments, and on the standard
        // screen a share's part of it by the share's value.
        ConversorMoedas conv(db);
        const QDate hoje = f.hoje.isValid() ? f.hoje : QDate::currentDate();
        QHash<QString, std::size_t> idxB, idxA;
        for (const ItemConsolAv& b : LeBaixasConsolAv(db, f))
            somaItemConsolAv(baixas, idxB, b, conv.converte(b.moeda, destino, b.valor, b.dataCambio, b.valorCambio, Currency(), 1));
        if (todos) {
            const bool parte = f.rateio && f.gemeo == GemeoConsolAv::Padrao;
            for (const ItemConsolAv& c : LeRegistrosConsolAv(db, f)) {
                // valorInteiro is converted, not the share, because the payments taken off are
                // those of the whole record; the share comes out afterwards. A record of 200
                // converted to 1000 with 400 paid leaves 600, and a share of 50 takes 150.
                Currency aberto = valorConvertidoFluxo(db, conv, c.cprIdent, c.status, c.moeda, destino, c.valorInteiro, hoje) -
                                  conv.RetornaBaixaConvertidaMoeda(destino, c.cprIdent, false);
                if (parte) aberto = parteConsolAv(aberto, c.valor, c.valorInteiro);
                somaItemConsolAv(abertas, idxA, c, aberto);
            }
        }
    }
    const DescricoesConsolAv d{LeDescricoesSetores(db), LeDescricoesUnidades(db)};
    return SomaFluxoConsolAv(tipos, baixas, abertas, f, d);
}

OrcamentoLinhaConsolAv OrcamentoDaLinhaConsolAv(const LinhaFluxoConsolAv& l, const std::vector<OrcamentoConsolAv>& orcamentos)
{
    OrcamentoLinhaConsolAv o;
    // The totals are set before the search, so a row without a budget still returns them.
    o.calc_pagasrecebidas = l.Pagar + l.Receber;
    o.calc_apagarareceber = l.APagar + l.AReceber;
    o.calc_totalgeral = o.calc_pagasrecebidas + o.calc_apagarareceber;
    const auto it = std::find_if(orcamentos.begin(), orcamentos.end(), [&l](const OrcamentoConsolAv& x) { return x.tipolan == l.Codigo; });
    if (it == orcamentos.end()) return o;
    o.calc_orcamento = it->soma;
    o.calc_tipo = it->tipo;
    // A budget of 0 or less leaves the percentage at its default, which also avoids dividing by 0.
    if (Currency() < o.calc_orcamento) o.calc_orca_perc = o.calc_totalgeral.toDouble() / o.calc_orcamento.toDouble() * 100.0;
    o.calc_orca_perc_total = o.calc_orca_perc;
    // 250 against a budget of 200 is 125: calc_orca_perc_total keeps 125 and calc_orca_perc
    // becomes 25. Exactly 100 is left as it is, and 100 is taken off just once, so 350 becomes
    // 250.
    if (o.calc_orca_perc > 100.0) o.calc_orca_perc -= 100.0;
    return o;
}

std::vector<OrcamentoLinhaConsolAv> OrcamentoFluxoConsolAv(db::Database& db, const FiltroFluxoConsolAv& f,
                                                           const std::vector<LinhaFluxoConsolAv>& linhas)
{
    // The budget is read once for the whole list. The results keep the order of linhas, one per
    // row, so both can be walked by the same index.
    const std::vector<OrcamentoConsolAv> orcamentos = LeOrcamentoConsolAv(db, f.inicio, f.fim, f.unidade, f.setor);
    std::vector<OrcamentoLinhaConsolAv> r;
    r.reserve(linhas.size());
    for (const LinhaFluxoConsolAv& l : linhas) r.push_back(OrcamentoDaLinhaConsolAv(l, orcamentos));
    return r;
}

CorOrcamentoConsolAv corOrcamentoConsolAv(const OrcamentoLinhaConsolAv& o)
{
    if (!(Currency() < o.calc_orcamento)) return CorOrcamentoConsolAv::Preto;
    // The total percentage is used because calc_orca_perc has lost 100 once exceeded, and 125
    // would look like 25. At exactly 100 an "R" row is Marrom and a "P" row Verde.
    const bool acima = o.calc_orca_perc_total > 100.0;
    if (o.calc_tipo == QLatin1String("R")) return acima ? CorOrcamentoConsolAv::Azul : CorOrcamentoConsolAv::Marrom;
    if (o.calc_tipo == QLatin1String("P")) return acima ? CorOrcamentoConsolAv::Marrom : CorOrcamentoConsolAv::Verde;
    return CorOrcamentoConsolAv::Preto;
}

OrigemDetalheConsol origemDetalheConsolAv(ModoDataConsolAv modo, const LinhaFluxoConsolAv& l)
{
    if (!comAbertosConsolAv(modo)) return OrigemDetalheConsol::Baixas;
    if (l.APagar.isZero() && l.AReceber.isZero()) return OrigemDetalheConsol::Baixas;
    if (l.Pagar.isZero() && l.Receber.isZero()) return OrigemDetalheConsol::ContasAbertas;
    return OrigemDetalheConsol::Pergunta;
}

namespace {

std::vector<BaixaDetalheFluxo> finalizaDetalheAv(std::vector<DetalheConsol>& lidas, const FiltroFluxoConsolAv& f,
                                                 const QString& moedaRel)
{
    // The budget twin keeps the order in which the rows were read. The sort compares Valor, so the
    // callers convert before calling.
    const bool padrao = f.gemeo == GemeoConsolAv::Padrao;
    if (padrao)
        std::stable_sort(lidas.begin(), lidas.end(),
                         [](const DetalheConsol& a, const DetalheConsol& b) { return b.linha.Valor < a.linha.Valor; });
    std::vector<BaixaDetalheFluxo> r;
    r.reserve(lidas.size());
    for (DetalheConsol& d : lidas) {
        d.linha.moedaRel = moedaRel;
        if (padrao) d.linha.lk_unidade.clear(); // the standard screen's detail has no unit
        r.push_back(std::move(d.linha));
    }
    return r;
}

} // namespace

std::vector<BaixaDetalheFluxo> MostraBaixasDetalheAv(db::Database& db, const FiltroFluxoConsolAv& f, const LinhaFluxoConsolAv& l,
                                                     const QString& tipo, const QString& moedaRel)
{
    std::vector<DetalheConsol> lidas = LeBaixasDetalheConsolAv(db, f, l.Codigo, tipo, l.T_Setor, l.T_Unidade);
    if (const QString destino = f.moeda.trimmed(); !destino.isEmpty()) {
        ConversorMoedas conv(db);
        // The arguments match those in CalculaFluxoConsolAv; if one side changes alone, the listed
        // payments no longer add up to the row.
        for (DetalheConsol& d : lidas)
            d.linha.Valor = conv.converte(d.moeda, destino, d.linha.Valor, d.dataCambio, d.valorCambio, Currency(), 1);
    }
    return finalizaDetalheAv(lidas, f, moedaRel);
}

std::vector<BaixaDetalheFluxo> MostraContasAbertasDetalheAv(db::Database& db, const FiltroFluxoConsolAv& f,
                                                            const LinhaFluxoConsolAv& l, const QString& tipo,
                                                            const QString& moedaRel)
{
    std::vector<DetalheConsol> lidas = LeContasAbertasDetalheConsolAv(db, f, l.Codigo, tipo, l.T_Setor, l.T_Unidade);
    if (const QString destino = f.moeda.trimmed(); !destino.isEmpty()) {
        ConversorMoedas conv(db);
        const QDate hoje = f.hoje.isValid() ? f.hoje : QDate::currentDate();
        // Same condition as in CalculaFluxoConsolAv, and the same order of steps: whole record
        // converted, payments off, then the share by valorParte over valorBruto.
        const bool parte = f.rateio && f.gemeo == GemeoConsolAv::Padrao;
        for (DetalheConsol& d : lidas) {
            Currency aberto = valorConvertidoFluxo(db, conv, d.cprIdent, d.status, d.moeda, destino, d.valorBruto, hoje) -
                              conv.RetornaBaixaConvertidaMoeda(destino, d.cprIdent, false);
            if (parte) aberto = parteConsolAv(aberto, d.valorParte, d.valorBruto);
            d.linha.Valor = aberto;
        }
    }
    return finalizaDetalheAv(lidas, f, moedaRel);
}

} // namespace lavrix::finance_reports
