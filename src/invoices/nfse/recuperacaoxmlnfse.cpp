/*
 * Finds the document of an issued note again and stores it, and decides which parts of an answer
 * are worth keeping. RecuperaXMLNFSe drives the work: it reads the note, takes the gateway path
 * when a link is present, and otherwise configures the engine, consults by RPS and hands the
 * answer to GravacaoDaConsultaRps. The engine passed in is shared, mutable state, so it is
 * configured for the note right before the consultation. RecuperaXMLEmBranco is a silent way into
 * the same path, starting from an NFS-e number.
 */
#include "invoices/nfse/recuperacaoxmlnfse.h"

#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "invoices/nfse/configuranfse.h"
#include "invoices/nfse/documentoxmlnfse.h"
#include "invoices/reports/pdfnotazz.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QScopeGuard>

#include <exception>

namespace lavrix::invoices {

GravacaoXMLNFSe GravacaoComNFSe(const QString& nota, const QString& provedor, const QByteArray& xml, const NFSeRetornada& x)
{
    GravacaoXMLNFSe g;
    g.nota = nota;
    g.provedor = provedor;
    g.xml = xml;
    g.numeroNFSe = x.numeroNfse;
    g.codVerificacao = x.codigoVerificacao;
    // An invalid date is stored as an empty text. A valid one is written in 24-hour form: 5 March
    // 2024 at half past two in the afternoon gives "05/03/2024 14:30:00", and the competence below
    // has the day only.
    g.dataEmissao = x.dataEmissao.isValid() ? x.dataEmissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
    g.competencia = x.competencia.isValid() ? x.competencia.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    ValoresRetornadosNFSe v;
    v.pis = x.valorPis;
    v.cofins = x.valorCofins;
    v.ir = x.valorIr;
    v.csll = x.valorCsll;
    v.inss = x.valorInss;
    v.valorIss = x.valorIss;
    v.issRetido = x.valorIssRetido;
    v.aliquota = x.aliquota;
    g.valores = v;
    return g;
}

std::optional<GravacaoXMLNFSe> GravacaoDaConsultaRps(const QString& provedor, const QString& nota,
                                                     const NotaRecuperacaoNFSe& n, const RespostaNFSe& r)
{
    const auto igual = [&provedor](const char* p) { return provedor.compare(QLatin1String(p), Qt::CaseInsensitive) == 0; };
    const bool temCodigo = !n.codVerificacao.isEmpty();
    // Whether the note already has a code decides what the answer may overwrite. With a code, a
    // returned NFS-e is taken over only for Prodam and IssDSF; for another provider it is passed
    // over and the note keeps its own number below. Without a code it is taken for every provider.
    // Only the first returned NFS-e is used.
    if (!r.nfse.isEmpty() && (igual("Prodam") || igual("IssDSF") || !temCodigo)) {
        const NFSeRetornada& x = r.nfse.front();
        const QByteArray xml = igual("Prodam") ? x.xml : igual("IssDSF") ? QByteArray("<?xml version=\"1.0\"?>") + r.bruta : r.bruta;
        return GravacaoComNFSe(nota, provedor, xml, x);
    }
    // An issued note keeps its number and code: only its document is replaced.
    if (!temCodigo) return std::nullopt;
    // Dates and returned values stay at their defaults here, since no returned NFS-e was accepted
    // to fill them from.
    GravacaoXMLNFSe g;
    g.nota = nota;
    g.provedor = provedor;
    g.xml = r.bruta;
    g.numeroNFSe = n.numeroNFSe;
    g.codVerificacao = n.codVerificacao;
    return g;
}

void ConfiguraMotorDaNotaNFSe(db::Database& db, NfseEngine& motor, const NotaRecuperacaoNFSe& n)
{
    if (n.unidadeAutomatica) ConfiguraNFSeUnidade(db, motor, n.unidade);
    else ConfiguraNFSeCidade(db, motor, n.cidadeNFSe, false);
    // The environment comes last, so the note's own flag has the final word over what the unit or
    // city configuration put there.
    DefineAmbienteNFSe(motor, n.homologacao);
}

namespace {

bool recuperaDoGatewayNFSe(db::Database& db, const QString& nota, const NotaRecuperacaoNFSe& n, bool silencioso)
{
    QString erro;
    // Failure is told by the text in erro and not by the returned bytes.
    const QByteArray corpo = BaixaLinkNotazz(n.linkXMLNotazz, CaFileNotazz(), &erro);
    if (!erro.isEmpty()) {
        ui::EscondeMensagem();
        if (!silencioso)
            ui::error(QStringLiteral("Não foi possível fazer o download do XML da nota fiscal nº: ") + nota +
                      QStringLiteral("\nErro: ") + erro);
        return false;
    }
    // The lines joined without separators.
    QString xml = QString::fromUtf8(corpo);
    xml.remove(QLatin1Char('\r'));
    xml.remove(QLatin1Char('\n'));
    if (!xml.trimmed().isEmpty()) InsereXMLNFSeSeAusente(db, nota, n.numeroNFSe, xml, core::session().userCode);
    return true;
}

} // namespace

bool RecuperaXMLEmBranco(db::Database& db, NfseEngine& motor, const QString& numeroNFSe)
{
    if (numeroNFSe.trimmed().isEmpty()) return false;
    const QString nota = NotaDoXMLEmBrancoNFSe(db, numeroNFSe.trimmed());
    // The silent flag is fixed to true, and the && keeps the recovery from starting when no blank
    // row was found.
    return !nota.isEmpty() && RecuperaXMLNFSe(db, motor, nota, true);
}

ConsultaRpsNFSe ConsultaRpsDaNotaNFSe(db::Database& db, const NotaRecuperacaoNFSe& n)
{
    ConsultaRpsNFSe c;
    c.prestador = PrestadorConsultaNFSe(db, n.unidade, n.unidadeCnpj, n.unidadeInscricao);
    c.numero = core::ApenasNumeros(n.numRps);
    c.serie = n.serieRps;
    c.numeroNfse = n.numeroNFSe;
    return c;
}

bool RecuperaXMLNFSe(db::Database& db, NfseEngine& motor, const QString& nota, bool silencioso)
{
    const std::optional<NotaRecuperacaoNFSe> n = LeNotaRecuperacaoNFSe(db, nota);
    if (!n) {
        if (!silencioso) ui::warning(QStringLiteral("Não foi encontrada a nota fiscal no banco de dados !"));
        return false;
    }
    ui::MostraMensagem(QStringLiteral(" RECUPERANDO XML DA NFSE ") + n->numeroNFSe);
    // The guard starts only once the note is found and the window shown, and then runs on each
    // return below, those inside the catch blocks included. The explicit EscondeMensagem calls are
    // still needed, because the guard fires only after a box has been raised.
    auto fecha = qScopeGuard([] {
        ui::MostraMensagem(QStringLiteral("............."));
        ui::EscondeMensagem();
    });
    // The link is tested before the CNPJ: a gateway note needs neither the unit's CNPJ nor the
    // engine.
    if (!n->linkXMLNotazz.isEmpty()) return recuperaDoGatewayNFSe(db, nota, *n, silencioso);
    if (n->unidadeCnpj.isEmpty()) {
        ui::EscondeMensagem();
        if (!silencioso) ui::warning(QStringLiteral("Não foi encontrado o CNPJ da unidade !"));
        return false;
    }
    RespostaNFSe resposta;
    // Configuration and consultation share one try because either can throw. An abort gets its own
    // branch so that no second box follows the one already shown.
    try {
        ConfiguraMotorDaNotaNFSe(db, motor, *n);
        core::GravaLog({}, QStringLiteral("LogNFSe"),
                       QStringLiteral("Consultando a RPS : ") + n->numRps + QStringLiteral(" . . . . . . . . "));
        resposta = motor.consultarPorRps(ConsultaRpsDaNotaNFSe(db, *n));
    } catch (const ui::Abort&) {
        return false;  // the configuration told the user why
    } catch (const std::exception& e) {
        ui::EscondeMensagem();
        if (!silencioso) ui::error(QStringLiteral("Erro ao tentar recuperar XML : \n") + QString::fromUtf8(e.what()));
        return false;
    }
    // The provider is read from the engine after it was configured, so it is the one that was
    // really consulted for this note.
    const std::optional<GravacaoXMLNFSe> g = GravacaoDaConsultaRps(motor.configuracao.provedor, nota, *n, resposta);
    if (!g) {
        ui::EscondeMensagem();
        if (!silencioso) {
            QStringList motivos;
            // One line per message, code first: code "12" with text "abc" gives "12 - abc". With
            // no messages the box ends after its first sentence.
            for (const MensagemNFSe& m : resposta.mensagens) motivos << m.codigo + QStringLiteral(" - ") + m.mensagem;
            ui::warning(QStringLiteral("A consulta do RPS ( ") + n->numRps + QStringLiteral(" ) não retornou a NFSe.") +
                        (motivos.isEmpty() ? QString() : QStringLiteral("\n") + motivos.join(QLatin1Char('\n'))));
        }
        return false;
    }
    // A store that fails returns without a box from here; the guard still closes the window.
    if (!GravaXMLNFSe(db, *g)) return false;
    ui::EscondeMensagem();
    if (!silencioso) ui::information(QStringLiteral("XML retornado com sucesso !\n") + g->numeroNFSe);
    return true;
}

} // namespace lavrix::invoices
