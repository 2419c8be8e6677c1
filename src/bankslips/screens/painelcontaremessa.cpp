#include "bankslips/screens/painelcontaremessa.h"

#include "bankslips/screens/painelcnabpagamento.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace {

QString tr8(const char* t) { return QString::fromUtf8(t); }

template <class W>
W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QWidget* pastaComBotao(QLineEdit*& edit, QToolButton*& botao, const char* nomeEdit, const char* nomeBotao,
                       QWidget* pai)
{
    auto* linha = new QWidget(pai);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    edit = nomeado(new QLineEdit(linha), nomeEdit);
    botao = nomeado(new QToolButton(linha), nomeBotao);
    botao->setText(QStringLiteral("..."));
    botao->setToolTip(tr8("Selecione uma pasta"));
    h->addWidget(edit, 1);
    h->addWidget(botao);
    return linha;
}

} // namespace

PainelContaRemessa::PainelContaRemessa(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);

    grpBanco = nomeado(new QGroupBox(tr8(" (1) Selecione o Banco"), this), "grpBanco");
    auto* b = new QGridLayout(grpBanco);
    Cb_Banco = nomeado(new QComboBox(grpBanco), "Cb_Banco");
    Cb_Banco->setMinimumWidth(320);
    Sb_SelBanco = nomeado(new QToolButton(grpBanco), "Sb_SelBanco");
    Sb_SelBanco->setText(QStringLiteral("..."));
    Sb_SelBanco->setToolTip(tr8("Procura no Arquivo"));
    lblDescricao = nomeado(new QLabel(grpBanco), "lblDescricao");
    lblBanco = nomeado(new QLabel(grpBanco), "lblBanco");
    lblAgencia = nomeado(new QLabel(grpBanco), "lblAgencia");
    lblConta = nomeado(new QLabel(grpBanco), "lblConta");
    b->addWidget(Cb_Banco, 0, 0, 1, 3);
    b->addWidget(Sb_SelBanco, 0, 3);
    b->addWidget(lblDescricao, 1, 0, 1, 4);
    b->addWidget(new QLabel(tr8("Banco:"), grpBanco), 2, 0);
    b->addWidget(lblBanco, 2, 1);
    b->addWidget(new QLabel(tr8("Agência:"), grpBanco), 3, 0);
    b->addWidget(lblAgencia, 3, 1);
    b->addWidget(new QLabel(tr8("Conta:"), grpBanco), 4, 0);
    b->addWidget(lblConta, 4, 1);
    b->setColumnStretch(2, 1);
    v->addWidget(grpBanco);

    grpPagFor = nomeado(new QGroupBox(tr8(" (2) Pagamento a Fornecedores - PagFor Bradesco"), this), "grpPagFor");
    auto* f = new QFormLayout(grpPagFor);
    Cb_ModalidadePag = nomeado(new QComboBox(grpPagFor), "Cb_ModalidadePag");
    Cb_TipoDoc = nomeado(new QComboBox(grpPagFor), "Cb_TipoDoc");
    Cb_Lancamento = nomeado(new QComboBox(grpPagFor), "Cb_Lancamento");
    f->addRow(tr8("Modalidade de pagamento:"), Cb_ModalidadePag);
    f->addRow(tr8("Tipo de documento:"), Cb_TipoDoc);
    f->addRow(tr8("Lançamento:"), Cb_Lancamento);
    f->addRow(new QLabel(tr8("Indique a Pasta onde será gravado o Arquivo REMESSA :"), grpPagFor));
    f->addRow(pastaComBotao(Edt_PastaPagFor, btnArquivo, "Edt_PastaPagFor", "btnArquivo", grpPagFor));
    v->addWidget(grpPagFor);

    grpCnab = new PainelCnabPagamento(this);
    Edt_PastaCnab = grpCnab->Edt_PastaCnab;
    SB_Seleciona_Arquivo = grpCnab->SB_Seleciona_Arquivo;
    v->addWidget(grpCnab);
    v->addStretch(1);

    auto* botoes = new QHBoxLayout;
    const QString dicaSair = tr8("Esta ação cancela a geração do arquivo CNAB SEM gerar o arquivo REMESSA");
    Btn_Sair_Geracao = nomeado(new QPushButton(tr8("Sair"), this), "Btn_Sair_Geracao");
    Btn_Sair_Geracao->setToolTip(dicaSair);
    Btn_Proximo = nomeado(new QPushButton(tr8("Próximo passo"), this), "Btn_Proximo");
    Btn_Proximo->setToolTip(tr8("Prossiga para seleção de CPR's"));
    botoes->addStretch(1);
    botoes->addWidget(Btn_Sair_Geracao);
    botoes->addWidget(Btn_Proximo);
    v->addLayout(botoes);

    mostraConta(nullptr);
    mostraGrupoPagFor(true);
}

void PainelContaRemessa::mostraConta(const ContaPagamento* conta)
{
    if (!conta) {
        lblDescricao->setText(tr8("Selecione o Banco..."));
        lblBanco->setText(QStringLiteral("..."));
        lblAgencia->setText(QStringLiteral("..."));
        lblConta->setText(QStringLiteral("..."));
        return;
    }
    lblDescricao->setText(conta->descricao);
    lblBanco->setText(conta->numeroBanco);
    lblAgencia->setText(conta->agencia + QStringLiteral("-") + conta->agenciaDv);
    lblConta->setText(conta->conta + QStringLiteral("-") + conta->contaDv);
}

void PainelContaRemessa::preencheModalidades(const QList<ModalidadePagFor>& lista)
{
    Cb_ModalidadePag->clear();
    for (const ModalidadePagFor& m : lista) Cb_ModalidadePag->addItem(m.descricao, m.numero);
    Cb_ModalidadePag->setCurrentIndex(-1);
}

void PainelContaRemessa::preencheOpcoes(QComboBox* combo, const QList<OpcaoPagFor>& lista)
{
    combo->clear();
    // A launch without its description shows its code.
    for (const OpcaoPagFor& o : lista) combo->addItem(o.descricao.trimmed().isEmpty() ? o.numero : o.descricao, o.numero);
    combo->setCurrentIndex(-1);
}

void PainelContaRemessa::mostraGrupoPagFor(bool pagFor)
{
    grpPagFor->setVisible(pagFor);
    grpCnab->setVisible(!pagFor);
}

} // namespace lavrix::bankslips
