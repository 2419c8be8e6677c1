// The document screen's ways out of the store besides check-out: e-mail
// (the document, its shortcut, a check-out), the clipboard shortcut, copies
// to a folder (optionally PDF, optionally one sub-folder per case folder),
// links that show the documents under a further owner, and the offer of a
// document as a model for new ones.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/documentosged.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "documents/data/vinculoged.h"
#include "documents/data/metadadosged.h"
#include "documents/rules/auditoriaged.h"
#include "documents/rules/envioged.h"
#include "documents/rules/versoesged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/webservice/u_ged_ws.h"
#include "mail/mailhelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QKeySequence>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace lavrix::documents {

namespace envio_ged {
// It begins and ends with a slash because pastaDownload appends it to a path that has no trailing
// slash, and the callers then append a bare file name to the result.
const QString kPastaDownload = QStringLiteral("/DownloadGED/");
// cleanPath drops a trailing slash first, so "/work/" and "/work" both give "/work/DownloadGED/".
// Nothing is created here; the callers run ForcaDiretorio before they download into the folder.
QString pastaDownload(const QString& trabalho) { return QDir::cleanPath(trabalho) + kPastaDownload; }
// Passed to CopiaArquivoGed as a callback, so the copy routine can put its question to the user
// without dealing with dialogs itself.
bool perguntaSubstitui(const QString& pergunta) { return ui::confirm(pergunta, QStringLiteral("Copiar Arquivo"), ui::PromptKind::Warning); }
} // namespace envio_ged

// Connects the sending commands to their buttons and popup entries, both ending in the same
// methods. It runs only after pnlAcoes has its box layout and chkGravaTitulo, m_popup and gridGed
// exist, and after the four buttons not created here are in m_botoes.
void TFrm_gedmain::montaEnvio()
{
    auto* h = qobject_cast<QBoxLayout*>(pnlAcoes->layout());
    for (const auto& [texto, nome] : {std::pair{"Email Documento", "btnEmailDocumento"}, std::pair{"Email Atalho", "btnEmailAtalho"}}) {
        auto* b = new QPushButton(QString::fromUtf8(texto), pnlAcoes);
        b->setObjectName(QString::fromLatin1(nome));
        m_botoes.insert(b->text(), b);
        // The position is looked up anew for each button, so each lands just before the check box
        // and the two keep the order of the list.
        h->insertWidget(h->indexOf(chkGravaTitulo), b);
    }
    const std::pair<const char*, void (TFrm_gedmain::*)()> acoes[] = {
        {"Email Documento", &TFrm_gedmain::btnEmailDocumentoClick}, {"Email Atalho", &TFrm_gedmain::btnEmailAtalhoClick},
        {"Check Out e Email Doc", &TFrm_gedmain::btnCheckoutEmailClick}, {"Copiar Arquivo", &TFrm_gedmain::btnCopiarArquivoClick},
        {"Enviar e-mail", &TFrm_gedmain::btnEnviarEmailClick}, {"GED da Pasta", &TFrm_gedmain::btnGedPastaClick}};
    for (const auto& [texto, metodo] : acoes) {
        // A caption that is not in m_botoes yields a null button, and the next line would then
        // crash. A caption changed where the button is made has to change here too.
        auto* b = qobject_cast<QPushButton*>(m_botoes.value(QString::fromUtf8(texto)));
        // Drops the connections the button already has to this screen; otherwise one click would
        // run an earlier handler as well as the one set here.
        b->disconnect(this);
        ui::conecta(b, &QPushButton::clicked, this, [this, metodo] { (this->*metodo)(); });
    }
    m_botoes.value(QStringLiteral("Enviar e-mail"))->setObjectName(QStringLiteral("btnEnviarEmail"));
    m_botoes.value(QStringLiteral("GED da Pasta"))->setObjectName(QStringLiteral("btnGedPasta"));
    m_botoes.value(QStringLiteral("GED da Pasta"))->setToolTip(QStringLiteral("Clique no botão para abrir a tela de GED."));
    // The popup's entries act only while their button is enabled.
    const auto entrada = [this](const char* texto, const char* nome, const char* botao, void (TFrm_gedmain::*metodo)()) {
        QAction* a = m_popup->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nome));
        m_acoesPopup.insert(a->text(), a);
        const QString b = QString::fromUtf8(botao);
        ui::conecta(a, &QAction::triggered, this, [this, b, metodo] {
            // The button is looked up when the entry is triggered, so its state at that moment
            // decides. An empty caption stands for an entry without a button, such as the
            // clipboard shortcut, which acts at any time.
            if (b.isEmpty() || m_botoes.value(b)->isEnabled()) (this->*metodo)();
        });
    };
    entrada("Envia Documento por Email", "mnuEmailDocumento", "Email Documento", &TFrm_gedmain::btnEmailDocumentoClick);
    entrada("Enviar Atalho do Doc. por Email", "mnuEmailAtalho", "Email Atalho", &TFrm_gedmain::btnEmailAtalhoClick);
    entrada("Check-OUT e envia documento por email", "mnuCheckoutEmail", "Check Out e Email Doc", &TFrm_gedmain::btnCheckoutEmailClick);
    entrada("Copiar Atalho para àrea de transferência (CTRL+C)", "mnuCopiaAtalho", "", &TFrm_gedmain::btnCopiaAtalhoClick);
    entrada("Usar Documento Como modelo para novos", "mnuModelo", "", &TFrm_gedmain::btnModeloClick);
    // Ctrl+C on the grid as well, not only from the open menu.
    QAction* copia = m_acoesPopup.value(QString::fromUtf8("Copiar Atalho para àrea de transferência (CTRL+C)"));
    copia->setShortcut(QKeySequence::Copy);
    // The key works while the focus is in the grid or one of its children, so Ctrl+C in the
    // screen's text fields keeps copying text.
    copia->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    gridGed->addAction(copia);
}

