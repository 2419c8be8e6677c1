#include "folders_quick/parties/botoesparte.h"

#include "core/routines/safesave.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

ColunaBotoesParte CriaColunaBotoesParte(QWidget* tela)
{
    ColunaBotoesParte c;
    c.coluna = new QVBoxLayout;
    c.ok = ui_common::botao(tela, "BtnOk", QStringLiteral("&OK"));
    c.gravar = ui_common::botao(tela, "BtnGravar", QStringLiteral("&Gravar"));
    c.cancela = ui_common::botao(tela, "BtnCancela", QStringLiteral("&Cancela"));
    c.inserir = ui_common::botao(tela, "BtnInserir", QStringLiteral("&Inserir"));
    c.apagar = ui_common::botao(tela, "BtnApagar", QStringLiteral("&Apagar"));
    c.imprime = ui_common::botao(tela, "BtnImprime", QStringLiteral("Imprime relatório"));
    for (QPushButton* b : {c.ok, c.gravar, c.cancela, c.inserir, c.apagar, c.imprime}) c.coluna->addWidget(b);
    return c;
}

void ApagaRegistroParte(db::RecordSet& rs, const char* codigoAcesso)
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(codigoAcesso))) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    core::ApagaDataSet(rs);
}

} // namespace lavrix::folders_quick
