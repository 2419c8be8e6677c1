/*
 * Consults notes at the city hall one by one, by their RPS, and stores what comes back.
 * ConsultaNFSe configures the engine for each note, sends the request and passes the answer to
 * LeConsultaRps, which touches neither database nor screen: it gives either a record to store or
 * the error text and whether the RPS is unknown. A failed note does not stop the others, but a
 * ui::Abort from the configuration ends the whole run.
 */
#include "invoices/nfse/consultanfse.h"

#include "core/routines/texto.h"
#include "invoices/nfse/documentoxmlnfse.h"
#include "invoices/nfse/recuperacaoxmlnfse.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QSet>

#include <exception>

namespace lavrix::invoices {

LeituraConsultaRps LeConsultaRps(const QString& provedor, const NotaRecuperacaoNFSe& n, const RespostaNFSe& r)
{
    const auto igual = [&provedor](const char* p) { return provedor.compare(QLatin1String(p), Qt::CaseInsensitive) == 0; };
    LeituraConsultaRps l;
    if (!r.nfse.isEmpty()) {
        // True while the note still lacks its NFS-e data, judged by the issue date for Prodam and
        // by the verification code for the others. Such a note takes all the data of the first
        // NFS-e returned; a complete one keeps its own.
        const bool comDados = igual("Prodam") ? n.dataEmissao.isEmpty() : n.codVerificacao.isEmpty();
        if (comDados) {
            l.gravacao = GravacaoComNFSe(n.numero, provedor, r.bruta, r.nfse.front());
        } else {
            // Only the document is replaced.
            GravacaoXMLNFSe g;
            g.nota = n.numero;
            g.provedor = provedor;
            g.xml = r.bruta;
            g.numeroNFSe = n.numeroNFSe;
            l.gravacao = g;
        }
        // With a document in hand the messages are not read, so errors sent along with it are
        // dropped.
        return l;
    }
    static const QSet<QString> desconhecidoBH = {QStringLiteral("L31"), QStringLiteral("E89"), QStringLiteral("31"),
                                                 QStringLiteral("89")};
    for (const MensagemNFSe& m : r.mensagens) {
        if (m.alerta) continue;
        l.mensagens += QStringLiteral("Código : ") + m.codigo + QStringLiteral("\nMensagem :") + m.mensagem + QLatin1Char('\n');
        const QString c = m.codigo.trimmed();
        // The codes count per provider: "E89" means an unknown RPS for BHISS and Recife, while
        // "L31" does so only for BHISS.
        if ((igual("BHISS") && desconhecidoBH.contains(c)) || (igual("Recife") && c == QLatin1String("E89")) ||
            (igual("Prodam") && c == QLatin1String("1106")))
            l.rpsDesconhecido = true;
    }
    return l;
}

bool ConfirmaCertificadoConsultaNFSe(const QString& descricaoUnidade)
{
    return ui::confirm(QStringLiteral("Favor verificar se o certificado digital da unidade ") + descricaoUnidade +
                           QStringLiteral(" está conectado\\instalado na máquina.\nCaso já esteja conectado clique em "
                                          "\"Sim\" para que o sistema consulte as NFSe."),
                       QStringLiteral("Consulta NFSe"), ui::PromptKind::Warning);
}

bool ConsultaNFSe(db::Database& db, NfseEngine& motor, const QStringList& notas, bool silencioso)
{
    const std::vector<NotaRecuperacaoNFSe> lista = LeNotasConsultaNFSe(db, notas);
    QStringList unidades;
    for (const NotaRecuperacaoNFSe& n : lista)
        if (!unidades.contains(n.unidade)) unidades << n.unidade;
    // More than one unit implies at least one note, so front() is valid. Refusing answers false
    // here, whereas the pending lots abort.
    if (unidades.size() > 1 && !ConfirmaCertificadoConsultaNFSe(lista.front().unidadeDescricao)) return false;

    bool ultima = false;
    for (const NotaRecuperacaoNFSe& n : lista) {
        // Reset for each note, so the answer tells only about the last one: stored, stored, failed
        // gives false. An empty list gives false too.
        ultima = false;
        RespostaNFSe resposta;
        try {
            ConfiguraMotorDaNotaNFSe(db, motor, n);
            const bool prodam = motor.configuracao.provedor == QLatin1String("Prodam");
            // Prodam is asked only about notes that already have an NFS-e number; the note is
            // passed over without any change to it.
            if (prodam && n.numeroNFSe.isEmpty()) {
                if (!silencioso)
                    ui::warning(QStringLiteral("A NFSe não tem o \"Número da NFSe\" preenchido para fazer a consulta na "
                                               "prefeitura."));
                continue;
            }
            ui::MostraMensagem(QStringLiteral("Consultando a RPS : ") + n.numRps);
            resposta = motor.consultarPorRps(ConsultaRpsDaNotaNFSe(db, n));
        } catch (const ui::Abort&) {
            // The progress message is taken down on every way out of the request, before another
            // dialog can open.
            ui::EscondeMensagem();
            throw;  // the configuration told the user: the whole consultation ends
        } catch (const std::exception& e) {
            ui::EscondeMensagem();
            if (!silencioso) ui::error(QStringLiteral("Erro ao tentar recuperar XML : \n") + QString::fromUtf8(e.what()));
            continue;
        }
        ui::EscondeMensagem();
        // The provider is read after the configuration of this note, since notes of different
        // units can have different ones.
        const LeituraConsultaRps l = LeConsultaRps(motor.configuracao.provedor, n, resposta);
        if (l.gravacao) {
            ultima = GravaXMLNFSe(db, *l.gravacao);
            if (ultima && !silencioso)
                ui::information(QStringLiteral("RPS Consultado com sucesso !\n") +
                                (l.gravacao->numeroNFSe.isEmpty() ? n.numeroNFSe : l.gravacao->numeroNFSe));
            continue;
        }
        // Reached only without a document, and also when there are no messages: the note is then
        // marked with an empty text.
        MarcaConsultaRpsSemNFSe(db, n, l.mensagens, motor.configuracao.provedor == QLatin1String("Prodam"), l.rpsDesconhecido);
        // Shown silent or not: the note needs the user's attention.
        if (!l.mensagens.isEmpty())
            ui::warning(QStringLiteral("Consulta do RPS ( ") + n.numRps + QStringLiteral(" ) retornou uma mensagem de erro : \n") +
                        l.mensagens);
    }
    return ultima;
}

} // namespace lavrix::invoices
