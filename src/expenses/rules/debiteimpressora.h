#pragma once
// Expenses from the printer's counter file: the checks of the window's
// fields, the check of every account's client before anything is written,
// and one expense per account (quantity the pages, unit value the price per
// page), each saved with its own checks and its audit row in its own
// transaction. A refusal stops the run; the expenses saved before it stay.
#include "expenses/data/debiteimpressoradados.h"
#include "expenses/rules/leituraimpressora.h"

#include "platform/db/database.h"
#include "platform/money/currency.h"
#include "platform/ui/prompt.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::expenses {

// The window's choices as typed.
struct CamposDebiteImpressora {
    QString advogado;
    QString tipoDeb;
    QString setor;
    QString valorUnitario; // Brazilian form: "0,10"
    QString arquivo;
};

struct RecusaDebiteImpressora {
    QString mensagem;
    ui::PromptKind tipo = ui::PromptKind::Warning;
    // A message the check showed first (the inactive client's), empty when none.
    QString antes;
};

// The fields in the order the window checks them; nullopt when all pass.
std::optional<RecusaDebiteImpressora> VerificaCamposDebiteImpressora(const CamposDebiteImpressora& c);
// The unit value typed (decimal comma); nullopt when not a number.
std::optional<Currency> ValorUnitarioImpressora(const QString& texto);

// An account with the client it stands for.
struct ContaClienteImpressora {
    TotalImpressao conta;
    ClienteImpressora cliente;
};

// Every account has an active client, or the refusal of the first that has not.
struct ClientesImpressora {
    std::vector<ContaClienteImpressora> contas;
    std::optional<RecusaDebiteImpressora> recusa;
};
ClientesImpressora VerificaClientesImpressora(db::Database& db, const std::vector<TotalImpressao>& contas);

// What every expense of one run takes.
struct ExecucaoDebiteImpressora {
    QString advogado;
    QString tipoDeb;
    QString setor;
    Currency valorUnitario;
    QString usuario;
    QDateTime agora;
    bool ignoraFechamento = false; // the user passes DebiteImpressoraFechamento
    bool forcaContrato = false;    // the settings row's Forca_cumprimento_Contr
    QString instalacao;
};

struct ResultadoDebiteImpressora {
    int numero = 0; // the new expense's number; 0 when refused
    // The refusal to show (an error box); empty when the closed-month check
    // showed its own message or the row was saved.
    QString mensagem;
};
ResultadoDebiteImpressora CriaDebiteImpressora(db::Database& db, const ContaClienteImpressora& conta,
                                               const ExecucaoDebiteImpressora& x);

// The history line of a created expense.
QString HistoricoDebiteImpressora(const QDateTime& agora, const QString& usuario);

// "Os debites foram criados. ..." with its line break.
QString MensagemFinalDebiteImpressora();

} // namespace lavrix::expenses
