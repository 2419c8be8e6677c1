// The calls of Belo Horizonte's NFS-e screen object and the analysis of
// the city's answers (the document builders are in tform_nfse.cpp).
//
// The answer file (edtArqXMLResposta, which the city wizard keeps as the
// NFS-e's XML) holds the answer exactly as received, so its signatures
// still verify; only the readable lines pass through the accent table and
// keep the printable characters 32 to 126.
#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "core/routines/installation.h"
#include "core/session.h"
#include "nfse_transmission/data/dadosnfse.h"
#include "nfse_transmission/data/loterps.h"
#include "nfse_transmission/data/retornonfsebh.h"
#include "nfse_transmission/rules/percorreretorno.h"
#include "nfse_transmission/rules/tform_nfse.h"
#include "platform/ui/prompt.h"
#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlschema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace lavrix::nfse_transmission {

namespace operacoesnfsebhdetail {

const QString kArquivoAuditoria = QStringLiteral("NFSe WS");

// The name with the batch number as the digits right before ".XML".
QString nomeComLote(const QString& nome, qint64 lote)
{
    const QString numero = QString::number(lote);
    if (nome.isEmpty() || nome.contains(QLatin1Char('_') + numero + QStringLiteral(".XML"), Qt::CaseInsensitive)) return nome;
    const qsizetype ponto = nome.lastIndexOf(QStringLiteral(".XML"), -1, Qt::CaseInsensitive);
    if (ponto < 0) return nome;
    qsizetype inicio = ponto;
    while (inicio > 0 && nome.at(inicio - 1).isDigit()) --inicio;
    return nome.left(inicio) + numero + nome.mid(ponto);
}

// An NFS-e number without its leading zeros ("" for none).
QString numeroNfse(const QString& numero)
{
    QString n = numero.trimmed();
    while (n.size() > 1 && n.startsWith(QLatin1Char('0'))) n.remove(0, 1);
    return n;
}

// The NFS-e numbers whose cancellation the answer confirms: each
// NfseCancelamento's Confirmacao with its moment and the number of the
// cancellation request it confirms.
QStringList canceladasConfirmadas(const xml::XmlElement& raiz)
{
    QStringList numeros;
    for (const xml::XmlElement* c : raiz.findAll(QStringLiteral("NfseCancelamento"))) {
        const xml::XmlElement* confirmacao = c->child(QStringLiteral("Confirmacao"));
        if (!confirmacao || confirmacao->childText(QStringLiteral("DataHora")).trimmed().isEmpty()) continue;
        const QString numero = numeroNfse(confirmacao->textAt(QStringLiteral("Pedido/InfPedidoCancelamento/IdentificacaoNfse/Numero")));
        if (!numero.isEmpty()) numeros << numero;
    }
    return numeros;
}

// What the city answered, as readable text: tags out, blanks collapsed, at most 500 characters.
QString textoDaResposta(const QString& resposta)
{
    static const QRegularExpression marcacao(QStringLiteral("<[^>]*>"));
    return QString(resposta).replace(marcacao, QStringLiteral(" ")).simplified().left(500);
}

// Every document is checked against Belo Horizonte's published schema (the
// program's Schemas/BHISS/) before it leaves; one the schema refuses is not sent.
void validaDocumento(const QString& dados)
{
    const QString schema = QDir(core::InstallationSettings::folder()).filePath(QStringLiteral("Schemas/BHISS/nfse.xsd"));
    if (!QFile::exists(schema)) throw FalhaNFSe(QStringLiteral("Schema do provedor de NFS-e não encontrado: ") + schema);
    const QStringList erros = xml::validateAgainstSchema(dados.toUtf8(), schema);
    if (!erros.isEmpty())
        throw FalhaNFSe(QStringLiteral("Falha na validação dos dados do documento:\n") + erros.join(QLatin1Char('\n')));
}

const QString kSemConfirmacao = QStringLiteral("==> A prefeitura não confirmou o cancelamento da NFS-e; as notas fiscais não foram alteradas.");

} // namespace operacoesnfsebhdetail

