#pragma once
// Kurier: the web service that pages by confirmation (each confirmed page
// makes room for the next), and the transfer of the court-monitoring
// robot's publications into the store as Kurier publications.
#include "publications/rules/caixalog.h"
#include "publications/data/u_publicador_objeto.h"

#include <QString>

namespace lavrix::publications {

bool ImportaPublicacoesKurier(CaixaLog* log, const QString& usuario, const QString& senha, const QString& data,
                              int& quantidade, bool jaImportadas);
bool ConfirmaPublicacoesKurier(TListaPublicador& lista, const QString& usuario, const QString& senha, int& quantidade);
// Moves the robot's publications not yet transferred into the store, in
// batches of 200, marking each history row whose publication the store holds.
void ImportaPublicacoesVigilo();
// The confirmation array of the list (the records still to confirm), and
// how many objects it holds; a record whose IdProcesso is not a number is
// left out (and logged).
QString ArrayConfirmacaoKurier(const TListaPublicador& lista, int& quantidade);

} // namespace lavrix::publications
