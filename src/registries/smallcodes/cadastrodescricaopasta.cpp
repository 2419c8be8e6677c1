#include "registries/smallcodes/cadastrodescricaopasta.h"

#include "core/audit/audit.h"
#include "core/routines/safesave.h"
#include "core/routines/verificaregistros.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/regrastela.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::registries {

CadastroDescricaoPasta::CadastroDescricaoPasta(const Config& config, QWidget* parent) : QDialog(parent), m_cfg(config)
{
    setObjectName(m_cfg.objectName);
    setWindowTitle(m_cfg.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(520, 420);

    qry = new db::RecordSet(this);
    qry->setObjectName(QStringLiteral("qryCadastro"));
    qry->setDatabase(core::database());
    qry->setSql(QStringLiteral("SELECT Id, Descricao FROM %1 ORDER BY Descricao").arg(m_cfg.tabela));
    qry->addField(QStringLiteral("Id"), db::ColumnType::Integer).setAutoIncrement().setDisplayLabel(QStringLiteral("Código"));
    qry->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 100).setDisplayLabel(QStringLiteral("Descrição"));
    // Insert of the description alone (the identity gives Id) and delete by
    // Id; the update writes the description by Id, for priorities also only
    // while the stored description is still the one read (a row changed by
    // another user meanwhile is refused instead of overwritten).
    QStringList chave{QStringLiteral("Id")};
    if (m_cfg.confereDescricaoLida) chave << QStringLiteral("Descricao");
    qry->setUpdateTable(m_cfg.tabela, chave);
    qry->setInsertSql(QStringLiteral("INSERT INTO %1 (Descricao) VALUES (:descricao) RETURNING Id").arg(m_cfg.tabela));
    qry->setDeleteSql(QStringLiteral("DELETE FROM %1 WHERE Id = :old_id").arg(m_cfg.tabela));

    auto* principal = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    grdCadastro = new QTableView(this);
    grdCadastro->setObjectName(QStringLiteral("grdCadastro"));
    grdCadastro->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCadastro->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCadastro->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCadastro->verticalHeader()->hide();
    db::bindView(grdCadastro, qry, {QStringLiteral("Descricao")});
    grdCadastro->horizontalHeader()->setStretchLastSection(true);
    esquerda->addWidget(grdCadastro, 1);

    auto* dados = new QGridLayout;
    auto* rotulo = new QLabel(QStringLiteral("Descrição"), this);
    rotulo->setObjectName(QStringLiteral("lblDescricao"));
    edtDescricao = new QLineEdit(this);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setMaxLength(100);
    rotulo->setBuddy(edtDescricao);
    db::bindEdit(edtDescricao, qry, QStringLiteral("Descricao"));
    dados->addWidget(rotulo, 0, 0);
    dados->addWidget(edtDescricao, 0, 1);
    esquerda->addLayout(dados);
    principal->addLayout(esquerda, 1);

    auto* botoes = new QVBoxLayout;
    btnInserir = criaBotao(this, QStringLiteral("btnInserir"), QStringLiteral("Inserir"));
    btnEditar = criaBotao(this, QStringLiteral("btnEditar"), QStringLiteral("Editar"));
    btnGravar = criaBotao(this, QStringLiteral("btnGravar"), QStringLiteral("Gravar"));
    btnCancelar = criaBotao(this, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"));
    btnApagar = criaBotao(this, QStringLiteral("btnApagar"), QStringLiteral("Apagar"));
    for (QPushButton* b : {btnInserir, btnEditar, btnGravar, btnCancelar, btnApagar}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    principal->addLayout(botoes);
    EnterMoveFoco(this, {edtDescricao});

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { insere(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { edita(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { cancela(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { apaga(); });

    modoEdicao(false);
    ui_common::AplicaRegrasTela(this);
}

void CadastroDescricaoPasta::modoEdicao(bool editando)
{
    edtDescricao->setEnabled(editando);
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnInserir->setEnabled(!editando);
    btnEditar->setEnabled(!editando);
    btnApagar->setEnabled(!editando);
}

int CadastroDescricaoPasta::idAtual() const
{
    if (!qry->isActive() || qry->isEmpty()) return 0;
    return qry->value(QStringLiteral("Id")).toInt();
}

void CadastroDescricaoPasta::audita(const QString& operacao, const QString& descricao, int id)
{
    core::GravaSeg(m_cfg.arquivoAuditoria, operacao, descricao, QString(), QString(), double(id));
}

void CadastroDescricaoPasta::audita(const QString& operacao)
{
    const QString descricao = qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("Descricao")).toString()
                                                                  : QString();
    audita(operacao, descricao, idAtual());
}

void CadastroDescricaoPasta::insere()
{
    if (!qry->isActive()) qry->open();
    qry->append();
    modoEdicao(true);
    edtDescricao->setFocus();
    audita(QStringLiteral("Inclusao"));
}

void CadastroDescricaoPasta::edita()
{
    if (!qry->isActive() || qry->isEmpty()) return;
    if (idAtual() < 1) {
        ui::warning(m_cfg.selecioneAlterar);
        return;
    }
    qry->edit();
    modoEdicao(true);
    edtDescricao->setFocus();
    audita(QStringLiteral("Alteracao"));
}

void CadastroDescricaoPasta::grava()
{
    if (!qry->isEditing()) return;
    if (qry->value(QStringLiteral("Descricao")).toString().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("A descrição está vazia."));
        return;
    }
    if (!ui_common::VerificaCamposObrigatorios(this, qry, m_cfg.titulo)) return;
    core::DefineChaveGravacao(*qry, QStringLiteral("Id"));
    core::GravaDataSet(*qry, m_cfg.tabela);
    modoEdicao(false);
    audita(QStringLiteral("Grava"));
}

void CadastroDescricaoPasta::cancela()
{
    if (qry->isEditing()) qry->cancel();
    modoEdicao(false);
    if (qry->isActive()) qry->refresh();
    audita(QStringLiteral("Cancela"));
}

void CadastroDescricaoPasta::apaga()
{
    const int id = idAtual();
    if (emUso(id)) {
        ui::warning(m_cfg.emUso);
        return;
    }
    if (!qry->isActive() || qry->isEmpty()) return;
    if (id < 1) {
        ui::warning(m_cfg.selecioneExcluir);
        return;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente apagar este registro?"))) return;
    // The audit row names the row deleted, not the one current afterwards.
    const QString descricao = qry->value(QStringLiteral("Descricao")).toString();
    if (!core::ApagaDataSet(*qry)) return;
    modoEdicao(false);
    audita(QStringLiteral("Exclusao"), descricao, id);
}

bool CadastroDescricaoPasta::emUso(int id)
{
    return id > 0 && !core::CodigoNaoUsado(core::database(), QStringLiteral("Rirod_Pastas"), m_cfg.colunaPasta, id);
}

void CadastroDescricaoPasta::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::executa(this, [this] {
        if (!qry->isActive()) qry->open();
    });
}

void CadastroDescricaoPasta::closeEvent(QCloseEvent* event)
{
    if (qry->isEditing()) qry->cancel();
    qry->close();
    QDialog::closeEvent(event);
}

} // namespace lavrix::registries
