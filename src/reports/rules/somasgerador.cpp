/*
 * Computes the claim texts of one row and the corrected object sum of one folder, both from values
 * the caller has read and through the index source it passes in. No state is kept between calls.
 */
#include "reports/rules/somasgerador.h"

namespace lavrix::reports {

TextosValorCausa TextosValorCausaLegado(const QVariant& valorCausa, const QDate& dtCad, const QString& indice,
                                        folders::FonteIndices& indices, const QDate& hoje)
{
    TextosValorCausa t;
    const bool nulo = !valorCausa.isValid() || valorCausa.isNull();
    const Currency valor = nulo ? Currency() : Currency::fromVariant(valorCausa);
    // A claim of 0 is worded as missing here, yet only NULL keeps it from the correction below.
    t.Valor_SemCorrigir = (nulo || valor == Currency()) ? QStringLiteral("Não informado") : QStringLiteral("R$ ") + valor.toBr(2);
    std::optional<Currency> corrigido;
    // The result stays empty both when an input is missing and when the source has no value, so
    // one test below covers both.
    if (!nulo && dtCad.isValid() && !indice.trimmed().isEmpty()) corrigido = indices.corrige(dtCad, hoje, indice.trimmed(), valor);
    if (!corrigido) {
        t.Valor_Corrigido = QStringLiteral("Índice não informado");
        return t;
    }
    t.ValorCorrigidoReal = folders::Arredonda2(corrigido->toDouble());
    t.Valor_Corrigido = QStringLiteral("R$ ") + t.ValorCorrigidoReal.toBr(2);
    return t;
}

Currency SomaValorCorrigidoObjetos(const AjustesSomaObjetos& a, const std::vector<ObjetoSomaPasta>& objetos,
                                   const QDate& referenciaPasta, const QString& indicePasta, const QDate& data,
                                   folders::FonteIndices& indices, const std::function<std::optional<Currency>(int)>& percentual)
{
    if (!a.usaValorCorrigidoTributos) return {};
    Currency soma;
    // The detail entries come first: when they are on, automatic correction only sets a flag on
    // each entry.
    if (a.usaValoresObjetoDet) {
        for (const ObjetoSomaPasta& o : objetos)
            for (folders::DadosValorObjeto d : o.entradas) {
                // The loop variable is a copy, so the caller's entries keep their own settings and
                // calculation date.
                d.ajustes.correcaoAutomatica = a.correcaoAutomaticaObj;
                d.ajustes.igpmCalcCid = a.igpmCalcCid;
                d.dataCalculo = data;
                soma += folders::CalculaValoresObjeto(d, indices).total;
            }
    } else if (a.correcaoAutomaticaObj) {
        for (const ObjetoSomaPasta& o : objetos) {
            // The stored amount of a percentage object is not added; without a function or a
            // result it adds nothing.
            if (o.percentual) {
                if (percentual)
                    if (const auto v = percentual(o.id)) soma += *v;
                continue;
            }
            soma += folders::CorrigeValorObjeto(indices, o.indice.trimmed(), o.referencia, o.valorObj, data, false);
        }
    } else {
        // The folder's date only decides whether to sum; each object is still corrected from its
        // own date.
        if (!referenciaPasta.isValid()) return {};
        for (const ObjetoSomaPasta& o : objetos)
            soma += folders::CorrigeValorObjeto(indices, indicePasta.trimmed(), o.referencia, o.valorObj, data, false);
    }
    // Rounded once, on the finished sum.
    return folders::Arredonda2(soma.toDouble());
}

} // namespace lavrix::reports
