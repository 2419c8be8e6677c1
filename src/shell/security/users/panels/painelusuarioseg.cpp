#include "shell/security/users/panels/painelusuarioseg.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "shell/security/users/panels/paineldireitosusuario.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/decoracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::shell {

using ::lavrix::text::s;
using ui_common::botao;

PainelUsuarioSeg::PainelUsuarioSeg(db::RecordSet* usuarios, db::RecordSet* unidades, QWidget* parent) : QWidget(parent)
{
    QWidget* aba = this;
    setObjectName(s("TabUsuario"));
    auto* l = new QHBoxLayout(aba);
    auto* f = new QFormLayout;
    const auto edit = [aba](const char* nome, int tamanho) {
        auto* e = new QLineEdit(aba);
        e->setObjectName(QString::fromLatin1(nome));
        if (tamanho > 0) e->setMaxLength(tamanho);
        return e;
    };
    edtCodigo = edit("edtCodigo", 15);
    db::bindEdit(edtCodigo, usuarios, s("Codigo"));
    f->addRow(s("Código"), edtCodigo);
    edtNome = edit("edtNome", 30);
    db::bindEdit(edtNome, usuarios, s("Nome"));
    f->addRow(s("Nome"), edtNome);

    // The password edits are never bound: a typed password goes to the
    // password routines or to the server, never to Senha.
    edtSenha = edit("edtSenha", 15);
    edtSenha->setEchoMode(QLineEdit::Password);
    f->addRow(s("Senha ( 10 Digs )"), edtSenha);
    edtConfirmaSenha = edit("edtConfirmaSenha", 15);
    edtConfirmaSenha->setEchoMode(QLineEdit::Password);
    auto* linhaConfirma = new QHBoxLayout;
    linhaConfirma->addWidget(edtConfirmaSenha, 1);
    BtnTrocarSenha = botao(aba, "BtnTrocarSenha", s("Trocar Senha"));
    linhaConfirma->addWidget(BtnTrocarSenha);
    f->addRow(s("Confirme a senha"), linhaConfirma);

    edtCPFCGC = edit("edtCPFCGC", 14);
    db::bindEdit(edtCPFCGC, usuarios, s("CPFCGC"));
    f->addRow(s("Código Advogado/Cliente"), edtCPFCGC);
    edtCliente = edit("edtCliente", 14);
    db::bindEdit(edtCliente, usuarios, s("Cliente_codigo"));
    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(edtCliente, 1);
    BtnPesquisarClientes = botao(aba, "BtnPesquisarClientes", s("Pesquisar Clientes"));
    linhaCliente->addWidget(BtnPesquisarClientes);
    f->addRow(s("Cliente vinculado"), linhaCliente);

    cbUnidade = new QComboBox(aba);
    cbUnidade->setObjectName(s("cbUnidade"));
    db::bindLookupCombo(cbUnidade, usuarios, s("Unidade"), unidades, s("Codigo"), s("Descricao"));
    auto* linhaUnidade = new QHBoxLayout;
    linhaUnidade->addWidget(cbUnidade, 1);
    BtnLimparUnidade = botao(aba, "BtnLimparUnidade", s("Limpar Unidade"));
    linhaUnidade->addWidget(BtnLimparUnidade);
    f->addRow(s("Unidade"), linhaUnidade);
    cbTodasUN = new QComboBox(aba);
    cbTodasUN->setObjectName(s("cbTodasUN"));
    cbTodasUN->addItem(s("Apenas Esta"), 0);
    cbTodasUN->addItem(s("Todas"), 1);
    db::bindComboBox(cbTodasUN, usuarios, s("TodasUN"));
    f->addRow(s("Acesso às Unidades"), cbTodasUN);

    chkTravarSistema = new QCheckBox(s("Travar Sistema sem Ficha Tempo"), aba);
    chkTravarSistema->setObjectName(s("chkTravarSistema"));
    db::bindCheckBox(chkTravarSistema, usuarios, s("TravarSistema"), 1, 0);
    edtDiasSemFT = edit("edtDiasSemFT", 4);
    edtDiasSemFT->setMaximumWidth(60);
    db::bindEdit(edtDiasSemFT, usuarios, s("DiasSemFT"));
    auto* linhaTrava = new QHBoxLayout;
    linhaTrava->addWidget(chkTravarSistema);
    linhaTrava->addWidget(new QLabel(s("Dias:"), aba));
    linhaTrava->addWidget(edtDiasSemFT);
    linhaTrava->addStretch();
    f->addRow(QString(), linhaTrava);

    edtArqResumo = edit("edtArqResumo", 250);
    edtArqResumo->setReadOnly(true);
    db::bindEdit(edtArqResumo, usuarios, s("ArqResumo"));
    auto* linhaResumo = new QHBoxLayout;
    linhaResumo->addWidget(edtArqResumo, 1);
    BtnArqResumo = botao(aba, "BtnArqResumo", s("Arquivo Resumo de Pastas"));
    linhaResumo->addWidget(BtnArqResumo);
    f->addRow(s("Modelo Resumo"), linhaResumo);

    edtBanco = edit("edtBanco", 0);
    edtBanco->setReadOnly(true);
    ui_common::pintaControle(edtBanco, ui_common::corSomenteLeitura());
    f->addRow(s("Banco de Dados:"), edtBanco);
    l->addLayout(f, 3);

    direitos = new PainelDireitosUsuario(aba);
    l->addWidget(direitos, 2);
}

} // namespace lavrix::shell