// Common last step of the document, shortcut and check-out mails. Attachments are all checked
// before the mail is opened, so one missing file stops the whole mail instead of leaving it
// incomplete. Empty paths pass the check.
void TFrm_gedmain::enviaEmail(const QStringList& anexos, const QString& assunto, int idDoc)
{
    for (const QString& a : anexos)
        if (!a.isEmpty() && !QFileInfo::exists(a)) {
            ui::error(QStringLiteral("Arquivo ") + a + QStringLiteral(" não encontrado."));
            return;
        }
    mail::EnviaEmailGeral(QString(), assunto, QString(), core::session().unit, anexos, QStringLiteral("GED"), QString::number(idDoc),
                          false, false);
}

// Builds one mail from the selected rows, or from the current row when none is selected. Each file
// is fetched or located, audited, converted to PDF if wanted and copied to a temporary file under
// the document's name. The mail itself is registered under the current row's id, however many
// documents it carries.
void TFrm_gedmain::btnEmailDocumentoClick()
{
    const QString download = envio_ged::pastaDownload(m_cfg.pathWorkPlace);
    // The download folder matters only with the web service; without it the files are read
    // straight from their stored path.
    if (UsaWebService && !core::ForcaDiretorio(download)) {
        ui::warning(QStringLiteral("Não foi possível criar o diretório temporário em:") + download);
        return;
    }
    const int atual = valorAtual(QStringLiteral("ID_doc")).toInt();
    if (atual < 1) return;
    QStringList anexos;
    QString assunto;
    const bool conversor = !ConversorPdfGed().isEmpty();
    for (int l : linhasSelecionadas().isEmpty() ? QList<int>{qryPadrao->row()} : linhasSelecionadas()) {
        const int id = valorLinha(l, QStringLiteral("ID_doc")).toInt();
        const QString nome = valorLinha(l, QStringLiteral("Nome"));
        const QString nick = valorLinha(l, QStringLiteral("Arq_nick"));
        const int versao = valorLinha(l, QStringLiteral("Arq_Versao")).toInt();
        QString caminho = valorLinha(l, QStringLiteral("Link"));
        QString fonte;
        const QString usuario = valorLinha(l, QStringLiteral("Arq_usuario"));
        // A document checked out by another user may be changing outside the store, so the user
        // must agree to send the last stored version. Refusing ends the command for all rows,
        // including those already prepared. A document checked out by the user himself takes the
        // other branch.
        if (valorLinha(l, QStringLiteral("Arq_Status")) == status_ged::Retirado && usuario != core::session().userCode) {
            if (!ui::confirm(QStringLiteral("O arquivo está com o usuário ") + usuario
                             + QStringLiteral(" possivelmente para alteração. Deseja mesmo assim enviar a útima versão que está "
                                              "armazenada no Vault do sistema? ")))
                return;
            if (UsaWebService) {
                caminho = download + QFileInfo(caminho).fileName();
                RecebeArquivoGED(id, versao, nick, false, caminho);
            }
            const std::optional<VersaoGed> v = UltimaVersaoGed(core::database(), id);
            if (!v) continue;
            // The version goes into the audit action here: version 3 is recorded as
            // "Envio_Email_V3", while the normal branch records plain "Envio_Email".
            SegurancaGed(QStringLiteral("Envio_Email_V") + QString::number(v->versao), id, nick, v->versao);
            fonte = UsaWebService ? caminho : v->link;
        } else {
            if (UsaWebService) {
                caminho = download + QFileInfo(caminho).fileName();
                // A failed download ends the loop but not the command: the attachments gathered so
                // far are still mailed below.
                if (!RecebeArquivoGED(id, versao, nick, false, caminho)) break;
            }
            SegurancaGed(QStringLiteral("Envio_Email"), id, nick, versao);
            fonte = caminho;
        }
        QString pdf;
        // The question comes once per Word document, and only when a converter is present. An
        // empty pdf, whether refused or not produced, means that the document goes out in its own
        // format.
        if (conversor && EhArquivoWordGed(caminho)
            && ui::confirm(QStringLiteral("Deseja converter o arquivo Word para PDF ?"), QStringLiteral("Converter PDF")))
            pdf = ConverteWordPdfGed(fonte);
        // The attachment is a copy named after the document, so the recipient sees that name and
        // not the file name used in the store.
        const QString anexo = pdf.isEmpty() ? ui_common::CopiaArquivoTemp(fonte, nome) : ui_common::CopiaArquivoTemp(pdf, NomePdfGed(nome));
        if (anexo.isEmpty()) {
            ui::error(QStringLiteral("Arquivo ") + fonte + QStringLiteral(" não encontrado."));
            return;
        }
        // Only the first attached row sets the subject. For "contrato.docx" of owner 123 it reads
        // "Enviando documento contrato.docx 123", or carries the PDF's file name when it was
        // converted.
        if (assunto.isEmpty())
            assunto = QStringLiteral("Enviando documento ") + (pdf.isEmpty() ? nome : QFileInfo(anexo).fileName()) + QLatin1Char(' ')
                      + valorLinha(l, QStringLiteral("Codigo_OR"));
        anexos << anexo;
    }
    if (!anexos.isEmpty()) enviaEmail(anexos, assunto, atual);
}

