/*
 * Adds command bars to three pages of the folder screen and carries out their commands: reports,
 * document viewing, the external program and synchronisation. The free functions hold the
 * synchronisation rules and work without the screen; ComandosPasta builds the widgets, reads the
 * screen's folder record and calls them. Its constructor builds the bars before it connects the
 * signals that refresh the synchronisation panel, and the handlers ask the screen for the current
 * folder or movement at each click. RegistraExclusaoPastaSync has to run before a deletion for its
 * rule to take part.
 */
#include "folders/screen/comandospasta.h"

#include "folders/data/dadospasta.h"
#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/routines/sincronizacao.h"
#include "core/session.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/screen/comandoexterno.h"
#include "folders/record/exclusaopasta.h"
#include "folders/screen/tform_pastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/acesso.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagedvisualizaarquivo.h"
#include "ui_common/telarelproc.h"
#include "ui_common/telarelatorios.h"
#include "platform/text/texthelpers.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

using ::lavrix::text::texto;

// A null dica leaves the button without a hint.
QPushButton* botao(QWidget* pai, QBoxLayout* linha, const char* nome, const char* legenda, const char* dica = nullptr)
{
    auto* b = new QPushButton(s(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (dica) b->setToolTip(s(dica));
    linha->addWidget(b);
    return b;
}

} // namespace

InfoSincronizacao LeInfoSincronizacao(const QString& chave, const QVariant& idPasta, const QString& pasta,
                                      const QDateTime& ultimaSincronia)
{
    InfoSincronizacao info;
    info.visivel = !chave.trimmed().isEmpty();
    // A key that is not blank shows the panel, but only one containing ":::" is looked up: with
    // "abc" the panel is visible and its three texts stay empty.
    if (!chave.contains(QLatin1String(":::"))) return info;
    info.servidor = core::BuscaServidorDestinoSync(texto(idPasta), pasta);
    // The 29 blanks are part of the text itself, so code that compares numero has to allow for
    // them.
    info.numero = QString(29, QLatin1Char(' ')) + core::BuscaChaveGeradaSync(pasta);
    info.situacao = core::StatusSincronizacao(s("Rirod_Pastas_Sync"), s("Codigo_Comp"), pasta);
    // An invalid stamp, or one before 1980, counts as no synchronisation time and leaves the
    // status text as it was read.
    if (ultimaSincronia.isValid() && ultimaSincronia.date() >= QDate(1980, 1, 1)) {
        const QString quando = ultimaSincronia.toString(s("dd/MM/yyyy hh:mm:ss"));
        // A status containing "Sincronizado" is kept and gets " em " and the time appended.
        // Another status is replaced as a whole by "Sincronia em " and the time.
        info.situacao = info.situacao.contains(QLatin1String("Sincronizado")) ? info.situacao + s(" em ") + quando
                                                                              : s("Sincronia em ") + quando;
    }
    return info;
}

bool PodeExcluirPastaSync(db::Database& db, const QString& chave)
{
    // With a blank key no synchronisation rule applies, and neither table is read.
    if (chave.trimmed().isEmpty()) return true;
    QStringList servidores;
    {
        db::Query q = db.select(s("SELECT servidor FROM Rirod_Sync_Serv"));
        while (q.next())
            if (const QString v = q.text(s("servidor")).trimmed(); !v.isEmpty()) servidores << v;
    }
    // The empty test is needed because contains is true for an empty text, so one blank address
    // would refuse the deletion of each folder with a key.
    const auto contida = [&](const QString& parte) { return !parte.isEmpty() && chave.contains(parte); };
    // Only active configurations whose deletion flag is off are read, and a null flag counts as
    // off. When there are none, the loop does not run and the deletion is allowed.
    db::Query q = db.select(s("SELECT Endereco_Cli FROM Rirod_Sync_Config WHERE Status = 1 AND "
                              "COALESCE(exclui_reg_servidor_dest, 0) = 0"));
    while (q.next()) {
        if (contida(q.text(s("Endereco_Cli")).trimmed())) return false;
        // The server names are not tied to the configuration row: once one such configuration
        // exists, a key containing a registered server name is refused, whichever row is being
        // read.
        for (const QString& servidor : servidores)
            if (contida(servidor)) return false;
    }
    return true;
}

void RegistraExclusaoPastaSync()
{
    registraParticipanteExclusaoPasta(
        {.nome = s("Sincronizacao"),
         .etapa = 4,
         .podeExcluir =
             [](db::Database& db, const QString& pasta, int) {
                 // The folder is read from the database by its code, so the rule looks at the
                 // stored key and not at the screen. A folder that is not found gives an empty
                 // key, which allows the deletion.
                 const std::optional<Pasta> registro = dados::lePasta(db, pasta);
                 return PodeExcluirPastaSync(db, registro ? registro->chaveSync : QString());
             },
         .mensagemRecusa = s("Não é possível excluir uma pasta sincronizada, somente os servidores com configuração "
                             "de exclusão ativada podem executar este comando !")});
}

void ReenviaInformacoesSync(db::Database& db, const QString& pasta)
{
    // The synchronisation sends again the rows whose change stamp moved.
    const QString agora = db.dialect().now();
    // The five updates share one transaction, so other connections see the new stamps together, at
    // the commit.
    db::Transaction t(db);
    // agora is an SQL expression, not a value, so the stamps come from the server's clock. Only
    // the table name and this expression go into the statement text; the folder code is bound.
    for (const char* tabela : {"Rirod_Pastas", "Rirod_Distribuicao", "Rirod_ObjetosMov", "Rirod_ProcMov"})
        db.exec(s("UPDATE %1 SET DtHoraAtualizacaoReg = %2 WHERE Codigo_Comp = :p").arg(s(tabela), agora),
                {{s("p"), pasta}});
    // The agenda has its own statement because its folder column is Pasta, not Codigo_Comp.
    db.exec(s("UPDATE Rirod_Agenda_table SET DtHoraAtualizacaoReg = %1 WHERE Pasta = :p").arg(agora), {{s("p"), pasta}});
    t.commit();
}

// ------------------------------------------------------------------------ screen

ComandosPasta::ComandosPasta(TForm_Pastas& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    // A page the screen does not have is skipped together with its bar; AtualizaInfoSincronizacao
    // allows for that by testing its panel first.
    if (QWidget* p = tela.paginaAba(s("Pastas"))) montaBarra(p);
    if (QWidget* p = tela.paginaAba(s("Documentos"))) montaDocumentos(p);
    if (QWidget* p = tela.paginaAba(s("Movimentação"))) montaMovimentacao(p);
    // The panel follows the current folder.
    connect(&tela.pastas(), &db::RecordSet::currentChanged, this,
            [this](int) { ui::executa(&m_tela, [this] { AtualizaInfoSincronizacao(); }); });
    connect(&tela, &TForm_Pastas::pastaAtualizada, this,
            [this](const QString&) { ui::executa(&m_tela, [this] { AtualizaInfoSincronizacao(); }); });
    // The signals report later changes only, so the folder that is already current is shown by
    // this call.
    AtualizaInfoSincronizacao();
}

void ComandosPasta::montaBarra(QWidget* pagina)
{
    auto* barra = new QWidget(pagina);
    barra->setObjectName(s("pnlComandosPasta"));
    auto* h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    QPushButton* r = botao(barra, h, "btnRelatorioPastas", "R", "Relatório de Pastas");
    QPushButton* p = botao(barra, h, "btnResumoPasta", "P", "Resumo da Pasta");
    for (QPushButton* b : {r, p}) b->setFixedWidth(28);

    // The labels and the two synchronisation buttons are children of this frame, so hiding it in
    // AtualizaInfoSincronizacao hides them together, while "R" and "P" stay in the bar.
    auto* painel = new QFrame(barra);
    pnlSincronizacao = painel;
    painel->setObjectName(s("pnlSincronizacao"));
    painel->setFrameShape(QFrame::StyledPanel);
    auto* g = new QHBoxLayout(painel);
    g->setContentsMargins(4, 2, 4, 2);
    // Adds a caption and an empty label side by side and returns the label for later filling. Its
    // text can be selected with the mouse, so the user can copy the server or the number.
    const auto valor = [&](const char* legenda, const char* nome) {
        g->addWidget(new QLabel(s(legenda), painel));
        auto* l = new QLabel(painel);
        l->setObjectName(QString::fromLatin1(nome));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(l);
        return l;
    };
    lblServidorSync = valor("Servidor de destino:", "lblServidorSync");
    lblChaveGeradaSync = valor("Pasta no servidor:", "lblChaveGeradaSync");
    lblStatusSync = valor("Situação:", "lblStatusSync");
    g->addStretch(1);
    QPushButton* info = botao(painel, g, "btnInfoSincronizacao", "Informações da Sincronização");
    QPushButton* reenviar = botao(painel, g, "btnReenviarSync", "Reenviar informações");
    h->addWidget(painel, 1);
    // Without a synchronisation panel the two buttons stay at the left.
    h->addStretch(0);
    // The bar is a child of the page in either case, but it is placed in the layout only when that
    // is a box layout.
    if (auto* l = qobject_cast<QBoxLayout*>(pagina->layout())) l->addWidget(barra);

    ui::conecta(r, &QPushButton::clicked, this, [this] { btnRelatorioPastasClick(); });
    ui::conecta(p, &QPushButton::clicked, this, [this] { btnResumoPastaClick(); });
    ui::conecta(info, &QPushButton::clicked, this, [this] { btnInfoSincronizacaoClick(); });
    ui::conecta(reenviar, &QPushButton::clicked, this, [this] { btnReenviarSyncClick(); });
}

void ComandosPasta::montaDocumentos(QWidget* pagina)
{
    auto* caixa = new QWidget(pagina);
    caixa->setObjectName(s("pnlArquivoPasta"));
    auto* g = new QGridLayout(caixa);
    g->addWidget(new QLabel(s("Arquivo:"), caixa), 0, 0);
    edtDocumentoPasta = new QLineEdit(caixa);
    edtDocumentoPasta->setObjectName(s("edtDocumentoPasta"));
    // The field is bound to Documento of the folder record, so the browse button can write to the
    // record and leave the display to the binding.
    db::bindEdit(edtDocumentoPasta, &m_tela.pastas(), s("Documento"));
    QPushButton* procurar = BotaoPequeno("btnProcurarArquivoPasta", caixa, "Procurar o arquivo", "...");
    QPushButton* abrir = BotaoPequeno("btnAbrirArquivoPasta", caixa, "Abrir o arquivo", "↗");
    // The field and its buttons take columns 1 and 2, beside the caption in column 0; the button
    // row below spans all three.
    CampoComBotoes(g, edtDocumentoPasta, {procurar, abrir}, 0, 1, 2);
    auto* linha = new QHBoxLayout;
    QPushButton* ged = botao(caixa, linha, "btnVisualizaGed", "Visualização dos arquivos GED");
    QPushButton* jed = botao(caixa, linha, "btnIntegracaoGedPasta", "Integração GED",
                             "Abre a pasta no programa de documentos externo");
    linha->addStretch(1);
    g->addLayout(linha, 1, 0, 1, 3);
    g->setColumnStretch(1, 1);
    if (auto* l = qobject_cast<QBoxLayout*>(pagina->layout())) {
        l->addWidget(caixa);
        l->addStretch(1);
    }

    ui::conecta(procurar, &QPushButton::clicked, this, [this] { btnProcurarArquivoClick(); });
    ui::conecta(abrir, &QPushButton::clicked, this, [this] {
        // Opens the path shown in the field, even when it has not been saved yet.
        const QString arquivo = edtDocumentoPasta->text().trimmed();
        if (!arquivo.isEmpty()) ui_common::ExecutaArquivo(arquivo);
    });
    ui::conecta(ged, &QPushButton::clicked, this, [this] { btnVisualizaGedClick(); });
    ui::conecta(jed, &QPushButton::clicked, this, [this] { btnIntegracaoGedPastaClick(); });
}

void ComandosPasta::montaMovimentacao(QWidget* pagina)
{
    auto* l = qobject_cast<QBoxLayout*>(pagina->layout());
    // Here the layout is tested before anything is created: without a box layout the page gets no
    // button at all.
    if (!l) return;
    auto* linha = new QHBoxLayout;
    QPushButton* jed = botao(pagina, linha, "btnIntegracaoGedMov", "Integração GED",
                             "Abre a movimentação no programa de documentos externo");
    linha->addStretch(1);
    l->addLayout(linha);
    ui::conecta(jed, &QPushButton::clicked, this, [this] { btnIntegracaoGedMovClick(); });
}

void ComandosPasta::AtualizaInfoSincronizacao()
{
    if (!pnlSincronizacao) return;
    Tpastas& p = m_tela.pastas();
    // The record can be closed or empty while the screen is open. Then info keeps its default
    // values and the labels are still overwritten with them, so no text of the previous folder
    // remains.
    const bool temPasta = p.isActive() && p.recordCount() > 0 && !m_tela.pastaAtual().isEmpty();
    const QString chave = temPasta ? texto(p.value(s("chaveSync"))) : QString();
    InfoSincronizacao info;
    if (temPasta)
        info = LeInfoSincronizacao(chave, p.value(s("id_pasta")), m_tela.pastaAtual(),
                                   p.value(s("UltSincronia")).toDateTime());
    pnlSincronizacao->setVisible(info.visivel);
    lblServidorSync->setText(info.servidor);
    lblChaveGeradaSync->setText(info.numero);
    lblStatusSync->setText(info.situacao);
}

void ComandosPasta::btnInfoSincronizacaoClick()
{
    Tpastas& p = m_tela.pastas();
    const QString pasta = m_tela.pastaAtual();
    // A small result is read again, so the panel shows the stored state.
    if (p.isActive() && !p.isEditing() && p.recordCount() <= 5 && !pasta.isEmpty()) {
        // A refresh can change the current row, so the folder is located again by its code. With
        // an edit open, or with six or more rows, this step is skipped and the panel is filled
        // from the row as loaded.
        p.refresh();
        p.locate(s("Codigo_Comp"), pasta, db::RecordSet::CaseInsensitive);
    }
    AtualizaInfoSincronizacao();
}

void ComandosPasta::btnReenviarSyncClick()
{
    const QString pasta = m_tela.pastaAtual();
    // A folder without a key has nothing to send again, so the click ends before the question is
    // asked.
    if (pasta.isEmpty() || texto(m_tela.pastas().value(s("chaveSync"))).trimmed().isEmpty()) return;
    if (!ui::confirm(s("Deseja realmente reenviar as informações ?"), s("Lavsync"))) return;
    ui::MostraMensagem(s("AGUARDE, PROCESSO SOLICITAÇÃO......"));
    try {
        ReenviaInformacoesSync(core::database(), pasta);
    } catch (const std::exception& e) {
        // The waiting message is closed on both paths, before an error or the success text is
        // shown, so it does not stay on screen behind them.
        ui::FechaMensagem(s("Fechando.."));
        // When TrataErroRede returns true, no second message follows. Otherwise a database error
        // is shown with its own text and another exception with its what() text.
        if (core::TrataErroRede(&m_tela, e)) return;
        const auto* erro = dynamic_cast<const db::DbError*>(&e);
        ui::error(s("Erro ao processar solicitação !\nErro : ") + (erro ? erro->text() : QString::fromUtf8(e.what())));
        return;
    }
    ui::FechaMensagem(s("Fechando.."));
    ui::information(s("Solicitação processada com sucesso !"));
}

void ComandosPasta::btnRelatorioPastasClick()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.recordCount() == 0) return;
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaImprimir), true)) return;
    // The report receives the codes of the loaded folders, not just the current one, in the order
    // of the record; rows without a code are left out.
    QStringList codigos;
    for (int i = 0; i < p.recordCount(); ++i)
        if (const QString c = texto(p.valueAt(i, s("Codigo_Comp"))); !c.isEmpty()) codigos << c;
    ui_common::TelaRelProc* relatorio = nullptr;
    // The screen is created by its registered name and handed back twice: as a window to show and
    // through the interface that takes the codes. If no window comes back, the click has no
    // effect.
    if (QWidget* w = ui_common::createScreenWith(s("TRel_Proc"), &m_tela, relatorio)) {
        relatorio->relatorioPastas(codigos);
        ui_common::showModal(w);
    }
}

