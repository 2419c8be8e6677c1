/*
 * Draws a lot number, records the lot, sends it and writes the outcome back to the lot and its
 * notes. TransmiteLoteNFSe keeps a fixed order: the lot is registered before the exchange, so
 * codigoLote is there for whichever branch stores the result. An answer with a protocol or a
 * success flag is recorded as sent, and other outcomes become an error text with a situation
 * number. A code that means the city hall is still working leads to a consultation of the same
 * lot. Certificate and other exceptions end in one failure handler, while an abort is tidied up
 * and passed on.
 */
#include "invoices/nfse/transmissaolotenfse.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "invoices/data/envionfse.h"
#include "invoices/nfse/codigosnfse.h"
#include "invoices/nfse/configuranfse.h"
#include "invoices/nfse/consultalotenfse.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QScopeGuard>

#include <exception>

namespace lavrix::invoices {

namespace {

const QString kFechandoEnvio = QStringLiteral("Fechando...");

// Because control never comes back from here, callers can dereference their optional right after
// the call.
[[noreturn]] void semUnidadeEnvio(const QString& unidade)
{
    ui::warning(QStringLiteral("Não foi possível calcular o número do lote na unidade de código : ") + unidade);
    throw ui::Abort();
}

bool provedorEnvio(const QString& provedor, const char* nome)
{
    return provedor.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// The failure handler: the marker cleared, an unusable certificate marked
// on the lot, the log line, the user's message and the audit row.
void falhaEnvioLoteNFSe(db::Database& db, const QString& unidade, const QString& lote, qint64 codigoLote,
                        const QString& motivo, bool certificado, bool dentroDoMotor)
{
    ui::FechaMensagem(kFechandoEnvio);
    // Tidying up has its own try, so a database failure here is only logged and the user's
    // messages and the audit row still follow.
    try {
        LimpaMarcadorEnvioNFSe(db, unidade);
        // The code stays 0 until the lot has been registered, so a failure before that has no row
        // to mark.
        if (certificado && codigoLote > 0) MarcaLoteSemAssinaturaNFSe(db, codigoLote);
    } catch (const std::exception& e) {
        core::GravaLog({}, QStringLiteral("LogNFSe"), QString::fromUtf8(e.what()));
    }
    if (certificado)
        ui::error(QStringLiteral("Erro ao assinar documento XML, o certificado digital não foi encontrado.\n"
                                 "Favor verificar se o mesmo está conectado !"));
    core::GravaLog({}, QStringLiteral("LogNFSe"),
                   QStringLiteral("Ocorreu algum erro no envio do lote ( ") + lote + QStringLiteral(" ). \n") + motivo);
    // The flag picks the text: a failure that escaped the engine call points at the city hall's
    // service, another one shows its own reason. A certificate failure passes false, so its box is
    // followed by the one with the reason.
    if (dentroDoMotor)
        ui::error(QStringLiteral("Ocorreu algum erro no envio do lote ( ") + lote +
                  QStringLiteral(" ). \nTalvez o webservice da prefeitura esteja fora do ar."));
    else
        ui::error(QStringLiteral("Ocorreu algum erro no envio do lote : ( ") + lote + QStringLiteral(" ) ") + motivo);
    // The reason goes in twice, cut to 255 characters in one argument and whole in another.
    core::GravaSegPar5(QStringLiteral("NFSeTLS"), QStringLiteral("ERRO ENVIOLOTE"), motivo.left(255), lote, motivo, QString());
}

} // namespace

QString NumeroRPSNFSe(qint64 numero, const QString& municipio, int ano)
{
    const QString n = QString::number(numero);
    // For these two municipalities number 57 in 2024 becomes "2024" + "00000000057" =
    // "202400000000057", 15 characters. A number longer than 11 digits is not cut, and elsewhere
    // 57 stays "57".
    if (municipio == QLatin1String("3106200") || municipio == QLatin1String("4314902"))
        return QString::number(ano) + n.rightJustified(11, QLatin1Char('0'));
    return n;
}

QString ProximoLoteNFSe(db::Database& db, const QString& unidade)
{
    const std::optional<qint64> n = ProximoLoteUnidadeNFSe(db, unidade);
    if (!n) semUnidadeEnvio(unidade);
    return QString::number(*n);
}

QString ProximoRPSNFSe(db::Database& db, const QString& unidade, const core::Clock& relogio)
{
    const std::optional<ContadorRpsNFSe> c = ProximoRpsUnidadeNFSe(db, unidade);
    if (!c) {
        ui::FechaMensagem(kFechandoEnvio);
        semUnidadeEnvio(unidade);
    }
    // The year comes from the clock passed in and not from the stored counter.
    return NumeroRPSNFSe(c->numero, c->municipio, relogio.now().date().year());
}

ErrosEnvioLoteNFSe LeErrosEnvioLoteNFSe(const QString& provedor, const QList<MensagemNFSe>& mensagens)
{
    ErrosEnvioLoteNFSe e;
    for (const MensagemNFSe& m : mensagens) {
        // Alerts and messages with a blank code add neither text nor marks. The code is trimmed
        // for this test and the lookups but printed as received.
        if (m.alerta || m.codigo.trimmed().isEmpty()) continue;
        e.texto += QStringLiteral("\nCódigo    :") + m.codigo + QStringLiteral("\nMensagem  :") + m.mensagem +
                   QStringLiteral("\nCorreção  :") + m.correcao;
        // Both marks stick: one matching message among several is enough to set them for the whole
        // answer.
        if (CodigoEmProcessamentoNFSe(provedor, m.codigo.trimmed(), EtapaNFSe::EnvioLote)) e.processando = true;
        if (CodigoLimpaRpsNFSe(provedor, m.codigo.trimmed())) e.limpaRps = true;
    }
    return e;
}

int SituacaoFalhaLoteNFSe(const ErrosEnvioLoteNFSe& e)
{
    // Processing must be tested first. LeErrosEnvioLoteNFSe sets that mark only together with some
    // text, so with the tests swapped such a lot would get 3 and never 4.
    if (e.processando) return 4;
    return e.texto.isEmpty() ? 1 : 3;
}

bool RegistraCnpjEnvioLoteNFSe(const QString& perfil)
{
    // An exact, case-sensitive match, unlike the provider comparison above.
    return perfil == QLatin1String("Norvik") || perfil == QLatin1String("Tessar");
}

bool TransmiteLoteNFSe(db::Database& db, NfseEngine& motor, LoteNFSe& lote, const QStringList& notas, const QString& unidade)
{
    // Checked before a number is drawn, so an empty lot uses none up; it also makes
    // lote.rps.front() below valid.
    if (lote.rps.isEmpty() || notas.isEmpty()) return false;
    const QString provedor = motor.configuracao.provedor;
    // These three live outside the try so that the handlers can tell how far it got: an empty
    // numero means no lot number was drawn, codigoLote 0 that no lot was registered, and
    // dentroDoMotor that the exception came out of the engine call.
    QString numero;
    qint64 codigoLote = 0;
    bool dentroDoMotor = false;
    try {
        numero = ProximoLoteNFSe(db, unidade);
        const RpsNFSe& primeiro = lote.rps.front();
        RegistroLoteNFSe reg;
        reg.unidade = unidade;
        reg.numeroLote = numero;
        reg.notas = notas;
        // Municipality and series are taken from the first RPS and stand for the whole lot. A
        // municipality text that is not a number gives 0.
        reg.prefeitura = primeiro.codigoMunicipio.toInt();
        reg.cnpj = lote.prestador.cnpj;
        reg.inscricao = lote.prestador.inscricaoMunicipal;
        reg.homologacao = motor.configuracao.ambiente == AmbienteNFSe::Homologacao;
        reg.serie = primeiro.serie;
        codigoLote = RegistraLoteNFSe(db, reg);

        // Written into the caller's lot, so that the engine sends the same number that was just
        // registered.
        lote.numeroLote = numero;
        ui::MostraMensagem(QStringLiteral("ENVIANDO LOTE ( ") + numero + QStringLiteral(" ) COM ") +
                           QString::number(lote.rps.size()) + QStringLiteral(" NFEs...."));
        if (RegistraCnpjEnvioLoteNFSe(core::datamGer().instalacao()))
            core::GravaLog({}, QStringLiteral("LogNFSe"),
                           QStringLiteral("Enviando Lote ") + numero + QStringLiteral(" CNPJ: ") + lote.prestador.cnpj);
        core::GravaSeg(QStringLiteral("NFSeTLS"), QStringLiteral("EnviaLote"), unidade, numero, QString());

        // The exchange: the answer, or the engine's failure as its text
        // (with whether the request reached the city hall).
        RespostaNFSe r;
        bool respondeu = false;
        QString erroTroca;
        {
            HabilitaTLSNFSe(db, motor, unidade);
            // Created right after TLS is set up, so the restore runs when this block ends, also
            // when enviarLote throws, and before the outcome is stored.
            auto restaura = qScopeGuard([&] { RestauraTLSNFSe(db, motor, unidade); });
            dentroDoMotor = true;
            // A certificate failure is rethrown so the outer handler can mark the lot. Another
            // ErroNFSe is kept as text and the flow goes on, which lets the failure be stored on
            // the lot. Other exceptions leave the block with dentroDoMotor still true.
            try {
                r = motor.enviarLote(lote);
                respondeu = true;
            } catch (const ErroCertificadoNFSe&) {
                throw;
            } catch (const ErroNFSe& e) {
                erroTroca = QString::fromUtf8(e.what());
            }
            dentroDoMotor = false;
        }
        // A request can have gone out although no answer was read, so the engine's own state is
        // asked as well.
        const bool enviado = respondeu || motor.estadoProcesso == QLatin1String("enviado");
        const bool prodam = provedorEnvio(provedor, "Prodam");
        const bool sucesso = respondeu && r.indicadorSucesso.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        // Prodam's lot number serves as the protocol once the flag is true: numeroLote "815" gives
        // protocolo "815". If the number is empty, r.protocolo is used as for the other providers.
        const bool prodamLote = prodam && sucesso && !r.numeroLote.isEmpty();
        const QString protocolo = prodamLote ? r.numeroLote : r.protocolo;
        bool gravado = false;
        ErrosEnvioLoteNFSe erros;
        // Success without a protocol also counts as sent: the notes are marked, but gravado stays
        // false and so does the result of the function.
        if (respondeu && (!protocolo.isEmpty() || sucesso)) {
            ui::FechaMensagem(kFechandoEnvio);
            if (!protocolo.isEmpty()) {
                QList<RetornoRpsNFSe> retornos;
                if (sucesso)
                    for (const MensagemNFSe& m : r.mensagens)
                        if (!m.numeroRps.isEmpty())
                            retornos << RetornoRpsNFSe{m.numeroRps, m.numeroNfse, m.codigoVerificacao, m.mensagem};
                GravaProtocoloLoteNFSe(db, codigoLote, unidade, notas, protocolo, prodamLote, retornos);
                gravado = true;
            } else {
                MarcaNotasEnviadasNFSe(db, notas);
            }
        } else {
            ui::FechaMensagem(kFechandoEnvio);
            // An exchange failure has text but no marks, so it is stored as situation 3, or as 1
            // if its text is empty. The situation is judged on erros.texto, not on the text made
            // from it for the user.
            erros = respondeu ? LeErrosEnvioLoteNFSe(provedor, r.mensagens) : ErrosEnvioLoteNFSe{erroTroca, false, false};
            const QString texto = TextoErroLoteNFSe(provedor, erros.texto);
            GravaFalhaLoteNFSe(db, codigoLote, notas, enviado, texto, SituacaoFalhaLoteNFSe(erros));
            if (!texto.isEmpty()) {
                // The hint about the server is added to a copy, after the storing, so the lot
                // keeps the text without it.
                QString mostrado = texto;
                if (mostrado.contains(QStringLiteral("Not Found (404)")))
                    mostrado += QStringLiteral("\nNão foi possível comunicar com o servidor da prefeitura.");
                ui::error(QStringLiteral("Ocorreu algum erro no envio do lote : ") + mostrado);
            }
        }
        // Reached by both branches; after a success erros is still at its defaults, so limpaRps is
        // false.
        EncerraEnvioLoteNFSe(db, unidade, notas, erros.limpaRps);
        ui::FechaMensagem(kFechandoEnvio);
        // The consultation comes after this sending has been closed. Its result is not used, and
        // the function returns false here because gravado was never set.
        if (erros.processando) ConsultaLoteNFSe(db, motor, numero, unidade, false, false);
        return gravado;
    } catch (const ui::Abort&) {
        ui::FechaMensagem(kFechandoEnvio);
        // Without a lot number the abort came before the lot took shape, and the marker is left as
        // it is.
        if (!numero.isEmpty()) LimpaMarcadorEnvioNFSe(db, unidade);
        throw;
    } catch (const ErroCertificadoNFSe& e) {
        falhaEnvioLoteNFSe(db, unidade, numero, codigoLote, QString::fromUtf8(e.what()), true, false);
    } catch (const std::exception& e) {
        falhaEnvioLoteNFSe(db, unidade, numero, codigoLote, QString::fromUtf8(e.what()), false, dentroDoMotor);
    }
    return false;
}

} // namespace lavrix::invoices
