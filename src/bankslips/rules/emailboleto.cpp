#include "bankslips/rules/emailboleto.h"

#include "bankslips/data/emailboletodados.h"
#include "bankslips/rules/textosemailboleto.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/services/documentosnfse.h"
#include "core/session.h"
#include "mail/mailhelpers.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace lavrix::bankslips {

namespace {
using text::s;

// The file name a stored link ends in, whichever separator it was written
// with; never a path.
QString nomeArquivoDoLink(const QString& link)
{
    const qsizetype barra = std::max(link.lastIndexOf(QLatin1Char('/')), link.lastIndexOf(QLatin1Char('\\')));
    const QString nome = link.mid(barra + 1).trimmed();
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) return s("documento");
    return nome;
}

// The document's version downloaded as <folder>/<id>/<its file name>, so
// two documents of one name never meet; empty when it could not be.
QString baixaDocumentoBoleto(const DocumentoGEDBoleto& d, AmbienteEmailBoleto& amb)
{
    if (!amb.baixa) return {};
    if (!amb.pastaDownloads) amb.pastaDownloads = std::make_shared<PastaEnvioBoleto>(amb.pastaTrabalhoGed);
    const QString base = amb.pastaDownloads->caminho();
    if (base.isEmpty()) return {};
    const QDir pasta(QDir(base).filePath(QString::number(d.id)));
    if (!QDir().mkpath(pasta.path())) return {};
    const QString alvo = pasta.filePath(nomeArquivoDoLink(d.link));
    QFile::remove(alvo);
    if (!amb.baixa(d.id, d.versao, d.nick, alvo) || !QFileInfo(alvo).isFile()) return {};
    return alvo;
}

LayoutImpressao layoutDoBoleto(int codigo)
{
    if (codigo == int(LayoutImpressao::Entrega)) return LayoutImpressao::Entrega;
    if (codigo == int(LayoutImpressao::Carne)) return LayoutImpressao::Carne;
    return LayoutImpressao::Padrao;
}

Resultado<QString> pdfDoBoletoEmail(db::Database& db, const BoletoEmail& b, const QString& conta, AmbienteEmailBoleto& amb)
{
    Resultado<ConfiguracaoBoleto> c =
        ConfiguraBoletoBanco(db, conta.isEmpty() ? b.conta : conta, QString(), false, amb.empresa, amb.pastaPrograma);
    if (!c) return Resultado<QString>::falha(c.erro());
    c.valor().layoutImpressao = layoutDoBoleto(b.layoutImpressao);
    if (!amb.geraPdf) return Resultado<QString>::falha(core::notAvailableMessage());
    return amb.geraPdf(db, c.valor(), {b.codigo}, true);
}
} // namespace

TextosEmailBoleto BuscaTextosEmailBoleto(db::Database& db, const QString& usuario, const QString& unidade,
                                         const QString& nomeFirma)
{
    std::optional<TextosConfigEmail> t;
    if (!unidade.isEmpty()) {
        if (const std::optional<mail::EmailConfig> c = mail::buscaConfigEmail(db, usuario, unidade))
            t = TextosConfigEmail{c->assuntoBoleto, c->mensagemBoleto, c->nomeEmitente};
    } else {
        t = LeTextosEmailSemUnidade(db, usuario);
    }
    if (!t) return {};
    return {t->assunto, t->mensagem, t->emitente.isEmpty() ? nomeFirma : t->emitente};
}

PastaEnvioBoleto::PastaEnvioBoleto(const QString& pastaTrabalho)
{
    const QString raiz = pastaTrabalho.trimmed().isEmpty() ? QDir(QDir::tempPath()).filePath(s("Lavrix")) : pastaTrabalho;
    const QString base = QDir(raiz).filePath(s("EnvBoleto"));
    if (!QDir().mkpath(base)) return;
    auto p = std::make_unique<QTemporaryDir>(QDir(base).filePath(s("envio-XXXXXX")));
    if (p->isValid()) m_pasta = std::move(p);
}

PastaEnvioBoleto::~PastaEnvioBoleto() = default;

QString PastaEnvioBoleto::caminho() const { return m_pasta ? m_pasta->path() : QString(); }

AmbienteEmailBoleto AmbienteEmailBoleto::programa()
{
    core::TDatam_Ger& dm = core::datamGer();
    const shell::PerfilInstalacao& firma = shell::programa().perfil;
    AmbienteEmailBoleto a;
    a.usuario = core::session().userCode;
    a.nomeFirma = firma.RazaoSocial;
    a.empresa.nome = firma.RazaoSocial;
    a.pastaPrograma = core::PastaBaseLavrix();
    a.gedWebService = dm.LeParametroLogico(s("GEDWebService"));
    a.vinculaDocsDebite = dm.LeParametroLogico(s("VincularGEDsDebiteNaCPR"));
    a.pastaTrabalhoGed = dm.sistemaTexto(s("GED_PathWorkPlace"));
    a.nfse = core::service<core::DocumentosNFSe>();
    return a;
}

