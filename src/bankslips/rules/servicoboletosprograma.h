#pragma once
// The program's slip service: what the invoices, billing, expenses and
// payables ask of slips, on the program's connection or the caller's.
#include "core/services/boletos.h"

namespace lavrix::bankslips {

class ServicoBoletosPrograma : public core::ServicoBoletos {
public:
    // On the program's connection, as steps of the payment's transaction:
    // the slip paid when its last receivable is ("Boleto quitado com
    // sucesso !"), open again when a payment is deleted.
    void ReabreBoleto(int codigoBoleto) override;
    void QuitaBoletoCPRsBaixadas(int codigoBoleto) override;
    // Situation 2 by the logged user, inside the caller's transaction.
    bool CancelarBoleto(db::Database& db, int codigoBoleto) override;
    int RetornaSituacaoBoleto(int codigoBoleto) override;
    bool ExisteBancoGeraBoleto() override;
    // The test slip arrives with the slip PDF.
    void ImprimeBoletoTeste(const QString& banco) override;
    bool NFAssociadaBoleto(const QString& numeroNota, int* codigoBoleto, bool avisa) override;
    bool CPRPossuiBoleto(int cprIdent) override;
    QString RetornaNomeBanco(const QString& numeroBanco) override;
};

// Whether new links move the receivables' due dates to the slip's (the
// parameter AlteraDataVencCPRBoleto "V").
bool AlteraVencimentoCPRsNosVinculos();

} // namespace lavrix::bankslips
