/*
 * Keeps the net value, percentage and gross value of apportionment lines linked, and checks that
 * the lines add up to the origin. Percentages come from net values through percentualDe and gross
 * values from percentages through porcentagemDe, while an entry in TRateios overrides both with
 * the figures typed. semALinha gives the totals without one line, the form the aoSair functions
 * expect as outras, so that the line completing the whole can take the remainder. Apart from the
 * entries in TRateios no state is kept, and refusals are return values for the caller to act on.
 */
#include "payables/rules/rateiocusteio.h"

#include "core/routines/numeros.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <algorithm>
#include <tuple>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

const Currency kCem(100);

// value x percentage / 100, exact until the one rounding asked.
Currency porcentagemDe(Currency valor, Currency percentual, int decimais, Rounding modo)
{
    return (ExactAmount(valor) * ExactAmount(percentual)).percent().rounded(decimais, modo);
}

// part x 100 / whole (0 on a zero whole), four decimals.
Currency percentualDe(Currency parte, Currency todo)
{
    // The whole is the divisor, so it is tested for zero before mulDiv is reached.
    return todo.isZero() ? Currency() : mulDiv(parte, kCem, todo);
}

} // namespace

QString OrigemRateio::arquivoAuditoria() const
{
    return pagamento() ? s("TRatBx") : s("TRatCPR");
}

QString descricaoTipoCusteio(int tipo)
{
    switch (tipo) {
    case 1: return s("Cliente");
    case 2: return s("Pasta/Processo");
    case 3: return s("Pessoa (Advogado)");
    case 4: return s("Contrato");
    default: return {};
    }
}

// The pointer leads into m_entradas. Adding or removing entries can invalidate it, so use it
// before the list changes.
const EntradaRateio* TRateios::busca(int id) const
{
    for (const EntradaRateio& e : m_entradas)
        if (e.id == id) return &e;
    return nullptr;
}

// An existing entry is overwritten in place and a new one appended only when the id is absent,
// which keeps one entry per id.
void TRateios::grava(int id, const QString& setor, const ValoresLinha& valores)
{
    for (EntradaRateio& e : m_entradas)
        if (e.id == id) {
            e.setor = setor;
            e.valores = valores;
            return;
        }
    m_entradas << EntradaRateio{id, setor, valores};
}

void TRateios::defineSetor(int id, const QString& setor, const ValoresLinha& atuais)
{
    for (EntradaRateio& e : m_entradas)
        if (e.id == id) {
            // The amounts already kept stay as they are; atuais matters only when the entry has to
            // be created.
            e.setor = setor;
            return;
        }
    m_entradas << EntradaRateio{id, setor, atuais};
}

// The new id must not have an entry yet: with two entries under one id, busca would return just
// the first.
void TRateios::renumera(int de, int para)
{
    for (EntradaRateio& e : m_entradas)
        if (e.id == de) e.id = para;
}

void TRateios::remove(int id)
{
    m_entradas.removeIf([id](const EntradaRateio& e) { return e.id == id; });
}

ValoresLinha valoresDaLinha(const OrigemRateio& origem, const LinhaRateioCusteio& linha, const TRateios& rateios)
{
    ValoresLinha v;
    v.liquido = linha.valor;
    v.percentual = percentualDe(linha.valor, origem.liquido);
    // The gross value uses the percentage already rounded to four decimals. A line of 250 on a net
    // of 1000 and a gross of 1200 gets 25 % and 300.
    v.bruto = porcentagemDe(origem.bruto, v.percentual, Currency::Decimals, Rounding::HalfEven);
    // Id 0 is shared by lines not saved yet, so an entry under it is not applied here. The net
    // value always stays the stored one, even when an entry exists.
    if (const EntradaRateio* e = rateios.busca(linha.id); e && linha.id != 0) {
        v.percentual = e->valores.percentual;
        v.bruto = e->valores.bruto;
    }
    return v;
}