void TForm_NFSe::AjustaNomesArquivos()
{
    edtArqXML = operacoesnfsebhdetail::nomeComLote(edtArqXML, NumeroLote);
    edtArqXMLResposta = operacoesnfsebhdetail::nomeComLote(edtArqXMLResposta, NumeroLote);
}

void TForm_NFSe::gravaAuditoria(const QString& operacao, const QString& parametro, const std::optional<QString>& segundo)
{
    core::GravaSeg(operacoesnfsebhdetail::kArquivoAuditoria, operacao, parametro, segundo.value_or(QString::number(NumeroLote)),
                   QString());
}

bool TForm_NFSe::btnXMLRecepcionarLoteClick() { return GeraXMLLote(false); }
bool TForm_NFSe::btnXMLGerarNFSeClick() { return GeraXMLLote(true); }
bool TForm_NFSe::btnXMLCancelarNFSeClick() { return GeraXMLCancelamento(); }

bool TForm_NFSe::btnDadosConsultarSituacaoLoteClick()
{
    CarregaPrestadorUnidade(edtUnidade);
    NumeroLote = ProximoNumeroLote(m_db);
    AjustaNomesArquivos();
    gravaAuditoria(QStringLiteral("Consulta lote"), QStringLiteral("Buscou dados"));
    return true;
}

bool TForm_NFSe::btnDadosConsultarNFSeRPSClick()
{
    const std::optional<DadosConsultaRps> nota = AbreDadosConsultaRps(m_db, edtNumRps);
    CarregaPrestadorUnidade(edtUnidade);
    QuantidadeRps = nota ? 1 : 0;
    if (QuantidadeRps == 0) {
        ui::showMessage(QStringLiteral("Não foram encontradas notas com o número de RPS informado."));
        return false;
    }
    gravaAuditoria(QStringLiteral("Consulta NFe por RPS"), QStringLiteral("Buscou dados"), edtNumRps);
    return true;
}

ClienteSoapNFSe TForm_NFSe::ClienteServico()
{
    return {edtURL, [this]() -> std::optional<xml::SigningKey> { return CertificadoConexao(edtSerialCertificado, wizard).chave; }};
}

QString TForm_NFSe::dadosDoArquivo() const
{
    QFile arquivo(edtArqXML);
    if (!arquivo.open(QIODevice::ReadOnly)) throw FalhaNFSe(QStringLiteral("Não foi possível abrir o arquivo ") + edtArqXML + QLatin1Char('.'));
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast(); // a final line break ends the last line
    return linhas.join(QLatin1Char('\n'));
}

void TForm_NFSe::chamaServico(const QString& dados, const std::function<QString(nfse&, const input&)>& operacao,
                              const QString& operacaoAuditoria, const QString& parametroAuditoria, int n, int v)
{
    ChamadaTelaNFSe([&] {
        operacoesnfsebhdetail::validaDocumento(dados);
        const std::unique_ptr<nfse> servico = GetNfseUrl(false, edtURL, ClienteServico(), LeConfiguracaoWsNFSe().enderecoHomologacao);
        const QString resposta = operacao(*servico, input{CabecalhoNFSe(), dados});
        mmResposta = resposta;
        gravaAuditoria(operacaoAuditoria, parametroAuditoria);
        AnalisaRetorno(n, v);
        return resposta;
    });
}

#define LAVRIX_CHAMADA_NFSE(operacao, requisicao)                                                                                 \
    [](nfse& s, const input& e) {                                                                                                 \
        requisicao r;                                                                                                             \
        static_cast<input&>(r) = e;                                                                                               \
        return s.operacao(r).outputXML;                                                                                           \
    }

void TForm_NFSe::enviaArquivo(const std::function<QString(nfse&, const input&)>& operacao, const QString& operacaoAuditoria,
                               const QString& parametroAuditoria, int n, int v)
{
    const QString dados = ChamadaTelaNFSe([this] { return dadosDoArquivo(); });
    if (dados.isEmpty()) return;
    chamaServico(dados, operacao, operacaoAuditoria, parametroAuditoria, n, v);
}

