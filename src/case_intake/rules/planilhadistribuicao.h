#pragma once
// The workbook of the fixed layout that turns selected new distributions
// into case folders: the value of each field for a distribution (the
// monitoring product's columns mapped onto the folder, its lawsuit and the
// choices of the tab's footer), and the workbook written with the fixed
// header and one row per distribution not yet in a folder.
#include "case_intake/data/novasdistribuicoesdados.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <vector>

namespace lavrix::case_intake {

struct OpcoesPlanilhaDistribuicao {
    bool ardeq = false;             // the installation profile "Ardeq"
    bool ignoraTribunal = false;
    bool ignoraVara = false;
    bool processoDigital = false;
    QString tipoProjeto, faseProjeto, codRegra; // empty: none chosen
    QDate hoje = QDate::currentDate();
};

// Whether the installation profile takes today as the folder's entry date
// and the party as its identifier account (the installations' table).
bool PerfilEntradaHojeContaParte(const QString& perfil);

// The cells of one distribution by field name (dates as dd/mm/yyyy text).
QMap<QString, QString> ValoresDistribuicao(const DistribuicaoVigilo& d, const OpcoesPlanilhaDistribuicao& o);

// The generated workbook's path: "PlanilhaDistrTemp.xlsx" in the temporary folder.
QString CaminhoPlanilhaDistribuicao();

// Writes the workbook at caminho (replacing it): the fixed header in row 1,
// then a row for each distribution without a folder code. The rows written;
// throws on failure.
int GeraPlanilhaDistribuicao(const QString& caminho, const std::vector<DistribuicaoVigilo>& distribuicoes,
                             const OpcoesPlanilhaDistribuicao& o);

} // namespace lavrix::case_intake
