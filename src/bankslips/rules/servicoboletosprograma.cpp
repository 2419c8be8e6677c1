/*
 * Answers the program's slip requests by handing them to the free functions of the same names,
 * adding the connection, user or unit they need. The bankslips:: prefix is required: inside the
 * class the bare name would find the method itself. Most calls keep no state; the two e-mail
 * methods share m_pastaEnvio, which holds the download folder of the latest composition.
 */
#include "bankslips/rules/servicoboletosprograma.h"

#include "bankslips/rules/cancelamentoboleto.h"
#include "bankslips/rules/emailboleto.h"
#include "bankslips/rules/emissaoboleto.h"
#include "bankslips/rules/quitacaoboleto.h"
#include "bankslips/rules/regrasgerenciador.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/ui/prompt.h"

namespace lavrix::bankslips {

// Only stores the function; it is called anew for each e-mail, so setAmbienteEmail takes effect
// from the next one.
ServicoBoletosPrograma::ServicoBoletosPrograma() : m_ambienteEmail(&AmbienteEmailBoleto::programa) {}

ServicoBoletosPrograma::~ServicoBoletosPrograma() = default;

void ServicoBoletosPrograma::ReabreBoleto(int codigoBoleto)
{
    db::Database db = core::database();
    bankslips::ReabreBoleto(db, codigoBoleto);
}

void ServicoBoletosPrograma::QuitaBoletoCPRsBaixadas(int codigoBoleto)
{
    db::Database db = core::database();
    if (bankslips::QuitaBoletoCPRsBaixadas(db, codigoBoleto)) ui::information(QString::fromUtf8(MsgBoletoQuitado));
}

bool ServicoBoletosPrograma::CancelarBoleto(db::Database& db, int codigoBoleto)
{
    return bankslips::CancelarBoleto(db, codigoBoleto, false, core::session().userCode);
}

int ServicoBoletosPrograma::RetornaSituacaoBoleto(int codigoBoleto)
{
    return bankslips::RetornaSituacaoBoleto(core::database(), codigoBoleto);
}

bool ServicoBoletosPrograma::ExisteBancoGeraBoleto() { return bankslips::ExisteBancoGeraBoleto(core::database()); }

void ServicoBoletosPrograma::ImprimeBoletoTeste(const QString&) { core::serviceUnavailable(); }

bool ServicoBoletosPrograma::NFAssociadaBoleto(const QString& numeroNota, int* codigoBoleto, bool avisa)
{
    return bankslips::NFAssociadaBoleto(core::database(), numeroNota, codigoBoleto, avisa);
}

bool ServicoBoletosPrograma::CPRPossuiBoleto(int cprIdent) { return bankslips::CPRPossuiBoleto(core::database(), cprIdent); }

QString ServicoBoletosPrograma::RetornaNomeBanco(const QString& numeroBanco) { return bankslips::RetornaNomeBanco(numeroBanco); }

bool ServicoBoletosPrograma::MontaEmailBoleto(int codigoBoleto, const QString& unidade, QString& assunto, QString& corpo,
                                              QStringList& anexos, bool incluiBoleto, bool incluiNFSe, bool incluiDocumentos)
{
    // Lets go of the previous composition's folder before a new one starts, so callers must be
    // done with the earlier attachments by then.
    m_pastaEnvio.reset();
    AmbienteEmailBoleto amb = m_ambienteEmail();
    const Resultado<EmailBoleto> e =
        bankslips::MontaEmailBoleto(core::database(), codigoBoleto, unidade, {incluiBoleto, incluiNFSe, incluiDocumentos}, amb);
    // amb is local, so the folder is taken over here to outlast this call. This comes before the
    // error check and so happens on failure too.
    m_pastaEnvio = amb.pastaDownloads;
    anexos.clear();
    // On failure the caller's three outputs are emptied, leaving nothing from an earlier e-mail in
    // them.
    if (!e) {
        assunto.clear();
        corpo.clear();
        ui::warning(e.erro());
        return false;
    }
    assunto = e->assunto;
    corpo = e->corpo;
    anexos = e->anexos;
    return true;
}

void ServicoBoletosPrograma::EnviaBoletoOutlook(int codigoBoleto, const QString& conta, const QString& emailSacado)
{
    // The same member as in MontaEmailBoleto: sending through Outlook also gives up the folder
    // kept for a message composed there.
    m_pastaEnvio.reset();
    AmbienteEmailBoleto amb = m_ambienteEmail();
    bankslips::EnviaBoletoOutlook(core::database(), codigoBoleto, conta, emailSacado, core::session().unit, amb);
    m_pastaEnvio = amb.pastaDownloads;
}

bool AlteraVencimentoCPRsNosVinculos()
{
    // Surrounding spaces are ignored but case is not: "v" or an empty parameter means false.
    return core::datamGer().LeParametroTexto(QStringLiteral("AlteraDataVencCPRBoleto")).trimmed() == QLatin1String("V");
}

} // namespace lavrix::bankslips
