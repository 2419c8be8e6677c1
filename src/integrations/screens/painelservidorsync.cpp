#include "integrations/screens/painelservidorsync.h"

#include "core/session.h"
#include "integrations/rules/configuracaosync.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {
QString txtSyncServidor(const char* t) { return QString::fromUtf8(t); }
} // namespace

PainelServidorSync::PainelServidorSync(QWidget* parent) : QWidget(parent)
{
    setObjectName(txtSyncServidor("TbConfigServer"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Le_codigo_server = new QLineEdit(this);
    Le_codigo_server->setObjectName(txtSyncServidor("Le_codigo_server"));
    Le_codigo_server->setReadOnly(true);
    Le_codigo_server->hide();
    Le_endereco_server = new QLineEdit(this);
    Le_endereco_server->setObjectName(txtSyncServidor("Le_endereco_server"));
    Le_endereco_server->setMaxLength(200);
    f->addRow(txtSyncServidor("Servidor ( Server )"), Le_endereco_server);
    Le_email = new QLineEdit(this);
    Le_email->setObjectName(txtSyncServidor("Le_email"));
    Le_email->setMaxLength(200);
    SB_Email_Sinc = new QToolButton(this);
    SB_Email_Sinc->setObjectName(txtSyncServidor("SB_Email_Sinc"));
    SB_Email_Sinc->setText(txtSyncServidor("@"));
    SB_Email_Sinc->setToolTip(txtSyncServidor("Solicitar relatório da sincronização."));
    auto* linhaEmail = new QHBoxLayout;
    linhaEmail->addWidget(Le_email, 1);
    linhaEmail->addWidget(SB_Email_Sinc);
    f->addRow(txtSyncServidor("E-mail - Recebe relatórios e comunicados"), linhaEmail);
    Cb_Tipo_Servidor_Server = new QComboBox(this);
    Cb_Tipo_Servidor_Server->setObjectName(txtSyncServidor("Cb_Tipo_Servidor_Server"));
    Cb_Tipo_Servidor_Server->addItems({txtSyncServidor("Tessar"), txtSyncServidor("Google")});
    Cb_Tipo_Servidor_Server->setCurrentIndex(-1);
    f->addRow(txtSyncServidor("Tipo"), Cb_Tipo_Servidor_Server);
    v->addLayout(f);
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    Btn_Salvar_Server = new QPushButton(txtSyncServidor("Salvar"), this);
    Btn_Salvar_Server->setObjectName(txtSyncServidor("Btn_Salvar_Server"));
    b->addWidget(Btn_Salvar_Server);
    v->addLayout(b);
    v->addStretch(1);

    ui::conecta(Btn_Salvar_Server, &QPushButton::clicked, this, [this] { BtnSalvarClick(); });
    ui::conecta(SB_Email_Sinc, &QToolButton::clicked, this, [this] { SB_Email_SincClick(); });
}

bool PainelServidorSync::carrega()
{
    m_servidor = LeServidorSync(core::database());
    if (!m_servidor) return false;
    Le_codigo_server->setText(QString::number(m_servidor->codigo));
    Le_endereco_server->setText(m_servidor->servidor);
    Le_email->setText(m_servidor->email);
    Cb_Tipo_Servidor_Server->setCurrentIndex(m_servidor->tipo == 1 ? 1 : 0);
    return true;
}

QString PainelServidorSync::endereco() const { return Le_endereco_server->text(); }

void PainelServidorSync::BtnSalvarClick()
{
    const QString falha = ValidaServidorSync(Le_endereco_server->text(), Cb_Tipo_Servidor_Server->currentIndex());
    if (!falha.isEmpty()) {
        ui::warning(falha);
        return;
    }
    ServidorSync s;
    s.codigo = m_servidor ? m_servidor->codigo : 0;
    s.servidor = Le_endereco_server->text();
    s.tipo = Cb_Tipo_Servidor_Server->currentIndex();
    s.email = Le_email->text();
    try {
        GravaServidorSync(core::database(), s);
    } catch (const db::DbError& e) {
        ui::error(txtSyncServidor("Erro ao gravar registro !") + QLatin1Char('\n') + e.text());
        return;
    }
    carrega();
    emit servidorGravado();
    ui::information(txtSyncServidor("Registro atualizado com sucesso !!!"));
}

void PainelServidorSync::SB_Email_SincClick()
{
    if (!EmailValidoSync(Le_email->text())) {
        ui::warning(txtSyncServidor("E-mail inválido !"));
        return;
    }
    if (!m_servidor) return;
    try {
        SolicitaRelatorioSync(core::database());
    } catch (const db::DbError&) {
        return; // the request is repeated at will; nothing to keep
    }
    ui::information(txtSyncServidor("Comunicado solicitado com sucesso !"));
}

} // namespace lavrix::integrations
