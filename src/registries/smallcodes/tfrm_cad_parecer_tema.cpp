#include "registries/smallcodes/tfrm_cad_parecer_tema.h"
#include "ui_common/vinculomovimentacao.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {
const QStringList kNiveis = {QStringLiteral("Ramo"), QStringLiteral("Grupo"), QStringLiteral("Objeto"),
                             QStringLiteral("Tese"), QStringLiteral("Tese Específica")};
// The folder classification's column of each level.
const char* const kColunaPasta[] = {"PTA_IdRamo", "PTA_IdGrupo", "PTA_IdObjeto", "PTA_IdTese", "PTA_IdTeseEspecifica"};
const QString kArquivoTema = QStringLiteral("ParecerTema");
} // namespace

TFrm_Cad_Parecer_Tema::TFrm_Cad_Parecer_Tema(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cad_Parecer_Tema"));
    setWindowTitle(QStringLiteral("Cadastro de Temas de Parecer"));
    Tabela = QStringLiteral("Rirod_ParecerTemas");
    Chave = {QStringLiteral("PT_Id")};
    DefineAcessos(*this, core::access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"PT_Id", db::ColumnType::Integer, 0, "ID", false, true, false},
                              {"Nome", db::ColumnType::Text, 50, "Nome", true},
                              {"TipoAssunto", db::ColumnType::Integer, 0, "Tipo de Tema"},
                              {"Ativo", db::ColumnType::Boolean, 0, "Ativo", true},
                              {"DataCadastro", db::ColumnType::DateTime, 0, "Data de Cadastro"}});
    qryPadrao->fieldByName(QStringLiteral("TipoAssunto")).onGetText = [](const db::Field&, const QVariant& v) {
        return v.isNull() ? QString() : kNiveis.value(v.toInt() - 1);
    };
    qryPadrao->onNewRecord = [](db::RecordSet& ds) { ds.setValue(QStringLiteral("Ativo"), true); };
    // The deletion's audit row and the links in which the theme is the child
    // go in the deletion's transaction.
    qryPadrao->beforeDelete = [](db::RecordSet& ds) {
        db::Database db = ds.database();
        const QVariant id = ds.value(QStringLiteral("PT_Id"));
        db.exec(QStringLiteral("DELETE FROM Rirod_ParecerTemasAssoc WHERE PTA_IdFilho = :t"), {{QStringLiteral("t"), id}});
        Audita(db, kArquivoTema, QStringLiteral("Apagar"), ds.value(QStringLiteral("Nome")).toString(), id.toString());
    };

    edtPesqNome = Edita(*this, tbsPesquisa, "edtPesqNome", QStringLiteral("Nome"));
    auto* tipo = new QWidget(tbsPesquisa);
    auto* lt = new QHBoxLayout(tipo);
    lt->setContentsMargins(0, 0, 0, 0);
    cbxPesqTipo = new QComboBox(tipo);
    cbxPesqTipo->setObjectName(QStringLiteral("cbxPesqTipo"));
    cbxPesqTipo->addItem(QString(), QVariant());
    for (int i = 0; i < kNiveis.size(); ++i) cbxPesqTipo->addItem(kNiveis[i], i + 1);
    btnLimpaTipo = new QToolButton(tipo);
    btnLimpaTipo->setObjectName(QStringLiteral("btnLimpaTipo"));
    btnLimpaTipo->setText(QStringLiteral("X"));
    lt->addWidget(cbxPesqTipo, 1);
    lt->addWidget(btnLimpaTipo);
    Formulario(tbsPesquisa)->addRow(QStringLiteral("Tipo"), tipo);
    cbxPesqSituacao = new QComboBox(tbsPesquisa);
    cbxPesqSituacao->setObjectName(QStringLiteral("cbxPesqSituacao"));
    cbxPesqSituacao->addItems({QStringLiteral("Todos"), QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    Formulario(tbsPesquisa)->addRow(QStringLiteral("Situação"), cbxPesqSituacao);
    FechaPesquisa(*this);

    edtId = Edita(*this, tbsDados, "edtId", QStringLiteral("ID"), "PT_Id");
    edtId->setReadOnly(true);
    edtNome = Edita(*this, tbsDados, "edtNome", QStringLiteral("Nome"), "Nome");
    QList<QPair<QString, QVariant>> niveis;
    for (int i = 0; i < kNiveis.size(); ++i) niveis.append({kNiveis[i], i + 1});
    cbxTipoTema = Lista(*this, tbsDados, "cbxTipoTema", QStringLiteral("Tipo de Tema"), "TipoAssunto", niveis);
    chkAtivo = Marca(*this, tbsDados, "chkAtivo", QStringLiteral("Ativo"), "Ativo");

    tbsVinculo = new QWidget;
    tbsVinculo->setObjectName(QStringLiteral("tbsVinculo"));
    auto* v = new QVBoxLayout(tbsVinculo);
    auto* botoes = new QHBoxLayout;
    btnVincular = new QPushButton(QStringLiteral("Vincular"), tbsVinculo);
    btnVincular->setObjectName(QStringLiteral("btnVincular"));
    btnApagarVinculo = new QPushButton(QStringLiteral("Apagar Vínculo"), tbsVinculo);
    btnApagarVinculo->setObjectName(QStringLiteral("btnApagarVinculo"));
    botoes->addWidget(btnVincular);
    botoes->addWidget(btnApagarVinculo);
    botoes->addStretch();
    v->addLayout(botoes);
    qryVinculo = new db::RecordSet(this);
    qryVinculo->setObjectName(QStringLiteral("qryVinculo"));
    qryVinculo->setDatabase(core::database());
    qryVinculo->setSql(QStringLiteral(
        "SELECT A.PTA_Id, A.PTA_IdFilho, T.Nome FROM Rirod_ParecerTemasAssoc A "
        "JOIN Rirod_ParecerTemas T ON T.PT_Id = A.PTA_IdFilho WHERE A.PTA_IdPai = :tema ORDER BY T.Nome"));
    grdVinculo = new ui_common::Grid(tbsVinculo);
    grdVinculo->setObjectName(QStringLiteral("grdVinculo"));
    ui_common::bindGrid(grdVinculo, qryVinculo,
                        {{QStringLiteral("PTA_IdFilho"), QStringLiteral("ID"), 80}, {QStringLiteral("Nome"), QStringLiteral("Tema"), 350}});
    grdVinculo->setMultiSelect(true);
    v->addWidget(grdVinculo, 1);
    pgcPadrao->addTab(tbsVinculo, QStringLiteral("Vínculo"));
    ui::conecta(btnVincular, &QPushButton::clicked, this, [this] { btnVincularClick(); });
    ui::conecta(btnApagarVinculo, &QPushButton::clicked, this, [this] { btnApagarVinculoClick(); });
    ui::conecta(btnLimpaTipo, &QToolButton::clicked, this, [this] { cbxPesqTipo->setCurrentIndex(0); });
    connect(qryPadrao, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { ListaVinculos(); }); });
    qryPadrao->setSql(QStringLiteral("SELECT PT_Id, Nome, TipoAssunto, Ativo, DataCadastro FROM Rirod_ParecerTemas"));
    FormCreate();
    ListaVinculos(true);
}

