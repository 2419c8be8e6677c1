#pragma once
// What an installation changes in the core routines, one named difference
// per row; an installation without a row behaves as every other one.
#include <QString>

namespace lavrix::core {

enum class DiferencaCore {
    // Amounts in words write "TRES" without its accent.
    ExtensoTresSemAcento,
    // A withholding recalculated on a changed entry does not add the
    // entry's base to the month's gross already withheld.
    RetencaoAlteradaSemBase,
    // The TJSP index corrects with the court's table plus a day-rate
    // addition (days / 30 per cent).
    CorrecaoTjspComAcrescimoDias,
    // The SELIC index corrects by the accumulated rate, not the index ratio.
    CorrecaoSelicAcumulada,
    // A bank's own "nosso número" made of the moment uses a two-digit year.
    NossoNumeroAnoCurto,
    // The lawsuit value captions read "Valor Pedido", "Valor Estimado" and
    // "V. Condenação".
    LegendasValorPedido,
    // The lawsuit value captions read "Valor envolvido" and "Valor pago", and
    // every loss caption reads "Prognóstico".
    LegendasValorPrognostico,
    // A contract deadline warns as many days ahead as it lies ahead (else 3).
    AvisoPrazoPelosDias,
    // A contract deadline is also copied to the partner named for copies.
    CopiaPrazoSocio,
    // A user with the restricted billing-status code (and not the full one)
    // does not see "Em Cobrança", "Cancelado" and "Todos".
    StatusDebiteRestrito,
};

// Whether the installation profile's code has the difference.
bool TemAjusteCore(const QString& perfil, DiferencaCore diferenca);

} // namespace lavrix::core