void TForm_NFSe::btnRecepcionarLoteRpsClick()
{
    enviaArquivo(LAVRIX_CHAMADA_NFSE(RecepcionarLoteRps, RecepcionarLoteRpsRequest), QStringLiteral("Recepcao Lote de RPS"),
                 QStringLiteral("Lote de RPS enviado"), 1, 0);
}

void TForm_NFSe::btnGerarNfseClick()
{
    enviaArquivo(LAVRIX_CHAMADA_NFSE(GerarNfse, GerarNfseRequest), QStringLiteral("Geracao da NFSe"),
                 QStringLiteral("Nota enviada/gerada"), 2, 1);
}

void TForm_NFSe::btnCancelarNfseClick()
{
    enviaArquivo(LAVRIX_CHAMADA_NFSE(CancelarNfse, CancelarNfseRequest), QStringLiteral("Cancela NFSe"),
                 QStringLiteral("Fim cancelamento"), 7, 2);
}

void TForm_NFSe::btnSituacaoLoteRpsClick()
{
    XMLConsultarSituacaoLoteRps();
    chamaServico(XMLEnvio, LAVRIX_CHAMADA_NFSE(ConsultarSituacaoLoteRps, ConsultarSituacaoLoteRpsRequest),
                 QStringLiteral("Cons. situacao lote"), QStringLiteral("Consulta finalizada"), 3, 0);
}

void TForm_NFSe::btnNfsePorRpsClick()
{
    NumeroRps = edtNumRps;
    XMLConsultarNfseRps();
    chamaServico(XMLEnvio, LAVRIX_CHAMADA_NFSE(ConsultarNfsePorRps, ConsultarNfsePorRpsRequest), QStringLiteral("Consulta NFe por RPS"),
                 QStringLiteral("Consulta finalizada"), 4, 1);
}

void TForm_NFSe::btnConsultarLoteRpsClick()
{
    XMLConsultarLoteRps();
    chamaServico(XMLEnvio, LAVRIX_CHAMADA_NFSE(ConsultarLoteRps, ConsultarLoteRpsRequest), QStringLiteral("Consulta Lote"),
                 QStringLiteral("Consulta finalizada"), 6, 1);
}

#undef LAVRIX_CHAMADA_NFSE

