#include "config_tools/vigiloconfig/tfrm_principal.h"
#include "config_tools/labelededit.h"
#include "core/files/configdb.h"
#include "core/routines/crypt.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::config_tools::vigiloconfig {

using core::ConfigDb;

TFrm_Principal::TFrm_Principal(const QString& file, QWidget* parent)
    : ToolWindow(file.isEmpty() ? ConfigDb::defaultPath() : file, QStringLiteral("Configuração do banco de dados"),
                 QStringLiteral("VigiloConfig"), parent)
{
    auto* grid = new QGridLayout(this);
    Le_Host = labeledEdit(this, grid, 0, "Le_Host", QStringLiteral("Servidor BD"));
    Le_banco = labeledEdit(this, grid, 1, "Le_banco", QStringLiteral("Banco"));
    showWholeText(Le_banco);
    loginEdits(this, grid, 2, Le_usuario, Le_senha);
    Le_Dias = labeledEdit(this, grid, 4, "Le_Dias", QStringLiteral("Limite de Busca"));
    auto* dias = new QLabel(QStringLiteral("dias passados"), this);
    dias->setObjectName(QStringLiteral("Lbl_DiasPassados"));
    grid->addWidget(dias, 4, 2);

    Btn_Salvar = new QPushButton(QStringLiteral("Salvar"), this);
    Btn_Salvar->setObjectName(QStringLiteral("Btn_Salvar"));
    grid->addWidget(Btn_Salvar, 5, 1, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    resize(420, 220);

    ui::conecta(Btn_Salvar, &QPushButton::clicked, this, [this] { Btn_SalvarClick(); });
}

void TFrm_Principal::LerConfiguracoes()
{
    const ConfigDb c = ConfigDb::read(m_file);
    Le_Host->setText(c.Host);
    Le_banco->setText(c.BD);
    Le_usuario->setText(c.User);
    Le_senha->setText(c.Password);
    Le_Dias->clear();
}

void TFrm_Principal::Btn_SalvarClick()
{
    const struct {
        QLineEdit* field;
        const char* message;
    } required[] = {
        {Le_Host, "Host inválido !"},
        {Le_banco, "Banco inválido !"},
        {Le_usuario, "Usuário inválido !"},
        {Le_Dias, "Limite de Dias passado inválido !"},
    };
    // The embedded engine (server "sqlite") has no login.
    const bool embedded = db::ConnectionTarget::isEmbeddedServer(Le_Host->text());
    for (const auto& r : required)
        if (r.field->text().trimmed().isEmpty() && !(embedded && r.field == Le_usuario)) {
            ui::warning(QString::fromUtf8(r.message));
            return;
        }

    const ConfigDb c = fields();
    // The password is stored scrambled: it must come back whatever start
    // byte the scramble draws.
    if (!core::crypt::restoresExactly(c.Password)) {
        ui::warning(QStringLiteral("A senha não pode conter caracteres especiais como \"€\" !"));
        return;
    }
    if (!testConnection(m_LAVBanco, c.target(QFileInfo(m_file).absolutePath()), c.User, c.Password)) return;
    if (SalvarConfiguracoes()) ui::information(QStringLiteral("Configuração salva com sucesso ! "));
}

ConfigDb TFrm_Principal::fields() const
{
    ConfigDb c;
    c.Host = Le_Host->text();
    c.BD = Le_banco->text();
    c.User = Le_usuario->text();
    c.Password = Le_senha->text();
    c.Dias = Le_Dias->text();
    return c;
}

bool TFrm_Principal::SalvarConfiguracoes()
{
    if (fields().write(m_file)) return true;
    reportWriteFailure();
    return false;
}

} // namespace lavrix::config_tools::vigiloconfig
