/*
 * Runs the wizard's operations for two city halls and gathers what the service answers in one
 * text. Executa clears that text, dispatches by city and operation, and runs the connection repair
 * when an operation throws. The Belo Horizonte operations fill a session and press its buttons in
 * pairs, the second only when the first returned true; the Nova Lima ones press a single button
 * per invoice or protocol. Progress, logging and the recording of answers go through callbacks
 * that may be unset.
 */
#include "nfse_transmission/rules/processamentowizardnfse.h"

#include "invoices/data/envionfse.h"
#include "nfse_transmission/data/notaswizardnfse.h"
#include "nfse_transmission/data/retornonfsebh.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QDateTime>
#include <QFileInfo>

namespace lavrix::nfse_transmission {

using Op = OperacaoWizardNFSe;

namespace {

// Both limits are tested right after an invoice is added, so a group never exceeds them: 23
// invoices leave in batches of 10, 10 and 3, and 7 are generated as 3, 3 and 1.
constexpr int kNotasPorLoteWizard = 10;
constexpr int kNotasPorGeracaoWizard = 3;

QString aspasWizard(const QString& t) { return QLatin1Char('\'') + t + QLatin1Char('\''); }

// The session's certificate serial copied out when its operation ends, also by a failed call.
struct SerialDaSessaoNFSe {
    // Holds references only, so it has to be declared after the session it watches: locals are
    // destroyed in reverse order, and the serial is then read while the session still exists.
    QString& destino;
    const SessaoNFSeBH& sessao;
    ~SerialDaSessaoNFSe() { destino = sessao.serial; }
};

} // namespace

ProcessamentoWizardNFSe::ProcessamentoWizardNFSe(db::Database db) : m_db(std::move(db)) {}

void ProcessamentoWizardNFSe::maximo(int m) const
{
    if (progressoMaximo) progressoMaximo(m);
}

void ProcessamentoWizardNFSe::passo() const
{
    if (progressoPasso) progressoPasso();
}

void ProcessamentoWizardNFSe::grava(const QString& arquivo, const QString& cidade) const
{
    // The callback takes the city first, the reverse of this method's own order.
    if (gravaRetorno) gravaRetorno(cidade, arquivo);
}

// Puts the newest line on top, whereas the Belo Horizonte operations append to the end or replace
// the text.
void ProcessamentoWizardNFSe::naFrente(const QString& linha) { resposta = linha + resposta; }

// Only logs and reports; no request is made for the invoice.
void ProcessamentoWizardNFSe::jaTransmitida(const NotaWizardNFSe& n)
{
    if (gravaLog) gravaLog(QStringLiteral("NFSe (") + n.numeroNfse + QStringLiteral(") ja foi transmitida."));
    naFrente(QStringLiteral("Documento ") + n.numero + QStringLiteral(" ja transmitido, NFSe = ") + n.numeroNfse);
}

std::unique_ptr<SessaoNFSeBH> ProcessamentoWizardNFSe::sessaoBH(bool homologacao, const QString& url)
{
    std::unique_ptr<SessaoNFSeBH> s = criaBH();
    s->homologacao = homologacao;
    s->url = url;
    // Hands over the serial kept from the previous session; SerialDaSessaoNFSe brings it back at
    // the end, so the next session starts with the one last used.
    s->serial = serialCertificado;
    s->limpaRespostas();
    return s;
}

std::unique_ptr<SessaoNFSeNL> ProcessamentoWizardNFSe::sessaoNL(const PedidoWizardNFSe& p)
{
    std::unique_ptr<SessaoNFSeNL> s = criaNL(p.homologacao, QFileInfo(p.arquivoResposta).absolutePath());
    // The callback keeps this object's address, so the session must not outlive it; every caller
    // holds the session in a local variable.
    s->aoResponder = [this](const QString& linha) { naFrente(linha); };
    return s;
}

bool ProcessamentoWizardNFSe::Executa(const PedidoWizardNFSe& p)
{
    // Cleared once per run, so the answers of all groups or protocols of one operation can add up.
    resposta.clear();
    // A failed call may have reached the city hall after the invoices were marked sent.
    const auto repara = [this] {
        try {
            invoices::ReparaErroConexaoNFSe(m_db);
        } catch (...) {
        }
    };
    try {
        // Each failure path repairs first and then rethrows the same exception. An Abort leaves
        // the answer text as it is, while a standard exception also adds its message.
        return executa(p);
    } catch (const ui::Abort&) {
        repara();
        throw;
    } catch (const std::exception& e) {
        repara();
        // The answer box shows why the operation stopped, besides the message.
        if (!resposta.trimmed().isEmpty()) resposta += QLatin1Char('\n');
        resposta += ui::exceptionText(e);
        throw;
    } catch (...) {
        repara();
        throw;
    }
}

bool ProcessamentoWizardNFSe::executa(const PedidoWizardNFSe& p)
{
    // Becomes false when the user refuses a cancellation or a protocol has no invoices, and the
    // closing message is then skipped. An unsupported city or operation also returns false,
    // without any message.
    bool completo = true;
    if (p.cidade == kCidadeBeloHorizonte) {
        switch (p.operacao) {
        case Op::EnvioLote: enviaLoteBH(p); break;
        case Op::GerarNfse: gerarNfseBH(p); break;
        // The flag separates two queries that share one method: true asks for the situation of the
        // batch, false for the batch itself.
        case Op::ConsultaSituacaoLote: consultaLotesBH(p, true); break;
        case Op::ConsultaLote: consultaLotesBH(p, false); break;
        case Op::ConsultaPorRps:
            maximo(1);
            consultaRpsBH(p.homologacao, p.url, p.rps, p.pastaXml);
            passo();
            break;
        case Op::Cancelamento: completo = cancelaBH(p); break;
        default: return false;
        }
        if (completo) ui::showMessage(QStringLiteral("Processo finalizado. Leia as informações retornadas pelo serviço."));
        return completo;
    }
    if (p.cidade != kCidadeNovaLima) return false;
    switch (p.operacao) {
    case Op::EnvioLote: enviaNL(p); break;
    case Op::ConsultaLote: completo = consultaLotesNL(p); break;
    case Op::ConsultaPorRps: consultaRpsNL(p); break;
    case Op::Cancelamento: completo = cancelaNL(p); break;
    default: return false;
    }
    if (completo) ui::information(QStringLiteral("Processo finalizado."));
    return completo;
}

void ProcessamentoWizardNFSe::mensagemSemProtocolo()
{
    // Counted before the repair below, so the message describes the state the sending left behind.
    const int semProtocolo = NotasSemProtocoloNFSe(m_db);
    if (semProtocolo > 0)
        ui::showMessage(QStringLiteral("Existem ") + QString::number(semProtocolo) +
                        QStringLiteral(" notas que não receberam o protocolo da prefeitura! Confira se essas notas estão no site.") +
                        QStringLiteral("Se estiverem, houve um erro de conexão com a prefeitura, provavelmente causado por falhas na "
                                       "internet. Cadastre o lote e o protocolo ") +
                        QStringLiteral("dessas notas e depois execute a rotina ") + QStringLiteral("\"Consulta de Lote de RPS\"") +
                        QStringLiteral(" para recuperar os demais dados da nota."));
    invoices::ReparaErroConexaoNFSe(m_db);
}

void ProcessamentoWizardNFSe::enviaLoteBH(const PedidoWizardNFSe& p)
{
    // The order matters: the groups are sent, then the invoices without protocol are reported and
    // the repair runs, and only then is the register searched for invoices still lacking their
    // number.
    enviaGruposBH(p);
    mensagemSemProtocolo();
    if (ExisteNFSeErroEnvio()) AnalisaIntegridadeNFSe();
}

void ProcessamentoWizardNFSe::enviaGruposBH(const PedidoWizardNFSe& p)
{
    std::unique_ptr<SessaoNFSeBH> s = sessaoBH(p.homologacao, p.url);
    const SerialDaSessaoNFSe copiaSerial{serialCertificado, *s};
    s->arquivoResposta = p.arquivoResposta;
    s->arquivoEnvio = p.arquivoEnvio;
    // One more than the steps made: 12 invoices give a maximum of 13, so the bar is not yet full
    // while the last group is being sent.
    maximo(int(p.selecao.size()) + 1);
    QStringList naoEnviadas; // the group's invoices without an earlier probable send
    auto enviaGrupo = [&](bool cheio) {
        const int quantidade = int(s->notas.size());
        if (s->pressiona(BotaoNFSeBH::XMLRecepcionarLote)) {
            bool enviar = true;
            if (p.conferir) {
                ui::information(QStringLiteral("O XML foi gerado com ") + QString::number(quantidade) +
                                QStringLiteral(" notas. Faça sua conferência!"));
                enviar = ui::confirm(QStringLiteral("O XML está correto? O envio pode ser realizado?"));
            }
            // Only invoices that were not marked as sent before this run lose the mark. With 101
            // already marked and 102 new, a refusal unmarks 102 alone, since 101 may have reached
            // the city hall earlier.
            if (enviar) s->pressiona(BotaoNFSeBH::RecepcionarLoteRps);
            // A batch the user kept back never left: not a connection error.
            else if (!naoEnviadas.isEmpty()) DesmarcaNotasEnviadas(m_db, naoEnviadas);
        }
        resposta += s->respostaFormatada.join(QLatin1Char('\n'));
        if (cheio) {
            resposta += QLatin1Char('\n');
            grava(s->arquivoResposta);
        }
        // Session and lists serve every group, so they are emptied here; otherwise the next batch
        // would repeat these invoices and their answers.
        s->limpaRespostas();
        s->notas.clear();
        naoEnviadas.clear();
    };
    for (const NotaWizardNFSe& n : p.selecao) {
        s->notas << n.numero;
        if (!n.enviada) naoEnviadas << n.numero;
        passo();
        if (s->notas.size() == kNotasPorLoteWizard) enviaGrupo(true);
    }
    // Sends the remainder. With an exact multiple such as 20 nothing is left, and no empty batch
    // goes out.
    if (!s->notas.isEmpty()) enviaGrupo(false);
}

void ProcessamentoWizardNFSe::gerarNfseBH(const PedidoWizardNFSe& p)
{
    std::unique_ptr<SessaoNFSeBH> s = sessaoBH(p.homologacao, p.url);
    const SerialDaSessaoNFSe copiaSerial{serialCertificado, *s};
    s->arquivoResposta = p.arquivoResposta;
    s->arquivoEnvio = p.arquivoEnvio;
    maximo(int(p.selecao.size()) + 1);
    QStringList arquivos;
    auto geraGrupo = [&](bool cheio) {
        // Generation has no user check between building and sending, unlike the batch.
        if (s->pressiona(BotaoNFSeBH::XMLGerarNFSe)) s->pressiona(BotaoNFSeBH::GerarNfse);
        // The path is read after the buttons ran and kept once, so groups that answer into the
        // same file do not have it recorded twice.
        if (!arquivos.contains(s->arquivoResposta)) arquivos << s->arquivoResposta;
        resposta += s->respostaFormatada.join(QLatin1Char('\n'));
        if (cheio) resposta += QLatin1Char('\n');
        s->limpaRespostas();
        s->notas.clear();
    };
    for (const NotaWizardNFSe& n : p.selecao) {
        s->notas << n.numero;
        passo();
        if (s->notas.size() == kNotasPorGeracaoWizard) geraGrupo(true);
    }
    if (!s->notas.isEmpty()) geraGrupo(false);
    invoices::ReparaErroConexaoNFSe(m_db);
    // Recording waits until all groups are done and the repair has run.
    for (const QString& arquivo : std::as_const(arquivos)) grava(arquivo);
}

void ProcessamentoWizardNFSe::consultaLotesBH(const PedidoWizardNFSe& p, bool situacao)
{
    std::unique_ptr<SessaoNFSeBH> s = sessaoBH(p.homologacao, p.url);
    const SerialDaSessaoNFSe copiaSerial{serialCertificado, *s};
    s->arquivoResposta = p.arquivoResposta;
    s->arquivoEnvio.clear();
    // Invoices and RPS stay empty, which leaves the protocol as the key of the query.
    s->notas.clear();
    s->numRps.clear();
    maximo(MaximoProgressoProtocolos(p.protocolos));
    for (const QString& protocolo : ProtocolosDoTexto(p.protocolos)) {
        s->protocolo = protocolo;
        // Looked up for each protocol, because the protocols typed in may belong to different
        // units.
        s->unidade = UnidadeDoProtocoloNFSe(m_db, protocolo);
        if (s->pressiona(BotaoNFSeBH::DadosConsultarSituacaoLote))
            s->pressiona(situacao ? BotaoNFSeBH::SituacaoLoteRps : BotaoNFSeBH::ConsultarLoteRps);
        resposta += s->respostaFormatada.join(QLatin1Char('\n')) + QLatin1Char('\n');
        s->limpaRespostas();
        // Only the batch query records its answer file and, after the loop, runs the repair;
        // asking for the situation does neither.
        if (!situacao) grava(s->arquivoResposta);
        passo();
    }
    if (!situacao) invoices::ReparaErroConexaoNFSe(m_db);
}

void ProcessamentoWizardNFSe::consultaRpsBH(bool homologacao, const QString& url, const QString& rps, const QString& pastaXml)
{
    std::unique_ptr<SessaoNFSeBH> s = sessaoBH(homologacao, url);
    const SerialDaSessaoNFSe copiaSerial{serialCertificado, *s};
    s->numRps = rps;
    // The folder is joined as it stands, so it must already end with a separator: "C:/xml/" and
    // RPS 123 give "C:/xml/NFSE_RPS_123.XML".
    s->arquivoResposta = pastaXml + QStringLiteral("NFSE_RPS_") + rps + QStringLiteral(".XML");
    s->unidade = UnidadeDoRpsNFSe(m_db, rps);
    if (s->pressiona(BotaoNFSeBH::DadosConsultarNFSeRPS)) s->pressiona(BotaoNFSeBH::NfsePorRps);
    // Replaces the text instead of extending it, so after several RPS in a row it holds the answer
    // of the last one.
    resposta = s->respostaFormatada.join(QLatin1Char('\n'));
    // The file may be absent, for example when the first button returned false, and there is then
    // nothing to record.
    if (QFileInfo::exists(s->arquivoResposta)) grava(s->arquivoResposta);
    invoices::ReparaErroConexaoNFSe(m_db);
}

bool ProcessamentoWizardNFSe::confirmaCancelamento(int quantidade)
{
    return ui::confirm(quantidade == 1 ? QStringLiteral("Confirma o cancelamento da nota selecionada?")
                                       : QStringLiteral("Confirma o cancelamento das ") + QString::number(quantidade) +
                                             QStringLiteral(" notas selecionadas?"));
}

bool ProcessamentoWizardNFSe::cancelaBH(const PedidoWizardNFSe& p)
{
    // Asked before the session is created, so a refusal leaves nothing half done.
    if (!confirmaCancelamento(int(p.selecao.size()))) return false;
    std::unique_ptr<SessaoNFSeBH> s = sessaoBH(p.homologacao, p.url);
    const SerialDaSessaoNFSe copiaSerial{serialCertificado, *s};
    s->arquivoResposta = p.arquivoResposta;
    s->arquivoEnvio = p.arquivoEnvio;
    s->codigoCancelamento = CodigoCancelamentoNFSe(p.codigoCancelamento);
    maximo(int(p.selecao.size()));
    // All selected invoices are collected first and go out with one press of each button, without
    // the grouping used for sending.
    for (const NotaWizardNFSe& n : p.selecao) {
        s->notas << n.numero;
        passo();
    }
    if (s->pressiona(BotaoNFSeBH::XMLCancelarNFSe)) s->pressiona(BotaoNFSeBH::CancelarNfse);
    resposta = s->respostaFormatada.join(QLatin1Char('\n'));
    return true;
}

bool ProcessamentoWizardNFSe::ExisteNFSeErroEnvio()
{
    if (!notasRegistro) return false;
    // Looks for an invoice marked as sent that has an RPS number but no NFS-e number, the trace of
    // an answer that did not come back. Without the callback there is no register to search.
    for (const NotaWizardNFSe& n : notasRegistro())
        if (n.numeroNfse.isEmpty() && n.enviada && !n.numRps.isEmpty()) return true;
    return false;
}

void ProcessamentoWizardNFSe::AnalisaIntegridadeNFSe()
{
    if (!notasRegistro) return;
    if (!ui::confirm(QStringLiteral("O sistema identificou notas fiscais enviadas para Prefeitura.\rAs notas estão sem o Número da "
                                    "NFSe no Lavrix.\rDeseja que o sistema retorne o Número da NFSe neste momento ?\r\r"
                                    "Observação : o sistema irá retornar um XML para cada NFSe."),
                     QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning))
        return;
    // Runs before the register is read again, and only after the user agreed.
    if (aoAnalisar) aoAnalisar();
    const QList<NotaWizardNFSe> notas = notasRegistro();
    const QString pasta = PastaXmlWizard(RpsPathXmlWizard(m_db));
    maximo(int(notas.size()));
    for (const NotaWizardNFSe& n : notas) {
        // Counted before the filter, so skipped invoices also advance the bar, whose maximum is
        // the whole register.
        passo();
        if (!n.enviada || !n.numeroNfse.isEmpty() || n.rpsNumero.isEmpty()) continue;
        // The environment comes from each invoice, not from the request that started the analysis,
        // so one run can query both addresses.
        consultaRpsBH(n.homologacao, n.homologacao ? enderecoHomologacao : enderecoOficial, n.numRps, pasta);
        MarcaRecuperadasNFSe(m_db, n.numRps, QDateTime::currentDateTime());
    }
    // The last invoice recovered got its protocol after its consult's repair.
    invoices::ReparaErroConexaoNFSe(m_db);
}

void ProcessamentoWizardNFSe::enviaNL(const PedidoWizardNFSe& p)
{
    std::unique_ptr<SessaoNFSeNL> s = sessaoNL(p);
    maximo(int(p.selecao.size()) + 1);
    for (const NotaWizardNFSe& n : p.selecao) {
        s->nota = aspasWizard(n.numero);
        // A verification code together with an NFS-e number proves the earlier transmission.
        // Without this test the invoice would be sent again; with only one of the two it still
        // goes out.
        if (!n.codVerificacao.isEmpty() && !n.numeroNfse.isEmpty()) {
            jaTransmitida(n);
        } else {
            s->pressiona(BotaoNFSeNL::GerarEnviarLote);
        }
        passo();
    }
    mensagemSemProtocolo();
}

bool ProcessamentoWizardNFSe::consultaLotesNL(const PedidoWizardNFSe& p)
{
    std::unique_ptr<SessaoNFSeNL> s = sessaoNL(p);
    maximo(MaximoProgressoProtocolos(p.protocolos));
    for (const QString& protocolo : ProtocolosDoTexto(p.protocolos)) {
        const QList<std::pair<QString, QString>> notas = NotasDoProtocoloNFSe(m_db, protocolo);
        // An unknown protocol ends the whole query: earlier ones were already asked, later ones
        // are not, and the final repair is not reached.
        if (notas.isEmpty()) {
            ui::showMessage(QStringLiteral("Não foi encontrado lote para a nota com protocolo: ") + protocolo);
            return false;
        }
        // The first invoice found stands for the whole batch and supplies its number.
        s->numeroLote = notas.first().first;
        s->nota = notas.first().second;
        s->protocolo = protocolo;
        s->pressiona(BotaoNFSeNL::ConsultarLote);
        passo();
    }
    invoices::ReparaErroConexaoNFSe(m_db);
    return true;
}

void ProcessamentoWizardNFSe::consultaRpsNL(const PedidoWizardNFSe& p)
{
    maximo(1);
    if (p.selecao.isEmpty()) return;
    // Only the first selected invoice is queried; the others are ignored.
    const NotaWizardNFSe& n = p.selecao.first();
    std::unique_ptr<SessaoNFSeNL> s = sessaoNL(p);
    s->nota = n.numero;
    s->numeroRps = n.numRps;
    // Tested before the RPS, so an invoice already transmitted is only reported, even when it has
    // an RPS number. One with neither gets the log entry and the line in the answer text.
    if (!n.codVerificacao.isEmpty() && !n.numeroNfse.isEmpty()) {
        jaTransmitida(n);
    } else if (!n.numRps.isEmpty()) {
        s->nota = aspasWizard(n.numero);
        s->pressiona(BotaoNFSeNL::ConsultarNFSeRPS);
    } else {
        if (gravaLog) gravaLog(QStringLiteral("Não encontrado RPS para consulta."));
        naFrente(QStringLiteral("Não encontrado RPS para consulta.\n"));
    }
    passo();
}

bool ProcessamentoWizardNFSe::cancelaNL(const PedidoWizardNFSe& p)
{
    if (!confirmaCancelamento(int(p.selecao.size()))) return false;
    std::unique_ptr<SessaoNFSeNL> s = sessaoNL(p);
    maximo(int(p.selecao.size()));
    for (const NotaWizardNFSe& n : p.selecao) {
        s->nota = aspasWizard(n.numero);
        // Cancelling needs proof of transmission and status 1. An invoice failing this is logged
        // and reported, and the loop goes on, so the method still returns true and the closing
        // message appears.
        if (!n.codVerificacao.isEmpty() && !n.numeroNfse.isEmpty() && n.status == 1) {
            s->pressiona(BotaoNFSeNL::CancNFSe);
        } else {
            if (gravaLog) gravaLog(QStringLiteral("NFSe (") + n.numeroNfse + QStringLiteral(") ja foi cancelada ou não transmitida."));
            naFrente(QStringLiteral("Documento ") + n.numero + QStringLiteral(" ja foi cancelada ou não transmitida, NFSe = ") +
                     n.numeroNfse);
        }
        passo();
    }
    return true;
}

} // namespace lavrix::nfse_transmission
