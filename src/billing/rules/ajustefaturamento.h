#pragma once
// What an installation changes in contract billing, one named difference
// per row; an installation without a row behaves as every other one.
#include <QString>

namespace lavrix::billing {

enum class DiferencaFaturamento {
    // Worksheet lines carry the process details and the signed descriptions.
    DetalheProcessos,
    // Active, closed and new folder lines fill the summary columns; movement
    // and phase lines the process number and descriptions.
    ColunasResumo,
    // Folders marked not billable stay out.
    NaoCobra,
    // Every condition with a band is a flat band fee.
    FaixaSempreFixa,
    // Percentage bands per movement.
    FaixasPercentuais,
    // Movement lines keep the movement they bill.
    IdentMovimento,
    // The due date follows the client's billing day after each search.
    VencimentoPeloDiaFat,
    // "Exibir informações dos processos" starts ticked.
    DescritivoMarcado,
    // "Agrupar por conta identificadora" starts ticked.
    ContaMarcada,
    // The window's caption names projects first.
    TituloProjetos,
    // The billing access code of the installation.
    AcessoProprio,
    // Contract invoices: the client is chosen on the detail panel (lines of
    // several clients may be billed together), the billed folders receive
    // notes, and the receivable takes the notes' sector, the current line's
    // value as its original value and the currency "R$".
    ClienteDoPainel,
    // Contract invoices: the observation is the signed fee text.
    ObservacaoHonorarios,
    // Contract invoices: printed whatever the receivable's status.
    ImprimeQualquerStatus,
    // Contract billing offers the fee receipt of the worksheet.
    ReciboReembolso,
};

bool TemAjusteFaturamento(const QString& perfil, DiferencaFaturamento diferenca);

} // namespace lavrix::billing