TotaisRateio calculaTotais(const OrigemRateio& origem, const QList<LinhaRateioCusteio>& linhas,
                           const TRateios& rateios)
{
    Currency liquido, percentual, bruto;
    for (const LinhaRateioCusteio& l : linhas) {
        const ValoresLinha v = valoresDaLinha(origem, l, rateios);
        liquido += l.valor;
        percentual += v.percentual;
        bruto += v.bruto;
    }
    TotaisRateio t;
    t.liquido = liquido.rounded(2);
    // Rounding the sum lets thirds close: three lines at 33.3333 add up to 99.9999, which becomes
    // 100.00 and satisfies completo().
    t.percentual = percentual.rounded(2);
    t.bruto = t.percentual.isZero() ? Currency() : bruto.rounded(2);
    return t;
}

TotaisRateio semALinha(TotaisRateio t, const ValoresLinha& l)
{
    t.percentual -= l.percentual;
    t.liquido -= l.liquido;
    t.bruto -= l.bruto;
    return t;
}

TotaisRateio comALinha(TotaisRateio t, const ValoresLinha& l)
{
    t.percentual += l.percentual;
    t.liquido += l.liquido;
    t.bruto += l.bruto;
    return t;
}

TextosTotais textosTotais(const OrigemRateio& origem, const TotaisRateio& t)
{
    const QString moeda = origem.moeda + s(" ");
    TextosTotais x;
    x.rateadoPercentual = t.percentual.toBr(2) + s(" %");
    x.rateadoBruto = moeda + t.bruto.toBr(2);
    x.rateadoLiquido = moeda + t.liquido.toBr(2);
    // The amounts left to apportion turn negative when the lines exceed the origin.
    x.ratearPercentual = (kCem - t.percentual).toBr(2) + s(" %");
    x.ratearBruto = moeda + (origem.bruto - t.bruto).toBr(2);
    x.ratearLiquido = moeda + (origem.liquido - t.liquido).toBr(2);
    return x;
}

std::optional<Currency> lePercentualDigitado(const QString& texto)
{
    const QString t = texto.trimmed();
    QString limpo;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() || c == u'-') {
            limpo += c;
        } else if (c == u',' || c == u'.') {
            // The distance from the end decides, not the character. In "1.234,56" the dot is
            // seventh from the end and dropped, the comma third and kept, giving 1234.56. In
            // "12,345" the comma is fourth and dropped, giving 12345; percentualComMaisDeDuasCasas
            // is true for that text.
            const int doFim = int(t.size()) - i; // 1 for the last character
            if (doFim == 2 || doFim == 3) limpo += u'.';
        }
    }
    if (limpo.isEmpty()) return std::nullopt;
    return Currency::parse(limpo);
}

bool percentualComMaisDeDuasCasas(const QString& texto)
{
    const QString t = texto.trimmed();
    const qsizetype pos = std::max(t.lastIndexOf(u','), t.lastIndexOf(u'.'));
    if (pos < 0) return false;
    int digitos = 0;
    for (qsizetype i = pos + 1; i < t.size(); ++i)
        if (t.at(i).isDigit()) ++digitos;
    return digitos > 2;
}

std::optional<ValoresLinha> aoSairLiquido(const OrigemRateio& origem, const TotaisRateio& outras, Currency liquido,
                                          const EntradaRateio* registrada)
{
    if (registrada && registrada->valores.liquido == liquido) return std::nullopt;
    const Currency restante = origem.liquido - outras.liquido;
    ValoresLinha v;
    // The comparison is at two decimals, but the line then receives the unrounded remainder. The
    // second condition keeps lines out of this branch when the others already cover or exceed the
    // net value.
    if (liquido.rounded(2) == restante.rounded(2) && outras.liquido < origem.liquido) {
        // With 66.67 % and 666.70 of a gross of 1000 on the other lines, this one gets 33.33 % and
        // 333.30, so all three totals close together.
        v.percentual = kCem - outras.percentual;
        v.bruto = origem.bruto - outras.bruto;
        v.liquido = restante;
        return v;
    }
    v.liquido = liquido;
    v.percentual = percentualDe(liquido, origem.liquido);
    v.bruto = porcentagemDe(origem.bruto, v.percentual, Currency::Decimals, Rounding::HalfEven);
    return v;
}