// Mails small shortcut files in place of the documents, so no document leaves the store and
// neither a download nor the check-out state plays a part.
void TFrm_gedmain::btnEmailAtalhoClick()
{
    const int atual = valorAtual(QStringLiteral("ID_doc")).toInt();
    if (atual <= 0) return;
    QStringList anexos;
    QString assunto;
    for (int l : linhasSelecionadas().isEmpty() ? QList<int>{qryPadrao->row()} : linhasSelecionadas()) {
        const QString nick = valorLinha(l, QStringLiteral("Arq_nick"));
        // The shortcut is made from Arq_nick, so a row without one has nothing to point to and is
        // passed over.
        if (nick.isEmpty()) continue;
        const QString nome = valorLinha(l, QStringLiteral("Nome"));
        const QString atalho = GravaAtalhoGed(m_cfg.pathWorkPlace, nome, nick, true);
        if (atalho.isEmpty()) {
            ui::error(QStringLiteral("Arquivo ") + QDir(m_cfg.pathWorkPlace).filePath(nome + QStringLiteral(".TESA"))
                      + QStringLiteral(" não encontrado."));
            return;
        }
        const int id = valorLinha(l, QStringLiteral("ID_doc")).toInt();
        // Recorded only once the shortcut has been written, so a failed one leaves no audit row
        // for its document.
        SegurancaGed(QStringLiteral("Envio_Atalho_Email"), id, nick, valorLinha(l, QStringLiteral("Arq_Versao")).toInt());
        if (assunto.isEmpty()) assunto = QStringLiteral("Enviando atalho para documento ") + nome;
        anexos << atalho;
    }
    if (!anexos.isEmpty()) enviaEmail(anexos, assunto, atual);
}

void TFrm_gedmain::btnCopiaAtalhoClick()
{
    const QString nick = valorAtual(QStringLiteral("Arq_nick"));
    if (nick.isEmpty()) return;
    const QString atalho = GravaAtalhoGed(m_cfg.pathWorkPlace, valorAtual(QStringLiteral("Nome")), nick, false);
    if (atalho.isEmpty()) {
        ui::error(QStringLiteral("Não foi possível criar o atalho no diretório ") + m_cfg.pathWorkPlace + QLatin1Char('.'));
        return;
    }
    // A copied file, as file managers paste it.
    auto* dados = new QMimeData;
    // The path is made absolute because a file URL built from a relative path would mean nothing
    // to the program that pastes it.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(atalho).absoluteFilePath());
    dados->setUrls({url});
    dados->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + url.toEncoded());
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(dados);
}

