/*
 * Puts a window around one Spmend updater, adding the minimum version, role and Grants controls
 * when the build is not the data fix. Button steps copy the typed fields into the updater, call
 * it, and then use isConnected() to decide what the window offers next.
 */
#include "db_updaters/spmend/tfrmatualizabanco.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::db_updaters::spmend {

namespace {
bool dataFix(Spmend::Build b) { return b == Spmend::Build::DataFix; }
} // namespace

// The base class receives a reference to m_spmend before that member is constructed, so the base
// constructor may store it but must not call it.
Tfrmatualizabanco::Tfrmatualizabanco(Spmend::Build build, QStringList scriptLines, QString minimumVersion,
                                     QWidget* parent)
    : UpdaterWindow(m_spmend,
                    {dataFix(build) ? QStringLiteral("Ajuste Banco de Dados Lavrix")
                                    : QStringLiteral("Spmend - Sistema de Atualização de Procedures"),
                     QStringLiteral("Servidor: "), QStringLiteral("Nome Base Dados: "),
                     QStringLiteral("Versão atual do banco :")},
                    parent),
      m_spmend(build, std::move(scriptLines), std::move(minimumVersion))
{
    // In the data-fix build m_minimum and m_role stay null.
    if (!dataFix(build)) {
        m_minimum = new QLineEdit(m_spmend.minimumVersion(), this);
        m_minimum->setObjectName(QStringLiteral("Edtnovaversao"));
        m_minimum->setReadOnly(true);
        m_minimum->setToolTip(QStringLiteral("Versão mínima necessária para execução do Spmend."));
        m_form->addRow(QStringLiteral("Versão mínima do banco :"), m_minimum);
        m_role = new QLineEdit(QStringLiteral("public"), this);
        m_role->setObjectName(QStringLiteral("edtRole"));
        m_form->addRow(QStringLiteral("Role: (não alterar se não for solicitado pelo suporte) : "), m_role);
        auto* grants = new QPushButton(QStringLiteral("Grants"), this);
        grants->setObjectName(QStringLiteral("BitBtn1"));
        m_buttons->addWidget(grants);
        connectStep(grants, [this] { bitBtn1Click(); });
    }
    // Has to wait for the constructor body, where m_spmend exists and can take the callbacks.
    attachUpdater();
    resize(520, 260);
}

void Tfrmatualizabanco::btOkClick()
{
    if (m_role) m_spmend.setRole(m_role->text());
    if (!m_spmend.ok(m_server->text(), m_base->text())) return;
    // When the offer to run was taken the run already ended disconnected.
    if (!m_spmend.isConnected()) return;
    if (m_spmend.build() == Spmend::Build::Procedures) showCurrentVersion(m_spmend.currentVersion());
    // Reached with the connection open and the sections loaded, which is the state executar()
    // needs.
    m_execute->setEnabled(true);
}

void Tfrmatualizabanco::bitBtn1Click()
{
    // Needs no null test: the button leading here is created together with m_role.
    m_spmend.setRole(m_role->text());
    m_spmend.grants(m_server->text(), m_base->text());
    if (!m_spmend.isConnected()) m_ok->setFocus();
}

void Tfrmatualizabanco::btCancelClick()
{
    // close() leads to closeEvent(), which calls cancelar() again, so cancelling must tolerate a
    // second call on a closed connection.
    m_spmend.cancelar();
    close();
}

void Tfrmatualizabanco::closeEvent(QCloseEvent* event)
{
    m_spmend.cancelar();
    event->accept();
}

} // namespace lavrix::db_updaters::spmend