std::optional<ValoresLinha> aoSairPercentual(const OrigemRateio& origem, const TotaisRateio& outras,
                                             Currency digitado, bool alterado, Currency exata,
                                             const EntradaRateio* registrada)
{
    if (registrada && registrada->valores.percentual == digitado) return std::nullopt;
    // The field may show fewer decimals than the line holds. Left unchanged, it must not replace
    // an exact 33.3333 by a displayed 33.33. A zero exata counts as having none.
    const Currency pct = (!alterado && !exata.isZero()) ? exata : digitado;
    ValoresLinha v;
    v.percentual = pct;
    // This match is exact, with no rounding to two decimals: 33.33 typed beside 66.6667 does not
    // complete the whole and takes the proportional path below.
    if (pct + outras.percentual == kCem && outras.percentual < kCem) {
        v.bruto = origem.bruto - outras.bruto;
        v.liquido = origem.liquido - outras.liquido;
        return v;
    }
    // Three decimals here, while the other two editing functions round to Currency::Decimals.
    v.bruto = porcentagemDe(origem.bruto, pct, 3, Rounding::HalfEven);
    v.liquido = porcentagemDe(origem.liquido, pct, 3, Rounding::HalfEven);
    return v;
}

std::optional<ValoresLinha> aoSairBruto(const OrigemRateio& origem, const TotaisRateio& outras, Currency bruto,
                                        const EntradaRateio* registrada)
{
    if (registrada && registrada->valores.bruto == bruto) return std::nullopt;
    ValoresLinha v;
    v.bruto = bruto;
    // With no gross value on the origin there is nothing to derive a share from, so percentage and
    // net value stay zero.
    if (origem.bruto.isZero()) return v;
    if (bruto + outras.bruto == origem.bruto && outras.bruto < origem.bruto) {
        v.percentual = kCem - outras.percentual;
        v.liquido = origem.liquido - outras.liquido;
        return v;
    }
    v.percentual = percentualDe(bruto, origem.bruto);
    v.liquido = porcentagemDe(origem.liquido, v.percentual, Currency::Decimals, Rounding::HalfEven);
    return v;
}

ValoresLinha valoresCancelados(const OrigemRateio& origem, Currency liquidoGravado)
{
    ValoresLinha v;
    v.liquido = liquidoGravado;
    if (liquidoGravado.isZero()) return v;
    const Currency pct = percentualDe(liquidoGravado, origem.liquido);
    v.percentual = pct.rounded(2);
    // Uses the unrounded percentage. For a saved net of 333.33 on 1000 and a gross of 2000, 33.333
    // % gives 666.66, whereas the rounded 33.33 % would give 666.60.
    v.bruto = porcentagemDe(origem.bruto, pct, Currency::Decimals, Rounding::HalfEven).rounded(2);
    return v;
}

void ordenaLinhas(QList<LinhaRateioCusteio>& linhas)
{
    // Lines equal in all five fields keep their relative order.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaRateioCusteio& a, const LinhaRateioCusteio& b) {
        return std::tie(a.setor, a.unidade, a.tipoLan, a.tipoCusteio, a.codCusteio)
               < std::tie(b.setor, b.unidade, b.tipoLan, b.tipoCusteio, b.codCusteio);
    });
}