// Checks out the current document and then mails it. btnCheckoutClick returns nothing, so the
// outcome is read from the row's status afterwards.
void TFrm_gedmain::btnCheckoutEmailClick()
{
    if (proibe_multi_selecao()) return;
    // The id is read before the check-out, since the query may stand on another row afterwards;
    // locate then finds the document again by this id.
    const int id = valorAtual(QStringLiteral("ID_doc")).toInt();
    btnCheckoutClick();
    if (!qryPadrao->locate(QStringLiteral("ID_doc"), id) || valorAtual(QStringLiteral("Arq_Status")) != status_ged::Retirado) return;
    SegurancaGed(QStringLiteral("Envio_Email"), id, valorAtual(QStringLiteral("Arq_nick")), valorAtual(QStringLiteral("Arq_Versao")).toInt());
    enviaEmail({valorAtual(QStringLiteral("Link"))}, QStringLiteral("Enviando documento ") + valorAtual(QStringLiteral("Nome")), id);
}

// Hands the selected documents to the mail being written in e-mail mode, with the recipient,
// subject and text the caller left in the fields, and then closes the screen. The mail is opened
// even when no row yielded a file.
void TFrm_gedmain::btnEnviarEmailClick()
{
    const QString download = envio_ged::pastaDownload(m_cfg.pathWorkPlace);
    core::ForcaDiretorio(download);
    // This has to stay ahead of the loop, because the pattern "*" would also take in the files
    // downloaded for this mail.
    ui_common::ApagaArquivosTemp(download, QStringLiteral("*"));
    // Parallel lists: caminhos[i] belongs to nomes[i]. A row that is skipped must leave the loop
    // before it adds to either, or later attachments would get the wrong name.
    QStringList caminhos, nomes;
    for (int l : linhasSelecionadas().isEmpty() ? QList<int>{qryPadrao->row()} : linhasSelecionadas()) {
        if (valorLinha(l, QStringLiteral("Arq_Status")) == status_ged::NaoProcessado) continue;
        const int id = valorLinha(l, QStringLiteral("ID_doc")).toInt();
        const QString nome = valorLinha(l, QStringLiteral("Nome"));
        if (valorLinha(l, QStringLiteral("Arq_Status")) == status_ged::Retirado
            && valorLinha(l, QStringLiteral("Arq_usuario")) != core::session().userCode) {
            // Checked out by someone else: the last stored version is sent, here without asking. A
            // document with no stored version is left out.
            const std::optional<VersaoGed> v = UltimaVersaoGed(core::database(), id);
            if (!v) continue;
            if (UsaWebService) {
                const QString destino = download + QFileInfo(v->link).fileName();
                if (!RecebeArquivoGED(id, v->versao, v->nick, false, destino)) continue;
                caminhos << destino;
            } else {
                caminhos << v->link;
            }
        } else if (UsaWebService) {
            const QString nick = valorLinha(l, QStringLiteral("Arq_nick"));
            const QString destino = download + nick;
            if (!RecebeArquivoGED(id, valorLinha(l, QStringLiteral("Arq_Versao")).toInt(), nick, false, destino)) continue;
            caminhos << destino;
        } else {
            caminhos << valorLinha(l, QStringLiteral("Link"));
        }
        nomes << nome;
    }
    QStringList anexos;
    for (int i = 0; i < caminhos.size(); ++i) {
        // With the option on, the file is attached as a copy bearing the document's name. If that
        // copy can't be made, the path found above is attached, so the document is not lost from
        // the mail.
        const QString copia = m_par.emailNomeOriginal ? ui_common::CopiaArquivoTemp(caminhos[i], nomes[i]) : QString();
        anexos << (copia.isEmpty() ? caminhos[i] : copia);
    }
    mail::EnviaEmailGeral(EmailDestinatario, EmailAssunto, EmailCorpo, core::session().unit, anexos, QStringLiteral("GED"),
                          valorAtual(QStringLiteral("ID_doc")), false, false);
    close();
}