void AnexaDocumentosGEDBoleto(db::Database& db, QStringList& anexos, const QList<int>& boletos, AmbienteEmailBoleto& amb)
{
    const QList<int> cprs = LeCPRsDosBoletos(db, boletos);
    if (cprs.isEmpty()) return;
    QList<DocumentoGEDBoleto> documentos = LeDocumentosCPRDosBoletos(db, boletos);
    if (amb.vinculaDocsDebite) documentos += LeDocumentosDebiteDasCPRs(db, cprs);
    documentos += LeDocumentosCPRDasNFsDosBoletos(db, boletos);
    QSet<int> vistos;
    for (const DocumentoGEDBoleto& d : documentos) {
        if (vistos.contains(d.id)) continue;
        vistos.insert(d.id);
        QString arquivo;
        if (amb.gedWebService) arquivo = baixaDocumentoBoleto(d, amb);
        else if (!d.link.trimmed().isEmpty() && QFileInfo(d.link).isFile()) arquivo = d.link;
        if (!arquivo.isEmpty() && !anexos.contains(arquivo)) anexos << arquivo;
    }
}

Resultado<EmailBoleto> MontaEmailBoleto(db::Database& db, int boleto, const QString& unidade, const OpcoesEmailBoleto& o,
                                        AmbienteEmailBoleto& amb, const QString& conta)
{
    EmailBoleto e;
    const TextosEmailBoleto textos = BuscaTextosEmailBoleto(db, amb.usuario, unidade, amb.nomeFirma);
    e.assunto = textos.assunto;
    e.corpo = textos.mensagem;

    if (!o.boleto && o.nfse) {
        e.corpo = BlocoNF(e.corpo);
        e.assunto = s("ENVIO DE NFSe");
    }
    if (o.boleto) {
        if (const std::optional<BoletoEmail> b = LeBoletoEmail(db, boleto)) {
            e.assunto = SubstituiCamposBoleto(e.assunto, *b, textos.emitente);
            if (e.assunto.isEmpty()) e.assunto = s("Envio de Boleto");
            e.corpo = SubstituiCamposBoleto(e.corpo, *b, textos.emitente);
            if (e.corpo.isEmpty()) e.corpo = CorpoPadraoBoleto(*b);
            const Resultado<QString> pdf = pdfDoBoletoEmail(db, *b, conta, amb);
            if (!pdf) return Resultado<EmailBoleto>::falha(pdf.erro());
            e.anexos << pdf.valor();
        }
    }

    // The invoice block goes unless an invoice with its stored document
    // fills it: no invoice, an invoice still without its NFS-e, or one kept
    // only at the gateway never leaves the markers and placeholders in the
    // client's mail.
    bool preencheNF = false;
    if (o.nfse) {
        const QList<NotaEmailBoleto> notas = LeNotasDoBoleto(db, boleto);
        if (!notas.isEmpty()) {
            const NotaEmailBoleto& n = notas.first();
            if (e.corpo.isEmpty() && n.xmlGuardado) {
                e.assunto += s(" (") + n.numeroNFSe + s(")");
                e.corpo = CorpoPadraoNFSe(n);
            }
            const bool emitida = !n.numeroNFSe.isEmpty() && (!n.rps.isEmpty() || !n.linkXml.isEmpty());
            if (emitida && n.xmlGuardado) {
                preencheNF = true;
                e.corpo = SubstituiCamposNF(RemoveMarcadoresNF(e.corpo), n);
                if (amb.nfse) amb.nfse->GeraAnexosNFSe(n.numero, n.numeroNFSe, e.anexos, false);
                e.assunto = SubstituiCamposNF(RemoveMarcadoresNF(e.assunto), n);
            }
        }
    }
    if (!preencheNF) {
        e.corpo = RemoveBlocoNF(e.corpo);
        e.assunto = RemoveBlocoNF(e.assunto);
    }

    e.corpo.replace(s("{EMPRESAEMITENTE}"), textos.emitente);

    if (o.documentos) {
        const QStringList numeros = LeNumDocsDoBoleto(db, boleto);
        if (!numeros.isEmpty()) {
            QString lista;
            for (const QString& n : numeros) lista += n + QLatin1Char(' ');
            e.corpo += QLatin1Char('\r') + s("Seguem as faturas número: ") + lista;
        }
        AnexaDocumentosGEDBoleto(db, e.anexos, {boleto}, amb);
    }
    return e;
}

void EnviaBoletoOutlook(db::Database& db, int boleto, const QString& conta, const QString& emailSacado,
                        const QString& unidade, AmbienteEmailBoleto& amb)
{
    if (emailSacado.trimmed().isEmpty()) {
        ui::warning(s("Não foi encontrado o e-mail do sacado !\rFavor colocar o e-mail no boleto !"));
        return;
    }
    const Resultado<EmailBoleto> e = MontaEmailBoleto(db, boleto, unidade, {true, true, false}, amb, conta);
    if (!e) {
        ui::warning(e.erro());
        return;
    }
    // The body is the user's to write, as the message opened for them.
    mail::EnviaEmailGeral(emailSacado.trimmed(), e->assunto, QString(), unidade, e->anexos, OrigemBoletoCPR(),
                          QString::number(boleto), false, false);
}

QString OrigemBoletoCPR() { return s("BoletoCPR"); }

} // namespace lavrix::bankslips
