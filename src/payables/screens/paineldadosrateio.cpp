/*
 * Holds one apportionment line on screen: mostraLinha() writes it into the controls, linha() reads
 * it back, and the handlers connected in the constructor refresh the descriptions after a pick.
 * The amounts are shown but not calculated here, and linha() leaves them out. A costing code has
 * meaning only under its type, so a click on a type empties the code. preencheUnidades() has to
 * run before mostraLinha(), or the line's unit is not found, and defineCliente() before the folder
 * and contract pickers are used.
 */
#include "payables/screens/paineldadosrateio.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/pickers/tform_entrfin.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QToolButton>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

QToolButton* botaoDadosRateio(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(s(nome));
    b->setText(texto);
    return b;
}

QLineEdit* editDadosRateio(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    return e;
}

} // namespace

// Hides the rows of inactive units in the view, not in the model, so indexes stay the same and a
// line with an inactive unit can still show it. With "01" and "02" loaded and just "01" in ativas,
// the row of "02" is hidden; a row with an empty code stays. The base class opens the list
// afterwards, so it appears already filtered.
void ComboUnidadeRateio::showPopup()
{
    if (auto* lista = qobject_cast<QListView*>(view()))
        for (int i = 0; i < count(); ++i)
            lista->setRowHidden(i, !itemData(i).toString().isEmpty() && !ativas.contains(itemData(i).toString()));
    QComboBox::showPopup();
}

// The list closes first, so the rows brought back are not seen. Each opening then starts from a
// full list and follows the current ativas.
void ComboUnidadeRateio::hidePopup()
{
    QComboBox::hidePopup();
    if (auto* lista = qobject_cast<QListView*>(view()))
        for (int i = 0; i < count(); ++i) lista->setRowHidden(i, false);
}

