#include "registries/screens/painelpesquisaadvogado.h"

#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "registries/screens/formularioadvogado.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;
using namespace formulario;

QDate dataDigitada(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

void preenche(QComboBox* c, db::RecordSet* rs)
{
    c->addItem(QString(), QString());
    for (int i = 0; i < rs->recordCount(); ++i)
        c->addItem(rs->valueAt(i, QStringLiteral("Descricao")).toString(), rs->valueAt(i, QStringLiteral("Codigo")));
}

} // namespace

PainelPesquisaAdvogado::PainelPesquisaAdvogado(db::RecordSet* unidades, db::RecordSet* grupos, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tsPesquisa"));
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Pnl_Pesquisa_Advogado"));
    auto* fora = new QVBoxLayout(this);
    fora->addWidget(painel);
    auto* l = new QGridLayout(painel);
    edtPesqNome = edit(painel, "edtPesqNome");
    edtPesqRazao = edit(painel, "edtPesqRazao");
    edtPesqUF = edit(painel, "edtPesqUF");
    edtPesqCidade = edit(painel, "edtPesqCidade");
    proc = edit(painel, "proc");
    rotulo(l, painel, QStringLiteral("Nome"), edtPesqNome, 0, 0, 3);
    rotulo(l, painel, s("Razão Social"), edtPesqRazao, 1, 0, 3);
    rotulo(l, painel, s("Código"), proc, 0, 4);
    rotulo(l, painel, QStringLiteral("UF"), edtPesqUF, 1, 4);
    rotulo(l, painel, QStringLiteral("Cidade"), edtPesqCidade, 2, 4);
    ComboBox_Status = new QComboBox(painel);
    ComboBox_Status->setObjectName(QStringLiteral("ComboBox_Status"));
    ComboBox_Status->setEditable(true);
    ComboBox_Status->addItems({QString(), QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo"),
                               QStringLiteral("Prospect"), QStringLiteral("Fechado")});
    rotulo(l, painel, QStringLiteral("Status do Advogado"), ComboBox_Status, 2, 0);
    auto* limpaStatus = botaoLimpa(painel, "btnLimpaStatus");
    l->addWidget(limpaStatus, 2, 2);
    ui::conecta(limpaStatus, &QPushButton::clicked, this, [this] { ComboBox_Status->setCurrentIndex(0); });

    cbPesqUnidade = new QComboBox(painel);
    cbPesqUnidade->setObjectName(QStringLiteral("cbPesqUnidade"));
    preenche(cbPesqUnidade, unidades);
    rotulo(l, painel, QStringLiteral("Unidade"), cbPesqUnidade, 3, 0);
    auto* limpaUnidade = botaoLimpa(painel, "btnLimpaUnidadePesq");
    l->addWidget(limpaUnidade, 3, 2);
    chkSemUnidade = new QCheckBox(QStringLiteral("Considerar advogados sem unidade cadastrada"), painel);
    chkSemUnidade->setObjectName(QStringLiteral("chkSemUnidade"));
    chkSemUnidade->setEnabled(false);
    l->addWidget(chkSemUnidade, 3, 3, 1, 3);
    connect(cbPesqUnidade, &QComboBox::currentIndexChanged, this,
            [this] { chkSemUnidade->setEnabled(!cbPesqUnidade->currentData().toString().isEmpty()); });
    ui::conecta(limpaUnidade, &QPushButton::clicked, this, [this] {
        cbPesqUnidade->setCurrentIndex(0);
        chkSemUnidade->setChecked(false);
        chkSemUnidade->setEnabled(false);
    });
    cbPesqGrupo = new QComboBox(painel);
    cbPesqGrupo->setObjectName(QStringLiteral("cbPesqGrupo"));
    preenche(cbPesqGrupo, grupos);
    rotulo(l, painel, QStringLiteral("Grupo"), cbPesqGrupo, 4, 0);

    edtEntradaDe = edit(painel, "edtEntradaDe", 547);
    edtEntradaAte = edit(painel, "edtEntradaAte", 547);
    edtSaidaDe = edit(painel, "edtSaidaDe", 547);
    edtSaidaAte = edit(painel, "edtSaidaAte", 547);
    rotulo(l, painel, s("Data de contratação entre:"), edtEntradaDe, 5, 0);
    rotulo(l, painel, QStringLiteral("e"), edtEntradaAte, 5, 2);
    rotulo(l, painel, s("Data de saída entre:"), edtSaidaDe, 6, 0);
    rotulo(l, painel, QStringLiteral("e"), edtSaidaAte, 6, 2);
    edtPesqCargo = edit(painel, "edtPesqCargo");
    rotulo(l, painel, QStringLiteral("Cargo que contenha..."), edtPesqCargo, 7, 0);
    cbOperadorSalario = new QComboBox(painel);
    cbOperadorSalario->setObjectName(QStringLiteral("cbOperadorSalario"));
    cbOperadorSalario->addItems({QString(), QStringLiteral("igual a"), QStringLiteral("diferente de"),
                                 QStringLiteral("maior que"), QStringLiteral("menor que"), QStringLiteral("entre")});
    rotulo(l, painel, s("Salário"), cbOperadorSalario, 8, 0);
    edtSalario1 = edit(painel, "edtSalario1", 545);
    edtSalario2 = edit(painel, "edtSalario2", 545);
    l->addWidget(edtSalario1, 8, 2);
    lblSalarioE = new QLabel(QStringLiteral("e"), painel);
    lblSalarioE->setObjectName(QStringLiteral("lblSalarioE"));
    l->addWidget(lblSalarioE, 8, 3);
    l->addWidget(edtSalario2, 8, 4);
    lblSalarioE->setVisible(false);
    edtSalario2->setVisible(false);
    connect(cbOperadorSalario, &QComboBox::currentIndexChanged, this, [this](int i) {
        lblSalarioE->setVisible(i == 5);
        edtSalario2->setVisible(i == 5);
    });
    chkCorrespondentes = new QCheckBox(QStringLiteral("Listar somente Correspondentes"), painel);
    chkCorrespondentes->setObjectName(QStringLiteral("chkCorrespondentes"));
    chkBackOffice = new QCheckBox(QStringLiteral("Listar somente Back office"), painel);
    chkBackOffice->setObjectName(QStringLiteral("chkBackOffice"));
    l->addWidget(chkCorrespondentes, 9, 0, 1, 2);
    l->addWidget(chkBackOffice, 9, 2, 1, 2);
    auto* listar = new QGroupBox(QStringLiteral("Listar por:"), painel);
    listar->setObjectName(QStringLiteral("rgListarPor"));
    auto* ll = new QHBoxLayout(listar);
    rbCodigo = new QRadioButton(s("Código"), listar);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbNome = new QRadioButton(QStringLiteral("Nome"), listar);
    rbNome->setObjectName(QStringLiteral("rbNome"));
    rbStatus = new QRadioButton(QStringLiteral("Status"), listar);
    rbStatus->setObjectName(QStringLiteral("rbStatus"));
    rbCodigo->setChecked(true);
    ll->addWidget(rbCodigo);
    ll->addWidget(rbNome);
    ll->addWidget(rbStatus);
    l->addWidget(listar, 10, 0, 1, 3);
    SpeedButton3 = botao(painel, "SpeedButton3", QStringLiteral("&Procurar"));
    SpeedButton5 = botao(painel, "SpeedButton5", QStringLiteral("&Limpar"));
    l->addWidget(SpeedButton3, 10, 4);
    l->addWidget(SpeedButton5, 10, 5);
    l->setRowStretch(11, 1);
}

