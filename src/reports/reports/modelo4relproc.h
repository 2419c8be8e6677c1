#pragma once
// The fourth-model layouts of three installations: Zeph's movement report
// (ppMovimentacao), Orvane's listing over the Tarvon tables (ppReport1) and
// Velden's process report (QckRepRelatorioProcessoModelo4). Each master row
// prints with its detail rows (objects, movements, distributions) below it.
#include "reports/data/modelo4relproc.h"
#include "reports/reports/layoutsrelproc.h"

#include <QDateTime>
#include <memory>

namespace lavrix::reports {

// "Relatório de Movimentação Processual"; the header on page 1 only.
std::unique_ptr<PaginadorRelProc> ppMovimentacao(const RelatorioZephRelProc& z, const AmbienteRelProc& a, const QDate& hoje);
// "Listagem de Pastas/Processos", grouped by client and process, each
// process with its distributions, objects and movements as linked sub-reports.
std::unique_ptr<report::Report> ppReport1(const RelatorioOrvaneRelProc& o, const AmbienteRelProc& a, const QDateTime& agora);
// "Relatório de Processos": one block per folder row.
std::unique_ptr<PaginadorRelProc> QckRepRelatorioProcessoModelo4(const RelatorioVeldenRelProc& v, const AmbienteRelProc& a);

// Zeph: "Conta Cliente:" prints only when set and unlike the client's name.
bool MostraContaClienteZeph(const QString& conta, const QString& nome);
// Velden: "Vara:" as the division number + "ª " and its name.
QString VaraVeldenRelProc(const QVariant& numero, const QVariant& nome);
// Velden: the lawyers, the correspondent after " ,  ".
QString AdvogadosVeldenRelProc(const QString& responsavel, const QString& correspondente);

} // namespace lavrix::reports
