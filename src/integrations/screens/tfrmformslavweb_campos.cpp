// The designer's fields tab: the tree of pages and fields and its buttons,
// the preview pane and the status buttons.
#include "integrations/data/designerformularios.h"
#include "integrations/data/tabelarespostas.h"
#include "integrations/rules/formulariodinamico.h"
#include "integrations/screens/criatabelaformulario.h"
#include "integrations/screens/dialogoformulario.h"
#include "integrations/screens/previsualizacaoformulario.h"
#include "integrations/screens/tfrmformslavweb.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

namespace lavrix::integrations {

namespace {

QString fcU8(const char* t) { return QString::fromUtf8(t); }

// Kept as UTF-8 bytes and decoded by fcU8 where they are shown; the move, edit and delete handlers
// share them.
const char* const kTextoPaginaAnterior = "Esta página é anterior de outra. Não pode ser reordenada ou apagada! ";
const char* const kTextoCampoMestre = "Este campo é mestre da página(s) seguinte(s). Não pode ser editado ou apagado! ";

} // namespace

// Needs qryFormularioCampos to exist already, since the tree is bound to it here. Page rows and
// field rows come from this one set, nested through the columns chave and pai.
QWidget* TfrmFormsLavweb::montaCampos()
{
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tsCamposFormulario"));
    auto* estrutura = new QGroupBox(fcU8("Páginas/Campos de Formulário"), aba);
    Btup = botaoFormulario(estrutura, "Btup", QStringLiteral("Subir"));
    Btdown = botaoFormulario(estrutura, "Btdown", QStringLiteral("Descer"));
    btnAddPagina = botaoFormulario(estrutura, "btnAddPagina", fcU8("Página"));
    btnAddCampo = botaoFormulario(estrutura, "btnAddCampo", QStringLiteral("Campo"));
    btnEditPagCampo = botaoFormulario(estrutura, "btnEditPagCampo", QStringLiteral("Editar"));
    btnDelPagCampo = botaoFormulario(estrutura, "btnDelPagCampo", QStringLiteral("Apagar"));
    dxDBTreeList = new ui_common::Grid(estrutura, ui_common::Grid::Kind::TreeList);
    dxDBTreeList->setObjectName(QStringLiteral("dxDBTreeList"));
    ui_common::bindTreeList(dxDBTreeList, qryFormularioCampos, QStringLiteral("chave"), QStringLiteral("pai"));
    // Widths go by column position; the test skips a position that the bound tree does not have.
    for (auto [coluna, largura] : {std::pair{0, 170}, std::pair{1, 150}, std::pair{2, 220}})
        if (coluna < dxDBTreeList->columnCount()) dxDBTreeList->setColumnWidth(coluna, largura);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {Btup, Btdown, btnAddPagina, btnAddCampo, btnEditPagCampo, btnDelPagCampo}) barra->addWidget(b);
    barra->addStretch();
    auto* ve = new QVBoxLayout(estrutura);
    ve->addLayout(barra);
    ve->addWidget(dxDBTreeList, 1);

    auto* h = new QHBoxLayout(aba);
    h->addWidget(estrutura, 2);
    // Both helpers return widgets without a parent; the tab's layout adopts them here.
    h->addWidget(montaPrevia(), 3);
    h->addWidget(montaBotoesStatus());

    ui::conecta(Btup, &QPushButton::clicked, this, [this] { BtupClick(); });
    ui::conecta(Btdown, &QPushButton::clicked, this, [this] { BtdownClick(); });
    ui::conecta(btnAddPagina, &QPushButton::clicked, this, [this] { btnAddPaginaClick(); });
    ui::conecta(btnAddCampo, &QPushButton::clicked, this, [this] { btnAddCampoClick(); });
    ui::conecta(btnEditPagCampo, &QPushButton::clicked, this, [this] { btnEditPagCampoClick(); });
    ui::conecta(btnDelPagCampo, &QPushButton::clicked, this, [this] { btnDelPagCampoClick(); });
    return aba;
}

