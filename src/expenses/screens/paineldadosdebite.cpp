#include "expenses/screens/paineldadosdebite.h"

#include "expenses/data/registrodebites.h"
#include "expenses/rules/estadoteladebite.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

QLineEdit* campoDadosDebite(QWidget* pai, const char* nome, db::RecordSet* rs, const char* campo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    db::bindEdit(e, rs, s(campo));
    return e;
}

QLabel* rotuloDadosDebite(QWidget* pai, const char* nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(s(nome));
    return l;
}

} // namespace

PainelDadosDebite::PainelDadosDebite(db::RecordSet* registro, QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tbsDados"));
    auto* f = new QFormLayout(this);
    edtData = new QLineEdit(this);
    edtData->setObjectName(s("edtData"));
    db::bindMaskedEdit(edtData, registro, s("Data"), s("99/99/9999"));
    f->addRow(s("Data"), edtData);
    cbTipo = new QComboBox(this);
    cbTipo->setObjectName(s("cbTipo"));
    cbTipo->addItem(s("Debite"), s("D"));
    cbTipo->addItem(s("Adiantamento"), s("A"));
    db::bindComboBox(cbTipo, registro, s("Tipo"));
    f->addRow(s("Tipo"), cbTipo);
    lblAdvogado = rotuloDadosDebite(this, "lblAdvogado", s("Advogado a creditar"));
    edtAdvogado = campoDadosDebite(this, "edtAdvogado", registro, "Advogado");
    f->addRow(lblAdvogado, edtAdvogado);
    lblAdvServ = rotuloDadosDebite(this, "lblAdvServ", s("Advogado  (se diferente do a creditar)"));
    edtAdvServ = campoDadosDebite(this, "edtAdvServ", registro, "AdvServ");
    f->addRow(lblAdvServ, edtAdvServ);
    lblCliente = rotuloDadosDebite(this, "lblCliente", s("Cliente"));
    edtCliente = campoDadosDebite(this, "edtCliente", registro, "Cliente");
    lblNomeCliente = rotuloDadosDebite(this, "lblNomeCliente", QString());
    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(edtCliente);
    linhaCliente->addWidget(lblNomeCliente, 1);
    f->addRow(lblCliente, linhaCliente);
    auto* linhaPasta = new QHBoxLayout;
    edtPasta = campoDadosDebite(this, "edtPasta", registro, "Pasta");
    spPasta = new QToolButton(this);
    spPasta->setObjectName(s("spPasta"));
    spPasta->setText(s("..."));
    linhaPasta->addWidget(edtPasta);
    linhaPasta->addWidget(spPasta);
    f->addRow(s("Pasta"), linhaPasta);
    lblConta = rotuloDadosDebite(this, "lblConta", s("Conta identificadora"));
    edtConta = campoDadosDebite(this, "edtConta", registro, "PRConta");
    f->addRow(lblConta, edtConta);
    lblTipoDeb = rotuloDadosDebite(this, "lblTipoDeb", s("Tipo de debite"));
    edtTipoDeb = campoDadosDebite(this, "edtTipoDeb", registro, "TipoDeb");
    f->addRow(lblTipoDeb, edtTipoDeb);
    cbSetor = new QComboBox(this);
    cbSetor->setObjectName(s("cbSetor"));
    db::bindComboBox(cbSetor, registro, s("Setor"));
    f->addRow(s("Setor"), cbSetor);
    edtUnidade = campoDadosDebite(this, "edtUnidade", registro, "Unidade");
    f->addRow(s("Unidade"), edtUnidade);
    edtQuantidade = campoDadosDebite(this, "edtQuantidade", registro, "Quantidade");
    f->addRow(s("Quantidade"), edtQuantidade);
    edtValorUnitAdv = campoDadosDebite(this, "edtValorUnitAdv", registro, "ValorUnitario_Adv");
    f->addRow(s("Valor unitário"), edtValorUnitAdv);
    lblValorCli = rotuloDadosDebite(this, "lblValorCli", s("Valor unitário do cliente"));
    edtValorUnitCli = campoDadosDebite(this, "edtValorUnitCli", registro, "ValorUnitarioCliente");
    f->addRow(lblValorCli, edtValorUnitCli);
    lblMoeda = rotuloDadosDebite(this, "lblMoeda", s("Moeda"));
    cbMoeda = new QComboBox(this);
    cbMoeda->setObjectName(s("cbMoeda"));
    db::bindComboBox(cbMoeda, registro, s("moeda"));
    f->addRow(lblMoeda, cbMoeda);
    memObs = new QPlainTextEdit(this);
    memObs->setObjectName(s("memObs"));
    db::bindMemo(memObs, registro, s("Obs"));
    f->addRow(s("Descrição"), memObs);
    lblAviso = rotuloDadosDebite(this, "lblAviso", QString());
    lblAviso->setStyleSheet(s("color: red; font-weight: bold"));
    f->addRow(QString(), lblAviso);
    chkNaoCobrar = new QCheckBox(s("Não Cobrar"), this);
    chkNaoCobrar->setObjectName(s("chkNaoCobrar"));
    f->addRow(QString(), chkNaoCobrar);

    ui::conecta(chkNaoCobrar, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!m_suspendeNaoCobrar) emit naoCobrarMudou(marcado);
    });
    connect(edtPasta, &QLineEdit::editingFinished, this, &PainelDadosDebite::pastaDigitada);
    connect(edtCliente, &QLineEdit::editingFinished, this, &PainelDadosDebite::clienteSaiu);
    connect(edtAdvogado, &QLineEdit::editingFinished, this, &PainelDadosDebite::advogadoSaiu);
    connect(edtAdvServ, &QLineEdit::editingFinished, this, &PainelDadosDebite::advServSaiu);
    connect(edtConta, &QLineEdit::editingFinished, this, &PainelDadosDebite::contaSaiu);
    memObs->installEventFilter(this);
    mostraMoeda(false, {});
}

