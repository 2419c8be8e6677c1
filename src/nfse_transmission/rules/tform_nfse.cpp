/*
 * Builds the XML requests of the city's NFS-e service, then signs those that send, generate or
 * cancel and writes them to edtArqXML. The provider fields must be filled first, by
 * ValidaPrestadorNotas or CarregaPrestadorUnidade. documento() opens the writer m_w and runs a
 * callback in which the Adiciona methods write their elements, so they work only inside it. A
 * failed check throws Abandono, which documento() turns into false. The Ids written along the way
 * are also collected in ReferenciasAssinatura, and AssinaEGravaXML passes that list to the
 * signing.
 */
#include "nfse_transmission/rules/tform_nfse.h"

#include "core/audit/audit.h"
#include "core/routines/ajusteperfil.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "core/routines/texto.h"
#include "invoices/rules/textonfse.h"
#include "nfse_transmission/data/loterps.h"
#include "nfse_transmission/data/retornonfsebh.h"
#include "nfse_transmission/rules/assinaturanfse.h"
#include "nfse_transmission/rules/enviarloterpsenvio.h"
#include "nfse_transmission/rules/modeloassinaturanfse.h"
#include "nfse_transmission/rules/wsnfse.h"
#include "platform/ui/prompt.h"
#include "platform/xml/xmlwriter.h"
#include "shell/main/instalacao.h"

#include <QFile>

