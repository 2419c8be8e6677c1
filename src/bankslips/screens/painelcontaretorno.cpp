#include "bankslips/screens/painelcontaretorno.h"

#include "bankslips/data/pagfordados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace painelcontaretorno {

QString ct(const char* t) { return QString::fromUtf8(t); }

template <class W>
W* chamado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace painelcontaretorno

PainelContaRetorno::PainelContaRetorno(QWidget* parent) : QWidget(parent)
{
    using namespace painelcontaretorno;
    setObjectName(ct("pnlContaRetorno"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = chamado(new QGroupBox(ct("Banco"), this), "grpBanco");
    auto* g = new QGridLayout(grupo);
    Cb_Banco = chamado(new QComboBox(grupo), "Cb_Banco");
    Cb_Banco->setMinimumWidth(320);
    Sb_SelBanco = chamado(new QToolButton(grupo), "Sb_SelBanco");
    Sb_SelBanco->setText(ct("..."));
    Sb_SelBanco->setToolTip(ct("Procura no Arquivo"));
    lblDescricao = chamado(new QLabel(grupo), "lblDescricao");
    lblBanco = chamado(new QLabel(grupo), "lblBanco");
    lblAgencia = chamado(new QLabel(grupo), "lblAgencia");
    lblAgenciaDv = chamado(new QLabel(grupo), "lblAgenciaDv");
    lblConta = chamado(new QLabel(grupo), "lblConta");
    lblContaDv = chamado(new QLabel(grupo), "lblContaDv");
    g->addWidget(Cb_Banco, 0, 0, 1, 5);
    g->addWidget(Sb_SelBanco, 0, 5);
    g->addWidget(lblDescricao, 1, 0, 1, 6);
    g->addWidget(new QLabel(ct("Banco :"), grupo), 2, 0);
    g->addWidget(lblBanco, 2, 1);
    g->addWidget(new QLabel(ct("Agência :"), grupo), 3, 0);
    g->addWidget(lblAgencia, 3, 1);
    g->addWidget(new QLabel(ct("DV :"), grupo), 3, 2);
    g->addWidget(lblAgenciaDv, 3, 3);
    g->addWidget(new QLabel(ct("Conta :"), grupo), 4, 0);
    g->addWidget(lblConta, 4, 1);
    g->addWidget(new QLabel(ct("DV :"), grupo), 4, 2);
    g->addWidget(lblContaDv, 4, 3);
    g->setColumnStretch(4, 1);
    v->addWidget(grupo);

    v->addWidget(new QLabel(ct("Selecione o arquivo de RETORNO :"), this));
    auto* linha = new QHBoxLayout;
    Edt_Arquivo = chamado(new QLineEdit(this), "Edt_Arquivo");
    btnArquivo = chamado(new QToolButton(this), "btnArquivo");
    btnArquivo->setText(ct("..."));
    btnArquivo->setToolTip(ct("Busca Arquivo Retorno"));
    linha->addWidget(Edt_Arquivo, 1);
    linha->addWidget(btnArquivo);
    v->addLayout(linha);
    v->addStretch(1);

    auto* botoes = new QHBoxLayout;
    Btn_Sair_Importacao = chamado(new QPushButton(ct("Sair"), this), "Btn_Sair_Importacao");
    Btn_Importar_Arquivo = chamado(new QPushButton(ct("Importar Arquivo"), this), "Btn_Importar_Arquivo");
    botoes->addStretch(1);
    botoes->addWidget(Btn_Sair_Importacao);
    botoes->addWidget(Btn_Importar_Arquivo);
    v->addLayout(botoes);
    mostraConta(nullptr);
}

void PainelContaRetorno::mostraConta(const ContaPagamento* conta)
{
    lblDescricao->setText(painelcontaretorno::ct("Selecione o Banco..."));
    for (QLabel* l : {lblBanco, lblAgencia, lblConta}) l->setText(QStringLiteral("..."));
    for (QLabel* l : {lblAgenciaDv, lblContaDv}) l->setText(QStringLiteral("."));
    if (!conta) return;
    lblDescricao->setText(conta->descricao);
    lblBanco->setText(conta->numeroBanco);
    lblAgencia->setText(conta->agencia);
    lblAgenciaDv->setText(conta->agenciaDv);
    lblConta->setText(conta->conta);
    lblContaDv->setText(conta->contaDv);
}

} // namespace lavrix::bankslips