bool PainelDadosDebite::eventFilter(QObject* o, QEvent* e)
{
    if (o == memObs && e->type() == QEvent::FocusIn) emit obsEntrou();
    return QWidget::eventFilter(o, e);
}

void PainelDadosDebite::mostraMoeda(bool visivel, const QStringList& moedas)
{
    lblMoeda->setVisible(visivel);
    cbMoeda->setVisible(visivel);
    cbMoeda->clear();
    cbMoeda->addItem(QString(), QString());
    for (const QString& m : moedas) cbMoeda->addItem(m, m);
}

void PainelDadosDebite::aplicaLayout(const LayoutTelaDebite& l)
{
    lblAdvogado->setText(l.legendaAdvogadoCreditar);
    lblAdvServ->setText(l.legendaAdvServ);
    lblCliente->setText(l.legendaCliente);
    lblConta->setText(l.legendaConta);
    cbTipo->setEnabled(l.escolhaTipo);
    cbSetor->setEnabled(l.setor);
    edtUnidade->setEnabled(l.unidades);
    lblValorCli->setVisible(l.valoresCliente);
    edtValorUnitCli->setVisible(l.valoresCliente);
}

void PainelDadosDebite::preencheSetores(const QList<SetorDebite>& setores)
{
    cbSetor->clear();
    cbSetor->addItem(QString(), QString());
    for (const SetorDebite& st : setores) cbSetor->addItem(st.codigo + s(" - ") + st.descricao, st.codigo);
}

void PainelDadosDebite::liberaPasta(bool livre)
{
    edtPasta->setEnabled(livre);
    spPasta->setEnabled(livre);
}

void PainelDadosDebite::mostraNaoCobrar(bool marcado)
{
    m_suspendeNaoCobrar = true;
    chkNaoCobrar->setChecked(marcado);
    m_suspendeNaoCobrar = false;
}

} // namespace lavrix::expenses
