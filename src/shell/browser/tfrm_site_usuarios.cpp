#include "shell/browser/tfrm_site_usuarios.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/browser/sitesfavoritos.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

QPushButton* botaoUsuarios(QWidget* pai, const char* nome, const char* legenda)
{
    auto* b = new QPushButton(s(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

const char* const kSelecao =
    "SELECT S.codigo AS codigo, S.Cod_Usuario AS cod_usuario, U.Nome AS nome, S.Site AS site, S.Padrao AS padrao "
    "FROM Rirod_Site_Usuario S LEFT JOIN Rirod_Sistema U ON U.Codigo = S.Cod_Usuario";

} // namespace

Tfrm_Site_Usuarios::Tfrm_Site_Usuarios(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("frm_Site_Usuarios"));
    setWindowTitle(s("Páginas WEB "));
    setAttribute(Qt::WA_DeleteOnClose);

    qryUsuarios = new db::RecordSet(core::database(),
                                    s("SELECT codigo AS codigo, nome AS nome FROM Rirod_Sistema ORDER BY nome"), this);
    qryUsuarios->setObjectName(s("qryUsuarios"));
    qrySites = new db::RecordSet(core::database(), s(kSelecao), this);
    qrySites->setObjectName(s("qrySites"));
    qrySites->setUpdateTable(s("Rirod_Site_Usuario"), {s("codigo")});
    qrySites->addField(s("codigo"), db::ColumnType::Integer).setInUpdate(false);
    qrySites->addField(s("nome"), db::ColumnType::Text).setInUpdate(false);
    core::DefineChaveGravacao(*qrySites, s("codigo"));

    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    raiz->addWidget(PageControl1);

    auto* pesquisar = new QWidget(PageControl1);
    pesquisar->setObjectName(s("tbsPesquisar"));
    auto* lp = new QHBoxLayout(pesquisar);
    auto* lblUsuario = new QLabel(s("Usuário"), pesquisar);
    cmbUsuario = new QComboBox(pesquisar);
    cmbUsuario->setObjectName(s("cmbUsuario"));
    cmbUsuario->setMinimumWidth(260);
    lblUsuario->setBuddy(cmbUsuario);
    btnLimpaUsuario = botaoUsuarios(pesquisar, "btnLimpaUsuario", "Limpar");
    btnPesquisar = botaoUsuarios(pesquisar, "btnPesquisar", "Pesquisar");
    lp->addWidget(lblUsuario);
    lp->addWidget(cmbUsuario, 1);
    lp->addWidget(btnLimpaUsuario);
    lp->addWidget(btnPesquisar);
    PageControl1->addTab(pesquisar, s("Pesquisar"));

    auto* dados = new QWidget(PageControl1);
    dados->setObjectName(s("tbsDados"));
    auto* ld = new QGridLayout(dados);
    auto* lblUsu = new QLabel(s("Usuário"), dados);
    cmbUsu = new QComboBox(dados);
    cmbUsu->setObjectName(s("cmbUsu"));
    lblUsu->setBuddy(cmbUsu);
    btnLimpaUsu = botaoUsuarios(dados, "btnLimpaUsu", "Limpar");
    auto* lblSite = new QLabel(s("Site"), dados);
    edtSite = new QLineEdit(dados);
    edtSite->setObjectName(s("edtSite"));
    edtSite->setMaxLength(255);
    lblSite->setBuddy(edtSite);
    cbPadrao = new QCheckBox(s("Site padrão"), dados);
    cbPadrao->setObjectName(s("cbPadrao"));
    ld->addWidget(lblUsu, 0, 0);
    ld->addWidget(cmbUsu, 0, 1);
    ld->addWidget(btnLimpaUsu, 0, 2);
    ld->addWidget(lblSite, 1, 0);
    ld->addWidget(edtSite, 1, 1, 1, 2);
    ld->addWidget(cbPadrao, 2, 1);
    auto* botoes = new QHBoxLayout;
    btnInserir = botaoUsuarios(dados, "btnInserir", "Inserir");
    btnGravar = botaoUsuarios(dados, "btnGravar", "Gravar");
    btnCancelar = botaoUsuarios(dados, "btnCancelar", "Cancelar");
    btnApagar = botaoUsuarios(dados, "btnApagar", "Apagar");
    for (QPushButton* b : {btnInserir, btnGravar, btnCancelar, btnApagar}) botoes->addWidget(b);
    botoes->addStretch(1);
    ld->addLayout(botoes, 3, 0, 1, 3);
    ld->setColumnStretch(1, 1);
    ld->setRowStretch(4, 1);
    PageControl1->addTab(dados, s("Dados"));

    gridSites = new ui_common::Grid(this);
    gridSites->setObjectName(s("gridSites"));
    ui_common::bindGrid(gridSites, qrySites,
                        {{s("codigo"), s("Código"), 60}, {s("nome"), s("Nome"), 200}, {s("site"), s("Site"), 360},
                         {s("padrao"), s("Padrão"), 60}});
    if (const int c = gridSites->columnByField(s("padrao")); c >= 0)
        gridSites->updateColumn(c, [](ui_common::GridColumn& col) {
            col.type = ui_common::ValueType::Boolean;
            col.alignment = s("C");
        });
    raiz->addWidget(gridSites, 1);

    db::bindLookupCombo(cmbUsu, qrySites, s("cod_usuario"), qryUsuarios, s("codigo"), s("nome"));
    db::bindEdit(edtSite, qrySites, s("site"));
    db::bindCheckBox(cbPadrao, qrySites, s("padrao"), 1, 0);

    ui::conecta(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    ui::conecta(btnLimpaUsuario, &QPushButton::clicked, this, [this] { cmbUsuario->setCurrentIndex(-1); });
    ui::conecta(btnLimpaUsu, &QPushButton::clicked, this, [this] {
        if (!qrySites->isActive() || qrySites->isEmpty()) return;
        if (qrySites->state() == db::DataSetState::Browse) qrySites->edit();
        qrySites->setValue(s("cod_usuario"), QVariant());
    });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui_common::AplicaRegrasTela(this);
}

Tfrm_Site_Usuarios::~Tfrm_Site_Usuarios()
{
    qrySites->close();
    qryUsuarios->close();
}

void Tfrm_Site_Usuarios::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    qryUsuarios->open();
    cmbUsuario->clear();
    for (int i = 0; i < qryUsuarios->recordCount(); ++i)
        cmbUsuario->addItem(qryUsuarios->valueAt(i, s("nome")).toString(), qryUsuarios->valueAt(i, s("codigo")));
    cmbUsuario->setCurrentIndex(-1);
    const QString usuario = core::session().userCode;
    m_somenteProprios = !core::VerificaAcesso(QString::fromLatin1(core::access::FavoritosOutros), false);
    if (m_somenteProprios) {
        cmbUsuario->setCurrentIndex(cmbUsuario->findData(usuario));
        cmbUsuario->setEnabled(false);
        btnLimpaUsuario->setEnabled(false);
        cmbUsu->setEnabled(false);
        btnLimpaUsu->setEnabled(false);
    }
    abre(usuario);
    ui_common::ConfiguraGrid(gridSites);
    ui_common::RestauraLayoutGrid(this, gridSites);
}

void Tfrm_Site_Usuarios::abre(const QString& usuario)
{
    qrySites->close();
    qrySites->clearParams();
    if (usuario.isEmpty()) {
        qrySites->setSql(s(kSelecao) + s(" ORDER BY S.codigo"));
    } else {
        qrySites->setSql(s(kSelecao) + s(" WHERE S.Cod_Usuario = :usuario ORDER BY S.codigo"));
        qrySites->setParam(s("usuario"), usuario);
    }
    qrySites->open();
}

QString Tfrm_Site_Usuarios::usuarioEscolhido() const
{
    if (m_somenteProprios) return core::session().userCode;
    return cmbUsuario->currentIndex() < 0 ? QString() : cmbUsuario->currentData().toString();
}

void Tfrm_Site_Usuarios::btnPesquisarClick() { abre(usuarioEscolhido()); }

void Tfrm_Site_Usuarios::btnInserirClick()
{
    qrySites->append();
    const QString usuario = usuarioEscolhido();
    if (!usuario.isEmpty()) qrySites->setValue(s("cod_usuario"), usuario);
    qrySites->setValue(s("padrao"), 0);
    PageControl1->setCurrentIndex(1);
    edtSite->setFocus();
}

void Tfrm_Site_Usuarios::btnGravarClick()
{
    const db::DataSetState estado = qrySites->state();
    if (estado != db::DataSetState::Edit && estado != db::DataSetState::Insert) return;
    // A user who keeps only their own favourites cannot post for another.
    if (m_somenteProprios) qrySites->setValue(s("cod_usuario"), core::session().userCode);
    if (!ui_common::VerificaCamposObrigatorios(this, qrySites, s("o site"))) return;
    const QString usuario = qrySites->value(s("cod_usuario")).toString();
    if (usuario.trimmed().isEmpty()) {
        ui::warning(s("Informe o usuário."));
        cmbUsu->setFocus();
        return;
    }
    db::Database db = core::database();
    // The start-page rule and the post succeed or fail together.
    db::Transaction t(db);
    const QVariant codigo = estado == db::DataSetState::Insert ? QVariant() : qrySites->fieldByName(s("codigo")).oldValue();
    const bool padrao = AjustaPaginaPadrao(db, usuario, qrySites->value(s("padrao")).toInt() == 1, codigo);
    qrySites->setValue(s("padrao"), padrao ? 1 : 0);
    core::GravaDataSet(*qrySites, s("Rirod_Site_Usuario"));
    t.commit();
}

void Tfrm_Site_Usuarios::btnCancelarClick()
{
    if (qrySites->state() != db::DataSetState::Browse) qrySites->cancel();
}

void Tfrm_Site_Usuarios::btnApagarClick()
{
    if (!qrySites->isActive() || qrySites->isEmpty()) return;
    if (!ui::confirm(s("Confirma a exclusão desse site para esse cliente?"))) return;
    core::ApagaDataSet(*qrySites);
}

} // namespace lavrix::shell
