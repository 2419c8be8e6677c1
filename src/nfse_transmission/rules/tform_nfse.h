#pragma once
// Belo Horizonte's NFS-e screen as an object without window: the city
// wizard creates one per operation, fills its inputs, and calls it. It
// checks that the listed invoices have one provider, writes the ABRASF 1.00
// request documents into XMLEnvio through the escaping XML writer (every
// root in the ABRASF namespace of the settings, no blank between elements,
// optional elements left out when empty) and signs the batch, generation
// and cancellation documents into XMLAssinado and the file edtArqXML.
//
// Every check shows a plain message and the document is abandoned: nothing
// is written, but the batch, RPS and request numbers already taken stay
// used and RPS numbers already stored on invoices stay stored.
//
// A cancellation request carries one NFS-e: a list of invoices is
// cancelled one request per invoice (XMLCancelarNfse for each row of
// AbreDadosCancelamento), each with its own request number, so only the
// invoice whose request the city confirms is marked cancelled.
#include "nfse_transmission/data/dadosnfse.h"
#include "nfse_transmission/rules/certificadosnfse.h"
#include "nfse_transmission/rules/wsnfse.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace lavrix::xml {
class XmlWriter;
}

namespace lavrix::nfse_transmission {

// What the installation changes in these documents.
struct PerfilNFSeBH {
    bool soObservacao = false;       // the service description is the invoice's observation alone
    bool codigoClienteTomador = false; // a blank taker document takes the client's code when it is a valid CPF or CNPJ
};
PerfilNFSeBH PerfilDocumentosNFSeBH(const QString& perfil);

// The amount with exactly two decimals (halves away from zero), "." and no grouping.
QString FormataValorNFSe(Currency valor);

class TForm_NFSe {
public:
    explicit TForm_NFSe(db::Database db);
    ~TForm_NFSe();
    TForm_NFSe(const TForm_NFSe&) = delete;
    TForm_NFSe& operator=(const TForm_NFSe&) = delete;

    // Fields.
    qint64 NumeroLote = 0;
    QString CnpjPrestador, InscricaoPrestador, MunicipioPrestador, SociosPrestador;
    QString NumeroRps, NumeroPedidoCancelamento;
    int QuantidadeRps = 0;
    QString XMLEnvio, XMLAssinado;
    std::optional<CertificadoDigital> Certificado;
    QStringList ReferenciasAssinatura;
    QStringList ReferenciasRps; // invoice;RPS;series;type

    // Inputs the wizard fills.
    QStringList edtNF; // the invoice numbers
    QString edtNumRps, edtProtocolo, edtUnidade, edtCodigoCancelamento, edtArqXML;
    QString edtArqXMLResposta, edtURL, edtSerialCertificado;
    bool cbHomologacao = false;
    CertificadoWizardNFSe* wizard = nullptr;

    // The raw answer of the last call and the analysed answer, line by line.
    QString mmResposta;
    QStringList mmRespostaFormatada;
    // The session's user (the cancellation's user; the logged user unless set).
    QString usuario;

    // The installation: its profile code, the firm's CNPJ and the ABRASF
    // namespace (from the program and the settings unless set).
    QString perfil, cnpjFirma, namespaceAbrasf;

    // The listed invoices' one provider into the four provider fields;
    // false after the check's message.
    bool ValidaPrestadorNotas(const QStringList& notas);
    // The provider of one unit (its own data when it uses them, else the firm's). No check.
    void CarregaPrestadorUnidade(const QString& unidade);

    // The rows the documents are built from (qryDados): AbreDadosRps also sets QuantidadeRps.
    void AbreDadosRps();
    const QList<DadosRpsNFSe>& dadosRps() const { return m_dadosRps; }
    QList<DadosCancelamentoNFSe> AbreDadosCancelamento();

    // The documents into XMLEnvio; false when a check stopped them (or Yes to the duplicate question).
    // Batch and generation: from the rows of AbreDadosRps, with NumeroLote and the provider fields set.
    bool XMLEnviarLoteRps();
    bool XMLGerarNfse();
    // One cancellation request for that NFS-e number.
    bool XMLCancelarNfse(const QString& numeroNfse);
    bool XMLConsultarSituacaoLoteRps();
    bool XMLConsultarLoteRps();
    // The RPS of edtNumRps (series and type of the invoice holding it).
    bool XMLConsultarNfseRps();

    // "Gerar XML" of the batch (generacao false) or of the generation: the
    // provider check, the rows, a new batch number, the document, the
    // certificate and the signature into edtArqXML.
    bool GeraXMLLote(bool geracao);
    // "Gerar XML" of the cancellation: a request for the first listed invoice's NFS-e.
    bool GeraXMLCancelamento();
    // Signs XMLEnvio over ReferenciasAssinatura into XMLAssinado (the
    // certificate taken when the instance has none) and writes it to edtArqXML.
    bool AssinaEGravaXML();
    // The batch number in the names of edtArqXML and edtArqXMLResposta.
    void AjustaNomesArquivos();

