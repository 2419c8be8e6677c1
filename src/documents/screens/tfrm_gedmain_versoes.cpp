// The document screen's versions: which commands a row allows
// (botoesged), the check-in with its question, the check-out and its giving
// back, freezing, and opening a document or one of its stored versions.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/verificacoes.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/armazemged.h"
#include "documents/data/metadadosged.h"
#include "documents/rules/auditoriaged.h"
#include "documents/rules/insercaoged.h"
#include "documents/rules/perfisged.h"
#include "documents/rules/versoesged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tfrm_perg_ged.h"
#include "documents/webservice/u_ged_ws.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace lavrix::documents {

namespace {
// Works out from a row's Arq_Status, its Arq_usuario and the selection which version commands are
// enabled, and carries them out. montaVersoes must run first: it connects the commands and fills
// Checkin, without which the check-in does nothing. The handlers read the row again and make their
// own checks before calling the version functions, whose outcome goes through mostraDesfecho to
// show warnings, rerun the search and return to the document. Opening ends in RecebeArquivoGED for
// files on the web service and in PrcAbrearquivo for files reached by a path.
const QString kPerguntaCheckinGed = QStringLiteral("Esta operação vai guardar o arquivo no servidor de GED, Confirma?");
const QString kAvisoMultiSelecaoGed =
    QStringLiteral("Existem mais de um documento selecionados. Esta operação só pode ser realizada com um documento por vez. "
                   "Selecione somente um documento e tente novamente");
// The prefix of a file opened from the web service when PrefixoNomeGED is on.
QString prefixoAberturaGed(bool prefixo)
{
    // The stamp is the local time down to the second: at 14:07:09 the prefix ends in 140709. Two
    // files opened within the same second get the same prefix.
    return prefixo ? QStringLiteral("TMP") + QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmss")) : QString();
}
} // namespace

