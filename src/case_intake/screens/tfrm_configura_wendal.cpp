/*
 * Runs a two-page dialog: page 0 lists the configurations and page 1 edits one of them in a
 * PainelConfigWendal. m_modo ("I" for a new record, "A" for an existing one) and m_codigo are set
 * on the way to page 1 and decide what saving writes. Saving, deleting, cloning and migrating go
 * through functions outside the dialog, and a success reloads the list with abreLista. The
 * constructor already reads the database and may run the migration, so a session must exist before
 * the dialog is made.
 */
#include "case_intake/screens/tfrm_configura_wendal.h"

#include "case_intake/data/configwendaldados.h"
#include "case_intake/rules/configuracaowendal.h"
#include "case_intake/screens/painelconfigwendal.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/seletores.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {

QString fw(const char* t) { return QString::fromUtf8(t); }

// Holds the replaceable wait in a function-local static, so one setting serves every dialog. The
// default waits in a nested event loop instead of sleeping, which lets the message window paint
// meanwhile.
std::function<void(int)>& esperaMigracao()
{
    static std::function<void(int)> f = [](int ms) {
        QEventLoop laco;
        QTimer::singleShot(ms, &laco, &QEventLoop::quit);
        laco.exec();
    };
    return f;
}

QPushButton* botaoConfig(QWidget* dono, const char* nome, const char* texto)
{
    auto* b = new QPushButton(fw(texto), dono);
    b->setObjectName(fw(nome));
    return b;
}

} // namespace

// Set it before constructing a dialog, because the migration and its pauses run inside the
// constructor.
void TFrm_Configura_Wendal::defineEsperaMigracao(std::function<void(int)> espera)
{
    esperaMigracao() = std::move(espera);
}

TFrm_Configura_Wendal::TFrm_Configura_Wendal(QWidget* parent) : QDialog(parent)
{
    setObjectName(fw("TFrm_Configura_Wendal"));
    setWindowTitle(fw("Configuração Integração Wendal"));
    auto* v = new QVBoxLayout(this);
    m_paginas = new QStackedWidget(this);
    m_paginas->setObjectName(fw("pgcPrincipal"));
    v->addWidget(m_paginas);

    auto* lista = new QWidget;
    lista->setObjectName(fw("tsLista"));
    lista->setWindowTitle(fw("Lista de Configurações"));
    auto* lv = new QVBoxLayout(lista);
    grdLista = new ui_common::Grid(lista);
    grdLista->setObjectName(fw("grdLista"));
    m_modelo = new QStandardItemModel(this);
    // The code has to stay in column 0: codigoSelecionado reads it from there, and abreLista fills
    // the items in this same order.
    ui_common::montaGridModelo(grdLista, m_modelo,
                               {{fw("codigo"), fw("Código"), 70},
                                {fw("NomeCliente"), fw("Cliente"), 320},
                                {fw("ult_alteracao"), fw("Últ.Alteração"), 140},
                                {fw("usuario"), fw("Usuário"), 120}},
                               {});
    grdLista->setMultiSelect(false);
    lv->addWidget(grdLista, 1);
    auto* lb = new QHBoxLayout;
    Btn_NovaConfig = botaoConfig(lista, "Btn_NovaConfig", "Novo");
    Btn_EditarConfig = botaoConfig(lista, "Btn_EditarConfig", "Editar");
    Btn_ApagarConfig = botaoConfig(lista, "Btn_ApagarConfig", "Apagar");
    Btn_Clonar = botaoConfig(lista, "Btn_Clonar", "Clonar Configuração");
    for (QPushButton* b : {Btn_NovaConfig, Btn_EditarConfig, Btn_ApagarConfig, Btn_Clonar}) lb->addWidget(b);
    lb->addStretch(1);
    lv->addLayout(lb);
    m_paginas->addWidget(lista);

    auto* dados = new QWidget;
    dados->setObjectName(fw("tsDados"));
    auto* dv = new QVBoxLayout(dados);
    m_dados = new PainelConfigWendal(dados);
    dv->addWidget(m_dados, 1);
    auto* db = new QHBoxLayout;
    db->addStretch(1);
    Btn_Gravar = botaoConfig(dados, "Btn_Gravar", "Gravar");
    Btn_Cancelar = botaoConfig(dados, "Btn_Cancelar", "Cancelar");
    db->addWidget(Btn_Gravar);
    db->addWidget(Btn_Cancelar);
    dv->addLayout(db);
    m_paginas->addWidget(dados);
    resize(1120, 640);

    ui::conecta(Btn_NovaConfig, &QPushButton::clicked, this, [this] { Btn_NovaConfigClick(); });
    ui::conecta(Btn_EditarConfig, &QPushButton::clicked, this, [this] { Btn_EditarConfigClick(); });
    ui::conecta(grdLista->view(), &QAbstractItemView::doubleClicked, this, [this] { Btn_EditarConfigClick(); });
    ui::conecta(Btn_ApagarConfig, &QPushButton::clicked, this, [this] { Btn_ApagarConfigClick(); });
    ui::conecta(Btn_Clonar, &QPushButton::clicked, this, [this] { Btn_ClonarClick(); });
    ui::conecta(Btn_Gravar, &QPushButton::clicked, this, [this] { Btn_GravarClick(); });
    ui::conecta(Btn_Cancelar, &QPushButton::clicked, this, [this] { Btn_CancelarClick(); });

    abreLista();
    // Migration is considered only while the list is empty; one existing configuration is enough
    // to skip it.
    if (m_lista.empty()) migraParametros();
    m_dados->carregaListas(core::database());
    m_paginas->setCurrentIndex(0);
}