QWidget* TfrmFormsLavweb::montaPrevia()
{
    auto* previa = new QGroupBox(fcU8("Pré-visualização de Formulário"));
    chbPreVisual = comboFormulario(previa, "chbPreVisual");
    // The order matters: index 1 is the simulation both in the handler below and in
    // AtualizaPreVisualizacao. The items are added before the signal is connected, so filling the
    // list does not write a preview.
    chbPreVisual->addItems({fcU8("Ver todas as Páginas/Campos"), fcU8("Ver simulação ")});
    SB_Expandir = botaoFormulario(previa, "SB_Expandir", fcU8("Expandir Pré-Visualização"));
    WebBrowser = new QTextBrowser(previa);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setReadOnly(true);
    // A click on a link in the previewed form must not replace the form in the pane.
    WebBrowser->setOpenLinks(false);
    auto* topo = new QHBoxLayout;
    topo->addWidget(chbPreVisual);
    topo->addWidget(SB_Expandir);
    topo->addStretch();
    auto* v = new QVBoxLayout(previa);
    v->addLayout(topo);
    v->addWidget(WebBrowser, 1);
    // The pane does not run the page's scripts: the simulation opens in the
    // workstation's browser as well.
    ui::conecta(chbPreVisual, &QComboBox::currentIndexChanged, this, [this](int modo) {
        // The page is written again first, so the browser opens the mode just chosen. An empty
        // path means no page came out, and no browser is started.
        AtualizaPreVisualizacao();
        if (modo == 1 && !m_paginaPrevia.isEmpty()) abrePreviaNoNavegador();
    });
    ui::conecta(SB_Expandir, &QPushButton::clicked, this, [this] { SB_ExpandirClick(); });
    return previa;
}

QWidget* TfrmFormsLavweb::montaBotoesStatus()
{
    auto* coluna = new QWidget;
    coluna->setObjectName(QStringLiteral("pnlBotoesFormulario"));
    btOkCamposFormulario = botaoFormulario(coluna, "btOkCamposFormulario", QStringLiteral("&Sair"));
    btnCampoModelo = botaoFormulario(coluna, "btnCampoModelo", QStringLiteral("&Campo Modelo"));
    btnAtivarForm = botaoFormulario(coluna, "btnAtivarForm", fcU8("&Ativar Formulário"));
    btnInativarForm = botaoFormulario(coluna, "btnInativarForm", fcU8("&Inativar Formulário"));
    btnPublicarForm = botaoFormulario(coluna, "btnPublicarForm", fcU8("&Publicar formulário"));
    btnModificarForm = botaoFormulario(coluna, "btnModificarForm", fcU8("&Modificar formulário"));
    // Cloning is not offered; the button stays hidden.
    btnClonarForm = botaoFormulario(coluna, "btnClonarForm", fcU8("&Clonar formulário"));
    btnClonarForm->hide();
    btnCriarTabela = botaoFormulario(coluna, "btnCriarTabela", QStringLiteral("&Criar/Atual. Tabela"));
    auto* v = new QVBoxLayout(coluna);
    for (QPushButton* b : {btnCampoModelo, btnAtivarForm, btnInativarForm, btnPublicarForm, btnModificarForm,
                           btnClonarForm, btnCriarTabela})
        v->addWidget(b);
    v->addStretch();
    v->addWidget(btOkCamposFormulario);
    ui::conecta(btOkCamposFormulario, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnCampoModelo, &QPushButton::clicked, this, [this] { btnCampoModeloClick(); });
    ui::conecta(btnAtivarForm, &QPushButton::clicked, this, [this] { status(BotaoStatus::Ativar); });
    ui::conecta(btnInativarForm, &QPushButton::clicked, this, [this] { status(BotaoStatus::Inativar); });
    ui::conecta(btnPublicarForm, &QPushButton::clicked, this, [this] { status(BotaoStatus::Publicar); });
    ui::conecta(btnModificarForm, &QPushButton::clicked, this, [this] { status(BotaoStatus::Modificar); });
    ui::conecta(btnCriarTabela, &QPushButton::clicked, this, [this] { btnCriarTabelaClick(); });
    return coluna;
}