QList<LinhaRateioCusteio> linhasDaFormula(const QList<DetalheFormula>& detalhes, Currency liquido)
{
    QList<LinhaRateioCusteio> linhas;
    Currency soma;
    for (const DetalheFormula& d : detalhes) {
        LinhaRateioCusteio l;
        l.setor = d.setor;
        l.unidade = d.unidade;
        l.tipoLan = d.tipoLan;
        // Without a costing type the code is dropped too, so a line never carries a code on its
        // own.
        if (d.tipoCusteio > 0) {
            l.tipoCusteio = d.tipoCusteio;
            l.codCusteio = d.codCusteio;
        }
        l.valor = porcentagemDe(liquido, d.percentual, 2, Rounding::HalfAwayFromZero);
        soma += l.valor;
        linhas << l;
    }
    // The difference covers both rounding and percentages that do not total 100. Three details of
    // 33.33 % on 100.00 add up to 99.99, and one line becomes 33.34.
    if (linhas.isEmpty() || soma == liquido) return linhas;
    QList<LinhaRateioCusteio> ordenadas = linhas;
    ordenaLinhas(ordenadas);
    // The line to adjust is the last in sorted order, not in the formula's order: for sectors B
    // and A, the B line takes the difference. The sorted copy only serves to find its key, and the
    // returned list keeps the formula's order.
    const LinhaRateioCusteio& ultima = ordenadas.last();
    for (LinhaRateioCusteio& l : linhas)
        if (std::tie(l.setor, l.unidade, l.tipoLan, l.tipoCusteio, l.codCusteio)
            == std::tie(ultima.setor, ultima.unidade, ultima.tipoLan, ultima.tipoCusteio, ultima.codCusteio)) {
            l.valor += liquido - soma;
            // Stops at the first match, since lines with the same key would otherwise each receive
            // the difference.
            break;
        }
    return linhas;
}

bool okRecusado(bool temLinhas, Currency soma, Currency liquido)
{
    // An origin without any lines is not refused here; verificaFechamento deals with a zero sum.
    return temLinhas && soma.rounded(2) != liquido.rounded(2);
}

Fechamento verificaFechamento(Currency soma, Currency liquido, bool rateadoAoAbrir)
{
    const Currency s2 = soma.rounded(2);
    const Currency l2 = liquido.rounded(2);
    // Must come before the other tests, or an origin that never had lines would be asked about its
    // zero sum.
    if (s2.isZero() && !rateadoAoAbrir) return Fechamento::Aceito;
    if (s2 == l2) return Fechamento::Aceito;
    // Raw 100 is 0.01 at four decimals. For a net of 100.00, a sum of 99.99 passes and 100.01 is
    // Impossivel, as the tolerance works downwards only.
    if (s2 < l2 && l2 - s2 <= Currency::fromRaw(100)) return Fechamento::Aceito;
    return s2.isZero() ? Fechamento::PerguntaSemRateio : Fechamento::Impossivel;
}

QList<Currency> recalculaValores(const QList<Currency>& valores, Currency novo, int modoRetencao)
{
    Currency soma;
    for (Currency v : valores) soma += v;
    // Returns the stored values untouched, so amounts with more than two decimals are not rounded
    // when the total has not changed.
    if (soma == novo) return valores;
    QList<Currency> novos;
    Currency somaNovos;
    for (Currency v : valores) {
        // Rescaling 30 and 70 to 50 gives 15 and 35. A zero stored sum offers no shares, and the
        // test keeps it from becoming the divisor.
        const Currency n = soma.isZero() ? Currency() : core::ArredondaImposto(2, mulDiv(novo, v, soma), modoRetencao);
        novos << n;
        somaNovos += n;
    }
    // The last line read takes the difference either way, so the lines add
    // up to the new value and the screen can close on the record later.
    if (!novos.isEmpty() && !soma.isZero()) novos.last() += novo - somaNovos;
    return novos;
}

Currency valorProporcional(Currency valorLinha, Currency valorOrigem, Currency valorDestino)
{
    if (valorOrigem.isZero()) return Currency();
    // Goes straight from amount to amount without a percentage between. A line of 100 out of 300
    // applied to 3000 gives 1000, where 33.3333 % would give 999.999.
    return mulDiv(valorDestino, valorLinha, valorOrigem, Rounding::HalfAwayFromZero);
}

} // namespace lavrix::payables