// Refills m_lista and the model together, so an empty m_lista also means an empty grid. The
// selection returns to the first row after each reload.
void TFrm_Configura_Wendal::abreLista()
{
    m_lista = LeListaConfigWendal(core::database());
    m_modelo->removeRows(0, m_modelo->rowCount());
    for (const LinhaListaConfigWendal& l : m_lista) {
        QList<QStandardItem*> itens{new QStandardItem(QString::number(l.codigo)), new QStandardItem(l.nomeCliente),
                                    new QStandardItem(l.ultAlteracao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))),
                                    new QStandardItem(l.usuario)};
        // Read-only cells leave the double click free to open the record instead of a cell editor.
        for (QStandardItem* i : itens) i->setEditable(false);
        m_modelo->appendRow(itens);
    }
    // The index comes from the view's own model, since an index is valid only for the model that
    // made it.
    if (m_modelo->rowCount() > 0) grdLista->setCurrent(grdLista->view()->model()->index(0, 0));
}

void TFrm_Configura_Wendal::migraParametros()
{
    db::Database& db = core::database();
    if (!PrecisaMigrarConfigWendal(db)) return;
    ui::MostraMensagem(fw(" AGUARDE, MIGRANDO AS CONFIGURAÇÕES....."));
    // Gives the user a second to read the notice before the migration occupies the thread.
    esperaMigracao()(1000);
    // The parameter reader is passed in as a function, so MigraConfigWendal receives the old
    // values by name from the data module.
    const ResultadoConfigWendal r = MigraConfigWendal(
        db, [](const QString& nome) { return core::datamGer().LeParametroTexto(nome); }, core::session().userCode);
    if (r.ok) {
        abreLista();
        ui::MostraMensagem(r.mensagem);
        esperaMigracao()(2000);
        ui::information(fw("Favor alterar a configuração e selecionar o cliente referente !"));
    } else {
        ui::error(r.mensagem);
    }
    // Reached after success and after failure alike, so the wait window does not stay open behind
    // the dialog.
    ui::FechaMensagem(fw("Fechando....."));
}

bool TFrm_Configura_Wendal::mostrandoDados() const { return m_paginas->currentIndex() == 1; }