PainelDadosRateio::PainelDadosRateio(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(s("gbDadosRateio"));
    auto* g = new QGridLayout(this);
    int linha = 0;
    // Takes linha by reference and so labels the row being built; call it before the addWidget
    // that advances the counter. The counter also hides the method linha() within this
    // constructor.
    auto rotulo = [&](const QString& texto) { g->addWidget(new QLabel(texto, this), linha, 0); };

    rotulo(s("Setor de Custo"));
    edtSetor = editDadosRateio(this, "edtSetor");
    btnSetor = botaoDadosRateio(this, "btnSetor", s("..."));
    lblDescSetor = new QLabel(this);
    lblDescSetor->setObjectName(s("lblDescSetor"));
    g->addWidget(edtSetor, linha, 1);
    g->addWidget(btnSetor, linha, 2);
    // The last widget of a row carries linha++: it still lands in the current row, and what
    // follows goes to the next.
    g->addWidget(lblDescSetor, linha++, 3, 1, 2);

    rotulo(s("Unidade"));
    cmbUnidade = new ComboUnidadeRateio(this);
    cmbUnidade->setObjectName(s("cmbUnidade"));
    btnApagarUnidade = botaoDadosRateio(this, "btnApagarUnidade", s("X"));
    g->addWidget(cmbUnidade, linha, 1, 1, 3);
    g->addWidget(btnApagarUnidade, linha++, 4);

    rotulo(s("Tipo de Lançamento"));
    edtTipoLan = editDadosRateio(this, "edtTipoLan");
    btnTipoLan = botaoDadosRateio(this, "btnTipoLan", s("..."));
    lblDescTipoLan = new QLabel(this);
    lblDescTipoLan->setObjectName(s("lblDescTipoLan"));
    g->addWidget(edtTipoLan, linha, 1);
    g->addWidget(btnTipoLan, linha, 2);
    g->addWidget(lblDescTipoLan, linha++, 3, 1, 2);

    rgTipoUnidadeCusteio = new QGroupBox(s(" Tipo de Unidade de Custeio  "), this);
    rgTipoUnidadeCusteio->setObjectName(s("rgTipoUnidadeCusteio"));
    auto* h = new QHBoxLayout(rgTipoUnidadeCusteio);
    grupoTipoCusteio = new QButtonGroup(this);
    grupoTipoCusteio->setExclusive(true);
    // The type number becomes the button's id, which tipoCusteio() returns and escolheCusteio()
    // switches on. Type 3, for example, is the button rbTipoCusteio3 with id 3.
    for (int tipo = 1; tipo <= 4; ++tipo) {
        auto* r = new QRadioButton(descricaoTipoCusteio(tipo), rgTipoUnidadeCusteio);
        r->setObjectName(s("rbTipoCusteio%1").arg(tipo));
        grupoTipoCusteio->addButton(r, tipo);
        h->addWidget(r);
    }
    btnApagarTipoCusteio = botaoDadosRateio(rgTipoUnidadeCusteio, "btnApagarTipoCusteio", s("X"));
    h->addWidget(btnApagarTipoCusteio);
    h->addStretch(1);
    g->addWidget(rgTipoUnidadeCusteio, linha++, 0, 1, 5);

    rotulo(s("Unidade de Custeio"));
    edtUnidadeCusteio = editDadosRateio(this, "edtUnidadeCusteio");
    btnUnidadeCusteio = botaoDadosRateio(this, "btnUnidadeCusteio", s("..."));
    lblDescCusteio = new QLabel(this);
    lblDescCusteio->setObjectName(s("lblDescCusteio"));
    g->addWidget(edtUnidadeCusteio, linha, 1);
    g->addWidget(btnUnidadeCusteio, linha, 2);
    g->addWidget(lblDescCusteio, linha++, 3, 1, 2);

    rotulo(s("Valor do Rateio (Vl. Líquido)"));
    edtValor_R = editDadosRateio(this, "edtValor_R");
    g->addWidget(edtValor_R, linha++, 1);
    rotulo(s("Valor do Rateio (Vl. Bruto)"));
    edtValorBruto = editDadosRateio(this, "edtValorBruto");
    g->addWidget(edtValorBruto, linha++, 1);
    rotulo(s("Percentual do Rateio"));
    edtPercentual = editDadosRateio(this, "edtPercentual");
    g->addWidget(edtPercentual, linha++, 1);
    for (QLineEdit* e : {edtValor_R, edtValorBruto, edtPercentual}) e->setAlignment(Qt::AlignRight);
    g->setColumnStretch(3, 1);

    ui::conecta(btnSetor, &QToolButton::clicked, this, [this] {
        // setText() doesn't raise editingFinished, so the pick has to refresh the description and
        // emit the signal itself.
        edtSetor->setText(ui_common::Form_entrFin().IniciaSet(edtSetor->text()));
        lblDescSetor->setText(DescricaoSetor(core::database(), edtSetor->text()));
        emit setorDigitado();
    });
    ui::conecta(edtSetor, &QLineEdit::editingFinished, this, [this] {
        lblDescSetor->setText(DescricaoSetor(core::database(), edtSetor->text()));
        emit setorDigitado();
    });
    // Index -1 means no unit, and linha() then returns an empty code.
    ui::conecta(btnApagarUnidade, &QToolButton::clicked, this, [this] { cmbUnidade->setCurrentIndex(-1); });
    ui::conecta(btnTipoLan, &QToolButton::clicked, this, [this] {
        edtTipoLan->setText(ui_common::Form_entrFin().IniciaLanAtivos(edtTipoLan->text()));
        lblDescTipoLan->setText(DescricaoTipoLan(core::database(), edtTipoLan->text()));
    });
    // idClicked comes from clicks and not from setChecked(), so mostraLinha() can set the type
    // without losing the code.
    ui::conecta(grupoTipoCusteio, &QButtonGroup::idClicked, this, [this](int) {
        edtUnidadeCusteio->clear();
        lblDescCusteio->clear();
    });
    ui::conecta(btnApagarTipoCusteio, &QToolButton::clicked, this, [this] {
        // Unchecking by program raises no idClicked, so the code and its description are cleared
        // here too.
        defineTipoCusteio(0);
        edtUnidadeCusteio->clear();
        lblDescCusteio->clear();
    });
    ui::conecta(btnUnidadeCusteio, &QToolButton::clicked, this, [this] { escolheCusteio(); });
}