TFrm_Cad_Parecer_Tema::~TFrm_Cad_Parecer_Tema() = default;

void TFrm_Cad_Parecer_Tema::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("PT_Id, Nome, TipoAssunto, Ativo, DataCadastro"));
    if (!edtPesqNome->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("Nome"), edtPesqNome->text().trimmed());
    if (cbxPesqTipo->currentData().isValid()) filtraIgual(QStringLiteral("TipoAssunto"), cbxPesqTipo->currentData().toInt());
    if (cbxPesqSituacao->currentIndex() == 1) filtraIgual(QStringLiteral("Ativo"), 1);
    else if (cbxPesqSituacao->currentIndex() == 2) filtraIgual(QStringLiteral("Ativo"), 0);
    abrePesquisa();
    ListaVinculos(true);
}

void TFrm_Cad_Parecer_Tema::btnInserirClick()
{
    TfrmCadastroPadraoCx::btnInserirClick();
    if (qryPadrao->isEditing()) edtNome->setFocus();
}

void TFrm_Cad_Parecer_Tema::btnGravarClick()
{
    const bool inserindo = qryPadrao->state() == db::DataSetState::Insert;
    const QString antigo = qryPadrao->fieldByName(QStringLiteral("Nome")).oldValue().toString();
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("PT_Id"));
    GravaComAuditoria(*this, [this] { TfrmCadastroPadraoCx::btnGravarClick(); },
                      [this, inserindo, antigo](db::Database& db) {
                          const QString nome = qryPadrao->value(QStringLiteral("Nome")).toString();
                          if (inserindo)
                              Audita(db, kArquivoTema, QStringLiteral("Inserir"), nome, nome);
                          else
                              Audita(db, kArquivoTema, QStringLiteral("Editar"), nome, antigo,
                                     qryPadrao->value(QStringLiteral("PT_Id")).toString());
                      });
    ListaVinculos(true);
}