// HabilitaBotoes calls this with the visibility of the fields tab. When it is false, the status
// becomes -1, the group empty, and each button here is disabled. The page, field and field-model
// buttons are not handled here; their handlers do their own checks.
void TfrmFormsLavweb::habilitaBotoesCampos(bool camposVisiveis)
{
    const int st = camposVisiveis ? statusAtual() : -1;
    const QString grupo = camposVisiveis ? qryFormulario->value(QStringLiteral("grupo")).toString().trimmed() : QString();
    // The rule by status and group lives in botaoStatusHabilitado. The click handler decides again
    // through decideStatus, which can also give the user a reason.
    btnAtivarForm->setEnabled(camposVisiveis && botaoStatusHabilitado(BotaoStatus::Ativar, st, grupo));
    btnInativarForm->setEnabled(camposVisiveis && botaoStatusHabilitado(BotaoStatus::Inativar, st, grupo));
    btnPublicarForm->setEnabled(camposVisiveis && botaoStatusHabilitado(BotaoStatus::Publicar, st, grupo));
    btnModificarForm->setEnabled(camposVisiveis && botaoStatusHabilitado(BotaoStatus::Modificar, st, grupo));
    btnClonarForm->setEnabled(camposVisiveis && (st == AtivoPublicado || st == Inativo));
    btnCriarTabela->setEnabled(camposVisiveis && criarTabelaHabilitado(st));
}

// Reloads the tree for a form and tries to keep the user's row. Reloading form F1 after an edit
// returns to the row that was current; going from F1 to F2 does not, because the remembered key
// belonged to F1's tree.
void TfrmFormsLavweb::CarregaEstrutura(const QString& formularioId)
{
    // Must be read before preparaEstrutura, which sets the same record set up anew.
    QString lembrada;
    if (qryFormularioCampos->isActive() && !qryFormularioCampos->isEmpty())
        lembrada = qryFormularioCampos->value(QStringLiteral("chave")).toString();
    preparaEstrutura(*qryFormularioCampos, core::database(), formularioId);
    // Before the first search there is nothing to show, so the set is prepared but not opened.
    // Once a form has been loaded, an empty id does go on to open the set, which replaces the old
    // form's rows.
    if (formularioId.isEmpty() && m_formularioCarregado.isEmpty() && !qryFormulario->isActive()) return;
    qryFormularioCampos->open();
    if (formularioId == m_formularioCarregado && !lembrada.isEmpty())
        qryFormularioCampos->locate(QStringLiteral("chave"), lembrada);
    // Updated only after the comparison above, which needs the id of the form loaded before.
    m_formularioCarregado = formularioId;
    dxDBTreeList->expandAll();
}

void TfrmFormsLavweb::AtualizaPreVisualizacao()
{
    const QString id = formularioAtual();
    // The qualifier picks the free function of the same name; without it the call would resolve to
    // this method.
    m_paginaPrevia = integrations::AtualizaPreVisualizacao(id, chbPreVisual->currentIndex() == 1);
    if (m_paginaPrevia.isEmpty()) return;  // the pane keeps what it showed
    QFile f(m_paginaPrevia);
    // A page that cannot be read also leaves the pane with its former content.
    if (!f.open(QIODevice::ReadOnly)) return;
    // The pane shows the texts; the page's scripts run only in the browser.
    QString html = QString::fromUtf8(f.readAll());
    // The lazy match ends at the nearest closing tag, so
    // "<script>a</script>text<script>b</script>" leaves "text"; a greedy one would remove that
    // too. The dot option lets a script span several lines. Being static, the expression is built
    // once.
    static const QRegularExpression scripts(QStringLiteral("<script[^>]*>.*?</script>"),
                                            QRegularExpression::DotMatchesEverythingOption
                                                | QRegularExpression::CaseInsensitiveOption);
    html.remove(scripts);
    // Set before the HTML, so that relative names in the page, such as images, are looked up in
    // the page's own folder.
    WebBrowser->setSearchPaths({QFileInfo(m_paginaPrevia).absolutePath()});
    WebBrowser->setHtml(html);
}

void TfrmFormsLavweb::SB_ExpandirClick()
{
    // Tests the file on disk and not m_paginaPrevia, so an earlier preview can still be opened
    // when the last update wrote none.
    if (!QFile::exists(arquivoPreviaFormulario())) return;
    abrePreviaNoNavegador();
}

// On a field row this is the page that holds the field. The 0 for an empty tree is passed on by
// the edit button, where it asks for a new page.
int TfrmFormsLavweb::paginaDaLinha() const
{
    if (!qryFormularioCampos->isActive() || qryFormularioCampos->isEmpty()) return 0;
    return qryFormularioCampos->value(QStringLiteral("pagina_id")).toInt();
}

// The handlers tell a field row from a page row by this value being non-zero. An empty tree gives
// 0 as well, so moving and deleting test for emptiness first.
int TfrmFormsLavweb::campoDaLinha() const
{
    if (!qryFormularioCampos->isActive() || qryFormularioCampos->isEmpty()) return 0;
    return qryFormularioCampos->value(QStringLiteral("id")).toInt();
}