// The type chooses the picker and what it receives: 1 and 3 get the current code, 2 the client, 4
// both. Without a type it returns before touching the box. Otherwise whatever the picker returns
// replaces the code, and the description is looked up from it.
void PainelDadosRateio::escolheCusteio()
{
    ui_common::TForm_entrcad& p = ui_common::Form_entrcad();
    const QString atual = edtUnidadeCusteio->text();
    QString escolhido;
    switch (tipoCusteio()) {
    case 1: escolhido = p.Iniciacli(atual); break;
    case 2: escolhido = p.IniciaPasta(m_cliente); break;
    case 3: escolhido = p.IniciaAdv(atual, false); break;
    case 4: escolhido = p.IniciaContrato(m_cliente, atual); break;
    default: return;
    }
    edtUnidadeCusteio->setText(escolhido);
    lblDescCusteio->setText(DescricaoCusteio(core::database(), tipoCusteio(), escolhido));
}

// Inactive units are added as well, so that older lines can show theirs; ativas alone tells them
// apart. It is emptied with the combo, or codes of the previous list would still count as active.
void PainelDadosRateio::preencheUnidades(const QList<ItemLista>& unidades)
{
    cmbUnidade->clear();
    cmbUnidade->ativas.clear();
    for (const ItemLista& u : unidades) {
        cmbUnidade->addItem(u.descricao, u.codigo);
        if (u.ativo) cmbUnidade->ativas << u.codigo;
    }
    // A combo selects its first item when filled from empty; this undoes it, so no unit is taken
    // by accident.
    cmbUnidade->setCurrentIndex(-1);
}

int PainelDadosRateio::tipoCusteio() const
{
    // checkedId() is -1 when no button is checked, which becomes type 0.
    return std::max(0, grupoTipoCusteio->checkedId());
}

// A number without a button, such as 0, clears the choice. The code box is left to the caller.
void PainelDadosRateio::defineTipoCusteio(int tipo)
{
    if (QAbstractButton* b = grupoTipoCusteio->button(tipo)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group doesn't let its checked button be unchecked, so exclusivity is lifted for
    // the loop and then restored.
    grupoTipoCusteio->setExclusive(false);
    for (QAbstractButton* b : grupoTipoCusteio->buttons()) b->setChecked(false);
    grupoTipoCusteio->setExclusive(true);
}

LinhaRateioCusteio PainelDadosRateio::linha() const
{
    LinhaRateioCusteio l;
    l.setor = edtSetor->text().trimmed();
    l.unidade = cmbUnidade->currentIndex() >= 0 ? cmbUnidade->currentData().toString() : QString();
    l.tipoLan = edtTipoLan->text().trimmed();
    l.tipoCusteio = tipoCusteio();
    l.codCusteio = edtUnidadeCusteio->text();
    return l;
}

// The caller supplies the sector and entry type descriptions, while the costing description is
// queried here, and just when there is a type. A unit missing from the combo gives index -1, so
// none is selected. The amounts are untouched and setorDigitado() is not emitted.
void PainelDadosRateio::mostraLinha(const LinhaRateioCusteio& l, const QString& descSetor, const QString& descTipoLan)
{
    edtSetor->setText(l.setor);
    lblDescSetor->setText(descSetor);
    cmbUnidade->setCurrentIndex(cmbUnidade->findData(l.unidade));
    edtTipoLan->setText(l.tipoLan);
    lblDescTipoLan->setText(descTipoLan);
    defineTipoCusteio(l.tipoCusteio);
    edtUnidadeCusteio->setText(l.codCusteio);
    lblDescCusteio->setText(l.tipoCusteio > 0 ? DescricaoCusteio(core::database(), l.tipoCusteio,
                                                                 l.codCusteio)
                                              : QString());
}

void PainelDadosRateio::mostraValores(const ValoresLinha& v)
{
    edtValor_R->setText(v.liquido.toBr(2));
    edtValorBruto->setText(v.bruto.toBr(2));
    edtPercentual->setText(v.percentual.toBr(2));
}

void PainelDadosRateio::mostraZeros()
{
    edtPercentual->setText(s("0,00"));
    edtValorBruto->setText(s("0,00"));
}

// An empty line sent through mostraLinha() resets codes and descriptions together. The net amount
// ends blank while gross and percentage show "0,00"; the unit list and the client are kept.
void PainelDadosRateio::limpa()
{
    mostraLinha({}, {}, {});
    edtValor_R->clear();
    mostraZeros();
}

} // namespace lavrix::payables
