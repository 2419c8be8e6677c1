#pragma once
// A deadline of the agenda (a row of Rirod_agenda_table) with named members.
// Absent values stay absent: an empty text, an invalid date or an empty
// optional is written as NULL, so the column's default applies on insert.
// A nullable number is an optional, so NULL and zero stay apart when two
// readings of one deadline are compared; a text reads NULL as empty.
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
    QString setor;               // AG_Setor
    std::optional<int> workflow; // the contract workflow rule that made it (WF_Id)
    QString advogado;            // the lawyer the deadline is for
    QString advogadoOr;          // the lawyer who inserted it (its owner)
    QString advogadoSol;         // the lawyer who asked for it
    QString advogadoEmail;       // CodAdvogadoEMail
    QString usuarioAlteracao;    // user_update_ag
    QDateTime data;
    QDateTime dataPrazo;
    QDateTime prazoFatal;
    std::optional<int> avisoDias;
    QDateTime dataPrazoFim;
    QDateTime dataFechamento;
    QDateTime dataCriacao, dataBackOffice, dataDelegacao, dataCorrespondente, dataCumprimento, dataConfirmacao;
    QDateTime momentoAlteracao;  // date_update_ag
    std::optional<int> status = 0; // 0 open, 1 inactive, 2 to confirm
    bool ordemServico = false;   // Ag_EOS
    int tipo = 0;                // AG_tipo
    QString statusExecucao;      // Ag_StatusExecucao
    std::optional<int> prioridade;
    int lido = 0;                // prazo_lido
    int confirmarCumprimento = 0; // Prazo_Interm
    int remarcado = 0;           // prazo_remarcado
    std::optional<int> subStatusPrazo;
    std::optional<int> backOffice;
    std::optional<int> subStatus; // the back-office order's step
    std::optional<int> statusCorrespondente;
    std::optional<Currency> valor;
    std::optional<Currency> valorFaturado;
    QString fatura;
    QString obs;
    bool audienciaVirtual = false;
    QString linkAudiencia1, linkAudiencia2;
    int protocoloEletronico = 0; // EProtocolo
    std::optional<int> distribuicaoProtocolo;
    int arquivosProtocolo = 0;   // QtdArqsProtocolo
    QString formulario;          // formulario_id
    std::optional<int> envioAlerta;
    double latitudeCumprimento = 0, longitudeCumprimento = 0;
    QString chaveSync;
};

} // namespace lavrix::agenda