// Expects the command panel to be built already: pnlAcoes with a box layout that holds
// chkGravaTitulo, and the buttons renamed below present in m_botoes. A missing caption gives a
// null pointer, which is used here without a test.
void TFrm_gedmain::montaVersoes()
{
    auto* h = qobject_cast<QBoxLayout*>(pnlAcoes->layout());
    for (const auto& [texto, nome] : {std::pair{"Congelar Doc.", "btnCongelar"}, std::pair{"Descongelar", "btnDescongelar"}}) {
        auto* b = new QPushButton(QString::fromUtf8(texto), pnlAcoes);
        b->setObjectName(QString::fromLatin1(nome));
        // The caption is the key of m_botoes. botoesged and the table below look buttons up by the
        // same text, so a changed caption has to be changed there too.
        m_botoes.insert(b->text(), b);
        // The position is looked up again for each button, so both land before the check box in
        // the order of the list.
        h->insertWidget(h->indexOf(chkGravaTitulo), b);
    }
    m_botoes.value(QStringLiteral("Check-out"))->setObjectName(QStringLiteral("btnCheckout"));
    m_botoes.value(QStringLiteral("Cancela"))->setObjectName(QStringLiteral("btnCancelaCheckout"));
    m_botoes.value(QStringLiteral("Abre"))->setObjectName(QStringLiteral("btnAbre"));
    m_botoes.value(QStringLiteral("Copiar Arquivo"))->setObjectName(QStringLiteral("btnCopiarArquivo"));
    m_botoes.value(QStringLiteral("Check Out e Email Doc"))->setObjectName(QStringLiteral("btnCheckoutEmail"));
    const std::pair<const char*, void (TFrm_gedmain::*)()> acoes[] = {
        {"Check-in", &TFrm_gedmain::btnCheckinClick},       {"Check-out", &TFrm_gedmain::btnCheckoutClick},
        {"Cancela", &TFrm_gedmain::btnCancelaCheckoutClick}, {"Abre", &TFrm_gedmain::btnAbreClick},
        {"Congelar Doc.", &TFrm_gedmain::btnCongelarClick},  {"Descongelar", &TFrm_gedmain::btnDescongelarClick}};
    for (const auto& [texto, metodo] : acoes) {
        auto* b = qobject_cast<QPushButton*>(m_botoes.value(QString::fromUtf8(texto)));
        // Removes the connections the button already has to this screen; otherwise one click would
        // run the earlier handler as well as the new one.
        b->disconnect(this);
        ui::conecta(b, &QPushButton::clicked, this, [this, metodo] { (this->*metodo)(); });
    }
    // The Link field's open button.
    auto* abreLink = new QPushButton(QStringLiteral("..."), edtLink->parentWidget());
    abreLink->setObjectName(QStringLiteral("btnAbreLink"));
    abreLink->setToolTip(QStringLiteral("Abre"));
    edtLink->parentWidget()->layout()->addWidget(abreLink);
    // The path is read at the click, so the button opens the Link of the row that is current then.
    ui::conecta(abreLink, &QPushButton::clicked, this, [this] { AbreArq(valorAtual(QStringLiteral("Link"))); });
    // The history grid.
    grdVersoes->setColumnCount(4);
    grdVersoes->setHorizontalHeaderLabels(
        {QStringLiteral("Versao"), QStringLiteral("Data"), QStringLiteral("Responsavel"), QStringLiteral("Arquivo")});
    grdVersoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdVersoes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdVersoes->setWordWrap(false);
    grdVersoes->setColumnWidth(0, 60);
    grdVersoes->setColumnWidth(1, 130);
    grdVersoes->setColumnWidth(2, 120);
    ui::conecta(grdVersoes, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { abreVersao(r); });
    // The grid's popup entries of one row.
    const std::pair<const char*, void (TFrm_gedmain::*)()> entradas[] = {
        {"Ver Historico de Versão", &TFrm_gedmain::mostraVersoes}, {"Check-IN", &TFrm_gedmain::btnCheckinClick},
        {"Check-OUT", &TFrm_gedmain::btnCheckoutClick},            {"Cancela Check-OUT", &TFrm_gedmain::btnCancelaCheckoutClick},
        {"Abre Documento", &TFrm_gedmain::AbreArquivoGrid_multi}};
    int i = 0;
    for (const auto& [texto, metodo] : entradas) {
        QAction* a = m_popup->addAction(QString::fromUtf8(texto));
        // The counter is raised before use, so the five entries are named mnuVersao1 to mnuVersao5
        // in list order.
        a->setObjectName(QStringLiteral("mnuVersao%1").arg(++i));
        m_acoesPopup.insert(a->text(), a);
        ui::conecta(a, &QAction::triggered, this, [this, metodo] { (this->*metodo)(); });
    }
    // The entries are brought up to date just before the menu appears, which covers changes of the
    // row that came without a change of selection.
    ui::conecta(m_popup, &QMenu::aboutToShow, this, [this] { botoesged(); });
    // A Qt view gets a new selection model when its model is replaced, and this connection stays
    // with the old one. The grid therefore needs its model before this method runs.
    if (QItemSelectionModel* s = gridGed->view()->selectionModel())
        ui::conecta(s, &QItemSelectionModel::selectionChanged, this, [this] { botoesged(); });
    // Checkin asks for a new version each time; the caller chooses only whether the original is
    // moved. The result goes into m_checkinOk, which btnCheckinClick reads afterwards.
    Checkin = [this](bool mover) { m_checkinOk = checkinAtual(true, mover); };
}

