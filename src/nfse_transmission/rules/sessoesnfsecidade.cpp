// The wizard's ports over the two city objects: the inputs copied in before
// every press, the answer and the chosen certificate serial copied out.
#include "core/serviceregistry.h"
#include "invoices/nfse/nfseengine.h"
#include "nfse_transmission/novalima/tfrmnfse_novalima.h"
#include "nfse_transmission/rules/processamentowizardnfse.h"
#include "nfse_transmission/rules/tform_nfse.h"

namespace lavrix::nfse_transmission {

namespace {

// Holds one form and one certificate record for the whole session, so whatever the form keeps
// between presses is still there for the next one.
class SessaoNFSeBHReal : public SessaoNFSeBH {
public:
    explicit SessaoNFSeBHReal(db::Database db) : m_form(std::move(db)) {}

    // The result can be false only for the buttons that build a document (the XML and Dados ones).
    // The buttons that talk to the service return nothing, so for them it stays true and the
    // outcome has to be read from respostaFormatada.
    bool pressiona(BotaoNFSeBH botao) override
    {
        m_certificado.SerialCertificado = serial;
        m_form.wizard = &m_certificado;
        m_form.cbHomologacao = homologacao;
        m_form.edtURL = url;
        m_form.edtArqXML = arquivoEnvio;
        m_form.edtArqXMLResposta = arquivoResposta;
        m_form.edtSerialCertificado = serial;
        m_form.edtNumRps = numRps;
        m_form.edtProtocolo = protocolo;
        m_form.edtUnidade = unidade;
        m_form.edtCodigoCancelamento = codigoCancelamento;
        m_form.edtNF = notas;
        bool ok = true;
        // The copy back sits in a destructor so that it runs on every way out, including an
        // exception thrown by a button handler. Without it the screen would keep the values from
        // before the press.
        struct Copia {
            SessaoNFSeBHReal& s;
            ~Copia()
            {
                s.respostaFormatada = s.m_form.mmRespostaFormatada;
                const QString escolhido = s.m_form.edtSerialCertificado.trimmed();
                // The serial left in the form's edit wins when it is not blank. With an edit of
                // only blanks, the serial held by the certificate record is taken instead.
                s.serial = escolhido.isEmpty() ? s.m_certificado.SerialCertificado : escolhido;
                // Both file names go back because the next press copies them in again. A name
                // changed by the form would otherwise be overwritten with the old one.
                s.arquivoEnvio = s.m_form.edtArqXML;
                s.arquivoResposta = s.m_form.edtArqXMLResposta;
            }
        } copia{*this};
        switch (botao) {
        case BotaoNFSeBH::XMLRecepcionarLote: ok = m_form.btnXMLRecepcionarLoteClick(); break;
        case BotaoNFSeBH::RecepcionarLoteRps: m_form.btnRecepcionarLoteRpsClick(); break;
        case BotaoNFSeBH::XMLGerarNFSe: ok = m_form.btnXMLGerarNFSeClick(); break;
        case BotaoNFSeBH::GerarNfse: m_form.btnGerarNfseClick(); break;
        case BotaoNFSeBH::DadosConsultarSituacaoLote: ok = m_form.btnDadosConsultarSituacaoLoteClick(); break;
        case BotaoNFSeBH::SituacaoLoteRps: m_form.btnSituacaoLoteRpsClick(); break;
        case BotaoNFSeBH::ConsultarLoteRps: m_form.btnConsultarLoteRpsClick(); break;
        case BotaoNFSeBH::DadosConsultarNFSeRPS: ok = m_form.btnDadosConsultarNFSeRPSClick(); break;
        case BotaoNFSeBH::NfsePorRps: m_form.btnNfsePorRpsClick(); break;
        case BotaoNFSeBH::XMLCancelarNFSe: ok = m_form.btnXMLCancelarNFSeClick(); break;
        case BotaoNFSeBH::CancelarNfse: m_form.btnCancelarNfseClick(); break;
        }
        return ok;
    }

    // The form's own texts are cleared too, because the next press copies mmRespostaFormatada back
    // and would bring an old answer with it if the handler wrote none.
    void limpaRespostas() override
    {
        respostaFormatada.clear();
        m_form.mmResposta.clear();
        m_form.mmRespostaFormatada.clear();
    }

private:
    TForm_NFSe m_form;
    CertificadoWizardNFSe m_certificado;
};

class SessaoNFSeNLReal : public SessaoNFSeNL {
public:
    SessaoNFSeNLReal(db::Database db, bool homologacao, const QString& pastaSalvar)
        : m_db(std::move(db)), m_form(m_db, core::requireService<invoices::NfseEngine>())
    {
        m_form.Configura(homologacao, pastaSalvar);
        // The callback is looked up when a line arrives, so the caller may set aoResponder after
        // the session is created. The lambda keeps the address of this object, which therefore
        // must not move.
        m_form.aoResponder = [this](const QString& linha) {
            if (aoResponder) aoResponder(linha);
        };
    }

    // Nothing is copied back after the press; the lines of the answer reach the caller through
    // aoResponder.
    void pressiona(BotaoNFSeNL botao) override
    {
        m_form.edtNF = nota;
        m_form.edtNumLote = numeroLote;
        m_form.edtProtocolo = protocolo;
        m_form.NumeroRPSConsulta = numeroRps;
        switch (botao) {
        case BotaoNFSeNL::GerarEnviarLote: m_form.btnGerarEnviarLoteClick(); break;
        case BotaoNFSeNL::ConsultarLote: m_form.btnConsultarLoteClick(); break;
        case BotaoNFSeNL::ConsultarNFSeRPS: m_form.btnConsultarNFSeRPSClick(); break;
        case BotaoNFSeNL::CancNFSe: m_form.btnCancNFSeClick(); break;
        }
    }

private:
    // Must stay declared before m_form: members are built in declaration order, and m_form is
    // constructed from m_db.
    db::Database m_db;
    TfrmNFSe_NovaLima m_form;
};

} // namespace

std::unique_ptr<SessaoNFSeBH> CriaSessaoNFSeBH(db::Database db) { return std::make_unique<SessaoNFSeBHReal>(std::move(db)); }

std::unique_ptr<SessaoNFSeNL> CriaSessaoNFSeNL(db::Database db, bool homologacao, const QString& pastaSalvar)
{
    return std::make_unique<SessaoNFSeNLReal>(std::move(db), homologacao, pastaSalvar);
}

} // namespace lavrix::nfse_transmission
