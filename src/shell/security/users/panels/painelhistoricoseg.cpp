#include "shell/security/users/panels/painelhistoricoseg.h"

#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/security/users/data/usuariosdados.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::shell {

using ::lavrix::text::s;
using ui_common::botao;

PainelHistoricoSeg::PainelHistoricoSeg(db::RecordSet* usuarios, db::RecordSet* historico, std::function<bool()> ativa,
                                       QWidget* parent)
    : QWidget(parent), qryUsuarios(usuarios), qryHistorico(historico), m_ativa(std::move(ativa))
{
    setObjectName(s("TabHistorico"));
    auto* l = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    lblStatusAcesso = new QLabel(this);
    lblStatusAcesso->setObjectName(s("lblStatusAcesso"));
    QFont negrito = lblStatusAcesso->font();
    negrito.setBold(true);
    lblStatusAcesso->setFont(negrito);
    BtnBloqueio = botao(this, "BtnBloqueio", s("Inativar/Bloquear"));
    topo->addWidget(lblStatusAcesso);
    topo->addWidget(BtnBloqueio);
    topo->addStretch();
    l->addLayout(topo);
    auto* datas = new QHBoxLayout;
    edtInicio = new QLineEdit(this);
    edtInicio->setObjectName(s("edtInicio"));
    edtFim = new QLineEdit(this);
    edtFim->setObjectName(s("edtFim"));
    for (QLineEdit* e : {edtInicio, edtFim}) {
        ui_common::defineTag(e, ui_common::TagData);
        e->setMaximumWidth(100);
    }
    QPushButton* BtnProcurar = botao(this, "BtnProcurar", s("&Procurar"));
    datas->addWidget(new QLabel(s("Início"), this));
    datas->addWidget(edtInicio);
    datas->addWidget(new QLabel(s("Fim"), this));
    datas->addWidget(edtFim);
    datas->addWidget(BtnProcurar);
    datas->addStretch();
    l->addLayout(datas);
    gridHistorico = new ui_common::Grid(this);
    gridHistorico->setObjectName(s("gridHistorico"));
    ui_common::bindGrid(gridHistorico, qryHistorico, {{s("DtEvento"), s("Data"), 140}, {s("DescEvento"), s("Descrição"), 480}});
    l->addWidget(gridHistorico, 1);
    ui::conecta(BtnBloqueio, &QPushButton::clicked, this, [this] { BtnBloqueioClick(); });
    ui::conecta(BtnProcurar, &QPushButton::clicked, this, [this] { BtnProcurarClick(); });
}

void PainelHistoricoSeg::datasDeHoje()
{
    const QString hoje = QDate::currentDate().toString(s("dd/MM/yyyy"));
    edtInicio->setText(hoje);
    edtFim->setText(hoje);
}

void PainelHistoricoSeg::mostraStatus()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty()) {
        lblStatusAcesso->clear();
        return;
    }
    const int status = qryUsuarios->value(s("Status")).toInt();
    lblStatusAcesso->setText(status == 1 ? s("Acesso: Desbloqueado") : s("Acesso: Bloqueado"));
}

void PainelHistoricoSeg::ajustaBotaoBloqueio()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty()) return;
    const int status = qryUsuarios->value(s("Status")).toInt();
    m_acaoBloqueio = status == 1 ? 1 : status;
    BtnBloqueio->setText(status == 1 ? s("Inativar/Bloquear") : s("Desbloquear"));
}

void PainelHistoricoSeg::BtnBloqueioClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    const bool bloquear = m_acaoBloqueio == 1;
    if (bloquear) {
        if (!ui::confirm(s("Deseja realmente bloquear este usuário?\rEste procedimento irá zerar as permissões deste usuário.")))
            return;
    } else if (!ui::confirm(s("Deseja realmente desbloquear este usuário?"))) {
        return;
    }
    const int id = qryUsuarios->value(s("id_usuario")).toInt();
    const QString codigo = qryUsuarios->value(s("Codigo")).toString();
    const QString logado = core::session().userCode;
    db::Database& base = core::database();
    try {
        db::Transaction t(base);
        const QString evento = bloquear ? s("Bloqueio manual de Usuário. Usuário bloqueado por: ") + logado
                                        : s("Desbloqueio de Usuário Manual. Usuário Desbloqueado pelo:") + logado;
        BloqueiaUsuario(base, id, bloquear, evento);
        core::GravaSegNaConexao(base, logado, kAuditoriaUsuarios, bloquear ? s("Bloqueio") : s("Desbloq"), QString::number(id),
                                codigo, QString());
        t.commit();
    } catch (const std::exception&) {
        ui::information(bloquear ? s("Verifique! Não foi possível inativar/bloquear o usuário manualmente.")
                                 : s("Verifique, não foi possível desbloquear o usuário manualmente."));
        return;
    }
    emit usuarioAlterado(id);
    m_acaoBloqueio = bloquear ? 0 : 1;
    BtnBloqueio->setText(bloquear ? s("Desbloquear") : s("Inativar/Bloquear"));
    BtnProcurarClick();
}

void PainelHistoricoSeg::BtnProcurarClick()
{
    if (!m_ativa() || !qryUsuarios->isActive() || qryUsuarios->isEmpty()) return;
    if (!core::DataValida(edtInicio->text(), false, true) || !core::DataValida(edtFim->text(), false, true)) {
        ui::information(s("Verifique as datas informadas, não é possível procurar."));
        return;
    }
    const QDate inicio = QDate::fromString(edtInicio->text(), s("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(edtFim->text(), s("dd/MM/yyyy"));
    qryHistorico->close();
    qryHistorico->setParam(s("id"), qryUsuarios->value(s("id_usuario")).toInt());
    qryHistorico->setParam(s("inicio"), QDateTime(inicio, QTime(0, 0)));
    // Up to the end of the end date: the day after, excluded.
    qryHistorico->setParam(s("fim"), QDateTime(fim.addDays(1), QTime(0, 0)));
    qryHistorico->open();
}

} // namespace lavrix::shell
