#pragma once
// A deadline of the agenda (a row of Rirod_agenda_table) with named members.
// Absent values stay absent: an empty text, an invalid date or an empty
// optional is written as NULL, so the column's default applies on insert.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::agenda {

struct Prazo {
    int ident = 0;
    QString pasta;
    std::optional<int> idPasta;  // the folder's row; taken from the folder code when absent
    std::optional<int> mov;      // the movement the deadline follows
    QString codMov;              // the type of service / movement
    QString cliente;             // P_Cliente
    QString unidade;
    QString advogado;            // the lawyer the deadline is for
    QString advogadoOr;          // the lawyer who inserted it (its owner)
    QDateTime data;
    QDateTime dataPrazo;
    QDateTime prazoFatal;
    QDateTime dataFechamento;
    std::optional<int> avisoDias;
    int status = 0;              // 0 open, 1 inactive, 2 to confirm
    QString statusExecucao;      // Ag_StatusExecucao
    std::optional<int> workflow; // the contract workflow rule that made it (WF_Id)
    Currency valor;
    QString obs;
    bool ordemServico = false;   // Ag_EOS
    bool audienciaVirtual = false;
    QString linkAudiencia1, linkAudiencia2;
};

} // namespace lavrix::agenda
