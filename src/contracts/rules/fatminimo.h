#pragma once
// The decisions of the minimum-billing tab: the checks of a band of months,
// the overlap between bands, the caption of "Fat. garantido" and the values
// a condition picker returns, added one by one.
#include "contracts/data/fatminimo.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::contracts {

// "Acumulado", "Mensal", or empty when cleared.
QString AcumuladoDesc(const std::optional<bool>& acumulado);

// Whether the discount asks for confirmation before the save (above 100%).
bool descontoPedeConfirmacao(const RegraFatMinimo& r);

// The first check a band fails (the error box's text); nullopt when it
// passes. A band of one month is valid.
std::optional<QString> verificaFaixa(const FaixaFatMinimo& f);

// Whether the months ini..fim overlap one of the saved bands, leaving out
// the band `ignorar` (the one being edited) and saved bands whose last
// month is below their first.
bool FaixaFaturamentoIntercalada(const QList<FaixaFatMinimo>& salvas, int ini, int fim, int ignorar = 0);

// What adding the picker's answer to a condition list did: the rows added
// and one information text per value the list already held.
struct InclusaoCondicao {
    int incluidos = 0;
    QStringList avisos;
};
// Splits the answer into its values and adds each to the rule's list at
// once; a project-type code that is not found is skipped silently.
InclusaoCondicao incluiValoresCondicao(db::Database& db, CondicaoFatMinimo c, int idRegra, const QString& resposta);

namespace mensagensfatminimo {
QString graveContrato(const char* acao);  // "cadastrar", "editar", "excluir"
QString graveRegra(const char* acao);     // band: "inserir", "editar", "excluir"
QString graveRegraCondicao(CondicaoFatMinimo c);
QString intercalada();
QString descontoMaior();
QString confirmaExclusao();
} // namespace mensagensfatminimo

} // namespace lavrix::contracts