void TFrm_Cad_Parecer_Tema::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) btnGravarClick();
    TfrmCadastroPadraoCx::btnOkClick();
}

void TFrm_Cad_Parecer_Tema::qryPadraoBeforePost(db::RecordSet& ds)
{
    TfrmCadastroPadraoCx::qryPadraoBeforePost(ds);
    if (ds.fieldByName(QStringLiteral("TipoAssunto")).asInt() == 0) {
        ui::information(QStringLiteral("O campo Tipo de Assunto é obrigatório. Favor verificar."));
        throw ui::Abort();
    }
    if (ds.state() == db::DataSetState::Insert) {
        db::Database db = ds.database();
        ds.setValue(QStringLiteral("DataCadastro"), db.scalar(QStringLiteral("SELECT ") + db.dialect().now()));
    }
}

void TFrm_Cad_Parecer_Tema::btnApagarClick()
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty()) return;
    db::Database db = core::database();
    const QVariant id = qryPadrao->value(QStringLiteral("PT_Id"));
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ParecerTemasAssoc WHERE PTA_IdPai = :t"),
                  {{QStringLiteral("t"), id}}).toLongLong() > 0) {
        ui::information(QStringLiteral("Não é possível excluir este resgistro, existe vínculo!"));
        return;
    }
    const int nivel = qryPadrao->value(QStringLiteral("TipoAssunto")).toInt();
    if (nivel >= 1 && nivel <= 5
        && db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ParecerTemasPastaAssoc WHERE %1 = :t")
                         .arg(QString::fromLatin1(kColunaPasta[nivel - 1])),
                     {{QStringLiteral("t"), id}}).toLongLong() > 0) {
        ui::information(QStringLiteral("Não é possível excluir este resgistro, existe vínculo com Pastas!"));
        return;
    }
    TfrmCadastroPadraoCx::btnApagarClick();
    ListaVinculos(true);
}

void TFrm_Cad_Parecer_Tema::dsPadraoStateChange()
{
    TfrmCadastroPadraoCx::dsPadraoStateChange();
    if (qryVinculo) ListaVinculos();
}

void TFrm_Cad_Parecer_Tema::ListaVinculos(bool forca)
{
    const bool navegando = qryPadrao->isActive() && !qryPadrao->isEditing() && !qryPadrao->isEmpty();
    const int id = navegando ? qryPadrao->value(QStringLiteral("PT_Id")).toInt() : 0;
    const int nivel = navegando ? qryPadrao->value(QStringLiteral("TipoAssunto")).toInt() : 0;
    const bool habilita = id > 0 && nivel != 5;
    pgcPadrao->setTabEnabled(pgcPadrao->indexOf(tbsVinculo), habilita);
    if (!habilita) {
        qryVinculo->close();
        m_temaListado = QVariant();
        return;
    }
    if (!forca && m_temaListado == QVariant(id) && qryVinculo->isActive()) return;
    qryVinculo->close();
    qryVinculo->setParam(QStringLiteral("tema"), id);
    qryVinculo->open();
    m_temaListado = id;
}

void TFrm_Cad_Parecer_Tema::btnVincularClick()
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty()) return;
    ui_common::OrigemVinculo origem;
    origem.tipo = QStringLiteral("Arquivos_ParecerTemas");
    origem.chave = qryPadrao->value(QStringLiteral("PT_Id")).toString();
    origem.tipoAssunto = qryPadrao->value(QStringLiteral("TipoAssunto")).toString();
    if (!ui_common::AbreVinculoMovimentacao(this, origem)) return;
    ListaVinculos(true);
}

void TFrm_Cad_Parecer_Tema::btnApagarVinculoClick()
{
    if (!qryPadrao->isActive() || !qryVinculo->isActive()) return;
    const QString atual = qryVinculo->isEmpty() ? QString() : qryVinculo->value(QStringLiteral("PTA_Id")).toString();
    if (!ui_common::ExcluiRegistrosGrid(grdVinculo, QStringLiteral("PTA_Id"), QStringLiteral("Rirod_ParecerTemasAssoc")))
        return;
    Audita(core::database(), QStringLiteral("TQryTemaVinculo"), QStringLiteral("Excluir"),
           QStringLiteral("Rirod_ParecerAssuntosAssoc"), atual);
    ListaVinculos(true);
}

} // namespace lavrix::registries