// Takes the code from column 0 of the current row, whichever cell is current. Without a current
// row it returns 0, which editing and deleting treat as nothing selected.
qint64 TFrm_Configura_Wendal::codigoSelecionado() const
{
    const QModelIndex i = grdLista->currentIndex();
    if (!i.isValid()) return 0;
    return i.sibling(i.row(), 0).data().toLongLong();
}

// Callers set m_modo first, because it decides here whether the panel opens for inclusion. The
// page is switched before the focus is set, so that the client field is on the visible page by
// then.
void TFrm_Configura_Wendal::mostraDados()
{
    m_dados->defineInclusao(m_modo == QLatin1String("I"));
    m_paginas->setCurrentIndex(1);
    m_dados->setCurrentIndex(0);
    m_dados->campoCliente()->setFocus();
}

void TFrm_Configura_Wendal::Btn_NovaConfigClick()
{
    m_dados->limpa();
    m_modo = fw("I");
    m_codigo = 0;
    mostraDados();
}

// Serves the button and the double click. The panel is cleared before the record is read, so no
// value of the previously edited record carries over.
void TFrm_Configura_Wendal::Btn_EditarConfigClick()
{
    if (m_lista.empty() || codigoSelecionado() == 0) return;
    m_dados->limpa();
    m_modo = fw("A");
    m_codigo = codigoSelecionado();
    if (const std::optional<ConfigWendal> c = LeConfigWendal(core::database(), m_codigo)) m_dados->mostra(core::database(), *c);
    mostraDados();
}

void TFrm_Configura_Wendal::Btn_GravarClick()
{
    ConfigWendal c = m_dados->coleta();
    // The code comes from m_codigo, kept since the record was opened, and not from the grid; a new
    // record goes in with 0.
    c.codigo = m_modo == QLatin1String("A") ? m_codigo : 0;
    const ResultadoConfigWendal r = GravaConfiguracaoWendal(core::database(), c, core::session().userCode);
    if (!r.ok) {
        // A blank client is something the user can fill in, hence a warning; other failures show
        // as errors. Either way the data page stays open with what was typed.
        if (c.cliente.trimmed().isEmpty()) ui::warning(r.mensagem);
        else ui::error(r.mensagem);
        return;
    }
    ui::information(r.mensagem);
    abreLista();
    m_paginas->setCurrentIndex(0);
}

void TFrm_Configura_Wendal::Btn_CancelarClick() { m_paginas->setCurrentIndex(0); }

void TFrm_Configura_Wendal::Btn_ApagarConfigClick()
{
    if (m_lista.empty() || codigoSelecionado() == 0) return;
    // The last argument makes No the default answer, so a hasty Enter does not delete.
    if (!ui::confirm(fw("Deseja realmente excluir o registro selecionado ?"), fw("** ATENÇÃO **"), ui::PromptKind::Warning,
                     ui::Answer::No))
        return;
    // The result counts deleted rows. With 0, for example when the row is already gone, there is
    // neither a message nor a reload.
    if (ApagaConfigWendal(core::database(), codigoSelecionado()) > 0) {
        ui::information(fw("Registro excluido com sucesso !"));
        abreLista();
    }
}

void TFrm_Configura_Wendal::Btn_ClonarClick()
{
    if (m_lista.empty()) return;
    const std::optional<QString> cliente = ui_common::escolheCliente(QString(), false);
    // A cancelled choice and an empty client both end the cloning without a message.
    if (!cliente || cliente->isEmpty()) return;
    const ResultadoConfigWendal r =
        ClonaConfiguracaoWendal(core::database(), codigoSelecionado(), *cliente, core::session().userCode);
    if (!r.ok) {
        // The last character of the message picks the dialog: text ending in "!" shows as a
        // warning, other text as an error. Rewording a message of ClonaConfiguracaoWendal can
        // therefore change how it appears.
        if (r.mensagem.endsWith(QLatin1String("!"))) ui::warning(r.mensagem);
        else ui::error(r.mensagem);
        return;
    }
    // Reloads first, so the clone is already in the grid behind the message.
    abreLista();
    ui::information(r.mensagem);
}

} // namespace lavrix::case_intake
