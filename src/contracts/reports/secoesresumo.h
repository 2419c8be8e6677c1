#pragma once
// The billing sections of the contract summary that this subsystem's own
// tables give: the hour prices ("Ficha Tempo") and the project and process
// lines ("Projeto/Processo").
#include "contracts/data/precosfichacontrato.h"
#include "contracts/data/projetoscontrato.h"

#include <QStringList>

namespace lavrix::contracts {

QString linhaResumoPreco(const PrecoFichaContrato& p, const QString& moeda);
QString linhaResumoProjeto(const ProjetoContrato& p);
void registraSecoesResumo();

} // namespace lavrix::contracts