void TForm_NFSe::AnalisaRetorno(int n, int v)
{
    // 1. The RPS numbers of the built documents, where the invoices have none.
    for (const QString& referencia : std::as_const(ReferenciasRps)) {
        const QStringList r = referencia.split(QLatin1Char(';'));
        try {
            GravaRpsNota(m_db, r.value(0), r.value(1), r.value(2));
        } catch (const std::exception&) {
            mmRespostaFormatada << QStringLiteral("==> Erro ao gravar o número do RPS referente à nota.");
        }
    }
    if (mmResposta.isEmpty()) return;

    // 3. The answer file as received, then the walk.
    const QByteArray bruto = mmResposta.toUtf8();
    if (!edtArqXMLResposta.isEmpty()) {
        QFile arquivo(edtArqXMLResposta);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(bruto) < 0)
            throw FalhaNFSe(QStringLiteral("Não foi possível gravar o arquivo ") + edtArqXMLResposta + QLatin1Char('.'));
    }
    QString erro;
    const std::optional<xml::XmlElement> raiz = xml::parseXml(bruto, &erro);
    if (!raiz) {
        if (n == 7)
            mmRespostaFormatada << operacoesnfsebhdetail::kSemConfirmacao
                                << QStringLiteral("Resposta da prefeitura: ") + operacoesnfsebhdetail::textoDaResposta(mmResposta);
        throw FalhaNFSe(erro);
    }
    PercorreRetornoNFSe percurso;
    percurso.PercorreRetorno(*raiz);
    const RetornoNFSe& r = percurso.retorno;

    // 4. The summary.
    if (!r.NumeroLote.isEmpty()) mmRespostaFormatada << QStringLiteral("Numero Lote: ") + r.NumeroLote;
    if (!r.DataRecebimento.isEmpty()) mmRespostaFormatada << QStringLiteral("Data Recebimento: ") + r.DataRecebimento;
    if (!r.Protocolo.isEmpty()) mmRespostaFormatada << QStringLiteral("Protocolo: ") + r.Protocolo;
    if (!r.Situacao.isEmpty()) mmRespostaFormatada << QStringLiteral("Situação do lote de RPS: ") + r.Situacao;
    gravaAuditoria(QStringLiteral("Retorno PBH"), r.NumeroLote, r.Protocolo);
    mmRespostaFormatada << r.Mensagens << r.MensagensLote << r.DetalhesNfse << r.Cancelamentos;

    // 5. The environment and the protocol (the environment's failure ends the analysis).
    if ((n == 1 || n == 2) && !r.Protocolo.isEmpty()) {
        GravaAmbienteNotas(m_db, edtNF, cbHomologacao);
        try {
            VinculaProtocolo(m_db, edtNF, NumeroLote, r.Protocolo, v);
            mmRespostaFormatada << QStringLiteral("Protocolo vinculado às notas fiscais com sucesso.");
        } catch (const std::exception&) {
            mmRespostaFormatada << QStringLiteral("==> Erro ao vincular o protocolo às notas fiscais.");
        }
    }

    // 6. The NFS-e data, by position.
    if ((n == 2 || n == 4 || n == 6) && r.Mensagens.isEmpty() && r.MensagensLote.isEmpty()) {
        for (qsizetype i = 0; i < r.NumerosNfse.size(); ++i) {
            NFSeDoRps nota;
            nota.numeroRps = n == 4 ? edtNumRps : r.NumerosRps.value(i);
            nota.numeroNfse = r.NumerosNfse.at(i);
            nota.codigoVerificacao = r.CodigosVerificacao.value(i);
            nota.dataEmissao = r.DatasEmissao.value(i);
            nota.dataCompetencia = r.DatasCompetencia.value(i);
            nota.status = v;
            nota.homologacao = cbHomologacao;
            try {
                GravaNFSeDoRps(m_db, nota);
            } catch (const std::exception&) {
                mmRespostaFormatada << QStringLiteral("==> Erro gravar os números das NFS-e nas notas fiscais.");
            }
        }
    }

    // 7. The cancellation confirmed: only the invoices whose NFS-e number the
    // answer confirms; an answer without that confirmation (an error page,
    // another number) changes nothing and shows what the city answered.
    if (n == 7 && r.Mensagens.isEmpty()) {
        const QStringList confirmadas = operacoesnfsebhdetail::canceladasConfirmadas(*raiz);
        QStringList notas;
        for (const DadosCancelamentoNFSe& d : nfse_transmission::AbreDadosCancelamento(m_db, edtNF))
            if (const QString numero = operacoesnfsebhdetail::numeroNfse(d.NumeroNFSe); !numero.isEmpty() && confirmadas.contains(numero))
                notas << d.nota;
        if (notas.isEmpty()) {
            mmRespostaFormatada << operacoesnfsebhdetail::kSemConfirmacao
                                << QStringLiteral("Resposta da prefeitura: ") + operacoesnfsebhdetail::textoDaResposta(mmResposta);
        } else {
            try {
                CancelamentoNotas c;
                c.status = v;
                c.momento = core::DataServidor(m_db);
                c.usuario = usuario.isNull() ? core::session().userCode : usuario;
                c.codigo = edtCodigoCancelamento;
                c.homologacao = cbHomologacao;
                GravaCancelamentoNotas(m_db, notas, c);
                mmRespostaFormatada << QStringLiteral("Status das notas fiscais alterado com sucesso.");
            } catch (const std::exception&) {
                mmRespostaFormatada << QStringLiteral("==> Erro ao alterar o status das notas fiscais.");
            }
        }
    }

    // 8. A return code kept on the batch's invoices.
    const QString texto = mmRespostaFormatada.join(QStringLiteral("\r\n"));
    const qsizetype codigo = texto.toUpper().indexOf(QStringLiteral("CODIGO"));
    if (codigo >= 0) {
        try {
            GravaMensagemRetorno(m_db, NumeroLote, texto.mid(codigo, 500));
        } catch (const std::exception&) {
            // The summary still shows the message.
        }
    }
    ReferenciasRps.clear();
}

} // namespace lavrix::nfse_transmission