    // The buttons, in the order the city wizard presses them. "Gerar XML"
    // and "Busca dados" answer false after a plain message (or silently
    // when a document stopped); the calls raise FalhaWsNFSe("Erro : " + …).
    bool btnXMLRecepcionarLoteClick();
    bool btnXMLGerarNFSeClick();
    bool btnXMLCancelarNFSeClick();
    bool btnDadosConsultarSituacaoLoteClick();
    bool btnDadosConsultarNFSeRPSClick();
    void btnRecepcionarLoteRpsClick();
    void btnGerarNfseClick();
    void btnSituacaoLoteRpsClick();
    void btnNfsePorRpsClick();
    void btnConsultarLoteRpsClick();
    void btnCancelarNfseClick();
    // "Analisa Retorno" over the answer already in mmResposta (a failure reaches the caller).
    void btnAnalisaRetornoRecepcionarLoteRPSClick() { AnalisaRetorno(1, 0); }
    void btnAnalisaRetornoGerarNFSeClick() { AnalisaRetorno(2, 1); }
    void btnAnalisaRetornoConsultarLoteRpsClick() { AnalisaRetorno(6, 1); }

    // The answer of operation n into mmRespostaFormatada and the invoices, v the status value.
    void AnalisaRetorno(int n, int v);

    // The client of the calls: the address of edtURL, the connection
    // certificate taken anew before every post.
    ClienteSoapNFSe ClienteServico();

    // The prints (tform_nfse_impressao.cpp): the inputs the wizard fills and
    // the two buttons, each answering whether something was printed or mailed.
    QString edtOrdenacaoImp;       // first character: '0' number, '1' client, '2' date, '3' NFS-e number
    bool cbImpEnderecoCob = false; // "Imprime endereço de cobrança" (several NFS-e)
    bool chkEnviaEmail = false;    // "Enviar NFS-e em PDF para e-mail do cliente"
    // "Imprimir NFS-e": the first listed invoice.
    bool btnImprimirClick();
    // "Imprimir várias NFS-e": one page per listed invoice, or the mail.
    bool btnImprimirVariasClick();

private:
    // A call: the data document, the operation, the answer kept, the audit row and the analysis.
    void chamaServico(const QString& dados, const std::function<QString(nfse&, const input&)>& operacao,
                      const QString& operacaoAuditoria, const QString& parametroAuditoria, int n, int v);
    // The same with the request file's text; a file without lines ends silently.
    void enviaArquivo(const std::function<QString(nfse&, const input&)>& operacao, const QString& operacaoAuditoria,
                      const QString& parametroAuditoria, int n, int v);
    // The lines of the request file edtArqXML joined; empty for a file without lines.
    QString dadosDoArquivo() const;
    // A "NFSe WS" row; the second parameter the batch number unless given.
    void gravaAuditoria(const QString& operacao, const QString& parametro, const std::optional<QString>& segundo = std::nullopt);

    bool documento(const QString& raiz, const std::function<void()>& conteudo, bool blankNaDeclaracao = true);
    bool documentoLote(const QString& raiz);
    bool consultaLote(const QString& raiz);
    void AdicionaLoteRps();
    void AdicionaRpsXML(const DadosRpsNFSe& r);
    void AdicionaInfRps(const DadosRpsNFSe& r);
    void AdicionaIdentificacaoRps(const QString& numero, const QString& serie, const QString& tipo);
    void AdicionaServico(const DadosRpsNFSe& r);
    void AdicionaValores(const DadosRpsNFSe& r);
    void AdicionaPrestador();
    void AdicionaTomador(const DadosRpsNFSe& r);
    void AdicionaIdentificacaoTomador(const DadosRpsNFSe& r);
    void AdicionaCpfCnpj(const QString& numero);
    void AdicionaEnderecoTomador(const DadosRpsNFSe& r);
    void AdicionaContatoTomador(const DadosRpsNFSe& r);
    void AdicionaPedidoCancelamento(const QString& numeroNfse);
    void AdicionaInfPedidoCancelamento(const QString& numeroNfse);
    void AdicionaIdentificacaoNfse(const QString& numeroNfse);
    void AdicionaAssinaturaModelo(const QString& nome, const QString& referencia);

    db::Database m_db;
    std::unique_ptr<xml::XmlWriter> m_w;
    QList<DadosRpsNFSe> m_dadosRps;
};

} // namespace lavrix::nfse_transmission