QList<int> TFrm_gedmain::linhasSelecionadas() const
{
    QList<int> linhas;
    if (QItemSelectionModel* s = gridGed->view()->selectionModel())
        for (const QModelIndex& i : s->selectedRows()) {
            const QVariant fonte = i.data(ui_common::GridModel::SourceRowRole);
            const int r = fonte.isValid() ? fonte.toInt() : i.row();
            if (r >= 0 && !linhas.contains(r)) linhas << r;
        }
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

bool TFrm_gedmain::variasSelecionadas() const { return linhasSelecionadas().size() > 1; }

// Yields an empty text for a closed dataset, a row out of range or an unknown field. Callers may
// therefore pass row -1, as AbreArq does when there is no current row.
QString TFrm_gedmain::valorLinha(int linha, const QString& campo) const
{
    if (!qryPadrao->isActive() || linha < 0 || linha >= qryPadrao->recordCount() || !qryPadrao->findField(campo)) return {};
    return qryPadrao->valueAt(linha, campo).toString();
}

// Returns true when the command must stop, and has then already shown the error. Callers need only
// leave.
bool TFrm_gedmain::proibe_multi_selecao()
{
    if (!variasSelecionadas()) return false;
    ui::error(kAvisoMultiSelecaoGed);
    return true;
}

void TFrm_gedmain::botoesged()
{
    if (!m_cfg.comVersoes() || ModoEmail) return;
    const bool navegando = qryPadrao->state() == db::DataSetState::Browse;
    // The row commands require Browse, so they are all off during an insert or edit.
    const bool temLinha = navegando && qryPadrao->isActive() && qryPadrao->recordCount() > 0;
    const bool varias = variasSelecionadas();
    const bool unica = !varias;
    const QString status = valorAtual(QStringLiteral("Arq_Status"));
    const bool titular = valorAtual(QStringLiteral("Arq_usuario")) == core::session().userCode;
    // A document never processed can be checked in by any user who gets this far; a checked-out
    // one only by its holder. With status Retirado and another user in Arq_usuario, checkin is
    // false, and cancela is true only with the GedCancelarCheckout access.
    const bool checkin = temLinha && unica && (status == status_ged::NaoProcessado || (status == status_ged::Retirado && titular));
    const bool cancela = temLinha && unica && status == status_ged::Retirado
                         && (titular || core::acessoPermitido(QString::fromLatin1(core::access::GedCancelarCheckout), false));
    const bool checkout = temLinha && unica && status == status_ged::Guardado;
    // With several rows selected, the status of the current row says nothing about the others, so
    // it doesn't block the copy and e-mail commands.
    const bool copia = temLinha && (status != status_ged::NaoProcessado || varias);
    const auto liga = [this](const char* texto, bool on) {
        if (QWidget* b = m_botoes.value(QString::fromUtf8(texto))) b->setEnabled(on);
    };
    liga("Check-in", checkin);
    chkGravaTitulo->setEnabled(checkin);
    liga("Cancela", cancela);
    liga("Check-out", checkout);
    liga("Check Out e Email Doc", checkout);
    for (const char* c : {"Copiar Arquivo", "Email Documento", "Email Atalho"}) liga(c, copia);
    // With several rows both buttons are enabled whatever the current status is, because
    // mudaStatusSelecionados later picks out the rows whose status fits.
    liga("Congelar Doc.", temLinha && (status == status_ged::Guardado || varias));
    liga("Descongelar", temLinha && (status == status_ged::Congelado || varias));
    // The reverse of the other commands: it is on only while a row is open for writing, and in an
    // edit only if the document is still unprocessed.
    liga("G&ravar e Check-in", qryPadrao->state() == db::DataSetState::Insert
                                   || (qryPadrao->state() == db::DataSetState::Edit && status == status_ged::NaoProcessado));
    const auto entrada = [this](const char* texto, bool on) {
        // An entry that isn't in the map is passed over, as are missing buttons in the lambda
        // above.
        if (QAction* a = m_acoesPopup.value(QString::fromUtf8(texto))) a->setEnabled(on);
    };
    entrada("Ver Historico de Versão", unica);
    entrada("Check-IN", checkin);
    entrada("Check-OUT", checkout);
    entrada("Cancela Check-OUT", cancela);
    for (QAction* a : m_popup->actions())
        if (a->objectName() == QLatin1String("mnuHistoricoSeguranca")) a->setEnabled(unica);
}

// Built anew for each operation, so it carries the values PastaGED and UsaWebService have at that
// moment.
AmbienteVersaoGed TFrm_gedmain::ambienteVersao() const
{
    AmbienteVersaoGed a = AmbienteVersaoGedComServico(PastaGED);
    a.webService = UsaWebService;
    return a;
}

// Used for success and failure alike. The search reloads the rows and may move the cursor, so the
// document is located again after it; an id of 0 skips that step.
void TFrm_gedmain::mostraDesfecho(const DesfechoVersaoGed& r, int id)
{
    for (const QString& a : r.avisos) ui::warning(a);
    btnProcuraClick();
    if (id > 0) qryPadrao->locate(QStringLiteral("ID_doc"), id);
}

// Serves two commands: Checkin calls it with novaVersao true, and btnCancelaCheckoutClick with
// false, to give a document back without storing a new version.
bool TFrm_gedmain::checkinAtual(bool novaVersao, bool mover)
{
    const int id = valorAtual(QStringLiteral("ID_doc")).toInt();
    if (id <= 0) return false;
    // The id was read above, before this cancel. Unsaved changes in the row are dropped, and
    // CheckinGed is given only the id, not the values on the screen.
    if (qryPadrao->isEditing()) qryPadrao->cancel();
    const DesfechoVersaoGed r = CheckinGed(core::database(), id, {novaVersao, mover, chkGravaTitulo->isChecked()}, ambienteVersao());
    mostraDesfecho(r, id);
    return r.ok;
}

void TFrm_gedmain::btnCheckinClick()
{
    const QString id = valorAtual(QStringLiteral("ID_doc"));
    if (id.isEmpty()) return;
    // A refused permission throws, while a multiple selection merely returns after its message. No
    // file or record has been touched at either point.
    if (core::PodeMovimentarGED(id, valorAtual(QStringLiteral("Codigo_OR")), true) == core::EdicaoNegada) throw ui::Abort();
    if (proibe_multi_selecao()) return;
    const bool semPergunta =
        ComportamentoGedDaInstalacao(core::datamGer().instalacao()).checkinSemPergunta || ModoMigracao || ModoAutomatico;
    if (semPergunta) {
        // Without the question nobody has chosen to move the file, so the original is left in its
        // place.
        if (Checkin) Checkin(false);
        return;
    }
    const QString resposta = Confirmaop(this, kPerguntaCheckinGed);
    // Only these two answers go on: "10" checks in and leaves the original, "11" also moves it.
    // Any other answer, such as that of a closed dialog, ends the command.
    if (resposta != QLatin1String("10") && resposta != QLatin1String("11")) return;
    // Set to true first so that the error below appears only if Checkin ran and reported a
    // failure.
    m_checkinOk = true;
    if (Checkin) Checkin(resposta == QLatin1String("11"));
    if (!m_checkinOk) ui::error(QStringLiteral("Houve um erro copiar ou mover o arquivo."));
}

void TFrm_gedmain::btnCheckoutClick()
{
    const int id = valorAtual(QStringLiteral("ID_doc")).toInt();
    if (id <= 0) return;
    if (core::PodeMovimentarGED(QString::number(id), valorAtual(QStringLiteral("Codigo_OR")), true) == core::EdicaoNegada)
        throw ui::Abort();
    if (proibe_multi_selecao()) return;
    if (!ui::confirm(QStringLiteral("Esta operação vai criar uma cópia do(s) arquivo(s) para alteração no diretório ") + m_cfg.pathWorkPlace
                         + QStringLiteral(" .Confirma?"),
                     QStringLiteral("Checkout GED"), ui::PromptKind::Warning))
        return;
    // Nothing is changed before this call. Its ok flag isn't tested here; a failure reaches the
    // user through the warnings in the result.
    mostraDesfecho(CheckoutGed(core::database(), id, ambienteVersao()), id);
}

void TFrm_gedmain::btnCancelaCheckoutClick()
{
    if (valorAtual(QStringLiteral("ID_doc")).toInt() <= 0) return;
    if (proibe_multi_selecao()) return;
    // Only the holder, or a user with the access, gives another's check-out back.
    if (valorAtual(QStringLiteral("Arq_usuario")) != core::session().userCode
        && !core::acessoPermitido(QString::fromLatin1(core::access::GedCancelarCheckout)))
        return;
    // The row's synchronisation key, holder and status are judged together with the user's own
    // access; a refusal ends the command before the question is asked.
    if (!ValidaGEDSincronia(valorAtual(QStringLiteral("chaveSync")), valorAtual(QStringLiteral("Arq_usuario")),
                            valorAtual(QStringLiteral("Arq_Status")), core::session().userCode,
                            core::acessoPermitido(QString::fromLatin1(core::access::GedSincronia), false)))
        return;
    if (!core::Confirma(QStringLiteral("Esta operação vai cancelar o check-in deste(s) arquivo(s), mas não irá guardar qualquer "
                                       "alteração feita no arquivo no diretorio ")
                        + m_cfg.pathWorkPlace + QStringLiteral(" .Confirma?")))
        return;
    // Called directly, not through Checkin, because Checkin would ask for a new version.
    checkinAtual(false, false);
}

// Changes the selected documents whose status is de, one at a time and without a common
// transaction here. If one is refused or fails, those already changed stay changed.
void TFrm_gedmain::mudaStatusSelecionados(const QString& de, bool congela)
{
    if (qryPadrao->state() != db::DataSetState::Browse || !qryPadrao->isActive()) return;
    QList<int> linhas = linhasSelecionadas();
    // With no selection the command applies to the current row.
    if (linhas.isEmpty() && qryPadrao->recordCount() > 0) linhas << qryPadrao->row();
    QList<int> ids;
    // The ids are collected before the first change, so the loop below doesn't depend on row
    // numbers. Selected rows in another status are passed over without a message.
    for (int l : std::as_const(linhas))
        if (valorLinha(l, QStringLiteral("Arq_Status")) == de) ids << valorLinha(l, QStringLiteral("ID_doc")).toInt();
    const int atual = valorAtual(QStringLiteral("ID_doc")).toInt();
    for (int id : std::as_const(ids)) {
        // The permission check needs the owner code of this document, which need not be the
        // current row, so the record is read by its id.
        const std::optional<DocumentoGed> d = LeDocumentoGed(core::database(), id);
        // Stops at the first refusal: with ids 4, 5 and 6 and a refusal for 5, document 4 is
        // changed and 6 is not tried. The search after the loop then shows what was done.
        if (core::PodeMovimentarGED(QString::number(id), d ? d->codigoOr : QString(), true) == core::EdicaoNegada) break;
        const DesfechoVersaoGed r = congela ? CongelaGed(core::database(), id) : DescongelaGed(core::database(), id);
        if (!r.ok) {
            // mostraDesfecho already repeats the search and locates the row, hence the return
            // instead of going on to the same steps below.
            mostraDesfecho(r, atual);
            return;
        }
    }
    btnProcuraClick();
    if (atual > 0) qryPadrao->locate(QStringLiteral("ID_doc"), atual);
}

void TFrm_gedmain::btnCongelarClick()
{
    if (!core::Confirma(QStringLiteral("Deseja que este arquivo não mais seja alterado?"))) return;
    mudaStatusSelecionados(status_ged::Guardado, true);
}

// Runs without a question, unlike freezing.
void TFrm_gedmain::btnDescongelarClick() { mudaStatusSelecionados(status_ged::Congelado, false); }

void TFrm_gedmain::mostraVersoes() { pgcPadrao->setCurrentWidget(tbsVersoes); }

void TFrm_gedmain::btnAbreClick()
{
    // currentRow is -1 when no version is chosen, and abreVersao ignores that value.
    if (pgcPadrao->currentWidget() == tbsVersoes) abreVersao(grdVersoes->currentRow());
    else AbreArquivoGrid_multi();
}

void TFrm_gedmain::abreVersao(int linha)
{
    if (linha < 0 || linha >= grdVersoes->rowCount()) return;
    const QTableWidgetItem* item = grdVersoes->item(linha, 0);
    const int id = valorAtual(QStringLiteral("ID_doc")).toInt();
    if (!item || id <= 0) return;
    // The grid's first column carries more than its text: the version number is the text, the path
    // lies under UserRole and the nick under UserRole + 1. Whatever fills grdVersoes has to keep
    // this arrangement.
    const QString link = item->data(Qt::UserRole).toString();
    const QString nick = item->data(Qt::UserRole + 1).toString();
    if (UsaWebService) RecebeArquivoGED(id, item->text().toInt(), nick, true);
    else AbreArq(link);
}

void TFrm_gedmain::AbreArquivoGrid_multi()
{
    QList<int> linhas = linhasSelecionadas();
    // With no row or one row selected, the dataset's current row is opened; the selection decides
    // only from two rows up.
    if (linhas.size() <= 1 && qryPadrao->isActive() && qryPadrao->recordCount() > 0) linhas = {qryPadrao->row()};
    const QString usuario = core::session().userCode;
    for (int l : std::as_const(linhas)) {
        const QString link = valorLinha(l, QStringLiteral("Link"));
        // Rows without a Link are passed over, in web-service mode too, and the loop goes on to
        // the next one.
        if (link.isEmpty()) continue;
        const int id = valorLinha(l, QStringLiteral("ID_doc")).toInt();
        const QString status = valorLinha(l, QStringLiteral("Arq_Status"));
        const bool deOutro = status == status_ged::Retirado && valorLinha(l, QStringLiteral("Arq_usuario")) != usuario;
        // In web-service mode the stored versions lie on the service: a
        // stored or frozen document, and another user's check-out, come
        // from there; a new document and one's own check-out are local.
        if (UsaWebService && (status == status_ged::Guardado || status == status_ged::Congelado)) {
            RecebeArquivoGED(id, valorLinha(l, QStringLiteral("Arq_Versao")).toInt(), valorLinha(l, QStringLiteral("Arq_nick")), true, {},
                             prefixoAberturaGed(m_par.prefixoNome));
            continue;
        }
        // Takes what is not fetched above: without the web service any status, and with it the
        // documents that are neither stored nor frozen.
        AbreArquivoGrid(l, link, deOutro);
    }
}

// A document checked out by someone else isn't opened from its current Link but from the last
// stored version, so the user sees the state before the holder's changes.
void TFrm_gedmain::AbreArquivoGrid(int linha, const QString& caminho, bool deOutro)
{
    if (caminho.isEmpty()) return;
    if (!deOutro) {
        PrcAbrearquivo(linha, caminho, true);
        return;
    }
    if (!core::Confirma(QStringLiteral("O documento se encontra em check-out por outro usuário. Deseja abrir uma cópia somente leitura "
                                       "da versão armazenada no servidor? (qualquer modificação feita será perdida)")))
        return;
    const int id = valorLinha(linha, QStringLiteral("ID_doc")).toInt();
    const std::optional<VersaoGed> v = UltimaVersaoGed(core::database(), id);
    // Without a stored version there is nothing to show, and the method ends silently.
    if (!v) return;
    if (UsaWebService) RecebeArquivoGED(id, v->versao, v->nick, true, {}, prefixoAberturaGed(m_par.prefixoNome));
    else PrcAbrearquivo(linha, v->link, false);
}

void TFrm_gedmain::PrcAbrearquivo(int linha, const QString& caminho, bool marcacao)
{
    (void)marcacao; // a hidden working copy has no counterpart here
    ui::MostraMensagem(QStringLiteral("ABRINDO O ARQUIVO, AGUARDE....."), 99);
    // The viewing is recorded before the file is opened, so the entry exists even if no program
    // manages to open it.
    SegurancaGed(QStringLiteral("Visualizar"), valorLinha(linha, QStringLiteral("ID_doc")).toInt(), valorLinha(linha, QStringLiteral("Arq_nick")),
                 valorLinha(linha, QStringLiteral("Arq_Versao")).toInt());
    // Clears the write bits and keeps the rest: permissions of 644 become 444. This is meant to
    // keep a viewer from writing into the stored file. For row -1 the status is empty and the
    // permissions stay as they are.
    if (valorLinha(linha, QStringLiteral("Arq_Status")) == status_ged::Guardado)
        QFile::setPermissions(caminho, QFile::permissions(caminho)
                                           & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup
                                               | QFileDevice::WriteOther));
    ui_common::ExecutaArquivo(caminho);
    ui::FechaMensagem(QStringLiteral("Fechando...."));
}

void TFrm_gedmain::AbreArq(const QString& caminho)
{
    if (caminho.isEmpty()) return;
    // A path can be opened without a current row. Row -1 then gives empty values, and the audit
    // entry is written with id 0 and version 0.
    const int linha = qryPadrao->isActive() && qryPadrao->recordCount() > 0 ? qryPadrao->row() : -1;
    PrcAbrearquivo(linha, caminho, false);
}

} // namespace lavrix::documents
