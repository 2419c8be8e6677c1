#include "registries/screens/painelcadastrofornec.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/cliente_regras.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::registries {

using ::lavrix::text::s;

PainelCadastroFornec::PainelCadastroFornec(db::RecordSet* fornec, db::RecordSet* unidades, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsFornecedor"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    db::RecordSet* r = fornec;
    edtCodigo = campoRotulado(g, this, r, QStringLiteral("edtCodigo"), s("Código (CPF/CNPJ)"), QStringLiteral("Codigo"), 0, 0);
    edtCodigo->setMaxLength(TamanhoMaximoCodigoCliente);
    ui_common::aceitaCPFCNPJPontuado(edtCodigo);
    chkExterior = new QCheckBox(QStringLiteral("Fornecedor Exterior"), this);
    chkExterior->setObjectName(QStringLiteral("chkExterior"));
    db::bindCheckBox(chkExterior, r, QStringLiteral("ING"), 1, 0);
    g->addWidget(chkExterior, 0, 2, 1, 2);
    edtNome = campoRotulado(g, this, r, QStringLiteral("edtNome"), QStringLiteral("Nome"), QStringLiteral("Nome"), 1, 0, 3);
    edtRazao = campoRotulado(g, this, r, QStringLiteral("edtRazao"), s("Razão Social"), QStringLiteral("Razao"), 2, 0, 3);
    campoRotulado(g, this, r, QStringLiteral("edtEndereco"), s("Endereço"), QStringLiteral("Endereco"), 3, 0);
    campoRotulado(g, this, r, QStringLiteral("edtNumero"), s("Número"), QStringLiteral("Numero"), 3, 2)
        ->setToolTip(s("Número usado nas notas fiscais de serviço"));
    campoRotulado(g, this, r, QStringLiteral("edtComplemento"), QStringLiteral("Complemento"), QStringLiteral("Complemento"), 4, 0);
    campoRotulado(g, this, r, QStringLiteral("edtBairro"), QStringLiteral("Bairro"), QStringLiteral("Bairro"), 4, 2);
    campoRotulado(g, this, r, QStringLiteral("edtCidade"), QStringLiteral("Cidade"), QStringLiteral("Cidade"), 5, 0);
    campoRotulado(g, this, r, QStringLiteral("edtEstado"), QStringLiteral("UF"), QStringLiteral("Estado"), 5, 2, 1, 2);
    campoRotulado(g, this, r, QStringLiteral("edtCep"), QStringLiteral("CEP"), QStringLiteral("Cep"), 6, 0);
    campoRotulado(g, this, r, QStringLiteral("edtIE"), s("Inscrição Estadual"), QStringLiteral("IE"), 6, 2);
    campoRotulado(g, this, r, QStringLiteral("edtInscricaoM"), s("Inscrição Municipal"), QStringLiteral("InscricaoM"), 7, 0);
    campoRotulado(g, this, r, QStringLiteral("edtContato"), QStringLiteral("Contato"), QStringLiteral("Contato"), 7, 2);
    campoRotulado(g, this, r, QStringLiteral("edtFone1"), QStringLiteral("Telefone 1"), QStringLiteral("Fone1"), 8, 0);
    campoRotulado(g, this, r, QStringLiteral("edtFone2"), QStringLiteral("Telefone 2"), QStringLiteral("Fone2"), 8, 2);
    campoRotulado(g, this, r, QStringLiteral("edtFax"), QStringLiteral("Fax"), QStringLiteral("Fax"), 9, 0);
    campoRotulado(g, this, r, QStringLiteral("edtEmail"), QStringLiteral("E-mail"), QStringLiteral("E_mail"), 9, 2);
    auto* lu = new QLabel(QStringLiteral("Unidade"), this);
    cbUnidade = new QComboBox(this);
    cbUnidade->setObjectName(QStringLiteral("cbUnidade"));
    db::bindLookupCombo(cbUnidade, r, QStringLiteral("Unidade"), unidades, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    lu->setBuddy(cbUnidade);
    btnLimpaUnidade = criaBotao(this, QStringLiteral("btnLimpaUnidade"), QStringLiteral("X"));
    btnLimpaUnidade->setMaximumWidth(28);
    btnLimpaUnidade->setToolTip(QStringLiteral("Limpar a unidade"));
    auto* hu = new QHBoxLayout;
    hu->addWidget(cbUnidade, 1);
    hu->addWidget(btnLimpaUnidade);
    g->addWidget(lu, 10, 0);
    g->addLayout(hu, 10, 1);
    auto* lst = new QLabel(QStringLiteral("Status"), this);
    lblStatusFornecedor = new QLabel(this);
    lblStatusFornecedor->setObjectName(QStringLiteral("lblStatusFornecedor"));
    db::bindLabel(lblStatusFornecedor, r, QStringLiteral("Status"));
    g->addWidget(lst, 10, 2);
    g->addWidget(lblStatusFornecedor, 10, 3);
    auto* gc = new QGroupBox(s("Códigos contábeis"), this);
    auto* lc = new QGridLayout(gc);
    campoRotulado(lc, gc, r, QStringLiteral("edtCodContabilFornec"), QStringLiteral("Fornecedores"), QStringLiteral("F_CODCONTABIL"), 0, 0);
    campoRotulado(lc, gc, r, QStringLiteral("edtCodContabilDesp"), QStringLiteral("Despesas"), QStringLiteral("FN_CodContabil_Desp"), 0, 2);
    campoRotulado(lc, gc, r, QStringLiteral("edtCodContabilCli"), QStringLiteral("Clientes"), QStringLiteral("cf_codcontabil"), 1, 0);
    g->addWidget(gc, 11, 0, 1, 4);
    auto* lo = new QLabel(s("Observação"), this);
    auto* obs = new QPlainTextEdit(this);
    obs->setObjectName(QStringLiteral("memObs"));
    obs->setMaximumHeight(70);
    lo->setBuddy(obs);
    g->addWidget(lo, 12, 0, Qt::AlignTop);
    g->addWidget(obs, 12, 1, 1, 3);
    db::bindMemo(obs, r, QStringLiteral("Obs"));
    valorRotulado(g, this, r, QStringLiteral("lblDataCad"), QStringLiteral("Data do Cadastro"), QStringLiteral("DataCad"), 13);
    l->addStretch(1);
}

PainelControleFornec::PainelControleFornec(db::RecordSet* fornec, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsControle"));
    auto* g = new QGridLayout(this);
    auto* l = new QLabel(s("Status do fornecedor"), this);
    cbStatus = new QComboBox(this);
    cbStatus->setObjectName(QStringLiteral("cbStatus"));
    cbStatus->addItems({QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo")});
    db::bindComboBox(cbStatus, fornec, QStringLiteral("Status"));
    l->setBuddy(cbStatus);
    g->addWidget(l, 0, 0);
    g->addWidget(cbStatus, 0, 1);
    valorRotulado(g, this, fornec, QStringLiteral("lblStatusCliente"), QStringLiteral("Status do cliente"), QStringLiteral("StatusCliente"), 1);
    valorRotulado(g, this, fornec, QStringLiteral("lblCadPor"), QStringLiteral("Cadastrado por"), QStringLiteral("Cad_por"), 2);
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);
}

PainelBancoFornec::PainelBancoFornec(db::RecordSet* fornec, QWidget* parent) : QWidget(parent), m_fornec(fornec)
{
    setObjectName(QStringLiteral("tbsDadosBancarios"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    campoRotulado(g, this, fornec, QStringLiteral("edtNumeroBanco"), s("Número do Banco"), QStringLiteral("b_numerobanco"), 0, 0)
        ->setMaxLength(3);
    campoRotulado(g, this, fornec, QStringLiteral("edtBAgencia"), s("Agência"), QStringLiteral("b_agencia"), 1, 0);
    campoRotulado(g, this, fornec, QStringLiteral("edtBAgenciaDV"), QStringLiteral("DV"), QStringLiteral("b_agencia_dv"), 1, 2)
        ->setMaximumWidth(50);
    campoRotulado(g, this, fornec, QStringLiteral("edtBConta"), QStringLiteral("Conta"), QStringLiteral("b_conta"), 2, 0);
    campoRotulado(g, this, fornec, QStringLiteral("edtBContaDV"), QStringLiteral("DV"), QStringLiteral("b_conta_dv"), 2, 2)
        ->setMaximumWidth(50);
    edtTipoConta = campoRotulado(g, this, fornec, QStringLiteral("edtTipoConta"), QStringLiteral("Tipo de Conta"),
                                 QStringLiteral("b_tipoconta"), 3, 0);
    btnTipoConta = criaBotao(this, QStringLiteral("btnTipoConta"), QStringLiteral("..."));
    btnTipoConta->setMaximumWidth(28);
    btnTipoConta->setToolTip(QStringLiteral("Escolher o tipo de conta do banco"));
    g->addWidget(btnTipoConta, 3, 2);
    const QString ajuda = s("Informe 10 para o banco que utiliza a letra \"X\" para designar o dígito verificador.");
    for (const auto& [nome, linha] : {std::pair{"btnAjudaAgenciaDV", 1}, std::pair{"btnAjudaContaDV", 2}}) {
        auto* b = criaBotao(this, QLatin1String(nome), QStringLiteral("?"));
        b->setMaximumWidth(28);
        b->setToolTip(ajuda);
        g->addWidget(b, linha, 4);
        ui::conecta(b, &QPushButton::clicked, this, [ajuda] { ui::information(ajuda); });
    }
    g->setColumnStretch(5, 1);
    l->addStretch(1);
    ui::conecta(btnTipoConta, &QPushButton::clicked, this, [this] { escolheTipoConta(); });
}

void PainelBancoFornec::escolheTipoConta()
{
    db::RecordSet* r = m_fornec;
    if (!(r->isActive() && !r->isEmpty()) && !r->isEditing()) return;
    const QString atual = r->value(QStringLiteral("b_tipoconta")).toString();
    const QString banco = r->value(QStringLiteral("b_numerobanco")).toString();
    if (!r->isEditing()) r->edit();
    const QString escolhido = ui_common::escolheCodigo(QStringLiteral("IniciaTipoContaBanco"), atual, banco);
    if (escolhido != atual) r->setValue(QStringLiteral("b_tipoconta"), escolhido);
}

} // namespace lavrix::registries
