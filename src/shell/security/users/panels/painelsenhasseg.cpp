#include "shell/security/users/panels/painelsenhasseg.h"

#include "core/audit/audit.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/security/users/data/usuariosdados.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::shell {

using ::lavrix::text::s;
using ui_common::botao;

PainelSenhasSeg::PainelSenhasSeg(db::RecordSet* senhaParametros, QWidget* parent)
    : QWidget(parent), qrySenhaParametros(senhaParametros)
{
    setObjectName(s("TabConfigSenhas"));
    auto* l = new QVBoxLayout(this);
    auto* linhas = new QHBoxLayout;
    auto* obrigatorio = new QGroupBox(s("Obrigatório"), this);
    obrigatorio->setObjectName(s("gbObrigatorio"));
    auto* lo = new QVBoxLayout(obrigatorio);
    for (const ObrigatorioSenha& c : ObrigatoriosSenha()) {
        auto* box = new QCheckBox(s(c.titulo), obrigatorio);
        box->setObjectName(s("chk%1").arg(s(c.coluna)));
        db::bindCheckBox(box, qrySenhaParametros, s(c.coluna), 1, 0);
        lo->addWidget(box);
    }
    lo->addStretch();
    linhas->addWidget(obrigatorio);
    auto* quantidade = new QGroupBox(s("Quantidade"), this);
    quantidade->setObjectName(s("gbQuantidade"));
    auto* lq = new QFormLayout(quantidade);
    for (const ContagemSenha& c : ContagensSenha()) {
        auto* e = new QLineEdit(quantidade);
        e->setObjectName(s("edt%1").arg(s(c.coluna)));
        e->setMaxLength(3);
        e->setMaximumWidth(60);
        e->setToolTip(s(c.dica));
        db::bindEdit(e, qrySenhaParametros, s(c.coluna));
        ui_common::pintaControle(e, ui_common::corObrigatoria());
        lq->addRow(s(c.titulo), e);
    }
    linhas->addWidget(quantidade);
    linhas->addStretch();
    l->addLayout(linhas);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    BtnGravarSenha = botao(this, "BtnGravarSenha", s("&Gravar"));
    BtnCancelaSenha = botao(this, "BtnCancelaSenha", s("&Cancela"));
    lb->addWidget(BtnGravarSenha);
    lb->addWidget(BtnCancelaSenha);
    l->addLayout(lb);
    l->addStretch();
    BtnGravarSenha->setEnabled(false);
    BtnCancelaSenha->setEnabled(false);
    connect(qrySenhaParametros, &db::RecordSet::stateChanged, this, [this](db::DataSetState) {
        const bool editando = qrySenhaParametros->isEditing();
        BtnGravarSenha->setEnabled(editando);
        BtnCancelaSenha->setEnabled(editando);
    });
    ui::conecta(BtnGravarSenha, &QPushButton::clicked, this, [this] { BtnGravarSenhaClick(); });
    ui::conecta(BtnCancelaSenha, &QPushButton::clicked, this, [this] { BtnCancelaSenhaClick(); });
}

void PainelSenhasSeg::BtnGravarSenhaClick()
{
    db::RecordSet& p = *qrySenhaParametros;
    if (!p.isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(window(), &p, s("Configurações da Senha"))) return;
    QString excedente;
    for (const ContagemSenha& c : ContagensSenha())
        if (p.value(s(c.coluna)).toInt() > 255) excedente = s(c.nomeAviso);
    if (!excedente.isEmpty()) {
        ui::warning(s("A quantidade ") + excedente + s(" não pode ser maior que 255. Verifique!"));
        return;
    }
    db::Database& base = core::database();
    db::Transaction t(base);
    core::GravaDataSet(p, kTabelaSenhaParametros);
    core::GravaSeg(kAuditoriaUsuarios, s("ConfigSenha"), s("Alteração"), QString(), QString());
    t.commit();
}

void PainelSenhasSeg::BtnCancelaSenhaClick()
{
    if (qrySenhaParametros->isEditing()) qrySenhaParametros->cancel();
}

} // namespace lavrix::shell
