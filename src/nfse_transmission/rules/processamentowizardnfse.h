#pragma once
// "Confirmar" of the city NFS-e wizard: the chosen operation run through the
// city's NFS-e object, the answers gathered into one text, the
// connection-error repair and, for Belo Horizonte, the integrity analysis
// (invoices sent without NFS-e number consulted again by RPS).
//
// The city objects are reached through two small ports, one instance per
// operation: SessaoNFSeBH over TForm_NFSe, SessaoNFSeNL over
// TfrmNFSe_NovaLima (the real ones in sessoesnfsecidade.cpp; tests put
// recording doubles in their place). Questions and messages go through the
// prompt service.
#include "nfse_transmission/rules/regraswizardnfse.h"
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace lavrix::nfse_transmission {

// The buttons of Belo Horizonte's object the wizard presses.
enum class BotaoNFSeBH {
    XMLRecepcionarLote, RecepcionarLoteRps, XMLGerarNFSe, GerarNfse, DadosConsultarSituacaoLote, SituacaoLoteRps,
    ConsultarLoteRps, DadosConsultarNFSeRPS, NfsePorRps, XMLCancelarNFSe, CancelarNfse
};

class SessaoNFSeBH {
public:
    virtual ~SessaoNFSeBH() = default;
    // The inputs, copied into the object before every press.
    bool homologacao = false;
    QString url, arquivoEnvio, arquivoResposta, serial, numRps, protocolo, unidade, codigoCancelamento;
    QStringList notas;
    // The formatted answer of the last press.
    QStringList respostaFormatada;
    // False when a "Gerar XML" or "Busca dados" stopped (after its message).
    virtual bool pressiona(BotaoNFSeBH botao) = 0;
    virtual void limpaRespostas() { respostaFormatada.clear(); }
};

enum class BotaoNFSeNL { GerarEnviarLote, ConsultarLote, ConsultarNFSeRPS, CancNFSe };

class SessaoNFSeNL {
public:
    virtual ~SessaoNFSeNL() = default;
    QString nota, numeroLote, protocolo, numeroRps;
    // Each progress line of the object, for the front of the wizard's memo.
    std::function<void(const QString& linha)> aoResponder;
    virtual void pressiona(BotaoNFSeNL botao) = 0;
};

struct PedidoWizardNFSe {
    OperacaoWizardNFSe operacao = OperacaoWizardNFSe::Nenhuma;
    int cidade = 0;
    bool homologacao = false;
    QString url, arquivoEnvio, arquivoResposta, protocolos, rps, codigoCancelamento, pastaXml;
    bool conferir = false;
    QList<NotaWizardNFSe> selecao;
};

class ProcessamentoWizardNFSe {
public:
    explicit ProcessamentoWizardNFSe(db::Database db);

    std::function<std::unique_ptr<SessaoNFSeBH>()> criaBH;
    // The Nova Lima object configured for the environment and the answers' folder.
    std::function<std::unique_ptr<SessaoNFSeNL>(bool homologacao, const QString& pastaSalvar)> criaNL;
    // GravaRetornoXMLNFSe of the register ("1" or "2", the answer file).
    std::function<void(const QString& cidade, const QString& arquivo)> gravaRetorno;
    // The text log "LogNFSe".
    std::function<void(const QString& linha)> gravaLog;
    std::function<void(int maximo)> progressoMaximo;
    std::function<void()> progressoPasso;
    // The register's invoices, read again (ExisteNFSeErroEnvio walks them).
    std::function<QList<NotaWizardNFSe>()> notasRegistro;
    QString enderecoOficial, enderecoHomologacao;
    // Called when the user agrees to the integrity analysis, before its consults.
    std::function<void()> aoAnalisar;

    // The certificate serial chosen during the wizard's life.
    QString serialCertificado;
    // The gathered answers (memResposta).
    QString resposta;

    // Runs the operation; false when it stopped early (a declined cancel, a
    // Nova Lima protocol without invoice). The closing message is shown
    // unless the run stopped. A failed call reaches the caller after the
    // connection-error repair, the chosen certificate kept; a batch whose
    // conference is declined is not left marked sent.
    bool Executa(const PedidoWizardNFSe& p);

    // ExisteNFSeErroEnvio: a register row sent with an RPS but no NFS-e number.
    bool ExisteNFSeErroEnvio();
    // AnalisaIntegridadeNFSe (the question, then one consult by RPS per invoice).
    void AnalisaIntegridadeNFSe();

private:
    db::Database m_db;

    bool executa(const PedidoWizardNFSe& p);
    std::unique_ptr<SessaoNFSeBH> sessaoBH(bool homologacao, const QString& url);
    std::unique_ptr<SessaoNFSeNL> sessaoNL(const PedidoWizardNFSe& p);
    void maximo(int m) const;
    void passo() const;
    void grava(const QString& arquivo, const QString& cidade = QStringLiteral("1")) const;
    void mensagemSemProtocolo();
    bool confirmaCancelamento(int quantidade);
    void enviaLoteBH(const PedidoWizardNFSe& p);
    // The groups of ten through one session.
    void enviaGruposBH(const PedidoWizardNFSe& p);
    void gerarNfseBH(const PedidoWizardNFSe& p);
    void consultaLotesBH(const PedidoWizardNFSe& p, bool situacao);
    void consultaRpsBH(bool homologacao, const QString& url, const QString& rps, const QString& pastaXml);
    bool cancelaBH(const PedidoWizardNFSe& p);
    void enviaNL(const PedidoWizardNFSe& p);
    bool consultaLotesNL(const PedidoWizardNFSe& p);
    void consultaRpsNL(const PedidoWizardNFSe& p);
    bool cancelaNL(const PedidoWizardNFSe& p);
    void naFrente(const QString& linha);
    // An issued Nova Lima invoice: the log line and the memo line, nothing sent.
    void jaTransmitida(const NotaWizardNFSe& n);
};

// The real sessions over the city objects (sessoesnfsecidade.cpp).
std::unique_ptr<SessaoNFSeBH> CriaSessaoNFSeBH(db::Database db);
std::unique_ptr<SessaoNFSeNL> CriaSessaoNFSeNL(db::Database db, bool homologacao, const QString& pastaSalvar);

} // namespace lavrix::nfse_transmission
