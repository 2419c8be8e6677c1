/*
 * Builds the page of one bank or cash account and ties its boxes, combos, check boxes and date to
 * fields of the record set it receives. Values travel through those bindings, so no method here
 * loads or saves the account. The radio buttons are not bound and the buttons get no click handler
 * in this code; both are reached through the public pointers. donoEscolhido() turns the owner
 * radios into a number and mostraDono() takes the same numbering, yet neither calls the other, so
 * a change of owner has to be passed on from outside.
 */
#include "payables/screens/paineldadosbanco.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/listarestrita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace lavrix::payables {

namespace {

// The caption is fixed, so pickers differ by parent and object name. No click is connected here.
QToolButton* botaoPicker(QWidget* pai, const QString& nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    return b;
}

// Qt makes radio buttons exclude each other among siblings of one parent, so pai has to be the
// group box. With the whole panel as parent, choosing "Cliente" would uncheck "da Empresa".
QRadioButton* radio(QWidget* pai, QHBoxLayout* l, const QString& nome, const QString& texto)
{
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(nome);
    l->addWidget(r);
    return r;
}

} // namespace

// The record set is kept as a plain pointer and not deleted here. The control pointers have no
// initial value in the class, so inside this constructor a control may be used only after the line
// that creates it; the owner rows, for example, need pnlMoeda first.
PainelDadosBanco::PainelDadosBanco(db::RecordSet* qry, QWidget* parent) : QWidget(parent), m_qry(qry)
{
    setObjectName(QStringLiteral("pnlDadosBanco"));
    using registries::campoRotulado;
    auto* g = new QGridLayout(this);
    edtCodigo = campoRotulado(g, this, qry, QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 0, 1, 20);
    lblGrupo = new QLabel(this);
    lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    // Fills columns 2 to 4 beside the code. It gets neither text nor binding here, so it stays
    // blank until set from outside.
    g->addWidget(lblGrupo, 0, 2, 1, 3);
    edtDescricao = campoRotulado(g, this, qry, QStringLiteral("edtDescricao"), QStringLiteral("Nome"), QStringLiteral("Descricao"), 1, 0, 4, 50);
    edtConta = campoRotulado(g, this, qry, QStringLiteral("edtConta"), QStringLiteral("Conta"), QStringLiteral("Conta"), 2, 0, 1, 30);
    edtAgencia = campoRotulado(g, this, qry, QStringLiteral("edtAgencia"), QStringLiteral("Agência"), QStringLiteral("Agencia"), 2, 2, 1, 30);
    edtContato = campoRotulado(g, this, qry, QStringLiteral("edtContato"), QStringLiteral("Contato"), QStringLiteral("Contato"), 3, 0, 4, 30);

    auto* lu = new QLabel(QStringLiteral("Unidade"), this);
    g->addWidget(lu, 4, 0);
    // The list offers only the active units the user's rule allows.
    auto* unidades = new ui_common::ListaRestrita(this);
    ui_common::restringeUnidadesAtivas(unidades);
    // The member is a plain QComboBox pointer; code that needs the list's own type has to use the
    // local or cast.
    cbUnidade = unidades;
    cbUnidade->setObjectName(QStringLiteral("cbUnidade"));
    lu->setBuddy(cbUnidade);
    // The account stores the unit's Codigo while the user sees its Descricao. Without the lookup
    // set the combo is still laid out, but stays unbound.
    if (db::RecordSet* l = core::datamGer().lookup(QStringLiteral("QryUnidade")))
        db::bindLookupCombo(cbUnidade, qry, QStringLiteral("Unidade"), l, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    g->addWidget(cbUnidade, 4, 1, 1, 2);
    btnLimpaUnidade = registries::criaBotao(this, QStringLiteral("btnLimpaUnidade"), QStringLiteral("X"));
    btnLimpaUnidade->setToolTip(QStringLiteral("Limpar"));
    btnLimpaUnidade->setMaximumWidth(28);
    g->addWidget(btnLimpaUnidade, 4, 3);
    edtCodContabil = campoRotulado(g, this, qry, QStringLiteral("edtCodContabil"), QStringLiteral("Código contábil"),
                                   QStringLiteral("bc_codcontabil"), 5, 0, 1, 30);
    chkCaixa = new QCheckBox(QStringLiteral("Caixa"), this);
    chkCaixa->setObjectName(QStringLiteral("chkCaixa"));
    db::bindCheckBox(chkCaixa, qry, QStringLiteral("caixa"), 1, 0);
    g->addWidget(chkCaixa, 5, 2);
    chkAtivo = new QCheckBox(QStringLiteral("Ativo"), this);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    db::bindCheckBox(chkAtivo, qry, QStringLiteral("Status"), 1, 0);
    g->addWidget(chkAtivo, 5, 3);

    rgBanco = new QGroupBox(QStringLiteral("Banco"), this);
    rgBanco->setObjectName(QStringLiteral("rgBanco"));
    auto* lb = new QHBoxLayout(rgBanco);
    // Neither button is checked at the start, so until one is set from outside the group shows no
    // choice.
    rbDaEmpresa = radio(rgBanco, lb, QStringLiteral("rbDaEmpresa"), QStringLiteral("da Empresa"));
    rbOutraEmpresa = radio(rgBanco, lb, QStringLiteral("rbOutraEmpresa"), QStringLiteral("De outra empresa"));
    g->addWidget(rgBanco, 6, 0, 1, 2);

    gbSaldoAnterior = new QGroupBox(QStringLiteral("Saldo Anterior "), this);
    gbSaldoAnterior->setObjectName(QStringLiteral("gbSaldoAnterior"));
    auto* ls = new QGridLayout(gbSaldoAnterior);
    ls->addWidget(new QLabel(QStringLiteral("Data"), gbSaldoAnterior), 0, 0);
    edtDataSdAnt = new QDateEdit(gbSaldoAnterior);
    edtDataSdAnt->setObjectName(QStringLiteral("edtDataSdAnt"));
    edtDataSdAnt->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    db::bindDateEdit(edtDataSdAnt, qry, QStringLiteral("DataSdAnt"));
    ls->addWidget(edtDataSdAnt, 0, 1);
    // A QDateEdit has no empty state the user can type, hence a separate button for clearing the
    // date.
    btnLimpaDataSdAnt = registries::criaBotao(gbSaldoAnterior, QStringLiteral("btnLimpaDataSdAnt"), QStringLiteral("X"));
    btnLimpaDataSdAnt->setToolTip(QStringLiteral("Limpar"));
    btnLimpaDataSdAnt->setMaximumWidth(28);
    ls->addWidget(btnLimpaDataSdAnt, 0, 2);
    edtValorSdAnt = campoRotulado(ls, gbSaldoAnterior, qry, QStringLiteral("edtValorSdAnt"), QStringLiteral("Valor"),
                                  QStringLiteral("ValorSdAnt"), 1, 0, 2);
    g->addWidget(gbSaldoAnterior, 6, 2, 1, 3);

    // Currency and owner share one container, so the block can be hidden with a single call. Its
    // grid counts rows from 0 again, and the zero margins keep it in line with the rows above.
    pnlMoeda = new QWidget(this);
    pnlMoeda->setObjectName(QStringLiteral("pnlMoeda"));
    auto* lm = new QGridLayout(pnlMoeda);
    lm->setContentsMargins(0, 0, 0, 0);
    auto* rotuloMoeda = new QLabel(QStringLiteral("Moeda"), pnlMoeda);
    cbMoeda = new QComboBox(pnlMoeda);
    cbMoeda->setObjectName(QStringLiteral("cbMoeda"));
    rotuloMoeda->setBuddy(cbMoeda);
    // Simbolo is both key and text here, so the field holds the symbol that is shown.
    if (db::RecordSet* l = core::datamGer().lookup(QStringLiteral("Tmoeda")))
        db::bindLookupCombo(cbMoeda, qry, QStringLiteral("moeda"), l, QStringLiteral("Simbolo"), QStringLiteral("Simbolo"));
    lm->addWidget(rotuloMoeda, 0, 0);
    lm->addWidget(cbMoeda, 0, 1);
    rgPertence = new QGroupBox(QStringLiteral("Esta conta pertence a"), pnlMoeda);
    rgPertence->setObjectName(QStringLiteral("rgPertence"));
    auto* lp = new QHBoxLayout(rgPertence);
    rbNenhum = radio(rgPertence, lp, QStringLiteral("rbNenhum"), QStringLiteral("Nenhum"));
    rbCliente = radio(rgPertence, lp, QStringLiteral("rbCliente"), QStringLiteral("Cliente"));
    rbAdvogado = radio(rgPertence, lp, QStringLiteral("rbAdvogado"), QStringLiteral("Advogado"));
    lm->addWidget(rgPertence, 1, 0, 1, 4);
    // Builds one code row: label in column 0, box over columns 1 and 2, picker in column 3. The
    // three pointers come in by reference, so the call fills the members themselves. campoRotulado
    // returns just the box, so the label is fetched back from the grid; this relies on it standing
    // in column 0 of that row, since an empty cell would give a null item.
    auto linhaCodigo = [this, lm, qry](QLabel*& rotulo, QLineEdit*& edit, QToolButton*& botao, const QString& texto,
                                        const QString& nome, const QString& campo, const QString& nomeBotao, int linha) {
        edit = registries::campoRotulado(lm, pnlMoeda, qry, nome, texto, campo, linha, 0, 2);
        rotulo = qobject_cast<QLabel*>(lm->itemAtPosition(linha, 0)->widget());
        botao = botaoPicker(pnlMoeda, nomeBotao);
        lm->addWidget(botao, linha, 3);
    };
    linhaCodigo(lblCliente, edtCliente, btnCliente, QStringLiteral("Cliente"), QStringLiteral("edtCliente"),
                QStringLiteral("codCliente"), QStringLiteral("btnCliente"), 2);
    linhaCodigo(lblAdvogado, edtAdvogado, btnAdvogado, QStringLiteral("Advogado"), QStringLiteral("edtAdvogado"),
                QStringLiteral("codAdvogado"), QStringLiteral("btnAdvogado"), 3);
    linhaCodigo(lblContrato, edtContrato, btnContrato, QStringLiteral("Contrato Cliente"), QStringLiteral("edtContrato"),
                QStringLiteral("Contrato"), QStringLiteral("btnContrato"), 4);
    // Blocks typing but not setText(), so the contract can still be filled by program code.
    edtContrato->setReadOnly(true);
    g->addWidget(pnlMoeda, 7, 0, 1, 5);
    // Row 8 holds nothing and takes the spare height, which keeps rows 0 to 7 together at the top.
    // A new row placed there would be stretched.
    g->setRowStretch(8, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
}

// "Nenhum" and no choice at all both give 0, which is why rbNenhum is not tested.
int PainelDadosBanco::donoEscolhido() const
{
    if (rbCliente->isChecked()) return 1;
    if (rbAdvogado->isChecked()) return 2;
    return 0;
}

// With 1 the client and contract rows show and the lawyer row hides; with 2 it is the reverse; 0
// or another number hides all three. The radios and the codes in the hidden boxes are left as they
// are. The constructor doesn't call it, so the rows stay unhidden until the first call.
void PainelDadosBanco::mostraDono(int dono)
{
    // The casts give the list one element type; labels, boxes and buttons mixed would not compile
    // in this loop.
    for (QWidget* w : {static_cast<QWidget*>(lblCliente), static_cast<QWidget*>(edtCliente),
                       static_cast<QWidget*>(btnCliente), static_cast<QWidget*>(lblContrato),
                       static_cast<QWidget*>(edtContrato), static_cast<QWidget*>(btnContrato)})
        w->setVisible(dono == 1);
    for (QWidget* w : {static_cast<QWidget*>(lblAdvogado), static_cast<QWidget*>(edtAdvogado),
                       static_cast<QWidget*>(btnAdvogado)})
        w->setVisible(dono == 2);
}

} // namespace lavrix::payables