// The model's id, as opposed to the row's own id from campoDaLinha; campoEhMestre looks for a
// master field by this one.
QString TfrmFormsLavweb::modeloDaLinha() const
{
    if (!qryFormularioCampos->isActive() || qryFormularioCampos->isEmpty()) return {};
    return qryFormularioCampos->value(QStringLiteral("campo_id")).toString();
}

void TfrmFormsLavweb::vaiParaPagina(int paginaId)
{
    if (!qryFormularioCampos->isActive() || qryFormularioCampos->isEmpty()) return;
    // A page that was just deleted, or a page 0, has no row to find, so the selection falls back
    // to the first row.
    if (paginaId <= 0 || !qryFormularioCampos->locate(QStringLiteral("chave"), chavePaginaArvore(paginaId)))
        qryFormularioCampos->first();
}

// Used after changes to pages or fields. The form's own record is untouched by these, so the
// buttons are not recomputed.
void TfrmFormsLavweb::recarrega()
{
    CarregaEstrutura(formularioAtual());
    AtualizaPreVisualizacao();
}

// Moves the current field or page one way, then reloads. The reload finds the row again by its
// chave, so as long as that key is unchanged, repeated clicks keep moving the same item.
void TfrmFormsLavweb::move(bool subir)
{
    const QString f = formularioAtual();
    if (f.isEmpty() || !qryFormularioCampos->isActive() || qryFormularioCampos->isEmpty()) return;
    db::Database& db = core::database();
    const SentidoMovimento sentido = subir ? SentidoMovimento::Subir : SentidoMovimento::Descer;
    const int campo = campoDaLinha();
    if (campo != 0) {
        moveCampo(db, f, campo, sentido);
    } else {
        const int pagina = paginaDaLinha();
        // Only pages are tested: a page that another one names as its predecessor must keep its
        // place, while a field has no such link.
        if (paginaEhAnterior(db, f, pagina)) {
            ui::information(fcU8(kTextoPaginaAnterior));
            return;
        }
        movePagina(db, f, pagina, sentido);
    }
    recarrega();
}

void TfrmFormsLavweb::btnAddPaginaClick()
{
    const QString f = formularioAtual();
    if (f.isEmpty()) return;
    // The final 0 asks for a new page: form "CAD" gives "Inicia(CAD;0)".
    ui_common::showModal(ui_common::createScreen(QStringLiteral("TFormsLavweb_Pagina"), this,
                                                 QStringLiteral("Inicia(%1;0)").arg(f)));
    // Runs however the dialog ended, since its result is not looked at; the tree is then read with
    // the order already settled.
    ReordenaPaginas(core::database(), f);
    recarrega();
    if (qryFormularioCampos->isActive() && !qryFormularioCampos->isEmpty()) qryFormularioCampos->first();
}

void TfrmFormsLavweb::btnAddCampoClick()
{
    const QString f = formularioAtual();
    if (f.isEmpty()) return;
    // Read before the dialog and the reload, which may change the current row. With a field
    // selected, the new field goes to that field's page: form "CAD" and page 5 give
    // "Inicia(CAD;5;0)".
    const int pagina = paginaDaLinha();
    ui_common::showModal(ui_common::createScreen(QStringLiteral("TFormsLavweb_Campo"), this,
                                                 QStringLiteral("Inicia(%1;%2;0)").arg(f).arg(pagina)));
    ReordenaCampos(core::database(), f);
    recarrega();
    vaiParaPagina(pagina);
}

// Opens the same screens as the add buttons, with the item's number in place of the 0. For form
// "CAD", field 12 on page 5 gives "Inicia(CAD;5;12)", and the page itself "Inicia(CAD;5)".
void TfrmFormsLavweb::btnEditPagCampoClick()
{
    const QString f = formularioAtual();
    if (f.isEmpty()) return;
    db::Database& db = core::database();
    const int pagina = paginaDaLinha();
    const int campo = campoDaLinha();
    if (campo != 0) {
        // A later page depends on a master field, so the field is refused before its screen opens.
        if (campoEhMestre(db, f, pagina, modeloDaLinha())) {
            ui::information(fcU8(kTextoCampoMestre));
            return;
        }
        ui_common::showModal(ui_common::createScreen(QStringLiteral("TFormsLavweb_Campo"), this,
                                                     QStringLiteral("Inicia(%1;%2;%3)").arg(f).arg(pagina).arg(campo)));
        ReordenaCampos(db, f);
    } else {
        // An empty tree gives page 0: a new page.
        ui_common::showModal(ui_common::createScreen(QStringLiteral("TFormsLavweb_Pagina"), this,
                                                     QStringLiteral("Inicia(%1;%2)").arg(f).arg(pagina)));
        ReordenaPaginas(db, f);
    }
    recarrega();
    vaiParaPagina(pagina);
}

