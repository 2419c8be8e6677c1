#pragma once
// The Nova Lima NFS-e path (caption "NFS-e Nova Lima"): a plain object the
// city wizard creates per operation, never shown. It holds the program's
// NFS-e engine configured for Nova Lima (ISSDigital's ABRASF 2.01, the
// provider set-up by NFSeNovaLima204), checks the provider of the invoice,
// draws the Nova Lima RPS and batch numbers, fills the RPS from the invoice
// and runs one operation on one invoice: send the batch and follow it up,
// consult a batch, consult by RPS, cancel. Each operation keeps the text
// log "LogNFSe", the processing-state file and the invoice's columns, and
// hands its progress lines to the caller (put in front of its answer memo).
//
// The provider's service password and pass phrase (Senha_NovaLima,
// FraseSecreta_NovaLima, sealed) are opened when an operation needs them,
// held in memory only, and never shown, logged or written into a file.
#include "invoices/nfse/documentosnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QString>

#include <functional>

namespace lavrix::nfse_transmission {

class TfrmNFSe_NovaLima {
public:
    TfrmNFSe_NovaLima(db::Database& db, invoices::NfseEngine& motor);

    // The engine for Nova Lima as one value: the city's configuration, the
    // environment (mirrored in rgTipoAmb: 0 production, 1 homologation), the
    // save folder (the answers' folder; empty: the XML folder), no monthly
    // folders or literal suffixes, saving on, the municipality of
    // RPS_NL_Codigo_Municipio (0 when not a number), no viewing, ten
    // attempts, no RPS signing, no consult after sending, no batch signing
    // for 3144805.
    void Configura(bool homologacao, const QString& pastaSalvar);

    int rgTipoAmb = 0;
    QString edtNF;              // one invoice; its quotes are removed before use
    QString edtNumLote, edtProtocolo;
    QString NumeroRPSConsulta;
    // The provider settled by ValidaPrestadorNovaLima (digits) and its partners text.
    QString cnpjPrestador, inscricaoPrestador, municipioPrestador, sociosPrestador;

    // Each progress line for the caller's answer memo (put in front of its text).
    std::function<void(const QString& linha)> aoResponder;
    // The lines so far, the newest first.
    QString resposta;

    // The provider of the invoice in edtNF; false after telling why.
    bool ValidaPrestadorNovaLima();
    QString ProximoRPSNovaLima();
    QString ProximoLoteNovaLima();
    // Runs the provider check (false ends there, silently), then empties the
    // batch and fills its one RPS from the invoice.
    bool PreencheRPSNovaLima(const QString& numeroRps, const QString& numeroLote);
    const invoices::LoteNFSe& lote() const { return m_lote; }
    // Rounds to -digitos decimals by the value's decimal text: the digit
    // after them at 5 or more rounds up, less to the nearest; a whole number
    // stays as it is.
    static Currency RoundTo5(Currency valor, int digitos);

    void btnGerarEnviarLoteClick();
    void btnConsultarLoteClick();
    void btnConsultarNFSeRPSClick();
    void btnCancNFSeClick();
    // A message of the engine: logged as " Log Componente [ " + message + "]"
    // and put in front of the memo with the date and time.
    void ACBrNFSe1GerarLog(const QString& mensagem);

private:
    db::Database& m_db;
    invoices::NfseEngine& m_motor;
    invoices::LoteNFSe m_lote;
    QString m_pastaSalvar;
    QString m_senha, m_fraseSecreta;  // in memory only

    QString nota() const;
    bool homologacao() const { return rgTipoAmb == 1; }
    void log(const QString& linha) const;
    void logModo() const;
    void responde(const QString& linha);
    // The provider as the requests name it, its credentials opened again.
    invoices::PrestadorNFSe prestador();
    // The failure's code and message under "CodRetorno" and "Retorno".
    void registraFalha(const QString& codigo, const QString& mensagem);
    // The first NFS-e of an answer stored into the invoice; true when stored.
    bool armazena(const invoices::RespostaNFSe& r, const QString& protocolo, bool consultaLote);
    // The invoice's RPS consulted (after a failed send or by the RPS field).
    void consultaRps(const QString& numero, const QString& marcador);
    QString semSegredos(QString texto) const;
};

} // namespace lavrix::nfse_transmission