// Copies one row's file to destino, a full path with file name. True means a copy was really made;
// any other outcome, a failed download included, counts as not copied.
bool TFrm_gedmain::copiaUma(int l, const QString& destino, bool webService)
{
    const int id = valorLinha(l, QStringLiteral("ID_doc")).toInt();
    const int versao = valorLinha(l, QStringLiteral("Arq_Versao")).toInt();
    const QString nome = valorLinha(l, QStringLiteral("Nome"));
    QString origem = valorLinha(l, QStringLiteral("Link"));
    if (webService) {
        // The web service delivers into a working file first, so the copy step is the same in both
        // cases. The prefix keeps that file apart from a destination of the same name in the work
        // folder.
        origem = QDir(m_cfg.pathWorkPlace).filePath(QStringLiteral("Download_") + nome);
        if (!RecebeArquivoGED(id, versao, valorLinha(l, QStringLiteral("Arq_nick")), false, origem)) return false;
    }
    const DesfechoCopiaGed r = CopiaArquivoGed(origem, destino, envio_ged::perguntaSubstitui);
    // The working file goes whether or not the copy succeeded.
    if (webService) QFile::remove(origem);
    return r == DesfechoCopiaGed::Copiado;
}

// Works in two ways, by opcaoSalvarComo: copies to a folder the user chooses, or to the work
// folder after a confirmation. Only the second writes audit rows and can sort the files into
// sub-folders per case folder.
void TFrm_gedmain::btnCopiarArquivoClick()
{
    const bool movTemp = m_par.movTempPasta;
    const QString trabalho = m_cfg.pathWorkPlace;
    QString pasta;
    if (m_par.opcaoSalvarComo) {
        const QString escolhido = ui::prompts().saveFile(QStringLiteral("Copiar Arquivo"), valorAtual(QStringLiteral("Nome")), QString());
        // Only the folder of the answer is used: "/home/ana/x.docx" gives "/home/ana/", and each
        // row is copied there under its own Nome.
        if (escolhido.isEmpty()) return;
        // The chosen folder (a name typed instead of the proposed one too).
        pasta = QFileInfo(escolhido).absolutePath() + QLatin1Char('/');
    } else {
        if (!ui::confirm(QStringLiteral("Esta operação vai criar uma cópia do(s) arquivo(s) SEM direito a Alteração no diretório ") + trabalho
                             + QStringLiteral(" .Confirma?"),
                         QStringLiteral("Checkout GED"), ui::PromptKind::Warning))
            return;
        pasta = QDir::cleanPath(trabalho) + QLatin1Char('/');
        core::ForcaDiretorio(pasta);
    }
    if (valorAtual(QStringLiteral("ID_doc")).toInt() < 1) return;
    // Cleared by a copy that was not made; rows skipped as not processed leave it true.
    bool todas = true;
    QString ultimaSubpasta;
    for (int l : linhasSelecionadas().isEmpty() ? QList<int>{qryPadrao->row()} : linhasSelecionadas()) {
        if (valorLinha(l, QStringLiteral("Arq_Status")) == status_ged::NaoProcessado) continue;
        const QString nome = valorLinha(l, QStringLiteral("Nome"));
        const QString destino = pasta + nome;
        if (!copiaUma(l, destino, UsaWebService)) {
            todas = false;
            continue;
        }
        QString pdf;
        if (QFileInfo(nome).suffix() == QLatin1String("docx") && !ConversorPdfGed().isEmpty()
            && ui::confirm(m_par.opcaoSalvarComo ? QStringLiteral("Gerar cópia em PDF do arquivo ") + nome + QStringLiteral("?")
                                                 : QStringLiteral("Gerar cópia PDF de arquivo?"),
                           QStringLiteral("Gerar PDF"), ui::PromptKind::Warning))
            pdf = ConverteWordPdfGed(destino);
        if (m_par.opcaoSalvarComo) continue;
        SegurancaGed(QStringLiteral("Copia_Documento"), valorLinha(l, QStringLiteral("ID_doc")).toInt(), valorLinha(l, QStringLiteral("Arq_nick")),
                     valorLinha(l, QStringLiteral("Arq_Versao")).toInt());
        // Only documents owned by a case folder are moved on. The owner table is compared in lower
        // case, so "Pastas" and "pastas" both count.
        if (!movTemp || valorLinha(l, QStringLiteral("Tabela_OR")).toLower() != QLatin1String("pastas")) continue;
        if (!QFileInfo::exists(destino)) {
            ui::information(QStringLiteral("O arquivo não foi encontrado no diretório \"") + trabalho + QStringLiteral("\". Verifique!"));
            continue;
        }
        const QString codigo = valorLinha(l, QStringLiteral("Codigo_OR"));
        const QString digitos = DigitosProcessoPastaGed(core::database(), codigo);
        // The digits are appended after a hyphen: "123" passes "-123", and no digits pass an empty
        // text, so no lone hyphen is left.
        const QString sub = core::MoveArquivoPastaTemp(pasta, nome, codigo, digitos.isEmpty() ? QString() : QStringLiteral("-") + digitos);
        if (sub.isEmpty()) continue;
        ultimaSubpasta = sub;
        // The PDF was made beside the copy, so it has to follow the document into the sub-folder.
        if (!pdf.isEmpty() && QFileInfo::exists(pdf)) core::MoveCopiaArquivo(pdf, sub, true);
    }
    if (m_par.opcaoSalvarComo) {
        // The chosen folder gets a message either way; the work folder below reports failures
        // only.
        if (todas) ui::information(QStringLiteral("Arquivo(s) copiado(s) para o diretório ") + pasta + QStringLiteral(" "));
        else ui::information(QStringLiteral("Erro ao copiar o(s) arquivo(s) para o diretório ") + pasta + QStringLiteral(" "));
    } else if (!todas) {
        ui::information(QStringLiteral("Erro ao copiar o(s) arquivo(s) para o diretório ") + pasta + QStringLiteral(" "));
    }
    // Just the last sub-folder is opened, so many documents don't open many windows. It stays
    // empty in the chosen-folder way, which therefore opens none.
    if (movTemp && !ultimaSubpasta.isEmpty() && QFileInfo(ultimaSubpasta).isDir()) ui_common::abreComProgramaPadrao(ultimaSubpasta);
}

