#include "core/access/access.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/prompt.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

namespace lavrix::core {

namespace {

ClientRestrictionPopup*& popupHolder()
{
    static ClientRestrictionPopup* p = nullptr;
    return p;
}

} // namespace

int nivelConcedido(const QString& required, const QString& userAccess)
{
    // Pairs are read as one-character texts: a missing character is the
    // empty text, which no letter equals and which every level exceeds.
    int granted = 0;
    for (qsizetype i = 0; i == 0 || i < required.size(); i += 2) {
        const QString letter = required.mid(i, 1);
        const QString level = required.mid(i + 1, 1);
        for (qsizetype j = 0; j == 0 || j < userAccess.size(); j += 2) {
            if (userAccess.mid(j, 1) != letter) continue;
            const QString userLevel = userAccess.mid(j + 1, 1);
            if (QString::compare(userLevel, level, Qt::CaseSensitive) < 0) continue;
            bool ok = false;
            const int value = userLevel.toInt(&ok);
            if (ok && value > granted) granted = value;
        }
    }
    return granted;
}

bool VerificaAcesso(const QString& required, bool showMessage)
{
    const bool granted = nivelConcedido(required, session().access) > 0;
    if (!granted && showMessage) ui::error(QStringLiteral("Nível de segurança insuficiente para acesso a esta função."));
    return granted;
}

namespace {
AccessCheck& checkInstalado()
{
    static AccessCheck c;
    return c;
}
} // namespace

void setAccessCheck(AccessCheck check) { checkInstalado() = std::move(check); }

bool acessoPermitido(const QString& code, bool showMessage)
{
    if (code.isEmpty()) return true;
    return checkInstalado() ? checkInstalado()(code, showMessage) : VerificaAcesso(code, showMessage);
}

bool PodeAlterarDadosAdm()
{
    if (datamGer().sistemaInteiro(QStringLiteral("Bloqueia_Adm")) != 1) return true;
    if (VerificaAcesso(access::Diretoria, false)) return true;
    ui::error(QStringLiteral("Voce nao tem acesso a alterar estes dados. Contacte o Admnistrador do sistema para "
                             "realizar esta operação."));
    return false;
}

bool VerificaUnidadeUsuario(const QString& unidade)
{
    const Session& s = session();
    if (s.unit.isEmpty() || s.allUnits || s.unit == unidade) return true;
    ui::error(QStringLiteral("Você não tem permissão para alterar dados que são de outra unidade, a operação está "
                             "sendo abortada."));
    return false;
}

std::optional<QString> RecusaClienteInativo(db::Database& db, const QString& cliente)
{
    const QVariant status = db.scalar(QStringLiteral("SELECT Status FROM VW_Rirod_Clientes WHERE Codigo = :Cod"),
                                      {{QStringLiteral("Cod"), cliente}});
    if (!status.isValid() || status.isNull() || status.toString() == QLatin1String("Ativo")) return std::nullopt;
    return QStringLiteral("Cliente não está Ativo, Operação Impossível.");
}

bool VerificaClienteInativo(const QString& cliente)
{
    const std::optional<QString> recusa = RecusaClienteInativo(database(), cliente);
    if (!recusa) return false;
    ui::error(*recusa);
    return true;
}

void setClientRestrictionPopup(ClientRestrictionPopup* popup) { popupHolder() = popup; }

QStringList areasDoUsuario(const QString& userAccess)
{
    static const QString areas = QStringLiteral("ABCDEMPRT");
    QStringList out;
    for (QChar c : userAccess)
        if (areas.contains(c) && out.size() < 9) out << QString(c);
    while (out.size() < 9) out << QString();
    return out;
}

void MostraRestricaoCliente(const QString& cliente)
{
    if (ClientRestrictionPopup* p = popupHolder()) p->abre(cliente, areasDoUsuario(session().access));
}

void travaCliente(QWidget* control)
{
    const QString cliente = session().clientCode;
    if (!control || cliente.isEmpty()) return;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(cliente);
        edit->setEnabled(false);
    } else if (qobject_cast<QAbstractButton*>(control)) {
        control->setEnabled(false);
    }
}

void Limita_acesso_adv_Setor(QWidget* edit, QWidget* button)
{
    if (edit) edit->setEnabled(true);
    if (button) button->setEnabled(true);
    TDatam_Ger& dm = datamGer();
    db::RecordSet* ativos = dm.lookup(QStringLiteral("TAdvogadoAtivo"));
    if (!dm.sistemaLogico(QStringLiteral("Limitar_Acesso_setor")) || VerificaAcesso(access::ExcecaoLimiteSetor, false) ||
        !ativos->isActive())
        return;
    if (!ativos->locate(QStringLiteral("Codigo"), session().lawyerCode)) return;
    const QString setor = ativos->value(QStringLiteral("Setor")).toString();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setText(setor);
    else if (edit)
        edit->setProperty("text", setor);
    if (edit) edit->setEnabled(false);
    if (button) button->setEnabled(false);
}

} // namespace lavrix::core
