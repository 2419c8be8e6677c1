/*
 * Sends cancellation requests for issued notes through the NFS-e engine and records each answer.
 * CancelaNFSe configures the engine when the unit changes, sets the environment per note, builds
 * the request and sends it with the unit's TLS switch in force. CancelamentoAceitoNFSe judges the
 * reply: an acceptance is saved with slips and receivables in a transaction of its own, a refusal
 * as text on the note. Notes already saved therefore stay cancelled when a later one fails or the
 * user aborts.
 */
#include "invoices/nfse/cancelanfse.h"

#include "core/audit/audit.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "invoices/data/envionfse.h"
#include "invoices/nfse/codigosnfse.h"
#include "invoices/nfse/configuranfse.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QScopeGuard>

#include <exception>
#include <stdexcept>

namespace lavrix::invoices {

namespace {

bool confirmaCertificadoCancelamento(const QString& descricao)
{
    return ui::confirm(QStringLiteral("Favor verificar se o certificado digital da unidade ") + descricao +
                           QStringLiteral(" está conectado\\instalado na máquina.\nCaso já esteja conectado clique em "
                                          "\"Sim\" para que o sistema iniciar o cancelamento da NFSe."),
                       QStringLiteral("Cancelar NFSe"), ui::PromptKind::Warning);
}

void logCancelamento(const QString& texto) { core::GravaLog({}, QStringLiteral("LogNFSe"), texto); }

// The accepted cancellation in one transaction: the open slips through the
// bank-slip subsystem, the receivables freed, the note cancelled.
void gravaNotaCancelada(db::Database& db, const QString& nota, const QString& codigo, const QString& motivo)
{
    // The slips are read and the notices shown before the transaction opens, so it is not held
    // open while a dialog waits for the user. The notice names the first slip only, even when
    // several will be cancelled.
    const QList<int> boletos = BoletosAbertosNotaNFSe(db, nota);
    const bool servico = core::service<core::ServicoBoletos>() != nullptr;
    if (!boletos.isEmpty()) {
        ui::information(QStringLiteral("Boleto com ID ( ") + QString::number(boletos.front()) +
                        QStringLiteral(" ) associado a NF será cancelado !"));
        if (!servico) ui::information(core::notAvailableMessage());
    }
    db::Transaction t(db);
    // Slips go first: a refused one throws, the commit is not reached and the note's cancellation
    // is not written.
    CancelaBoletosNFSe(db, boletos);
    GravaCancelamentoNFSe(db, nota, core::session().userCode, codigo, motivo);
    t.commit();
}

} // namespace

void CancelaBoletosNFSe(db::Database& db, const QList<int>& boletos)
{
    // Returning quietly lets the note itself still be cancelled without the slip subsystem.
    if (!core::service<core::ServicoBoletos>()) return;
    // Stops at the first refusal; undoing the slips before it is left to the caller's transaction.
    for (int b : boletos)
        if (!core::CancelarBoleto(db, b)) throw std::runtime_error("O boleto " + std::to_string(b) + " não pôde ser cancelado.");
}

QString MensagensCancelamentoNFSe(const RespostaNFSe& r)
{
    QString m;
    // An answer without messages gives an empty text, which CancelaNFSe tests before writing a
    // refusal.
    for (const MensagemNFSe& x : r.mensagens)
        m += QStringLiteral("Código : ") + x.codigo + QStringLiteral("\nMensagem : ") + x.mensagem + QLatin1Char('\n');
    return m;
}

bool CancelaNFSe(db::Database& db, NfseEngine& motor, const QStringList& notas, const QString& motivo,
                 const ProgressoCancelamentoNFSe& progresso, bool silencioso)
{
    const auto avanca = [&progresso](int p, int m) {
        if (progresso) progresso(p, m);
    };
    // Runs on every way out, exceptions included, so the caller's progress display is always
    // reset.
    auto zera = qScopeGuard([&] { avanca(0, 0); });
    const QList<NotaCancelamentoNFSe> lista = LeNotasCancelamentoNFSe(db, notas);
    // The distinct units are counted over the whole list beforehand, because the question must
    // already appear before the first unit when a second one follows.
    QStringList unidades;
    for (const NotaCancelamentoNFSe& n : lista)
        if (!unidades.contains(n.unidade)) unidades << n.unidade;

    bool algum = false;
    QString atual;
    int posicao = 0, daUnidade = 0;
    try {
        for (const NotaCancelamentoNFSe& n : lista) {
            // Relies on notes of one unit standing together, since a unit coming back later would
            // be asked about and configured again. For units A, A, B the progress runs 0/2, 1/2,
            // 2/2, 0/1, 1/1 and finally 0/0.
            if (n.unidade != atual) {
                if (unidades.size() > 1 && !confirmaCertificadoCancelamento(n.unidadeDescricao)) throw ui::Abort();
                ConfiguraNFSeUnidade(db, motor, n.unidade);
                atual = n.unidade;
                posicao = 0;
                daUnidade = 0;
                for (const NotaCancelamentoNFSe& x : lista) daUnidade += x.unidade == n.unidade ? 1 : 0;
                avanca(0, daUnidade);
            }
            // Set for each note, because notes of one unit can differ in environment. The provider
            // is read after the unit's configuration, as it can change with the unit.
            DefineAmbienteNFSe(motor, n.homologacao);
            const QString provedor = motor.configuracao.provedor;
            CancelamentoNFSe c;
            c.prestador = PrestadorConsultaNFSe(db, n.unidade, n.unidadeCnpj, n.unidadeInscricao);
            c.numeroNfse = n.numeroNfse;
            c.municipio = n.unidadeMunicipio.toInt();
            c.codigoCancelamento = CodigoCancelamentoNFSe(provedor);
            c.numeroRps = n.numRps;
            c.serieRps = n.serieRps;
            if (provedor == QLatin1String("IssDSF")) {
                if (motivo.trimmed().isEmpty()) {
                    ui::warning(QStringLiteral("Para esta prefeitura é obrigatório informar o campo motivo do cancelamento !"));
                    throw ui::Abort();
                }
                // Only the request carries the shortened reason; gravaNotaCancelada receives the
                // full text.
                c.motivo = motivo.left(80);
                c.codigoVerificacao = n.codVerificacao;
                c.numeroLote = n.protocolo;
            }
            logCancelamento(QStringLiteral("Enviando Pedido de Cancelamento > RPS(") + n.numRps + QStringLiteral(") Unidade ( ") +
                            n.unidadeDescricao + QStringLiteral(" )"));
            core::GravaSeg(QStringLiteral("NFSeTLS"), QStringLiteral("CancelaNF"), n.unidade, n.numero, QString());
            RespostaNFSe r;
            {
                HabilitaTLSNFSe(db, motor, n.unidade);
                // The guard ends with this block, so the TLS setting is restored even if the
                // request throws, and before the result is saved or a message waits for the user.
                auto restaura = qScopeGuard([&] { RestauraTLSNFSe(db, motor, n.unidade); });
                r = motor.cancelar(c);
            }
            if (CancelamentoAceitoNFSe(provedor, r)) {
                gravaNotaCancelada(db, n.numero, c.codigoCancelamento, motivo);
                // Set only after the save has committed, so an accepted request whose save throws
                // does not count.
                algum = true;
                logCancelamento(QStringLiteral("Nota Fiscal Cancelada com sucesso > Codigo Cancelamento : ") + c.codigoCancelamento +
                                QStringLiteral(" Dh : ") + r.dataHoraCancelamento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
            } else {
                const QString mensagens = MensagensCancelamentoNFSe(r);
                logCancelamento(QStringLiteral("Erro no cancelamento :") + mensagens);
                // A refusal without messages leaves the note untouched. The silent mode drops only
                // the warning; the log and the note are written either way.
                if (!mensagens.isEmpty()) GravaRecusaCancelamentoNFSe(db, n.numero, mensagens);
                if (!silencioso) ui::warning(QStringLiteral("Erro ao cancelar a NFSe :") + mensagens);
            }
            avanca(++posicao, daUnidade);
        }
    } catch (const ui::Abort&) {
        // Caught ahead of the general handler so that an abort reaches the caller instead of being
        // reported as an error.
        throw;
    } catch (const std::exception& e) {
        const QString motivoErro = QString::fromUtf8(e.what());
        ui::error(QStringLiteral("Ocorreu um erro no cancelamento da nota fiscal: ") + motivoErro);
        // The error is kept twice, cut to 255 characters and in full. The run ends here, yet the
        // result is still true if an earlier note was cancelled.
        core::GravaSegPar5(QStringLiteral("NFSeTLS"), QStringLiteral("ERRO CANCELAMENTO"), motivoErro.left(255), QString(),
                           motivoErro, QString());
    }
    return algum;
}

} // namespace lavrix::invoices
