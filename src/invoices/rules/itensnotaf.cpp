/*
 * Computes an invoice's totals and taxes from its items and writes them into the invoice row. The
 * rates come first: AtualizaAliquota reads the unit's, and AliquotasEmUso decides whether the
 * settings row replaces them. TotaisItensNotaF then sums the items without touching the row, and
 * CalculaTotalizadorNF copies the result into it, leaving the save to the caller. ISS follows the
 * rates stored in the items, while the federal taxes follow the rates in use.
 */
#include "invoices/rules/itensnotaf.h"

#include "core/routines/clienteexterior.h"
#include "invoices/data/aliquotaspadrao.h"
#include "invoices/rules/geracaonfse.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <map>

namespace lavrix::invoices {

using text::s;

namespace {
Currency impostoItensNotaF(Currency valor, double aliquota) { return valor * Currency::fromDouble(aliquota) / Currency(100); }

// The effective percentage: a tax of 15 on 1000 gives 1.5. The guard avoids dividing by a zero
// value and shows a tax of zero or less as "0".
QString percentualItensNotaF(Currency imposto, Currency valor)
{
    if (imposto <= Currency() || valor.isZero()) return s("0");
    return TextoValorNFSe((imposto / valor * Currency(100)).rounded(2));
}
} // namespace

AliquotasNotaF AtualizaAliquota(db::Database& db, const QString& unidade, const QString& cliente, bool usaNFSePorUnidade)
{
    AliquotasNotaF a;
    a.porUnidade = usaNFSePorUnidade;
    a.exterior = core::ClienteExterior(db, cliente);
    // Both early returns keep porUnidade and exterior as already set, with the rates at 0 and
    // unidadePropria false.
    if (unidade.trimmed().isEmpty()) return a;
    const AliquotasPadrao p = LeAliquotasProprias(db, unidade.trimmed(), a.exterior);
    if (!p.encontrada) return a;
    a.unidadePropria = true;
    a.iss = p.iss.valor;
    a.irrf = p.irrf.valor;
    a.csll = p.csll.valor;
    a.cofins = p.cofins.valor;
    a.pis = p.pis.valor;
    a.inss = p.inss.valor;
    return a;
}

AliquotasNotaF AliquotasEmUso(db::Database& db, const AliquotasNotaF& unidade)
{
    if (unidade.porUnidade) return unidade;
    // Starting from the unit's copy keeps its INSS rate and flags, since the settings row replaces
    // five rates only. When there is no settings row, the unit's rates stay in use.
    AliquotasNotaF r = unidade;
    const std::optional<AliquotasSistemaNotaF> a = LeAliquotasSistemaNotaF(db);
    if (!a) return r;
    r.iss = a->iss;
    r.irrf = a->irrf;
    r.csll = a->csll;
    r.cofins = a->cofins;
    r.pis = a->pis;
    return r;
}

TotalizacaoNotaF TotaisItensNotaF(db::Database& db, const QString& numero, Currency desconto, const AliquotasNotaF& emUso)
{
    TotalizacaoNotaF t;
    // Value per ISS rate, in the items' order; the first item's rate.
    std::map<qint64, Currency> grupos;
    bool primeiro = true;
    for (const ItemTotalNotaF& item : LeItensTotalNotaF(db, numero)) {
        if (primeiro) t.aliquotaIss = item.aliquotaIss.toDouble();
        primeiro = false;
        // Keyed by the rate's raw integer, so equal rates fall in one group without comparing
        // floating-point numbers.
        grupos[item.aliquotaIss.raw()] += item.valor;
        t.valor += item.valor;
        t.retencoes += item.retencoes;
        if (item.retencaoIss > Currency()) t.issRetido = true;
    }
    t.grupos = int(grupos.size());
    // Items of 600 at 5% and 400 at 2% with a discount of 100 share it as 60 and 40: ISS is 540 at
    // 5% plus 360 at 2%, 27.00 + 7.20 = 34.20. A single group takes the whole discount.
    for (const auto& [aliquota, valor] : grupos) {
        // The discount shared among the groups in proportion to their values.
        const Currency parte = grupos.size() == 1 || t.valor.isZero() ? desconto : desconto * valor / t.valor;
        t.iss += (valor - parte) * Currency::fromRaw(aliquota) / Currency(100);
    }
    // The discount does not lower these four: with the same items and a COFINS rate of 3%, the tax
    // is 30 on the full 1000.
    t.csll = impostoItensNotaF(t.valor, emUso.csll);
    t.cofins = impostoItensNotaF(t.valor, emUso.cofins);
    t.pis = impostoItensNotaF(t.valor, emUso.pis);
    t.ir = impostoItensNotaF(t.valor, emUso.irrf);
    // Comes last because the line is worked out from the value and taxes set above.
    t.linhaRetencoes = LinhaRetencoesNotaF(t);
    return t;
}

QString LinhaRetencoesNotaF(const TotalizacaoNotaF& t)
{
    if (t.valor <= Currency()) return {};
    // The percentages are worked back from the amounts, not copied from the rates: an ISS of 34.20
    // on 1000 counts as 3.42%, which is neither item's rate.
    return s("Retenções :  ISS ( ") + percentualItensNotaF(t.iss, t.valor) + s(" ) ") + s("- CSLL ( ") +
           percentualItensNotaF(t.csll, t.valor) + s(" ) ") + s("- PIS ( ") + percentualItensNotaF(t.pis, t.valor) + s(" ) ") +
           s("- COFINS ( ") + percentualItensNotaF(t.cofins, t.valor) + s(" ) ") + s("- IR ( ") +
           percentualItensNotaF(t.ir, t.valor) + s(" ) ");
}

std::optional<TotalizacaoNotaF> CalculaTotalizadorNF(db::Database& db, db::RecordSet& nota, const AliquotasNotaF& emUso)
{
    // The fields below can be set only on a row in edit or insert; a row already there is not put
    // in edit again.
    if (!nota.isEditing()) nota.edit();
    const QString numero = text::texto(nota.value(s("Numero"))).trimmed();
    const TotalizacaoNotaF t = TotaisItensNotaF(db, numero, Currency::fromVariant(nota.value(s("Desconto"))), emUso);
    // Asked before the first setValue, so a No leaves the fields unchanged, though the row stays
    // in edit.
    if (t.grupos > 1 &&
        !ui::confirm(s("Foi identificado duas ou mais alíquotas diferentes nos itens da NF, o sistema NÃO irá calcular os "
                       "impostos corretamente !\rDeseja continuar ? "),
                     s("** ATENÇÃO **")))
        return std::nullopt;
    nota.setValue(s("Valor"), t.valor.toVariant());
    nota.setValue(s("Retencoes"), t.retencoes.toVariant());
    nota.setValue(s("Valor_ISS"), t.iss.toVariant());
    nota.setValue(s("Valor_CSLL"), t.csll.toVariant());
    nota.setValue(s("Valor_COFINS"), t.cofins.toVariant());
    nota.setValue(s("Valor_PIS"), t.pis.toVariant());
    nota.setValue(s("Valor_IR"), t.ir.toVariant());
    nota.setValue(s("nfse_aliquota_iss"), t.aliquotaIss);
    nota.setValue(s("modo_calc_impo"), 1);
    if (t.issRetido) nota.setValue(s("IssRetidoCliente"), 1);
    return t;
}

std::optional<QString> ValidaClienteItensNotas(db::Database& db, const QString& cliente, const db::SqlCondition& extra)
{
    const QStringList numeros = NotasComItensDeOutrosClientes(db, cliente, extra);
    if (numeros.isEmpty()) return std::nullopt;
    return s("ALERTA! Foram identificadas notas com itens de outros clientes. Favor verificar: ") + s("\n") +
           numeros.join(s("\n"));
}

} // namespace lavrix::invoices
