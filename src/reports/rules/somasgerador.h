#pragma once
// Values the generator's prints compute over the rows they read: the
// loss-possibility statement's claim texts, and a folder's summed corrected
// object value by the firm's settings (with a correction date).
#include "folders/objects/calculovalorobjeto.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace lavrix::reports {

// The claim columns of the loss-possibility statement.
struct TextosValorCausa {
    QString Valor_SemCorrigir;   // "Não informado" for NULL or 0, else "R$ " + 1.234,56
    QString Valor_Corrigido;     // "Índice não informado" when it cannot be corrected
    Currency ValorCorrigidoReal; // 0 when it cannot be corrected
};
// The claim corrected from the folder's registration date to `hoje` by its
// index (no index, no claim, no date or no index value: not corrected).
TextosValorCausa TextosValorCausaLegado(const QVariant& valorCausa, const QDate& dtCad, const QString& indice,
                                        folders::FonteIndices& indices, const QDate& hoje);

// The settings of the summed corrected object value.
struct AjustesSomaObjetos {
    bool usaValorCorrigidoTributos = false; // UsaValorCorrigidoTributos
    bool correcaoAutomaticaObj = false;     // CorrecaoAutomaticaObj
    bool usaValoresObjetoDet = false;       // UsaValoresObjetoDet
    bool igpmCalcCid = false;               // IGPMCalcCid
};
// One object of the folder.
struct ObjetoSomaPasta {
    int id = 0;
    Currency valorObj;        // ValorObj
    QDate referencia;         // Dt_RefValor
    QString indice;           // the object's Moeda_Correcao
    bool percentual = false;  // ValorPercent
    // The detail entries of its field ValorObj.
    std::vector<folders::DadosValorObjeto> entradas;
};
// SomaValorCorrigidoObjetos at `data`, rounded to 2 decimals:
//  - setting off: 0.00;
//  - with the detail entries: each entry's corrected total (correction,
//    interest, fine and interest on the fine), with automatic correction
//    as CorrecaoAutomaticaObj says;
//  - automatic correction without entries: each object's ValorObj by its own
//    index from its date, a percentage object by its links (`percentual`);
//  - neither: each object's ValorObj by the folder's index, only when the
//    folder has a reference date.
Currency SomaValorCorrigidoObjetos(const AjustesSomaObjetos& ajustes, const std::vector<ObjetoSomaPasta>& objetos,
                                   const QDate& referenciaPasta, const QString& indicePasta, const QDate& data,
                                   folders::FonteIndices& indices,
                                   const std::function<std::optional<Currency>(int idObjeto)>& percentual = {});
// SomaValorCorrigidoHonorarios: the folder's corrected sum with fees,
// rounded to 2 decimals.
inline Currency SomaValorCorrigidoHonorarios(Currency soma) { return folders::Arredonda2(soma.toDouble()); }

} // namespace lavrix::reports
