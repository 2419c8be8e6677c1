#include "shell/security/users/panels/painelgruposseg.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/security/users/data/usuariosdados.h"
#include "ui_common/cadastro/botoesregistro.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::shell {

using ::lavrix::text::s;
using ui_common::botao;

namespace {

QTableView* gradeGrupos(QWidget* pai, const char* nome, db::RecordSet* rs)
{
    auto* g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->verticalHeader()->hide();
    db::bindView(g, rs, {s("SecG_descricao")});
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void pintaGrade(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

} // namespace

PainelGruposSeg::PainelGruposSeg(db::RecordSet* usuarios, db::RecordSet* grupos, db::RecordSet* gruposUsuario, QWidget* parent)
    : QWidget(parent), qryUsuarios(usuarios), qryGrupos(grupos), qryGruposUsuario(gruposUsuario)
{
    setObjectName(s("TabGrupos"));
    auto* l = new QHBoxLayout(this);
    gridGruposDisponiveis = gradeGrupos(this, "gridGruposDisponiveis", qryGrupos);
    l->addWidget(gridGruposDisponiveis, 1);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    QPushButton* BtnAdicionaGrupo = botao(this, "BtnAdicionaGrupo", s(">"));
    BtnAdicionaGrupo->setToolTip(s("Vincula o grupo selecionado ao usuário"));
    QPushButton* BtnRemoveGrupo = botao(this, "BtnRemoveGrupo", s("<"));
    BtnRemoveGrupo->setToolTip(s("Desvincula o grupo selecionado do usuário"));
    meio->addWidget(BtnAdicionaGrupo);
    meio->addWidget(BtnRemoveGrupo);
    meio->addStretch();
    l->addLayout(meio);
    gridGruposUsuario = gradeGrupos(this, "gridGruposUsuario", qryGruposUsuario);
    l->addWidget(gridGruposUsuario, 1);
    ui::conecta(BtnAdicionaGrupo, &QPushButton::clicked, this, [this] { BtnAdicionaGrupoClick(); });
    ui::conecta(BtnRemoveGrupo, &QPushButton::clicked, this, [this] { BtnRemoveGrupoClick(); });
}

void PainelGruposSeg::segueEdicao(bool navegando)
{
    for (QTableView* g : {gridGruposDisponiveis, gridGruposUsuario})
        pintaGrade(g, navegando ? QColor(Qt::white) : QColor(0xE3, 0xE3, 0xE3));
}

void PainelGruposSeg::carrega()
{
    qryGruposUsuario->close();
    qryGruposUsuario->setParam(s("codigo"), qryUsuarios->isEmpty() ? QString() : qryUsuarios->value(s("Codigo")).toString());
    qryGruposUsuario->open();
}

void PainelGruposSeg::BtnAdicionaGrupoClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    if (!qryGrupos->isActive() || qryGrupos->isEmpty()) return;
    if (qryUsuarios->value(s("Status")).toInt() == 0) {
        ui::information(s("Este usuário está inativo. Vinculação não permitida"));
        return;
    }
    const QString codigo = qryUsuarios->value(s("Codigo")).toString();
    const int grupo = qryGrupos->value(s("SecG_id")).toInt();
    if (codigo.trimmed().isEmpty() || grupo <= 0) return;
    db::Database& base = core::database();
    if (MembroDoGrupo(base, grupo, codigo)) {
        qryGruposUsuario->locate(s("SecGU_SecG_id"), grupo);
        return;
    }
    try {
        db::Transaction t(base);
        VinculaGrupo(base, grupo, codigo);
        core::GravaSeg(kAuditoriaUsuarios, s("InsGrupoSeg"), codigo, qryUsuarios->value(s("Ac_area")).toString(),
                       qryUsuarios->value(s("CPFCGC")).toString(), double(grupo));
        t.commit();
    } catch (const std::exception&) {
        // A membership that cannot be written is given up without a message.
        return;
    }
    carrega();
    qryGruposUsuario->locate(s("SecGU_SecG_id"), grupo);
}

void PainelGruposSeg::BtnRemoveGrupoClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    if (!qryGruposUsuario->isActive() || qryGruposUsuario->isEmpty()) return;
    const int grupo = qryGruposUsuario->value(s("SecGU_SecG_id")).toInt();
    if (grupo <= 0) return;
    const QString codigo = qryUsuarios->value(s("Codigo")).toString();
    db::Database& base = core::database();
    const QVariant roleta = qryGruposUsuario->value(s("ParticipaRoleta"));
    if (!roleta.isNull() && roleta.toInt() != 0 && OutrosAdvogadosAtivosDoGrupo(base, grupo, codigo) == 0) {
        ui::information(s("Este grupo de segurança participa de roleta de prazos, portanto deve possuir pelo menos um "
                          "advogado ativo vinculado a ele. Esse é o único usuário com advogado ativo desse grupo, "
                          "portanto, não será permitido desvincula-lo."));
        return;
    }
    db::Transaction t(base);
    core::GravaSeg(kAuditoriaUsuarios, s("RemGrupoSeg"), codigo, qryUsuarios->value(s("Ac_area")).toString(),
                   qryUsuarios->value(s("CPFCGC")).toString(), double(grupo));
    DesvinculaGrupo(base, grupo, codigo);
    t.commit();
    carrega();
}

} // namespace lavrix::shell
