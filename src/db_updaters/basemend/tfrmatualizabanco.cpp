#include "db_updaters/basemend/tfrmatualizabanco.h"

#include "platform/db/scriptloader.h"
#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace lavrix::db_updaters::basemend {

TfrmMensagem::TfrmMensagem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmMensagem"));
    setWindowTitle(QStringLiteral("Aviso"));
    auto* layout = new QVBoxLayout(this);
    const QStringList texts{
        QStringLiteral("ATENÇÃO!!!"),
        QStringLiteral("Será realizada uma validação em seu  banco de dados, antes de converter para versão 6.00.00 "
                       "(ou superior). "),
        QStringLiteral("Faça um backup  de seu banco de dados antes de prosseguir."),
        QStringLiteral("Se for detectada alguma inconsistência, você será alertado e será necessário ajustar seu "
                       "banco de dados antes de prosseguir com a atualização da versão.")};
    for (const QString& t : texts) {
        auto* label = new QLabel(t, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    m_ciente = new QCheckBox(QStringLiteral("Estou ciente. Fiz o backup do banco de dados."), this);
    m_ciente->setObjectName(QStringLiteral("cbCiente"));
    layout->addWidget(m_ciente);
    auto* close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setObjectName(QStringLiteral("btnFechar"));
    ui::conecta(close, &QPushButton::clicked, this, [this] { accept(); });
    layout->addWidget(close);
}

void TfrmMensagem::done(int) { QDialog::done(m_ciente->isChecked() ? QDialog::Accepted : QDialog::Rejected); }

bool TfrmMensagem::ask(QWidget* parent)
{
    TfrmMensagem d(parent);
    return d.exec() == QDialog::Accepted;
}

Tfrmatualizabanco::Tfrmatualizabanco(bool browseOnly, QStringList scriptLines, QWidget* parent)
    : UpdaterWindow(m_basemend,
                    {QStringLiteral("Basemend - Atualização de Base de Dados (somente Lavrix)"),
                     QStringLiteral("Servidor:"), QStringLiteral("Nome Base Dados:"), QStringLiteral("Versão Atual :")},
                    parent),
      m_basemend(std::move(scriptLines))
{
    m_server->setToolTip(QStringLiteral("Endereço do servidor"));
    m_base->setToolTip(QStringLiteral("Nome do banco de dados"));
    auto* help = new QLabel(QStringLiteral("Preencha o servidor e o Banco de dados acima e clique OK. Se o atualizador "
                                           "apresentar algum erro termine-o imediatamente e contacte o suporte."),
                            this);
    help->setWordWrap(true);
    m_layout->insertWidget(1, help);
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Versão"), QStringLiteral("Status")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setEnabled(browseOnly);
    m_layout->insertWidget(m_layout->count() - 1, m_grid);
    attachUpdater();
    m_basemend.setBrowseOnly(browseOnly);
    m_basemend.setAcknowledgement([this] { return TfrmMensagem::ask(this); });
    resize(520, 480);
}

void Tfrmatualizabanco::fillGrid()
{
    QList<SectionRow> rows = m_basemend.rows();
    // Newest first, as the section table is read.
    std::stable_sort(rows.begin(), rows.end(), [](const SectionRow& a, const SectionRow& b) {
        return db::compareScriptVersions(a.version, b.version) > 0;
    });
    m_grid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        m_grid->setItem(i, 0, new QTableWidgetItem(rows[i].version));
        m_grid->setItem(i, 1, new QTableWidgetItem(rows[i].status));
    }
}

void Tfrmatualizabanco::btOkClick()
{
    const bool loaded = m_basemend.ok(m_server->text(), m_base->text());
    if (m_basemend.isConnected()) showCurrentVersion(m_basemend.currentVersion());
    if (!loaded) return;
    m_execute->setEnabled(true);
    fillGrid();
}

void Tfrmatualizabanco::btnExecutaClick()
{
    m_basemend.executar();
    m_grid->setRowCount(0);
}

void Tfrmatualizabanco::btCancelClick()
{
    m_basemend.cancelar();
    close();
}

void Tfrmatualizabanco::limpaCampos()
{
    UpdaterWindow::limpaCampos();
    m_grid->setRowCount(0);
}

void Tfrmatualizabanco::closeEvent(QCloseEvent* event)
{
    if (m_basemend.isConnected()) runStep([this] { m_basemend.cancelar(); });
    event->accept();
}

} // namespace lavrix::db_updaters::basemend
