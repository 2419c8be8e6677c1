#pragma once
// The program's slip service: what the invoices, billing, expenses and
// payables ask of slips, on the program's connection or the caller's.
#include "core/services/boletos.h"

#include <functional>
#include <memory>

namespace lavrix::bankslips {

class PastaEnvioBoleto;
struct AmbienteEmailBoleto;

class ServicoBoletosPrograma : public core::ServicoBoletos {
public:
    ServicoBoletosPrograma();
    ~ServicoBoletosPrograma() override;
    // The program's values a slip e-mail is composed with (by default the
    // model's, without the document download and the slip PDF).
    using FonteAmbienteEmail = std::function<AmbienteEmailBoleto()>;
    void setAmbienteEmail(FonteAmbienteEmail ambienteEmail) { m_ambienteEmail = std::move(ambienteEmail); }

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
    // On the program's connection with the session's user; the documents
    // downloaded for one composition stay until the next one starts.
    bool MontaEmailBoleto(int codigoBoleto, const QString& unidade, QString& assunto, QString& corpo, QStringList& anexos,
                          bool incluiBoleto, bool incluiNFSe, bool incluiDocumentos) override;
    // With the session's unit.
    void EnviaBoletoOutlook(int codigoBoleto, const QString& conta, const QString& emailSacado) override;

private:
    FonteAmbienteEmail m_ambienteEmail;
    std::shared_ptr<PastaEnvioBoleto> m_pastaEnvio;
};

// Whether new links move the receivables' due dates to the slip's (the
// parameter AlteraDataVencCPRBoleto "V").
bool AlteraVencimentoCPRsNosVinculos();

} // namespace lavrix::bankslips