namespace lavrix::nfse_transmission {

namespace tformnfsedetail {

// A check stopped the document after its message.
struct Abandono {};

// Shows the message before throwing, so callers have nothing left to report. Call it only from
// code run by documento(), which is where Abandono is caught.
[[noreturn]] void abandona(const QString& mensagem)
{
    ui::showMessage(mensagem);
    throw Abandono{};
}

// TiraAcentosXML: the 49-character accent table.
QString plano(const QString& t) { return invoices::RemoveAcentosNFSe(t); }

// Takes a copy, so the caller's text is untouched: "12.345/6-7" gives "1234567".
QString semPontuacao(QString t)
{
    return t.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
}

const QString kUnidadeSemCnpj = QStringLiteral(
    " está com a opção \"Usar os dados desta unidade automaticamente\" marcada, mas não foi preenchido o CNPJ desta unidade. "
    "Favor verificar. Processo cancelado.");
const QString kUnidadeSemInscricao = QStringLiteral(
    " está com a opção \"Usar os dados desta unidade automaticamente\" marcada, mas não foi preenchida a Inscrição Municipal "
    "desta unidade. Favor verificar. Processo cancelado.");
const QString kUnidadeSemMunicipio = QStringLiteral(
    " está com a opção \"Usar os dados desta unidade automaticamente\" marcada, mas não foi preenchido o Código do Município "
    "desta unidade. Favor verificar. Processo cancelado.");

// The fragment continues the words "há mais", so it has to start with "de um" or "de uma".
QString unidadesDiferentes(const char* oQue)
{
    return QStringLiteral("Foram selecionadas Notas de Unidades diferentes, portanto há mais ") + QString::fromUtf8(oQue) +
           QStringLiteral(" de Prestador de Serviço, impossível prosseguir. Selecione apenas Notas de uma mesma Unidade a cada "
                          "execução do processo.");
}

// Here the fragment opens the sentence and must carry its own verb, unlike in unidadesDiferentes.
QString maisDeUm(const char* oQue)
{
    return QString::fromUtf8(oQue) + QStringLiteral(" para o Prestador de Serviços. Impossível prosseguir. Você deve selecionar "
                                                    "notas com Unidades iguais a cada execução do processo.");
}

// soObservacao reduces the service description to the invoice's remarks in AdicionaServico.
// codigoClienteTomador lets AdicionaIdentificacaoTomador fall back on the client's CnpjCpfCliente.
const core::ChavePerfil<PerfilNFSeBH> kPerfisNFSeBH[] = {
    {"Ulvest", &PerfilNFSeBH::soObservacao},
    {"Marvik|Norvik|Tessar", &PerfilNFSeBH::codigoClienteTomador},
};

} // namespace tformnfsedetail

PerfilNFSeBH PerfilDocumentosNFSeBH(const QString& perfil) { return core::ChavesDoPerfil(tformnfsedetail::kPerfisNFSeBH, perfil); }

QString FormataValorNFSe(Currency valor) { return valor.rounded(2).toString(2); }

// The profile, the firm's CNPJ and the namespace are read once, when the form is built.
TForm_NFSe::TForm_NFSe(db::Database db)
    : perfil(shell::programa().perfil.Codigo), cnpjFirma(shell::programa().perfil.CNPJ),
      namespaceAbrasf(LeConfiguracaoWsNFSe().namespaceAbrasf), m_db(std::move(db))
{
}

// Defined here, where xmlwriter.h is included, because deleting the writer held by m_w needs its
// complete type.
TForm_NFSe::~TForm_NFSe() = default;

// A request names a single provider, so all selected invoices must lead to the same CNPJ,
// municipal inscription and municipality. The units of the invoices are checked first, then the
// firm's own data for invoices without a unit. The first problem found is shown and ends the
// check.
bool TForm_NFSe::ValidaPrestadorNotas(const QStringList& notas)
{
    using namespace tformnfsedetail;
    QString cnpj, inscricao, municipio, socios;
    bool temUnidade = false;
    for (const DadosPrestadorNFSe& u : UnidadesRpsDasNotas(m_db, notas)) {
        QString erro;
        if (u.cnpj.isEmpty()) erro = QStringLiteral("A unidade ") + u.descricao + kUnidadeSemCnpj;
        else if (u.inscricao.isEmpty()) erro = QStringLiteral("A unidade ") + u.descricao + kUnidadeSemInscricao;
        else if (u.municipio.isEmpty()) erro = QStringLiteral("A unidade ") + u.descricao + kUnidadeSemMunicipio;
        else if (temUnidade && u.cnpj != cnpj) erro = unidadesDiferentes("de um CNPJ");
        else if (temUnidade && u.inscricao != inscricao) erro = unidadesDiferentes("de uma Inscrição Municipal");
        else if (temUnidade && u.municipio != municipio) erro = unidadesDiferentes("de um Código de Município");
        if (!erro.isEmpty()) {
            ui::showMessage(erro);
            return false;
        }
        cnpj = u.cnpj;
        inscricao = u.inscricao;
        municipio = u.municipio;
        // The partners are not compared; the text of the last unit read is kept.
        socios = u.socios;
        temUnidade = true;
    }
    // Invoices without a unit are issued by the firm itself. In a mixed selection the firm must
    // therefore match the units already accepted.
    if (NotasSemUnidadeRps(m_db, notas) > 0) {
        const std::optional<DadosPrestadorNFSe> firma = PrestadorDaFirma(m_db);
        QString erro;
        if (!firma) {
            erro = QStringLiteral("Não foi possível encontrar o CNPJ, Inscrição Municipal e Código do Município do Prestador de "
                                  "Serviços. Verifique o ID utilizado e os parâmetros gerais do sistema.");
        } else {
            // The firm's CNPJ comes from the installation profile, reduced to digits; the
            // inscription and the municipality come from the row read by PrestadorDaFirma.
            const QString cnpjDaFirma = core::ApenasNumeros(cnpjFirma);
            if (temUnidade) {
                // An empty firm value needs no test of its own in this branch: the unit's value is
                // known to be filled, so the two differ and the mismatch is reported.
                if (cnpjDaFirma != cnpj) erro = maisDeUm("Foi encontrado mais de um CNPJ");
                else if (firma->inscricao != inscricao) erro = maisDeUm("Foi encontrada mais de uma Inscrição Municipal");
                else if (firma->municipio != municipio) erro = maisDeUm("Foi encontrado mais de um Código do Município");
            } else if (cnpjDaFirma.isEmpty()) {
                erro = QStringLiteral("Não foi possível encontrar o CNPJ do Prestador de Serviços. Verifique o ID utilizado.");
            } else if (firma->inscricao.isEmpty()) {
                erro = QStringLiteral("Não foi possível encontrar a Inscrição Municipal do Prestador de Serviços. Verifique os "
                                      "parâmetros gerais do sistema.");
            } else if (firma->municipio.isEmpty()) {
                erro = QStringLiteral("Não foi possível encontrar o Código do Município do Prestador de Serviços. Verifique os "
                                      "parâmetros gerais do sistema.");
            }
            cnpj = cnpjDaFirma;
            inscricao = firma->inscricao;
            municipio = firma->municipio;
            socios = firma->socios;
        }
        if (!erro.isEmpty()) {
            ui::showMessage(erro);
            return false;
        }
    }
    // The fields are written only after every check has passed, so a refused selection leaves the
    // previous provider in place. If neither pass finds anything, they are emptied and the result
    // is still true; GeraXMLLote then stops on its count of invoices.
    CnpjPrestador = cnpj;
    InscricaoPrestador = inscricao;
    MunicipioPrestador = municipio;
    SociosPrestador = socios;
    return true;
}

// Fills the same fields as ValidaPrestadorNotas for a single unit, but without checks or messages.
// An unknown unit falls back to the firm, and if the firm has no row either, only the CNPJ from
// the profile is set.
void TForm_NFSe::CarregaPrestadorUnidade(const QString& unidade)
{
    DadosPrestadorNFSe p;
    if (const std::optional<DadosPrestadorNFSe> u = UnidadeRps(m_db, unidade)) {
        p = *u;
    } else {
        p = PrestadorDaFirma(m_db).value_or(DadosPrestadorNFSe{});
        p.cnpj = core::ApenasNumeros(cnpjFirma);
    }
    CnpjPrestador = p.cnpj;
    InscricaoPrestador = p.inscricao;
    MunicipioPrestador = p.municipio;
    SociosPrestador = p.socios;
}

void TForm_NFSe::AbreDadosRps()
{
    // The namespace is spelled out because this method has the same name as the free function and
    // hides it. The rows and QuantidadeRps are a snapshot of edtNF, so call this again after the
    // selection changes.
    m_dadosRps = nfse_transmission::AbreDadosRps(m_db, edtNF);
    QuantidadeRps = int(m_dadosRps.size());
}

QList<DadosCancelamentoNFSe> TForm_NFSe::AbreDadosCancelamento()
{
    return nfse_transmission::AbreDadosCancelamento(m_db, edtNF);
}

// Runs conteudo between the start and the end of the root element and leaves the result in
// XMLEnvio. XMLEnvio is cleared first, so after a false result it is empty and never holds the
// previous document.
bool TForm_NFSe::documento(const QString& raiz, const std::function<void()>& conteudo, bool blankNaDeclaracao)
{
    XMLEnvio.clear();
    m_w = std::make_unique<xml::XmlWriter>(false);
    try {
        m_w->startElement(raiz, namespaceAbrasf);
        conteudo();
        m_w->endElement();
    } catch (const tformnfsedetail::Abandono&) {
        // Drops the half-written document, which is why a check may throw with elements still
        // open.
        m_w.reset();
        return false;
    }
    // The declaration is put in front by hand because its form varies: consultaLote asks for the
    // one without a blank before the closing mark.
    XMLEnvio = (blankNaDeclaracao ? QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")
                                  : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) +
               QString::fromUtf8(m_w->finish()).trimmed();
    m_w.reset();
    return true;
}

// The references are collected in the order the signatures appear in the document: one for each
// RPS, written inside AdicionaLoteRps, and the batch last. Two invoices give three references,
// ending in "lote".
bool TForm_NFSe::documentoLote(const QString& raiz)
{
    ReferenciasAssinatura.clear();
    ReferenciasRps.clear();
    return documento(raiz, [this] {
        AdicionaLoteRps();
        AdicionaAssinaturaModelo(QStringLiteral("Ass_lote"), QStringLiteral("lote"));
        ReferenciasAssinatura << QStringLiteral("lote");
    });
}

// Sending and generation share the whole content and differ only in the root element.
bool TForm_NFSe::XMLEnviarLoteRps() { return documentoLote(QStringLiteral("EnviarLoteRpsEnvio")); }

bool TForm_NFSe::XMLGerarNfse() { return documentoLote(QStringLiteral("GerarNfseEnvio")); }

bool TForm_NFSe::XMLCancelarNfse(const QString& numeroNfse)
{
    // Emptied here and filled again by AdicionaInfPedidoCancelamento while the document is
    // written.
    ReferenciasAssinatura.clear();
    return documento(QStringLiteral("CancelarNfseEnvio"), [this, &numeroNfse] { AdicionaPedidoCancelamento(numeroNfse); });
}

// Both batch consults carry just the provider and the protocol and write no signature model. The
// provider fields must already be loaded, as nothing here reads them from the database.
bool TForm_NFSe::consultaLote(const QString& raiz)
{
    return documento(
        raiz,
        [this] {
            AdicionaPrestador();
            m_w->textElement(QStringLiteral("Protocolo"), edtProtocolo);
        },
        false);
}

bool TForm_NFSe::XMLConsultarSituacaoLoteRps() { return consultaLote(QStringLiteral("ConsultarSituacaoLoteRpsEnvio")); }

bool TForm_NFSe::XMLConsultarLoteRps() { return consultaLote(QStringLiteral("ConsultarLoteRpsEnvio")); }

bool TForm_NFSe::XMLConsultarNfseRps()
{
    // An RPS that is not found still produces a document, with the number typed, an empty type and
    // an empty series. The series is filled only when the row names an invoice.
    const DadosConsultaRps rps = AbreDadosConsultaRps(m_db, edtNumRps).value_or(DadosConsultaRps{});
    NumeroRps = edtNumRps;
    return documento(QStringLiteral("ConsultarNfseRpsEnvio"), [this, &rps] {
        AdicionaIdentificacaoRps(NumeroRps, rps.nota.isEmpty() ? QString() : SerieRpsLote(), rps.Tipo);
        AdicionaPrestador();
    });
}

// Writes the batch header and one Rps for each row loaded by AbreDadosRps. NumeroRps is shared
// state: it is set for each invoice before AdicionaRpsXML, whose methods read it instead of taking
// it as a parameter.
void TForm_NFSe::AdicionaLoteRps()
{
    using namespace tformnfsedetail;
    xml::XmlWriter& w = *m_w;
    w.startElement(QStringLiteral("LoteRps"));
    // This Id is the one documentoLote refers to in the batch signature, so the two texts must
    // stay equal.
    w.attribute(QStringLiteral("Id"), QStringLiteral("lote"));
    w.attribute(QStringLiteral("versao"), QStringLiteral("1.00"));
    w.textElement(QStringLiteral("NumeroLote"), QString::number(NumeroLote));
    w.textElement(QStringLiteral("Cnpj"), CnpjPrestador);
    w.textElement(QStringLiteral("InscricaoMunicipal"), InscricaoPrestador);
    w.textElement(QStringLiteral("QuantidadeRps"), QString::number(QuantidadeRps));
    w.startElement(QStringLiteral("ListaRps"));
    const QString serie = SerieRpsLote();
    for (const DadosRpsNFSe& r : m_dadosRps) {
        if (r.rps_Enviada) {
            // Recorded before the question is asked, so the audit has the entry whatever the
            // answer.
            core::GravaSeg(QStringLiteral("NFSe WS"), QStringLiteral("Duplicidade de envio"), r.nota, QString::number(NumeroLote),
                           QString());
            const QString pergunta =
                QStringLiteral("ATENÇÃO!!! Já houve um provável envio da nota fiscal número ") + r.nota +
                QStringLiteral(" para a prefeitura.\rCuidado para que essa NFS-e não seja gerada em duplicidade!\r\r"
                               "Nesse caso, você deve acessar o site da prefeitura e conferir se essa nota já foi enviada "
                               "anteriormente.\rSe a nota já existir no site, este processo deve ser cancelado.\r\r"
                               "A nota já existe no site?");
            // Answering yes means the invoice is already at the city hall, and it gives up the
            // whole batch, not just this invoice. No further message is needed, so Abandono is
            // thrown directly.
            if (ui::confirm(pergunta)) throw Abandono{};
        }
        // A number the invoice already has is used again, so a repeated send keeps its RPS. A new
        // one is taken only when there is none.
        NumeroRps = RpsDaNota(m_db, r.nota);
        if (NumeroRps.isEmpty()) NumeroRps = ProximoNumeroRps(m_db, core::DataServidor(m_db).date());
        try {
            GravaRpsNota(m_db, r.nota, NumeroRps, serie);
        } catch (const std::exception&) {
            // The number is stored again when the city's answer is read.
        }
        // Must be built exactly like the Id in AdicionaInfRps, or the signature would point at
        // nothing: number 15 and series "A" give "rps:15A".
        ReferenciasAssinatura << QStringLiteral("rps:") + NumeroRps + serie;
        // Keeps invoice, number, series and type together, separated by ";", for example
        // "120;15;A;1".
        ReferenciasRps << QStringList{r.nota, NumeroRps, serie, r.Tipo}.join(QLatin1Char(';'));
        AdicionaRpsXML(r);
    }
    w.endElement(); // ListaRps
    w.endElement(); // LoteRps
}

// The signature comes after InfRps and inside the same Rps, and refers to the Id that
// AdicionaInfRps has just written.
void TForm_NFSe::AdicionaRpsXML(const DadosRpsNFSe& r)
{
    const QString id = QStringLiteral("rps:") + NumeroRps + SerieRpsLote();
    m_w->startElement(QStringLiteral("Rps"));
    AdicionaInfRps(r);
    // The signature's Id is an XML ID (no ':'), which the published schema requires.
    AdicionaAssinaturaModelo(QStringLiteral("Ass_rps_") + NumeroRps + SerieRpsLote(), id);
    m_w->endElement();
}

void TForm_NFSe::AdicionaInfRps(const DadosRpsNFSe& r)
{
    using namespace tformnfsedetail;
    // The issue date sent is the database server's date and time at this moment, not a field of
    // the invoice.
    const QDateTime emissao = core::DataServidor(m_db);
    if (!emissao.isValid()) abandona(QStringLiteral("Dados da nota fiscal incompletos: falta data de emissão."));
    if (r.vNaturezaOperacao.isEmpty()) abandona(QStringLiteral("Nota fiscal sem Natureza de Operação informada."));
    if (r.vOptanteSimplesNacional.isEmpty()) abandona(QStringLiteral("Faltou informar se é optante pelo Simples Nacional."));
    if (r.vIncentivadorCultural.isEmpty()) abandona(QStringLiteral("Faltou informar se é incentivador cultural"));
    xml::XmlWriter& w = *m_w;
    w.startElement(QStringLiteral("InfRps"));
    w.attribute(QStringLiteral("Id"), QStringLiteral("rps:") + NumeroRps + SerieRpsLote());
    // This check runs with InfRps already open, which does no harm because documento() discards
    // the writer when a check fails.
    if (r.nota.isEmpty() || r.Tipo.isEmpty())
        abandona(QStringLiteral("Dados da nota fiscal incompletos: falta número, série ou tipo."));
    AdicionaIdentificacaoRps(NumeroRps, SerieRpsLote(), r.Tipo);
    w.textElement(QStringLiteral("DataEmissao"), emissao.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
    w.textElement(QStringLiteral("NaturezaOperacao"), r.vNaturezaOperacao);
    // An empty or non-numeric value converts to 0, so the element is left out in that case as
    // well.
    if (r.vRegimeEspecialTributacao.toInt() > 0)
        w.textElement(QStringLiteral("RegimeEspecialTributacao"), r.vRegimeEspecialTributacao);
    w.textElement(QStringLiteral("OptanteSimplesNacional"), r.vOptanteSimplesNacional);
    w.textElement(QStringLiteral("IncentivadorCultural"), r.vIncentivadorCultural);
    w.textElement(QStringLiteral("Status"), QStringLiteral("1"));
    AdicionaServico(r);
    // Tested without punctuation because AdicionaPrestador writes it that way; a CNPJ made only of
    // separators counts as missing.
    if (semPontuacao(CnpjPrestador).isEmpty()) abandona(QStringLiteral("Falta o CNPJ do prestador"));
    AdicionaPrestador();
    // Without a company name the whole Tomador is left out, including any document number, address
    // or contact on the row.
    if (!r.vRazaoSocial.isEmpty()) AdicionaTomador(r);
    // IntermediarioServico: the invoices name no intermediary, so it is never written.
    w.endElement();
}

void TForm_NFSe::AdicionaIdentificacaoRps(const QString& numero, const QString& serie, const QString& tipo)
{
    m_w->startElement(QStringLiteral("IdentificacaoRps"));
    m_w->textElement(QStringLiteral("Numero"), numero);
    m_w->textElement(QStringLiteral("Serie"), serie);
    m_w->textElement(QStringLiteral("Tipo"), tipo);
    m_w->endElement();
}

void TForm_NFSe::AdicionaServico(const DadosRpsNFSe& r)
{
    using namespace tformnfsedetail;
    // The cut to 2000 characters applies to both forms of the description. In the usual form,
    // items "Limpeza" and remarks "mensal" with no partners give "Limpeza - mensal".
    const QString descricao = (PerfilDocumentosNFSeBH(perfil).soObservacao
                                   ? r.obs
                                   : r.descricaoItens + QStringLiteral(" - ") + r.obs + SociosPrestador.trimmed())
                                  .left(2000);
    if (r.vItemListaServico.isEmpty()) abandona(QStringLiteral("Falta a informação de Tipo de Serviço na nota fiscal"));
    // The remarks have their own flag because the usual description contains at least " - " and so
    // would never test as empty.
    if (!r.temObs) abandona(QStringLiteral("Falta a discriminação dos dados do serviço."));
    if (r.vCodigoMunicipio.isEmpty()) abandona(QStringLiteral("Falta o código do município."));
    xml::XmlWriter& w = *m_w;
    w.startElement(QStringLiteral("Servico"));
    AdicionaValores(r);
    w.textElement(QStringLiteral("ItemListaServico"), plano(r.vItemListaServico));
    // The schema takes the bare code, so "6201-5/01" is written as "6201501".
    w.optionalElement(QStringLiteral("CodigoCnae"), core::ApenasNumeros(r.CNAE).left(7));
    w.optionalElement(QStringLiteral("CodigoTributacaoMunicipio"), r.vCodigoTributacaoMunicipio);
    w.textElement(QStringLiteral("Discriminacao"), plano(descricao));
    w.textElement(QStringLiteral("CodigoMunicipio"), r.vCodigoMunicipio);
    w.endElement();
}

void TForm_NFSe::AdicionaValores(const DadosRpsNFSe& r)
{
    xml::XmlWriter& w = *m_w;
    // Both are constants that no invoice field feeds, so BaseCalculo follows ValorServicos alone.
    const Currency deducoes, descontoIncondicionado;
    w.startElement(QStringLiteral("Valores"));
    w.textElement(QStringLiteral("ValorServicos"), FormataValorNFSe(r.valorServicos));
    w.textElement(QStringLiteral("ValorDeducoes"), FormataValorNFSe(deducoes));
    w.textElement(QStringLiteral("ValorPis"), FormataValorNFSe(r.valorPis));
    w.textElement(QStringLiteral("ValorCofins"), FormataValorNFSe(r.valorCofins));
    w.textElement(QStringLiteral("ValorInss"), FormataValorNFSe(r.valorInss));
    w.textElement(QStringLiteral("ValorIr"), FormataValorNFSe(r.valorIr));
    w.textElement(QStringLiteral("ValorCsll"), FormataValorNFSe(r.valorCsll));
    // "1" says that ISS is withheld and "2" that it is not; any non-zero sum counts as withheld.
    w.textElement(QStringLiteral("IssRetido"), r.somaIssRetido.isZero() ? QStringLiteral("2") : QStringLiteral("1"));
    w.textElement(QStringLiteral("ValorIss"), FormataValorNFSe(r.valorIss));
    w.textElement(QStringLiteral("OutrasRetencoes"), FormataValorNFSe(Currency()));
    w.textElement(QStringLiteral("BaseCalculo"), FormataValorNFSe(r.valorServicos - deducoes - descontoIncondicionado));
    // The invoice holds a percentage and the city expects a fraction, so 5 is sent as 0.05. The
    // decimal comma is replaced because XML numbers use a point.
    w.textElement(QStringLiteral("Aliquota"),
                  core::FormataDecimais(4, false, r.maiorAliquota / 100).replace(QLatin1Char(','), QLatin1Char('.')));
    w.endElement();
}

// Used by the RPS as well as by the consults, so it relies on the provider fields and not on any
// invoice row.
void TForm_NFSe::AdicionaPrestador()
{
    m_w->startElement(QStringLiteral("Prestador"));
    m_w->textElement(QStringLiteral("Cnpj"), tformnfsedetail::semPontuacao(CnpjPrestador));
    m_w->optionalElement(QStringLiteral("InscricaoMunicipal"), InscricaoPrestador);
    m_w->endElement();
}

void TForm_NFSe::AdicionaTomador(const DadosRpsNFSe& r)
{
    m_w->startElement(QStringLiteral("Tomador"));
    AdicionaIdentificacaoTomador(r);
    m_w->textElement(QStringLiteral("RazaoSocial"), tformnfsedetail::plano(r.vRazaoSocial));
    // The street decides for the whole address: without it, the number, district, city and postal
    // code are not sent either.
    if (!r.eEndereco.isEmpty()) AdicionaEnderecoTomador(r);
    if (!r.vFoneTomador.isEmpty() || !r.vEmailTomador.isEmpty()) AdicionaContatoTomador(r);
    m_w->endElement();
}

// The number on the row itself comes first. The client's own number is tried only under the
// profile that allows it, and only if it passes VerificaCPFCNPJ. With no number at all the element
// is omitted, and the municipal inscription goes with it.
void TForm_NFSe::AdicionaIdentificacaoTomador(const DadosRpsNFSe& r)
{
    QString numero = r.tCpfCnpj.trimmed();
    if (numero.isEmpty() && PerfilDocumentosNFSeBH(perfil).codigoClienteTomador && core::VerificaCPFCNPJ(r.CnpjCpfCliente))
        numero = r.CnpjCpfCliente;
    if (numero.isEmpty()) return;
    m_w->startElement(QStringLiteral("IdentificacaoTomador"));
    AdicionaCpfCnpj(numero);
    m_w->optionalElement(QStringLiteral("InscricaoMunicipal"), r.tInscricaoMunicipal);
    m_w->endElement();
}

void TForm_NFSe::AdicionaCpfCnpj(const QString& numero)
{
    const QString n = tformnfsedetail::semPontuacao(numero);
    m_w->startElement(QStringLiteral("CpfCnpj"));
    // The length alone decides: 11 characters after removing punctuation make a Cpf, any other
    // length a Cnpj.
    m_w->textElement(n.size() == 11 ? QStringLiteral("Cpf") : QStringLiteral("Cnpj"), n);
    m_w->endElement();
}

void TForm_NFSe::AdicionaEnderecoTomador(const DadosRpsNFSe& r)
{
    using namespace tformnfsedetail;
    QString cep = r.eCep;
    // The postal code is sent without separators: "12.345-678" becomes "12345678".
    cep.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    xml::XmlWriter& w = *m_w;
    // The group and the street line inside it share the name Endereco, so the nested element is
    // intended.
    w.startElement(QStringLiteral("Endereco"));
    w.textElement(QStringLiteral("Endereco"), plano(r.eEndereco));
    w.optionalElement(QStringLiteral("Numero"), r.eNumero);
    w.optionalElement(QStringLiteral("Complemento"), plano(r.eComplemento));
    w.optionalElement(QStringLiteral("Bairro"), plano(r.eBairro));
    w.optionalElement(QStringLiteral("CodigoMunicipio"), r.eCodigoMunicipio);
    w.optionalElement(QStringLiteral("Uf"), r.eUf);
    w.optionalElement(QStringLiteral("Cep"), cep);
    w.endElement();
}

void TForm_NFSe::AdicionaContatoTomador(const DadosRpsNFSe& r)
{
    m_w->startElement(QStringLiteral("Contato"));
    m_w->optionalElement(QStringLiteral("Telefone"), core::ApenasNumeros(r.vFoneTomador));
    m_w->optionalElement(QStringLiteral("Email"), r.vEmailTomador);
    m_w->endElement();
}

void TForm_NFSe::AdicionaPedidoCancelamento(const QString& numeroNfse)
{
    m_w->startElement(QStringLiteral("Pedido"));
    // Must run before the signature, because it puts the request's Id into ReferenciasAssinatura,
    // and the next line reads it from there. In the other order the signature would refer to an
    // empty Id.
    AdicionaInfPedidoCancelamento(numeroNfse);
    AdicionaAssinaturaModelo(QStringLiteral("Ass_Cancelamento"), ReferenciasAssinatura.value(0));
    m_w->endElement();
}

void TForm_NFSe::AdicionaInfPedidoCancelamento(const QString& numeroNfse)
{
    NumeroPedidoCancelamento = ProximoPedidoCancelamento(m_db, core::DataServidor(m_db).date());
    // Joins the prefix, CNPJ, inscription and request number without separators: "11", "22" and
    // "3" give "pedidoCancelamento_11223".
    const QString id = QStringLiteral("pedidoCancelamento_") + CnpjPrestador + InscricaoPrestador + NumeroPedidoCancelamento;
    // Replaces the list instead of adding to it, since a cancellation has a single signature.
    ReferenciasAssinatura = QStringList{id};
    m_w->startElement(QStringLiteral("InfPedidoCancelamento"));
    m_w->attribute(QStringLiteral("Id"), id);
    AdicionaIdentificacaoNfse(numeroNfse);
    m_w->textElement(QStringLiteral("CodigoCancelamento"), edtCodigoCancelamento);
    m_w->endElement();
}

void TForm_NFSe::AdicionaIdentificacaoNfse(const QString& numeroNfse)
{
    m_w->startElement(QStringLiteral("IdentificacaoNfse"));
    m_w->textElement(QStringLiteral("Numero"), numeroNfse);
    m_w->textElement(QStringLiteral("Cnpj"), CnpjPrestador);
    m_w->textElement(QStringLiteral("InscricaoMunicipal"), InscricaoPrestador);
    m_w->textElement(QStringLiteral("CodigoMunicipio"), MunicipioPrestador);
    m_w->endElement();
}

// nome becomes the signature's own Id, while referencia is the Id of the element it covers;
// swapping them would make the signature refer to itself.
void TForm_NFSe::AdicionaAssinaturaModelo(const QString& nome, const QString& referencia)
{
    EscreveModeloAssinatura(*m_w, VarianteAssinatura::TelaNFSe, referencia, nome);
}

// Prepares a batch from selection to signed file; geracao chooses the generation request instead
// of the send. The provider check and the rows come first, so that a refused or empty selection
// uses up no batch number.
bool TForm_NFSe::GeraXMLLote(bool geracao)
{
    if (!ValidaPrestadorNotas(edtNF)) return false;
    AbreDadosRps();
    if (QuantidadeRps == 0) {
        ui::showMessage(QStringLiteral("Não foram selecionadas Notas Fiscais."));
        return false;
    }
    ReferenciasAssinatura.clear();
    // Needed before the following steps: the file names are adjusted after it, the invoices are
    // linked to it and AdicionaLoteRps writes it into the document.
    NumeroLote = ProximoNumeroLote(m_db);
    AjustaNomesArquivos();
    try {
        VinculaNotasLote(m_db, edtNF, NumeroLote, cbHomologacao);
    } catch (const std::exception&) {
        // The batch link is written again with the protocol of the answer.
    }
    if (!(geracao ? XMLGerarNfse() : XMLEnviarLoteRps())) return false;
    if (!AssinaEGravaXML()) return false;
    gravaAuditoria(geracao ? QStringLiteral("Geracao da NFSe") : QStringLiteral("Recepcao Lote de RPS"), QStringLiteral("Gerou XML"));
    // Marked only once the signed file is on disk, so a failed check or signature leaves the
    // invoices unmarked. No answer from the city is awaited here, which is why a later attempt
    // speaks only of a probable send.
    MarcaNotasEnviadas(m_db, edtNF);
    return true;
}

// Follows the same steps as GeraXMLLote, but neither links the invoices to the batch nor marks
// them as sent.
bool TForm_NFSe::GeraXMLCancelamento()
{
    if (!ValidaPrestadorNotas(edtNF)) return false;
    const QList<DadosCancelamentoNFSe> notas = AbreDadosCancelamento();
    if (notas.isEmpty()) {
        ui::showMessage(QStringLiteral("Não foram encontradas notas com o número de NFS-e informado."));
        return false;
    }
    ReferenciasAssinatura.clear();
    NumeroLote = ProximoNumeroLote(m_db);
    AjustaNomesArquivos();
    // The document carries one cancellation request, built from the first row found.
    if (!XMLCancelarNfse(notas.first().NumeroNFSe)) return false;
    if (!AssinaEGravaXML()) return false;
    gravaAuditoria(QStringLiteral("Cancela NFSe"), QStringLiteral("Gerou XML"));
    return true;
}

bool TForm_NFSe::AssinaEGravaXML()
{
    XMLAssinado.clear();
    // The certificate is chosen once and kept, so later documents of this form are signed with it
    // without choosing again.
    if (!Certificado) CertificadoAssinatura(Certificado, wizard);
    if (!ExecutaAssinatura(XMLEnvio, Certificado, XMLAssinado, ReferenciasAssinatura)) return false;
    QFile arquivo(edtArqXML);
    // An existing file is replaced. The text is written as UTF-8 to agree with the encoding named
    // in the XML declaration.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(XMLAssinado.toUtf8()) < 0) {
        ui::showMessage(QStringLiteral("Não foi possível gravar o arquivo ") + edtArqXML + QStringLiteral("."));
        return false;
    }
    return true;
}

} // namespace lavrix::nfse_transmission