// Deletes the current field or page once its checks pass, without asking for confirmation. A field
// is tested by the form's status and then as a master; a page must not precede another and must be
// empty, so its fields have to be deleted first.
void TfrmFormsLavweb::btnDelPagCampoClick()
{
    const QString f = formularioAtual();
    if (f.isEmpty() || !qryFormularioCampos->isActive() || qryFormularioCampos->isEmpty()) return;
    db::Database& db = core::database();
    const int pagina = paginaDaLinha();
    const int campo = campoDaLinha();
    if (campo != 0) {
        // Tested before the master check, because the status rules out deleting any field of the
        // form, whichever is selected.
        if (!podeApagarCampo(statusAtual())) {
            ui::information(fcU8("Formulário não é mais Rascunho. Campo não pode ser apagado, apenas ocultado! "));
            return;
        }
        if (campoEhMestre(db, f, pagina, modeloDaLinha())) {
            ui::information(fcU8(kTextoCampoMestre));
            return;
        }
        apagaCampoFormulario(db, f, campo);
    } else {
        if (paginaEhAnterior(db, f, pagina)) {
            ui::information(fcU8(kTextoPaginaAnterior));
            return;
        }
        // Looked up in the database by page, so fields missing from the loaded tree count too.
        if (paginaTemCampos(db, pagina)) {
            ui::information(fcU8("Esta página possui campos. Não pode ser apagada! "));
            return;
        }
        apagaPaginaFormulario(db, f, pagina);
    }
    recarrega();
    // After a field is deleted this selects its page; after a page is deleted the key no longer
    // exists and the first row is selected.
    vaiParaPagina(pagina);
}

void TfrmFormsLavweb::btnCampoModeloClick()
{
    // Opened without a form id, as the models are not tied to the current form. The reload then
    // shows any change to a model that the tree or preview uses.
    ui_common::showModal(ui_common::createScreen(QStringLiteral("TFormsLavweb_ModeloCampo"), this));
    recarrega();
}

void TfrmFormsLavweb::btnCriarTabelaClick()
{
    const QString f = formularioAtual();
    if (f.isEmpty()) return;
    // Qualified to reach the free function; the bare name would find this method and not match its
    // arguments.
    integrations::btnCriarTabelaClick(f, statusAtual());
    HabilitaBotoes();
}

// Carries out a status button: gathers the facts, lets decideStatus judge them, and acts on one of
// three outcomes, namely a refusal with its text, no transition at all, or a transition that the
// user must confirm.
void TfrmFormsLavweb::status(BotaoStatus botao)
{
    const QString f = formularioAtual();
    if (f.isEmpty()) return;
    db::Database& db = core::database();
    const int st = statusAtual();
    const QString grupo = qryFormulario->value(QStringLiteral("grupo")).toString().trimmed();
    // The answer table is examined only when publishing. For the other buttons false means "not
    // asked", not "incomplete".
    const bool completa = botao == BotaoStatus::Publicar && TabelaCompleta(db, f);
    const DecisaoStatus d = decideStatus(botao, st, grupo, completa);
    if (!d.recusa.isEmpty()) {
        ui::information(d.recusa);
        return;
    }
    // Neither refused nor allowed: nothing changes and no message appears. The test also guards
    // the uses of transicao below.
    if (!d.transicao) return;
    if (!ui::confirm(d.transicao->pergunta, d.transicao->titulo, ui::PromptKind::Warning, ui::Answer::No)) return;
    mudaStatusFormulario(db, f, d.transicao->para);
    qryFormulario->refresh();
    // The refresh may leave another row current, so the form is found again by the id read at the
    // start.
    qryFormulario->locate(QStringLiteral("id"), f);
    formularioMudou();
    // Shown last, so the screen already carries the new status and buttons while the message is
    // open.
    if (!d.transicao->mensagem.isEmpty()) ui::information(d.transicao->mensagem);
}

} // namespace lavrix::integrations