void TFrm_gedmain::btnGedPastaClick()
{
    if (PrazoAgenda.isEmpty()) return;
    const QString prazo = PrazoAgenda, pasta = PastaAgenda;
    // The button is switched off once the call reports success, and stays usable after a cancelled
    // or failed one.
    if (ui_common::CopiaLinkGED(QStringLiteral("Pastas"), pasta, 0, 0, QStringLiteral("Agenda"), prazo, 0))
        m_botoes.value(QStringLiteral("GED da Pasta"))->setEnabled(false);
}

// Links each selected document to the destination set by the caller. False keeps the screen from
// finishing its OK.
bool TFrm_gedmain::salvaLinks()
{
    if (valorAtual(QStringLiteral("ID_doc")).toInt() < 1) return false;
    // The OK code before any link is made.
    if (!core::acessoPermitido(AcessoOk, true)) return false;
    // Declining makes no link but still returns true, so the OK goes on.
    if (!ui::confirm(QStringLiteral("Tem certeza que deseja inserir um link dos documentos selecionados no destino?"))) return true;
    for (int l : linhasSelecionadas().isEmpty() ? QList<int>{qryPadrao->row()} : linhasSelecionadas()) {
        const int id = valorLinha(l, QStringLiteral("ID_doc")).toInt();
        if (id <= 0 || valorLinha(l, QStringLiteral("Arq_Status")) == status_ged::NaoProcessado) continue;
        // A deadline may hold a document only once. Meeting one already there stops the loop, but
        // the links inserted for the rows before it are not undone here.
        if (TabelaDestino == QLatin1String("Agenda") && LigadoAoPrazoGed(core::database(), id, CodigoDestino)) {
            ui::warning(QStringLiteral(" Você está tentando vincular um arquivo já existente no prazo. Procedimento não permitido!"));
            return false;
        }
        InsereLigacaoGed(core::database(), TabelaDestino, CodigoDestino, IdDonoDestino, id);
    }
    return true;
}

// Offers the selected documents as models, each under its own Descricao, after the access check
// for code D4.
void TFrm_gedmain::btnModeloClick()
{
    if (!core::acessoPermitido(QStringLiteral("D4"), true)) return;
    if (valorAtual(QStringLiteral("ID_doc")).toInt() <= 0) return;
    bool falhou = false;
    for (int l : linhasSelecionadas().isEmpty() ? QList<int>{qryPadrao->row()} : linhasSelecionadas()) {
        try {
            InsereModeloGed(core::database(), valorLinha(l, QStringLiteral("Descricao")), valorLinha(l, QStringLiteral("ID_doc")).toInt());
        } catch (const std::exception&) {
            // One row's failure doesn't stop the others; it only holds back the success message,
            // which speaks for all of them.
            falhou = true;
        }
    }
    if (!falhou)
        ui::information(QStringLiteral("arquivo(s) inseridos com sucesso. Altere a descrição nos parametros do sistema, se necessário."));
}

} // namespace lavrix::documents
