/*
 * Carries the agenda's requests to the shared document screen and collects the files for a
 * deadline's e-mail. The opening methods first let ui_common open the screen on a record and then
 * set the agenda's own fields on it through telaGedAgenda. AnexosEmail works without the screen,
 * from the database, the settings and, when configured, the web service.
 */
#include "documents/screens/documentosagendaged.h"

#include "core/datamodule/tdatam_ger.h"
#include "documents/data/configuracaoged.h"
#include "documents/data/metadadosged.h"
#include "documents/data/vinculoged.h"
#include "documents/rules/versoesged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/webservice/u_ged_ws.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/reports/relatorios.h"

#include <QDir>
#include <QFileInfo>

namespace lavrix::documents {

namespace {
// Null when there is no screen or it is of another class, so callers test the result.
TFrm_gedmain* telaGedAgenda() { return qobject_cast<TFrm_gedmain*>(ui_common::janelaGed()); }
} // namespace

bool DocumentosAgendaGed::AbreGED(const QString& dono, const QString& id, bool somenteLeitura, bool mostraGedPasta, QWidget*)
{
    if (!ui_common::AbreGED(dono, id, 0, 0, false, somenteLeitura)) return false;
    if (TFrm_gedmain* tela = telaGedAgenda()) {
        // "GED da Pasta" links the deadline's folder documents to it.
        tela->PrazoAgenda = mostraGedPasta && dono == QLatin1String("Agenda") ? id : QString();
        // Both fields are written on every successful opening, empty when unwanted, because the
        // screen is shared and would otherwise keep the previous deadline's folder.
        tela->PastaAgenda = tela->PrazoAgenda.isEmpty() ? QString() : PastaDoPrazoGed(core::database(), id);
    }
    return true;
}

void DocumentosAgendaGed::AbreGEDPeca(const QString& dono, const QString& id, const QString&, QWidget*)
{
    ui_common::AbreGEDPeca(dono, id);
}

void DocumentosAgendaGed::EnviaDocumentosPasta(const QString& pasta, const QString& destinatario, const QString& assunto,
                                               const QString& corpo, QWidget*)
{
    if (!ui_common::AbreGED(QStringLiteral("Pastas"), pasta, 0, 0, false, true)) return;
    TFrm_gedmain* tela = telaGedAgenda();
    if (!tela) return;
    // The mail's fields are filled before the mode is switched on, so they are in place when
    // defineModoEmail runs.
    tela->EmailDestinatario = destinatario;
    tela->EmailAssunto = assunto;
    tela->EmailCorpo = corpo;
    tela->defineModoEmail(true);
}

QStringList DocumentosAgendaGed::AnexosEmail(const QString& dono, const QString& id, const QString& usuario)
{
    const ParametrosGed par = LeParametrosGed();
    const ConfiguracaoGed cfg = LeConfiguracaoGed();
    const QString download = QDir::cleanPath(cfg.pathWorkPlace) + QStringLiteral("/DownloadGED/");
    QStringList anexos;
    for (const DocumentoAnexoGed& d : DocumentosDoDonoGed(core::database(), dono, id)) {
        if (d.status == status_ged::NaoProcessado) continue;
        QString caminho;
        // A document in status Retirado under another user is attached in its last recorded
        // version; one held by usuario takes the branches below, with the document's own file.
        if (d.status == status_ged::Retirado && d.usuario != usuario) {
            const std::optional<VersaoGed> v = UltimaVersaoGed(core::database(), d.idDoc);
            if (!v) continue;
            caminho = v->link;
            if (par.webService) {
                caminho = download + QFileInfo(v->link).fileName();
                // A document that cannot be fetched is left out and the remaining ones still go.
                if (!RecebeArquivoGED(d.idDoc, v->versao, v->nick, false, caminho)) continue;
            }
        } else if (par.webService) {
            caminho = download + d.nick;
            if (!RecebeArquivoGED(d.idDoc, d.versao, d.nick, false, caminho)) continue;
        } else {
            caminho = d.link;
        }
        // With the option off, or when no copy results, the file is attached under its stored
        // path.
        const QString copia = par.emailNomeOriginal ? ui_common::CopiaArquivoTemp(caminho, d.nome) : QString();
        anexos << (copia.isEmpty() ? caminho : copia);
    }
    return anexos;
}

} // namespace lavrix::documents
