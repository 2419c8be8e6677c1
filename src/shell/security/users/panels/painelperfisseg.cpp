#include "shell/security/users/panels/painelperfisseg.h"

#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "shell/security/profiles/perfilregras.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::shell {

using ::lavrix::text::s;
using ui_common::botao;

PainelPerfisSeg::PainelPerfisSeg(db::RecordSet* usuarios, db::RecordSet* perfis, db::RecordSet* perfisUsuario, QWidget* parent)
    : QWidget(parent), qryUsuarios(usuarios), qryPerfis(perfis), qryPerfisUsuario(perfisUsuario)
{
    setObjectName(s("TabPerfis"));
    auto* l = new QHBoxLayout(this);
    gridPerfis = new ui_common::Grid(this);
    gridPerfis->setObjectName(s("gridPerfis"));
    ui_common::bindGrid(gridPerfis, qryPerfis, {{s("descricao"), s("Regras Disponíveis"), 260}});
    l->addWidget(gridPerfis, 1);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    QPushButton* BtnAdicionaPerfil = botao(this, "BtnAdicionaPerfil", s(">"));
    BtnAdicionaPerfil->setToolTip(s("Vincula as regras selecionadas ao usuário"));
    QPushButton* BtnRemovePerfil = botao(this, "BtnRemovePerfil", s("<"));
    BtnRemovePerfil->setToolTip(s("Desvincula as regras selecionadas do usuário"));
    meio->addWidget(BtnAdicionaPerfil);
    meio->addWidget(BtnRemovePerfil);
    meio->addStretch();
    l->addLayout(meio);
    gridPerfisUsuario = new ui_common::Grid(this);
    gridPerfisUsuario->setObjectName(s("gridPerfisUsuario"));
    ui_common::bindGrid(gridPerfisUsuario, qryPerfisUsuario, {{s("descricao"), s("Regras do Usuário"), 260}});
    l->addWidget(gridPerfisUsuario, 1);
    ui::conecta(BtnAdicionaPerfil, &QPushButton::clicked, this, [this] { BtnAdicionaPerfilClick(); });
    ui::conecta(BtnRemovePerfil, &QPushButton::clicked, this, [this] { BtnRemovePerfilClick(); });
}

void PainelPerfisSeg::carrega()
{
    qryPerfis->close();
    qryPerfis->open();
    qryPerfisUsuario->close();
    qryPerfisUsuario->setParam(s("id"), qryUsuarios->isEmpty() ? QVariant(0) : qryUsuarios->value(s("id_usuario")));
    if (qryPerfisUsuario->param(s("id")).isNull()) qryPerfisUsuario->setParam(s("id"), 0);
    qryPerfisUsuario->open();
}

void PainelPerfisSeg::BtnAdicionaPerfilClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    const int usuario = qryUsuarios->value(s("id_usuario")).toInt();
    for (int linha : ui_common::linhasSelecionadas(gridPerfis))
        InsereUsuarioPerfilRegra(qryPerfis->valueAt(linha, s("id")).toInt(), usuario, QString());
    carrega();
}

void PainelPerfisSeg::BtnRemovePerfilClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    const int usuario = qryUsuarios->value(s("id_usuario")).toInt();
    for (int linha : ui_common::linhasSelecionadas(gridPerfisUsuario))
        ExcluiUsuarioPerfilRegra(qryPerfisUsuario->valueAt(linha, s("id_perfil_regra")).toInt(), usuario, QString());
    carrega();
}

} // namespace lavrix::shell