FiltrosAdvogado PainelPesquisaAdvogado::filtros() const
{
    FiltrosAdvogado f;
    f.nome = edtPesqNome->text().trimmed();
    f.razao = edtPesqRazao->text().trimmed();
    f.uf = edtPesqUF->text().trimmed();
    f.cidade = edtPesqCidade->text().trimmed();
    f.codigo = proc->text().trimmed();
    f.status = ComboBox_Status->currentText().trimmed();
    f.unidade = cbPesqUnidade->currentData().toString();
    f.incluiSemUnidade = chkSemUnidade->isChecked();
    f.grupo = cbPesqGrupo->currentData().toString();
    f.entradaDe = dataDigitada(edtEntradaDe);
    f.entradaAte = dataDigitada(edtEntradaAte);
    f.saidaDe = dataDigitada(edtSaidaDe);
    f.saidaAte = dataDigitada(edtSaidaAte);
    f.cargo = edtPesqCargo->text().trimmed();
    static const OperadorSalario ops[] = {OperadorSalario::Nenhum, OperadorSalario::Igual, OperadorSalario::Diferente,
                                          OperadorSalario::Maior,  OperadorSalario::Menor, OperadorSalario::Entre};
    f.operador = ops[qBound(0, cbOperadorSalario->currentIndex(), 5)];
    if (!edtSalario1->text().trimmed().isEmpty()) f.salario1 = Currency::parseBr(edtSalario1->text().trimmed());
    if (!edtSalario2->text().trimmed().isEmpty()) f.salario2 = Currency::parseBr(edtSalario2->text().trimmed());
    f.somenteCorrespondentes = chkCorrespondentes->isChecked();
    f.somenteBackOffice = chkBackOffice->isChecked();
    f.ordem = rbNome->isChecked()     ? FiltrosAdvogado::Ordem::Nome
              : rbStatus->isChecked() ? FiltrosAdvogado::Ordem::Status
                                      : FiltrosAdvogado::Ordem::Codigo;
    return f;
}

void PainelPesquisaAdvogado::limpa()
{
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->clear();
    for (QComboBox* c : findChildren<QComboBox*>()) c->setCurrentIndex(0);
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    chkSemUnidade->setEnabled(false);
    rbCodigo->setChecked(true);
}

} // namespace lavrix::registries