void ComandosPasta::btnResumoPastaClick()
{
    // The template is tested before the folder, so a user without one is told even when no folder
    // is current.
    if (core::session().folderSummaryTemplate.trimmed().isEmpty()) {
        ui::warning(s("Você não possui um modelo de resumo de pastas em seu cadastro."));
        return;
    }
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty()) return;
    ui_common::TelaRelatorios* relatorios = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TfrmRelatorios"), &m_tela, relatorios)) {
        relatorios->resumoPasta(pasta);
        // This handler does not show the window itself: it calls resumoPasta and then lets the
        // event loop delete the window, unlike the folder report, which is run with showModal.
        w->deleteLater();
    }
}

void ComandosPasta::btnVisualizaGedClick()
{
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty()) return;
    ui_common::TelaGedVisualizaArquivo* visualizador = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TFrm_GED_Visualiza_Arquivo"), &m_tela, visualizador)) {
        visualizador->inicia(s("Pastas"), pasta);
        ui_common::showModal(w);
    }
}

void ComandosPasta::btnProcurarArquivoClick()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.recordCount() == 0) return;
    const QString arquivo = ui::prompts().openFile(
        s("Procurar o arquivo"), QString(),
        s("Arquivo do Word (*.doc);;Planilha do Excel (*.xls);;Arquivo Texto (*.txt *.rtf);;Todos os arquivos (*)"));
    if (arquivo.isEmpty()) return;
    // The record is tested again after edit(), so the path is written only if editing really
    // began. Nothing is posted here; the change waits in the record until it is saved.
    if (!p.isEditing()) p.edit();
    if (p.isEditing()) p.setValue(s("Documento"), arquivo);
}

// The column name goes into the statement text, so it must remain a constant of the code, as in
// the two callers below. The command is read at each click, so a changed setting counts from the
// next one.
QString ComandosPasta::comando(const char* coluna) const
{
    return texto(core::database().scalar(s("SELECT %1 FROM Rirod_Default_").arg(QString::fromLatin1(coluna))));
}

void ComandosPasta::btnIntegracaoGedPastaClick()
{
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty()) return;
    // For the folder "100" the command "ged /abre %p" starts ged with the arguments "/abre" and
    // "100", provided that the installation lists ged.
    ExecutaComandoExterno(comando("comando_jed"), s("%p"), pasta);
}

void ComandosPasta::btnIntegracaoGedMovClick()
{
    const int mov = m_tela.movimentacaoAtual();
    // Only a positive movement number is passed on; zero or less ends the click without a message.
    if (mov <= 0) return;
    ExecutaComandoExterno(comando("comando_jed_mov"), s("%m"), QString::number(mov));
}

} // namespace lavrix::folders
