#pragma once
// The report columns that are computed over the rows read instead of in the
// views, so that both engines give the same cents: the corrected amounts
// (by the index values of the currency registry, to the correction date or,
// with CorrecaoAutomatica, to the index's last value), their folder sums,
// the objects' detail-entry totals, INSS and fee values and formulas.
#include "folders/objects/calculovalorobjeto.h"
#include "reports/data/conjuntosrelatorio.h"

#include <QDate>
#include <functional>
#include <optional>

namespace lavrix::reports {

struct ContextoCorrecao {
    QDate data;                              // invalid: today
    folders::AjustesCalculoObjeto ajustes;   // CorrecaoAutomatica, IGPMCalcCid
    folders::FonteIndices* indices = nullptr;
    folders::ConfigValoresObjeto config;     // INSS and fee bases, formulas
    folders::FormulasObjeto formulas;
    // A percentage object's corrected value (nullopt: no link).
    std::function<std::optional<Currency>(int idObjeto)> valorPercentual;
    // The folder's corrected sum with fees of a value kind (1..7).
    std::function<Currency(const QString& pasta, int tipo)> somaComHonorarios;
    // With a correction date: SomaValorCorrigidoObjetos by the firm's
    // settings (rules/somasgerador.h) over the folder's objects; unset, the
    // sum of the objects' values of the folder's kind.
    std::function<Currency(const QString& pasta, const QDate& referenciaPasta, const QString& indicePasta,
                           const std::vector<const ObjetoCorrecao*>& objetos)>
        somaObjetos;

    QDate dataFinal() const { return data.isValid() ? data : QDate::currentDate(); }
    // An amount corrected from `de` by the index (the amount itself when a
    // date or the index is missing or the index has no value to apply).
    Currency corrige(Currency valor, const QDate& de, const QString& indice) const;
};

// Folders: ValorCausaCorrigido, ValorPCausaCorrigido, ValorArbitradoCorrigido
// (each from its own date), ValorCausaCorrigidoPrincipal (an attached
// folder's principal's claim from the principal's date by its index, found
// in `principais` by Princ; else the folder's own), the movements'
// ValorTotalCorrigidoMov and ValorGADJCorrigidoTotal, the objects'
// ValorCorrigidoObjeto and ValorProvavelTributoTotal, SomaValorCorrigidoObjetos
// (the kind TipoValorObj, 1 when not set) and SomaValorCorrigidoHonorarios.
// A movement or object without an index of its own takes the folder's.
void CalculaCorrigidosPastas(ConjuntoRelatorio& pastas, const std::vector<MovimentoCorrecao>& movimentos,
                             const std::vector<ObjetoCorrecao>& objetos, const QHash<QString, PrincipalCorrecao>& principais,
                             const ContextoCorrecao& ctx);
// Movements (and guarantees): Valor_corrigido from the movement's date.
void CalculaCorrigidosMovimentacoes(ConjuntoRelatorio& movimentos, const ContextoCorrecao& ctx);
// Objects: the four corrected values from DataReferencia, ValorObjCorrigido
// (a percentage object's from its links) and Diferenca, the detail entries'
// totals (…CorrigidoIndiceObj), INSS, fees and the four formulas per kind.
// The formulas per kind: with a correction date over the amounts computed
// up to it, without one over the entry's stored amounts; rounded to 2
// decimals; a formula that does not parse gives 0.00.
void CalculaCorrigidosObjetos(ConjuntoRelatorio& objetos, const ContextoCorrecao& ctx);
// What a print tells the user once when a formula does not parse (the first
// refused one, TextoErroFormula); empty when all parse.
QString AvisoFormulasRecusadas(const folders::FormulasObjeto& formulas);

} // namespace lavrix::reports
