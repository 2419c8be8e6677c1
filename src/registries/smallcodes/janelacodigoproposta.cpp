#include "registries/smallcodes/janelacodigoproposta.h"

#include "core/access/access.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}
} // namespace

JanelaCodigoProposta::JanelaCodigoProposta(const DefinicaoCodigoProposta& def, QWidget* parent)
    : QDialog(parent), m_def(def)
{
    setWindowTitle(def.titulo);
    resize(760, 520);
    qry = new db::RecordSet(this);
    qry->setObjectName(QStringLiteral("qry"));
    qry->setDatabase(core::database());
    qry->addField(QStringLiteral("Id"), db::ColumnType::Integer).setAutoIncrement();
    qry->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 20).setDisplayLabel(def.colunaCodigo);
    qry->addField(QStringLiteral("Descricao"), db::ColumnType::Text, def.tamanhoDescricao).setDisplayLabel(QStringLiteral("Descrição"));
    qry->addField(QStringLiteral("Status"), db::ColumnType::Boolean).setDisplayLabel(QStringLiteral("Ativo"));
    qry->addCalculatedField(QStringLiteral("Status_Ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(r.value(QStringLiteral("Status")).toBool() ? QStringLiteral("Ativo") : QStringLiteral("Inativo"));
    }).setDisplayLabel(QStringLiteral("Status"));
    qry->addCalculatedField(QStringLiteral("Codigo_Grp"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(core::GrupoPai(r.value(QStringLiteral("Codigo")).toString()));
    });
    qry->setUpdateTable(def.tabela, {QStringLiteral("Id")});
    qry->onNewRecord = [](db::RecordSet& ds) { ds.setValue(QStringLiteral("Status"), true); };
    qry->beforePost = [this](db::RecordSet& ds) { antesDeGravar(ds); };
    connect(qry, &db::RecordSet::stateChanged, this, [this] { HabilitaBotoes(); });

    auto* principal = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    pgcPrincipal = new QTabWidget(this);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    tbsPesquisa = new QWidget;
    tbsPesquisa->setObjectName(QStringLiteral("tbsPesquisa"));
    auto* fp = new QFormLayout(tbsPesquisa);
    edtPesqCodigo = new QLineEdit(tbsPesquisa);
    edtPesqCodigo->setObjectName(QStringLiteral("edtPesqCodigo"));
    edtPesqDescricao = new QLineEdit(tbsPesquisa);
    edtPesqDescricao->setObjectName(QStringLiteral("edtPesqDescricao"));
    cbxPesqStatus = new QComboBox(tbsPesquisa);
    cbxPesqStatus->setObjectName(QStringLiteral("cbxPesqStatus"));
    cbxPesqStatus->addItems({QStringLiteral("Todos"), QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    auto* ordem = new QGroupBox(def.listarPor, tbsPesquisa);
    auto* lo = new QHBoxLayout(ordem);
    rbCodigo = new QRadioButton(QStringLiteral("Código"), ordem);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbCodigo->setChecked(true);
    rbDescricao = new QRadioButton(QStringLiteral("Descrição"), ordem);
    rbDescricao->setObjectName(QStringLiteral("rbDescricao"));
    lo->addWidget(rbCodigo);
    lo->addWidget(rbDescricao);
    btnPesquisar = botao(tbsPesquisa, "btnPesquisar", QStringLiteral("&Pesquisar"));
    fp->addRow(QStringLiteral("Código"), edtPesqCodigo);
    fp->addRow(QStringLiteral("Descrição"), edtPesqDescricao);
    fp->addRow(QStringLiteral("Status"), cbxPesqStatus);
    fp->addRow(ordem);
    fp->addRow(btnPesquisar);
    tbsDados = new QWidget;
    tbsDados->setObjectName(QStringLiteral("tbsDados"));
    auto* fd = new QFormLayout(tbsDados);
    edtCodigo = new QLineEdit(tbsDados);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setMaxLength(20);
    db::bindEdit(edtCodigo, qry, QStringLiteral("Codigo"));
    edtDescricao = new QLineEdit(tbsDados);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setMaxLength(def.tamanhoDescricao);
    db::bindEdit(edtDescricao, qry, QStringLiteral("Descricao"));
    chkAtivo = new QCheckBox(QStringLiteral("Ativo"), tbsDados);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    db::bindCheckBox(chkAtivo, qry, QStringLiteral("Status"), true, false);
    fd->addRow(QStringLiteral("Código"), edtCodigo);
    fd->addRow(QStringLiteral("Descrição"), edtDescricao);
    fd->addRow(QString(), chkAtivo);
    pgcPrincipal->addTab(tbsPesquisa, QStringLiteral("Pesquisa"));
    pgcPrincipal->addTab(tbsDados, def.abaDados);
    esquerda->addWidget(pgcPrincipal);
    tlCodigos = new ui_common::Grid(this, ui_common::Grid::Kind::TreeList);
    tlCodigos->setObjectName(QStringLiteral("tlCodigos"));
    using ui_common::ValueType;
    ui_common::AdicionaColunaTreeList(tlCodigos, QStringLiteral("Codigo"), ValueType::Text, def.colunaCodigo, 140, {}, 0);
    ui_common::AdicionaColunaTreeList(tlCodigos, QStringLiteral("Descricao"), ValueType::Text, QStringLiteral("Descrição"), 380, {}, 0);
    ui_common::AdicionaColunaTreeList(tlCodigos, QStringLiteral("Status_Ext"), ValueType::Text, QStringLiteral("Status"), 80, {}, 0);
    ui_common::bindCodeTree(tlCodigos, qry, QStringLiteral("Codigo"));
    esquerda->addWidget(tlCodigos, 1);
    principal->addLayout(esquerda, 1);

    auto* coluna = new QVBoxLayout;
    btnOk = botao(this, "btnOk", QStringLiteral("&OK"));
    btnCancela = botao(this, "btnCancela", QStringLiteral("&Cancela"));
    btnGravar = botao(this, "btnGravar", QStringLiteral("&Gravar"));
    btnInserir = botao(this, "btnInserir", QStringLiteral("&Inserir"));
    btnApagar = botao(this, "btnApagar", QStringLiteral("&Apagar"));
    for (QPushButton* b : {btnOk, btnCancela, btnGravar, btnInserir, btnApagar}) coluna->addWidget(b);
    coluna->addStretch();
    principal->addLayout(coluna);

    ui::conecta(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    btnPesquisarClick();
    ui_common::AplicaRegrasTela(this);
}

void JanelaCodigoProposta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui::executa(this, [this] {
        btnPesquisarClick();
        pgcPrincipal->setCurrentWidget(tbsPesquisa);
        ui_common::ConfiguraTreeList(tlCodigos);
    });
}

void JanelaCodigoProposta::btnPesquisarClick()
{
    QString sql = QStringLiteral("SELECT Id, Codigo, Descricao, Status FROM %1 WHERE 1 = 1").arg(m_def.tabela);
    db::Params p;
    if (!edtPesqCodigo->text().trimmed().isEmpty()) {
        sql += QStringLiteral(" AND Codigo LIKE :codigo");
        p.insert(QStringLiteral("codigo"), edtPesqCodigo->text().trimmed());
    }
    if (!edtPesqDescricao->text().trimmed().isEmpty()) {
        sql += QStringLiteral(" AND fold(Descricao) LIKE fold(:descricao)");
        p.insert(QStringLiteral("descricao"), QLatin1Char('%') + edtPesqDescricao->text().trimmed() + QLatin1Char('%'));
    }
    if (cbxPesqStatus->currentIndex() > 0) {
        sql += QStringLiteral(" AND Status = :status");
        p.insert(QStringLiteral("status"), cbxPesqStatus->currentIndex() == 1 ? 1 : 0);
    }
    sql += rbDescricao->isChecked() ? QStringLiteral(" ORDER BY Descricao") : QStringLiteral(" ORDER BY Codigo");
    qry->close();
    qry->setSql(sql);
    qry->clearParams();
    for (auto it = p.cbegin(); it != p.cend(); ++it) qry->setParam(it.key(), it.value());
    qry->open();
    HabilitaBotoes();
}

void JanelaCodigoProposta::antesDeGravar(db::RecordSet& ds)
{
    const QString codigo = ds.value(QStringLiteral("Codigo")).toString().trimmed();
    if (codigo.isEmpty()) {
        ui::warning(QStringLiteral("Favor preencher o Código!"));
        edtCodigo->setFocus();
        throw ui::Abort();
    }
    // Another row with the same code; the row itself does not count.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Codigo = :c").arg(m_def.tabela);
    db::Params p{{QStringLiteral("c"), codigo}};
    if (ds.state() != db::DataSetState::Insert) {
        sql += QStringLiteral(" AND Id <> :id");
        p.insert(QStringLiteral("id"), ds.value(QStringLiteral("Id")));
    }
    db::Database db = core::database();
    const qint64 outros = db.scalar(sql, p).toLongLong();
    if (outros > 0) {
        ui::warning(m_def.duplicado + codigo + QStringLiteral(" já existe no banco de dados."));
        throw ui::Abort();
    }
    ds.setValue(QStringLiteral("Status"), ds.value(QStringLiteral("Status")).toBool());
}

void JanelaCodigoProposta::btnOkClick()
{
    if (qry->isEditing()) core::GravaDataSet(*qry, m_def.tabela, true);
    qry->close();
    accept();
}

void JanelaCodigoProposta::btnCancelaClick()
{
    try {
        qry->cancel();
    } catch (const std::exception&) {
        qry->close();
        qry->open();
    }
    HabilitaBotoes();
}

void JanelaCodigoProposta::btnGravarClick()
{
    if (!qry->isEditing()) return;
    core::DefineChaveGravacao(*qry, QStringLiteral("Id"));
    core::GravaDataSet(*qry, m_def.tabela, true);
    HabilitaBotoes();
}

void JanelaCodigoProposta::btnInserirClick()
{
    if (!qry->isActive()) qry->open();
    qry->append();
    pgcPrincipal->setCurrentWidget(tbsDados);
    edtCodigo->setFocus();
}

void JanelaCodigoProposta::btnApagarClick()
{
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    if (!core::PodeAlterarDadosAdm()) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    db::Database db = core::database();
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Id = :id").arg(m_def.tabela), {{QStringLiteral("id"), qry->value(QStringLiteral("Id"))}});
    btnPesquisarClick();
}

void JanelaCodigoProposta::HabilitaBotoes()
{
    const bool ativo = qry->isActive();
    const bool editando = qry->isEditing();
    btnOk->setEnabled(true);
    btnApagar->setEnabled(ativo && !editando && !qry->isEmpty());
    btnGravar->setEnabled(editando);
    btnCancela->setEnabled(editando);
    btnInserir->setEnabled(!editando);
    tbsDados->setEnabled(editando);
}

} // namespace lavrix::registries
